/*
 * Tests the path helpers. JoinRelative turns settings-style names into paths under a base,
 * UserDataFile honours TILLMATE_DATA_DIR and creates that folder, and WriteFileAtomically is
 * paired with ReadWholeFile.
 */
#include "platform/Paths.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace fs = std::filesystem;
using tm_platform::JoinRelative;

TEST(Paths, JoinRelativeAcceptsBothSeparators) {
    const fs::path base = "/opt/tillmate/";
    EXPECT_EQ(JoinRelative(base, "CfgFile\\Kx400.cfg"), fs::path("/opt/tillmate/CfgFile/Kx400.cfg"));
    EXPECT_EQ(JoinRelative(base, "DebugFile/IndNvr.dbg"), fs::path("/opt/tillmate/DebugFile/IndNvr.dbg"));
    // A leading backslash does not make the name absolute; it is joined under the base like any
    // other name.
    EXPECT_EQ(JoinRelative(base, "\\Kx400log.log"), fs::path("/opt/tillmate/Kx400log.log"));
    EXPECT_EQ(JoinRelative(base, ""), fs::path("/opt/tillmate/"));
}

TEST(Paths, UserDataDirHonoursTheOverride) {
    const fs::path dir = fs::temp_directory_path() / "tillmate_paths_test";
    setenv("TILLMATE_DATA_DIR", dir.c_str(), 1);
    // The override decides the folder and is created on demand.
    EXPECT_EQ(tm_platform::UserDataFile("FlusOut.ucb"), dir / "FlusOut.ucb");
    EXPECT_TRUE(fs::is_directory(dir));
    unsetenv("TILLMATE_DATA_DIR");
    fs::remove_all(dir);
}

TEST(Paths, AtomicWriteLeavesNoTemporaryAndFailsCleanly) {
    const fs::path dir = fs::temp_directory_path() / "tillmate_atomic_test";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::vector<std::uint8_t> bytes{1, 2, 3};
    ASSERT_TRUE(tm_platform::WriteFileAtomically(dir / "a.bin", bytes));
    EXPECT_EQ(*tm_platform::ReadWholeFile(dir / "a.bin"), bytes);
    // Exactly one entry remains in the folder, so no temporary file was left beside a.bin.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);

    std::string error;
    // The parent folder does not exist, so the write fails and explains why in error.
    EXPECT_FALSE(tm_platform::WriteFileAtomically(dir / "missing" / "b.bin", bytes, &error));
    EXPECT_FALSE(error.empty());
    // With 2 as its third argument, reading the three-byte file that just read back fine now
    // fails.
    EXPECT_FALSE(tm_platform::ReadWholeFile(dir / "a.bin", &error, 2));
    fs::remove_all(dir);
}
