#pragma once
// Shared fixture of the conversion tests: every box goes to a recorder, so a test can assert
// the exact report a user would see.

#include <gtest/gtest.h>

#include <string>

#include "conv/Conversioni.h"
#include "conv/ReleaseAssertion.h"
#include "platform/Prompt.h"

class ConvTest : public ::testing::Test {
  protected:
    // Runs action, which must raise the release assertion of the conversion library with the
    // given function text: the report shows module, class, function, then the exception
    // carries the same three texts.
    template <typename Action>
    void ExpectAssertion(Action action, const std::string& function) {
        m_prompt.Clear();
        try {
            action();
            ADD_FAILURE() << "no release assertion for " << function;
            return;
        } catch (const CReleaseAssertion& failure) {
            EXPECT_EQ(failure.Module(), "Conversioni");
            EXPECT_EQ(failure.ClassName(), "CConversioni");
            EXPECT_EQ(failure.Function(), function);
        }
        ASSERT_EQ(m_prompt.Entries().size(), 1u);
        const auto& entry = m_prompt.Last();
        EXPECT_TRUE(entry.isAssertionReport);
        EXPECT_EQ(entry.report.module, "Conversioni");
        EXPECT_EQ(entry.report.className, "CConversioni");
        EXPECT_EQ(entry.report.function, function);
    }

    void ExpectNoBox() { EXPECT_TRUE(m_prompt.Entries().empty()); }

    tm_platform::RecordingPrompt m_prompt;
    tm_platform::ScopedPrompt m_installed{m_prompt};
    CConversioni m_conv;
};
