/*
 * Tests how the installation folder is found from the program's folder and where output files are
 * placed. InstallationBesideProgram is given a bin folder in a scratch tree and must pick the
 * folder holding CfgFile, preferring share/tillmate over the prefix and over bin itself.
 * InstallationOutputFile keeps an output file inside a writable or missing installation. It sends
 * the file to the user data directory, set through the TILLMATE_DATA_DIR override, when the
 * installation lies under /usr or cannot be written. TempTree and DataDirOverride undo their
 * changes in their destructors, so cases stay apart.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "platform/InstallationPaths.h"
#include "platform/Paths.h"

namespace fs = std::filesystem;
using tm_platform::InstallationBesideProgram;
using tm_platform::InstallationOutputFile;

namespace {

class TempTree {
  public:
    TempTree() {
        std::string pattern =
            tm_platform::PathText(fs::temp_directory_path() / "tillmate_install_XXXXXX");
        // mkdtemp replaces the trailing XXXXXX in place with a unique name and creates the folder,
        // so each TempTree gets its own root.
        m_root = mkdtemp(pattern.data());
    }
    ~TempTree() {
        std::error_code ignored;
        // Write permission is added back first, because a test may leave a folder read-only and
        // remove_all could not then delete its contents.
        fs::permissions(m_root, fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(m_root, ignored);
    }
    const fs::path& Root() const { return m_root; }
    fs::path Make(const std::string& relative) const {
        fs::create_directories(m_root / relative);
        return m_root / relative;
    }

  private:
    fs::path m_root;
};

class DataDirOverride {
  public:
    explicit DataDirOverride(const fs::path& dir) {
        // The 1 makes setenv overwrite any value already set. The destructor removes the variable
        // rather than restoring an earlier value.
        setenv("TILLMATE_DATA_DIR", dir.string().c_str(), 1);
    }
    ~DataDirOverride() { unsetenv("TILLMATE_DATA_DIR"); }
};

}  // namespace

TEST(InstallationPaths, FindsTheInstallationBesideTheProgram) {
    struct Case {
        const char* what;
        std::vector<std::string> folders;  // made under the prefix
        std::string expected;              // relative to the prefix; empty: none
    };
    const std::vector<Case> cases = {
        {"package layout", {"bin", "share/tillmate/CfgFile"}, "share/tillmate"},
        {"the prefix itself", {"bin", "CfgFile"}, "bin/.."},
        {"the program's own folder", {"bin/CfgFile"}, "bin"},
        {"package layout first", {"bin", "CfgFile", "share/tillmate/CfgFile"}, "share/tillmate"},
        {"a share folder without CfgFile", {"bin", "share/tillmate/UpgradeFile"}, ""},
        {"nothing", {"bin"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempTree tree;
        for (const std::string& folder : c.folders) tree.Make(folder);
        // The program is taken to sit in bin, so the tree root plays the prefix.
        const fs::path found = InstallationBesideProgram(tree.Root() / "bin");
        if (c.expected.empty()) {
            EXPECT_TRUE(found.empty()) << found;
        } else {
            std::error_code error;
            // equivalent compares the real folders, so "bin/.." matches the prefix itself.
            EXPECT_TRUE(fs::equivalent(found, tree.Root() / c.expected, error)) << found;
        }
    }
    // An empty program folder yields an empty result.
    EXPECT_TRUE(InstallationBesideProgram(fs::path()).empty());
}

TEST(InstallationPaths, OutputGoesBesideAWritableInstallationOnly) {
    TempTree tree;
    const fs::path install = tree.Make("opt/tillmate");
    const fs::path data = tree.Root() / "data";
    DataDirOverride dataDir(data);
    struct Case {
        const char* what;
        std::string installDir;
        fs::path expected;
    };
    const std::vector<Case> cases = {
        {"writable installation", install.string() + "/", install / "DebugFile/Index.dbg"},
        {"missing installation stays where the settings point", tree.Root().string() + "/gone/",
         tree.Root() / "gone/DebugFile/Index.dbg"},
#ifndef _WIN32
        // Root may write /usr, but a package's files are never written to.
        {"existing folder under /usr", "/usr/bin/", data / "DebugFile/Index.dbg"},
        {"package installation", "/usr/share/tillmate-not-installed/",
         data / "DebugFile/Index.dbg"},
#endif
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The relative name uses a backslash and comes out with the platform's separator under the
        // chosen folder.
        EXPECT_EQ(InstallationOutputFile(c.installDir, "DebugFile\\Index.dbg"), c.expected);
    }
#ifndef _WIN32
    EXPECT_TRUE(fs::is_directory(data / "DebugFile"));  // made for the redirected file
#endif
    EXPECT_FALSE(fs::exists(tree.Root() / "gone"));  // nothing made where it stays
}

TEST(InstallationPaths, AReadOnlyInstallationSendsItsOutputToTheDataDirectory) {
    TempTree tree;
    const fs::path install = tree.Make("opt/tillmate");
    const fs::path data = tree.Root() / "data";
    DataDirOverride dataDir(data);
    // Only read and execute are left for the owner. If the check still finds the folder writable,
    // the case is skipped, since the redirect cannot be observed.
    fs::permissions(install, fs::perms::owner_read | fs::perms::owner_exec);
    if (tm_platform::CanWriteIn(install)) GTEST_SKIP() << "this user may write any folder";
    EXPECT_EQ(InstallationOutputFile(install.string(), "Kx400log.log"), data / "Kx400log.log");
}
