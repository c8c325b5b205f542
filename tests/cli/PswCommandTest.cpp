// psw info|pack|rekey and ports.

#include <cctype>

#include "CliFixture.h"

namespace tm_cli_test {
namespace {

using ::testing::HasSubstr;

class PswCommandTest : public CliFixture {
  protected:
    // Writes a repeatable pattern (bytes 3, 10, 17, ... from (i*7+3)&0xFF) to fw.bin, overwriting
    // any earlier one, and returns its path.
    std::string Binary(std::size_t size) {
        std::string bytes(size, '\0');
        for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 7 + 3) & 0xFF);
        WriteText(File("fw.bin"), bytes);
        return File("fw.bin");
    }
};

TEST_F(PswCommandTest, PackThenInfoDescribesTheFile) {
    // 70000 bytes fill two 32768-byte banks (65536) and leave 4464 for a third, so three banks are
    // reported.
    const CliResult packed = Run({"psw", "pack", Binary(70000), "-o", File("fw.psw"), "--key", "5",
                                  "--release-sw", "221", "--date", "010226"});
    ASSERT_EQ(packed.status, 0) << packed.err;
    EXPECT_EQ(packed.out,
              "Wrote " + File("fw.psw") + ": 3 banks of 32768 bytes, scramble byte 0x05\n");
    const CliResult info = Run({"psw", "info", File("fw.psw")});
    EXPECT_EQ(info.status, 0) << info.err;
    EXPECT_THAT(info.out, HasSubstr("Printer: KX400\n"));
    EXPECT_THAT(info.out, HasSubstr("Software release: 221 (2.21)\n"));
    EXPECT_THAT(info.out, HasSubstr("Date: 010226\n"));
    EXPECT_THAT(info.out, HasSubstr("Scramble byte: 0x05 (odd algorithm)\n"));
    // The banks sit at multiples of 0x8000, which is 32768.
    EXPECT_THAT(info.out, HasSubstr("Software entries: 3\n  bank 0 at 0x000000\n"
                                    "  bank 1 at 0x008000\n  bank 2 at 0x010000\n"));
}

TEST_F(PswCommandTest, RekeyChangesTheKeyAndKeepsThePayload) {
    ASSERT_EQ(Run({"psw", "pack", Binary(40000), "-o", File("fw.psw"), "--key", "0x22"}).status, 0);
    const std::string before = ReadText(File("fw.psw"));
    const CliResult rekeyed = Run({"psw", "rekey", File("fw.psw")});
    ASSERT_EQ(rekeyed.status, 0) << rekeyed.err;
    const std::string said = "Re-keyed " + File("fw.psw") + ": scramble byte 0x22 -> 0x";
    // The new key is printed as exactly two hex digits and a newline after "0x", so the line is
    // three characters longer than the fixed part.
    ASSERT_EQ(rekeyed.out.size(), said.size() + 3) << rekeyed.out;
    EXPECT_THAT(rekeyed.out, ::testing::StartsWith(said));
    EXPECT_TRUE(std::isxdigit(static_cast<unsigned char>(rekeyed.out[said.size()])) &&
                std::isxdigit(static_cast<unsigned char>(rekeyed.out[said.size() + 1])) &&
                rekeyed.out.back() == '\n')
        << rekeyed.out;
    EXPECT_THAT(rekeyed.out, ::testing::Not(HasSubstr("-> 0x22")));
    const std::string after = ReadText(File("fw.psw"));
    EXPECT_EQ(after.size(), before.size());
    EXPECT_NE(after, before);
    // The same firmware packed with the new key is the same file.
    const std::string key = rekeyed.out.substr(rekeyed.out.size() - 5, 4);
    ASSERT_EQ(Run({"psw", "pack", File("fw.bin"), "-o", File("again.psw"), "--key", key}).status,
              0);
    // Packing with the new key reproduces the rekeyed file byte for byte, so rekey changed only
    // the scrambling and kept the firmware.
    EXPECT_EQ(ReadText(File("again.psw")), after);
}

TEST_F(PswCommandTest, BadFilesFailWithOne) {
    const CliResult missing = Run({"psw", "info", File("none.psw")});
    EXPECT_EQ(missing.status, 1);
    EXPECT_THAT(missing.err, HasSubstr(File("none.psw")));
    WriteText(File("junk.psw"), "PSW?");
    EXPECT_EQ(Run({"psw", "info", File("junk.psw")}).status, 1);
    EXPECT_EQ(Run({"psw", "rekey", File("junk.psw")}).status, 1);
    // A rekey that fails leaves the file untouched.
    EXPECT_EQ(ReadText(File("junk.psw")), "PSW?");
    const CliResult noBinary = Run({"psw", "pack", File("none.bin"), "-o", File("x.psw")});
    EXPECT_EQ(noBinary.status, 1);
    EXPECT_THAT(noBinary.err, HasSubstr("tillmate-cli: " + File("none.bin") + ": "));
    const CliResult badBank =
        Run({"psw", "pack", Binary(100), "-o", File("x.psw"), "--bank-size", "1000"});
    EXPECT_EQ(badBank.status, 1);
    EXPECT_FALSE(fs::exists(File("x.psw")));
}

TEST_F(PswCommandTest, PortsListsTheBuiltInSimulatedRegisterLast) {
    const CliResult ports = Run({"ports"});
    EXPECT_EQ(ports.status, 0);
    // The last line: the name, a gap of blanks, the description.
    ASSERT_THAT(ports.out, ::testing::EndsWith(" Simulated Kx400 register\n"));
    // The search starts at size()-2 to step over the final newline and find the end of the line
    // before. With a single line rfind gives npos, and npos + 1 wraps to 0.
    const std::size_t lastLine = ports.out.rfind('\n', ports.out.size() - 2) + 1;
    const std::string last = ports.out.substr(lastLine);
    EXPECT_EQ(last.substr(0, 4), "SIM ") << ports.out;
    // Searching from index 3, the blank after "SIM", finds the first non-blank, which must be
    // where "Simulated" starts, so only blanks fill the gap.
    EXPECT_EQ(last.find_first_not_of(' ', 3), last.find("Simulated")) << ports.out;
    EXPECT_EQ(ports.err, "");
}

}  // namespace
}  // namespace tm_cli_test
