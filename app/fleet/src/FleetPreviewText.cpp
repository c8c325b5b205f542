/*
 * Renders previews as the text of the fleet's one question, grouping registers whose preview lines
 * are equal under one heading of names and ports.
 */
#include "fleet/FleetPreviewText.h"

namespace tm_fleet {

namespace {

// A question's first line that says something.
std::string FirstLine(const std::string& text) {
    // Skips empty lines: "\n\nNo link\nmore" gives "No link". A text of only newlines comes back
    // whole.
    std::size_t from = 0;
    for (std::size_t cut; from < text.size(); from = cut + 1) {
        cut = text.find('\n', from);
        if (cut == std::string::npos) cut = text.size();
        if (cut > from) return text.substr(from, cut - from);
    }
    return text;
}

}  // namespace

std::string PreviewsText(const FleetPlan& plan, const std::vector<FleetPreview>& previews) {
    std::string text;
    std::vector<bool> listed(previews.size(), false);
    // Each preview not yet listed starts a group and claims every later preview with the same
    // lines; only the group's first preview supplies the notes.
    for (std::size_t k = 0; k < previews.size(); ++k) {
        if (listed[k]) continue;
        std::string names;
        for (std::size_t j = k; j < previews.size(); ++j) {
            if (listed[j] || previews[j].lines != previews[k].lines) continue;
            listed[j] = true;
            const FleetRegister& reg = plan.registers.at(static_cast<std::size_t>(previews[j].index));
            names += (names.empty() ? "" : ", ") + reg.name + " (" + reg.port + ")";
        }
        if (!text.empty()) text += "\n";
        text += names + ":\n";
        for (const std::string& note : previews[k].notes) text += "  (" + FirstLine(note) + ")\n";
        for (const std::string& line : previews[k].lines) text += "  " + line + "\n";
    }
    return text;
}

}  // namespace tm_fleet
