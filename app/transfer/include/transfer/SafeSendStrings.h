#pragma once
// The message texts of the safe send: the backup before it, the preview, the verification
// after it and the restore.

#include <string>

#include "platform/StringTable.h"

namespace tm_transfer {

enum SafeSendStringId : unsigned {
    kStrBackupCaption = 61800,
    kStrNotTouched = 61801,
    kStrBackupFolderError = 61802,  // %s folder, %s reason
    kStrBackupWriteError = 61803,   // %s file
    kStrBackupReadError = 61804,    // %s file
    kStrBackupLoadError = 61805,
    kStrBackupStopped = 61806,
    kStrBackupIndexMismatch = 61807,

    kStrPreviewCaption = 61810,
    kStrPreviewNothing = 61811,
    kStrPreviewHeader = 61812,  // %d differences
    kStrPreviewAsk = 61813,

    kStrVerifyCaption = 61820,
    kStrVerified = 61821,        // %d bytes
    kStrVerifyMismatch = 61822,  // %d bytes, %s block list
    kStrVerifyReadError = 61823,
    kStrVerifyStopped = 61824,
    kStrRestoreFrom = 61825,  // %s backup
    kStrNoBackupMade = 61826,
    kStrVerifyOutsideTables = 61827,

    kStrRestoreCaption = 61830,
    kStrRestoreAsk = 61831,      // %s file
    kStrRestoreNoImage = 61832,  // %s file
    kStrRestoreDone = 61833,
    kStrRestoreOtherNationality = 61834,  // %s file, %s its nationality, %s the document's
    kStrRestoreAgain = 61835,             // %s file

    kStrDurationBackup = 61840,
    kStrDurationBackupVerify = 61841,
    kStrDurationVerify = 61842,

    kStrNothingWritten = 61850,
    kStrBlocksToWrite = 61851,  // %d blocks, %d of the image, %s duration
    kStrSendStoppedAt = 61852,  // %d block, %s blocks written
};

const tm_platform::StringTable& SafeSendStrings();
std::string SafeSendString(unsigned id);

}  // namespace tm_transfer
