#pragma once
// EditSnapshot: what the user can edit in a document, as one run of bytes: every record
// table, the option block, the heading, the euro exchange, the ticket day, the message texts
// and the cover note. The undo of the program keeps the difference between two snapshots,
// which is exact and small for any edit, paste or import.

#include <cstddef>
#include <string>
#include <string_view>

class CTillmateDocData;

namespace tm_document {

std::string CaptureEdits(const CTillmateDocData& data, const std::string& note);

// Puts a snapshot back into the records, the message table (and the messages' slots in the
// image, when the document holds one) and the note. False, with nothing changed, when the
// snapshot does not fit the document (its tables have other sizes: the document was loaded
// or read since).
bool RestoreEdits(CTillmateDocData& data, std::string& note, std::string_view snapshot);

// The bytes in which two snapshots differ: one run from the first byte that differs to the
// last, so a change that makes the note longer or shorter is one difference too.
struct EditDiff {
    std::size_t offset = 0;
    std::string before;
    std::string after;
    bool Empty() const { return before.empty() && after.empty(); }
};
EditDiff DiffEdits(std::string_view before, std::string_view after);
// The snapshot with the difference applied forward (before -> after) or back. Empty when the
// snapshot does not hold the side of the difference it replaces.
std::string ApplyEdits(std::string_view snapshot, const EditDiff& diff, bool forward);

}  // namespace tm_document
