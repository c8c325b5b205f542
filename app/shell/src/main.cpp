// Tillmate: programs the Kx400 fiscal cash register from the desktop.
//
//   tillmate [FILE.kxn]                 start, opening FILE
//   tillmate --print FILE.kxn           print FILE on the current printer and end
//   tillmate --install-settings DIR     write the installation settings for DIR and end
//   tillmate --set-dump-password        read a new dump password from standard input and end
//   tillmate --version | --help         say so and end

#include <QApplication>
#include <QCoreApplication>
#include <QLocale>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>

#include "dialog/QtPrompt.h"
#include "platform/Console.h"
#include "shell/DocumentFactory.h"
#include "shell/DumpPassword.h"
#include "shell/InstallSettings.h"
#include "shell/ProgramLanguage.h"
#include "shell/SettingsStore.h"
#include "shell/TillmateApp.h"

namespace {

// Needs no display, so only a QCoreApplication is created. Each option with a following value is
// taken and a later one overrides an earlier one; an option at the end with no value is ignored.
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

// Only marked for translation in the context "main"; PrintHelp translates it when it prints.
constexpr const char kUsage[] = QT_TRANSLATE_NOOP(
    "main",
    "Usage: tillmate [OPTIONS] [FILE.kxn]\n"
    "Programs the Kx400 fiscal cash register over a serial port: loads its memory into a\n"
    "document, edits it table by table, sends it back, sets the clock and upgrades the firmware.\n"
    "\n"
    "Options:\n"
    "  FILE.kxn                    open this document at start-up\n"
    "  -p, --print FILE.kxn        print the document on the current printer and exit\n"
    "  --install-settings DIR      write the settings of the installation in DIR and exit\n"
    "  --help-file NAME            with --install-settings: the help file in DIR\n"
    "                              (default Tillmate.html)\n"
    "  --set-dump-password         read a new password for the NVRAM dump from standard\n"
    "                              input and exit\n"
    "  --version                   print the version and exit\n"
    "  -h, --help                  print this help and exit\n"
    "\n"
    "The first start of an installed Tillmate writes its settings for the installation it\n"
    "stands in. Logs, debug files and dumps go to ~/.local/share/Tillmate when the\n"
    "installation directory is read-only. Qt's own options (-platform, -style, ...) are\n"
    "accepted too.\n");

// The help in the program's language (the setting, else the system's).
int PrintHelp(int argc, char** argv) {
    QCoreApplication core(argc, argv);
    // The language object lives until PrintHelp returns, so the translate call below runs while it
    // exists.
    const tm_shell::ProgramLanguage language(
        tm_shell::ShownLanguage(tm_shell::LanguageSetting(), QLocale::system().uiLanguages()));
    std::fputs(QCoreApplication::translate("main", kUsage).toLocal8Bit().constData(), stdout);
    return 0;
}

int RunSetDumpPassword(int argc, char** argv) {
    QCoreApplication core(argc, argv);
    // The prompt and the echo switch are used only on a terminal, so piped input is read without
    // either.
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
    // The limit counts bytes of the line read, not characters.
    if (password.empty() || password.size() > 11) {
        std::fprintf(stderr, "tillmate: the dump password has 1 to 11 characters\n");
        return 2;
    }
    // What is stored is the record that NewDumpPasswordRecord makes from the password.
    tm_shell::SetProgramSettingValue(
        tm_shell::kDumpPasswordValue,
        QString::fromStdString(tm_shell::NewDumpPasswordRecord(password)));
    return 0;
}

}  // namespace

// The first of these options in argument order decides: "tillmate --help --version" prints the
// help. They all return before a QApplication is made, so none of them needs a display.
int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("tillmate %s\n", TILLMATE_VERSION);
            return 0;
        }
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0)
            return PrintHelp(argc, argv);
        if (std::strcmp(argv[i], "--install-settings") == 0) return RunInstallSettings(argc, argv);
        if (std::strcmp(argv[i], "--set-dump-password") == 0) return RunSetDumpPassword(argc, argv);
    }

    QApplication application(argc, argv);
    QApplication::setOrganizationName(QString::fromLatin1(tm_shell::kOrganisation));
    QApplication::setApplicationName(QString::fromLatin1(tm_shell::kApplication));
    QApplication::setApplicationVersion(QStringLiteral(TILLMATE_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("com.velmar.tillmate"));

    // The prompt and the language objects stay in scope until main returns, for the whole event
    // loop.
    tm_dialog::ScopedQtPrompt prompt;
    const tm_shell::ProgramLanguage language(
        tm_shell::ShownLanguage(tm_shell::LanguageSetting(), QLocale::system().uiLanguages()));

    CTillmateApp theApp(tm_shell::ProgramDocumentFactory());
    // The arguments are passed without the program name; when start-up fails, ExitInstance still
    // runs and its value is the exit code.
    if (!theApp.InitInstance(QApplication::arguments().mid(1))) return theApp.ExitInstance();
    tm_shell::RegisterBuiltInPorts(theApp.GetPath());
    const int result = application.exec();
    // On a normal end ExitInstance's value is not used; the event loop's result is the exit code.
    theApp.ExitInstance();
    return result;
}
