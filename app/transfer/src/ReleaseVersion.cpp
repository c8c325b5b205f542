/*
 * Turns the firmware release text a register reports into a document data version, and checks a
 * document's version against it. A release is valid only when CConversioni::IsRelease accepts it.
 * Its number is made of its digits read in order and is looked up in a table of inclusive ranges.
 * Numbers above the newest row count as too new and map to the version a new document gets for the
 * nationality. Every box shows with the program's caption.
 */
#include "transfer/ReleaseVersion.h"

#include <cctype>

#include "conv/Conversioni.h"
#include "transfer/TransferStrings.h"

namespace tm_transfer {

namespace {

using tm_platform::PromptAnswer;
using tm_platform::PromptButtons;
using tm_platform::PromptIcon;

// An inclusive range of release numbers that share one data version.
struct VersionSpan {
    int first;
    int last;
    const char* version;
};

// Releases 190-199 and below 120 have no row: their memory is unknown to this program.
constexpr VersionSpan kVersionSpans[] = {
    {120, 139, "1.0"}, {140, 149, "1.1"}, {150, 159, "1.2"}, {160, 169, "1.3"}, {170, 179, "1.4"},
    {180, 189, "1.5"}, {200, 209, "2.0"}, {210, 219, "2.1"}, {220, 229, "2.2"},
};
// Any release number above this counts as TooNew rather than unknown; it equals the last row's
// upper bound.
constexpr int kNewestKnownRelease = 229;

PromptAnswer Show(tm_platform::PromptOwner owner, const std::string& text, PromptIcon icon,
                  PromptButtons buttons = PromptButtons::Ok) {
    return tm_platform::ShowMessage(text, TransferString(kStrTillmateCaption), icon, buttons,
                                    owner);
}

void ShowReleaseNotValid(const std::string& release, tm_platform::PromptOwner owner) {
    Show(owner, tm_platform::FormatTableText(TransferString(kStrReleaseNotValid), release.c_str()),
         PromptIcon::Error);
}

}  // namespace

// Rows are searched in order; a number in a gap or below 120 comes back with the row as
// default-constructed. Example: 185 lies in 180-189 and gives "1.5" with oldFirmware false, while
// 125 gives "1.0" with oldFirmware true, since only the row starting at 120 sets it.
ReleaseRow RowOfRelease(int releaseNumber) {
    ReleaseRow row;
    if (releaseNumber > kNewestKnownRelease) {
        row.kind = ReleaseRow::Kind::TooNew;
        return row;
    }
    for (const VersionSpan& span : kVersionSpans) {
        if (releaseNumber >= span.first && releaseNumber <= span.last) {
            row.kind = ReleaseRow::Kind::Version;
            row.version = span.version;
            row.oldFirmware = span.first == 120;
            return row;
        }
    }
    return row;
}

// Returns -1 for text IsRelease rejects. Otherwise every digit is gathered and any other character
// is skipped, so the digits 2, 1, 5 in that order give 215.
int ReleaseNumber(const std::string& release) {
    if (!CConversioni::IsRelease(release)) return -1;
    int number = 0;
    for (char c : release) {
        if (std::isdigit(static_cast<unsigned char>(c))) number = number * 10 + (c - '0');
    }
    return number;
}

std::string NewDocumentVersion(int nationality) {
    // Nationality 10 gets "2.2"; every other code gets "2.1".
    return nationality == 10 ? "2.2" : "2.1";
}

// An invalid release shows the not-valid box before returning kVersionError. A not-managed release
// returns kVersionError without a box.
std::string DataVersionFromRelease(const std::string& release, int nationality,
                                   tm_platform::PromptOwner owner) {
    const int number = ReleaseNumber(release);
    if (number < 0) {
        ShowReleaseNotValid(release, owner);
        return kVersionError;
    }
    const ReleaseRow row = RowOfRelease(number);
    switch (row.kind) {
        case ReleaseRow::Kind::Version:
            if (row.oldFirmware) Show(owner, TransferString(kStrOldFirmware), PromptIcon::Warning);
            return row.version;
        case ReleaseRow::Kind::TooNew:
            // A too-new release is used only when the user answers OK; the data version then
            // follows the nationality.
            if (Show(owner, TransferString(kStrNewFirmwareAsk), PromptIcon::Warning,
                     PromptButtons::OkCancel) != PromptAnswer::Ok)
                return kVersionStopByUser;
            return NewDocumentVersion(nationality);
        case ReleaseRow::Kind::NotManaged:
            break;
    }
    return kVersionError;
}

// Returns 1 only when the document's version equals the row's version, or, for a too-new release,
// the new-document version. An invalid release shows the not-valid box; any other mismatch shows
// the incompatible box.
int CheckReleaseCompatibility(const std::string& documentVersion, const std::string& release,
                              int nationality, tm_platform::PromptOwner owner) {
    const int number = ReleaseNumber(release);
    if (number < 0) {
        ShowReleaseNotValid(release, owner);
        return 0;
    }
    const ReleaseRow row = RowOfRelease(number);
    bool same = false;
    switch (row.kind) {
        case ReleaseRow::Kind::Version:
            same = documentVersion == row.version;
            break;
        case ReleaseRow::Kind::TooNew:
            same = documentVersion == NewDocumentVersion(nationality);
            break;
        case ReleaseRow::Kind::NotManaged:
            break;
    }
    if (same) return 1;
    Show(owner, TransferString(kStrReleaseIncompatible), PromptIcon::Error);
    return 0;
}

void ShowReleaseNotManaged(tm_platform::PromptOwner owner) {
    Show(owner, TransferString(kStrReleaseNotManaged), PromptIcon::Error, PromptButtons::OkCancel);
}

}  // namespace tm_transfer
