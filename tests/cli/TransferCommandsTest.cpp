// load, send, clock, upgrade and dump against the built-in simulated register SIM.

#include <algorithm>
#include <csignal>
#include <optional>
#include <sstream>
#include <streambuf>

#include "CliFixture.h"
#include "sim/FaultRule.h"
#include "sim/Kx400Register.h"
#include "sim/SimPort.h"

namespace tm_cli_test {
namespace {

using ::testing::HasSubstr;
using ::testing::MatchesRegex;

// The load's confirmation as printed on standard error; the tests append the answer given, OK or
// Cancel, on the same line.
const std::string kLoadQuestion =
    "Load data from Kx400: Load NVRam operation is will to begin. Do you want to continue?\n"
    "Expected duration: about 2 minutes at 9600 baud. [OK/Cancel] ";
const std::string kLoadDone = "Load data from Kx400: Load data from Kx400 succesfully completed.\n";

// Progress as written when standard error is not a terminal, one line per tenth: Tenths("Loading")
// runs from "Loading: 10%\n" to "Loading: 100%\n", ten lines in all.
std::string Tenths(const std::string& label) {
    std::string text;
    for (int percent = 10; percent <= 100; percent += 10)
        text += label + ": " + std::to_string(percent) + "%\n";
    return text;
}

class TransferCommandsTest : public CliFixture {
  protected:
    // A document loaded from SIM.
    std::string Loaded(const std::string& name) {
        // --yes answers the load's question, and with no --port the load reads from the built-in
        // SIM. EXPECT rather than ASSERT lets the caller go on, and the path is returned whether
        // or not the file was written.
        const CliResult result = Run({"--yes", "load", "-o", File(name)});
        EXPECT_EQ(result.status, 0) << result.err;
        return File(name);
    }
};

TEST_F(TransferCommandsTest, LoadFillsANewDocumentWithTheRegistersMemory) {
    const CliResult result = Run({"--yes", "load", "-o", File("l.kxn")});
    ASSERT_EQ(result.status, 0) << result.err;
    // A full load is 120210 bytes.
    EXPECT_EQ(result.out,
              "Loaded 120210 bytes from SIM into " + File("l.kxn") + " (ITALY, version 2.2)\n");
    // Standard error holds nothing but the question with its automatic OK, the ten progress lines
    // and the completion message.
    EXPECT_EQ(result.err, kLoadQuestion + "OK\n" + Tenths("Loading") + kLoadDone);
    const CliResult info = Run({"info", File("l.kxn")});
    EXPECT_THAT(info.out, HasSubstr("  messages        25\n"));
    // The index is 270 bytes over 54 entries, which is 5 bytes each.
    EXPECT_THAT(info.out,
                HasSubstr("Image:            120210 bytes, index 270 bytes (54 entries)\n"));
}

TEST_F(TransferCommandsTest, LoadedMessagesExportWithoutTheirPaddingAndComeBackUnchanged) {
    const std::string doc = Loaded("m.kxn");
    const std::string text = Run({"export", doc, "messages"}).out;
    // maxChars in the header is the size of each message's slot.
    EXPECT_THAT(text, ::testing::StartsWith("number,maxChars,text\r\n"));
    EXPECT_EQ(text.find(" \r\n"), std::string::npos) << text;
    EXPECT_EQ(text.find(",\" "), std::string::npos) << "padding kept in quotes: " << text;
    WriteText(File("m.csv"), text);
    // Imported back as exported, the stripped texts compare equal to the padded ones stored in the
    // document.
    const CliResult same = Run({"import", doc, "messages", File("m.csv")});
    EXPECT_EQ(same.status, 0) << same.err;
    EXPECT_THAT(same.out, HasSubstr("(0 changed)"));
    // A shorter text is padded again as the register keeps it.
    WriteText(File("m1.csv"), "number;text\n1;Ciao\n");
    const CliResult changed = Run({"import", doc, "messages", File("m1.csv")});
    ASSERT_EQ(changed.status, 0) << changed.err;
    EXPECT_THAT(changed.out, HasSubstr("(1 changed)"));
    EXPECT_THAT(Run({"export", doc, "messages"}).out, HasSubstr("\r\n1,"));
    // Message 1's line, read without regular expressions (Windows' GoogleTest has only simple
    // ones): "1;<max chars>;Ciao".
    const std::string semicolons = Run({"export", doc, "messages", "--separator", ";"}).out;
    // line + 2 skips the \r\n before the record, and the fields end at the next \r\n.
    const auto line = semicolons.find("\r\n1;");
    ASSERT_NE(line, std::string::npos) << semicolons;
    const auto end = semicolons.find("\r\n", line + 2);
    const std::string fields = semicolons.substr(line + 2, end - line - 2);
    EXPECT_TRUE(fields.ends_with(";Ciao")) << fields;
    // Exactly two separators: number, maxChars and the text, with no padding after Ciao.
    EXPECT_EQ(std::count(fields.begin(), fields.end(), ';'), 2) << fields;
}

TEST_F(TransferCommandsTest, WithoutAnAnswerTheLoadIsCancelledAndNothingWritten) {
    // With no --yes and no terminal, the question is answered Cancel, so no file appears.
    const CliResult result = Run({"load", "-o", File("l.kxn")});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, kLoadQuestion + "Cancel\ntillmate-cli: nothing was loaded\n");
    EXPECT_FALSE(fs::exists(File("l.kxn")));
}

TEST_F(TransferCommandsTest, ANewDocumentSentAndLoadedBackKeepsItsEdits) {
    const std::string doc = NewDocument("ITALY", "s.kxn");
    WriteText(File("plu.csv"), "number,description,price,department\n2,Cappuccino,150,1\n");
    ASSERT_EQ(Run({"import", doc, "plu", File("plu.csv")}).status, 0);
    // A new document has no image, so send first reads the register's memory and lays the
    // document's data over it. It then writes the result and reads it back to verify it.
    const CliResult sent = Run({"--yes", "send", doc});
    ASSERT_EQ(sent.status, 0) << sent.err;
    EXPECT_THAT(sent.out, ::testing::EndsWith("\nSent " + doc + " to SIM (verified)\n"));
    EXPECT_THAT(sent.err, HasSubstr("tillmate-cli: " + doc +
                                    " holds no NVRAM image; the register's memory is read first "
                                    "and the document's data are kept over it\n"));
    EXPECT_THAT(sent.err, HasSubstr("Verifying: 100%\n"
                                    "Send data to Kx400: Send data from Kx400 succesfully "
                                    "completed.\n"));
    const std::string back = Loaded("back.kxn");
    // The export adds the singleBeat column the import left out, as 0.
    EXPECT_THAT(Run({"export", back, "plu"}).out, HasSubstr("\r\n2,Cappuccino,150,1,0\r\n"));
    // Only what the register does not keep differs (and what a load brings).
    EXPECT_EQ(Run({"diff", doc, back}).out,
              "options printProgressiveGross: \"1\" -> \"0\"\n"
              "messages: only in " +
                  back +
                  "\n"
                  "image: only in " +
                  back + "\n");
}

TEST_F(TransferCommandsTest, LoadKeepingADocumentsDataTakesOnlyTheImage) {
    const std::string doc = NewDocument("ITALY", "k.kxn");
    WriteText(File("op.csv"), "number,name\n1,Anna\n");
    ASSERT_EQ(Run({"import", doc, "operators", File("op.csv")}).status, 0);
    // --keep takes the tables from doc and only the image from the register, and the result goes
    // to kept.kxn.
    const CliResult result = Run({"--yes", "load", "--keep", doc, "-o", File("kept.kxn")});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_THAT(Run({"export", File("kept.kxn"), "operators"}).out, HasSubstr("\r\n1,Anna\r\n"));
    EXPECT_THAT(Run({"info", File("kept.kxn")}).out, HasSubstr("Image:            120210 bytes"));
}

TEST_F(TransferCommandsTest, LoadAndSendAt38400) {
    const std::string doc = Loaded("l.kxn");
    // --fast switches both send and load to the faster speed.
    const CliResult sent = Run({"--yes", "send", doc, "--fast"});
    EXPECT_EQ(sent.status, 0) << sent.err;
    const CliResult loaded = Run({"--yes", "load", "-o", File("fast.kxn"), "--fast"});
    EXPECT_EQ(loaded.status, 0) << loaded.err;
}

TEST_F(TransferCommandsTest, CtrlCIsTheStopRequestAndItsQuestionIsAnswered) {
    ASSERT_EQ(Run({"ports"}).status, 0);  // registers SIM for this test's installation
    int reads = 0;
    // The sink sees the simulated register's events; at the fifth read event the process raises
    // SIGINT, as Ctrl+C would.
    ASSERT_TRUE(tm_sim::WithSimRegister(10, [&reads](tm_sim::Kx400Register& reg) {
        reg.SetEventSink([&reads](const std::string& event) {
            if (event.rfind("read ", 0) == 0 && ++reads == 5) std::raise(SIGINT);
        });
    }));
    // With --yes the stop question is answered OK, so the load ends with status 1 and writes no
    // file.
    const CliResult stopped = Run({"--yes", "load", "-o", File("l.kxn")});
    EXPECT_EQ(stopped.status, 1);
    // The block on its way when Ctrl+C came is not waited for.
    EXPECT_THAT(stopped.err, ::testing::Not(HasSubstr("Loading: 10%\n")));
    EXPECT_THAT(stopped.err,
                HasSubstr("Stop load data process: Do you want to break the load data process "
                          "from Kx400? [OK/Cancel] OK\n"));
    EXPECT_THAT(stopped.err, ::testing::EndsWith("tillmate-cli: nothing was loaded\n"));
    EXPECT_FALSE(fs::exists(File("l.kxn")));

    // Answered Cancel at the terminal, the load goes on to the end.
    reads = 0;
    // reads goes back to 0, so SIGINT fires again at the fifth read. The input answers OK to the
    // load's question and Cancel to the stop question, and the last argument runs the command as
    // on a terminal.
    const CliResult goesOn = Run({"load", "-o", File("l.kxn")}, "OK\nCancel\n", true);
    EXPECT_EQ(goesOn.status, 0) << goesOn.err;
    // On a terminal the progress is a bar redrawn in place; a question breaks its line.
    EXPECT_THAT(goesOn.err, HasSubstr("\rLoading [##......................................] 5%"));
    EXPECT_THAT(goesOn.err, HasSubstr("%\nStop load data process: Do you want to break the load "
                                      "data process from Kx400? [OK/Cancel] "));
    // Once the stop is cancelled, the load runs to 100% and writes the file.
    EXPECT_THAT(goesOn.err, HasSubstr("\rLoading [########################################] 100%\n"
                                      "Load data from Kx400: Load data from Kx400 succesfully "
                                      "completed.\n"));
    EXPECT_TRUE(fs::exists(File("l.kxn")));
}

TEST_F(TransferCommandsTest, CtrlCAtTheStopQuestionStopsTheLoad) {
    ASSERT_EQ(Run({"ports"}).status, 0);  // registers SIM for this test's installation
    int reads = 0;
    ASSERT_TRUE(tm_sim::WithSimRegister(10, [&reads](tm_sim::Kx400Register& reg) {
        reg.SetEventSink([&reads](const std::string& event) {
            if (event.rfind("read ", 0) == 0 && ++reads == 5) std::raise(SIGINT);
        });
    }));
    // The person answers the load's question, and presses Ctrl+C again at the stop question.
    ScriptedTerminal terminal({"OK\n", ScriptedTerminal::kCtrlC, "Cancel\n"});
    std::istream in(&terminal);
    // The stream belongs to the test, so after the run it can be read to see what the program left
    // unread.
    const CliResult stopped = RunWith(in, {"load", "-o", File("l.kxn")}, true);
    EXPECT_EQ(stopped.status, 1) << stopped.err;
    // A Ctrl+C at the stop question counts as the answer OK.
    EXPECT_THAT(stopped.err, HasSubstr("Do you want to break the load data process from "
                                       "Kx400? [OK/Cancel] OK\n"));
    EXPECT_THAT(stopped.err, ::testing::EndsWith("tillmate-cli: nothing was loaded\n"));
    EXPECT_FALSE(fs::exists(File("l.kxn")));
    // What the person typed after stays for the next question.
    std::string next;
    EXPECT_TRUE(std::getline(in, next));
    EXPECT_EQ(next, "Cancel");
}

TEST_F(TransferCommandsTest, CtrlCDuringAWaitForTheRegisterActsAtOnce) {
    ASSERT_EQ(Run({"ports"}).status, 0);  // registers SIM for this test's installation
    // The fixture clock's reading at the moment the signal is raised; it stays empty if that event
    // never comes.
    std::optional<tm_platform::Clock::Steady> pressed;
    ASSERT_TRUE(tm_sim::WithSimRegister(10, [this, &pressed](tm_sim::Kx400Register& reg) {
        // The register never answers the third block; Ctrl+C while the load waits for it.
        reg.AddFault(*tm_sim::FaultRule::Parse("silence:on=read,block=2"));
        reg.SetEventSink([this, &pressed](const std::string& event) {
            // Only the read event with this prefix raises the signal.
            if (event.rfind("read 021000", 0) != 0) return;
            pressed = m_clock.Now();
            std::raise(SIGINT);
        });
    }));
    const CliResult stopped = Run({"--yes", "load", "-o", File("l.kxn")});
    ASSERT_TRUE(pressed.has_value());
    // The stop comes within 500 ms of the signal, so the wait for the silent register is cut short
    // rather than run to its end.
    EXPECT_LT(m_clock.Now() - *pressed, std::chrono::milliseconds(500));
    EXPECT_EQ(stopped.status, 1);
    EXPECT_THAT(stopped.err, HasSubstr("Stop load data process: Do you want to break the load data "
                                       "process from Kx400? [OK/Cancel] OK\n"));
    // A load stopped on request reports no transfer error.
    EXPECT_THAT(stopped.err, ::testing::Not(HasSubstr("An error was occurred")));
    EXPECT_FALSE(fs::exists(File("l.kxn")));
}

TEST_F(TransferCommandsTest, ClockSetThenGetShowsTheComputersTime) {
    const CliResult set = Run({"clock", "set"});
    EXPECT_EQ(set.status, 0) << set.err;
    // set writes the time and prints what it wrote.
    EXPECT_EQ(set.out, "14-12-25 10:15\n");
    const CliResult get = Run({"clock", "get", "--fast"});
    EXPECT_EQ(get.status, 0) << get.err;
    EXPECT_EQ(get.out, "14-12-25 10:15\n");
    // get, at the faster speed, prints the same minute and writes nothing on standard error.
    EXPECT_EQ(get.err, "");
}

TEST_F(TransferCommandsTest, AClockThatDoesNotReadBackIsNotCalledSet) {
    ASSERT_EQ(Run({"ports"}).status, 0);  // registers SIM for this test's installation
    ASSERT_TRUE(tm_sim::WithSimRegister(10, [](tm_sim::Kx400Register& reg) {
        // This fault spoils the clock's read-back, so set cannot confirm the time.
        reg.AddFault(*tm_sim::FaultRule::Parse("short:on=Dataoraread,count=9,times=0"));
    }));
    const CliResult set = Run({"clock", "set"});
    EXPECT_EQ(set.status, 1);
    // A failed set prints nothing on standard output.
    EXPECT_EQ(set.out, "");
    EXPECT_THAT(set.err, HasSubstr("Set Data/Time: The Kx400 clock reads ERROR after it was set "
                                   "to 14-12-25 10:15.\nThe clock was not set."));
    EXPECT_THAT(set.err, ::testing::EndsWith("tillmate-cli: the register's clock was not set\n"));
}

TEST_F(TransferCommandsTest, APortThatDoesNotExistFails) {
    // A path in the test directory that was never created stands for a port that does not exist,
    // and the error names it.
    const CliResult result = Run({"clock", "get", "--port", File("ttyNone")});
    EXPECT_EQ(result.status, 1);
    EXPECT_THAT(result.err, HasSubstr("ttyNone"));
    EXPECT_EQ(result.out, "");
}

TEST_F(TransferCommandsTest, UpgradeFromAPackedFile) {
    std::string firmware(70000, '\0');
    // 70000 bytes of a repeating 0 to 250 ramp, packed below with psw pack.
    for (std::size_t i = 0; i < firmware.size(); ++i) firmware[i] = static_cast<char>(i % 251);
    WriteText(File("fw.bin"), firmware);
    ASSERT_EQ(
        Run({"psw", "pack", File("fw.bin"), "-o", File("fw.psw"), "--release-sw", "221"}).status,
        0);
    // Declined without a terminal, and with --no: nothing finished, and the exit says so.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"upgrade", File("fw.psw")},
          std::vector<std::string>{"--no", "upgrade", File("fw.psw")}}) {
        // Both runs answer No: the first because there is no terminal, the second because of --no.
        const CliResult declined = Run(args);
        EXPECT_THAT(declined.err, HasSubstr("[Yes/No] No\n"));
        EXPECT_EQ(declined.status, 1);
        EXPECT_EQ(declined.out, "");
        EXPECT_THAT(declined.err, ::testing::EndsWith("tillmate-cli: the upgrade was declined; "
                                                      "the register's firmware was not "
                                                      "touched\n"));
    }
    const CliResult upgraded = Run({"--yes", "upgrade", File("fw.psw")});
    EXPECT_EQ(upgraded.status, 0) << upgraded.err;
    EXPECT_EQ(upgraded.out, "Upgrade of " + File("fw.psw") + " on SIM finished\n");
    // Here the progress has two steps, 50% and 100%.
    EXPECT_THAT(upgraded.err,
                HasSubstr("Upgrading: 50%\nUpgrading: 100%\n"
                          "Upgrade Kx400: Upgrade operation succesfully completed.\n"));
}

