// The register session: one conversation from the port's open to its close, its questions
// through its front end, and several sessions side by side in one process.

#include <gmock/gmock.h>

#include <cstring>
#include <thread>

#include "TransferTestSupport.h"
#include "document/TillmateDoc.h"
#include "sim/Kx400Register.h"
#include "sim/SimPort.h"
#include "transfer/RegisterDocument.h"
#include "transfer/RegisterSession.h"

namespace transfertest {
namespace {

using ::testing::HasSubstr;
using tm_transfer::RegisterSession;
using tm_transfer::SessionInputs;

// Drives RegisterSession, one object per conversation with a register, against simulated registers
// that the fixture registers under port names and removes after each test. Each test builds a
// document whose questions object answers only the nationality. It hands the session that
// document, a log per port and a backups folder through SessionInputs, then runs Load, Send,
// GetClock or Upgrade, and the port is closed again after each one. Boxes go through the
// AskingContext to the recording prompt installed for the test, while port choice, open failures,
// the send preview and clock readings go to CountingUi. The last test runs three sessions on three
// threads at once and checks that nothing crosses between them. NationalityQuestions answers the
// nationality with the name it was built with, the default currency choice, and no dump password.
class NationalityQuestions : public IDocumentQuestions {
  public:
    explicit NationalityQuestions(std::string nationality) : m_name(std::move(nationality)) {}
    std::string AskNationality() override { return m_name; }
    CurrencyChoice AskCurrency(int) override { return {}; }
    std::optional<std::string> AskDumpPassword() override { return std::nullopt; }

  private:
    std::string m_name;
};

// A context that keeps every box its session asked (one thread uses it).
class AskingContext : public RecordingContext {
  public:
    // The flag is passed to RecordingContext, and the threaded test shows it decides whether the
    // session's port texts name 38400. The onAsk hook copies the text of every box the session
    // asks, so a test can compare one session's boxes with what the process prompt showed.
    explicit AskingContext(bool autoset38400 = false) : RecordingContext(autoset38400) {
        onAsk = [this](const tm_platform::PromptRequest& request) {
            asked.push_back(request.text);
        };
    }
    std::vector<std::string> asked;
};

// A front end that chooses nothing but what it is told to, and counts what it was told.
class CountingUi : public tm_transfer::SessionUi {
  public:
    std::string ChoosePort(const std::string& offered) override {
        ++choices;
        // An empty port name is the cancelled choice, and the first test expects it to stop every
        // operation before any port is opened.
        return cancelPort ? std::string() : offered;
    }
    void PortOpenFailed() override { ++openFailures; }
    void PortStateChanged() override { ++stateChanges; }
    // Approves every send after keeping the preview's lines, so a test can look for the field it
    // edited.
    bool ConfirmSend(const tm_transfer::SendPreview& preview) override {
        previewLines = preview.Lines();
        return true;
    }
    void ClockRead(const std::string& clock) override { clocks.push_back(clock); }

    bool cancelPort = false;
    int choices = 0;
    int openFailures = 0;
    int stateChanges = 0;
    std::vector<std::string> previewLines;
    std::vector<std::string> clocks;
};

// Registers of their own on ports of their own, the built-in way: each port name reaches the
// register of the nationality its session speaks. The system clock: sessions in threads wait
// for real.
class RegisterSessionTest : public ::testing::Test {
  protected:
    // Routes every box of the process to the recording prompt until the fixture is destroyed.
    void SetUp() override { m_scopedPrompt = std::make_unique<tm_platform::ScopedPrompt>(prompt); }
    void TearDown() override {
        // Unregisters each port that AddSimPort added, so a later test cannot reach a register
        // left over from this one.
        for (const std::string& port : m_ports) tm_sim::UnregisterSimPort(port);
    }

    // Registers a simulated register with the given nationality code under the name, keeps its
    // files in the temporary install folder, and records the name for TearDown.
    void AddSimPort(const std::string& name, int nationality) {
        tm_sim::SimPortOptions options;
        options.installDir = dir.Path();
        options.persist = false;
        tm_sim::RegisterSimPort(nationality, options, name);
        m_ports.push_back(name);
    }

