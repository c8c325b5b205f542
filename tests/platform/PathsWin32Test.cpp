// Windows names in the settings and configuration files: a drive's root stays a root.

#include <gtest/gtest.h>

#include <cstdlib>
#include <iterator>

#include "platform/Paths.h"

namespace fs = std::filesystem;
using tm_platform::JoinRelative;

TEST(PathsWin32Test, ANameFromADrivesRootIgnoresTheBase) {
    // A name starting at a drive's root stands on its own, so even an empty base leaves it
    // unchanged.
    EXPECT_EQ(JoinRelative(fs::path(), "Z:\\work\\CfgFile\\Kx400.cfg"),
              fs::path("Z:\\work\\CfgFile\\Kx400.cfg"));
    // The base is dropped for a different drive too, and forward slashes compare equal to
    // backslashes.
    EXPECT_EQ(JoinRelative(fs::path("C:\\base"), "D:/data/x.kxn"), fs::path("D:\\data\\x.kxn"));
    EXPECT_EQ(JoinRelative(fs::path("C:\\base"), "CfgFile\\Kx400.cfg"),
              fs::path("C:\\base\\CfgFile\\Kx400.cfg"));
    // A bare drive root stays absolute instead of becoming a drive-relative name.
    EXPECT_TRUE(JoinRelative(fs::path(), "C:\\").is_absolute());
}

TEST(PathsWin32Test, UserDataLivesUnderAppDataUnlessSetOtherwise) {
    const char* own = std::getenv("TILLMATE_DATA_DIR");
    // The current override is copied into a string before unsetenv, since the pointer from getenv
    // may not stay valid once the variable changes.
    const std::string saved = own ? own : "";
    unsetenv("TILLMATE_DATA_DIR");
    const fs::path dir = tm_platform::UserDataDir();
    // The override is restored before the assertions, so a failing ASSERT cannot leave it unset
    // for later tests.
    if (!saved.empty()) setenv("TILLMATE_DATA_DIR", saved.c_str(), 1);
    const char* appData = std::getenv("APPDATA");
    ASSERT_NE(appData, nullptr);
    EXPECT_EQ(dir, fs::path(appData) / "Tillmate");
    EXPECT_TRUE(fs::is_directory(dir));
}

TEST(PathsWin32Test, SafeWritesReplaceAnExistingFile) {
    const fs::path dir = fs::temp_directory_path() / "tillmate-paths-win32";
    fs::create_directories(dir);
    const fs::path file = dir / "doc.kxn";
    const std::uint8_t first[] = {1, 2, 3};
    const std::uint8_t second[] = {9};
    std::string error;
    ASSERT_TRUE(tm_platform::WriteFileAtomically(file, first, &error)) << error;
    // The second, shorter write must replace the first whole, not overlay its first byte.
    ASSERT_TRUE(tm_platform::WriteFileAtomically(file, second, &error)) << error;
    const auto read = tm_platform::ReadWholeFile(file, &error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(*read, std::vector<std::uint8_t>({9}));
    // The one byte from the second write plus the two appended gives three.
    EXPECT_TRUE(tm_platform::AppendToFile(file, "ab"));
    EXPECT_EQ(tm_platform::ReadWholeFile(file)->size(), 3u);
    // Replacing and appending leave no temporary file beside the document.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
    fs::remove_all(dir);
}
