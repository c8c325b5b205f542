// The whole load of a document from the register: reported good only after its conversion,
// and a document left exactly as it was by every load that does not succeed.

#include <cstring>

#include "TransferTestSupport.h"
#include "transfer/RegisterLoad.h"

namespace transfertest {
namespace {

using tm_platform::PromptAnswer;

// The question of a document without an image yet, which expects an image of the usual size.
const std::string kLoadAsk =
    "Load NVRam operation is will to begin. Do you want to continue?\nExpected duration: about 2 "
    "minutes at 9600 baud.";
const std::string kLoadDone = "Load data from Kx400 succesfully completed.";
const std::string kNotSynchronised =
    "Impossible to synchronize the CTS signal. Power down the Kx400 and try again.";
const std::string kNotConverted =
    "An error was occurred during the load data process.\nThe operation aborted.\nThe data read "
    "from the Kx400 do not make a valid document (its address index does not suit them). The "
    "document was not changed.";

// What a user could see of a document.
struct DocumentState {
    std::string version;
    int nvrPresent = 0;
    std::vector<std::uint8_t> image;
    std::string firstOperator;
    std::string firstPlu;
    int messagesPresent = 0;

    bool operator==(const DocumentState&) const = default;
};

class RegisterLoadTest : public RegisterStage {
  protected:
    void SetUp() override {
        RegisterStage::SetUp();
        SizeLikeNewDocument(doc, 10, dir.Dir(), "2.2");
        m_token = doc.m_RefreshView.Subscribe([this](long, long) { ++refreshes; });
        MakeRegister(10, "2.20");
        OpenPort(10);
    }
    void TearDown() override {
        doc.m_RefreshView.Unsubscribe(m_token);
        RegisterStage::TearDown();
    }

    // The steps as the front ends run them; overlap is the answer of the overlap question.
    bool RunLoad(bool overlap = false) {
        RecordingContext context(false);
        CRegisterLoad load(*printer, doc, context);
        prompt.QueueAnswer(PromptAnswer::Ok);
        if (!load.CheckRelease() || !load.LoadIndex() || !load.LoadImage()) return false;
        if (!load.Convert(overlap)) return false;
        load.Commit();
        load.ReportDone();
        return true;
    }

    DocumentState State() const {
        DocumentState state;
        state.version = doc.m_strVersione;
        state.nvrPresent = doc.m_bNvrPresente;
        if (const unsigned char* p = doc.m_CopiaNvr.GetpBuf())
            state.image.assign(p, p + doc.m_CopiaNvr.GetSize());
        state.firstOperator = reinterpret_cast<const char*>(doc.m_pOperatori[0].name);
        state.firstPlu = reinterpret_cast<const char*>(doc.m_pPlu[0].description);
        state.messagesPresent = doc.m_bMessaggiPresenti;
        return state;
    }

    void SetOperatorName(const char* name) {
        std::memset(doc.m_pOperatori[0].name, 0, sizeof doc.m_pOperatori[0].name);
        std::memcpy(doc.m_pOperatori[0].name, name, std::strlen(name));
    }

    CTillmateDocData doc;
    int refreshes = 0;

