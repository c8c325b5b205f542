#pragma once
// The streams a command talks through and whether a person sits at them. The program passes
// the process's streams; the tests pass string streams.

#include <functional>
#include <iostream>

namespace tm_cli {

struct CliIo {
    std::istream& in;
    std::ostream& out;
    std::ostream& err;
    // A person can answer questions on `in` and watches `err` (a progress bar redraws in place).
    bool interactive = false;
    // Turns the terminal's echo of typed characters off (false) and on again, for passwords;
    // empty where there is no terminal.
    std::function<void(bool on)> setEcho;
    // Makes `in` readable again after a read that an interrupt cut short; empty where the
    // stream needs no more than its own clear().
    std::function<void()> resetInput;
};

}  // namespace tm_cli
