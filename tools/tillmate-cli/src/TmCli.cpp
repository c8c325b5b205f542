/*
 * Builds the CLI11 parser with the global options and every command from MakeCommands, parses the
 * arguments, then runs the one parsed command. It runs against a CliSession whose answer policy,
 * installation directory and prompt language come from the global options. Two hidden flags
 * instead print the manual's command section or the bash completion script. Help, version and
 * parse errors end before a session exists; exceptions from a command end as a failure exit.
 */
#include "cli/TmCli.h"

#include <CLI/CLI.hpp>
#include <exception>
#include <memory>

#include "CliLanguage.h"
#include "CommandReference.h"
#include "Commands.h"
#include "cli/CliSession.h"
#include "conv/ReleaseAssertion.h"
#include "document/DocumentRules.h"
#include "tables/TableIo.h"

namespace tm_cli {

namespace {

// The words the completion script offers for NATIONALITY and TABLE arguments, plus shell code for
// options whose values are computed while completing.
CompletionRules Completion() {
    CompletionRules rules;
    for (const auto& nationality : tm_document::Nationalities())
        rules.words["NATIONALITY"].push_back(nationality.name);
    for (const auto& table : tm_tables::Tables()) rules.words["TABLE"].push_back(table->Name());
    // The ports as the program itself lists them (first column), SIM among them.
    rules.optionCode["port"] =
        "COMPREPLY=($(compgen -W \"$(\"${words[0]}\" ports 2>/dev/null | cut -d' ' -f1)\" -- "
        "\"$cur\"))";
    rules.optionCode["install-dir"] = "_filedir -d";
    return rules;
}

}  // namespace

int TmCli::Run(const std::vector<std::string>& args) {
    CLI::App app{
        "Programs the Kx400 cash register from the command line: documents, tables, "
        "transfers, the clock and firmware upgrades.",
        "tillmate-cli"};
    // Exactly one command per run; fallthrough lets the global options such as --yes also follow
    // the command name.
    app.require_subcommand(1);
    app.fallthrough();
    std::string installDir;
    bool yes = false;
    bool no = false;
    app.add_option("--install-dir", installDir,
                   "installation directory holding CfgFile/ (default: the settings' Path, else "
                   "where the program is installed)");
    CLI::Option* yesFlag =
        app.add_flag("-y,--yes", yes, "answer Yes (OK, Retry) to every question");
    CLI::Option* noFlag = app.add_flag("--no", no, "answer No (Cancel) to every question");
    // Giving --yes and --no together is a usage error.
    yesFlag->excludes(noFlag);
    std::string language;
    app.add_option("--lang", language,
                   "show the register's messages in this language (it, es, pt, fr, sv, en); "
                   "the command's own output stays as it is");
    app.set_version_flag("--version", std::string("tillmate-cli ") + TILLMATE_VERSION,
                         "print the version and exit");
    // The build writes the manual page and the shell's completion from these (not listed).
    bool manCommands = false;
    bool bashCompletion = false;
    app.add_flag("--man-commands", manCommands)->group("");
    app.add_flag("--bash-completion", bashCompletion)->group("");
    app.footer(
        "Questions are asked on the terminal; without one (and without --yes or --no) they are "
        "answered No.\nExit status: 0 success, 1 the operation failed, 2 usage error.");

    std::vector<std::unique_ptr<Command>> commands = MakeCommands();
    std::vector<CLI::App*> subcommands;
    for (const auto& command : commands) subcommands.push_back(command->Setup(app));

    // This path is taken only when the hidden flag is the sole argument. Either branch writes to
    // the output stream and exits 0 without parsing.
    if (args.size() == 1 &&
        (args.front() == "--man-commands" || args.front() == "--bash-completion")) {
        if (args.front() == "--man-commands")
            WriteManCommands(app, m_io.out);
        else
            WriteBashCompletion(app, Completion(), m_io.out);
        return kExitOk;
    }

    // CLI11 takes the arguments last first.
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    try {
        app.parse(reversed);
    } catch (const CLI::CallForHelp& help) {
        // A help or version request goes through app.exit; its result 0 maps to kExitOk, anything
        // else to a usage error.
        return app.exit(help, m_io.out, m_io.err) == 0 ? kExitOk : kExitUsage;
    } catch (const CLI::CallForAllHelp& help) {
        return app.exit(help, m_io.out, m_io.err) == 0 ? kExitOk : kExitUsage;
    } catch (const CLI::CallForVersion& version) {
        return app.exit(version, m_io.out, m_io.err) == 0 ? kExitOk : kExitUsage;
    } catch (const CLI::ParseError& problem) {
        // A mistyped command is left over as an argument nobody took.
        const std::vector<std::string> extra = app.remaining();
        // No command was recognized and some argument was left unclaimed: "tillmate-cli sned"
        // leaves "sned". The message then names every command instead of CLI11's own text.
        if (app.get_subcommands().empty() && !extra.empty()) {
            std::string names;
            for (const CLI::App* sub : subcommands)
                names += (names.empty() ? "" : ", ") + sub->get_name();
            m_io.err << "tillmate-cli: unknown command \"" << extra.front()
                     << "\"; the commands are " << names
                     << "\nRun with --help for more information.\n";
            return kExitUsage;
        }
        app.exit(problem, m_io.out, m_io.err);
        return kExitUsage;
    }

    // --yes is tested first, but the two flags exclude each other; neither flag means Ask.
    const AnswerPolicy policy = yes ? AnswerPolicy::Yes : no ? AnswerPolicy::No : AnswerPolicy::Ask;
    CliSession session(m_io, policy, installDir);
    CliLanguage translated;
    if (!language.empty()) {
        std::string problem;
        // Translations come from the folders TranslationFolders derives from the installation
        // directory. A language that fails to load is a usage error before any command runs.
        if (!translated.Load(language, TranslationFolders(session.InstallDir(false)), &problem)) {
            m_io.err << "tillmate-cli: " << problem << "\n";
            return kExitUsage;
        }
    }
    // The prompt in force while the command runs: the session's own, or the translated layer over
    // it when --lang was given.
    tm_platform::ScopedPrompt prompts(language.empty()
                                          ? static_cast<tm_platform::Prompt&>(session.Prompt())
                                          : translated.Over(session.Prompt()));
    for (std::size_t i = 0; i < commands.size(); ++i) {
        // With require_subcommand(1) one command is parsed; that command's result is the exit
        // status.
        if (!subcommands[i]->parsed()) continue;
        try {
            return commands[i]->Run(session);
        } catch (const CReleaseAssertion&) {
            // The report has been shown; the operation failed in order.
            return kExitFailed;
        } catch (const std::bad_alloc&) {
            return session.Fail("not enough memory for this operation");
        } catch (const std::exception& problem) {
            return session.Fail(problem.what());
        }
    }
    return kExitUsage;
}

}  // namespace tm_cli
