#pragma once
// The texts of the fleet a person reads: the fleet file's problems, the stages and results of
// a register's job and its messages. The command line and the report print them as they stand
// (scripts read them); the window program shows them in the user's language.

#include <string>
#include <type_traits>
#include <vector>

#include "platform/StringTable.h"

namespace tm_fleet {

enum FleetStringId : unsigned {
    // The fleet file. A "...Because" text is its text before with why it failed after it.
    kStrNoName = 62000,
    kStrNameTooLong = 62001,        // %d characters
    kStrNameBeginsWithDot = 62002,  // %s name
    kStrNameEndsWithDot = 62003,    // %s name
    kStrNameControl = 62004,
    kStrNameHoldsCharacter = 62005,  // %s name, %s character
    kStrNameDevice = 62006,          // %s name
    kStrFileTooLarge = 62010,
    kStrFileEmpty = 62011,
    kStrColumnTwice = 62012,    // %s column
    kStrColumnMissing = 62013,  // %s column
    kStrRowTooLong = 62014,
    kStrTooManyRegisters = 62015,  // %d registers
    kStrNameTaken = 62016,         // %s name, %d line
    kStrNoPort = 62017,            // %s name
    kStrPortTaken = 62018,         // %s port, %d line
    kStrNoRegister = 62019,
    kStrProblemLine = 62020,  // %d line, %s problem

    // The one question's previews of a load and a clock setting.
    kStrPreviewLoad = 62100,  // %s file
    kStrPreviewClock = 62101,

    // Where a register's job is.
    kStrStageDocument = 62200,
    kStrStageLoading = 62201,
    kStrStageConnecting = 62202,
    kStrStageBackup = 62203,
    kStrStageSending = 62204,
    kStrStageVerifying = 62205,
    kStrStageSaving = 62206,
    kStrStageClock = 62207,

    // What became of a register: the report's words, which stay as they are.
    kStrOutcomeSent = 62300,
    kStrOutcomeLoaded = 62301,
    kStrOutcomeClockSet = 62302,
    kStrOutcomeFailed = 62303,
    kStrOutcomeSkipped = 62304,

    // Why a register was skipped.
    kStrStoppedBeforeStart = 62400,
    kStrStoppedBeforeWrite = 62401,
    kStrDeclinedSend = 62402,
    kStrDeclinedStart = 62403,
    kStrStopped = 62404,  // %s what the job said

    // A register's job: its end, good or bad.
    kStrInternalError = 62500,  // %s module, %s class, %s function
    kStrStoppedByInternalError = 62501,
    kStrStoppedByInternalErrorBecause = 62502,  // %s why
    kStrNoMemory = 62503,
    kStrNoMemoryBecause = 62504,                // %s why
    kStrDocumentNotOpened = 62505,              // %s file
    kStrDocumentNotOpenedBecause = 62506,       // %s file, %s why
    kStrDocumentNotMade = 62507,                // %s nationality
    kStrDocumentNotMadeBecause = 62508,         // %s nationality, %s why
    kStrConfigurationNotLoaded = 62509,         // %s nationality
    kStrConfigurationNotLoadedBecause = 62510,  // %s nationality, %s why
    kStrNothingSent = 62511,
    kStrNothingSentBecause = 62512,  // %s why
    kStrNothingToWrite = 62513,
    kStrNotTouched = 62514,
    kStrNotTouchedBecause = 62515,    // %s why
    kStrNotSentWhole = 62516,         // %d written, %d blocks
    kStrNotSentWholeBecause = 62517,  // %d written, %d blocks, %s why
    kStrNotVerified = 62518,          // %d written, %d blocks
    kStrNotVerifiedBecause = 62519,   // %d written, %d blocks, %s why
    kStrSentVerified = 62520,         // %d written, %d blocks
    kStrSent = 62521,                 // %d written, %d blocks
    kStrNothingLoaded = 62522,
    kStrNothingLoadedBecause = 62523,       // %s why
    kStrDocumentNotWritten = 62524,         // %s file
    kStrDocumentNotWrittenBecause = 62525,  // %s file, %s why
    kStrLoaded = 62526,                     // %d bytes, %s file
    kStrClockNotSet = 62527,
    kStrClockNotSetBecause = 62528,  // %s why
    kStrClockSet = 62529,            // %s date and time
};

const tm_platform::StringTable& FleetStrings();
std::string FleetString(unsigned id);

// A text of the table with its %s and %d filled by values, whole however long (it may hold
// paths).
template <typename... Values>
std::string FleetText(unsigned id, const Values&... values) {
    return tm_platform::FillTableText(FleetString(id), values...);
}

}  // namespace tm_fleet
