// send with its backup, preview and verification, and restore, against the built-in SIM.

#include "CliFixture.h"
#include "CliTransferContext.h"
#include "reghnd/RegHnd.h"
#include "sim/Kx400Register.h"
#include "sim/SimPort.h"

namespace tm_cli_test {
namespace {

using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

class SafeSendCommandsTest : public CliFixture {
  protected:
    // A document loaded from SIM, its PLU 2 then priced 150.
    std::string EditedDocument() {
        // EXPECT rather than ASSERT, since gtest's ASSERT macros only work in functions returning
        // void.
        const CliResult loaded = Run({"--yes", "load", "-o", File("shop.kxn")});
        EXPECT_EQ(loaded.status, 0) << loaded.err;
        WriteText(File("plu.csv"), "number,price\n2,150\n");
        EXPECT_EQ(Run({"import", File("shop.kxn"), "plu", File("plu.csv")}).status, 0);
        return File("shop.kxn");
    }

    // A copy of the shared simulated register's whole memory, taken through WithSimRegister, so
    // two calls can be compared byte for byte across sends.
    std::vector<std::uint8_t> RegisterImage() {
        std::vector<std::uint8_t> image;
        EXPECT_TRUE(tm_sim::WithSimRegister(
            10, [&image](tm_sim::Kx400Register& reg) { image = reg.Memory().Image(); }));
        return image;
    }

