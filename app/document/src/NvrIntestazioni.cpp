/*
 * Copies the heading lines between a HeadingLines record and one image area. The lines lie back to
 * back, each kWidth bytes wide.
 */
#include "document/NvrIntestazioni.h"

#include "NvrFields.h"

using namespace tm_document;

int CNvrIntestazioni::LoadFromNvr(HeadingLines& intestazione, NvrArea pNvr) {
    // The area must hold the whole lines array before any line is touched. If it doesn't, nothing
    // is converted and 0 comes back.
    if (!AreaPresent(pNvr) || !AreaHolds(pNvr, sizeof intestazione.lines, "NvrIntestazioni",
                                         "CNvrIntestazioni", "LoadFromNvr()")) {
        return 0;
    }
    for (int i = 0; i < HeadingLines::kLines; ++i) {
        // Line i starts at byte i * kWidth.
        LoadText(intestazione.lines[i], pNvr.data() + i * HeadingLines::kWidth,
                 HeadingLines::kWidth);
    }
    return 1;
}

int CNvrIntestazioni::SaveToNvr(const HeadingLines& intestazione, NvrArea pNvr) {
    if (!AreaPresent(pNvr) || !AreaHolds(pNvr, sizeof intestazione.lines, "NvrIntestazioni",
                                         "CNvrIntestazioni", "SaveToNvr()")) {
        return 0;
    }
    for (int i = 0; i < HeadingLines::kLines; ++i) {
        SaveText(pNvr.data() + i * HeadingLines::kWidth, intestazione.lines[i],
                 HeadingLines::kWidth);
    }
    return 1;
}
