#pragma once
// The data version that a register's firmware release keeps its memory in, and the check that
// a document's data suit the register before anything is exchanged.

#include <string>

#include "platform/Prompt.h"

namespace tm_transfer {

// Results of DataVersionFromRelease besides a version text.
inline constexpr const char* kVersionError = "ERROR";
inline constexpr const char* kVersionStopByUser = "STOP_BY_USER";

// One row of the table of releases.
struct ReleaseRow {
    enum class Kind { Version, TooNew, NotManaged };
    Kind kind = Kind::NotManaged;
    std::string version;       // for Kind::Version
    bool oldFirmware = false;  // 1.0: the user is told to upgrade
};

// The row of a release number (the release text without its dots, read as a number).
ReleaseRow RowOfRelease(int releaseNumber);
// The release number of a release text, or -1 when the text is no release.
int ReleaseNumber(const std::string& release);
// The version of a new document of this nationality: "2.2" for ITALY, "2.1" for the others.
std::string NewDocumentVersion(int nationality);

// The data version for a document loaded from a register with this release: a version text,
// "ERROR" (no release, or a release no version manages; the caller tells the user) or
// "STOP_BY_USER" (the user declined a release newer than the table). Shows the invalid-release
// message, the old-firmware warning and the too-new question.
std::string DataVersionFromRelease(const std::string& release, int nationality,
                                   tm_platform::PromptOwner owner);

// 1 when the document's version and the register's release stand in the same row of the
// table; else 0 after the incompatibility message (or the invalid-release message when the
// release is no release text).
int CheckReleaseCompatibility(const std::string& documentVersion, const std::string& release,
                              int nationality, tm_platform::PromptOwner owner);

// "The Kx400 data are not manage by this software version. ..." (the load job's answer to
// "ERROR"); error icon, OK/Cancel, the answer is not used.
void ShowReleaseNotManaged(tm_platform::PromptOwner owner);

}  // namespace tm_transfer
