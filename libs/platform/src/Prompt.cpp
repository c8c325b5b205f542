/*
 * Routes message prompts to whichever Prompt is current: the calling thread's own one set by
 * ThreadPrompt, else a process-wide one installed with SetPrompt, else a console prompt that
 * writes to stderr. ConsolePrompt never asks anyone: it picks the preset answer when the buttons
 * offer it, or else the first button's answer. RecordingPrompt keeps every request and replies
 * from a script of answers. FirstAnswerOf and Offers give both of them the same rules for default
 * and allowed answers.
 */
#include "platform/Prompt.h"

#include <atomic>
#include <cstdio>
#include <mutex>

#include "platform/Windows1252.h"

namespace tm_platform {

namespace {

// Atomic so SetPrompt on one thread and ProcessPrompt on another do not race. The Prompt is not
// owned and must outlive its installation.
std::atomic<Prompt*> g_installed{nullptr};
// Set and restored only by ThreadPrompt; each thread starts with none.
thread_local Prompt* t_threadPrompt = nullptr;

// Made on first use and kept for the whole program.
ConsolePrompt& DefaultPrompt() {
    static ConsolePrompt prompt;
    return prompt;
}

// Values outside the known icons also fall back to "message".
const char* IconWord(PromptIcon icon) {
    switch (icon) {
        case PromptIcon::Information: return "information";
        case PromptIcon::Warning: return "warning";
        case PromptIcon::Error: return "error";
        case PromptIcon::Question: return "question";
        case PromptIcon::None: break;
    }
    return "message";
}

const char* AnswerWord(PromptAnswer answer) {
    switch (answer) {
        case PromptAnswer::Ok: return "OK";
        case PromptAnswer::Cancel: return "Cancel";
        case PromptAnswer::Yes: return "Yes";
        case PromptAnswer::No: return "No";
        case PromptAnswer::Retry: return "Retry";
        case PromptAnswer::Abort: return "Abort";
        case PromptAnswer::Ignore: return "Ignore";
    }
    return "?";
}

}  // namespace

// The default report is an ordinary Error message with OK and Cancel; whatever the user answers is
// discarded.
void Prompt::ShowAssertionReport(const AssertionReport& report) {
    PromptRequest request;
    request.caption = "Error";
    request.text = "Runtime release assertion failed at:\n" + report.module + "\n" +
                   report.className + "\n" + report.function +
                   "\nThe program could not be property running!";
    request.icon = PromptIcon::Error;
    request.buttons = PromptButtons::OkCancel;
    Show(request);
}

// The answer of the first button of each set serves as the default choice, for example Abort for
// AbortRetryIgnore.
PromptAnswer FirstAnswerOf(PromptButtons buttons) {
    switch (buttons) {
        case PromptButtons::Ok:
        case PromptButtons::OkCancel: return PromptAnswer::Ok;
        case PromptButtons::YesNo:
        case PromptButtons::YesNoCancel: return PromptAnswer::Yes;
        case PromptButtons::RetryCancel: return PromptAnswer::Retry;
        case PromptButtons::AbortRetryIgnore: return PromptAnswer::Abort;
    }
    return PromptAnswer::Ok;
}

// True only when the answer is one of the buttons in the set; an unknown set offers nothing.
bool Offers(PromptButtons buttons, PromptAnswer answer) {
    switch (buttons) {
        case PromptButtons::Ok: return answer == PromptAnswer::Ok;
        case PromptButtons::OkCancel:
            return answer == PromptAnswer::Ok || answer == PromptAnswer::Cancel;
        case PromptButtons::YesNo: return answer == PromptAnswer::Yes || answer == PromptAnswer::No;
        case PromptButtons::YesNoCancel:
            return answer == PromptAnswer::Yes || answer == PromptAnswer::No ||
                   answer == PromptAnswer::Cancel;
        case PromptButtons::RetryCancel:
            return answer == PromptAnswer::Retry || answer == PromptAnswer::Cancel;
        case PromptButtons::AbortRetryIgnore:
            return answer == PromptAnswer::Abort || answer == PromptAnswer::Retry ||
                   answer == PromptAnswer::Ignore;
    }
    return false;
}

// A preset answer that the buttons do not offer is ignored; for example, a preset No with OkCancel
// gives Ok. The static mutex is shared by every ConsolePrompt, so lines from different threads do
// not interleave. Texts are converted from Windows-1252 to UTF-8 for the console. The answer is
// printed only when there was more than an OK button.
PromptAnswer ConsolePrompt::Show(const PromptRequest& request) {
    const PromptAnswer answer = m_hasAnswer && Offers(request.buttons, m_answer)
                                    ? m_answer
                                    : FirstAnswerOf(request.buttons);
    static std::mutex outputLock;
    std::lock_guard lock(outputLock);
    std::fprintf(stderr, "[%s] %s: %s", IconWord(request.icon),
                 Win1252ToUtf8(request.caption).c_str(), Win1252ToUtf8(request.text).c_str());
    if (request.buttons != PromptButtons::Ok) std::fprintf(stderr, " -> %s", AnswerWord(answer));
    std::fputc('\n', stderr);
    return answer;
}

// Every request is recorded first. Scripted answers are used from the front, one per request,
// whatever the buttons offer; with the script used up, the first button's answer is given.
PromptAnswer RecordingPrompt::Show(const PromptRequest& request) {
    std::lock_guard lock(m_lock);
    m_entries.push_back(Entry{request, false, {}});
    if (!m_script.empty()) {
        const PromptAnswer answer = m_script.front();
        m_script.erase(m_script.begin());
        return answer;
    }
    return FirstAnswerOf(request.buttons);
}

// Recorded without the header text and flagged as an assertion report; no scripted answer is used
// up.
void RecordingPrompt::ShowAssertionReport(const AssertionReport& report) {
    Entry entry;
    entry.request.caption = "Error";
    entry.request.text = report.module + "\n" + report.className + "\n" + report.function;
    entry.request.icon = PromptIcon::Error;
    entry.request.buttons = PromptButtons::OkCancel;
    entry.isAssertionReport = true;
    entry.report = report;
    std::lock_guard lock(m_lock);
    m_entries.push_back(std::move(entry));
}

// Gives the texts in the order they were shown, assertion reports included.
std::vector<std::string> RecordingPrompt::Texts() const {
    std::vector<std::string> texts;
    for (const Entry& entry : m_entries) texts.push_back(entry.request.text);
    return texts;
}

// The thread's own prompt takes precedence over the process-wide one.
Prompt& CurrentPrompt() {
    return t_threadPrompt ? *t_threadPrompt : ProcessPrompt();
}

Prompt& ProcessPrompt() {
    Prompt* prompt = g_installed.load();
    return prompt ? *prompt : DefaultPrompt();
}

// Keeps the thread's previous prompt and restores it on destruction, so nested scopes unwind in
// order. Because the slot is thread_local, the object must be destroyed on the thread that made
// it.
ThreadPrompt::ThreadPrompt(Prompt& prompt) : m_previous(t_threadPrompt) {
    t_threadPrompt = &prompt;
}

ThreadPrompt::~ThreadPrompt() {
    t_threadPrompt = m_previous;
}

// Returns the previous prompt; passing nullptr brings back the console default.
Prompt* SetPrompt(Prompt* prompt) { return g_installed.exchange(prompt); }

// Builds the request from the arguments and shows it through the calling thread's current prompt.
PromptAnswer ShowMessage(const std::string& text, const std::string& caption, PromptIcon icon,
                         PromptButtons buttons, PromptOwner owner) {
    PromptRequest request;
    request.owner = owner;
    request.caption = caption;
    request.text = text;
    request.icon = icon;
    request.buttons = buttons;
    return CurrentPrompt().Show(request);
}

}  // namespace tm_platform
