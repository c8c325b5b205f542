#include "fleet/FleetPreviewText.h"

namespace tm_fleet {

std::string PreviewsText(const FleetPlan& plan, const std::vector<FleetPreview>& previews) {
    std::string text;
    std::vector<bool> listed(previews.size(), false);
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
        for (const std::string& note : previews[k].notes) text += "  (" + note + ")\n";
        for (const std::string& line : previews[k].lines) text += "  " + line + "\n";
    }
    return text;
}

}  // namespace tm_fleet
