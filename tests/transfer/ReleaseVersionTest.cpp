// The data version a register's release keeps, and the check that a document suits the
// register.

#include <gtest/gtest.h>

#include <string>

#include "platform/Prompt.h"
#include "transfer/ReleaseVersion.h"

namespace {

using tm_platform::PromptAnswer;
using tm_platform::PromptButtons;
using tm_platform::PromptIcon;
using namespace tm_transfer;

// Checks how DataVersionFromRelease maps a register's release text and nationality code to a
// document data version, and how CheckReleaseCompatibility decides whether a document version
// suits a release. A release in a known row gives that row's version; one below the 1.40 row also
// shows the old-firmware box, and one in no row gives ERROR with no box. A text that is not a
// release at all gives ERROR with an error box, and a release newer than the table asks OK or
// Cancel. The fixture installs a recording prompt for each test, so every box is caught and
// answered from its queue; the expected texts are kept here word for word.
const std::string kOld =
    "The your Kx400 firmware is very old.\nPlese upgrade your device with a new firmware version.";
const std::string kTooNew =
    "The Kx400 firmware is too many new for this program release.\nThis program could not be "
    "enabled to menage right the Kx400 data.\nDo you want to continue anyhow?";
const std::string kIncompatible =
    "Thr document data is not compatible with the Kx400 firmware release.\nThe operation aborted!";

class ReleaseVersionTest : public ::testing::Test {
  protected:
    tm_platform::RecordingPrompt prompt;
    tm_platform::ScopedPrompt scoped{prompt};
};

// warnsOld means the call must show exactly the old-firmware box; otherwise it must show no box at
// all.
struct VersionCase {
    std::string release;
    std::string version;
    bool warnsOld;
};

TEST_F(ReleaseVersionTest, EachReleaseRowGivesItsVersion) {
    // Each listed release gives the listed version. 1.19, 1.90 to 1.99 and 0.00 fall in no row and
    // return ERROR silently, unlike the malformed texts tested below.
    const VersionCase cases[] = {
        {"1.20", "1.0", true},    {"1.25", "1.0", true},    {"1.39", "1.0", true},
        {"1.40", "1.1", false},   {"1.59", "1.2", false},   {"1.60", "1.3", false},
        {"1.70", "1.4", false},   {"1.89", "1.5", false},   {"2.00", "2.0", false},
        {"2.19", "2.1", false},   {"2.20", "2.2", false},   {"2.29", "2.2", false},
        {"1.19", "ERROR", false}, {"1.90", "ERROR", false}, {"1.95", "ERROR", false},
        {"1.99", "ERROR", false}, {"0.00", "ERROR", false},
    };
    for (const VersionCase& c : cases) {
        // Cleared for each case, so only that case's boxes are counted.
        prompt.Clear();
        EXPECT_EQ(DataVersionFromRelease(c.release, 10, nullptr), c.version) << c.release;
        if (c.warnsOld) {
            ASSERT_EQ(prompt.Entries().size(), 1u) << c.release;
            EXPECT_EQ(prompt.Last().request.text, kOld);
        } else {
            EXPECT_TRUE(prompt.Entries().empty()) << c.release;
        }
    }
}

// Releases past the table ask the too-new question. OK takes the newest version for the
// nationality, here 2.2 for code 10 and 2.1 for code 40, while Cancel returns STOP_BY_USER.
TEST_F(ReleaseVersionTest, ANewerReleaseAsksAndTakesTheNewDocumentVersion) {
    prompt.QueueAnswer(PromptAnswer::Ok);
    EXPECT_EQ(DataVersionFromRelease("2.30", 10, nullptr), "2.2");
    prompt.QueueAnswer(PromptAnswer::Ok);
    EXPECT_EQ(DataVersionFromRelease("9.99", 40, nullptr), "2.1");
    ASSERT_EQ(prompt.Entries().size(), 2u);
    EXPECT_EQ(prompt.Last().request.text, kTooNew);
    EXPECT_EQ(prompt.Last().request.buttons, PromptButtons::OkCancel);

    prompt.QueueAnswer(PromptAnswer::Cancel);
    EXPECT_EQ(DataVersionFromRelease("2.30", 10, nullptr), "STOP_BY_USER");
}

TEST_F(ReleaseVersionTest, ATextThatIsNoReleaseIsReported) {
    // Rejected: ERROR itself, a single decimal, a trailing letter, an empty text and two digits
    // before the point. Each one gets a single error box that names the text in parentheses.
    for (const std::string release : {"ERROR", "2.2", "2.2a", "", "22.00"}) {
        prompt.Clear();
        EXPECT_EQ(DataVersionFromRelease(release, 10, nullptr), "ERROR") << release;
        ASSERT_EQ(prompt.Entries().size(), 1u);
        EXPECT_EQ(prompt.Last().request.text,
                  "The release value get from the (" + release +
                      ") printer are not valid.\nVeryfy if there are the general comunications "
                      "problems.");
        EXPECT_EQ(prompt.Last().request.icon, PromptIcon::Error);
    }
}

struct CompatibilityCase {
    std::string document;
    std::string release;
    int nationality;
    int compatible;
};

// A document suits a release only when the release maps to the document's own version. For
// example, 2.20 maps to 2.2, so a 2.1 document is refused.
TEST_F(ReleaseVersionTest, DocumentAndReleaseMustStandInTheSameRow) {
    const CompatibilityCase cases[] = {
        {"2.2", "2.20", 10, 1},
        {"2.2", "2.29", 10, 1},
        {"2.1", "2.10", 40, 1},
        {"1.0", "1.25", 10, 1},
        {"1.5", "1.80", 20, 1},
        {"2.1", "2.20", 10, 0},
        {"2.2", "2.10", 10, 0},
        {"2.2", "1.95", 10, 0},
        {"1.0", "1.10", 10, 0},
        // A release newer than the table suits the version a new document gets.
        {"2.2", "2.30", 10, 1},
        {"2.1", "2.30", 20, 1},
        {"2.2", "2.30", 20, 0},
    };
    for (const CompatibilityCase& c : cases) {
        prompt.Clear();
        EXPECT_EQ(CheckReleaseCompatibility(c.document, c.release, c.nationality, nullptr),
                  c.compatible)
            << c.document << " / " << c.release;
        // A compatible pair shows no box, not even the too-new question for 2.30; an incompatible
        // pair shows the incompatibility box.
        if (c.compatible) {
            EXPECT_TRUE(prompt.Entries().empty());
        } else {
            ASSERT_EQ(prompt.Entries().size(), 1u);
            EXPECT_EQ(prompt.Last().request.text, kIncompatible);
            EXPECT_EQ(prompt.Last().request.caption, "Tillmate");
        }
    }
}

TEST_F(ReleaseVersionTest, AnUnreadableReleaseIsNeverCompatible) {
    // ERROR maps to no version, so the check fails, and its box names the text as (ERROR).
    EXPECT_EQ(CheckReleaseCompatibility("2.2", "ERROR", 10, nullptr), 0);
    ASSERT_EQ(prompt.Entries().size(), 1u);
    EXPECT_NE(prompt.Last().request.text.find("(ERROR)"), std::string::npos);
}

}  // namespace
