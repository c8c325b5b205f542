/*
 * Checks a document's version against the release the register reports; a failed read for which
 * FailureTold() holds returns 0 without reaching the compatibility check.
 */
#include "transfer/RegisterRelease.h"

#include "transfer/PrintersKx400.h"
#include "transfer/ReleaseVersion.h"

namespace tm_transfer {

int CheckRegisterRelease(CPrintersKx400& printer, const std::string& documentVersion,
                         int nationality, tm_platform::PromptOwner owner) {
    const std::string release = printer.GetReleaseSwKx400();
    if (release == CPrintersKx400::kError && printer.FailureTold()) return 0;
    return CheckReleaseCompatibility(documentVersion, release, nationality, owner);
}

}  // namespace tm_transfer
