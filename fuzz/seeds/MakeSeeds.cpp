// Writes the seed corpus of every fuzz target with the system's own writers: documents of every
// nationality and version (new, small, and loaded from the simulated register), a .kxd file of
// each layout, clipboard payloads, table exports, upgrade files, the shipped configuration
// files, address indexes with their images and register sessions. The clock stands still at a
// fixed date, so the seeds come out the same on every run.
//
// Usage: tillmate-fuzz-seeds <corpus directory>   (fuzz/corpus in the source tree)

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "ReplyScript.h"
#include "SimulatedLoad.h"
#include "TransferSession.h"
#include "conv/Conversioni.h"
#include "conv/LoadCfgPrnFile.h"
#include "document/ClipboardFormats.h"
#include "document/ClipboardPayload.h"
#include "document/DocumentBlocks.h"
#include "document/DocumentRules.h"
#include "document/TillmateDoc.h"
#include "fleet/FleetFile.h"
#include "fleet/FleetStrings.h"
#include "platform/Archive.h"
#include "platform/SerialDevice.h"
#include "platform/SerialStrings.h"
#include "pswfl/PswFileBuilder.h"
#include "sim/Kx400Register.h"
#include "sim/RegisterPeer.h"
#include "sim/SimPort.h"
#include "tables/FieldRuleStrings.h"
#include "tables/TabText.h"
#include "tables/TableFormat.h"
#include "tables/TableIo.h"
#include "transfer/TransferDuration.h"
#include "transfer/TransferStrings.h"

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;
using tm_platform::Archive;