    std::unique_ptr<CTillmateDoc> NewDocument(const std::string& nationality) {
        DocumentEnvironment env;
        env.strDirApp = dir.Dir();
        env.strLogFile = dir.Dir() + "Kx400log.log";
        NationalityQuestions questions(nationality);
        auto doc = CTillmateDoc::New(env, questions);
        // EXPECT rather than ASSERT, because a helper that returns a value cannot use ASSERT; each
        // caller asserts on the pointer itself.
        EXPECT_TRUE(doc) << nationality;
        return doc;
    }

    // Reads the memory of the register behind the port straight from the simulator, with no
    // session involved. On failure the error text is printed and the returned image is empty.
    std::vector<std::uint8_t> RegisterImage(const std::string& port, int nationality) {
        std::vector<std::uint8_t> image;
        std::string error;
        EXPECT_TRUE(tm_sim::WithSimRegister(
            nationality, [&](tm_sim::Kx400Register& reg) { image = reg.Memory().Image(); },
            &error, port))
            << error;
        return image;
    }

    // Each port gets a log of its own, so sessions running side by side never share one log file,
    // while every session backs up into the same backups folder.
    SessionInputs InputsFor(const std::string& port, CTillmateDoc& doc) {
        SessionInputs inputs;
        inputs.port = port;
        inputs.document = &doc;
        inputs.logFile = dir.Dir() + port + ".log";
        inputs.safeSend.backupSettings.folder = dir.Path() / "backups";
        return inputs;
    }

    TempInstallDir dir;
    tm_platform::RecordingPrompt prompt;

