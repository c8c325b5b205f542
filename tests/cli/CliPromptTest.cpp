// Every message box goes to the error stream as "Caption: text"; questions are answered by
// the person at the terminal, by --yes / --no, or with the safe answer.

#include <gmock/gmock.h>

#include "cli/CliPrompt.h"

namespace tm_cli {
namespace {

using tm_platform::PromptAnswer;
using tm_platform::PromptButtons;
using tm_platform::PromptRequest;

PromptRequest Box(PromptButtons buttons, std::string text = "Go on?") {
    PromptRequest request;
    request.caption = "Tillmate";
    request.text = std::move(text);
    request.buttons = buttons;
    return request;
}

struct Outcome {
    PromptAnswer answer;
    std::string err;
};

Outcome Ask(AnswerPolicy policy, const PromptRequest& request, bool interactive = false,
            const std::string& typed = std::string()) {
    std::istringstream in(typed);
    std::ostringstream out;
    std::ostringstream err;
    CliIo io{in, out, err, interactive, nullptr};
    CliPrompt prompt(io, policy);
    const PromptAnswer answer = prompt.Show(request);
    EXPECT_EQ(out.str(), "");
    return {answer, err.str()};
}

TEST(CliPromptTest, AMessageIsCaptionAndTextInUtf8) {
    const Outcome outcome =
        Ask(AnswerPolicy::Ask, Box(PromptButtons::Ok, "Turno chiuso: Lined\xEC\nSecond line"));
    EXPECT_EQ(outcome.answer, PromptAnswer::Ok);
    EXPECT_EQ(outcome.err, "Tillmate: Turno chiuso: Lined\xC3\xAC\nSecond line\n");
}

TEST(CliPromptTest, QuestionsWithoutATerminalTakeTheFlagOrTheSafeAnswer) {
    struct Case {
        AnswerPolicy policy;
        PromptButtons buttons;
        PromptAnswer answer;
        std::string err;
    };
    const std::vector<Case> cases = {
        {AnswerPolicy::Ask, PromptButtons::YesNo, PromptAnswer::No,
         "Tillmate: Go on? [Yes/No] No\n"},
        {AnswerPolicy::Yes, PromptButtons::YesNo, PromptAnswer::Yes,
         "Tillmate: Go on? [Yes/No] Yes\n"},
        {AnswerPolicy::No, PromptButtons::YesNo, PromptAnswer::No,
         "Tillmate: Go on? [Yes/No] No\n"},
        {AnswerPolicy::Ask, PromptButtons::OkCancel, PromptAnswer::Cancel,
         "Tillmate: Go on? [OK/Cancel] Cancel\n"},
        {AnswerPolicy::Yes, PromptButtons::OkCancel, PromptAnswer::Ok,
         "Tillmate: Go on? [OK/Cancel] OK\n"},
        {AnswerPolicy::Yes, PromptButtons::RetryCancel, PromptAnswer::Retry,
         "Tillmate: Go on? [Retry/Cancel] Retry\n"},
        {AnswerPolicy::Ask, PromptButtons::YesNoCancel, PromptAnswer::No,
         "Tillmate: Go on? [Yes/No/Cancel] No\n"},
        {AnswerPolicy::Yes, PromptButtons::AbortRetryIgnore, PromptAnswer::Retry,
         "Tillmate: Go on? [Abort/Retry/Ignore] Retry\n"},
        {AnswerPolicy::Ask, PromptButtons::AbortRetryIgnore, PromptAnswer::Abort,
         "Tillmate: Go on? [Abort/Retry/Ignore] Abort\n"},
    };
    for (const Case& c : cases) {
        const Outcome outcome = Ask(c.policy, Box(c.buttons));
        EXPECT_EQ(outcome.answer, c.answer) << c.err;
        EXPECT_EQ(outcome.err, c.err);
    }
}

TEST(CliPromptTest, OnATerminalThePersonAnswers) {
    EXPECT_EQ(Ask(AnswerPolicy::Ask, Box(PromptButtons::YesNo), true, "y\n").answer,
              PromptAnswer::Yes);
    EXPECT_EQ(Ask(AnswerPolicy::Ask, Box(PromptButtons::OkCancel), true, "OK\n").answer,
              PromptAnswer::Ok);
    // An answer that fits no button is asked again; an empty line is the safe answer.
    const Outcome again = Ask(AnswerPolicy::Ask, Box(PromptButtons::YesNo), true, "maybe\nno\n");
    EXPECT_EQ(again.answer, PromptAnswer::No);
    EXPECT_EQ(again.err, "Tillmate: Go on? [Yes/No] Please answer Yes or No: ");
    EXPECT_EQ(Ask(AnswerPolicy::Ask, Box(PromptButtons::YesNo), true, "\n").answer,
              PromptAnswer::No);
    // The end of the input is the safe answer too.
    const Outcome ended = Ask(AnswerPolicy::Ask, Box(PromptButtons::RetryCancel), true, "");
    EXPECT_EQ(ended.answer, PromptAnswer::Cancel);
    EXPECT_EQ(ended.err, "Tillmate: Go on? [Retry/Cancel] Cancel\n");
    // --yes wins over the terminal.
    EXPECT_EQ(Ask(AnswerPolicy::Yes, Box(PromptButtons::YesNo), true, "n\n").answer,
              PromptAnswer::Yes);
}

}  // namespace
}  // namespace tm_cli
