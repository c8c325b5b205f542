/*
 * Tests the message box layer. ShowMessage goes to the current thread's innermost ThreadPrompt if
 * there is one, otherwise to the prompt installed process-wide by ScopedPrompt. RecordingPrompt
 * keeps each request and answers from a queue of scripted answers. Once the queue is empty, it
 * falls back to the first button of the set. FirstAnswerOf and Offers describe which answers each
 * button set gives.
 */
#include "platform/Prompt.h"

#include <gtest/gtest.h>
#include <thread>

using namespace tm_platform;

TEST(RecordingPrompt, KeepsEveryBoxAndAnswersFromTheScript) {
    RecordingPrompt recorder;
    ScopedPrompt installed(recorder);
    // Only one answer is queued, so just the first box uses it.
    recorder.QueueAnswer(PromptAnswer::No);
    EXPECT_EQ(ShowMessage("Continue?", "Tillmate", PromptIcon::Question, PromptButtons::YesNo),
              PromptAnswer::No);
    // The script is used up: the first button answers.
    EXPECT_EQ(ShowMessage("Again?", "Tillmate", PromptIcon::Question, PromptButtons::YesNo),
              PromptAnswer::Yes);
    ASSERT_EQ(recorder.Entries().size(), 2u);
    EXPECT_EQ(recorder.Entries()[0].request.caption, "Tillmate");
    EXPECT_EQ(recorder.Texts(), (std::vector<std::string>{"Continue?", "Again?"}));
}

TEST(RecordingPrompt, AssertionReportsKeepTheirThreeTexts) {
    RecordingPrompt recorder;
    ScopedPrompt installed(recorder);
    // The three texts are joined by newlines into a single request text, and the entry is flagged
    // as an assertion report.
    CurrentPrompt().ShowAssertionReport({"Conversioni", "CConversioni", "F()"});
    ASSERT_EQ(recorder.Entries().size(), 1u);
    EXPECT_TRUE(recorder.Last().isAssertionReport);
    EXPECT_EQ(recorder.Last().request.text, "Conversioni\nCConversioni\nF()");
}

TEST(Prompt, FirstAnswerOfEachButtonSet) {
    const std::pair<PromptButtons, PromptAnswer> cases[] = {
        {PromptButtons::Ok, PromptAnswer::Ok},
        {PromptButtons::OkCancel, PromptAnswer::Ok},
        {PromptButtons::YesNo, PromptAnswer::Yes},
        {PromptButtons::YesNoCancel, PromptAnswer::Yes},
        {PromptButtons::RetryCancel, PromptAnswer::Retry},
        {PromptButtons::AbortRetryIgnore, PromptAnswer::Abort},
    };
    for (const auto& [buttons, answer] : cases) {
        EXPECT_EQ(FirstAnswerOf(buttons), answer);
        EXPECT_TRUE(Offers(buttons, answer));
    }
    // Cancel is not among the buttons of Ok.
    EXPECT_FALSE(Offers(PromptButtons::Ok, PromptAnswer::Cancel));
}

TEST(ThreadPrompt, TakesTheBoxesOfItsOwnThreadOnly) {
    RecordingPrompt process;
    ScopedPrompt installed(process);
    RecordingPrompt mine;
    RecordingPrompt other;
    // The other thread installs its own prompt, which this thread's boxes must not reach.
    std::thread second([&] {
        ThreadPrompt scope(other);
        ShowMessage("from the other thread", "Tillmate");
    });
    {
        ThreadPrompt scope(mine);
        ShowMessage("from this thread", "Tillmate");
        // A thread scope does not replace the process prompt; ProcessPrompt still returns the one
        // from ScopedPrompt.
        EXPECT_EQ(&ProcessPrompt(), &process);
        {
            // Scopes nest: the inner one ends and the outer one answers again.
            RecordingPrompt inner;
            ThreadPrompt nested(inner);
            ShowMessage("nested", "Tillmate");
            EXPECT_EQ(inner.Texts(), std::vector<std::string>{"nested"});
        }
        ShowMessage("again", "Tillmate");
    }
    second.join();
    // Both thread scopes have ended, so this box falls back to the process prompt.
    ShowMessage("after", "Tillmate");
    EXPECT_EQ(mine.Texts(), (std::vector<std::string>{"from this thread", "again"}));
    EXPECT_EQ(other.Texts(), std::vector<std::string>{"from the other thread"});
    EXPECT_EQ(process.Texts(), std::vector<std::string>{"after"});
}
