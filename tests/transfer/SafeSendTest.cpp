// The safe send against the simulated register: the backup before it, the preview of what it
// changes, the verification after it, the restore, and their faults.

#include <gmock/gmock.h>
#ifndef _WIN32
#include <sys/resource.h>
#endif

#include <chrono>
#include <csignal>
#include <cstring>

#include "TransferTestSupport.h"
#include "document/TillmateDoc.h"
#include "platform/Paths.h"
#include "sim/NvrLayout.h"
#include "transfer/ImageReadBack.h"
#include "transfer/NvrTransfer.h"
#include "transfer/RegisterDocument.h"
#include "transfer/ReleaseVersion.h"
#include "transfer/SafeSend.h"
#include "transfer/TransferDuration.h"

namespace transfertest {
namespace {

using ::testing::HasSubstr;
using tm_platform::PromptAnswer;
using tm_platform::PromptButtons;
using tm_platform::PromptIcon;
using tm_transfer::CSafeSend;
using tm_transfer::CSendBackup;
using tm_transfer::SafeSendOptions;
using tm_transfer::SendPreview;

// Exercises CSafeSend. It backs up the register's memory before writing, previews the records that
// change, writes only the blocks that differ (or all of them with full), can read them back, and
// can restore from a backup; the backup names, folder pruning, backup settings and duration texts
// it relies on are tested too. The fixture builds on RegisterStage's simulated register: it loads
// a document from the register with CNvrTransfer, keeps the register's memory in before, and
// clears counters, boxes and events so that each test sees only its own send. Send queues OK for
// the send question followed by the test's answers, then runs one CSafeSend over the fixture's
// printer, document, context, PreviewRecorder and options. The image is 120210 bytes in 2048-byte
// blocks, that is 58 whole blocks and a final one of 1426 bytes, so a whole read or write takes 59
// steps. Faults added with AddFault, and the context's stop step, drive the failure paths, and
// each test checks the resulting box word for word.
constexpr const char* kNotTouched =
    "The send was stopped before writing: the register was not touched.";
// Register memory addresses start here, and block n begins at kBase + 2048 * n, as the helpers
// below compute.
constexpr unsigned kBase = tm_sim::NvrLayout::kBaseAddress;

class ItalyQuestions : public IDocumentQuestions {
  public:
    std::string AskNationality() override { return "ITALY"; }
    CurrencyChoice AskCurrency(int) override { return {}; }
    std::optional<std::string> AskDumpPassword() override { return std::nullopt; }
};

// Keeps the preview it was shown and answers as told.
class PreviewRecorder : public tm_transfer::SendPreviewUi {
  public:
    // Records what the preview offered and returns answer, so false cancels the send at the
    // preview.
    bool ConfirmSend(const SendPreview& preview) override {
        shown = preview.Lines();
        writeLine = preview.writeLine;
        ++times;
        return answer;
    }
    bool answer = true;
    int times = 0;
    std::vector<std::string> shown;
    std::string writeLine;
};

class SafeSendTest : public RegisterStage {
  protected:
    void SetUp() override {
        RegisterStage::SetUp();
        // UTC makes the stamp in backup names, taken from the wall time set below, the same on
        // every machine; tzset makes the new TZ take effect.
        setenv("TZ", "UTC", 1);
        tzset();
        clock.SetWallTime(std::chrono::system_clock::from_time_t(1765707300));  // 14-12-25 10:15
    }

    // An ITALY document loaded from the register, as the load job leaves it showing the
    // register's data; the register's memory then is `before`.
    void LoadedDocument(bool fast = false, Reader reader = Reader::Fast) {
        // Release 2.20 with code 10 maps to data version 2.2. The reader picks whether the
        // simulator answers at once or like a busy register.
        MakeRegister(10, "2.20", LineOf(reader));
        OpenPort(10);
        context = std::make_unique<RecordingContext>(fast);
        DocumentEnvironment env;
        env.strDirApp = dir.Dir();
        env.strLogFile = dir.Dir() + "Kx400log.log";
        doc = CTillmateDoc::New(env, questions);
        ASSERT_TRUE(doc);
        doc->m_strVersione =
            tm_transfer::DataVersionFromRelease(printer->GetReleaseSwKx400(), 10, nullptr);
        // The index is loaded before the memory, and the records are taken from the image only
        // once it is filled.
        CNvrTransfer load(*printer, doc->Data(), *context);
        ASSERT_EQ(load.LoadIndex(), 1);
        ASSERT_EQ(load.LoadDataToKx400(), 1);
        ASSERT_EQ(tm_transfer::TakeRecordsFromImage(doc->Data()), 1);
        // Read after the load, so before is the memory that every later send starts from.
        before = RegisterImage();
        // Counters, boxes, events and log are cleared so a test counts only what its own send
        // does.
        context->totalSteps = 0;
        prompt.Clear();
        events.clear();
        context->log.clear();
        options.port = kPort;
        options.backupSettings.folder = dir.Path() / "backups";
    }

    void EditPluAndOperator() {
        // Four bytes, the new price text and its terminator, written into the second PLU record.
        std::memcpy(doc->m_pPlu[1].price, "150\0", 4);
        // Zeroed first, so the four letters copied next are followed by zeros.
        std::memset(doc->m_pOperatori[0].name, 0, sizeof doc->m_pOperatori[0].name);
        std::memcpy(doc->m_pOperatori[0].name, "Anna", 4);
    }