  private:
    // Declared after prompt, so it is destroyed first and never outlives the prompt it routes to.
    std::unique_ptr<tm_platform::ScopedPrompt> m_scopedPrompt;
    std::vector<std::string> m_ports;
};

// Each of the four operations asks for a port, gets the cancelled choice and returns 0 with no
// register reached and no port open. No box is shown, and the document never receives the
// register's memory.
TEST_F(RegisterSessionTest, ACancelledPortChoiceReachesNoPort) {
    AddSimPort("SIM-CANCEL", 10);
    auto doc = NewDocument("ITALY");
    ASSERT_TRUE(doc);
    AskingContext context;
    CountingUi ui;
    ui.cancelPort = true;
    RegisterSession session(InputsFor("SIM-CANCEL", *doc), context, ui);

    using Operation = int (RegisterSession::*)();
    for (Operation operation : {&RegisterSession::Load, &RegisterSession::Send,
                                &RegisterSession::GetClock, &RegisterSession::Upgrade}) {
        EXPECT_EQ((session.*operation)(), 0);
        EXPECT_FALSE(session.Reached());
        EXPECT_FALSE(session.Printer().IsPortOpen());
    }
    // One port question per operation, so a cancelled choice is not carried over to the next
    // operation.
    EXPECT_EQ(ui.choices, 4);
    EXPECT_TRUE(context.asked.empty()) << context.asked.front();
    // The last port text the session reported is its not-initialised text.
    EXPECT_EQ(context.portTexts.back(), RegisterSession::kPortNotInit);
    EXPECT_EQ(doc->m_bNvrPresente, 0);
}

TEST_F(RegisterSessionTest, ThePortObjectsBoxesGoThroughTheSessionsContext) {
    auto doc = NewDocument("ITALY");
    ASSERT_TRUE(doc);
    AskingContext context;
    CountingUi ui;
    // No simulated register is registered under this path, so opening the port fails and the clock
    // read stops there.
    RegisterSession session(InputsFor("/dev/no-such-tillmate-port", *doc), context, ui);
    EXPECT_EQ(session.GetClock(), 0);
    EXPECT_FALSE(session.Reached());
    EXPECT_EQ(ui.openFailures, 1);
    // The port object told why, and the session's front end heard it (then the process's
    // prompt showed it, once).
    ASSERT_FALSE(context.asked.empty());
    EXPECT_THAT(context.asked.front(), HasSubstr("no-such-tillmate-port"));
    EXPECT_EQ(prompt.Texts(), context.asked);
    // No clock reaches the front end when the port never opened.
    EXPECT_TRUE(ui.clocks.empty());
}

TEST_F(RegisterSessionTest, OneSessionLoadsSendsAndReadsTheClock) {
    AddSimPort("SIM-ONE", 10);
    auto doc = NewDocument("ITALY");
    ASSERT_TRUE(doc);
    // true turns on the 38400 option for this session.
    AskingContext context(true);
    CountingUi ui;
    SessionInputs inputs = InputsFor("SIM-ONE", *doc);
    // verify makes the send read back what it wrote.
    inputs.safeSend.verify = true;
    RegisterSession session(inputs, context, ui);

    ASSERT_EQ(session.Load(), 1) << ::testing::PrintToString(context.asked);
    EXPECT_EQ(doc->m_bNvrPresente, 1);
    // After the load, the document's image equals the register's memory byte for byte, and the
    // port has been closed again.
    const auto image = tm_transfer::ImageBytes(doc->Data());
    EXPECT_EQ(std::vector<std::uint8_t>(image.begin(), image.end()),
              RegisterImage("SIM-ONE", 10));
    EXPECT_FALSE(session.Printer().IsPortOpen());

    // Four bytes, the new price text and its terminating zero, written into the second PLU record.
    std::memcpy(doc->m_pPlu[1].price, "150\0", 4);
    ASSERT_EQ(session.Send(), 1) << ::testing::PrintToString(context.asked);
    const tm_transfer::SendOutcome& sent = session.LastSend();
    EXPECT_TRUE(sent.started && sent.wrote && sent.sent);
    EXPECT_FALSE(sent.written.empty());
    EXPECT_LT(sent.written.size(), 5u) << "only the blocks that changed are written";
    EXPECT_TRUE(fs::exists(sent.backupPath));
    // The backup's file name carries the port and the document's nationality.
    EXPECT_THAT(sent.backupPath.filename().string(), HasSubstr("SIM-ONE-ITALY"));
    EXPECT_THAT(ui.previewLines, ::testing::Contains(HasSubstr("price")));

    ASSERT_EQ(session.GetClock(), 1);
    // The clock text is expected to be 14 characters long, and that same text is handed once to
    // the front end.
    EXPECT_EQ(session.ClockText().size(), 14u) << session.ClockText();
    EXPECT_EQ(ui.clocks, std::vector<std::string>{session.ClockText()});
    EXPECT_FALSE(session.Printer().IsPortOpen());
    EXPECT_EQ(context.portTexts.back(), RegisterSession::kPortNotInit);
}

// Three registers of three nationalities, each with its own session on its own thread, all at
// once: each loads its own register's memory, sends its own change to it alone, keeps its own
// backup and reads its own clock; every box goes to its own front end.
TEST_F(RegisterSessionTest, SessionsSideBySideEachGetTheirOwnRegister) {
    // fast selects the 38400 option for that register's session.
    struct Register {
        std::string port;
        int nationality;
        std::string name;
        bool fast;
    };
    const std::vector<Register> registers{
        {"SIM-ROME", 10, "ITALY", true},
        {"SIM-LEEDS", 20, "ENGLISH", false},
        {"SIM-MADRID", 40, "ESPANA", true},
    };
    // Each Outcome is filled by its own thread only, and is read after every thread has joined.
    struct Outcome {
        int loaded = 0;
        int sent = 0;
        int clock = 0;
        std::vector<std::uint8_t> loadedImage;
        std::vector<std::uint8_t> sentImage;
        std::string clockText;
        tm_transfer::SendOutcome send;
        std::vector<std::string> asked;
        std::vector<std::string> portTexts;
    };
    // Ports, documents and each register's memory before any session are all set up on the main
    // thread, so the threads only read registers and before.
    std::vector<std::unique_ptr<CTillmateDoc>> docs;
    std::vector<std::vector<std::uint8_t>> before;
    for (const Register& r : registers) {
        AddSimPort(r.port, r.nationality);
        docs.push_back(NewDocument(r.name));
        ASSERT_TRUE(docs.back());
        before.push_back(RegisterImage(r.port, r.nationality));
    }

    // Sized before any thread starts, so the references the threads take into it never move;
    // thread i writes only outcomes[i].
    std::vector<Outcome> outcomes(registers.size());
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < registers.size(); ++i) {
        // i is captured by value and the rest by reference; a thread changes only docs[i] and
        // outcomes[i].
        threads.emplace_back([&, i] {
            CTillmateDoc& doc = *docs[i];
            AskingContext context(registers[i].fast);
            CountingUi ui;
            SessionInputs inputs = InputsFor(registers[i].port, doc);
            inputs.safeSend.verify = true;
            RegisterSession session(inputs, context, ui);
            Outcome& outcome = outcomes[i];
            outcome.loaded = session.Load();
            const auto loaded = tm_transfer::ImageBytes(doc.Data());
            outcome.loadedImage.assign(loaded.begin(), loaded.end());
            // Each document names its register in an operator of its own.
            const std::string mark = "Op " + registers[i].port;
            // Clears the name and then copies at most one byte less than the field, so the mark
            // stays zero-terminated even when it is cut short.
            std::memset(doc.m_pOperatori[0].name, 0, sizeof doc.m_pOperatori[0].name);
            std::memcpy(doc.m_pOperatori[0].name, mark.c_str(),
                        std::min(mark.size(), sizeof doc.m_pOperatori[0].name - 1));
            outcome.sent = session.Send();
            // The image after the send is the one the register is expected to hold.
            const auto sent = tm_transfer::ImageBytes(doc.Data());
            outcome.sentImage.assign(sent.begin(), sent.end());
            outcome.send = session.LastSend();
            outcome.clock = session.GetClock();
            outcome.clockText = session.ClockText();
            outcome.asked = context.asked;
            outcome.portTexts = context.portTexts;
        });
    }
    // Every thread is joined before any outcome is read.
    for (std::thread& thread : threads) thread.join();

