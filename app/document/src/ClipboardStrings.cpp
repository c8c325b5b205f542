/*
 * Holds the clipboard messages in one table that is built on first use and handed out by
 * reference. ClipboardString looks up a single text by its id. Several texts carry %s slots that
 * the caller fills in order; the sheet text for another page takes the page name twice.
 */
#include "document/ClipboardStrings.h"

namespace tm_document {

// The table is a function-local static, so it is built once, on the first call from either
// function, and every later call returns that same object.
const tm_platform::StringTable& ClipboardStrings() {
    static const tm_platform::StringTable table{
        {kStrClipSourceNotValid, "Source data type not valid for this operation."},
        {kStrClipDestinationNotValid, "Data destination no valid. Copy operation not possible."},
        {kStrClipNationality,
         "Past operation is possible only between document with same nationality!\nOperation "
         "not possible!"},
        {kStrClipVersionNewer,
         "It is not possible to copy data from a document version most recently to a document "
         "version minus recently."},
        {kStrClipNvrNotTransferredInvoice,
         "The Nvr stored into origin document is not compatible with the Nvr of destination "
         "document.\nIt will not transfert.\nIf you have a recording invoice option enable, the "
         "recording invoice buffer will be save."},
        {kStrClipNvrNotTransferred,
         "The Nvr stored into origin document is not compatible with the Nvr of destination "
         "document.\nIt will not transfert."},
        {kStrClipVerifyEuro, "Verify if the change euro value is correctly pasted."},
        {kStrClipPayloadNotValid,
         "The data on the clipboard cannot be pasted: %s.\nThe document is left as it was."},
        {kStrClipConventionVersion,
         "Conventions can be pasted only between documents of the same version!\nOperation not "
         "possible!"},
        {kStrClipNotLastCopy, "the clipboard no longer holds the data of the last copy"},
        {kStrClipPasteDocument,
         "Paste the whole document from the clipboard into this document?\nIt replaces every "
         "table, the options, the receipt heading and the Nvr image of this document; its cover "
         "stays as it is.\nYes pastes, No leaves the document as it is."},
        {kStrClipSheetOtherPage,
         "The clipboard holds the table of the \"%s\" page, and another page is on show.\nPaste "
         "it into the \"%s\" page of this document?"},
        {kStrClipSheetNoPage,
         "The clipboard holds the table of the \"%s\" page, which this document does not have."
         "\nNothing was pasted."},
    };
    return table;
}

// Returns a copy of the text stored under id. Ids come from the kStrClip constants used as the
// table's keys.
std::string ClipboardString(unsigned id) {
    return ClipboardStrings().Get(id);
}

}  // namespace tm_document
