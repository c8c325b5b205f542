// The fleet's texts: filled in order and whole however long the values, and every "because"
// form is its text with one more %s after it, so the window program finds it as a format.

#include <gtest/gtest.h>

#include "fleet/FleetFile.h"
#include "fleet/FleetReport.h"
#include "fleet/FleetStrings.h"
#include "platform/ShownTexts.h"

namespace {

using namespace tm_fleet;

TEST(FleetStrings, ValuesAreFilledInOrderAndNeverCut) {
    // A path longer than a message buffer stays whole: scripts read the message.
    const std::string path = "/srv/" + std::string(400, 'd') + "/shop.kxn";
    EXPECT_EQ(FleetText(kStrDocumentNotOpened, path),
              "the document " + path + " could not be opened");
    EXPECT_EQ(FleetText(kStrNotSentWholeBecause, std::size_t(3), 24, "line lost"),
              "the document was not sent whole (3 of 24 blocks written): line lost");
}

TEST(FleetStrings, EveryBecauseIsItsTextWithTheTroubleAfterIt) {
    const std::pair<unsigned, unsigned> pairs[] = {
        {kStrStoppedByInternalError, kStrStoppedByInternalErrorBecause},
        {kStrNoMemory, kStrNoMemoryBecause},
        {kStrDocumentNotOpened, kStrDocumentNotOpenedBecause},
        {kStrDocumentNotMade, kStrDocumentNotMadeBecause},
        {kStrConfigurationNotLoaded, kStrConfigurationNotLoadedBecause},
        {kStrNothingSent, kStrNothingSentBecause},
        {kStrNotTouched, kStrNotTouchedBecause},
        {kStrNotSentWhole, kStrNotSentWholeBecause},
        {kStrNotVerified, kStrNotVerifiedBecause},
        {kStrNothingLoaded, kStrNothingLoadedBecause},
        {kStrDocumentNotWritten, kStrDocumentNotWrittenBecause},
        {kStrClockNotSet, kStrClockNotSetBecause},
    };
    for (const auto& [text, because] : pairs)
        EXPECT_EQ(FleetString(because), FleetString(text) + ": %s") << FleetString(text);
}

TEST(FleetStrings, TheReportsWordsAndTheFileProblemsStayAsScriptsReadThem) {
    EXPECT_STREQ(OutcomeText(FleetOutcome::ClockSet), "clock-set");
    EXPECT_STREQ(OutcomeText(FleetOutcome::Skipped), "skipped");
    EXPECT_EQ(RegisterNameProblem("a:b"),
              "the name \"a:b\" holds ':'; it must be a plain file name");
    EXPECT_EQ(RegisterNameProblem(std::string(65, 'n')), "the name is longer than 64 characters");
    // Each text is one a person reads: a translator sees them all.
    for (unsigned id : {kStrOutcomeSent, kStrStageBackup, kStrProblemLine, kStrStopped})
        EXPECT_TRUE(tm_platform::IsReadableText(FleetString(id))) << id;
}

}  // namespace