TEST_F(TransferCommandsTest, DumpWritesTheImageAsHexForTheRightPassword) {
    const std::string doc = Loaded("l.kxn");
    const CliResult wrong = Run({"dump", doc, "--password", "guess", "-o", File("d.txt")});
    // A wrong password ends with status 1, and no file is written.
    EXPECT_EQ(wrong.status, 1);
    EXPECT_EQ(wrong.err, "Password: Password errata\n");
    EXPECT_FALSE(fs::exists(File("d.txt")));

    const CliResult dumped = Run({"dump", doc, "--password", "pemirokanvu", "-o", File("d.txt")});
    ASSERT_EQ(dumped.status, 0) << dumped.err;
    // Success is reported on standard error, with the output path appearing twice.
    EXPECT_EQ(dumped.err, File("d.txt") + ": File " + File("d.txt") + " creato con successo\n");
    const std::string text = ReadText(File("d.txt"));
    EXPECT_EQ(
        text.rfind("*** Velmar Kx400 NvRam Dump Memory File: '" + File("d.txt") + "' ***\n\n", 0),
        0u);
    // The header line and the blank line after it give two newlines. 120210 / 8 is 15026 in
    // integer division, one newline for each full row of eight bytes.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2 + 120210 / 8);
    // One row of the dump: an address, eight bytes in hex, and the same bytes as text.
    EXPECT_THAT(text, HasSubstr(" - 0X20000 - 4B 58 34 30 30 20 31 30  - KX400 10\n"));

    // On a terminal the password is asked for (without echo).
    const CliResult typed = Run({"dump", doc, "-o", File("t.txt")}, "pemirokanvu\n", true);
    EXPECT_EQ(typed.status, 0) << typed.err;
    EXPECT_EQ(typed.err.rfind("Password: \n", 0), 0u) << typed.err;
    EXPECT_TRUE(fs::exists(File("t.txt")));

    const std::string fresh = NewDocument("ITALY", "n.kxn");
    // A document made by new has no image to dump.
    const CliResult none = Run({"dump", fresh, "--password", "pemirokanvu"});
    EXPECT_EQ(none.status, 1);
    EXPECT_EQ(none.err, "tillmate-cli: " + fresh +
                            " holds no NVRAM image; load one from the register first\n");
}

