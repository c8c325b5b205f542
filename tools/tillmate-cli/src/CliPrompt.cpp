/*
 * Answers the session's questions on the command line: Show writes the caption and text to the
 * error stream, then takes the answer from the policy (--yes, --no or ask). Asking reads the
 * terminal until it gets a choice, an empty line, the end of the input or Ctrl+C. One lock
 * serializes the questions so that callers on several threads never interleave their lines.
 */
#include "cli/CliPrompt.h"

#include <string>
#include <vector>

#include "Interrupt.h"
#include "platform/Windows1252.h"

namespace tm_cli {

using tm_platform::PromptAnswer;
using tm_platform::PromptButtons;

namespace {

// The words shown in the choice list and matched against what the user types.
const char* Word(PromptAnswer answer) {
    switch (answer) {
        case PromptAnswer::Ok:
            return "OK";
        case PromptAnswer::Cancel:
            return "Cancel";
        case PromptAnswer::Yes:
            return "Yes";
        case PromptAnswer::No:
            return "No";
        case PromptAnswer::Retry:
            return "Retry";
        case PromptAnswer::Abort:
            return "Abort";
        case PromptAnswer::Ignore:
            return "Ignore";
    }
    return "?";
}

// The order matters: the list prints in it and typed prefixes are tried in it.
std::vector<PromptAnswer> Choices(PromptButtons buttons) {
    switch (buttons) {
        case PromptButtons::Ok:
            return {PromptAnswer::Ok};
        case PromptButtons::OkCancel:
            return {PromptAnswer::Ok, PromptAnswer::Cancel};
        case PromptButtons::YesNo:
            return {PromptAnswer::Yes, PromptAnswer::No};
        case PromptButtons::YesNoCancel:
            return {PromptAnswer::Yes, PromptAnswer::No, PromptAnswer::Cancel};
        case PromptButtons::RetryCancel:
            return {PromptAnswer::Retry, PromptAnswer::Cancel};
        case PromptButtons::AbortRetryIgnore:
            return {PromptAnswer::Abort, PromptAnswer::Retry, PromptAnswer::Ignore};
    }
    return {PromptAnswer::Ok};
}

// ASCII only, so matching works the same under any locale.
char Lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return std::string();
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

}  // namespace

// The answer for --yes: the first button, except that Abort/Retry/Ignore retries instead of
// aborting.
PromptAnswer CliPrompt::GoOnAnswer(PromptButtons buttons) {
    switch (buttons) {
        case PromptButtons::AbortRetryIgnore:
            return PromptAnswer::Retry;
        default:
            return tm_platform::FirstAnswerOf(buttons);
    }
}

// The answer when nobody agrees: Cancel, No or Abort, and OK when that is the only button.
PromptAnswer CliPrompt::SafeAnswer(PromptButtons buttons) {
    switch (buttons) {
        case PromptButtons::Ok:
            return PromptAnswer::Ok;
        case PromptButtons::OkCancel:
        case PromptButtons::RetryCancel:
            return PromptAnswer::Cancel;
        case PromptButtons::YesNo:
        case PromptButtons::YesNoCancel:
            return PromptAnswer::No;
        case PromptButtons::AbortRetryIgnore:
            return PromptAnswer::Abort;
    }
    return PromptAnswer::Ok;
}

PromptAnswer CliPrompt::Show(const tm_platform::PromptRequest& request) {
    std::lock_guard lock(m_lock);
    // The hook runs under the lock and before any text, so, for example, a transfer's open
    // progress bar is ended first.
    if (m_beforeShow) m_beforeShow();
    std::ostream& err = m_io.err;
    err << tm_platform::Win1252ToUtf8(request.caption) << ": "
        << tm_platform::Win1252ToUtf8(request.text);
    // A plain message needs no answer under any policy.
    if (request.buttons == PromptButtons::Ok) {
        err << "\n" << std::flush;
        return PromptAnswer::Ok;
    }
    const std::vector<PromptAnswer> choices = Choices(request.buttons);
    err << " [";
    for (std::size_t i = 0; i < choices.size(); ++i) err << (i ? "/" : "") << Word(choices[i]);
    err << "] ";
    PromptAnswer answer = SafeAnswer(request.buttons);
    switch (m_policy) {
        case AnswerPolicy::Yes:
            answer = GoOnAnswer(request.buttons);
            break;
        case AnswerPolicy::No:
            break;
        case AnswerPolicy::Ask:
            // Without a terminal, asking falls back to the safe answer below.
            if (m_io.interactive) {
                err << std::flush;
                return AskTerminal(request);
            }
            break;
    }
    // Here only Ctrl+C raises a job's stop question: with nobody to answer it, the job stops.
    if (request.stopAnswer) answer = *request.stopAnswer;
    err << Word(answer) << "\n" << std::flush;
    return answer;
}

PromptAnswer CliPrompt::AskTerminal(const tm_platform::PromptRequest& request) {
    const PromptButtons buttons = request.buttons;
    const std::vector<PromptAnswer> choices = Choices(buttons);
    // Counted before reading, so a Ctrl+C during this question shows up as a change after the
    // loop.
    const unsigned interruptsBefore = InterruptGuard::Count();
    std::string line;
    while (std::getline(m_io.in, line)) {
        const std::string typed = Trimmed(line);
        if (typed.empty()) break;
        // Typed text matches a choice when it is a case-blind prefix of its word: "y" gives Yes
        // and "RE" gives Retry. The first choice that matches wins, so "a" on Abort/Retry/Ignore
        // is Abort.
        for (PromptAnswer choice : choices) {
            const std::string word = Word(choice);
            bool matches = typed.size() <= word.size();
            for (std::size_t i = 0; matches && i < typed.size(); ++i)
                matches = Lower(typed[i]) == Lower(word[i]);
            if (matches) return choice;
        }
        // Anything else asks again, for example "Please answer Yes, No or Cancel: ", and the loop
        // reads the next line.
        m_io.err << "Please answer ";
        for (std::size_t i = 0; i < choices.size(); ++i)
            m_io.err << (i ? (i + 1 == choices.size() ? " or " : ", ") : "") << Word(choices[i]);
        m_io.err << ": " << std::flush;
    }
    if (InterruptGuard::Count() != interruptsBefore) {
        // Ctrl+C at the question: it stops what asked (a stop question's stop answer, else
        // the safe one, and the stop request stays raised for the job), and the input is
        // readable again for the questions that follow.
        m_io.in.clear();
        if (m_io.resetInput) m_io.resetInput();
        const PromptAnswer answer = request.stopAnswer.value_or(SafeAnswer(buttons));
        m_io.err << Word(answer) << "\n" << std::flush;
        return answer;
    }
    // No answer (an empty line or the end of the input): the safe one.
    const PromptAnswer answer = SafeAnswer(buttons);
    m_io.err << Word(answer) << "\n" << std::flush;
    return answer;
}

}  // namespace tm_cli
