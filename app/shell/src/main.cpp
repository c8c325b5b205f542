// Tillmate: programs the Kx400 fiscal cash register from the desktop.
//
//   tillmate [FILE.kxn]                 start, opening FILE
//   tillmate --print FILE.kxn           print FILE on the current printer and end
//   tillmate --install-settings DIR     write the installation settings for DIR and end
//   tillmate --set-dump-password        read a new dump password from standard input and end

#include <QApplication>
#include <QCoreApplication>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>

#include "dialog/QtPrompt.h"
#include "platform/Console.h"
#include "shell/DocumentFactory.h"
#include "shell/DumpPassword.h"
#include "shell/InstallSettings.h"
#include "shell/SettingsStore.h"
#include "shell/TillmateApp.h"

namespace {

int RunInstallSettings(int argc, char** argv) {
    QCoreApplication core(argc, argv);
    tm_shell::InstallOptions options;
    options.version = TILLMATE_VERSION;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--install-settings") == 0 && i + 1 < argc)
            options.directory = argv[++i];
        else if (std::strcmp(argv[i], "--help-file") == 0 && i + 1 < argc)
            options.helpFile = argv[++i];
    }
    return tm_shell::InstallSettings(options);
}

int RunSetDumpPassword(int argc, char** argv) {
    QCoreApplication core(argc, argv);
    const bool terminal = tm_platform::IsInteractiveConsole();
    if (terminal) {
        std::fprintf(stderr, "New dump password (at most 11 characters): ");
        tm_platform::SetConsoleEcho(false);
    }
    std::string password;
    std::getline(std::cin, password);
    if (terminal) {
        tm_platform::SetConsoleEcho(true);
        std::fputc('\n', stderr);
    }
    if (password.empty() || password.size() > 11) {
        std::fprintf(stderr, "tillmate: the dump password has 1 to 11 characters\n");
        return 2;
    }
    tm_shell::SetProgramSettingValue(
        tm_shell::kDumpPasswordValue,
        QString::fromStdString(tm_shell::NewDumpPasswordRecord(password)));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--install-settings") == 0) return RunInstallSettings(argc, argv);
        if (std::strcmp(argv[i], "--set-dump-password") == 0) return RunSetDumpPassword(argc, argv);
    }

    QApplication application(argc, argv);
    QApplication::setOrganizationName(QString::fromLatin1(tm_shell::kOrganisation));
    QApplication::setApplicationName(QString::fromLatin1(tm_shell::kApplication));
    QApplication::setApplicationVersion(QStringLiteral(TILLMATE_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("tillmate"));

    tm_dialog::ScopedQtPrompt prompt;

    CTillmateApp theApp(tm_shell::ProgramDocumentFactory());
    if (!theApp.InitInstance(QApplication::arguments().mid(1))) return theApp.ExitInstance();
    tm_shell::RegisterBuiltInPorts(theApp.GetPath());
    const int result = application.exec();
    theApp.ExitInstance();
    return result;
}
