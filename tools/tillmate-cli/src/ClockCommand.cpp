#include "ClockCommand.h"

#include "CliDocuments.h"
#include "CliJob.h"
#include "DocumentText.h"
#include "transfer/LineSpeed.h"
#include "transfer/TransferStrings.h"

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
    CliJob job(session, documents, *doc, m_options.port, m_options.fast, "Clock");
    job.Printer().SetLineLostMeaning(tm_transfer::TransferString(tm_transfer::kStrLineLostClock));
    if (!job.Open()) return kExitFailed;
    if (m_options.fast && !tm_transfer::SwitchTo38400(job.Printer(), job.Context()))
        return kExitFailed;
    if (m_set->parsed()) {
        // The clock read back is the register's word on the setting: it is what is shown.
        const int set = job.Printer().SetRealTimeClockData(0);
        const std::string clock = job.Printer().ClockReadBack();
        job.Close();
        if (!set) return session.Fail("the register's clock was not set");
        session.Out() << clock << "\n";
        return kExitOk;
    }
    const std::string clock = job.Printer().GetRealTimeClockData();
    job.Close();
    if (clock == CPrintersKx400::kError) return session.Fail("the register's clock was not read");
    session.Out() << clock << "\n";
    return kExitOk;
}

}  // namespace tm_cli
