// The previews before the one question: registers with the same changes share a listing, and
// a question their job was answered shows by its first line.

#include <gtest/gtest.h>

#include "fleet/FleetPreviewText.h"

namespace {

using namespace tm_fleet;

TEST(FleetPreviewText, SameChangesShareAListingAndQuestionsShowTheirFirstLine) {
    FleetPlan plan;
    plan.registers = {{"a", "COM1", "", 2}, {"b", "COM2", "", 3}, {"c", "SIM", "", 4}};
    const std::vector<FleetPreview> previews = {
        {0,
         {"vat 1 rate: \"22\" -> \"20\""},
         {"\nSend NVram operation is will to begin.\nDo you want to continue?"}},
        {1, {"vat 1 rate: \"22\" -> \"20\""}, {}},
        {2, {"nothing"}, {"One line"}},
    };
    EXPECT_EQ(PreviewsText(plan, previews),
              "a (COM1), b (COM2):\n"
              "  (Send NVram operation is will to begin.)\n"
              "  vat 1 rate: \"22\" -> \"20\"\n"
              "\n"
              "c (SIM):\n"
              "  (One line)\n"
              "  nothing\n");
}

}  // namespace