namespace {

// Root of the corpus, set by main before any seed is written; every Seed call builds its path
// under it.
fs::path g_corpus;
// Number of files written so far, printed by main once every group of seeds is done.
int g_written = 0;

// Creates the target's directory on demand and truncates any file of the same name, so a second
// run overwrites the corpus in place instead of adding to it. A failed open or write leaves the
// stream failed, and Fail then aborts the whole run.
void Seed(const std::string& target, const std::string& name, const Bytes& bytes) {
    const fs::path dir = g_corpus / target;
    fs::create_directories(dir);
    std::ofstream out(dir / name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out) tm_fuzz::Fail("cannot write " + (dir / name).string());
    ++g_written;
}

// Lays out the common input shape of the targets, leading selector bytes and then the body;
// Prefixed({1}, payload) gives the byte 1 followed by every byte of the payload.
Bytes Prefixed(std::initializer_list<std::uint8_t> head, const Bytes& body) {
    Bytes bytes(head);
    bytes.insert(bytes.end(), body.begin(), body.end());
    return bytes;
}

Bytes TextBytes(const std::string& text) {
    return Bytes(text.begin(), text.end());
}

// Stores through the document's own save routine into an in-memory archive and returns its bytes;
// the path and the flag are the same for every seed, so seeds differ only by their documents.
Bytes SaveKxn(CTillmateDoc& doc) {
    Archive ar = Archive::ForStoring();
    doc.SalvaDocumento(ar, "C:\\Shop\\seed.kxn", false);
    return ar.Bytes();
}

// A document of few records, without the invoice recordings: every block of the layout in a
// file of a few kilobytes.
std::unique_ptr<CTillmateDoc> SmallDocument(const std::string& nationality,
                                            const std::string& version) {
    auto doc = tm_fuzz::NewDocument(nationality);
    doc->m_strVersione = version;
    // resize also grows a shorter array, so each of these four blocks ends up at exactly the count
    // given.
    doc->m_pPlu.resize(3);
    doc->m_pClienti.resize(2);
    doc->m_pConvenzioni.resize(2);
    doc->m_pOperatori.resize(2);
    doc->m_pReparti.resize(3);
    // The companies are only ever cut down, never grown, so a nationality with two or fewer keeps
    // its own count.
    if (doc->m_pSocieta.size() > 2) doc->m_pSocieta.resize(2);
    doc->m_RegFatture.Release();
    // The note names nationality and version, so each small seed can be told apart when opened.
    doc->m_strNota = "Seed " + nationality + " " + version;
    return doc;
}

// Gives a version a form usable in file names, e.g. "2.1" becomes "2_1".
std::string Slug(const std::string& version) {
    std::string slug = version;
    for (char& c : slug)
        if (c == '.') c = '_';
    return slug;
}

// ---- Documents and clipboard payloads.

void DocumentSeeds() {
    // Per nationality: a fresh document, then one small document for each version in Versions(),
    // each written both as a .kxn file and as a clipboard payload.
    for (const std::string& nationality : tm_fuzz::Nationalities()) {
        auto fresh = tm_fuzz::NewDocument(nationality);
        Seed("kxn", "new-" + nationality + ".kxn", SaveKxn(*fresh));
        Seed("clipboard-document", "new-" + nationality,
             Prefixed({0}, tm_document::BuildDocumentPayload(*fresh)));
        // The version number a new document carries, the bound for the "older-" seeds below.
        const int newest = fresh->Data().GetVersionNumber();
        for (const std::string& version : tm_fuzz::Versions()) {
            auto small = SmallDocument(nationality, version);
            const std::string name = nationality + "-" + Slug(version);
            Seed("kxn", "small-" + name + ".kxn", SaveKxn(*small));
            const Bytes payload = tm_document::BuildDocumentPayload(*small);
            Seed("clipboard-document", "small-" + name, Prefixed({0}, payload));
            // Only versions numbered below a new document's also get a seed with leading byte 1,
            // so that byte is never paired with the newest layout.
            if (CTillmateDocData::VersionNumber(version) < newest)
                Seed("clipboard-document", "older-" + name, Prefixed({1}, payload));
        }
    }
    // Loaded documents exist only for these two nationalities; each first takes the simulated
    // register's content, then is saved like the others.
    for (const char* nationality : {"ITALY", "ESPANA"}) {
        auto loaded = tm_fuzz::NewDocument(nationality);
        tm_fuzz::LoadFromSimulator(*loaded);
        Seed("kxn", std::string("loaded-") + nationality + ".kxn", SaveKxn(*loaded));
        Seed("clipboard-document", std::string("loaded-") + nationality,
             Prefixed({0}, tm_document::BuildDocumentPayload(*loaded)));
    }
}

void SheetSeeds() {
    // The position of a sheet in this array, not its id, is the first selector byte of its seed,
    // so reordering the array changes every seed's selector.
    const int sheets[] = {tm_document::kSheetAliquoteIva,  tm_document::kSheetReparti,
                          tm_document::kSheetPlu,          tm_document::kSheetOperatori,
                          tm_document::kSheetClienti,      tm_document::kSheetSocieta,
                          tm_document::kSheetModificatori, tm_document::kSheetConvenzioni};
    struct Layout {
        const char* nationality;
        const char* version;
        std::uint8_t rulesByte;  // the target's version index, group B in the top bit
    };
    // The low bits are the version's index in Versions(): "2.1" sits at index 7, so ESPANA 2.1
    // gives 0x80 | 7 = 0x87, while ITALY 2.2 at index 8 gives 8.
    const Layout layouts[] = {{"ITALY", "2.2", 8},
                              {"ITALY", "2.1", 7},
                              {"ITALY", "1.0", 0},
                              {"ESPANA", "2.1", 0x80 | 7},
                              {"ESPANA", "1.4", 0x80 | 4}};
    for (const Layout& layout : layouts) {
        auto doc = tm_fuzz::NewDocument(layout.nationality);
        doc->m_strVersione = layout.version;
        for (std::uint8_t i = 0; i < std::size(sheets); ++i) {
            const auto payload = tm_document::BuildSheetPayload(*doc, sheets[i]);
            // Sheets for which no payload comes back for this layout are skipped, so a layout
            // yields seeds only for the sheets it has.
            if (!payload) continue;
            // Names come out as e.g. "sheet<id>-ESPANA-1_4".
            Seed("clipboard-sheet",
                 "sheet" + std::to_string(sheets[i]) + "-" + layout.nationality + "-" +
                     Slug(layout.version),
                 Prefixed({i, layout.rulesByte}, *payload));
        }
    }
}

// The older layout: the .kxn fields without nationality and image flag, records without
// counts, at the counts of a new ITALY document, and an option block of its own.
Bytes KxdFile(CTillmateDoc& doc, const std::string& version) {
    // The version number decides which of the optional fields below are written.
    const int v = CTillmateDocData::VersionNumber(version);
    Archive ar = Archive::ForStoring();
    ar.WriteString(version);
    for (const char* cover :
         {"C:\\Old\\shop.kxd", "01-02-03", "10:11", "04-05-06", "12:13", "Seed .kxd"})
        ar.WriteString(cover);
    // Three 32-bit zeros follow the version and the six cover texts.
    ar.WriteI32(0), ar.WriteI32(0), ar.WriteI32(0);
    for (const auto& rec : doc.m_pAliquoteIva) tm_document::WriteRecord(ar, rec);
    for (const auto& rec : doc.m_pReparti) tm_document::WriteRecord(ar, rec);
    for (const auto& rec : doc.m_pPlu) tm_document::WriteRecord(ar, rec);
    for (const auto& rec : doc.m_pOperatori) tm_document::WriteRecord(ar, rec);
    // Version numbers 13 and up write every client of the document, lower ones only the first
    // kCountClientiKxdOld.
    const std::size_t clients = v >= 13 ? doc.m_pClienti.size() : tm_document::kCountClientiKxdOld;
    for (std::size_t i = 0; i < clients; ++i) tm_document::WriteRecord(ar, doc.m_pClienti[i]);
    for (const auto& rec : doc.m_pModificatori) tm_document::WriteRecord(ar, rec);
    // Agreements contribute only their description, written at the full size of its array.
    for (const auto& rec : doc.m_pConvenzioni)
        tm_document::WriteText(ar, rec.description, sizeof rec.description);
    const RecOpzioni& o = doc.m_Opzioni;
    tm_document::WriteText(ar, o.password, sizeof o.password);
    // Option fields are filled with a running count, 100 to 104, then 105 and 106 from version
    // number 11, so neighbouring fields hold different values.
    for (int size = 100; size <= 104; ++size) ar.WriteI16(static_cast<std::int16_t>(size));
    if (v >= 11) ar.WriteI16(105), ar.WriteI16(106);
    ar.WriteI16(10), ar.WriteI16(7);
    // Fifteen bytes cycling 0, 1, 2; from version number 14 two more bytes, 1 and 0, follow.
    for (std::uint8_t b = 0; b < 15; ++b) ar.WriteU8(b % 3);
    if (v >= 14) ar.WriteU8(1), ar.WriteU8(0);
    tm_document::WriteIntestazione(ar, doc.m_Intestazione);
    return ar.Bytes();
}

void KxdSeeds() {
    // One new ITALY document serves all four layouts; the files differ only through the version
    // string and the fields that depend on its number.
    auto doc = tm_fuzz::NewDocument("ITALY");
    for (const char* version : {"1.0", "1.2", "1.3", "1.4"})
        Seed("kxd", "kxd-" + Slug(version) + ".kxd", KxdFile(*doc, version));
}

// ---- Tables of the command line.

void TableSeeds() {
    const auto& tables = tm_tables::Tables();
    // The target's document byte: nationality index twice, plus one for a loaded document.
    const struct {
        const char* nationality;
        std::uint8_t which;
        bool loaded;
    } documents[] = {
        {"ITALY", 0, false}, {"ITALY", 1, true}, {"ESPANA", 6, false}, {"ESPANA", 7, true}};
    for (const auto& d : documents) {
        auto doc = tm_fuzz::NewDocument(d.nationality);
        if (d.loaded) tm_fuzz::LoadFromSimulator(*doc);
        // t is the table's index in Tables() and becomes the first selector byte, d.which the
        // second.
        for (std::uint8_t t = 0; t < tables.size(); ++t) {
            const tm_tables::TableIo& table = *tables[t];
            // Tables absent from this document's data are skipped, so each nationality gets seeds
            // only for the tables it has.
            if (!table.Present(doc->Data())) continue;
            const std::string name =
                table.Name() + "-" + d.nationality + (d.loaded ? "-loaded" : "");
            Seed("table-csv", name + ".csv",
                 Prefixed({t, d.which}, TextBytes(tm_tables::ExportTable(
                                            table, doc->Data(), tm_tables::TableFormat::Csv))));
            Seed("table-json", name + ".json",
                 Prefixed({t, d.which}, TextBytes(tm_tables::ExportTable(
                                            table, doc->Data(), tm_tables::TableFormat::Json))));
            // As a spreadsheet that writes decimal commas saves it, titles in the header.
            if (std::string(d.nationality) == "ESPANA")
                Seed("table-csv", name + "-semicolon.csv",
                     Prefixed({t, d.which},
                              TextBytes(tm_tables::ExportTable(
                                  table, doc->Data(), tm_tables::TableFormat::Csv, {';', true}))));
            // The same rows as a spreadsheet puts them on the clipboard.
            tm_tables::TabRows rows{table.Columns(doc->Data())};
            for (auto& row : table.Rows(doc->Data())) rows.push_back(std::move(row));
            Seed("table-tab", name + ".tsv", TextBytes(tm_tables::WriteTabText(rows)));
        }
    }
}

// ---- Upgrade files.

void PswSeeds() {
    struct Case {
        const char* name;
        std::uint32_t bankSize;
        std::size_t binarySize;
        std::optional<std::uint8_t> key;
        int logos;
        int fonts;
    };
    const Case cases[] = {{"plain", 64, 128, 0, 0, 0},
                          {"odd-key", 64, 200, 0x35, 1, 1},
                          {"even-key", 128, 512, 0x82, 2, 0},
                          {"fonts", 32, 96, 0x11, 0, 2},
                          {"big-bank", 4096, 9000, 0x7B, 1, 1}};
    for (const Case& c : cases) {
        pswfl::PswFileSpec spec;
        spec.bankSize = c.bankSize;
        spec.scrByte = c.key;
        spec.gsiModel = 12;
        // Logo i gets number i + 1 at position 16 * i, so two logos sit at 0 and 16; fonts step by
        // 32 instead.
        for (int i = 0; i < c.logos; ++i) {
            pswfl::PswLogoEntry logo;
            logo.number = static_cast<std::uint8_t>(i + 1);
            logo.position = static_cast<std::uint32_t>(16 * i);
            spec.logos.push_back(logo);
        }
        for (int i = 0; i < c.fonts; ++i) {
            pswfl::PswFontEntry font;
            font.number = static_cast<std::uint8_t>(i + 1);
            font.position = static_cast<std::uint32_t>(32 * i);
            spec.fonts.push_back(font);
        }
        // A fixed byte ramp, i * 7 + 3 kept to 8 bits (3, 10, 17, …), so the binary is the same on
        // every run.
        Bytes binary(c.binarySize);
        for (std::size_t i = 0; i < binary.size(); ++i)
            binary[i] = static_cast<std::uint8_t>(i * 7 + 3);
        std::string error;
        // A refused spec comes back empty with the reason in error, and any refused case aborts
        // the run.
        const auto file = pswfl::BuildPswFile(spec, binary, &error);
        if (!file) tm_fuzz::Fail(std::string("upgrade file ") + c.name + ": " + error);
        Seed("psw", std::string(c.name) + ".psw", *file);
    }
}

// ---- Configuration files.

Bytes ReadFile(const fs::path& path) {
    // Reads the whole file as bytes; a file that cannot be opened gives an empty vector, not a
    // failure.
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

void ConfigurationSeeds() {
    // The same shipped files that Install copies into its scratch application directory.
    for (const char* name : {"Kx400.cfg", "Kx400EspPor.cfg"})
        Seed("device-cfg", name, ReadFile(fs::path(TILLMATE_CFG_DIR) / name));
    // The text has spaces on both sides of one '=', a note after the begin marker, a ';' line and
    // a value ending in a backslash.
    Seed("app-cfg", "app.cfg",
         TextBytes("# Application settings\n"
                   "#BeginAppCfg # the pairs follow\n"
                   "$Printer  = Kx400\n"
                   "$Port = COM2\n"
                   "$CfgFile = CfgFile\\Kx400.cfg\n"
                   "; a note\n"
                   "$Avi = Search.avi\n"
                   "$LogDir = Log\\\n"
                   "#EndAppCfg\n"));
}

// ---- Address indexes with their images.

Bytes IndexSeed(std::uint8_t nationality, std::uint8_t version, bool ownSize,
                const CKx400GestIndNvr& index, const CBufferUC& image) {
    // Nine header bytes: nationality, version, the ownSize flag, then image size and raw index
    // size as three big-endian bytes each, e.g. 5000 = 0x001388 gives 00 13 88. Only the low 24
    // bits of each size are kept. The raw index and then the image follow.
    const auto size = static_cast<std::uint32_t>(image.GetSize());
    const auto raw = static_cast<std::uint32_t>(index.GetRawSize());
    Bytes bytes{nationality,
                version,
                static_cast<std::uint8_t>(ownSize ? 1 : 0),
                static_cast<std::uint8_t>(size >> 16),
                static_cast<std::uint8_t>(size >> 8),
                static_cast<std::uint8_t>(size),
                static_cast<std::uint8_t>(raw >> 16),
                static_cast<std::uint8_t>(raw >> 8),
                static_cast<std::uint8_t>(raw)};
    bytes.insert(bytes.end(), index.GetRawBlock(), index.GetRawBlock() + raw);
    bytes.insert(bytes.end(), image.GetpBuf(), image.GetpBuf() + size);
    return bytes;
}

void IndexSeeds() {
    const struct {
        const char* nationality;
        std::uint8_t code;
    } loads[] = {{"ITALY", 0}, {"ESPANA", 3}};
    for (const auto& l : loads) {
        auto doc = tm_fuzz::NewDocument(l.nationality);
        tm_fuzz::LoadFromSimulator(*doc);
        // The version byte is the position of the loaded document's version in Versions(), e.g.
        // "2.1" gives 7; a version not in the list would give 9, the list's size.
        const std::uint8_t version = static_cast<std::uint8_t>(
            std::find(tm_fuzz::Versions().begin(), tm_fuzz::Versions().end(), doc->m_strVersione) -
            tm_fuzz::Versions().begin());
        // The two seeds of a nationality differ only in the ownSize byte.
        Seed("address-index", std::string("loaded-") + l.nationality,
             IndexSeed(l.code, version, true, doc->m_GestIndNvr, doc->m_CopiaNvr));
        Seed("address-index", std::string("resized-") + l.nationality,
             IndexSeed(l.code, version, false, doc->m_GestIndNvr, doc->m_CopiaNvr));
    }
}

// ---- Register sessions.

// A session against a register whose memory is a 5000-byte image with a hand-made index, in
// the order the session talks: release, index count, index, three blocks, three ACKs of the
// send of the session's own small image (also 5000 bytes), clock. Each answer follows the
// model byte of the synchronisation before it.
Bytes SmallSession(const tm_fuzz::SessionPlan& plan) {
    // The config of the plan's group supplies the GSImodel option; model stays 0 unless the call
    // sets it.
    CLoadCfgPrnFile cfg;
    const bool groupA = CTillmateDocData::IsGroupA(plan.nationality);
    cfg.InitCCfgFl(nullptr, tm_fuzz::Install::Get(false).AppDir(),
                   groupA ? "CfgFile\\Kx400.cfg" : "CfgFile\\Kx400EspPor.cfg");
    std::uint32_t model = 0;
    cfg.GetOptionPrintersToTest("GSImodel", &model);
    const Bytes modelReply{static_cast<std::uint8_t>(model)};

    // Each index entry becomes five bytes, a big-endian 16-bit id and a 24-bit address: {10, kBase
    // + 16} gives 00 0A 02 00 10. The 0xFFFF entry points at kBase + 5000, the end of the image.
    constexpr unsigned kBase = 0x020000;
    constexpr unsigned kSize = 5000;
    const std::vector<std::pair<unsigned, unsigned>> entries{
        {0, kBase},           {10, kBase + 16},      {10000, kBase + 400},   {12000, kBase + 402},
        {12010, kBase + 404}, {20000, kBase + 4000}, {0xFFFF, kBase + kSize}};
    Bytes index;
    for (const auto& [id, address] : entries) {
        index.insert(index.end(),
                     {static_cast<std::uint8_t>(id >> 8), static_cast<std::uint8_t>(id),
                      static_cast<std::uint8_t>(address >> 16),
                      static_cast<std::uint8_t>(address >> 8), static_cast<std::uint8_t>(address)});
    }
    // Bytes cycle through i % 251; from offset 4000, the address of id 20000 less kBase, a run of
    // 'M' with a zero at every offset whose remainder by 20 is 19 (4019, 4039, …).
    Bytes image(kSize);
    for (unsigned i = 0; i < kSize; ++i) image[i] = static_cast<std::uint8_t>(i % 251);
    for (unsigned i = 4000; i < kSize; ++i) image[i] = (i % 20 == 19) ? 0 : 'M';

    // The first byte carries the plan's flags; every later reply is appended by AppendReply.
    Bytes script{tm_fuzz::FlagsOfPlan(plan)};
    // Each turn answers the synchronisation with the model byte and then gives the reply proper.
    const auto turn = [&](const Bytes& reply) {
        tm_fuzz::AppendReply(script, modelReply);
        tm_fuzz::AppendReply(script, reply);
    };
    turn(TextBytes(groupA ? "2.20" : "2.10"));
    const std::uint16_t count = static_cast<std::uint16_t>(entries.size());
    // Seven entries, so the count goes out as 00 07.
    turn(Bytes{static_cast<std::uint8_t>(count >> 8), static_cast<std::uint8_t>(count)});
    turn(index);
    // 5000 bytes in turns of 2048 give blocks of 2048, 2048 and 904, each followed by its 16-bit
    // checksum, high byte first.
    for (unsigned first = 0; first < kSize; first += 2048) {
        const unsigned n = std::min(2048u, kSize - first);
        Bytes block(image.begin() + first, image.begin() + first + n);
        const unsigned short sum = CConversioni::GetCheckSum(block.data(), n);
        block.push_back(static_cast<std::uint8_t>(sum >> 8));
        block.push_back(static_cast<std::uint8_t>(sum));
        turn(block);
    }
    for (int block = 0; block < 3; ++block) turn(Bytes{0x06});
    turn(TextBytes("1001250930"));
    return script;
}

// A whole session with the simulated register, written down as the register answered.
Bytes RecordedSession(const tm_fuzz::SessionPlan& plan) {
    // The port exists only during this session and is unregistered before the script is returned.
    constexpr const char* kPort = "SEEDREC";
    Bytes script{tm_fuzz::FlagsOfPlan(plan)};
    std::string error;
    const fs::path appDir = tm_fuzz::Install::Get(false).Root() / "app";
    const bool groupA = CTillmateDocData::IsGroupA(plan.nationality);
    // The command set comes from the installed copy of the group's config under the scratch
    // application directory.
    auto commands = tm_sim::CommandSet::Load(
        appDir / "CfgFile" / (groupA ? "Kx400.cfg" : "Kx400EspPor.cfg"), appDir, &error);
    if (!commands) tm_fuzz::Fail("the simulator's commands: " + error);
    tm_sim::RegisterOptions options;
    options.nationality = plan.nationality;
    auto reg = std::make_shared<tm_sim::Kx400Register>(options, *commands);
    auto lock = std::make_shared<std::mutex>();
    // reg and lock are captured by value, so every peer the factory makes shares one register and
    // one mutex; script is captured by reference and filled by the recording peer as the session
    // runs.
    tm_platform::RegisterSimulatedPort(kPort, [&, reg, lock] {
        auto inner = std::make_shared<tm_sim::RegisterPeer>(*reg, *lock, reg);
        return std::make_shared<tm_fuzz::RecordingPeer>(inner, script);
    });
    tm_fuzz::InputClock clock;
    CTillmateDocData doc;
    tm_fuzz::PrepareForLoad(doc, plan.nationality);
    const tm_fuzz::SessionResult result = tm_fuzz::RunTransferSession(plan, kPort, doc);
    tm_platform::UnregisterSimulatedPort(kPort);
    // A session that did not both load and send aborts the run, so no partial recording reaches
    // the corpus.
    if (!result.loaded || !result.sent) tm_fuzz::Fail("a recorded session did not load and send");
    return script;
}

// Plays a script as the fuzz target does; a seed that does not reach the end of the session
// would only teach the fuzzer the first steps.
void CheckPlaysThrough(const Bytes& script, const std::string& name) {
    constexpr const char* kPort = "SEEDPLAY";
    // Byte 0 holds the plan's flags; the rest are the reply chunks the scripted register plays
    // back.
    const std::span<const std::uint8_t> chunks(script.data() + 1, script.size() - 1);
    // The cursor is shared, so every peer the factory makes carries on through the same script
    // rather than starting over.
    auto cursor = std::make_shared<tm_fuzz::ScriptCursor>(chunks);
    tm_platform::RegisterSimulatedPort(
        kPort, [cursor] { return std::make_shared<tm_fuzz::ScriptedRegisterPeer>(cursor); });
    const tm_fuzz::SessionPlan plan = tm_fuzz::PlanOfFlags(script[0]);
    tm_fuzz::InputClock clock;
    CTillmateDocData doc;
    tm_fuzz::PrepareForLoad(doc, plan.nationality);
    const tm_fuzz::SessionResult result = tm_fuzz::RunTransferSession(plan, kPort, doc);
    tm_platform::UnregisterSimulatedPort(kPort);
    // A clock reply read back as "ERROR" also counts as not playing through.
    if (!result.loaded || !result.sent || result.clock == "ERROR")
        tm_fuzz::Fail("the session seed " + name + " does not play through (loaded " +
                      std::to_string(result.loaded) + ", sent " + std::to_string(result.sent) +
                      ", clock " + result.clock + ")");
}

// The script is played before it is written, so a seed that does not play through aborts the run
// before its file exists.
void TransferSeed(const std::string& name, const Bytes& script) {
    CheckPlaysThrough(script, name);
    Seed("transfer", name, script);
}

void TransferSeeds() {
    tm_fuzz::SessionPlan italy;
    italy.nationality = 10;
    tm_fuzz::SessionPlan espana;
    espana.nationality = 40;
    // Identical to the ITALY plan except that autoset38400 is on.
    tm_fuzz::SessionPlan fast = italy;
    fast.autoset38400 = true;
    // The small sessions send the small image of the session (whose layout the load cannot
    // know), so that every block of the send is answered.
    tm_fuzz::SessionPlan smallItaly = italy;
    smallItaly.sendLoadedImage = false;
    tm_fuzz::SessionPlan smallEspana = espana;
    smallEspana.sendLoadedImage = false;
    TransferSeed("small-ITALY", SmallSession(smallItaly));
    TransferSeed("small-ESPANA", SmallSession(smallEspana));
    TransferSeed("recorded-ITALY", RecordedSession(italy));
    TransferSeed("recorded-ESPANA", RecordedSession(espana));
    TransferSeed("recorded-ITALY-38400", RecordedSession(fast));
}

}  // namespace

// What ser2net says when a program sets up the line: negotiations, a confirmed speed, data with
// a doubled 0xFF, the modem state and a purge's answer; and port names.
void SerialServerSeeds() {
    auto text = [](const std::string& name) { return Bytes(name.begin(), name.end()); };
    // Each brace list becomes the Bytes parameter and is written as it stands, without selector
    // bytes.
    Seed("serial-server", "negotiation-and-speed",
         {0xFF, 0xFD, 0x2C, 0xFF, 0xFB, 0x00, 0xFF, 0xFA, 0x2C, 0x65, 0x00, 0x00, 0x96, 0x00, 0xFF,
          0xF0});
    Seed(
        "serial-server", "data-and-modem-state",
        {0x0C, 0xFF, 0xFF, 0x41, 0xFF, 0xFA, 0x2C, 0x6B, 0x10, 0xFF, 0xF0, 0x32, 0x2E, 0x32, 0x30});
    Seed("serial-server", "purge-answer",
         {0x01, 0x02, 0xFF, 0xFA, 0x2C, 0x70, 0x01, 0xFF, 0xF0, 0x42});
    Seed("serial-server", "port-name", text("rfc2217://[::1]:2000?cts=off"));
    Seed("serial-server", "raw-port-name", text("tcp://10.0.0.5:4001?baud=38400&cts=on"));
}

// Fleet files as the program writes them, as a spreadsheet may, and a few it refuses.
void FleetSeeds() {
    tm_fleet::FleetFile fleet;
    // The SIM register has an empty document field; the second one's port and document contain
    // commas and spaces.
    fleet.registers = {{"shop1", "/dev/ttyUSB0", "docs/shop.kxn", 0},
                       {"Bar Centrale", "rfc2217://10.0.0.7:4001?cts=off", "central, 2.kxn", 0},
                       {"shop3", "SIM", "", 0}};
    // Written through the program's own writer, so this seed always follows the format
    // FleetFileText produces.
    Seed("fleet-file", "written.csv", TextBytes(tm_fleet::FleetFileText(fleet)));
    // CRLF line ends, semicolons as separators, a quoted field holding a semicolon, and the
    // columns in an order different from the written file.
    Seed("fleet-file", "spreadsheet-semicolon.csv",
         TextBytes("\xEF\xBB\xBF" "Document;Name;Notes;Port\r\nshop.kxn;shop1;\"a;b\";COM3\r\n"));
    // A name made of parent-directory steps.
    Seed("fleet-file", "escaping-name.csv",
         TextBytes("name,port,document\n../../etc/x,/dev/ttyS0,a.kxn\n"));
    // Two names differing only in letter case, both on COM1.
    Seed("fleet-file", "duplicates.csv",
         TextBytes("name,port,document\nshop1,COM1,a.kxn\nSHOP1,COM1,b.kxn\n"));
}

// Translation files laid out as lrelease writes them: a language block, the hash table, the
// messages (translation, comment, source text, context, end); one cut short, one of another kind.
void QmSeeds() {
    // Big-endian four bytes; counted puts the length in front, so counted("it") gives 00 00 00 02
    // 'i' 't'.
    auto uint32 = [](std::uint32_t value) {
        std::string out;
        for (int shift = 24; shift >= 0; shift -= 8)
            out += static_cast<char>((value >> shift) & 0xFF);
        return out;
    };
    auto counted = [&](const std::string& bytes) { return uint32(bytes.size()) + bytes; };
    // Puts a zero byte before each character, which gives UTF-16 big-endian only for ASCII input.
    auto utf16be = [](const std::string& ascii) {
        std::string out;
        for (char c : ascii) out += std::string(1, '\0') + c;
        return out;
    };
    const std::string magic("\x3C\xB8\x64\x18\xCA\xEF\x9C\x95\xCD\x21\x1C\xBF\x60\xA1\xBD\xDD", 16);
    auto message = [&](const std::string& context, const std::string& source,
                       const std::string& translation) {
        return '\x03' + counted(utf16be(translation)) + '\x08' + counted("") + '\x06' +
               counted(source) + '\x07' + counted(context) + '\x01';
    };
    const std::string messages = message("TransferStrings", "Comunication port not init.",
                                         "Porta di comunicazione non inizializzata.") +
                                 message("TransferStrings", "%d bytes sent", "%d byte inviati");
    // The length in counted is the byte length, so the UTF-16 translations count two bytes per
    // character; the hash block is eight zero bytes.
    const std::string file = magic + '\xA7' + counted("it") + '\x42' +
                             counted(std::string(8, '\0')) + '\x69' + counted(messages);
    Seed("qm-catalog", "two-messages.qm", TextBytes(file));
    // Half of the file, cut wherever that falls, possibly inside a length or a message.
    Seed("qm-catalog", "cut-short.qm", TextBytes(file.substr(0, file.size() / 2)));
    Seed("qm-catalog", "no-translation-file", TextBytes("<?xml version=\"1.0\"?><TS/>"));
}

// Messages as the program composes them from its tables, with a value that is a text of the
// tables itself, one that a path fills, and one ended with a full stop by its composer.
void ShownTextSeeds() {
    Seed("shown-texts", "send-question",
         TextBytes(tm_transfer::TransferString(tm_transfer::kStrSendAsk) +
                   tm_transfer::ExpectedDurationLine(125, 9600)));
    Seed("shown-texts", "missing-port",
         TextBytes(tm_platform::FillTableText(
             tm_platform::SerialString(tm_platform::kStrPortMissing), "/dev/ttyUSB0")));
    // The out-of-range text filled with 0 and 4 becomes the value of the zero-is-none text, and a
    // full stop is appended after it.
    Seed("shown-texts", "reason-in-reason",
         TextBytes(tm_platform::FillTableText(
                       tm_tables::FieldRuleString(tm_tables::kStrZeroIsNone),
                       tm_platform::FillTableText(
                           tm_tables::FieldRuleString(tm_tables::kStrOutOfRange), 0, 4)) +
                   "."));
    // The path holds a space and a %s, so a format marker arrives inside a value.
    Seed("shown-texts", "fleet-path",
         TextBytes(tm_fleet::FleetText(tm_fleet::kStrDocumentNotOpened, "/srv/a b%s.kxn")));
}

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <corpus directory>\n", argv[0]);
        return 2;
    }
    // Must be set before any seed group runs, since Seed builds every path from it.
    g_corpus = argv[1];
    // Creates the scratch installation, its environment variables and the quiet prompt before any
    // document is made; as a function-local static, this first call also fixes withDebugFiles to
    // false for the whole run.
    tm_fuzz::Install::Get(false);
    // Held for the whole run, so every group below runs with the fixed wall time.
    tm_fuzz::InputClock clock;
    DocumentSeeds();
    SheetSeeds();
    KxdSeeds();
    TableSeeds();
    PswSeeds();
    ConfigurationSeeds();
    IndexSeeds();
    TransferSeeds();
    SerialServerSeeds();
    FleetSeeds();
    QmSeeds();
    ShownTextSeeds();
    std::printf("%d seeds written under %s\n", g_written, g_corpus.string().c_str());
    return 0;
}
