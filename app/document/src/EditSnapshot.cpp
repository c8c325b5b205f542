/*
 * Captures the document's editable state as one byte string and can put it back. It also finds the
 * single changed span between two such strings and applies that span in either direction. A
 * snapshot holds each record block as a size and its raw bytes, in RecordTargets order, then the
 * message count, each message's full buffer, and the note. A restore checks every size against the
 * current document before it writes anything, so a snapshot that does not fit changes nothing.
 */
#include "document/EditSnapshot.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <span>
#include <type_traits>
#include <vector>

#include "document/TillmateDocData.h"

namespace tm_document {

namespace {

// Each part is its size and its bytes; a restore checks every size before it writes anything.
class Writer {
  public:
    void Size(std::size_t n) {
        // Sizes are stored as 8 raw bytes in host byte order, so a snapshot is read back only with
        // the same layout.
        const auto value = static_cast<std::uint64_t>(n);
        m_out.append(reinterpret_cast<const char*>(&value), sizeof value);
    }
    void Bytes(const void* p, std::size_t n) {
        Size(n);
        m_out.append(static_cast<const char*>(p), n);
    }
    template <typename Record>
    void Table(const std::vector<Record>& records) {
        static_assert(std::is_trivially_copyable_v<Record>);
        // A table part is the vector's storage taken as bytes; an empty table gives a part of size
        // 0.
        Bytes(records.data(), records.size() * sizeof(Record));
    }
    template <typename Record>
    void One(const Record& record) {
        static_assert(std::is_trivially_copyable_v<Record>);
        Bytes(&record, sizeof record);
    }
    // This moves the buffer out, so it is called once at the end.
    std::string Take() { return std::move(m_out); }

  private:
    std::string m_out;
};

class Reader {
  public:
    explicit Reader(std::string_view in) : m_in(in) {}
    bool Size(std::uint64_t* n) {
        // m_at never passes the end of m_in, so the subtraction cannot underflow.
        if (m_in.size() - m_at < sizeof *n) return false;
        std::memcpy(n, m_in.data() + m_at, sizeof *n);
        m_at += sizeof *n;
        return true;
    }
    // The next part's bytes; false when the snapshot ends before it.
    bool Part(std::string_view* part) {
        std::uint64_t n = 0;
        // n is compared with the bytes left before the cast, so a huge stored size is rejected
        // rather than truncated.
        if (!Size(&n) || n > m_in.size() - m_at) return false;
        *part = m_in.substr(m_at, static_cast<std::size_t>(n));
        m_at += static_cast<std::size_t>(n);
        return true;
    }
    // Restore uses this to reject a snapshot that has bytes left over after the note.
    bool AtEnd() const { return m_at == m_in.size(); }

