/*
 * Tests the position-dependent byte scrambling of a PSW payload and the two header bytes it keeps
 * in the file. Buffer tests call CrittoBufferFromPswFile and DeCrittoBufferFromPswFile directly,
 * with no window and an empty path; each takes a payload position and a key, returns 1 on success,
 * and leaves that key as the current one read by Get_m_ScrByte. File tests use the PswTest fixture
 * to build and write a file, then read and write the GSI byte at offset 21 and the key at offset
 * 23, and rekey the whole file with ScambleFilePsw. Failing cases check the exact message shown
 * and that the file bytes stay as written.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <functional>
#include <set>

#include "PswTestSupport.h"
#include "pswfl/CrittoPswFile.h"
#include "pswfl/HeaderPsw.h"
#include "pswfl/PswBanks.h"

using namespace pswtest;

namespace {

// The using-declaration makes RandomScrByte callable from the test; the constructors are inherited
// unchanged.
class OpenCritto : public CCrittoPswFile {
  public:
    using CCrittoPswFile::CCrittoPswFile;
    using CCrittoPswFile::RandomScrByte;
};

// Scrambles a copy in one call over the whole buffer; the call must report 1.
Bytes Scrambled(Bytes data, int position, unsigned char key) {
    CCrittoPswFile critto(nullptr, "");
    EXPECT_EQ(
        critto.CrittoBufferFromPswFile(data.data(), position, static_cast<int>(data.size()), key),
        1);
    return data;
}

// Descrambles data piece by piece, each piece at its own payload position.
Bytes DescrambledInPieces(Bytes data, int position, unsigned char key) {
    CCrittoPswFile critto(nullptr, "");
    static const int pieces[] = {1, 2, 3, 5, 8, 13, 21, 34};
    std::size_t done = 0;
    for (int i = 0; done < data.size(); ++i) {
        // Lengths run 1, 2, 3, 5, 8, 13, 21, 34 and repeat; the last piece is cut to what remains,
        // so for 301 bytes three rounds take 261, then 1 to 13 take 32 more and the next 21 is cut
        // to 8.
        const int length =
            static_cast<int>(std::min<std::size_t>(pieces[i % 8], data.size() - done));
        // Each piece passes position + done, because the rotation depends on the byte's own
        // payload position; passing position alone would descramble every piece as if it started
        // the payload.
        EXPECT_EQ(critto.DeCrittoBufferFromPswFile(data.data() + done,
                                                   position + static_cast<int>(done), length, key),
                  1);
        done += static_cast<std::size_t>(length);
    }
    return data;
}

}  // namespace

// For three start positions and every nonzero key, scrambling must change the 301 bytes, and
// descrambling, whole or in pieces, must give them back and make the key current.
TEST(CrittoPswFileBuffers, EveryKeyRoundTripsWholeAndInPieces) {
    const Bytes original = Firmware(301);
    for (const int position : {0, 1000, 77}) {
        for (int key = 1; key <= 255; ++key) {
            SCOPED_TRACE(testing::Message() << "key " << key << " position " << position);
            const auto k = static_cast<unsigned char>(key);
            const Bytes scrambled = Scrambled(original, position, k);
            EXPECT_NE(scrambled, original);

            Bytes whole = scrambled;
            CCrittoPswFile critto(nullptr, "");
            ASSERT_EQ(critto.DeCrittoBufferFromPswFile(whole.data(), position,
                                                       static_cast<int>(whole.size()), k),
                      1);
            EXPECT_EQ(critto.Get_m_ScrByte(), k);
            EXPECT_EQ(whole, original);
            EXPECT_EQ(DescrambledInPieces(scrambled, position, k), original);
        }
    }
}

// Key 0 passes data through unchanged in both directions, yet it still replaces the current key,
// so after the 0x5B call Get_m_ScrByte reads 0 again.
TEST(CrittoPswFileBuffers, KeyZeroLeavesDataUnchangedAndBecomesCurrent) {
    const Bytes original = Firmware(100);
    CCrittoPswFile critto(nullptr, "");
    Bytes data = original;
    ASSERT_EQ(critto.CrittoBufferFromPswFile(data.data(), 0, 100, 0x5B), 1);
    EXPECT_EQ(critto.Get_m_ScrByte(), 0x5B);
    data = original;
    EXPECT_EQ(critto.CrittoBufferFromPswFile(data.data(), 3, 100, 0), 1);
    EXPECT_EQ(critto.Get_m_ScrByte(), 0);
    EXPECT_EQ(data, original);
    ASSERT_EQ(critto.DeCrittoBufferFromPswFile(data.data(), 0, 100, 0x5B), 1);
    EXPECT_EQ(critto.DeCrittoBufferFromPswFile(data.data(), 3, 100, 0), 1);
    EXPECT_EQ(critto.Get_m_ScrByte(), 0);
}

TEST(CrittoPswFileBuffers, ScramblesByTheDescribedRule) {
    // Odd keys: XOR with NOT key, rotate left by (p >> 0) & 7.
    // Even keys: XOR with key, rotate right by (p >> 1) & 7.
    struct Case {
        unsigned char key;
        int position;
        unsigned char plain;
        unsigned char scrambled;
    };
    // By the rule above: key 0x01 at position 1 turns 0x00 into 0x00 ^ 0xFE = 0xFE, rotated left
    // by 1 to 0xFD; key 0x02 at position 2 gives 0x02 rotated right by (2 >> 1) & 7 = 1, that is
    // 0x01; at 16 and 17 the shift is 8 & 7 = 0, so 0x02 is kept.
    const Case cases[] = {
        {0x01, 1, 0x00, 0xFD},  {0x01, 3, 0x10, 0x77},  {0x01, 8, 0x10, 0xEE},
        {0xFF, 5, 0x81, 0x30},  {0x02, 2, 0x00, 0x01},  {0x80, 14, 0x81, 0x02},
        {0x02, 16, 0x00, 0x02}, {0x02, 17, 0x00, 0x02},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "key " << int(c.key) << " position " << c.position);
        EXPECT_EQ(Scrambled({c.plain}, c.position, c.key), Bytes{c.scrambled});
    }
}

// By the rule above, the rotation depends only on the low four bits of the position, and each bank
// size tried is a multiple of 16, so a bank descrambles the same at index * bankSize as at 0.
TEST(CrittoPswFileBuffers, BanksDescrambleAlikeAtPositionZeroAndAtTheirPlace) {
    for (const std::uint32_t bankSize : {16u, 64u, 32768u}) {
        for (const unsigned char key : {0x5B, 0xA4, 0xFF, 0x02}) {
            SCOPED_TRACE(testing::Message() << "bank " << bankSize << " key " << int(key));
            const Bytes bank = Firmware(bankSize, key);
            for (const int index : {1, 3}) {
                const int position = index * static_cast<int>(bankSize);
                EXPECT_EQ(DescrambledInPieces(bank, position, key),
                          DescrambledInPieces(bank, 0, key));
            }
        }
    }
}

// A null buffer with a positive length, a negative position or a negative length gives 0; a null
// buffer of length 0 gives 1, as nothing is walked.
TEST(CrittoPswFileBuffers, RefusesBuffersItCannotWalk) {
    CCrittoPswFile critto(nullptr, "");
    unsigned char byte = 0;
    EXPECT_EQ(critto.CrittoBufferFromPswFile(nullptr, 0, 4, 0x11), 0);
    EXPECT_EQ(critto.DeCrittoBufferFromPswFile(&byte, -1, 1, 0x11), 0);
    EXPECT_EQ(critto.DeCrittoBufferFromPswFile(&byte, 0, -1, 0x11), 0);
    EXPECT_EQ(critto.DeCrittoBufferFromPswFile(nullptr, 5, 0, 0x11), 1);
}

// 20000 draws must never give 0, the key that leaves data unchanged, and must cover more than 200
// distinct values.
TEST(CrittoPswFileBuffers, RandomScrByteIsNeverZero) {
    OpenCritto critto(nullptr, "");
    std::set<int> seen;
    for (int i = 0; i < 20000; ++i) {
        const unsigned char key = critto.RandomScrByte();
        ASSERT_NE(key, 0);
        seen.insert(key);
    }
    EXPECT_GT(seen.size(), 200u);
}

using CrittoPswFile = PswTest;

// The byte at offset 21 is stored as gsi ^ ~key, or as is under key 0; for example gsi 0x3C with
// key 0x01 is stored as 0x3C ^ 0xFE = 0xC2, and with key 0xFF as 0x3C. Reading with the same key
// gives the value back.
TEST_F(CrittoPswFile, GsiByteRoundTripsForEveryKind) {
    const std::string path = Write("a.psw", Build(SmallSpec(), Firmware(128)));
    CCrittoPswFile critto(nullptr, path);
    for (const unsigned char key : {0x00, 0x01, 0x02, 0x80, 0xFF, 0x5B}) {
        for (const unsigned char gsi : {0x00, 0x3C, 0xFF}) {
            SCOPED_TRACE(testing::Message() << "key " << int(key) << " gsi " << int(gsi));
            ASSERT_EQ(critto.SetGsiByteInToPswFile(gsi, key), 1);
            const unsigned char stored = Read(path)[21];
            EXPECT_EQ(stored, key == 0 ? gsi : static_cast<unsigned char>(gsi ^ ~key));
            // Starts at 0x77 so a read that never wrote the byte is caught.
            unsigned char back = 0x77;
            ASSERT_EQ(critto.GetGsiByteFromPswFile(&back, key), 1);
            EXPECT_EQ(back, gsi);
        }
    }
    // This setter writes the byte raw, with no key applied.
    ASSERT_EQ(critto.SetGsiByteNotDecodedInToPswFile(0x42), 1);
    EXPECT_EQ(Read(path)[21], 0x42);
    EXPECT_TRUE(Shown().empty());
}

// InitCCrittoPswFile(path) takes the key from offset 23; SetScrByteInToPswFile changes that one
// byte of the file and the current key, nothing else.
TEST_F(CrittoPswFile, ScrambleByteIsReadAndWrittenInPlace) {
    const Bytes file = Build(SmallSpec(0x5B), Firmware(128));
    const std::string path = Write("a.psw", file);
    CCrittoPswFile critto(nullptr, path);
    ASSERT_EQ(critto.InitCCrittoPswFile(path), 1);
    EXPECT_EQ(critto.Get_m_ScrByte(), 0x5B);
    ASSERT_EQ(critto.SetScrByteInToPswFile(0x42), 1);
    EXPECT_EQ(critto.Get_m_ScrByte(), 0x42);
    Bytes expected = file;
    expected[23] = 0x42;
    EXPECT_EQ(Read(path), expected);
    unsigned char key = 0;
    ASSERT_EQ(critto.GetScrByteFromPswFile(&key), 1);
    EXPECT_EQ(key, 0x42);
}

// The log-taking initialiser reads the key from the header; a spoiled software marker at offset 32
// makes it return 0.
TEST_F(CrittoPswFile, InitialiserWithTheLogTakesTheHeadersKey) {
    const std::string good = Write("good.psw", Build(SpecWithLogosAndFonts(0xA4), Firmware(64)));
    CCrittoPswFile critto(nullptr, good);
    ASSERT_EQ(critto.InitCCrittoPswFile(&m_log), 1);
    EXPECT_EQ(critto.Get_m_ScrByte(), 0xA4);

    Bytes bad = Build(SmallSpec(), Firmware(64));
    bad[32] = 'X';
    CCrittoPswFile other(nullptr, Write("bad.psw", bad));
    EXPECT_EQ(other.InitCCrittoPswFile(&m_log), 0);
}

// One failing byte access on a file spoiled from a valid one, or on no file at all.
struct ByteAccessCase {
    const char* name;
    std::function<void(Bytes&)> spoil;  // of a valid file; null: no file at all
    std::function<int(CCrittoPswFile&, unsigned char* out)> operation;
    std::string shown;          // "%s" stands for the path
    bool ownedByWindow = true;  // header loads report through the log object instead
};

class CrittoPswFileBadInput : public PswTest,
                              public ::testing::WithParamInterface<ByteAccessCase> {};

// Each case must return 0, leave out at 0, show exactly one message with the path in place of
// "%s", and leave a spoiled file's bytes as they were; a prompt of a window-owned case, not an
// assertion report, must carry that window and an error icon.
TEST_P(CrittoPswFileBadInput, FailsInOrderAndLeavesTheFile) {
    const ByteAccessCase& c = GetParam();
    Bytes file = Build(SmallSpec(), Firmware(64));
    std::string path = PathOf("missing.psw");
    if (c.spoil) {
        c.spoil(file);
        path = Write("bad.psw", file);
    }
    // The address of this local int only serves as an owner identity, compared with the prompt's
    // owner below.
    const int window = 0;
    CCrittoPswFile critto(&window, path);
    unsigned char out = 0x77;
    EXPECT_EQ(c.operation(critto, &out), 0);
    // The read operations must clear the 0x77 themselves on failure; the write wrappers clear it
    // before calling.
    EXPECT_EQ(out, 0);
    std::string expected = c.shown;
    if (const auto at = expected.find("%s"); at != std::string::npos) expected.replace(at, 2, path);
    EXPECT_EQ(Shown(), std::vector{expected});
    if (c.ownedByWindow && !m_prompt.Entries().front().isAssertionReport) {
        EXPECT_EQ(m_prompt.Last().request.owner, &window);
        EXPECT_EQ(m_prompt.Last().request.icon, tm_platform::PromptIcon::Error);
    }
    if (c.spoil) {
        EXPECT_EQ(Read(path), file);
    }
}

namespace {

int GetScr(CCrittoPswFile& c, unsigned char* out) {
    return c.GetScrByteFromPswFile(out);
}
int GetGsi(CCrittoPswFile& c, unsigned char* out) {
    return c.GetGsiByteFromPswFile(out, 0x5B);
}
// The write wrappers have no output byte, so they zero out here to let the shared check on out
// hold.
int SetScr(CCrittoPswFile& c, unsigned char* out) {
    *out = 0;
    return c.SetScrByteInToPswFile(0x11);
}
int SetGsi(CCrittoPswFile& c, unsigned char* out) {
    *out = 0;
    return c.SetGsiByteInToPswFile(0x11, 0x5B);
}
int Rekey(CCrittoPswFile& c, unsigned char* out) {
    *out = 0;
    return c.ScambleFilePsw();
}

// The "%s" in these is replaced by the file's path inside the test.
const std::string kNotOpen = kCaption + ": File: %s not open. Veryfy if the path file is correct.";
const std::string kWrong =
    kCaption + ": The file %s is not a right version and not contain the informations needed.";
const std::string kAssert = "assertion CrittoPswFile/CCrittoPswFile/";

}  // namespace

// An empty file and a 10-byte file fail different numbered checks of the same method, 1) and 2); a
// write on a short file fails without growing it; the rekey case is not window-owned, so its
// prompt owner is not checked.
INSTANTIATE_TEST_SUITE_P(
    Cases, CrittoPswFileBadInput,
    ::testing::Values(
        ByteAccessCase{"MissingFile", nullptr, GetScr, kNotOpen},
        ByteAccessCase{"FirstByteNotP", [](Bytes& f) { f[0] = 'Q'; }, GetScr, kWrong},
        ByteAccessCase{"EmptyFile", [](Bytes& f) { f.clear(); }, GetScr,
                       kAssert + "1) GetScrByteFromPswFile(unsigned char* ScrByte)"},
        ByteAccessCase{"ShortFileScrByte", [](Bytes& f) { f.resize(10); }, GetScr,
                       kAssert + "2) GetScrByteFromPswFile(unsigned char* ScrByte)"},
        ByteAccessCase{"ShortFileGsiByte", [](Bytes& f) { f.resize(10); }, GetGsi,
                       kAssert + "2) GetGsiByteFromPswFile(unsigned char* GSIByte, unsigned char "
                                 "ScrByte)"},
        ByteAccessCase{"ShortFileIsNotGrown", [](Bytes& f) { f.resize(10); }, SetScr,
                       kAssert + "2) SetScrByteInToPswFile(unsigned char ScrByte)"},
        ByteAccessCase{"WriteRefusedOnWrongFile", [](Bytes& f) { f[0] = 'Q'; }, SetGsi, kWrong},
        ByteAccessCase{"RekeyRefusedOnWrongFile", [](Bytes& f) { f[0] = 'Q'; }, Rekey, kWrong,
                       false}),
    [](const ::testing::TestParamInfo<ByteAccessCase>& info) { return info.param.name; });

// For start keys 0x00, 0x5B and 0xA4, rekeying must choose a nonzero key, store it at offset 23,
// re-encode the GSI byte at 21 so it still reads 0x3C, and leave the other header bytes below 232
// alone.
TEST_F(CrittoPswFile, RekeyingKeepsTheFirmwareAndTheGsiModel) {
    for (const int initialKey : {0x00, 0x5B, 0xA4}) {
        SCOPED_TRACE(initialKey);
        const Bytes firmware = Firmware(3 * 64);
        const Bytes before =
            Build(SpecWithLogosAndFonts(static_cast<std::uint8_t>(initialKey)), firmware);
        const std::string path = Write("rekey.psw", before);
        CCrittoPswFile critto(nullptr, path);
        ASSERT_EQ(critto.InitCCrittoPswFile(&m_log), 1);
        ASSERT_EQ(critto.ScambleFilePsw(), 1);
        EXPECT_TRUE(Shown().empty());

        const Bytes after = Read(path);
        ASSERT_EQ(after.size(), before.size());
        const unsigned char key = after[23];
        EXPECT_NE(key, 0);
        EXPECT_EQ(critto.Get_m_ScrByte(), key);
        // 232 is where the payload starts in a file with logos and fonts.
        for (std::size_t i = 0; i < 232; ++i) {  // the header, apart from the rewritten bytes
            if (i != 21 && i != 23) {
                EXPECT_EQ(after[i], before[i]) << i;
            }
        }

        CHeaderPsw header(&m_log);
        ASSERT_EQ(header.Init(path), 1);
        EXPECT_EQ(header.Get_ScrByte(), key);
        EXPECT_EQ(header.Get_cHeaderPrnPsw()->GetGsiModel(), 0x3C);
        const pswfl::PswBanks banks = pswfl::ReadPswBanks(header);
        ASSERT_EQ(banks.status, pswfl::PswBanks::Status::Ok);
        Bytes descrambled;
        for (Bytes bank : banks.banks) {
            // Each 64-byte bank is descrambled from position 0 with the new key, and the banks
            // joined must equal the 192 bytes of firmware written.
            ASSERT_EQ(critto.DeCrittoBufferFromPswFile(bank.data(), 0, 64, key), 1);
            descrambled.insert(descrambled.end(), bank.begin(), bank.end());
        }
        EXPECT_EQ(descrambled, firmware);
    }
}

// The file is cut to 2 * 32 + 40 = 104 bytes, a header with no payload; rekeying must keep its
// size and re-encode the GSI byte so it reads 0x3C under the new key.
TEST_F(CrittoPswFile, RekeyingAHeaderOnlyFileWritesOnlyTheKeys) {
    Bytes file = Build(SmallSpec(0x5B), Firmware(64));
    file.resize(2 * 32 + 40);
    const std::string path = Write("header.psw", file);
    CCrittoPswFile critto(nullptr, path);
    ASSERT_EQ(critto.InitCCrittoPswFile(&m_log), 1);
    // Clears what loading showed, so later checks see only what rekeying shows.
    m_prompt.Clear();
    ASSERT_EQ(critto.ScambleFilePsw(), 1);
    const Bytes after = Read(path);
    ASSERT_EQ(after.size(), file.size());
    const unsigned char key = after[23];
    EXPECT_EQ(critto.Get_m_ScrByte(), key);
    unsigned char gsi = 0;
    ASSERT_EQ(critto.GetGsiByteFromPswFile(&gsi, key), 1);
    EXPECT_EQ(gsi, 0x3C);
}

// Rekeying that cannot write its new file must return 0 with the not-open message, keep the file's
// bytes and the old key, and leave no file beside it except test.log.
TEST_F(CrittoPswFile, RekeyingThatCannotWriteLeavesTheOldFileWhole) {
    const Bytes file = Build(SpecWithLogosAndFonts(0x5B), Firmware(64 * 64));
    const std::string path = Write("big.psw", file);
    CCrittoPswFile critto(nullptr, path);
    ASSERT_EQ(critto.InitCCrittoPswFile(&m_log), 1);
    m_prompt.Clear();

    // Let no file grow past half the upgrade file, so the new file cannot be written.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // SIGXFSZ is ignored so a write past the limit fails instead of ending the test process.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved;
    limited.rlim_cur = file.size() / 2;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    const int result = critto.ScambleFilePsw();
    // The limit and the handler are restored straight after the call, before any check can stop
    // the test with them still in force.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_EQ(result, 0);
    EXPECT_EQ(Shown(), std::vector{kCaption + ": File: " + path +
                                   " not open. Veryfy if the path file is correct."});
    EXPECT_EQ(Read(path), file);
    EXPECT_EQ(critto.Get_m_ScrByte(), 0x5B);
    std::size_t files = 0;
    for (const auto& entry : fs::directory_iterator(m_dir))
        files += entry.path() != m_dir / "test.log";
    EXPECT_EQ(files, 1u);  // no temporary left beside it
}

// Rekeying through a symlink must leave the link a link, write the new key into the target, and
// keep the target's owner read and write permissions.
TEST_F(CrittoPswFile, RekeyingKeepsALinkAndTheFilesPermissions) {
    const Bytes file = Build(SpecWithLogosAndFonts(0x5B), Firmware(128));
    const std::string target = Write("real.psw", file);
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write);
    const fs::path link = m_dir / "link.psw";
    fs::create_symlink(target, link);

    CCrittoPswFile critto(nullptr, link.string());
    ASSERT_EQ(critto.InitCCrittoPswFile(&m_log), 1);
    ASSERT_EQ(critto.ScambleFilePsw(), 1);
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(Read(target)[23], critto.Get_m_ScrByte());
    EXPECT_EQ(fs::status(target).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
}
