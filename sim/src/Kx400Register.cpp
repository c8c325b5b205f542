/*
 * Simulates a cash register on a serial line for a PC program. Bytes from the program enter a
 * timed inbox through Receive and are parsed into framed or keyed commands by Match, Identify,
 * Progress and Complete. The answers get per-byte due times in Queue, and Transmit releases them
 * when due. Configured fault rules are struck once a frame's key and block are known, and can
 * alter the answer, the stored write, CTS or the cable state. Receive, Transmit, Cts and Connected
 * first call Advance, which restores a cable, acts on cut marks, takes due input and drops an idle
 * line back to its power-on format. Memory image, release and clock offset persist in an optional
 * memory file, and bytes that start no command go to a printed-line history.
 */
#include "sim/Kx400Register.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <ctime>

#include "sim/FactoryContents.h"
#include "sim/MemoryFile.h"

namespace tm_sim {

namespace {

using namespace std::chrono_literals;
using Steady = Kx400Register::Steady;

// Cap on the printed-line history; FlushPrintLine drops the oldest line once this many are held.
constexpr std::size_t kPrintedKept = 1000;
// Print width used when the command set gives no characters-per-line value or gives zero.
constexpr std::size_t kDefaultPrintWidth = 40;
// Set on every garbled output byte, so a byte sent at a mismatched format always arrives with its
// high bit on.
constexpr std::uint8_t kGarbledHigh = 0x80;
// What the index count says under a bad-count fault unless told: 52,930 entries.
constexpr std::uint32_t kCorruptedIndexCount = 0xCEC2;

// The default answer texts of the release faults.
constexpr const char* kNotARelease = "X.YZ";
constexpr const char* kTooNewRelease = "2.30";
constexpr const char* kTooOldRelease = "1.10";

// Case-insensitive name comparison. Lengths are compared first so std::equal never runs past the
// shorter string, and the bytes go through unsigned char to keep std::tolower defined for values
// above 0x7F.
bool SameName(const std::string& a, const std::string& b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

// Reads a big-endian 24-bit address from three bytes starting at at: 0x01 0x23 0x45 gives
// 0x012345. The caller must ensure at + 2 is inside the vector.
std::uint32_t Address24(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return static_cast<std::uint32_t>(bytes[at]) << 16 |
           static_cast<std::uint32_t>(bytes[at + 1]) << 8 | bytes[at + 2];
}

// Sums bytes in 32 bits and keeps the low 16, so the sum wraps: 300 bytes of 0xFF total 76500 and
// give 10964.
std::uint16_t ByteSum(std::span<const std::uint8_t> bytes) {
    std::uint32_t sum = 0;
    for (const std::uint8_t b : bytes) sum += b;
    return static_cast<std::uint16_t>(sum);
}

// Keeps only speed, data bits and parity, so two line formats compare equal whenever those three
// agree.
LineFormat FormatOf(const tm_platform::SerialSettings& settings) {
    return LineFormat{settings.baudRate, settings.dataBits, settings.parity};
}

// Wall time comes from tm_platform::CurrentClock, the same clock source the line timing uses.
std::time_t WallSeconds() {
    return std::chrono::system_clock::to_time_t(tm_platform::CurrentClock().WallNow());
}

// Seconds east of UTC at the given instant, taken from the POSIX tm_gmtoff field, e.g. 7200 for
// UTC+2; it follows daylight saving at that instant.
long LocalOffset(std::time_t at) {
    std::tm local{};
    localtime_r(&at, &local);
    return local.tm_gmtoff;
}

// Upper-case hex zero-padded to at least digits characters; wider values are not truncated, and
// the 16-byte buffer holds any 32-bit value.
std::string Hex(std::uint32_t value, int digits) {
    char text[16];
    std::snprintf(text, sizeof text, "%0*X", digits, value);
    return text;
}

}  // namespace

// Builds the register from its options and a saved memory file when one is usable, otherwise from
// factory contents. Every reason a saved file is rejected is kept in m_startupNotes instead of
// failing construction.
Kx400Register::Kx400Register(const RegisterOptions& options, CommandSet commands)
    : m_model(options.nationality, options.release),
      m_memoryFile(options.memoryFile),
      m_commands(std::move(commands)),
      m_faults(options.faults),
      m_pace(options.paceOutput),
      m_line(options.line),
      m_random(options.line.seed) {
    std::optional<MemoryFile> kept;
    if (!m_memoryFile.empty()) {
        std::error_code ignored;
        // A missing file, or one whose existence cannot be checked, is treated as a first run and
        // gives no note.
        if (std::filesystem::exists(m_memoryFile, ignored)) {
            std::string error;
            kept = MemoryFile::Load(m_memoryFile, &error);
            if (!kept) m_startupNotes.push_back("memory file not used: " + error);
        }
    }
    // A file for another nationality is dropped entirely, including its release and clock offset.
    if (kept && kept->nationality != m_model.Nationality()) {
        m_startupNotes.push_back("memory file belongs to another nationality; factory memory used");
        kept.reset();
    }
    // An explicitly configured release wins; the file's release is used only when none was
    // configured.
    if (kept && options.release.empty() && !kept->release.empty())
        m_model.SetRelease(kept->release);
    // The memory is built only after the release is settled, because NvrMemory is constructed from
    // the model.
    m_memory = std::make_unique<NvrMemory>(m_model);
    // The saved image is used only if the file's release has the same data version as the current
    // model and the byte counts agree; otherwise its clock offset is discarded too.
    const bool fits = kept &&
                      RegisterModel(m_model.Nationality(), kept->release).DataVersion() ==
                          m_model.DataVersion() &&
                      kept->image.size() == m_memory->Image().size();
    if (fits) {
        m_memory->Image() = kept->image;
        m_clockOffset = kept->clockOffsetSeconds;
    } else {
        if (kept) m_startupNotes.push_back("memory file has another layout; factory memory used");
        FillFactoryContents(*m_memory);
    }
    // With no configured upgrade, a successful firmware program moves the register to the release
    // after the current one.
    m_upgradeRelease = options.upgradeRelease.empty()
                           ? RegisterModel::NextRelease(m_model.Release())
                           : options.upgradeRelease;
}

// Produces the register's clock as ten digits ddmmyyHHMM. Local wall time plus the offset set by
// the program is shifted into a time_t and formatted with gmtime_r so no time zone is applied
// twice. Local 13:00 with an offset of +120 s shows 13:02.
std::string Kx400Register::ClockDigits() const {
    const std::time_t wall = WallSeconds();
    const std::time_t shown = wall + LocalOffset(wall) + static_cast<std::time_t>(m_clockOffset);
    std::tm parts{};
    gmtime_r(&shown, &parts);
    char text[16];
    std::strftime(text, sizeof text, "%d%m%y%H%M", &parts);
    return text;
}

// Replaces the whole memory with factory contents for the current model and saves it; the clock
// offset is left as it was.
void Kx400Register::ResetMemory() {
    m_memory = std::make_unique<NvrMemory>(m_model);
    FillFactoryContents(*m_memory);
    SaveQuietly();
}

bool Kx400Register::Save(std::string* error) {
    // Without a memory file path nothing is written and the save counts as successful.
    if (m_memoryFile.empty()) return true;
    MemoryFile file;
    file.nationality = m_model.Nationality();
    file.release = m_model.Release();
    file.clockOffsetSeconds = m_clockOffset;
    file.image = m_memory->Image();
    return file.Save(m_memoryFile, error);
}

void Kx400Register::SaveQuietly() {
    std::string error;
    // Save failures never stop the register; they only become an event note.
    if (!Save(&error)) Note("memory not saved: " + error);
}

void Kx400Register::Note(const std::string& text) {
    // Without an events callback, notes are discarded.
    if (m_events) m_events(text);
}

// ---------------------------------------------------------------- the line

void Kx400Register::LineOpened(const tm_platform::SerialSettings& pcSide) {
    // Opening the port records the PC side's format and returns the register to its power-on
    // format with empty queues and a fresh parser. All line timers start from this moment.
    const Steady now = tm_platform::CurrentClock().Now();
    m_pcFormat = FormatOf(pcSide);
    m_format = LineFormat{};
    m_connected = true;
    m_reconnectAt.reset();
    m_out.clear();
    m_inbox.clear();
    m_lastInDue = now;
    m_nextRead = now;
    m_lastTraffic = now;
    ResetParser();
    // Faults aimed at "open" act here. answers is false, so rules targeting "any" never strike on
    // an open. A hang-up passes zero duration, so no reconnect is scheduled.
    for (FaultRule* rule : Strike("open", std::nullopt, false)) {
        if (rule->kind == FaultKind::CtsLow) m_ctsLowUntil = now + rule->duration;
        if (rule->kind == FaultKind::Disconnect) Disconnect(now, rule->duration);
        if (rule->kind == FaultKind::HangUp) Disconnect(now, std::chrono::milliseconds(0), true);
        Note("fault at open: " + rule->Describe());
    }
}

void Kx400Register::LineClosed() {
    // The port going away drops DTR: the register returns to its power-on line settings.
    m_format = LineFormat{};
    m_pcFormat.reset();
    // The cable counts as plugged in again, so a cut from the previous session does not carry into
    // the next open.
    m_connected = true;
    m_reconnectAt.reset();
    m_out.clear();
    m_inbox.clear();
    m_hangUpPending = false;
    m_bank.clear();
    m_bankAnnounced = false;
    m_printStray = true;
    ResetParser();
}

void Kx400Register::PcSettingsChanged(const tm_platform::SerialSettings& pcSide) {
    // Only the PC side changes, so a mismatch with the register's own format now makes traffic
    // garbled in both directions.
    m_pcFormat = FormatOf(pcSide);
}

std::chrono::nanoseconds Kx400Register::ByteTime(std::uint32_t baud) const {
    // Ten bit times per byte, which covers a start bit, eight data bits and a stop bit: 9600 baud
    // gives 1,041,666 ns. A baud of zero is clamped to 1 to avoid dividing by zero.
    return std::chrono::nanoseconds(10'000'000'000LL / std::max<std::uint32_t>(baud, 1));
}

void Kx400Register::Receive(std::span<const std::uint8_t> bytes) {
    const Steady now = tm_platform::CurrentClock().Now();
    Advance(now);
    if (!m_connected) return;  // the cable is out
    // Input is paced at the PC's speed when it is known, since that is the rate the bytes actually
    // leave the program.
    const std::uint32_t baud = m_pcFormat ? m_pcFormat->baudRate : m_format.baudRate;
    const auto byteTime = std::chrono::duration_cast<Steady::duration>(ByteTime(baud));
    for (const std::uint8_t byte : bytes) {
        // With pacing, each byte is due one byte time after the later of now and the previous
        // byte's due time, so a burst of writes queues up as it would on the wire.
        const Steady due = m_line.paceInput ? std::max(now, m_lastInDue) + byteTime : now;
        m_lastInDue = due;
        // Each byte is tagged with the PC format in force when it was sent, so a later settings
        // change does not alter bytes already on the wire.
        m_inbox.push_back(InByte{byte, due, m_pcFormat});
    }
    TakeInput(now);
}

void Kx400Register::TakeInput(Steady now) {
    // Takes every due byte from the inbox. In burst mode a read happens only once m_nextRead has
    // passed, and each read schedules the next one a random pause later, drawn from the generator
    // seeded by the line seed.
    if (m_inbox.empty() || m_inbox.front().due > now) return;
    if (m_line.ReadsInBursts()) {
        if (now < m_nextRead) return;
        std::uniform_int_distribution<long long> pick(m_line.readPauseMin.count(),
                                                      m_line.readPauseMax.count());
        m_nextRead = now + std::chrono::milliseconds(pick(m_random));
    }
    while (!m_inbox.empty() && m_inbox.front().due <= now) {
        // A fault handled by the previous byte may have pulled the cable, so the connection is
        // checked before each byte.
        if (!m_connected) {
            m_inbox.clear();  // what was on the wire when the cable went out is lost
            return;
        }
        const InByte in = m_inbox.front();
        m_inbox.pop_front();
        m_lastTraffic = now;
        // A byte without a format tag was sent before any PC format was known and is taken as
        // matching. A mismatched byte is dropped and also throws away any half-parsed command.
        if (in.format && !(*in.format == m_format)) {
            // Bytes at another speed or framing are line noise to the register.
            if (m_in.frame != Frame::None || !m_pending.empty()) ResetParser();
            continue;
        }
        ReceiveByte(in.byte, now);
    }
}

// Feeds one byte either into the frame being collected or into the pending bytes still being
// matched. A gap longer than kInterByteTimeout drops the partial command, so this byte starts a
// fresh one.
void Kx400Register::ReceiveByte(std::uint8_t byte, Steady now) {
    if (m_in.frame != Frame::None || !m_pending.empty()) {
        // The gap is measured from the later of the last byte and the end of a CTS-low hold, so
        // time the program spent waiting for CTS does not count as a pause.
        const Steady reference = std::max(m_lastByte, m_ctsLowUntil);
        if (now - reference > kInterByteTimeout) {
            Note("half-sent command dropped");
            ResetParser();
        }
    }
    m_lastByte = now;
    if (m_in.frame != Frame::None) {
        m_in.bytes.push_back(byte);
        Progress(now);
        return;
    }
    m_pending.push_back(byte);
    Match(now);
}

// Decides what the pending bytes start. A two-byte GS or ESC header opens a binary frame, and a
// full match with a keyed command opens a keyed frame. A byte that can begin neither is handed to
// the printer.
void Kx400Register::Match(Steady now) {
    struct Header {
        std::uint8_t first;
        std::uint8_t second;
        Frame frame;
    };
    static constexpr Header kHeaders[] = {{kGs, kFrameClockSet, Frame::ClockSet},
                                          {kGs, kFrameIndex, Frame::IndexRead},
                                          {kGs, kFrameRead, Frame::BlockRead},
                                          {kGs, kFrameWrite, Frame::BlockWrite},
                                          {kEsc, kFrameBankAnnounce, Frame::BankAnnounce},
                                          {kEsc, kFrameBankProgram, Frame::BankProgram}};
    // The headers are checked before the keyed commands, so a keyed command whose first two bytes
    // equal a header pair is never identified.
    while (!m_pending.empty()) {
        bool prefix = false;
        for (const Header& header : kHeaders) {
            if (m_pending[0] != header.first) continue;
            // A lone GS or ESC could still become a header, so the bytes are held until the next
            // one arrives.
            if (m_pending.size() == 1) {
                prefix = true;
            } else if (m_pending.size() == 2 && m_pending[1] == header.second) {
                Identify(nullptr, header.frame, now);
                return;
            }
        }
        // A keyed command is chosen only on an exact match. A longer command that begins with the
        // pending bytes keeps them waiting.
        for (const DeviceCommand& command : m_commands.Commands()) {
            if (command.bytes == m_pending) {
                Identify(&command, Frame::Keyed, now);
                return;
            }
            if (command.bytes.size() > m_pending.size() &&
                std::equal(m_pending.begin(), m_pending.end(), command.bytes.begin()))
                prefix = true;
        }
        if (prefix) return;
        // Not the start of any command: the printer takes it as text.
        Print(m_pending.front());
        // Only the first pending byte is dropped. The loop then retries the rest, so a valid
        // command following a stray byte is still found.
        m_pending.erase(m_pending.begin());
    }
}

// Starts collecting a frame from the bytes already matched. needed counts the header bytes too,
// and for writes and bank announcements it is only a first stage until the length field arrives.
void Kx400Register::Identify(const DeviceCommand* command, Frame frame, Steady now) {
    m_in = Incoming{};
    m_in.frame = frame;
    m_in.command = command;
    m_in.bytes = std::move(m_pending);
    m_pending.clear();
    switch (frame) {
        case Frame::Keyed:
            m_in.needed = m_in.bytes.size();
            break;
        case Frame::ClockSet:
            // Two header bytes plus ten date digits.
            m_in.needed = 12;
            break;
        case Frame::IndexRead:
            // The header alone is the whole index request.
            m_in.needed = 2;
            break;
        case Frame::BlockRead:
            // Header plus two 3-byte addresses, first and last.
            m_in.needed = 8;
            break;
        case Frame::BlockWrite:
            // Header, 3-byte address and 2-byte length; Progress then adds the data and a 2-byte
            // checksum.
            m_in.needed = 7;
            break;  // then the declared length
        case Frame::BankAnnounce:
            // Header plus a 2-byte word count; Progress then adds two bytes per word.
            m_in.needed = 4;
            break;  // then the declared words
        case Frame::BankProgram:
            // Header, 2-byte checksum and the bank number.
            m_in.needed = 5;
            break;
        case Frame::None:
            break;
    }
    // Progress runs at once because a keyed command or an index request is already complete with
    // its header.
    Progress(now);
}

// Runs after every frame byte. It grows needed once a length field is in, strikes faults as soon
// as their key and block are known, lets input faults act, and completes the frame when enough
// bytes are held.
void Kx400Register::Progress(Steady now) {
    Incoming& in = m_in;
    const std::size_t have = in.bytes.size();
    if (in.frame == Frame::BlockWrite && have == 7)
        in.needed = 9 + (static_cast<std::size_t>(in.bytes[5]) << 8 | in.bytes[6]);
    if (in.frame == Frame::BankAnnounce && have == 4)
        in.needed = 4 + 2 * (static_cast<std::size_t>(in.bytes[3]) << 8 | in.bytes[2]);
    if (!in.struckYet) {
        // A write has its address, and so its block, after 5 bytes, and an announcement has its
        // length after 4. This lets mid-input faults strike before the frame ends; other frames
        // strike only when complete.
        const bool known = in.frame == Frame::BlockWrite     ? have >= 5
                           : in.frame == Frame::BankAnnounce ? have >= 4
                                                             : have >= in.needed;
        if (known) StrikeFaults();
    }
    // A fault may have pulled the cable, which also reset m_in, so nothing may complete
    // afterwards.
    ActOnInputFaults(now);
    if (!m_connected) return;
    if (have >= in.needed) Complete(now);
}

void Kx400Register::StrikeFaults() {
    // struckYet guarantees each frame strikes once, so the rules' occurrence counters move once
    // per command.
    m_in.struckYet = true;
    m_in.struck = Strike(KeyOf(m_in), BlockOf(m_in), Answers(m_in));
    for (const FaultRule* rule : m_in.struck) Note("fault: " + rule->Describe());
}

// Applies faults that act while input is still arriving. A CtsLow rule with an after count holds
// CTS low once that many bytes are in, once per frame. Cuts of writes and announcements happen
// mid-frame; cuts of other frames happen in the reply instead.
void Kx400Register::ActOnInputFaults(Steady now) {
    Incoming& in = m_in;
    const bool bigInput = in.frame == Frame::BlockWrite || in.frame == Frame::BankAnnounce;
    const bool lengthKnown = in.frame == Frame::BlockWrite ? in.bytes.size() >= 7 : true;
    for (FaultRule* rule : in.struck) {
        if (rule->kind == FaultKind::CtsLow && rule->after && !in.ctsActed &&
            in.bytes.size() >= *rule->after) {
            in.ctsActed = true;
            m_ctsLowUntil = now + rule->duration;
        }
        const bool cuts = rule->kind == FaultKind::Disconnect || rule->kind == FaultKind::HangUp;
        if (cuts && bigInput && !in.cutActed && lengthKnown) {
            // Without an after count the cut comes halfway through the frame. That is why writes
            // wait for their length field: a 256-byte write needs 265 bytes and is cut at 132.
            const std::size_t at = rule->after ? *rule->after : in.needed / 2;
            if (in.bytes.size() >= at) {
                in.cutActed = true;
                Disconnect(now, rule->duration, rule->kind == FaultKind::HangUp);
                // Disconnect resets the parser and with it in.struck, so the loop over that vector
                // must stop here.
                return;
            }
        }
    }
}

// Builds the answer for a finished frame, lets struck faults alter it, and stores any write the
// faults allow. It then queues the answer and afterwards applies the effects that must follow it:
// format changes, busy time, CTS holds and firmware replacement.
void Kx400Register::Complete(Steady now) {
    Incoming& in = m_in;
    const std::vector<std::uint8_t>& b = in.bytes;
    std::vector<std::uint8_t> reply;
    bool store = true;
    std::optional<std::size_t> cutAfter;
    std::optional<LineFormat> formatAfter;
    std::optional<std::chrono::milliseconds> busyAfter;
    std::string what;

    std::uint32_t writeAddress = 0;
    std::size_t writeLength = 0;
    bool writeValid = false;
    int bank = -1;

    switch (in.frame) {
        case Frame::Keyed: {
            what = in.command->name;
            switch (in.command->role) {
                case CommandRole::Model:
                    // The model answer is the single model-code byte.
                    reply = {m_model.ModelCode()};
                    break;
                case CommandRole::Release:
                    reply.assign(m_model.Release().begin(), m_model.Release().end());
                    break;
                case CommandRole::ClockRead: {
                    const std::string digits = ClockDigits();
                    reply.assign(digits.begin(), digits.end());
                    break;
                }
                // Entry count as two bytes, high byte first.
                case CommandRole::IndexCount: {
                    const std::uint16_t n = m_memory->Layout().EntryCount();
                    reply = {static_cast<std::uint8_t>(n >> 8), static_cast<std::uint8_t>(n)};
                    break;
                }
                case CommandRole::Baud38400:
                    // The speed change is held in formatAfter and applied after queueing, so
                    // nothing queued earlier changes format.
                    formatAfter = LineFormat{38400, 8, tm_platform::SerialParity::None};
                    break;
                case CommandRole::NoPrintOutput:
                    // Discards the unfinished print line and stops printing stray bytes until an
                    // alignment command turns it back on.
                    m_printLine.clear();
                    m_printStray = false;
                    break;
                case CommandRole::LineFeed:
                    FlushPrintLine();
                    break;
                case CommandRole::AlignLeft:
                case CommandRole::AlignCenter:
                case CommandRole::AlignRight:
                    m_alignment = in.command->role == CommandRole::AlignLeft
                                      ? PrintedLine::Alignment::Left
                                  : in.command->role == CommandRole::AlignCenter
                                      ? PrintedLine::Alignment::Center
                                      : PrintedLine::Alignment::Right;
                    m_printStray = true;
                    break;
                // Acknowledged, then CTS is held low for kDefaultConfigBusy after the answer is
                // queued.
                case CommandRole::DefaultConfig:
                    reply = {kAck};
                    busyAfter = kDefaultConfigBusy;
                    break;
            }
            break;
        }
        case Frame::ClockSet: {
            what = "clock set";
            std::tm parts{};
            bool digits = true;
            // Bytes 2 to 11 must be digits ddmmyyHHMM, with the year taken as 2000 plus yy.
            for (std::size_t i = 2; i < 12; ++i) digits = digits && std::isdigit(b[i]);
            auto two = [&](std::size_t at) { return (b[at] - '0') * 10 + (b[at + 1] - '0'); };
            if (digits) {
                parts.tm_mday = two(2);
                parts.tm_mon = two(4) - 1;
                parts.tm_year = 100 + two(6);
                parts.tm_hour = two(8);
                parts.tm_min = two(10);
                std::tm check = parts;
                // timegm normalises impossible dates, so any field that changed shows the date was
                // not real: day 31 of month 02 becomes 3 March and is refused. A refused clock set
                // still sends no answer.
                const std::time_t set = timegm(&check);
                const bool real = check.tm_mday == parts.tm_mday && check.tm_mon == parts.tm_mon &&
                                  check.tm_hour == parts.tm_hour && check.tm_min == parts.tm_min;
                if (real) {
                    const std::time_t wall = WallSeconds();
                    // Stores the difference from local wall time, so ClockDigits keeps showing the
                    // set time advancing: setting 12:00 at local 11:58 gives +120 s.
                    m_clockOffset = static_cast<std::int64_t>(set) - (wall + LocalOffset(wall));
                    what += " " + ClockDigits();
                    SaveQuietly();
                } else {
                    what += " refused: not a date";
                }
            } else {
                what += " refused: not digits";
            }
            break;
        }
        case Frame::IndexRead:
            what = "index";
            reply = m_memory->Layout().RawIndex();
            break;
        case Frame::BlockRead: {
            const std::uint32_t first = Address24(b, 2);
            const std::uint32_t last = Address24(b, 5);
            what = "read " + Hex(first, 6) + ".." + Hex(last, 6);
            std::vector<std::uint8_t> data;
            // The range is inclusive: 0x010000..0x0100FF is 256 bytes. It must not run backwards,
            // exceed kMaxBlock or fall outside memory; otherwise the answer is a single NAK. A
            // good answer is the data followed by its 16-bit sum, high byte first.
            if (last >= first && last - first + 1 <= kMaxBlock &&
                m_memory->Read(first, last - first + 1, data)) {
                const std::uint16_t sum = ByteSum(data);
                reply = std::move(data);
                reply.push_back(static_cast<std::uint8_t>(sum >> 8));
                reply.push_back(static_cast<std::uint8_t>(sum));
            } else {
                reply = {kNak};
                what += " refused";
            }
            break;
        }
        case Frame::BlockWrite: {
            writeAddress = Address24(b, 2);
            writeLength = static_cast<std::size_t>(b[5]) << 8 | b[6];
            what = "write " + Hex(writeAddress, 6) + " +" + std::to_string(writeLength);
            // The data sits between the 7-byte header and the 2-byte checksum that Progress
            // already accounted for.
            const std::span<const std::uint8_t> data(b.data() + 7, writeLength);
            const std::uint16_t sent =
                static_cast<std::uint16_t>(b[7 + writeLength] << 8 | b[8 + writeLength]);
            // An over-long write has still been read to its end; it is answered with NAK, and
            // nothing is written here, because storing waits until reply faults have run.
            writeValid = writeLength <= kMaxBlock &&
                         m_memory->Contains(writeAddress, writeLength) && ByteSum(data) == sent;
            reply = {writeValid ? kAck : kNak};
            if (!writeValid) what += " refused";
            break;
        }
        case Frame::BankAnnounce:
            // The announced bytes are kept for the next program frame and get no answer.
            m_bank.assign(b.begin() + 4, b.end());
            m_bankAnnounced = true;
            what = "bank announce " + std::to_string(m_bank.size()) + " bytes";
            break;
        case Frame::BankProgram: {
            bank = b[4];
            // Unlike the announce count, the program checksum is big-endian.
            const std::uint16_t sent = static_cast<std::uint16_t>(b[2] << 8 | b[3]);
            what = "bank program " + std::to_string(bank);
            // Programming without an announcement answers not-programmed; otherwise the answer
            // depends on whether the announced bytes sum to the sent checksum.
            if (!m_bankAnnounced) {
                reply = {kBankNotProgrammed};
            } else {
                reply = {ByteSum(m_bank) == sent ? kBankProgrammed : kBankChecksumError};
            }
            break;
        }
        case Frame::None:
            break;
    }

    // Faults may rewrite the answer, clear store to keep a write out of memory, or place a cable
    // cut inside the answer.
    ApplyReplyFaults(reply, cutAfter, store);

    // The write is stored only if it was valid and no fault cleared store; the memory file is
    // rewritten after each stored write.
    if (in.frame == Frame::BlockWrite && writeValid && store) {
        m_memory->Write(writeAddress, std::span<const std::uint8_t>(b.data() + 7, writeLength));
        SaveQuietly();
    } else if (in.frame == Frame::BlockWrite && writeValid) {
        what += " not stored";
    }
    bool programmed = false;
    const bool bankFrame = in.frame == Frame::BankProgram;
    // Bank data is cleared after every program frame. Success is judged on the answer after
    // faults, so a bank fault or silence makes the programming fail.
    if (bankFrame) {
        programmed = reply.size() == 1 && reply[0] == kBankProgrammed;
        m_bank.clear();
        m_bankAnnounced = false;
    }
    if (!reply.empty()) what += " -> " + std::to_string(reply.size()) + " bytes";
    if (cutAfter) what += ", cable out after " + std::to_string(*cutAfter);
    Note(what);
    // A default-configuration command with at least 5 bytes and a 2 in byte 2 carries a serial
    // setting in byte 4.
    const bool configures = in.frame == Frame::Keyed &&
                            in.command->role == CommandRole::DefaultConfig && b.size() >= 5 &&
                            b[2] == 2;
    const std::uint8_t configByte = configures ? b[4] : 0;
    // b refers into m_in, which is reset next, so the configuration byte and struck rules are
    // copied first.
    const std::vector<FaultRule*> struck = in.struck;
    std::chrono::milliseconds cutFor{0};
    bool hangUp = false;
    for (const FaultRule* rule : struck) {
        // A cut inside the answer reconnects after the last Disconnect rule's duration; any HangUp
        // rule makes it a hang-up.
        if (rule->kind == FaultKind::Disconnect) cutFor = rule->duration;
        if (rule->kind == FaultKind::HangUp) hangUp = true;
    }
    m_in = Incoming{};

    // The answer is queued before the line format changes, so an ACK to a speed change still
    // leaves at the old speed.
    Queue(reply, cutAfter, cutFor, hangUp, now);
    if (formatAfter) m_format = *formatAfter;
    if (configures) ApplyConfigurationByte(configByte);
    // Busy time only extends an existing CTS hold, never shortens it.
    if (busyAfter) m_ctsLowUntil = std::max(m_ctsLowUntil, now + *busyAfter);
    for (const FaultRule* rule : struck)
        if (rule->kind == FaultKind::CtsLow && !rule->after)
            m_ctsLowUntil = std::max(m_ctsLowUntil, now + rule->duration);
    // Only a successful program changes the firmware; the bank number is recorded first.
    if (programmed) {
        m_programmedBanks.push_back(static_cast<unsigned>(bank));
        FirmwareReplaced();
    }
    // Every program frame, whatever its answer, restarts the register's serial line at its
    // power-on speed: the program re-synchronises at 9600 before each retry.
    if (bankFrame) m_format = LineFormat{};
}

// Applies each struck rule to the answer in strike order, so effects compound: Garbage followed by
// Doubled doubles the garbage. Rules for another kind of frame leave the answer alone.
void Kx400Register::ApplyReplyFaults(std::vector<std::uint8_t>& reply,
                                     std::optional<std::size_t>& cutAfter, bool& store) {
    const Incoming& in = m_in;
    const bool isModel = in.frame == Frame::Keyed && in.command->role == CommandRole::Model;
    const bool isRelease = in.frame == Frame::Keyed && in.command->role == CommandRole::Release;
    const bool isIndexCount =
        in.frame == Frame::Keyed && in.command->role == CommandRole::IndexCount;
    for (const FaultRule* rule : in.struck) {
        switch (rule->kind) {
            case FaultKind::WrongModel:
                // Without an explicit value the model byte flips to the other model group.
                if (isModel)
                    reply = {static_cast<std::uint8_t>(
                        rule->value ? *rule->value
                                    : (m_model.GroupA() ? RegisterModel::kModelGroupB
                                                        : RegisterModel::kModelGroupA))};
                break;
            case FaultKind::BadChecksum:
                // Treats the last two bytes of any answer of three bytes or more as a big-endian
                // sum and adds one: 0x12FF becomes 0x1300.
                if (reply.size() >= 3) {
                    const std::uint16_t sum =
                        static_cast<std::uint16_t>(reply[reply.size() - 2] << 8 | reply.back()) + 1;
                    reply[reply.size() - 2] = static_cast<std::uint8_t>(sum >> 8);
                    reply.back() = static_cast<std::uint8_t>(sum);
                }
                break;
            case FaultKind::NakThenSilence:
                // A write answered this way is also never stored.
                reply = {kNak};
                store = false;
                break;
            case FaultKind::Garbage:
                // Garbage matches the answer's length unless a count is given, with 8 bytes when
                // the answer was empty.
                reply = Garbage(rule->count ? *rule->count : (reply.empty() ? 8 : reply.size()));
                break;
            case FaultKind::Doubled: {
                // The answer is sent twice back to back.
                const std::vector<std::uint8_t> once = reply;
                reply.insert(reply.end(), once.begin(), once.end());
                break;
            }
            case FaultKind::Trailing: {
                const std::vector<std::uint8_t> extra = Garbage(rule->count ? *rule->count : 3);
                reply.insert(reply.end(), extra.begin(), extra.end());
                break;
            }
            case FaultKind::BadCount:
                // Only the index-count answer is replaced, by the rule's value or
                // kCorruptedIndexCount, high byte first.
                if (isIndexCount) {
                    const std::uint32_t n = rule->value ? *rule->value : kCorruptedIndexCount;
                    reply = {static_cast<std::uint8_t>(n >> 8), static_cast<std::uint8_t>(n)};
                }
                break;
            case FaultKind::LostWrite:
                // The write is still acknowledged but never stored.
                if (in.frame == Frame::BlockWrite) store = false;
                break;
            case FaultKind::ShortReply: {
                // Without a count one byte is dropped; a count larger than the answer leaves it
                // unchanged.
                const std::size_t keep =
                    rule->count ? *rule->count : (reply.empty() ? 0 : reply.size() - 1);
                if (keep < reply.size()) reply.resize(keep);
                break;
            }
            case FaultKind::Silence:
                reply.clear();
                break;
            case FaultKind::Disconnect:
            case FaultKind::HangUp:
                if (in.frame != Frame::BlockWrite && in.frame != Frame::BankAnnounce) {
                    // The cut goes inside the answer: after the rule's count, clamped to the
                    // answer length, or after half of it. A 258-byte read answer is cut after 129
                    // bytes.
                    cutAfter = rule->after ? std::min<std::size_t>(*rule->after, reply.size())
                                           : reply.size() / 2;
                    store = false;
                }
                break;
            case FaultKind::BankChecksumError:
            case FaultKind::BankNotDeleted:
            case FaultKind::BankNotProgrammed:
                // Bank faults replace the program result with the chosen status byte.
                if (in.frame == Frame::BankProgram)
                    reply = {rule->kind == FaultKind::BankChecksumError ? kBankChecksumError
                             : rule->kind == FaultKind::BankNotDeleted  ? kBankNotDeleted
                                                                        : kBankNotProgrammed};
                break;
            case FaultKind::BadRelease:
            case FaultKind::NewRelease:
            case FaultKind::OldRelease:
                if (isRelease) {
                    // The release answer becomes the rule's text or the fault kind's default text.
                    const std::string text = !rule->text.empty()                   ? rule->text
                                             : rule->kind == FaultKind::BadRelease ? kNotARelease
                                             : rule->kind == FaultKind::NewRelease ? kTooNewRelease
                                                                                   : kTooOldRelease;
                    reply.assign(text.begin(), text.end());
                }
                break;
            case FaultKind::CtsLow:
                break;  // acts on the line, not on the answer
        }
    }
}

void Kx400Register::Queue(const std::vector<std::uint8_t>& reply,
                          std::optional<std::size_t> cutAfter, std::chrono::milliseconds cutFor,
                          bool hangUp, Steady now) {
    // Gives each answer byte its due time after m_line.replyDelay, in the register's current
    // format. A cut mark becomes its own entry at the position given by cutAfter.
    const std::chrono::nanoseconds byteTime = ByteTime(m_format.baudRate);
    Steady due = now + m_line.replyDelay;
    // With pacing, an answer never starts before the previous answer's last byte, and each byte is
    // one byte time later: at 9600 baud with a 5 ms delay, three bytes fall at about 6.04, 7.08
    // and 8.13 ms.
    if (m_pace) due = std::max(due, m_lastDue);
    // The loop runs one past the last byte so a cut mark can sit after every byte as well as
    // before the first.
    for (std::size_t i = 0; i <= reply.size(); ++i) {
        if (cutAfter && *cutAfter == i) {
            OutByte mark;
            mark.cut = true;
            mark.due = due;
            mark.cutFor = cutFor;
            mark.hangUp = hangUp;
            m_out.push_back(mark);
        }
        if (i == reply.size()) break;
        if (m_pace) due += std::chrono::duration_cast<Steady::duration>(byteTime);
        // Each byte keeps the format it was queued in, so a later format change does not affect
        // bytes already waiting.
        m_out.push_back(OutByte{reply[i], due, m_format, false, {}});
    }
    m_lastDue = due;
}

// Appends every due answer byte to toProgram. Reaching a cut mark pulls the cable and stops,
// discarding whatever follows it.
void Kx400Register::Transmit(std::vector<std::uint8_t>& toProgram) {
    const Steady now = tm_platform::CurrentClock().Now();
    Advance(now);
    while (m_connected && !m_out.empty() && m_out.front().due <= now) {
        const OutByte out = m_out.front();
        m_out.pop_front();
        if (out.cut) {
            Disconnect(now, out.cutFor, out.hangUp);
            break;
        }
        m_lastTraffic = now;
        // What leaves at another speed or framing than the program's reaches it garbled.
        const bool garbled = m_pcFormat && !(out.format == *m_pcFormat);
        // A garbled byte is inverted and given the high bit: 0x41 arrives as 0xBE and an ACK never
        // survives.
        toProgram.push_back(garbled ? static_cast<std::uint8_t>(~out.byte | kGarbledHigh)
                                    : out.byte);
    }
}

// The front entry may be a cut mark, not a byte; its time is returned too.
std::optional<Steady> Kx400Register::NextOutputTime() const {
    if (m_out.empty()) return std::nullopt;
    return m_out.front().due;
}

// Returns the earliest moment at which time alone changes something: output due, input readable
// (in burst mode not before the next read), the cable coming back, or the silence fallback to the
// power-on format.
std::optional<Steady> Kx400Register::NextWakeTime() const {
    std::optional<Steady> next;
    auto consider = [&](Steady at) {
        if (!next || at < *next) next = at;
    };
    if (!m_out.empty()) consider(m_out.front().due);
    if (!m_inbox.empty())
        consider(m_line.ReadsInBursts() ? std::max(m_inbox.front().due, m_nextRead)
                                        : m_inbox.front().due);
    if (!m_connected && m_reconnectAt) consider(*m_reconnectAt);
    // The fallback deadline counts only while the register is not already at its power-on format.
    if (m_line.fallbackAfter.count() > 0 && !(m_format == LineFormat{}))
        consider(m_lastTraffic + m_line.fallbackAfter);
    return next;
}

// Without burst reads the register always reads; with them, only once the next read time has come.
bool Kx400Register::WantsInput(Steady now) const {
    return !m_line.ReadsInBursts() || now >= m_nextRead;
}

std::optional<Steady> Kx400Register::NextReadTime() const {
    if (!m_line.ReadsInBursts()) return std::nullopt;
    return m_nextRead;
}

// Hang-ups are reported once: the flag is cleared as it is read.
bool Kx400Register::TakeHangUp() {
    const bool pending = m_hangUpPending;
    m_hangUpPending = false;
    return pending;
}

// CTS is low while the cable is out and until any CTS hold has passed.
bool Kx400Register::Cts() {
    const Steady now = tm_platform::CurrentClock().Now();
    Advance(now);
    return m_connected && now >= m_ctsLowUntil;
}

bool Kx400Register::Connected() {
    Advance(tm_platform::CurrentClock().Now());
    return m_connected;
}

// Brings the line state up to now. A scheduled reconnect happens, a cut mark at the front of the
// output acts even if nobody calls Transmit, and due input is parsed.
void Kx400Register::Advance(Steady now) {
    if (!m_connected && m_reconnectAt && now >= *m_reconnectAt) {
        m_connected = true;
        m_reconnectAt.reset();
        Note("cable back in");
    }
    // Only the front entry is checked, so a cut waits behind answer bytes that are due before it.
    if (m_connected && !m_out.empty() && m_out.front().cut && m_out.front().due <= now) {
        const OutByte mark = m_out.front();
        m_out.pop_front();
        Disconnect(now, mark.cutFor, mark.hangUp);
    }
    TakeInput(now);
    const bool idle =
        m_inbox.empty() && m_out.empty() && m_in.frame == Frame::None && m_pending.empty();
    // After m_line.fallbackAfter of silence with nothing queued, unparsed or half-parsed, the
    // register returns to its power-on format.
    if (m_line.fallbackAfter.count() > 0 && idle && !(m_format == LineFormat{}) &&
        now - m_lastTraffic >= m_line.fallbackAfter) {
        m_format = LineFormat{};
        Note("serial setting back to 9600 baud after " +
             std::to_string(m_line.fallbackAfter.count()) + " ms of silence");
    }
}

// Pulls the cable: queued output, unread input and any half-parsed command are lost.
void Kx400Register::Disconnect(Steady now, std::chrono::milliseconds duration, bool hangUp) {
    m_connected = false;
    m_out.clear();
    m_inbox.clear();
    ResetParser();
    // Only a positive duration without hang-up brings the cable back by itself; otherwise it stays
    // out until the next LineOpened or LineClosed.
    if (duration.count() > 0 && !hangUp)
        m_reconnectAt = now + duration;
    else
        m_reconnectAt.reset();
    if (hangUp) m_hangUpPending = true;
    Note(hangUp ? "line hung up" : "cable out");
}

// Makes reproducible noise from its own seed, which carries over between calls, so repeated faults
// give continuing rather than identical sequences.
std::vector<std::uint8_t> Kx400Register::Garbage(std::size_t count) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        // Linear congruential step; the top byte is used because the low bits of such a generator
        // repeat quickly.
        m_garbageSeed = m_garbageSeed * 1664525u + 1013904223u;
        std::uint8_t byte = static_cast<std::uint8_t>(m_garbageSeed >> 24);
        if (byte == kAck) byte = 0xE7;  // never an acknowledgement by chance
        bytes.push_back(byte);
    }
    return bytes;
}

// Drops both the frame being collected and the bytes still being matched.
void Kx400Register::ResetParser() {
    m_in = Incoming{};
    m_pending.clear();
}

// ---------------------------------------------------------------- faults

std::vector<FaultRule*> Kx400Register::Strike(const std::string& key,
                                              std::optional<std::uint32_t> block, bool answers) {
    // Returns the rules that strike for this key and block, updating their counters. Rules aimed
    // at "any" match only frames that answer.
    std::vector<FaultRule*> struck;
    for (FaultRule& rule : m_faults) {
        const std::string target = rule.Target();
        const bool matches = SameName(target, key) || (answers && SameName(target, "any"));
        if (!matches) continue;
        // A rule tied to a block skips frames with no block or a different one, and such frames do
        // not count as its occurrences.
        if (rule.block && (!block || *rule.block != *block)) continue;
        const std::uint32_t occurrence = rule.seen++;
        // nth skips the first occurrences: nth 2 strikes on the third matching frame.
        if (occurrence < rule.nth) continue;
        // times 0 means no limit; otherwise a rule strikes at most times times, though matching
        // frames keep raising seen.
        if (rule.times != 0 && rule.struck >= rule.times) continue;
        ++rule.struck;
        struck.push_back(&rule);
    }
    return struck;
}

// The name fault rules use to target a frame; keyed commands use their command name.
std::string Kx400Register::KeyOf(const Incoming& in) const {
    switch (in.frame) {
        case Frame::Keyed:
            return in.command->name;
        case Frame::ClockSet:
            return "clock";
        case Frame::IndexRead:
            return "index";
        case Frame::BlockRead:
            return "read";
        case Frame::BlockWrite:
            return "write";
        case Frame::BankAnnounce:
            return "announce";
        case Frame::BankProgram:
            return "program";
        case Frame::None:
            break;
    }
    return std::string();
}

// True only for frames that send an answer, which are the only ones rules aimed at "any" can hit.
bool Kx400Register::Answers(const Incoming& in) const {
    switch (in.frame) {
        case Frame::Keyed:
            switch (in.command->role) {
                case CommandRole::Model:
                case CommandRole::Release:
                case CommandRole::ClockRead:
                case CommandRole::IndexCount:
                case CommandRole::DefaultConfig:
                    return true;
                default:
                    return false;
            }
        case Frame::IndexRead:
        case Frame::BlockRead:
        case Frame::BlockWrite:
        case Frame::BankProgram:
            return true;
        default:
            return false;
    }
}

// Reads and writes are numbered by kMaxBlock-sized blocks from the memory's base address: base + 3
// * kMaxBlock + 5 is block 3. Program frames use their bank number.
std::optional<std::uint32_t> Kx400Register::BlockOf(const Incoming& in) const {
    if ((in.frame == Frame::BlockRead || in.frame == Frame::BlockWrite) && in.bytes.size() >= 5) {
        const std::uint32_t address = Address24(in.bytes, 2);
        const std::uint32_t base = m_memory->Layout().BaseAddress();
        // Addresses below the base have no block, so block-bound rules never strike them.
        if (address < base) return std::nullopt;
        return (address - base) / kMaxBlock;
    }
    if (in.frame == Frame::BankProgram && in.bytes.size() >= 5) return in.bytes[4];
    return std::nullopt;
}

// ---------------------------------------------------------------- settings, firmware, printer

void Kx400Register::ApplyConfigurationByte(std::uint8_t config) {
    // Decodes a serial setting. Bits 0 to 3 select a speed from 1 (1200) to 6 (38400), bit 4
    // selects 7 data bits, and bits 5 and 6 give parity: none, even or odd. 0x24 means 9600 baud,
    // 8 bits, even parity.
    static constexpr std::uint32_t kRates[] = {0, 1200, 2400, 4800, 9600, 19200, 38400};
    const unsigned rate = config & 0x0Fu;
    const unsigned parity = (config >> 5) & 0x03u;
    // Rate 0, a rate above 6 or parity value 3 leaves the current format untouched.
    if (rate == 0 || rate > 6 || parity == 3) {
        Note("serial setting " + Hex(config, 2) + " ignored");
        return;
    }
    m_format.baudRate = kRates[rate];
    m_format.dataBits = (config & 0x10u) ? 7 : 8;
    m_format.parity = parity == 0   ? tm_platform::SerialParity::None
                      : parity == 1 ? tm_platform::SerialParity::Even
                                    : tm_platform::SerialParity::Odd;
    Note("serial setting now " + std::to_string(m_format.baudRate) + " baud");
}

// Moves to the upgrade release unless it is already current, then resets memory so it is rebuilt
// for the new model.
void Kx400Register::FirmwareReplaced() {
    if (m_model.Release() != m_upgradeRelease) {
        Note("firmware release " + m_model.Release() + " replaced by " + m_upgradeRelease);
        m_model.SetRelease(m_upgradeRelease);
    }
    // New firmware starts from a cleared memory.
    ResetMemory();
}

// Control bytes and DEL are never printed, and nothing is printed while stray printing is off.
void Kx400Register::Print(std::uint8_t byte) {
    if (byte < 0x20 || byte == 0x7F || !m_printStray) return;
    m_printLine.push_back(static_cast<char>(byte));
    // A line is flushed as soon as it reaches the width, without waiting for a line feed.
    const std::size_t width = m_commands.CharsPerLine() && *m_commands.CharsPerLine() > 0
                                  ? *m_commands.CharsPerLine()
                                  : kDefaultPrintWidth;
    if (m_printLine.size() >= width) FlushPrintLine();
}

void Kx400Register::FlushPrintLine() {
    // Keeps at most kPrintedKept lines by dropping the oldest; an empty line is recorded too, with
    // the current alignment.
    if (m_printed.size() >= kPrintedKept) m_printed.erase(m_printed.begin());
    m_printed.push_back(PrintedLine{m_alignment, m_printLine});
    Note("printed: " + m_printLine);
    m_printLine.clear();
}

}  // namespace tm_sim
