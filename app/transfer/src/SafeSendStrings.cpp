/*
 * Holds the English texts for the backup, preview, verification, restore and duration messages,
 * keyed by their kStr ids, in one table built on first use. Texts with %d and %s are format
 * strings that callers fill through FormatTableText, so the kind and order of their fields must
 * match the arguments passed. For example, the blocks-to-write text takes two ints and a string,
 * as WriteLine passes them. The send-stopped text takes a block number and a list text, as
 * StoppedLine passes them.
 */
#include "transfer/SafeSendStrings.h"

namespace tm_transfer {

const tm_platform::StringTable& SafeSendStrings() {
    // A function-local static, so the table is built once, on the first call, with the thread-safe
    // initialisation the language guarantees, and it lives until the program ends.
    static const tm_platform::StringTable table{
        {kStrBackupCaption, "Backup before send"},
        {kStrNotTouched, "The send was stopped before writing: the register was not touched."},
        {kStrBackupFolderError, "The backup folder %s cannot be used: %s."},
        {kStrBackupWriteError, "The backup of the register's memory could not be written to %s."},
        {kStrBackupReadError,
         "The backup written to %s could not be read back equal to the register's memory."},
        {kStrBackupLoadError, "The register's memory could not be read for the backup."},
        {kStrBackupStopped, "The backup was stopped before its end."},
        {kStrBackupIndexMismatch,
         "The register's memory is laid out differently from the document's image, so the "
         "document cannot be sent to this register."},

        {kStrPreviewCaption, "Send preview"},
        {kStrPreviewNothing,
         "The register already holds the programming of this document: no table, record or "
         "field differs.\nDo you want to send it anyway?"},

        {kStrPreviewHeader,
         "Changes to the register's programming: %d (register -> document)"},
        {kStrPreviewAsk, "Do you want to send these changes to the register?"},

        {kStrVerifyCaption, "Verify send"},
        {kStrVerified, "Verified: the register holds the %d bytes sent."},
        {kStrVerifyMismatch,
         "Verification failed: %d bytes read back from the register differ from the image sent, "
         "in blocks %s (sent -> register):"},
        {kStrVerifyReadError,
         "Verification failed: the register's memory could not be read back, so the send is not "
         "verified."},
        {kStrVerifyStopped,
         "The verification was stopped before its end: the send is not verified."},
        {kStrRestoreFrom, "To undo the send, restore the register from the backup %s."},
        {kStrNoBackupMade, "No backup was made before this send."},
        {kStrVerifyOutsideTables, "The differences lie outside the tables."},

        {kStrRestoreCaption, "Restore register from backup"},
        {kStrRestoreAsk,
         "The register's memory will be replaced with the backup %s.\nDo you want to continue?"},
        {kStrRestoreNoImage,
         "The document %s holds no image of a register's memory: it cannot be restored."},
        {kStrRestoreDone, "The register was restored from the backup."},
        {kStrRestoreAgain,
         "The register's memory may be partly written: restore it again from the backup %s."},
        {kStrRestoreOtherNationality,
         "The backup %s is of a register of %s; this document talks to a register of %s."},

        {kStrDurationBackup, "backup and send"},
        {kStrDurationBackupVerify, "backup, send and verification"},
        {kStrDurationVerify, "send and verification"},

        {kStrNothingWritten,
         "The register already holds this image byte for byte: nothing was written."},
        {kStrBlocksToWrite, "Blocks to write: %d of %d (%s)."},
        {kStrSendStoppedAt, "The send stopped at block %d; blocks written before it: %s."},
    };
    return table;
}

// These ids belong to this table. Transfer texts come from TransferString, and the callers in
// SafeSend pair each id with its own table's function.
std::string SafeSendString(unsigned id) {
    return SafeSendStrings().Get(id);
}

}  // namespace tm_transfer
