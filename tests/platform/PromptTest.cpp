#include "platform/Prompt.h"

#include <gtest/gtest.h>

#include <thread>

using namespace tm_platform;

TEST(RecordingPrompt, KeepsEveryBoxAndAnswersFromTheScript) {
    RecordingPrompt recorder;
    ScopedPrompt installed(recorder);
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
    CurrentPrompt().ShowAssertionReport({"Conversioni", "CConversioni", "F()"});
    ASSERT_EQ(recorder.Entries().size(), 1u);
    EXPECT_TRUE(recorder.Last().isAssertionReport);
    EXPECT_EQ(recorder.Last().request.text, "Conversioni\nCConversioni\nF()");
}

TEST(Prompt, AThreadsOwnPromptAnswersOnlyThatThreadsBoxes) {
    RecordingPrompt process;
    RecordingPrompt worker;
    ScopedPrompt installed(process);
    std::thread thread([&worker] {
        ScopedThreadPrompt own(worker);
        ShowMessage("from the worker", "Tillmate");
    });
    thread.join();
    ShowMessage("from the main thread", "Tillmate");
    EXPECT_EQ(worker.Texts(), (std::vector<std::string>{"from the worker"}));
    EXPECT_EQ(process.Texts(), (std::vector<std::string>{"from the main thread"}));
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
    EXPECT_FALSE(Offers(PromptButtons::Ok, PromptAnswer::Cancel));
}
