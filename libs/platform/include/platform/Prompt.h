#pragma once
// The one road for every message box of the system: libraries ask, the front end answers.

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace tm_platform {

enum class PromptIcon { None, Information, Warning, Error, Question };
enum class PromptButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore };
enum class PromptAnswer { Ok, Cancel, Yes, No, Retry, Abort, Ignore };

// The window a box belongs to; opaque below the GUI, which maps it to its own widget.
// Null means "no owner" (the front end then uses its main window).
using PromptOwner = const void*;

// All texts are the system's 8-bit Windows-1252 strings; front ends convert at display time.
struct PromptRequest {
    PromptOwner owner = nullptr;
    std::string caption;
    std::string text;
    PromptIcon icon = PromptIcon::None;
    PromptButtons buttons = PromptButtons::Ok;
    // A job's question whether to stop ("break the send?"): the answer that stops the job. A
    // front end where only an interrupt raises the question answers it so when nobody can.
    std::optional<PromptAnswer> stopAnswer;
};

// The report shown when an internal check fails: where it failed, in this order.
struct AssertionReport {
    std::string module = "NO File";
    std::string className = "NO Obj Name";
    std::string function = "No Proc. Name";
};

class Prompt {
public:
    virtual ~Prompt() = default;
    virtual PromptAnswer Show(const PromptRequest& request) = 0;
    // The modal report of a failed internal check; by default a plain error box.
    virtual void ShowAssertionReport(const AssertionReport& report);
};

// Prints every box to standard error and answers with the first button
// (Ok, Yes, Retry or Abort), or with what SetDefaultAnswer chose when the box offers it.
class ConsolePrompt : public Prompt {
public:
    PromptAnswer Show(const PromptRequest& request) override;
    void SetAnswerForQuestions(PromptAnswer answer) { m_answer = answer; m_hasAnswer = true; }

private:
    PromptAnswer m_answer = PromptAnswer::Ok;
    bool m_hasAnswer = false;
};

// For tests: keeps every box and answers from a script (then with the first button).
class RecordingPrompt : public Prompt {
public:
    struct Entry {
        PromptRequest request;
        bool isAssertionReport = false;
        AssertionReport report;
    };

    PromptAnswer Show(const PromptRequest& request) override;
    void ShowAssertionReport(const AssertionReport& report) override;

    void QueueAnswer(PromptAnswer answer) {
        std::lock_guard lock(m_lock);
        m_script.push_back(answer);
    }
    const std::vector<Entry>& Entries() const { return m_entries; }
    std::vector<std::string> Texts() const;
    const Entry& Last() const { return m_entries.back(); }
    void Clear() {
        std::lock_guard lock(m_lock);
        m_entries.clear();
        m_script.clear();
    }

private:
    std::mutex m_lock;  // workers may ask while the test thread waits
    std::vector<Entry> m_entries;
    std::vector<PromptAnswer> m_script;
};

// The first button of a box: what a box answers when nobody chose.
PromptAnswer FirstAnswerOf(PromptButtons buttons);
bool Offers(PromptButtons buttons, PromptAnswer answer);

// The prompt of the calling thread: the one a ThreadPrompt installed on it, else the process's.
Prompt& CurrentPrompt();
// The prompt installed for the process; a ConsolePrompt until a front end or a test installs
// its own.
Prompt& ProcessPrompt();
// Installs prompt (not owned); null puts the console prompt back. Returns the previous one.
Prompt* SetPrompt(Prompt* prompt);

// Shorthand for the common box.
PromptAnswer ShowMessage(const std::string& text, const std::string& caption,
                         PromptIcon icon = PromptIcon::None,
                         PromptButtons buttons = PromptButtons::Ok, PromptOwner owner = nullptr);

// Installs a prompt for the life of a scope (tests).
class ScopedPrompt {
public:
    explicit ScopedPrompt(Prompt& prompt) : m_previous(SetPrompt(&prompt)) {}
    ~ScopedPrompt() { SetPrompt(m_previous); }
    ScopedPrompt(const ScopedPrompt&) = delete;
    ScopedPrompt& operator=(const ScopedPrompt&) = delete;

private:
    Prompt* m_previous;
};

// Installs a prompt for the boxes asked on the calling thread only, for the life of a scope
// (scopes nest): a register session sends every box of its thread to its own front end while
// other threads keep theirs.
class ThreadPrompt {
public:
    explicit ThreadPrompt(Prompt& prompt);
    ~ThreadPrompt();
    ThreadPrompt(const ThreadPrompt&) = delete;
    ThreadPrompt& operator=(const ThreadPrompt&) = delete;

private:
    Prompt* m_previous;
};

}  // namespace tm_platform
