/*
 * Checks a pause given as whole milliseconds or as a low-high range, and stores it as a line's
 * read-pause bounds. It also renders a line's settings as one comma-separated phrase. ParsePauses
 * relies on the local helper, which accepts only a complete decimal number of at most one hour.
 */
#include "sim/LineBehaviour.h"

#include <charconv>

namespace tm_sim {

namespace {

// Succeeds only if from_chars consumes every character and the value is at most 3,600,000 ms.
// Empty text, "12x" or "-5" fail, and value is left untouched.
bool Milliseconds(std::string_view text, std::chrono::milliseconds& value) {
    unsigned long number = 0;
    const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (text.empty() || problem != std::errc() || end != text.data() + text.size() ||
        number > 3'600'000)
        return false;
    value = std::chrono::milliseconds(number);
    return true;
}

}  // namespace

bool LineBehaviour::ParsePauses(const std::string& text, LineBehaviour& line, std::string* error) {
    const std::size_t dash = text.find('-');
    std::chrono::milliseconds low{0};
    std::chrono::milliseconds high{0};
    // Without a dash the one number sets both bounds, so "50" gives 50-50. "20-200" splits at the
    // first dash, and "20-" fails on its empty high part.
    const bool parsed = dash == std::string::npos
                            ? Milliseconds(text, low) && Milliseconds(text, high)
                            : Milliseconds(std::string_view(text).substr(0, dash), low) &&
                                  Milliseconds(std::string_view(text).substr(dash + 1), high);
    // A reversed range such as "200-20" is refused, and the line keeps its previous bounds on any
    // failure.
    if (!parsed || high < low) {
        if (error) *error = "\"" + text + "\" is not a pause in ms, such as 50 or 20-200";
        return false;
    }
    line.readPauseMin = low;
    line.readPauseMax = high;
    return true;
}

std::string LineBehaviour::Describe() const {
    std::string text;
    // The separator goes only before later parts, and the result is empty when no behaviour is
    // set.
    auto add = [&](const std::string& part) { text += (text.empty() ? "" : ", ") + part; };
    if (ReadsInBursts())
        add("reads every " + std::to_string(readPauseMin.count()) + "-" +
            std::to_string(readPauseMax.count()) + " ms");
    // A zero duration counts as unset and adds no part.
    if (replyDelay.count()) add("answers after " + std::to_string(replyDelay.count()) + " ms");
    if (paceInput) add("takes input at the line rate");
    if (fallbackAfter.count())
        add("back at 9600 after " + std::to_string(fallbackAfter.count()) + " ms of silence");
    return text;
}

}  // namespace tm_sim
