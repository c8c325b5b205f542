// Every message box goes to the error stream as "Caption: text"; questions are answered by
// the person at the terminal, by --yes / --no, or with the safe answer.

#include <gmock/gmock.h>

#include <streambuf>

#include "Interrupt.h"
#include "cli/CliPrompt.h"

namespace tm_cli {
namespace {

using tm_platform::PromptAnswer;
using tm_platform::PromptButtons;
using tm_platform::PromptRequest;

// The fixed caption Tillmate is why every expected error line starts with "Tillmate: ".
PromptRequest Box(PromptButtons buttons, std::string text = "Go on?") {
    PromptRequest request;
    request.caption = "Tillmate";
    request.text = std::move(text);
    request.buttons = buttons;
    return request;
}

// Typed lines, and Ctrl+C pressed in between, which cuts the read waiting for it short.
class ScriptedInput : public std::streambuf {
  public:
    static inline const std::string kCtrlC = "\x03";
    explicit ScriptedInput(std::vector<std::string> steps) : m_steps(std::move(steps)) {}

  protected:
    // Hands out one step per refill; a kCtrlC step calls InterruptGuard::Raise and reports end of
    // input, so the pending read ends as a signal would end a terminal read. m_current holds the
    // step because setg needs storage that lasts until the next refill.
    int_type underflow() override {
        if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
        if (m_next >= m_steps.size()) return traits_type::eof();
        const std::string& step = m_steps[m_next++];
        if (step == kCtrlC) {
            InterruptGuard::Raise();
            return traits_type::eof();
        }
        m_current = step;
        setg(m_current.data(), m_current.data(), m_current.data() + m_current.size());
        return traits_type::to_int_type(*gptr());
    }

