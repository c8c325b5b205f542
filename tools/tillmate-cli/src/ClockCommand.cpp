#include "ClockCommand.h"

#include "CliDocuments.h"
#include "CliJob.h"
#include "DocumentText.h"

namespace tm_cli {

CLI::App* ClockCommand::Setup(CLI::App& parent) {
    CLI::App* command = parent.add_subcommand("clock", "Read or set the register's clock");
    command->require_subcommand(1);
    m_get = command->add_subcommand("get", "Print the register's date and time");
    m_set = command->add_subcommand("set", "Set the register's clock to this computer's time");
    for (CLI::App* sub : {m_get, m_set}) {
        m_options.AddPort(*sub);
        m_options.AddFast(*sub);
        m_options.AddNationality(*sub, "the register's nationality");
    }
    return command;
}

int ClockCommand::Run(CliSession& session) {
    CliDocuments documents(session);
    CliDocumentQuestions questions(session);
    questions.m_nationality = CanonicalNationality(m_options.nationality);
    std::unique_ptr<CTillmateDoc> doc = documents.New(questions);
    if (!doc) return kExitFailed;
    tm_transfer::SessionInputs inputs;
    // The clock read back is the register's word on the setting: it is what is printed.
    inputs.confirmClock = false;
    CliJob job(session, documents, *doc, m_options.port, m_options.fast, "Clock", inputs);
    if (!job.Ready()) return kExitFailed;
    tm_transfer::RegisterSession& conversation = job.Session();
    const bool set = m_set->parsed();
    const int done = set ? conversation.SetClock() : conversation.GetClock();
    // A port that did not open or a speed that did not hold has said why.
    if (!conversation.Reached()) return kExitFailed;
    if (!done)
        return session.Fail(set ? "the register's clock was not set"
                                : "the register's clock was not read");
    session.Out() << conversation.ClockText() << "\n";
    return kExitOk;
}

}  // namespace tm_cli