TEST_F(TransferCommandsTest, MessagesOfALoadedDocumentImportLikeThePage) {
    const std::string doc = Loaded("l.kxn");
    const std::string exported = Run({"export", doc, "messages"}).out;
    // The texts without the blanks that pad them to their slots.
    EXPECT_THAT(exported, HasSubstr("number,maxChars,text\r\n1,20,SUBTOTALE\r\n"));
    // This file leaves maxChars out. Its second record has 21 characters, one over message 2's
    // limit of 20, so the whole import is refused.
    WriteText(File("m.csv"), "number,text\n1,SUBTOTAL\n2,\"123456789012345678901\"\n");
    const CliResult refused = Run({"import", doc, "messages", File("m.csv")});
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.err, File("m.csv") +
                               ":3:2: text: \"123456789012345678901\": longer than 20 "
                               "characters\ntillmate-cli: nothing imported: 1 problem\n");
    // This file gives maxChars, and its one record fits.
    WriteText(File("m.csv"), "number,maxChars,text\n1,20,SUBTOTAL\n");
    const CliResult imported = Run({"import", doc, "messages", File("m.csv")});
    ASSERT_EQ(imported.status, 0) << imported.err;
    // The text fills its slot with blanks in the image the register gets; the export shows
    // the text alone.
    EXPECT_THAT(Run({"export", doc, "messages"}).out, HasSubstr("\r\n1,20,SUBTOTAL\r\n"));
    // The dump shows the image bytes the register would receive.
    ASSERT_EQ(Run({"dump", doc, "--password", "pemirokanvu", "-o", File("d.txt")}).status, 0);
    const std::string dump = ReadText(File("d.txt"));
    EXPECT_NE(dump.find(" - 00 00 53 55 42 54 4F 54  - "), std::string::npos);
    // Two consecutive dump rows: the message's characters continue into the second row, whose text
    // column shows the rest of the slot filled with blanks.
    EXPECT_NE(dump.find(" - 41 4C 20 20 20 20 20 20  - AL      \n"), std::string::npos);
}

}  // namespace
}  // namespace tm_cli_test