  private:
    std::vector<std::string> m_steps;
    std::size_t m_next = 0;
    std::string m_current;
};

struct Outcome {
    PromptAnswer answer;
    std::string err;
};

// interactive false stands for no terminal; the test fails if anything reaches the output stream,
// and the answer plus all error-stream text come back for comparison.
Outcome Ask(AnswerPolicy policy, const PromptRequest& request, bool interactive = false,
            const std::string& typed = std::string()) {
    std::istringstream in(typed);
    std::ostringstream out;
    std::ostringstream err;
    CliIo io{in, out, err, interactive, nullptr, nullptr};
    CliPrompt prompt(io, policy);
    const PromptAnswer answer = prompt.Show(request);
    EXPECT_EQ(out.str(), "");
    return {answer, err.str()};
}

TEST(CliPromptTest, AMessageIsCaptionAndTextInUtf8) {
    // The single byte 0xEC comes out as its UTF-8 form 0xC3 0xAC, and an OK-only box answers Ok
    // without reading input.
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
    // Under Ask or No the safe answer is taken: No, Cancel, or Abort for Abort/Retry/Ignore. Under
    // Yes the affirmative button is taken: Yes, OK or Retry. The answer is echoed after the button
    // list.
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
    // c.err also labels a failed answer check with the expected line.
    for (const Case& c : cases) {
        const Outcome outcome = Ask(c.policy, Box(c.buttons));
        EXPECT_EQ(outcome.answer, c.answer) << c.err;
        EXPECT_EQ(outcome.err, c.err);
    }
}

TEST(CliPromptTest, OnATerminalThePersonAnswers) {
    // Answers match a button by its first letter or full name in any case: y, OK, no and c in this
    // test all count.
    EXPECT_EQ(Ask(AnswerPolicy::Ask, Box(PromptButtons::YesNo), true, "y\n").answer,
              PromptAnswer::Yes);
    EXPECT_EQ(Ask(AnswerPolicy::Ask, Box(PromptButtons::OkCancel), true, "OK\n").answer,
              PromptAnswer::Ok);
    // An answer that fits no button is asked again; an empty line is the safe answer.
    const Outcome again = Ask(AnswerPolicy::Ask, Box(PromptButtons::YesNo), true, "maybe\nno\n");
    EXPECT_EQ(again.answer, PromptAnswer::No);
    // Only the repeated question is written; the accepted answer after it is not echoed.
    EXPECT_EQ(again.err, "Tillmate: Go on? [Yes/No] Please answer Yes or No: ");
    EXPECT_EQ(Ask(AnswerPolicy::Ask, Box(PromptButtons::YesNo), true, "\n").answer,
              PromptAnswer::No);
    // The end of the input is the safe answer too.
    const Outcome ended = Ask(AnswerPolicy::Ask, Box(PromptButtons::RetryCancel), true, "");
    EXPECT_EQ(ended.answer, PromptAnswer::Cancel);
    // At end of input the answer is echoed with a newline, as without a terminal.
    EXPECT_EQ(ended.err, "Tillmate: Go on? [Retry/Cancel] Cancel\n");
    // --yes wins over the terminal.
    EXPECT_EQ(Ask(AnswerPolicy::Yes, Box(PromptButtons::YesNo), true, "n\n").answer,
              PromptAnswer::Yes);
}

// A job's stop question ("break the send?"), whose OK stops the job.
PromptRequest StopQuestion() {
    PromptRequest request = Box(PromptButtons::OkCancel, "Break?");
    request.stopAnswer = PromptAnswer::Ok;
    return request;
}

TEST(CliPromptTest, WithNobodyToAnswerAStopQuestionStopsTheJob) {
    // Only Ctrl+C raises it on the command line: --no and the missing terminal stop too.
    for (const AnswerPolicy policy : {AnswerPolicy::Ask, AnswerPolicy::No, AnswerPolicy::Yes}) {
        const Outcome outcome = Ask(policy, StopQuestion());
        EXPECT_EQ(outcome.answer, PromptAnswer::Ok);
        EXPECT_EQ(outcome.err, "Tillmate: Break? [OK/Cancel] OK\n");
    }
    // On a terminal the person answers it.
    EXPECT_EQ(Ask(AnswerPolicy::Ask, StopQuestion(), true, "c\n").answer, PromptAnswer::Cancel);
}

TEST(CliPromptTest, CtrlCAtAQuestionStopsAndTheNextQuestionAsksAgain) {
    const struct {
        const char* name;
        PromptRequest first;
        PromptAnswer firstAnswer;
    } cases[] = {
        {"stop question", StopQuestion(), PromptAnswer::Ok},
        {"the job's own question", Box(PromptButtons::OkCancel), PromptAnswer::Cancel},
        {"a yes/no question", Box(PromptButtons::YesNo), PromptAnswer::No},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // While the guard exists, Raise is recorded as a stop request that Requested reports
        // below.
        InterruptGuard guard;  // as while a job runs
        // Ctrl+C interrupts the first question's read; "yes" is typed for the second.
        ScriptedInput terminal({ScriptedInput::kCtrlC, "yes\n"});
        std::istream in(&terminal);
        std::ostringstream out;
        std::ostringstream err;
        CliIo io{in, out, err, true, nullptr, nullptr};
        bool reset = false;
        // Records that the prompt calls resetInput once Ctrl+C has ended the read.
        io.resetInput = [&reset] { reset = true; };
        CliPrompt prompt(io, AnswerPolicy::Ask);
        // Ctrl+C answers with the question's stop answer when it has one, otherwise with the safe
        // answer: Ok, Cancel and No in these three cases.
        EXPECT_EQ(prompt.Show(c.first), c.firstAnswer);
        EXPECT_TRUE(reset);
        // Ctrl+C is still the job's stop request.
        EXPECT_TRUE(InterruptGuard::Requested());
        // The second question reads "yes" after the interruption, so one Ctrl+C ends only the
        // question it arrived at.
        EXPECT_EQ(prompt.Show(Box(PromptButtons::YesNo)), PromptAnswer::Yes);
    }
}

}  // namespace
}  // namespace tm_cli
