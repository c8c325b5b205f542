/*
 * Asks the user for file names through a chooser installed with SetFileChooser, or else through a
 * Qt file dialog set up for each question. Tables get CSV and JSON, the kxd import gets its own
 * type, and every other question gets the document filter and extension read from a program
 * string. Each non-empty answer records its folder. StartFolder offers that folder before the
 * documents folder and then the home folder.
 */
#include "shell/FileDialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QScreen>
#include <QStandardPaths>
#include <QStringList>
#include <QTreeView>

#include "dialog/SysText.h"
#include "resources/ProgramStrings.h"

namespace tm_shell {

namespace {

// Stays empty until SetFileChooser installs one, and while it is empty AskFileName shows the real
// dialog.
FileChooser& Chooser() {
    static FileChooser chooser;
    return chooser;
}

// Only AskFileName sets this, after a non-empty answer, so a cancelled dialog keeps the previous
// folder.
QString& LastFolder() {
    static QString folder;
    return folder;
}

bool IsTableQuestion(FileQuestion question) {
    return question == FileQuestion::ImportTable || question == FileQuestion::ExportTable;
}

// A field of the document template string (fields separated by line feeds).
QString TemplateField(int index) {
    const QStringList fields =
        tm_dialog::FromSys(tm_resources::ProgramString(tm_resources::IDR_TILLMATYPE))
            .split(QLatin1Char('\n'));
    // An index past the last field gives an empty string, so a short template leaves the filter or
    // extension empty rather than failing.
    return index < fields.size() ? fields[index] : QString();
}

}  // namespace

QString DocumentFilter() {
    return TemplateField(3);
}
QString DocumentExtension() {
    return TemplateField(4);
}

void SetFileChooser(FileChooser chooser) {
    Chooser() = std::move(chooser);
}

QString StartFolder() {
    if (!LastFolder().isEmpty() && QFileInfo(LastFolder()).isDir()) return LastFolder();
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir()) return documents;
    return QDir::homePath();
}

QString StartPath(const QString& suggested) {
    if (suggested.isEmpty()) return StartFolder();
    // Example: a suggested "report.txt" with the start folder /home/u/Docs gives
    // /home/u/Docs/report.txt, while an absolute path is used as it is.
    if (QFileInfo(suggested).isAbsolute()) return suggested;
    return QDir(StartFolder()).filePath(suggested);
}

namespace {

// The backups are told apart by their names and dates: the list shows both whole, the newest
// first, in a dialog as wide as the screen allows.
void ShowWholeNamesWithDates(QFileDialog& dialog) {
    // The file list is looked up among the dialog's own child widgets, which exist only in Qt's
    // non-native dialog.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setViewMode(QFileDialog::Detail);
    QSize size(960, 480);
    // The 960 by 480 size shrinks to nine tenths of the screen's free area where that is smaller:
    // on a 1024 by 600 area it becomes 922 by 480.
    if (const QScreen* screen = dialog.screen())
        size = size.boundedTo(screen->availableGeometry().size() * 9 / 10);
    dialog.resize(size);
    auto* tree = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    auto* model = dialog.findChild<QFileSystemModel*>();
    if (tree == nullptr || model == nullptr) return;
    const auto fit = [tree] {
        // Column 3 of the file system model is the modification date, so the newest file is listed
        // first.
        tree->sortByColumn(3, Qt::DescendingOrder);
        tree->resizeColumnToContents(0);
        tree->resizeColumnToContents(3);
    };
    // The model fills in folders after the dialog opens, so the sort and widths are applied again
    // each time a folder has loaded.
    QObject::connect(model, &QFileSystemModel::directoryLoaded, tree, fit);
    fit();
}

QString AskWithDialog(QWidget* parent, FileQuestion question, const QString& suggested) {
    QFileDialog dialog(parent);
    dialog.setDirectory(StartFolder());
    if (IsTableQuestion(question)) {
        dialog.setNameFilter(QCoreApplication::translate(
            "FileDialogs", "CSV files (*.csv);;JSON files (*.json);;All Files (*)"));
        dialog.setDefaultSuffix(QStringLiteral("csv"));
        // Keeps the default suffix in step with the chosen filter, so a name typed without an
        // extension gets .json under the JSON filter and .csv under any other.
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                         [&dialog](const QString& filter) {
                             dialog.setDefaultSuffix(filter.contains(QLatin1String("json"))
                                                         ? QStringLiteral("json")
                                                         : QStringLiteral("csv"));
                         });
    } else if (question == FileQuestion::ImportKxd) {
        dialog.setNameFilter(QCoreApplication::translate(
            "FileDialogs", "Velmar Tillmate Files (*.kxd);;All Files (*)"));
        dialog.setDefaultSuffix(QStringLiteral("kxd"));
    } else {
        dialog.setNameFilter(DocumentFilter() +
                             QCoreApplication::translate("FileDialogs", ";;All Files (*)"));
        // mid(1) drops the extension field's first character, so a field such as ".x" gives the
        // suffix "x".
        dialog.setDefaultSuffix(DocumentExtension().mid(1));
    }
    if (question == FileQuestion::RestoreBackup) {
        dialog.setWindowTitle(
            QCoreApplication::translate("FileDialogs", "Restore register from backup"));
        // Opens in the suggested folder instead of the last folder used.
        dialog.setDirectory(suggested);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
        ShowWholeNamesWithDates(dialog);
    } else if (question != FileQuestion::SaveDocument && question != FileQuestion::ExportTable) {
        dialog.setWindowTitle(QCoreApplication::translate("FileDialogs", "Open"));
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    } else {
        dialog.setWindowTitle(QCoreApplication::translate("FileDialogs", "Save As"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.selectFile(StartPath(suggested));
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
    return dialog.selectedFiles().front();
}

}  // namespace

QString AskFileName(QWidget* parent, FileQuestion question, const QString& suggested) {
    const QString chosen = Chooser() ? Chooser()(parent, question, suggested)
                                     : AskWithDialog(parent, question, suggested);
    if (!chosen.isEmpty()) LastFolder() = QFileInfo(chosen).absolutePath();
    return chosen;
}

}  // namespace tm_shell
