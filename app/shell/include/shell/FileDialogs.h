#pragma once
// The file-open and file-save questions of the document commands, in one place so that tests
// can answer them without a modal file dialog.

#include <QString>
#include <functional>

class QWidget;

namespace tm_shell {

enum class FileQuestion {
    OpenDocument,
    SaveDocument,
    ImportKxd,
    ImportTable,
    ExportTable,
    RestoreBackup
};
;

// The chosen file, or an empty text when the user cancelled. The dialog opens in the folder
// of the file last chosen (StartFolder), where a suggested name without a folder goes too;
// for RestoreBackup, suggested is the folder the dialog opens in.
QString AskFileName(QWidget* parent, FileQuestion question, const QString& suggested = {});

// Where the file dialogs open: the folder of the file last chosen in this run of the program,
// else the user's documents folder (the home folder when there is none).
QString StartFolder();
// The suggested name as the dialog shows it: in StartFolder unless it names its own folder.
QString StartPath(const QString& suggested);

// Replaces the file dialogs (an empty function puts them back).
using FileChooser = std::function<QString(QWidget*, FileQuestion, const QString&)>;
void SetFileChooser(FileChooser chooser);

// "File Tillmate (*.kxn)" and the document extension ".kxn", from the document template.
QString DocumentFilter();
QString DocumentExtension();

}  // namespace tm_shell