  private:
    tm_document::ViewRefreshNotifier::Token m_token = 0;
};

TEST_F(RegisterLoadTest, TheLoadIsReportedGoodAfterTheDocumentTookTheConvertedData) {
    SetOperatorName("OLD NAME");
    doc.m_strVersione = "2.1";
    std::vector<std::string> boxesAtRefresh;
    const auto token =
        doc.m_RefreshView.Subscribe([&](long, long) { boxesAtRefresh = prompt.Texts(); });

    ASSERT_TRUE(RunLoad()) << ::testing::PrintToString(prompt.Texts());
    doc.m_RefreshView.Unsubscribe(token);
    EXPECT_EQ(prompt.Texts(), (std::vector<std::string>{kLoadAsk, kLoadDone}));
    // The views were told once, before the box said the load was good.
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(boxesAtRefresh, std::vector<std::string>{kLoadAsk});
    const DocumentState state = State();
    EXPECT_EQ(state.version, "2.2");
    EXPECT_EQ(state.nvrPresent, 1);
    EXPECT_EQ(state.image, RegisterImage());
    EXPECT_NE(state.firstOperator, "OLD NAME");
    EXPECT_FALSE(state.firstPlu.empty());  // the factory PLUs came over
    EXPECT_EQ(state.messagesPresent, 1);
}

TEST_F(RegisterLoadTest, WithTheOverlapAnswerTheDocumentKeepsItsRecordsAndMessages) {
    ASSERT_TRUE(RunLoad());
    SetOperatorName("MY OPERATOR");
    const std::size_t messages = doc.m_GestMessaggi.GetCount();
    prompt.Clear();

    ASSERT_TRUE(RunLoad(true));
    EXPECT_EQ(State().firstOperator, "MY OPERATOR");
    EXPECT_EQ(doc.m_GestMessaggi.GetCount(), messages);
    EXPECT_EQ(State().image, RegisterImage());
    EXPECT_EQ(prompt.Last().request.text, kLoadDone);
}

// A load that fails at any step, after an earlier load and an edit: the document keeps its
// image, its records, its version and its device-data flag, and its views are not told.
struct FailedLoadCase {
    std::string name;
    std::string fault;               // a fault of the register, or empty
    bool moveIndexEntry = false;     // the PLU table's index entry points past the image
    std::vector<std::string> texts;  // the boxes after the question
};

void PrintTo(const FailedLoadCase& c, std::ostream* out) {
    *out << c.name;
}

class FailedLoadTest : public RegisterLoadTest,
                       public ::testing::WithParamInterface<FailedLoadCase> {};

TEST_P(FailedLoadTest, LeavesTheDocumentAsItWas) {
    const FailedLoadCase& c = GetParam();
    ASSERT_TRUE(RunLoad());
    SetOperatorName("EDITED");
    const DocumentState before = State();
    const int refreshesBefore = refreshes;
    prompt.Clear();

    if (!c.fault.empty()) AddFault(c.fault);
    if (c.moveIndexEntry) {
        onEvent = [this](const std::string& event) {
            if (event.rfind("index", 0) == 0 && event.find("count") == std::string::npos)
                line->alterNextAnswer = [](std::vector<std::uint8_t>& raw) {
                    MoveIndexEntry(raw, 10, 0xFFFFF0);
                };
        };
    }
    EXPECT_FALSE(RunLoad());
    EXPECT_EQ(State(), before);
    EXPECT_EQ(refreshes, refreshesBefore);
    std::vector<std::string> texts = prompt.Texts();
    if (!texts.empty() && texts.front() == kLoadAsk) texts.erase(texts.begin());
    EXPECT_EQ(texts, c.texts);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, FailedLoadTest,
    ::testing::Values(
        FailedLoadCase{
            "IndexEntryOutsideTheImage", "", true, {"Address not found.", kNotConverted}},
        FailedLoadCase{"BlockChecksum",
                       "bad-checksum:on=read,block=3,times=4",
                       false,
                       {"Checksum error. Operation abort!",
                        "An error was occurred during the load data process.\nThe operation "
                        "aborted."}},
        FailedLoadCase{"ShortIndexCount",
                       "short:on=Loadnumind,count=1",
                       false,
                       {"Error on read the number of total addres into Kx400."}},
        // No release, no version: what follows from a register that cannot be reached is not
        // shown again.
        FailedLoadCase{"RegisterSilent", "silence:on=Cmodel,times=0", false, {kNotSynchronised}},
        FailedLoadCase{"ReleaseNoVersionManages",
                       "old-release:text=1.10",
                       false,
                       {"The Kx400 data are not manage by this software version.\nThis firmware "
                        "version is not manage by this program version.\nThi operation is not "
                        "possible!"}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace transfertest