    std::vector<fs::path> Backups(const fs::path& folder) const {
        std::vector<fs::path> files;
        // The error_code overload makes a missing folder an empty list instead of an exception.
        // Sorting gives a stable order for comparisons.
        std::error_code ignored;
        for (const auto& entry : fs::directory_iterator(folder, ignored))
            files.push_back(entry.path());
        std::sort(files.begin(), files.end());
        return files;
    }
    fs::path DefaultBackups() const { return m_root / "data" / "backups"; }
};

TEST_F(SafeSendCommandsTest, ASendBacksUpShowsTheChangesAndSends) {
    const std::string doc = EditedDocument();
    const auto before = RegisterImage();
    const CliResult sent = Run({"--yes", "send", doc});
    ASSERT_EQ(sent.status, 0) << sent.err;

    const auto backups = Backups(DefaultBackups());
    ASSERT_EQ(backups.size(), 1u);
    EXPECT_THAT(sent.out, StartsWith("Backup of the register: " + backups.front().string() +
                                     "\nBlocks written: "));
    // The price's block and the block of the image checksum stamps.
    EXPECT_THAT(sent.out, EndsWith("2 of 59 (0, 13)\nSent " + doc + " to SIM (verified)\n"));
    // The first question is answered before the backup starts, so the backup is made before the
    // preview is shown.
    EXPECT_THAT(sent.err, HasSubstr("[OK/Cancel] OK\nBackup: 10%\n"));
    EXPECT_THAT(sent.err,
                HasSubstr("Send preview: Changes to the register's programming: 1 (register -> "
                          "document)\n  plu 2 price: \"1,00\" -> \"150\"\nBlocks to write: 2 "
                          "of 59 (about 10 seconds at 9600 baud).\nDo you "
                          "want to send these changes to the register? [OK/Cancel] OK\n"
                          "Sending: 30%\n"));
    EXPECT_THAT(sent.err, HasSubstr("Verifying: 100%\nSend data to Kx400: Send data from Kx400 "
                                    "succesfully completed.\nVerified: "));
    EXPECT_NE(RegisterImage(), before);

    // The backup is the register's memory from before the send, as a document.
    const CliResult info = Run({"export", backups.front().string(), "plu"});
    EXPECT_THAT(info.out, HasSubstr("\r\n2,ACQUA MINERALE,\"1,00\","));
}

TEST_F(SafeSendCommandsTest, WithoutAYesThePreviewStopsTheSendBeforeAByteIsWritten) {
    const std::string doc = EditedDocument();
    const auto before = RegisterImage();
    // The terminal answers the send question and then nothing.
    const CliResult sent = Run({"send", doc}, "OK\n\n", true);
    EXPECT_EQ(sent.status, 1);
    EXPECT_THAT(sent.err, HasSubstr("Do you want to send these changes to the register? "
                                    "[OK/Cancel] Cancel\n"));
    EXPECT_THAT(sent.err, EndsWith("tillmate-cli: nothing was sent; the register was not "
                                   "touched\n"));
    EXPECT_EQ(RegisterImage(), before);
    // The backup from the first answer is still made, even though nothing was sent.
    EXPECT_EQ(Backups(DefaultBackups()).size(), 1u);
}

TEST_F(SafeSendCommandsTest, NoBackupMeansNoReadAndNoPreview) {
    const std::string doc = EditedDocument();
    const CliResult sent = Run({"--yes", "send", doc, "--no-backup"});
    ASSERT_EQ(sent.status, 0) << sent.err;
    // Without a backup there is no read of the register to compare against, so all 59 blocks, 0 to
    // 58, are written.
    EXPECT_EQ(sent.out, "Blocks written: 59 of 59 (0-58)\nSent " + doc + " to SIM (verified)\n");
    EXPECT_THAT(sent.err, Not(HasSubstr("Backup")));
    EXPECT_THAT(sent.err, Not(HasSubstr("Send preview")));
    EXPECT_TRUE(Backups(DefaultBackups()).empty());
    // --no-backup and --backup-dir together are a usage error, exit 2.
    EXPECT_EQ(Run({"send", doc, "--no-backup", "--backup-dir", File("b")}).status, 2);
}

TEST_F(SafeSendCommandsTest, VerifyReadsBackAndSaysSo) {
    const std::string doc = EditedDocument();
    const CliResult sent = Run({"--yes", "send", doc, "--verify", "--backup-dir", File("kept")});
    ASSERT_EQ(sent.status, 0) << sent.err;
    EXPECT_THAT(sent.out, EndsWith("Sent " + doc + " to SIM (verified)\n"));
    // Only the written blocks are read back (4096 bytes here), against 120210 for the whole memory
    // with --verify-all.
    EXPECT_THAT(sent.err, HasSubstr("Verifying: 100%\nSend data to Kx400: Send data from Kx400 "
                                    "succesfully completed.\nVerified: the register holds the "
                                    "4096 bytes sent.\n"));
    EXPECT_EQ(Backups(File("kept")).size(), 1u);
    // An explicit --backup-dir replaces the default folder rather than adding to it.
    EXPECT_TRUE(Backups(DefaultBackups()).empty());

    // The verification is on by default at either speed, and --no-verify leaves it out.
    for (const bool fast : {false, true}) {
        SCOPED_TRACE(fast);
        // Every block: the register already holds the document after the first send.
        std::vector<std::string> args{"--yes", "send", doc, "--full"};
        if (fast) args.push_back("--fast");
        const CliResult verified = Run(args);
        ASSERT_EQ(verified.status, 0) << verified.err;
        EXPECT_THAT(verified.out, EndsWith(" (verified)\n"));
        // The duration estimate names all three phases when verification is on.
        EXPECT_THAT(verified.err, HasSubstr(" (backup, send and verification)."));
        args.push_back("--no-verify");
        const CliResult unverified = Run(args);
        ASSERT_EQ(unverified.status, 0) << unverified.err;
        EXPECT_THAT(unverified.out, Not(HasSubstr("(verified)")));
        EXPECT_THAT(unverified.err, Not(HasSubstr("Verifying")));
    }
}

TEST_F(SafeSendCommandsTest, ABlockTheRegisterDidNotStoreFailsTheVerifiedSend) {
    const std::string doc = EditedDocument();
    ASSERT_TRUE(tm_sim::WithSimRegister(10, [](tm_sim::Kx400Register& reg) {
        reg.AddFault(*tm_sim::FaultRule::Parse("lost-write:block=0"));
    }));
    // Verified by default at 9600 too.
    const CliResult sent = Run({"--yes", "send", doc});
    // The fault is cleared right after the send, since the simulated register is shared with later
    // tests in the process.
    tm_sim::WithSimRegister(10, [](tm_sim::Kx400Register& reg) { reg.Faults().clear(); });
    EXPECT_EQ(sent.status, 1);
    // The backup is made even though the send then fails, and the error names it as the way back.
    const std::string backup = Backups(DefaultBackups()).front().string();
    EXPECT_THAT(sent.err, HasSubstr("Verify send: Verification failed: "));
    EXPECT_THAT(sent.err, HasSubstr("\nplu 2 price: \"150\" -> \"1,00\"\nTo undo the send, restore "
                                    "the register from the backup " +
                                    backup + ".\n"));
    EXPECT_THAT(sent.err, EndsWith("tillmate-cli: the send was not verified\n"));
}

TEST_F(SafeSendCommandsTest, ABackupFolderThatCannotBeMadeLeavesTheRegisterUntouched) {
    const std::string doc = EditedDocument();
    const auto before = RegisterImage();
    WriteText(File("file"), "not a folder");
    // A path below a regular file cannot become a folder, so the backup fails before any write.
    const CliResult sent = Run({"--yes", "send", doc, "--backup-dir", File("file") + "/b"});
    EXPECT_EQ(sent.status, 1);
    EXPECT_THAT(sent.err, HasSubstr("Backup before send: The backup folder " + File("file") +
                                    "/b cannot be used: "));
    EXPECT_THAT(sent.err, EndsWith("The send was stopped before writing: the register was not "
                                   "touched.\ntillmate-cli: nothing was sent; the register was "
                                   "not touched\n"));
    EXPECT_EQ(RegisterImage(), before);
}

TEST_F(SafeSendCommandsTest, TheSettingsNameTheFolderAndHowManyBackupsStay) {
    const std::string doc = EditedDocument();
    const auto setBackupSettings = [](const std::string& folder, const std::string& count) {
        CRegHnd settings;
        settings.InitObject(nullptr, "Tillmate");
        // Both values are written under "Tillmate"; a return of 1 means each write succeeded.
        EXPECT_EQ(settings.WriteStringRegValue("BackupFolder", folder), 1);
        EXPECT_EQ(settings.WriteStringRegValue("BackupCount", count), 1);
    };
    setBackupSettings(File("set"), "2");
    std::vector<fs::path> made;
    for (int i = 0; i < 3; ++i) {
        const CliResult sent = Run({"--yes", "send", doc});
        ASSERT_EQ(sent.status, 0) << sent.err;
        const std::string line = sent.out.substr(0, sent.out.find('\n'));
        // The first output line holds the backup's path after the fixed prefix.
        made.push_back(line.substr(std::string("Backup of the register: ").size()));
        // Moves the fixture clock on by more than a minute between sends.
        m_clock.Advance(std::chrono::seconds(61));
    }
    setBackupSettings("", "");  // the settings stay for the process's later tests
    // With a count of 2, the third send removes the oldest backup and keeps the two newest.
    EXPECT_EQ(Backups(File("set")), (std::vector<fs::path>{made[1], made[2]}));
}

TEST_F(SafeSendCommandsTest, RestoreBringsTheRegisterBackByteForByte) {
    const std::string doc = EditedDocument();
    const auto before = RegisterImage();
    ASSERT_EQ(Run({"--yes", "send", doc}).status, 0);
    ASSERT_NE(RegisterImage(), before);
    const std::string backup = Backups(DefaultBackups()).front().string();

    const CliResult restored = Run({"--yes", "restore", backup, "--verify"});
    ASSERT_EQ(restored.status, 0) << restored.err;
    // Restoring the first send's backup brings back the exact image from before that send.
    EXPECT_EQ(RegisterImage(), before);
    EXPECT_THAT(restored.out, EndsWith("Restored SIM from " + backup + " (verified)\n"));
    EXPECT_THAT(restored.err,
                StartsWith("Restore register from backup: The register's memory will be "
                           "replaced with the backup " +
                           backup +
                           ".\nDo you want to continue?\nExpected duration: about 6 "
                           "minutes at 9600 baud (backup, send and verification). "));
    EXPECT_THAT(restored.err, HasSubstr("plu 2 price: \"150\" -> \"1,00\""));
    EXPECT_THAT(restored.err, HasSubstr("Restore register from backup: The register was restored "
                                        "from the backup.\nVerified: the register holds the "));
    // The restore made its own backup first.
    EXPECT_EQ(Backups(DefaultBackups()).size(), 2u);
}

TEST_F(SafeSendCommandsTest, OnlyTheBlocksThatDifferAreWrittenUnlessFullIsAsked) {
    const std::string doc = EditedDocument();
    // The preview tells how many blocks the send writes and how long that takes.
    const CliResult sent = Run({"--yes", "send", doc, "--fast"});
    ASSERT_EQ(sent.status, 0) << sent.err;
    // At 38400 the same two blocks are estimated at about 5 seconds, against 10 at 9600.
    EXPECT_THAT(sent.err, HasSubstr("\nBlocks to write: 2 of 59 (about 5 seconds at 38400 "
                                    "baud).\nDo you want to send these changes"));
    EXPECT_THAT(sent.out, HasSubstr("\nBlocks written: 2 of 59 (0, 13)\n"));
    const auto memory = RegisterImage();

    // The same document again: nothing differs, nothing is written, and that is a success.
    const CliResult again = Run({"--yes", "send", doc});
    ASSERT_EQ(again.status, 0) << again.err;
    // An identical document writes nothing and still exits 0.
    EXPECT_THAT(again.out, EndsWith("\nNothing to write: SIM already holds the image byte for "
                                    "byte\n"));
    EXPECT_THAT(again.err, HasSubstr("Send data to Kx400: The register already holds this image "
                                     "byte for byte: nothing was written.\n"));
    EXPECT_THAT(again.err, Not(HasSubstr("Sending")));
    EXPECT_EQ(RegisterImage(), memory);

    // --full writes every block (and asks, since no record differs); --verify-all reads the
    // whole memory back.
    const CliResult full = Run({"--yes", "send", doc, "--full", "--verify-all"});
    ASSERT_EQ(full.status, 0) << full.err;
    EXPECT_THAT(full.out, HasSubstr("\nBlocks written: 59 of 59 (0-58)\n"));
    EXPECT_THAT(full.err, HasSubstr("Verified: the register holds the 120210 bytes sent."));
    EXPECT_EQ(RegisterImage(), memory);
    // --verify-all and --no-verify together are a usage error, exit 2.
    EXPECT_EQ(Run({"send", doc, "--verify-all", "--no-verify", "--yes"}).status, 2);
}

TEST_F(SafeSendCommandsTest, RestoreRefusesADocumentWithoutAnImage) {
    // A new document was never loaded from a register, so it has no memory image to restore.
    const std::string doc = NewDocument("ITALY", "new.kxn");
    const CliResult restored = Run({"--yes", "restore", doc});
    EXPECT_EQ(restored.status, 1);
    EXPECT_EQ(restored.err, "tillmate-cli: The document " + doc +
                                " holds no image of a register's memory: it cannot be "
                                "restored.\n");
}

TEST(CliTimeLeft, FollowsThePaceSoFar) {
    using std::chrono::milliseconds;
    // Worked case: 10000 ms for 10 of 60 steps is 1000 ms a step, times 50 left, giving "0:50
    // left"; 30000 ms gives 150 s, "2:30 left". No steps, no elapsed time or all steps done give
    // an empty string. So does an estimate under a second, such as 5000 ms for 59 of 60 (about 85
    // ms).
    const struct {
        long long elapsedMs;
        int steps;
        int total;
        std::string left;
    } cases[] = {
        {0, 0, 60, ""},
        {0, 10, 60, ""},
        {10000, 10, 60, "0:50 left"},
        {30000, 10, 60, "2:30 left"},
        {5000, 59, 60, ""},
        {1000, 30, 60, "0:01 left"},
        {6000, 60, 60, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tm_cli::CliTransferContext::TimeLeft(milliseconds(c.elapsedMs), c.steps, c.total),
                  c.left)
            << c.elapsedMs << " ms, " << c.steps << " of " << c.total;
}

TEST_F(SafeSendCommandsTest, LoadFastTalksAt38400) {
    ASSERT_EQ(Run({"ports"}).status, 0);  // registers SIM for this test's installation
    std::vector<std::string> events;
    ASSERT_TRUE(tm_sim::WithSimRegister(10, [&events](tm_sim::Kx400Register& reg) {
        // The sink records every event the simulated register reports during the load.
        reg.SetEventSink([&events](const std::string& event) { events.push_back(event); });
    }));
    const CliResult loaded = Run({"--yes", "load", "-o", File("fast.kxn"), "--fast"});
    // The sink is removed before events goes out of scope, so the shared register is not left
    // holding a reference to a dead vector.
    tm_sim::WithSimRegister(10, [](tm_sim::Kx400Register& reg) { reg.SetEventSink(nullptr); });
    ASSERT_EQ(loaded.status, 0) << loaded.err;
    EXPECT_THAT(loaded.err, HasSubstr("Expected duration: about 35 seconds at 38400 baud."));
    // Every block was read after both ends went to 38400.
    const auto isRead = [](const std::string& e) { return e.rfind("read ", 0) == 0; };
    const auto firstRead = std::find_if(events.begin(), events.end(), isRead);
    ASSERT_NE(firstRead, events.end());
    // Exactly one event with this prefix comes before the first block read.
    EXPECT_EQ(std::count_if(events.begin(), firstRead,
                            [](const std::string& e) { return e.rfind("C0384XXnoP8bt", 0) == 0; }),
              1);
    // One read per block: all 59 blocks were read.
    EXPECT_EQ(std::count_if(events.begin(), events.end(), isRead), 59);
    // The installation's log must show no block read at the slow speed.
    EXPECT_THAT(ReadText(m_install / "Kx400log.log"), Not(HasSubstr("read at 9600")));
}

}  // namespace
}  // namespace tm_cli_test
