/*
 * Opens a URL with the desktop's default program. For local files on non-Windows systems it first
 * checks whether any program is registered for the file's MIME type. The check errs towards
 * trying, so that only a definite "none" stops the open.
 */
#include "shell/DesktopOpener.h"

#include <QDesktopServices>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>

namespace tm_shell {

namespace {

// Whether the desktop has a program for the file's kind; true when it cannot be asked.
bool DesktopHasProgramFor(const QString& file) {
#ifdef Q_OS_WIN
    Q_UNUSED(file);
    return true;
#else
    // A set BROWSER variable, or a missing xdg-mime, counts as a usable program, because nothing
    // more can be asked.
    if (!qEnvironmentVariableIsEmpty("BROWSER")) return true;
    const QString query = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (query.isEmpty()) return true;
    QProcess process;
    process.start(query, {QStringLiteral("query"), QStringLiteral("default"),
                          QMimeDatabase().mimeTypeForFile(file).name()});
    // A query that takes more than 3 seconds or crashes is killed and treated as "a program
    // exists".
    if (!process.waitForFinished(3000) || process.exitStatus() != QProcess::NormalExit) {
        process.kill();
        process.waitForFinished(1000);
        return true;
    }
    // Returns false only when xdg-mime exits with code 0 and prints nothing; a non-zero exit is
    // read as "unknown", so it still gives true.
    return process.exitCode() != 0 || !process.readAllStandardOutput().trimmed().isEmpty();
#endif
}

}  // namespace

bool OpenWithDesktop(const QUrl& url) {
    // Only local files are checked; a remote URL goes straight to QDesktopServices, and a local
    // file with no program gives false without any attempt to open it.
    if (url.isLocalFile() && !DesktopHasProgramFor(url.toLocalFile())) return false;
    return QDesktopServices::openUrl(url);
}

}  // namespace tm_shell
