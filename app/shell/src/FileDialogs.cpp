#include "shell/FileDialogs.h"

#include <QFileDialog>
#include <QStringList>

#include "dialog/SysText.h"
#include "resources/ProgramStrings.h"

namespace tm_shell {

namespace {

FileChooser& Chooser() {
    static FileChooser chooser;
    return chooser;
}

// A field of the document template string (fields separated by line feeds).
QString TemplateField(int index) {
    const QStringList fields =
        tm_dialog::FromSys(tm_resources::ProgramString(tm_resources::IDR_TILLMATYPE))
            .split(QLatin1Char('\n'));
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

QString AskFileName(QWidget* parent, FileQuestion question, const QString& suggested) {
    if (Chooser()) return Chooser()(parent, question, suggested);
    QFileDialog dialog(parent);
    if (question == FileQuestion::ImportKxd) {
        dialog.setNameFilter(QStringLiteral("Velmar Tillmate Files (*.kxd);;All Files (*)"));
        dialog.setDefaultSuffix(QStringLiteral("kxd"));
    } else {
        dialog.setNameFilter(DocumentFilter() + QStringLiteral(";;All Files (*)"));
        dialog.setDefaultSuffix(DocumentExtension().mid(1));
    }
    if (question == FileQuestion::RestoreBackup) {
        dialog.setWindowTitle(QStringLiteral("Restore register from backup"));
        dialog.setDirectory(suggested);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    } else if (question != FileQuestion::SaveDocument) {
        dialog.setWindowTitle(QStringLiteral("Open"));
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    } else {
        dialog.setWindowTitle(QStringLiteral("Save As"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.selectFile(suggested);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
    return dialog.selectedFiles().front();
}

}  // namespace tm_shell