  private:
    std::string_view m_in;
    std::size_t m_at = 0;
};

// The parts of a snapshot in order, each with the place it goes back to.
struct Target {
    void* bytes;
    std::size_t size;
};

template <typename Record>
Target TableTarget(std::vector<Record>& records) {
    return {records.data(), records.size() * sizeof(Record)};
}
template <typename Record>
Target OneTarget(Record& record) {
    return {&record, sizeof record};
}

// This order fixes the snapshot layout, and capture and restore both take it from here. Table
// targets point into each vector's current storage, so a restore works only while every table has
// the record count it had at capture. For example, 100 PLU records are captured as one part of 100
// * sizeof(RecPlu) bytes.
std::vector<Target> RecordTargets(CTillmateDocData& d) {
    return {
        TableTarget(d.m_pPlu),          OneTarget(d.m_Intestazione), OneTarget(d.m_Opzioni),
        TableTarget(d.m_pAliquoteIva),  TableTarget(d.m_pClienti),   TableTarget(d.m_pConvenzioni),
        TableTarget(d.m_pModificatori), TableTarget(d.m_pOperatori), TableTarget(d.m_pReparti),
        OneTarget(d.m_CambioEuro),      TableTarget(d.m_pSocieta),   OneTarget(d.m_TiketDay)};
}

// A message as the table holds it: its text padded with zeros to the table's width.
std::string MessageBytes(const MessaggioEntry& entry) {
    // The whole text buffer is copied, trailing zeros included, so equal messages give equal
    // bytes.
    return std::string(entry.text.data(), entry.text.size());
}

}  // namespace

std::string CaptureEdits(const CTillmateDocData& data, const std::string& note) {
    Writer out;
    // The targets only read here.
    for (const Target& target : RecordTargets(const_cast<CTillmateDocData&>(data)))
        out.Bytes(target.bytes, target.size);
    const CKx400GestMessaggi& messages = data.m_GestMessaggi;
    out.Size(static_cast<std::size_t>(messages.GetCount()));
    for (int i = 0; i < messages.GetCount(); ++i) {
        const std::string text = MessageBytes(*messages.GetMessaggio(i));
        out.Bytes(text.data(), text.size());
    }
    out.Bytes(note.data(), note.size());
    return out.Take();
}

bool RestoreEdits(CTillmateDocData& data, std::string& note, std::string_view snapshot) {
    Reader in(snapshot);
    const std::vector<Target> targets = RecordTargets(data);
    std::vector<std::string_view> parts(targets.size());
    for (std::size_t k = 0; k < targets.size(); ++k)
        if (!in.Part(&parts[k]) || parts[k].size() != targets[k].size) return false;

    CKx400GestMessaggi& messages = data.m_GestMessaggi;
    std::uint64_t count = 0;
    // The message count must equal the document's current count, or the snapshot is refused.
    if (!in.Size(&count) || count != static_cast<std::uint64_t>(messages.GetCount())) return false;
    std::vector<std::string_view> texts(static_cast<std::size_t>(count));
    for (std::string_view& text : texts)
        if (!in.Part(&text) || text.size() != MessaggioEntry::kMaxChars + 1) return false;
    std::string_view noteBytes;
    // The note must be the last part, with nothing after it.
    if (!in.Part(&noteBytes) || !in.AtEnd()) return false;

    for (std::size_t k = 0; k < targets.size(); ++k)
        if (targets[k].size > 0) std::memcpy(targets[k].bytes, parts[k].data(), targets[k].size);
    std::span<unsigned char> image;
    // Changed messages are also saved into the NVR copy, but only when an NVR is present and its
    // buffer exists.
    if (data.m_bNvrPresente && data.m_CopiaNvr.GetpBuf() != nullptr)
        image = {data.m_CopiaNvr.GetpBuf(), data.m_CopiaNvr.GetSize()};
    for (int i = 0; i < messages.GetCount(); ++i) {
        const std::string_view bytes = texts[static_cast<std::size_t>(i)];
        // Messages that have not changed are skipped, so only edited ones go through SetMessaggio
        // and the NVR image.
        if (MessageBytes(*messages.GetMessaggio(i)) == bytes) continue;
        // The text ends at the first zero, or takes the whole buffer when find returns npos.
        const std::string text(bytes.data(), std::min(bytes.find('\0'), bytes.size()));
        messages.SetMessaggio(i, text);
        if (!image.empty()) messages.SaveMessaggioToNvr(i, image);
    }
    note.assign(noteBytes.data(), noteBytes.size());
    return true;
}

// Trims the common head and tail and keeps the differing middle. For before "abcXYZdef" and after
// "abcQdef", head and tail are both 3, so offset is 3, before is "XYZ" and after is "Q".
EditDiff DiffEdits(std::string_view before, std::string_view after) {
    const std::size_t shorter = std::min(before.size(), after.size());
    std::size_t head = 0;
    while (head < shorter && before[head] == after[head]) ++head;
    std::size_t tail = 0;
    // The tail is capped at shorter - head so it never overlaps the head. For "aa" against "aaa",
    // head is 2 and tail is 0, giving before "" and after "a" at offset 2.
    while (tail < shorter - head &&
           before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
        ++tail;
    EditDiff diff;
    diff.offset = head;
    diff.before = std::string(before.substr(head, before.size() - head - tail));
    diff.after = std::string(after.substr(head, after.size() - head - tail));
    return diff;
}

// Going forward swaps diff.before for diff.after, and going back does the reverse. A snapshot from
// CaptureEdits is never empty because it always holds size fields, so the empty string returned
// here marks a failed check.
std::string ApplyEdits(std::string_view snapshot, const EditDiff& diff, bool forward) {
    const std::string& from = forward ? diff.before : diff.after;
    const std::string& to = forward ? diff.after : diff.before;
    // The offset is checked first so that the later subtraction cannot underflow. The span must
    // hold exactly the expected bytes, or nothing is applied.
    if (diff.offset > snapshot.size() || from.size() > snapshot.size() - diff.offset ||
        snapshot.substr(diff.offset, from.size()) != from)
        return std::string();
    std::string result;
    result.reserve(snapshot.size() - from.size() + to.size());
    result.append(snapshot.substr(0, diff.offset));
    result.append(to);
    result.append(snapshot.substr(diff.offset + from.size()));
    return result;
}

}  // namespace tm_document
