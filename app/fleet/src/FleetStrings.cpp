/*
 * Holds the English text of every message the fleet code shows or reports, keyed by string id, and
 * looks one up by id. Texts with %d or %s slots are filled in order with the caller's values. Each
 * "Because" variant repeats its plain text with one trailing slot for the trouble the job last
 * reported.
 */
#include "fleet/FleetStrings.h"

namespace tm_fleet {

// A function-local static, so the table is built on the first call, only once even when several
// register threads call at the same time, and it lives until program exit.
const tm_platform::StringTable& FleetStrings() {
    static const tm_platform::StringTable table{
        {kStrNoName, "the register has no name"},
        {kStrNameTooLong, "the name is longer than %d characters"},
        {kStrNameBeginsWithDot, "the name \"%s\" begins with a dot; it must be a plain file name"},
        {kStrNameEndsWithDot, "the name \"%s\" ends with a dot or a blank"},
        {kStrNameControl, "the name holds a control character"},
        {kStrNameHoldsCharacter, "the name \"%s\" holds '%s'; it must be a plain file name"},
        {kStrNameDevice, "the name \"%s\" is a device name on Windows"},
        {kStrFileTooLarge, "the file is larger than a fleet file can be"},
        {kStrFileEmpty,
         "the file is empty; its first line must name the columns name,port,document"},
        {kStrColumnTwice, "the header names the column \"%s\" twice"},
        {kStrColumnMissing,
         "the header has no column \"%s\"; the first line must name the columns "
         "name,port,document"},
        {kStrRowTooLong, "the row has more fields than the header has columns"},
        {kStrTooManyRegisters, "a fleet holds at most %d registers"},
        {kStrNameTaken, "the name \"%s\" is already the name of line %d"},
        {kStrNoPort, "the register \"%s\" has no port"},
        {kStrPortTaken, "the port \"%s\" is already the port of line %d"},
        {kStrNoRegister, "the file names no register"},
        {kStrProblemLine, "line %d: %s"},

        {kStrPreviewLoad, "load its memory into %s"},
        {kStrPreviewClock, "set its clock to this computer's date and time"},

        {kStrStageDocument, "Document"},
        {kStrStageLoading, "Loading"},
        {kStrStageConnecting, "Connecting"},
        {kStrStageBackup, "Backup"},
        {kStrStageSending, "Sending"},
        {kStrStageVerifying, "Verifying"},
        {kStrStageSaving, "Saving"},
        {kStrStageClock, "Clock"},

        {kStrOutcomeSent, "sent"},
        {kStrOutcomeLoaded, "loaded"},
        {kStrOutcomeClockSet, "clock-set"},
        {kStrOutcomeFailed, "failed"},
        {kStrOutcomeSkipped, "skipped"},

        {kStrStoppedBeforeStart, "stopped before it started"},
        {kStrStoppedBeforeWrite, "stopped before it was written"},
        {kStrDeclinedSend, "not sent: the question was answered No"},
        {kStrDeclinedStart, "not started: the question was answered No"},
        {kStrStopped, "stopped: %s"},

        {kStrInternalError, "internal error in %s, %s, %s"},
        {kStrStoppedByInternalError, "stopped by an internal error"},
        {kStrStoppedByInternalErrorBecause, "stopped by an internal error: %s"},
        {kStrNoMemory, "not enough memory for this register"},
        {kStrNoMemoryBecause, "not enough memory for this register: %s"},
        {kStrDocumentNotOpened, "the document %s could not be opened"},
        {kStrDocumentNotOpenedBecause, "the document %s could not be opened: %s"},
        {kStrDocumentNotMade, "no document of %s could be made"},
        {kStrDocumentNotMadeBecause, "no document of %s could be made: %s"},
        {kStrConfigurationNotLoaded, "the configuration of %s is not loaded"},
        {kStrConfigurationNotLoadedBecause, "the configuration of %s is not loaded: %s"},
        {kStrNothingSent, "nothing was sent"},
        {kStrNothingSentBecause, "nothing was sent: %s"},
        {kStrNothingToWrite, "nothing to write: the register already holds the image"},
        {kStrNotTouched, "nothing was sent; the register was not touched"},
        {kStrNotTouchedBecause, "nothing was sent; the register was not touched: %s"},
        {kStrNotSentWhole, "the document was not sent whole (%d of %d blocks written)"},
        {kStrNotSentWholeBecause, "the document was not sent whole (%d of %d blocks written): %s"},
        {kStrNotVerified, "the send was not verified (%d of %d blocks written)"},
        {kStrNotVerifiedBecause, "the send was not verified (%d of %d blocks written): %s"},
        {kStrSentVerified, "sent and verified, %d of %d blocks written"},
        {kStrSent, "sent, %d of %d blocks written"},
        {kStrNothingLoaded, "nothing was loaded"},
        {kStrNothingLoadedBecause, "nothing was loaded: %s"},
        {kStrDocumentNotWritten, "the document %s could not be written"},
        {kStrDocumentNotWrittenBecause, "the document %s could not be written: %s"},
        {kStrLoaded, "loaded %d bytes into %s"},
        {kStrClockNotSet, "the register's clock was not set"},
        {kStrClockNotSetBecause, "the register's clock was not set: %s"},
        {kStrClockSet, "clock set: %s"},
    };
    // Returned by reference; the table outlives every caller.
    return table;
}

// Takes no values, so it serves ids without slots; callers that have values use FleetText.
std::string FleetString(unsigned id) {
    return FleetStrings().Get(id);
}

}  // namespace tm_fleet
