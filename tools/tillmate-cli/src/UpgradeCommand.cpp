/*
 * Runs the firmware upgrade. A new document for the chosen nationality carries the absolute
 * upgrade path, a CliJob opens the port, and the file's bank count sets the progress total.
 * RegisterSession::Upgrade then does the transfer. Outcomes are checked in order: register not
 * reached, upgrade not done, upgrade declined.
 */
#include "UpgradeCommand.h"

#include "CliDocuments.h"
#include "CliJob.h"
#include "DocumentText.h"
#include "logfl/LogFile.h"
#include "platform/Paths.h"
#include "pswfl/HeaderPsw.h"

namespace tm_cli {

namespace {

// Answers every question with its first button, so reading a header only to count banks asks the
// user nothing.
class SilentPrompt : public tm_platform::Prompt {
  public:
    tm_platform::PromptAnswer Show(const tm_platform::PromptRequest& request) override {
        return tm_platform::FirstAnswerOf(request.buttons);
    }
};

// The banks of an upgrade file, for the progress; 0 when the header cannot be read (the
// upgrade itself then says why).
int BankCount(const std::string& path) {
    SilentPrompt silent;
    tm_platform::ScopedPrompt scope(silent);
    CLogFile log;
    CHeaderPsw header(&log);
    if (!header.Init(path)) return 0;
    return static_cast<int>(header.GetuiNumBanchi());
}

}  // namespace

CLI::App* UpgradeCommand::Setup(CLI::App& parent) {
    CLI::App* command = parent.add_subcommand("upgrade", "Upgrade the register's firmware");
    command->add_option("FILE", m_file, "the upgrade file (.psw)")->required();
    m_options.AddPort(*command);
    m_options.AddFast(*command);
    m_options.AddNationality(*command, "the register's nationality");
    return command;
}

int UpgradeCommand::Run(CliSession& session) {
    CliDocuments documents(session);
    CliDocumentQuestions questions(session);
    // The document takes the --nationality value, ITALY unless one is given, in canonical form.
    questions.m_nationality = CanonicalNationality(m_options.nationality);
    std::unique_ptr<CTillmateDoc> doc = documents.New(questions);
    if (!doc) return kExitFailed;
    const std::string path = AbsolutePathText(m_file);
    doc->m_strUpgradeFile = path;

    tm_transfer::SessionInputs inputs;
    inputs.upgradeFile = path;
    CliJob job(session, documents, *doc, m_options.port, m_options.fast, "Upgrading", inputs);
    if (!job.Ready()) return kExitFailed;
    const int banks = BankCount(path);
    // A step follows every bank but the last.
    job.Context().SetTotalSteps([banks] { return banks - 1; });
    tm_transfer::RegisterSession& conversation = job.Session();
    const int upgraded = conversation.Upgrade();
    // When the register was not reached, this returns failure without a message of its own here.
    if (!conversation.Reached()) return kExitFailed;
    if (!upgraded) return session.Fail("the firmware was not upgraded");
    // This is checked only after Upgrade returned nonzero.
    if (conversation.UpgradeDeclined())
        return session.Fail("the upgrade was declined; the register's firmware was not touched");
    session.Out() << "Upgrade of " << m_file << " on " << m_options.port << " finished\n";
    return kExitOk;
}

}  // namespace tm_cli