    std::size_t boxes = 0;
    for (std::size_t i = 0; i < registers.size(); ++i) {
        SCOPED_TRACE(registers[i].port);
        const Outcome& outcome = outcomes[i];
        EXPECT_EQ(outcome.loaded, 1) << ::testing::PrintToString(outcome.asked);
        EXPECT_EQ(outcome.loadedImage, before[i]) << "loaded another register's memory";
        EXPECT_EQ(docs[i]->m_nCodNazionalita, registers[i].nationality);
        EXPECT_EQ(outcome.sent, 1) << ::testing::PrintToString(outcome.asked);
        EXPECT_TRUE(outcome.send.sent);
        EXPECT_EQ(RegisterImage(registers[i].port, registers[i].nationality), outcome.sentImage)
            << "the register does not hold its own document";
        // The edited operator name makes the sent image differ from what the register held before.
        EXPECT_NE(outcome.sentImage, before[i]);
        EXPECT_THAT(outcome.send.backupPath.filename().string(),
                    HasSubstr(registers[i].port + "-" + registers[i].name));
        // The backup file, opened as a document, must hold the register's memory from before the
        // send.
        auto backup = std::make_unique<CTillmateDoc>(docs[i]->GetEnvironment());
        ASSERT_EQ(backup->Open(outcome.send.backupPath), 1);
        const auto backedUp = tm_transfer::ImageBytes(backup->Data());
        EXPECT_EQ(std::vector<std::uint8_t>(backedUp.begin(), backedUp.end()), before[i]);
        EXPECT_EQ(outcome.clock, 1);
        EXPECT_EQ(outcome.clockText.size(), 14u) << outcome.clockText;
        // The 38400 option of each session moved its own port only.
        const bool at38400 =
            std::any_of(outcome.portTexts.begin(), outcome.portTexts.end(),
                        [](const std::string& text) { return text.find(", 38400,") != std::string::npos; });
        EXPECT_EQ(at38400, registers[i].fast) << ::testing::PrintToString(outcome.portTexts);
        boxes += outcome.asked.size();
    }
    // Every box the process showed was asked by one of the sessions' front ends.
    EXPECT_EQ(prompt.Entries().size(), boxes);
}

}  // namespace
}  // namespace transfertest