    // The safe send with the send question answered OK and then the given answers.
    int Send(std::vector<PromptAnswer> answers = {}) {
        // The first answer goes to the send question and the rest to later boxes in order. An
        // answer queued before calling Send comes ahead of this OK, as the Cancel in the duration
        // test relies on.
        prompt.QueueAnswer(PromptAnswer::Ok);
        for (PromptAnswer answer : answers) prompt.QueueAnswer(answer);
        CSafeSend send(*printer, *doc, *context, preview, options);
        const int result = send.Run();
        // Kept after the CSafeSend is gone, for the checks that follow.
        backupPath = send.BackupPath();
        return result;
    }

    std::vector<fs::path> Backups() const {
        std::vector<fs::path> files;
        // With an error code, a missing folder gives an empty list instead of throwing.
        std::error_code ignored;
        for (const auto& entry : fs::directory_iterator(dir.Path() / "backups", ignored))
            files.push_back(entry.path());
        // Sorted, because directory order is unspecified.
        std::sort(files.begin(), files.end());
        return files;
    }

    std::unique_ptr<CTillmateDoc> OpenBackup(const fs::path& path) {
        auto backup = std::make_unique<CTillmateDoc>(doc->GetEnvironment());
        EXPECT_EQ(backup->Open(path), 1);
        return backup;
    }

    std::vector<std::uint8_t> DocImage() const {
        const auto image = tm_transfer::ImageBytes(doc->Data());
        return {image.begin(), image.end()};
    }

    // The register answers the block write at address with its ACK and keeps its old bytes.
    void DropWriteAt(unsigned address) {
        // The fault names a block index, for example an address of kBase + 4096 gives block 2.
        AddFault("lost-write:block=" + std::to_string((address - kBase) / 2048));
    }

    // The first block where the document's prepared image differs from the register's memory.
    unsigned FirstChangedBlockAddress() {
        // Prepares the document's image with its edits, so it can be compared with before.
        CNvrTransfer prepare(*printer, doc->Data(), *context);
        EXPECT_EQ(prepare.PrepareImageForSend(), 1);
        const auto image = DocImage();
        for (std::size_t i = 0; i < image.size(); ++i)
            if (image[i] != before[i]) return kBase + static_cast<unsigned>(i / 2048 * 2048);
        // ADD_FAILURE rather than a fatal assertion, because the helper returns a value.
        ADD_FAILURE() << "the document changes nothing";
        return kBase;
    }

    ItalyQuestions questions;
    std::unique_ptr<RecordingContext> context;
    std::unique_ptr<CTillmateDoc> doc;
    PreviewRecorder preview;
    SafeSendOptions options;
    std::vector<std::uint8_t> before;
    fs::path backupPath;
};

// ---------------------------------------------------------------------------------------------
// The backup and the preview.

TEST_F(SafeSendTest, TheBackupHoldsTheRegistersMemoryFromBeforeTheSend) {
    LoadedDocument();
    EditPluAndOperator();
    ASSERT_EQ(Send(), 1) << ::testing::PrintToString(prompt.Texts());

    ASSERT_EQ(Backups().size(), 1u);
    EXPECT_EQ(backupPath, Backups().front());
    // The stamp comes from the wall time set in SetUp; the name also carries the port and the
    // nationality.
    EXPECT_EQ(backupPath.filename(), "Kx400-backup-20251214-101500-TSIM-ITALY.kxn");
    const auto backup = OpenBackup(backupPath);
    const auto image = tm_transfer::ImageBytes(backup->Data());
    EXPECT_EQ(std::vector<std::uint8_t>(image.begin(), image.end()), before);
    // A complete document: its records are those of the register's memory.
    EXPECT_EQ(CConversioni::CstrCpy(backup->m_pPlu[1].price, 12), "1,00");
    EXPECT_EQ(backup->m_strNazionalita, "ITALY");
    EXPECT_EQ(backup->m_strVersione, doc->m_strVersione);

    EXPECT_EQ(RegisterImage(), DocImage());
    EXPECT_NE(RegisterImage(), before);
    // The register was read whole before the first block was written.
    const auto writes = EventsStartingWith("write ");
    ASSERT_FALSE(writes.empty());
    const auto firstWrite = std::find(events.begin(), events.end(), writes.front());
    // Every one of the 59 block reads of the backup comes before the first write.
    EXPECT_EQ(std::count_if(events.begin(), firstWrite,
                            [](const std::string& e) { return e.rfind("read ", 0) == 0; }),
              59);
}

TEST_F(SafeSendTest, ThePreviewListsExactlyTheRecordsEdited) {
    LoadedDocument();
    EditPluAndOperator();
    ASSERT_EQ(Send(), 1);
    EXPECT_EQ(preview.times, 1);
    // Each line gives the table, the record counted from 1 (m_pPlu[1] is plu 2, m_pOperatori[0] is
    // operators 1), the field, and the old and new values. Records left untouched give no line.
    EXPECT_EQ(preview.shown, (std::vector<std::string>{
                                 "plu 2 price: \"1,00\" -> \"150\"",
                                 "operators 1 name: \"ANNA\" -> \"Anna\"",
                             }));
}

TEST_F(SafeSendTest, CancelledAtThePreviewNothingIsWrittenAndTheBackupStays) {
    LoadedDocument();
    EditPluAndOperator();
    // The backup is made before the preview, so refusing the preview leaves one backup and an
    // untouched register.
    preview.answer = false;
    EXPECT_EQ(Send(), 0);
    EXPECT_EQ(CountEvents("write "), 0);
    EXPECT_EQ(RegisterImage(), before);
    EXPECT_EQ(Backups().size(), 1u);
}

TEST_F(SafeSendTest, WhenNothingDiffersNothingIsWrittenUnlessAFullSendIsAsked) {
    LoadedDocument();
    // An unedited document matches the memory just read, so the send succeeds with an information
    // box and writes nothing.
    EXPECT_EQ(Send(), 1);
    EXPECT_EQ(prompt.Last().request.text,
              "The register already holds this image byte for byte: nothing was written.");
    EXPECT_EQ(prompt.Last().request.icon, PromptIcon::Information);
    EXPECT_EQ(CountEvents("write "), 0);

    // A full send asks whether to send what changes nothing.
    options.full = true;
    prompt.Clear();
    // No to the full send's question returns 0 before any preview or write; Yes below writes all
    // 59 blocks.
    EXPECT_EQ(Send({PromptAnswer::No}), 0);
    EXPECT_EQ(preview.times, 0);
    const auto& box = prompt.Last().request;
    EXPECT_EQ(box.caption, "Send preview");
    EXPECT_THAT(box.text, HasSubstr("no table, record or field differs"));
    EXPECT_EQ(box.buttons, PromptButtons::YesNo);
    EXPECT_EQ(CountEvents("write "), 0);

    events.clear();
    EXPECT_EQ(Send({PromptAnswer::Yes}), 1);
    EXPECT_EQ(CountEvents("write "), 59);
}

TEST_F(SafeSendTest, TheQuestionTellsHowLongItAllTakes) {
    LoadedDocument();
    struct Case {
        bool backup;
        bool verify;
        bool fast;
        std::string tail;
    };
    // Each pass over the image takes about two minutes at 9600 baud: 2 for the send alone, 4 with
    // the backup, 6 with the verification as well. At 38400, send and verification take about 65
    // seconds.
    const Case cases[] = {
        {false, false, false, "Expected duration: about 2 minutes at 9600 baud."},
        {true, false, false, "Expected duration: about 4 minutes at 9600 baud (backup and send)."},
        {true, true, false,
         "Expected duration: about 6 minutes at 9600 baud (backup, send and verification)."},
        {false, true, true,
         "Expected duration: about 65 seconds at 38400 baud (send and verification)."},
    };
    for (const Case& c : cases) {
        options.backup = c.backup;
        options.verify = c.verify;
        // Switches the speed the estimate uses without rebuilding the context.
        context->SetAutoset38400(c.fast);
        CSafeSend send(*printer, *doc, *context, preview, options);
        EXPECT_THAT(send.QuestionText(), ::testing::EndsWith("\n" + c.tail)) << c.tail;
    }
    // Queued ahead of the OK that Send queues, so the send question itself is cancelled.
    prompt.QueueAnswer(PromptAnswer::Cancel);
    options.backup = true;
    EXPECT_EQ(Send({}), 0);
    EXPECT_TRUE(events.empty());  // a Cancel talks to nobody
}

// ---------------------------------------------------------------------------------------------
// Only the blocks that differ from the memory just read are written.

// Against the simulator reading at once and as a busy register does.
class SafeSendLineTest : public SafeSendTest, public ::testing::WithParamInterface<Reader> {};

// Runs the same single price edit twice, once writing only the changed blocks and once writing all
// 59, and compares the memory each leaves.
TEST_P(SafeSendLineTest, AOnePluEditWritesAtMostFourBlocksAndLeavesTheMemoryOfAFullSend) {
    struct Outcome {
        std::vector<std::uint8_t> memory;
        int writes = 0;
        int readsBack = 0;
        std::string previewLine;
    };
    std::vector<Outcome> outcomes;
    for (const bool full : {false, true}) {
        SCOPED_TRACE(full ? "full" : "changed blocks");
        // fast is on, so the preview line ends at 38400 baud.
        LoadedDocument(true, GetParam());
        std::memcpy(doc->m_pPlu[1].price, "150\0", 4);
        options.verify = true;
        options.full = full;
        ASSERT_EQ(Send(), 1) << ::testing::PrintToString(prompt.Texts());
        const auto writes = EventsStartingWith("write ");
        const auto firstWrite = std::find(events.begin(), events.end(), writes.front());
        // readsBack counts the reads after the first write, which are the verification's reads.
        outcomes.push_back({RegisterImage(), static_cast<int>(writes.size()),
                            static_cast<int>(std::count_if(
                                firstWrite, events.end(),
                                [](const std::string& e) { return e.rfind("read ", 0) == 0; })),
                            preview.writeLine});
        EXPECT_EQ(RegisterImage(), DocImage());
        // Torn down so that the next pass's LoadedDocument makes a register of its own.
        TearDown();
    }
    const Outcome& changed = outcomes[0];
    const Outcome& full = outcomes[1];
    EXPECT_GE(changed.writes, 1);
    EXPECT_LE(changed.writes, 4);
    EXPECT_EQ(full.writes, 59);
    // Writing only the changed blocks leaves exactly the memory that a full send leaves.
    EXPECT_EQ(changed.memory, full.memory);
    // The verification read back the blocks written.
    EXPECT_EQ(changed.readsBack, changed.writes);
    EXPECT_EQ(full.readsBack, 59);
    // The preview line counts the blocks to write out of 59, with their time at the speed in use.
    EXPECT_THAT(changed.previewLine,
                ::testing::StartsWith("Blocks to write: " + std::to_string(changed.writes) +
                                      " of 59 (about "));
    EXPECT_THAT(changed.previewLine, ::testing::EndsWith(" at 38400 baud)."));
    EXPECT_THAT(full.previewLine, ::testing::StartsWith("Blocks to write: 59 of 59 (about "));
}

TEST_P(SafeSendLineTest, SendingTheSameDocumentTwiceWritesNothingTheSecondTime) {
    LoadedDocument(false, GetParam());
    EditPluAndOperator();
    options.verify = true;
    ASSERT_EQ(Send(), 1) << ::testing::PrintToString(prompt.Texts());
    const auto memory = RegisterImage();
    events.clear();
    prompt.Clear();
    preview.times = 0;
    prompt.QueueAnswer(PromptAnswer::Ok);
    CSafeSend again(*printer, *doc, *context, preview, options);
    EXPECT_EQ(again.Run(), 1);
    // The second send finds the memory already equal to the document. It does only the 59-block
    // backup read, with no write, no preview and no verification, yet still leaves a second backup
    // file.
    EXPECT_TRUE(again.NothingDiffered());
    EXPECT_FALSE(again.Wrote());
    EXPECT_EQ(CountEvents("write "), 0);
    EXPECT_EQ(CountEvents("read "), 59);  // the backup, and no verification
    EXPECT_EQ(preview.times, 0);
    EXPECT_EQ(prompt.Last().request.text,
              "The register already holds this image byte for byte: nothing was written.");
    EXPECT_EQ(RegisterImage(), memory);
    EXPECT_EQ(Backups().size(), 2u);
}

TEST_F(SafeSendTest, AFailureMidwayNamesTheBlocksWrittenAndTheBackup) {
    LoadedDocument();
    EditPluAndOperator();
    // A change far from the others: the send writes at least three blocks.
    doc->m_pClienti[99].companyHead[0] = 'Z';
    CNvrTransfer prepare(*printer, doc->Data(), *context);
    ASSERT_EQ(prepare.PrepareImageForSend(), 1);
    // changed lists block indexes in ascending order.
    const std::vector<int> changed = tm_transfer::ChangedBlocks(before, DocImage());
    ASSERT_GE(changed.size(), 3u);
    // The line is lost while the second changed block goes out.
    AddFault("disconnect:on=write,block=" + std::to_string(changed[1]));
    CSafeSend send(*printer, *doc, *context, preview, options);
    prompt.QueueAnswer(PromptAnswer::Ok);
    EXPECT_EQ(send.Run(), 0);
    EXPECT_EQ(send.Written(), std::vector<int>{changed[0]});
    EXPECT_EQ(prompt.Last().request.text,
              "The send stopped at block " + std::to_string(changed[1]) +
                  "; blocks written before it: " + std::to_string(changed[0]) +
                  ".\nTo undo the send, restore the register from the backup " +
                  tm_platform::PathText(send.BackupPath()) + ".");
    // Outside the blocks written and the one cut short, the register holds what it held.
    const auto memory = RegisterImage();
    for (std::size_t i = 0; i < memory.size(); ++i) {
        const int block = static_cast<int>(i / 2048);
        // The first changed block was written and the second may be part-written; every other byte
        // must still equal before.
        if (block == changed[0] || block == changed[1]) continue;
        ASSERT_EQ(memory[i], before[i]) << "byte " << i << " of block " << block;
    }
}

// Each instance is named by ReaderName of its reader.
INSTANTIATE_TEST_SUITE_P(Readers, SafeSendLineTest, ::testing::Values(Reader::Fast, Reader::Slow),
                         [](const auto& info) { return ReaderName(info.param); });

TEST(SendBlocks, AreTheBlocksWhoseBytesDifferNamedInRuns) {
    // Six blocks: five whole ones and a final one of 100 bytes.
    std::vector<unsigned char> held(5 * 2048 + 100, 0);
    std::vector<unsigned char> image = held;
    EXPECT_TRUE(tm_transfer::ChangedBlocks(held, image).empty());
    image[0] = 1;
    // The last byte of block 2 and the first byte of block 3 both change, so the list runs 0, 2,
    // 3, 5 and prints as 0, 2-3, 5.
    image[2 * 2048 + 2047] = 1;
    image[3 * 2048] = 1;
    image[5 * 2048 + 99] = 1;  // the final short block
    EXPECT_EQ(tm_transfer::ChangedBlocks(held, image), (std::vector<int>{0, 2, 3, 5}));
    EXPECT_EQ(tm_transfer::BlockListText({0, 2, 3, 5}), "0, 2-3, 5");
    EXPECT_EQ(tm_transfer::BlockListText({}), "none");
    // Images of different sizes: every block.
    held.resize(100);
    EXPECT_EQ(tm_transfer::ChangedBlocks(held, image).size(), 6u);
    // One step per listed block, so three blocks give three steps.
    EXPECT_EQ(CNvrTransfer::SendStepCount(5 * 2048 + 100, {0, 2, 5}), 3);
}

// ---------------------------------------------------------------------------------------------
// The verification.

TEST_F(SafeSendTest, AVerifiedSendReportsTheBytesCompared) {
    LoadedDocument();
    EditPluAndOperator();
    options.verify = true;
    ASSERT_EQ(Send(), 1) << ::testing::PrintToString(prompt.Texts());
    // The blocks written are read back (none of them is the image's short final block).
    const int written = CountEvents("write ");
    EXPECT_EQ(prompt.Last().request.caption, "Send data to Kx400");
    // 2048 * written holds because no short block is written. With verifyAll below, the count is
    // the whole 120210 bytes and all 59 blocks are read twice, once for the backup and once to
    // verify.
    EXPECT_EQ(prompt.Last().request.text,
              "Send data from Kx400 succesfully completed.\n"
              "Verified: the register holds the " +
                  std::to_string(2048 * written) + " bytes sent.");
    EXPECT_EQ(events.back().rfind("read ", 0), 0u);
    EXPECT_EQ(CountEvents("read "), 59 + written);

    // With verifyAll the whole memory is read back.
    TearDown();
    LoadedDocument();
    EditPluAndOperator();
    options.verify = true;
    options.verifyAll = true;
    ASSERT_EQ(Send(), 1) << ::testing::PrintToString(prompt.Texts());
    EXPECT_EQ(prompt.Last().request.text,
              "Send data from Kx400 succesfully completed.\n"
              "Verified: the register holds the 120210 bytes sent.");
    EXPECT_EQ(events.back().rfind("read ", 0), 0u);
    EXPECT_EQ(CountEvents("read "), 2 * 59);
}

TEST_F(SafeSendTest, VerificationCatchesABlockTheRegisterDidNotStore) {
    LoadedDocument();
    EditPluAndOperator();
    options.verify = true;
    // The first changed block is lost, so the verification finds the old price still there.
    DropWriteAt(FirstChangedBlockAddress());
    EXPECT_EQ(Send(), 0);
    const auto& box = prompt.Last().request;
    EXPECT_EQ(box.caption, "Verify send");
    EXPECT_EQ(box.icon, PromptIcon::Error);
    EXPECT_THAT(box.text, HasSubstr("Verification failed: "));
    EXPECT_THAT(box.text,
                HasSubstr(" differ from the image sent, in blocks 0 (sent -> register):"));
    // The field diff runs from sent to register: the 150 that was sent against the 1,00 the
    // register kept.
    EXPECT_THAT(box.text, HasSubstr("\nplu 2 price: \"150\" -> \"1,00\""));
    EXPECT_THAT(box.text, HasSubstr("restore the register from the backup " +
                                    tm_platform::PathText(backupPath) + "."));
    // The backup it names is whole.
    const auto backup = OpenBackup(backupPath);
    const auto image = tm_transfer::ImageBytes(backup->Data());
    EXPECT_EQ(std::vector<std::uint8_t>(image.begin(), image.end()), before);
}

TEST_F(SafeSendTest, AVerificationStoppedHalfWayIsNoSuccess) {
    LoadedDocument();
    EditPluAndOperator();
    options.verify = true;
    options.full = true;
    // 59 blocks of backup, the send's first step and its 58 whole blocks, 10 blocks read back.
    context->stopAtStep = 59 + 59 + 10;
    // Stopped during the read-back: the send wrote everything, yet the result is 0 and the box
    // names the backup.
    EXPECT_EQ(Send(), 0);
    const auto& box = prompt.Last().request;
    EXPECT_EQ(box.caption, "Verify send");
    EXPECT_THAT(box.text, HasSubstr("The verification was stopped before its end"));
    EXPECT_THAT(box.text, HasSubstr(tm_platform::PathText(backupPath)));
    EXPECT_EQ(RegisterImage(), DocImage());  // the send itself arrived
}

TEST_F(SafeSendTest, AVerificationWithoutABackupSaysSo) {
    LoadedDocument();
    EditPluAndOperator();
    // With no backup, the preview is not shown either, and the verification failure ends by saying
    // no backup was made.
    options.backup = false;
    options.verify = true;
    DropWriteAt(FirstChangedBlockAddress());
    EXPECT_EQ(Send(), 0);
    EXPECT_THAT(prompt.Last().request.text,
                ::testing::EndsWith("\nNo backup was made before this send."));
    EXPECT_TRUE(Backups().empty());
    EXPECT_EQ(preview.times, 0);
}

// ---------------------------------------------------------------------------------------------
// The restore.

TEST_F(SafeSendTest, ARestoreBringsTheRegisterBackByteForByte) {
    LoadedDocument();
    EditPluAndOperator();
    ASSERT_EQ(Send(), 1);
    ASSERT_NE(RegisterImage(), before);
    const fs::path first = backupPath;

    auto backup = OpenBackup(first);
    // Five seconds later, so the backup made before the restore gets a name of its own.
    clock.Advance(std::chrono::seconds(5));
    options.restore = true;
    options.restoreFile = tm_platform::PathText(first);
    options.verify = true;
    prompt.Clear();
    prompt.QueueAnswer(PromptAnswer::Ok);
    // The backup document is the one sent, so the preview shows the edits reversed.
    CSafeSend restore(*printer, *backup, *context, preview, options);
    ASSERT_EQ(restore.Run(), 1) << ::testing::PrintToString(prompt.Texts());
    EXPECT_EQ(RegisterImage(), before);
    EXPECT_EQ(prompt.Entries().front().request.caption, "Restore register from backup");
    EXPECT_THAT(prompt.Entries().front().request.text,
                HasSubstr("will be replaced with the backup " + options.restoreFile));
    // The restore has its own success text, with the bytes counted from the blocks it wrote.
    EXPECT_EQ(prompt.Last().request.text,
              "The register was restored from the backup.\n"
              "Verified: the register holds the " +
                  std::to_string(2048 * restore.Written().size()) + " bytes sent.");
    // The restore itself was backed up: the register as the first send left it.
    ASSERT_EQ(Backups().size(), 2u);
    EXPECT_NE(restore.BackupPath(), first);
    EXPECT_EQ(preview.shown, (std::vector<std::string>{
                                 "plu 2 price: \"150\" -> \"1,00\"",
                                 "operators 1 name: \"Anna\" -> \"ANNA\"",
                             }));
}

TEST_F(SafeSendTest, ARestoreKeepsTheBackupItReadsAndAFailedOneNamesIt) {
    LoadedDocument();
    EditPluAndOperator();
    // keep is 1, and the backup restored from is aged a day below, so it is the oldest file in the
    // folder.
    options.backupSettings.keep = 1;
    ASSERT_EQ(Send(), 1);
    const fs::path first = backupPath;
    // The backup restored from is the oldest of the folder, and the folder keeps one.
    auto backup = OpenBackup(first);
    fs::last_write_time(first, fs::file_time_type::clock::now() - std::chrono::hours(24));
    clock.Advance(std::chrono::seconds(5));
    options.restore = true;
    options.restoreFile = tm_platform::PathText(first);
    // Names the file being restored from, which the test expects to survive pruning.
    options.restorePath = first;
    options.verify = false;
    // A full restore without verification, broken at block 20, so it fails part way.
    options.full = true;
    prompt.Clear();
    prompt.QueueAnswer(PromptAnswer::Ok);
    AddFault("disconnect:on=write,block=20");
    CSafeSend restore(*printer, *backup, *context, preview, options);
    EXPECT_EQ(restore.Run(), 0);
    EXPECT_TRUE(fs::exists(first));
    EXPECT_TRUE(fs::exists(restore.BackupPath()));
    EXPECT_EQ(Backups().size(), 2u);
    // The backup made before the restore holds the half-written register; the message names
    // the good copy.
    EXPECT_THAT(prompt.Texts(),
                ::testing::Contains(HasSubstr("restore it again from the backup " +
                                              options.restoreFile)));
}

// ---------------------------------------------------------------------------------------------
// A backup that cannot be made stops the send before a byte is written.

TEST_F(SafeSendTest, ABackupFolderThatCannotBeMadeStopsTheSend) {
    LoadedDocument();
    EditPluAndOperator();
    // A plain file stands where a folder is needed, so the backup folder cannot be created.
    std::ofstream(dir.Path() / "blocked") << "a file, not a folder";
    options.backupSettings.folder = dir.Path() / "blocked" / "backups";
    EXPECT_EQ(Send(), 0);
    const auto& box = prompt.Last().request;
    EXPECT_EQ(box.caption, "Backup before send");
    EXPECT_THAT(box.text,
                HasSubstr("The backup folder " + (dir.Path() / "blocked" / "backups").string() +
                          " cannot be used: "));
    EXPECT_THAT(box.text, ::testing::EndsWith(kNotTouched));
    EXPECT_EQ(CountEvents("write "), 0);
    EXPECT_EQ(RegisterImage(), before);
}

#ifndef _WIN32  // file size limits are a POSIX means
TEST_F(SafeSendTest, ADiskThatFillsDuringTheBackupStopsTheSend) {
    LoadedDocument();
    EditPluAndOperator();
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Ignored, so writing past the limit makes the write fail instead of ending the process with
    // SIGXFSZ.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved;
    limited.rlim_cur = 32 * 1024;  // the backup needs more than 120 KB
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    const int result = Send();
    // The limit and the handler are restored before the checks run.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_EQ(result, 0);
    const auto& box = prompt.Last().request;
    EXPECT_EQ(box.caption, "Backup before send");
    EXPECT_THAT(box.text, HasSubstr("The backup of the register's memory could not be written"));
    EXPECT_THAT(box.text, ::testing::EndsWith(kNotTouched));
    EXPECT_EQ(CountEvents("write "), 0);
    // Nothing half-written is left among the backups.
    EXPECT_TRUE(Backups().empty());
}
#endif

TEST_F(SafeSendTest, ABackupStoppedOrUnreadableStopsTheSend) {
    struct Case {
        const char* name;
        std::optional<int> stopAtStep;
        std::string fault;
        std::string says;
    };
    // stopped: the context stops at step 20 of the 59-step backup read. bad checksum: block 7
    // answers with a bad checksum four times and the backup read fails.
    const Case cases[] = {
        {"stopped", 20, "", "The backup was stopped before its end."},
        {"bad checksum", std::nullopt, "bad-checksum:block=7,times=4",
         "The register's memory could not be read for the backup."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoadedDocument();
        EditPluAndOperator();
        context->stopAtStep = c.stopAtStep;
        if (!c.fault.empty()) AddFault(c.fault);
        EXPECT_EQ(Send(), 0);
        EXPECT_EQ(prompt.Last().request.text, c.says + "\n" + kNotTouched);
        EXPECT_EQ(CountEvents("write "), 0);
        EXPECT_EQ(RegisterImage(), before);
        // Torn down so the next case's LoadedDocument starts afresh.
        TearDown();
    }
}

TEST_F(SafeSendTest, AnImageLaidOutForAnotherRegisterIsNotSent) {
    LoadedDocument();
    EditPluAndOperator();
    // The document's index says the image ends 8 bytes later than the register's does.
    const CKx400GestIndNvr& index = doc->m_GestIndNvr;
    std::vector<unsigned char> raw(index.GetRawBlock(), index.GetRawBlock() + index.GetRawSize());
    // The index holds five-byte entries. An entry whose first two bytes are 0xFFFF carries a
    // three-byte big-endian value in its other three bytes, and that value is raised by 8 here.
    for (std::size_t i = 0; i + 5 <= raw.size(); i += 5) {
        if ((raw[i] << 8 | raw[i + 1]) != 0xFFFF) continue;
        const unsigned end = (raw[i + 2] << 16 | raw[i + 3] << 8 | raw[i + 4]) + 8;
        raw[i + 2] = static_cast<unsigned char>(end >> 16);
        raw[i + 3] = static_cast<unsigned char>(end >> 8);
        raw[i + 4] = static_cast<unsigned char>(end);
    }
    CTillmateDocData& data = doc->Data();
    // The document's memory is released, the index is rebuilt from the altered bytes, and the
    // image is grown by 8 zero bytes before rebinding, so document and register disagree on the
    // layout.
    data.ReleaseNvr();
    ASSERT_TRUE(
        data.m_GestIndNvr.InitCKx400GestIndNvr(nullptr, dir.Dir(), static_cast<int>(raw.size())));
    for (std::size_t i = 0; i < raw.size(); ++i)
        data.m_GestIndNvr.SetIndexByte(raw[i], static_cast<int>(i));
    ASSERT_EQ(data.m_GestIndNvr.CreateStructInd(), 1);
    std::vector<unsigned char> image(before);
    image.resize(before.size() + 8);
    ASSERT_EQ(data.m_CopiaNvr.InitANewBufferSize(static_cast<unsigned>(image.size()), 0), 1);
    std::memcpy(data.m_CopiaNvr.GetpBuf(), image.data(), image.size());
    ASSERT_EQ(data.BindNvr(), 1);
    EXPECT_EQ(Send(), 0);
    EXPECT_THAT(prompt.Last().request.text, HasSubstr("laid out differently"));
    EXPECT_EQ(CountEvents("write "), 0);
}

// ---------------------------------------------------------------------------------------------
// The backup folder.

TEST(SendBackupNames, CarryDateTimePortAndNationalityAndStayInTheFolder) {
    // std::tm counts years from 1900 and months from 0.
    std::tm when{};
    when.tm_year = 125;
    when.tm_mon = 11;
    when.tm_mday = 14;
    when.tm_hour = 10;
    when.tm_min = 15;
    when.tm_sec = 7;
    // As these cases show, a port text becomes one name part: leading slashes and dot segments go,
    // inner slashes become underscores, and an empty port becomes port, so no name points outside
    // the folder.
    const std::pair<std::string, std::string> cases[] = {
        {"SIM", "Kx400-backup-20251214-101507-SIM-ITALY.kxn"},
        {"/dev/ttyUSB0", "Kx400-backup-20251214-101507-dev_ttyUSB0-ITALY.kxn"},
        {"../../etc/passwd", "Kx400-backup-20251214-101507-etc_passwd-ITALY.kxn"},
        {"COM2", "Kx400-backup-20251214-101507-COM2-ITALY.kxn"},
        {"", "Kx400-backup-20251214-101507-port-ITALY.kxn"},
    };
    for (const auto& [port, name] : cases)
        EXPECT_EQ(CSendBackup::FileName(when, port, "ITALY"), name) << port;
}

// The folder's files by name with the age of each (seconds before now; negative: written in
// the future, as after the clock was set back), pruned to keep with the spared names.
struct PruneCase {
    const char* name;
    std::vector<std::pair<std::string, int>> files;
    int keep;
    std::vector<std::string> spared;
    std::vector<std::string> left;
};

TEST(SendBackupFolder, KeepsTheNewestBackupsByAgeAndNothingElseIsTouched) {
    const std::string a = "Kx400-backup-20251214-101507-SIM-ITALY.kxn";
    const std::string a2 = "Kx400-backup-20251214-101507-SIM-ITALY-2.kxn";
    const std::string old = "Kx400-backup-20240101-000000-SIM-ITALY.kxn";
    const std::string june = "Kx400-backup-20250601-120000-COM2-ESPANA.kxn";
    const std::string future = "Kx400-backup-20300101-000000-SIM-ITALY.kxn";
    const std::string future2 = "Kx400-backup-20300102-000000-SIM-ITALY.kxn";
    const std::string fresh = "Kx400-backup-20251214-090000-SIM-ITALY.kxn";
    // First case: with keep 2 and four stamped names, only the two youngest, a2 and a, stay. Names
    // that do not have the exact stamp form are never counted or removed.
    const PruneCase cases[] = {
        {"the oldest go, the user's own files stay",
         {{a, 10}, {old, 500}, {a2, 5}, {june, 100}, {"shop.kxn", 900},
          {"Kx400-backup-notes.txt", 900}, {"Kx400-backup-2025-my copy.kxn", 900},
          {"Kx400-backup-20251214-10150x-SIM-ITALY.kxn", 900}},
         2,
         {},
         {"Kx400-backup-2025-my copy.kxn", "Kx400-backup-20251214-10150x-SIM-ITALY.kxn",
          "Kx400-backup-notes.txt", a2, a, "shop.kxn"}},
        // A second backup within the same second is the younger one, though its name sorts
        // first.
        {"same second", {{a, 0}, {a2, 0}}, 1, {}, {a2}},
        // Written later than its name says: age, not name, decides.
        {"names that lie", {{old, 0}, {a, 50}, {june, 100}}, 1, {}, {old}},
        // The clock was set back: earlier backups carry later stamps and later times; the
        // backup just written stays.
        {"clock set back", {{future, -3600}, {future2, -7200}, {fresh, 0}}, 2, {fresh},
         {future2, fresh}},
        {"clock set back, keep 1", {{future, -3600}, {fresh, 0}}, 1, {fresh}, {fresh}},
        // A restore from the oldest backup: it and the backup just written stay.
        {"restore from the oldest", {{old, 900}, {june, 500}, {a, 100}, {fresh, 0}}, 2,
         {old, fresh}, {old, fresh}},
    };
    // One now for every file, so each age is an exact offset from the same instant.
    const auto now = fs::file_time_type::clock::now();
    for (const PruneCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempInstallDir dir;
        const fs::path folder = dir.Path() / "backups";
        fs::create_directories(folder);
        for (const auto& [name, age] : c.files) {
            // Only the name and write time of each file matter, not its content.
            std::ofstream(folder / name) << "x";
            fs::last_write_time(folder / name, now - std::chrono::seconds(age));
        }
        std::vector<fs::path> spared;
        for (const std::string& name : c.spared) spared.push_back(folder / name);
        // Spared files always stay and count among the keep newest. In the clock-set-back case,
        // keep 2 with fresh spared leaves fresh and the youngest other file.
        CSendBackup::Prune(folder, c.keep, spared);
        std::vector<std::string> left;
        for (const auto& entry : fs::directory_iterator(folder))
            left.push_back(entry.path().filename().string());
        std::sort(left.begin(), left.end());
        std::vector<std::string> want = c.left;
        std::sort(want.begin(), want.end());
        EXPECT_EQ(left, want);
    }
}

#ifndef _WIN32
TEST(SendBackupFolder, ALinkNamedLikeABackupIsNeitherCountedNorFollowed) {
    TempInstallDir dir;
    const fs::path folder = dir.Path() / "backups";
    fs::create_directories(folder);
    std::ofstream(dir.Path() / "precious.kxn") << "the user's";
    fs::create_symlink(dir.Path() / "precious.kxn",
                       folder / "Kx400-backup-20200101-000000-SIM-ITALY.kxn");
    std::ofstream(folder / "Kx400-backup-20251214-101507-SIM-ITALY.kxn") << "x";
    // keep 1 with two backup-named entries: the link is left in place, its target is untouched,
    // and the real backup stays too.
    CSendBackup::Prune(folder, 1);
    EXPECT_TRUE(fs::exists(dir.Path() / "precious.kxn"));
    EXPECT_TRUE(fs::is_symlink(folder / "Kx400-backup-20200101-000000-SIM-ITALY.kxn"));
    EXPECT_TRUE(fs::exists(folder / "Kx400-backup-20251214-101507-SIM-ITALY.kxn"));
}
#endif

TEST(SendBackupSettings, UnusableValuesKeepTheirDefaults) {
    const struct {
        std::string folder;
        std::string keep;
        std::string wantFolder;
        int wantKeep;
    } cases[] = {
        {"", "", "", 20},         {"/srv/backups", "5", "/srv/backups", 5},
        {"", "0", "", 20},        {"", "-3", "", 20},
        {"", "ten", "", 20},      {"", "99999999999", "", 20},
        {"", "10000", "", 10000},
    };
    // keep falls back to 20 when its text is empty, zero, negative, not a number or too large, and
    // 10000 is accepted. An empty folder text stays empty, and the default Folder() ends in
    // backups.
    for (const auto& c : cases) {
        const auto settings = tm_transfer::BackupSettings::FromSettingTexts(c.folder, c.keep);
        EXPECT_EQ(settings.folder.string(), c.wantFolder) << c.keep;
        EXPECT_EQ(settings.keep, c.wantKeep) << c.keep;
    }
    EXPECT_EQ(tm_transfer::BackupSettings{}.Folder().filename(), "backups");
}

// ---------------------------------------------------------------------------------------------
// Durations.

TEST(TransferDuration, IsToldInMinutesOrSecondsAtTheChosenSpeed) {
    const struct {
        long bytes;
        unsigned long baud;
        std::string text;
    } cases[] = {
        {122880, 9600, "about 2 minutes at 9600 baud"},
        {122880, 38400, "about 35 seconds at 38400 baud"},
        {5000, 9600, "about 5 seconds at 9600 baud"},
        {60000, 9600, "about 65 seconds at 9600 baud"},
        {1, 38400, "about 5 seconds at 38400 baud"},
    };
    // 122880 bytes take about 2 minutes at 9600 baud and 35 seconds at 38400. 60000 bytes are
    // still told in seconds, 65, and a single byte is still told as about 5 seconds.
    for (const auto& c : cases)
        EXPECT_EQ(
            tm_transfer::DurationText(tm_transfer::ImageTransferSeconds(c.bytes, c.baud), c.baud),
            c.text)
            << c.bytes << " at " << c.baud;
    // A faster line takes about a quarter of the time.
    const double slow = tm_transfer::ImageTransferSeconds(120210, 9600);
    const double fast = tm_transfer::ImageTransferSeconds(120210, 38400);
    EXPECT_NEAR(fast / slow, 0.25, 0.02);
}

}  // namespace
}  // namespace transfertest
