/*
 * Runs one scripted or recorded register session for the fuzz targets. A flags byte maps to a
 * SessionPlan and back. RunTransferSession opens the port three times in order: it reads the
 * release and loads the index and image into doc, sends an image, then reads the clock. It checks
 * after each step what the transfer promises. The configuration is cached per nationality group.
 * When nothing was loaded, or the plan asks for it, a hand-built small image is sent instead of
 * doc.
 */
#include "TransferSession.h"

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "FuzzSupport.h"
#include "conv/LoadCfgPrnFile.h"
#include "document/DocumentRules.h"
#include "document/TillmateDocData.h"
#include "transfer/BasicTransferContext.h"
#include "transfer/NvrTransfer.h"
#include "transfer/PrintersKx400.h"
#include "transfer/RegisterSession.h"
#include "transfer/ReleaseVersion.h"

namespace tm_fuzz {

namespace {

// The session asks nothing: the plan chose everything before it started.
class PlannedUi : public tm_transfer::SessionUi {
  public:
    // The only question the session asks is answered yes, so every send goes ahead.
    bool ConfirmSend(const tm_transfer::SendPreview& /*preview*/) override { return true; }
};
// The NVRAM address of the small image's first byte, and its size: two full blocks and a
// final one.
constexpr unsigned kSmallBase = 0x020000;
constexpr unsigned kSmallSize = 5000;

// Nationality codes in flag order: index i in the flags' low bits stands for kCodes[i].
const int kCodes[] = {10, 20, 30, 40, 50, 60};

// The configuration of each nationality group, loaded once.
CLoadCfgPrnFile& ConfigurationFor(int nationality) {
    // Keyed by group, so at most two configurations are loaded per process and reused across
    // inputs.
    static std::map<bool, std::unique_ptr<CLoadCfgPrnFile>> loaded;
    const bool groupA = CTillmateDocData::IsGroupA(nationality);
    auto& cfg = loaded[groupA];
    if (!cfg) {
        cfg = std::make_unique<CLoadCfgPrnFile>();
        const char* name = groupA ? "CfgFile\\Kx400.cfg" : "CfgFile\\Kx400EspPor.cfg";
        if (cfg->InitCCfgFl(nullptr, Install::Get(false).AppDir(), name) != 1)
            Fail(std::string("the shipped configuration ") + name + " does not load");
    }
    return *cfg;
}

bool HoldsDeviceData(const CTillmateDocData& doc) {
    // Any created or bound index or any image bytes count as device data, which a failed load must
    // not leave.
    return doc.m_GestIndNvr.IsCreated() || doc.m_GestIndNvr.IsBound() ||
           doc.m_CopiaNvr.GetSize() != 0;
}

// A version 1.0 document without table records and a hand-made index whose areas all lie in
// the first few hundred bytes of a 5000-byte image, as a load leaves it.
void PrepareSmallImage(CTillmateDocData& doc) {
    doc.m_strDirApp = Install::Get(false).AppDir();
    doc.m_strVersione = "1.0";
    const std::vector<std::pair<unsigned, unsigned>> areas{
        {10, 0},   {20, 0},   {30, 0},   {40, 0},    {80, 0},    {130, 0},  {70, 495}, {90, 28},
        {100, 28}, {110, 28}, {120, 28}, {140, 10},  {150, 2},   {160, 2},  {170, 2},  {180, 2},
        {190, 2},  {200, 2},  {60, 2},   {10000, 2}, {12000, 2}, {12010, 2}};
    // The first entry, id 0, marks the image base; each area id then takes the running address and
    // moves it on by its size. The ten zero-size areas and id 70 all start at base + 2, 90 at base
    // + 497, and so on up to 12010 at base + 637.
    std::vector<std::pair<unsigned, unsigned>> entries{{0, kSmallBase}};
    unsigned next = kSmallBase + 2;
    for (const auto& [id, bytes] : areas) {
        entries.emplace_back(id, next);
        next += bytes;
    }
    // Sixteen ids, 5000 to 5150, get one byte each from base + 639, so every area ends before base
    // + 655.
    for (unsigned id = 5000; id <= 5150; id += 10) entries.emplace_back(id, next++);
    // The closing 0xFFFF entry carries base + 5000, one past the image's last byte; 40 entries in
    // all.
    entries.emplace_back(0xFFFF, kSmallBase + kSmallSize);

    CKx400GestIndNvr& index = doc.m_GestIndNvr;
    const int rawSize = static_cast<int>(entries.size()) * CKx400GestIndNvr::kEntrySize;
    if (!index.InitCKx400GestIndNvr(nullptr, doc.m_strDirApp, rawSize))
        Fail("the small image's index cannot be made");
    int pos = 0;
    for (const auto& [id, address] : entries) {
        // Each entry goes in as five bytes: the id big-endian, then the address as 24 bits
        // big-endian.
        const unsigned char bytes[5] = {
            static_cast<unsigned char>(id >> 8), static_cast<unsigned char>(id),
            static_cast<unsigned char>(address >> 16), static_cast<unsigned char>(address >> 8),
            static_cast<unsigned char>(address)};
        for (unsigned char b : bytes) index.SetIndexByte(b, pos++);
    }
    // Index structure, a zeroed 5000-byte buffer and the binding must all succeed, or the run
    // stops.
    if (index.CreateStructInd() != 1 || doc.m_CopiaNvr.InitANewBufferSize(kSmallSize, 0) != 1 ||
        doc.BindNvr() != 1)
        Fail("the small image cannot be made");
    doc.m_bNvrPresente = 1;
}

// A load that failed leaves no device data behind.
void CheckFailedLoad(const CTillmateDocData& doc, const char* step) {
    if (HoldsDeviceData(doc)) Fail(std::string(step) + " failed and left device data behind");
}

// The clock as the register gave it: "ERROR" or "DD-MM-YY hh:mm".
void CheckClockText(const std::string& clock) {
    if (clock == CPrintersKx400::kError) return;
    // Only the length and the separators are checked; the digits are not.
    const bool shaped = clock.size() == 14 && clock[2] == '-' && clock[5] == '-' &&
                        clock[8] == ' ' && clock[11] == ':';
    if (!shaped) Fail("the clock read gave \"" + clock + "\"");
}

}  // namespace

SessionPlan PlanOfFlags(std::uint8_t flags) {
    SessionPlan plan;
    // The low three bits give 0 to 7, taken modulo 6: flags 0x1E give index 6 % 6 = 0, so code 10,
    // with 0x08 set for 38400 and 0x10 set for the small image.
    plan.nationality = kCodes[(flags & 0x07) % 6];
    plan.autoset38400 = (flags & 0x08) != 0;
    plan.sendLoadedImage = (flags & 0x10) == 0;
    return plan;
}

std::uint8_t FlagsOfPlan(const SessionPlan& plan) {
    std::uint8_t flags = 0;
    // An unknown nationality leaves index 0, the same as code 10; bits 5 to 7 of a flags byte
    // never survive the round trip.
    for (std::uint8_t i = 0; i < 6; ++i)
        if (kCodes[i] == plan.nationality) flags = i;
    if (plan.autoset38400) flags |= 0x08;
    if (!plan.sendLoadedImage) flags |= 0x10;
    return flags;
}

void PrepareForLoad(CTillmateDocData& doc, int nationality) {
    const tm_document::NationalityInfo* info = tm_document::FindNationalityCode(nationality);
    // Fail does not return, so info is dereferenced below only when found.
    if (info == nullptr) Fail("no nationality " + std::to_string(nationality));
    doc.m_strDirApp = Install::Get(false).AppDir();
    doc.m_nCodNazionalita = nationality;
    // The nationality's newest version, which the load keeps unless the release names a known
    // version.
    doc.m_strVersione = info->newVersion;
    doc.m_pPlu.assign(static_cast<std::size_t>(info->nPlu), RecPlu{});
    doc.m_pSocieta.assign(static_cast<std::size_t>(info->nSocieta), RecSocieta{});
    doc.m_pAliquoteIva.assign(tm_document::kCountAliquoteIva, RecAliquotaIva{});
    doc.m_pClienti.assign(tm_document::kCountClienti, RecCliente{});
    doc.m_pConvenzioni.assign(tm_document::kCountConvenzioni, RecConvenzione{});
    doc.m_pModificatori.assign(tm_document::kCountModificatori, RecModificatore{});
    doc.m_pOperatori.assign(tm_document::kCountOperatori, RecOperatore{});
    doc.m_pReparti.assign(tm_document::kCountReparti, RecReparto{});
}

SessionResult RunTransferSession(const SessionPlan& plan, const std::string& port,
                                 CTillmateDocData& doc) {
    SessionResult result;
    CLoadCfgPrnFile& cfg = ConfigurationFor(plan.nationality);
    tm_transfer::BasicTransferContext context(nullptr, plan.autoset38400);
    PlannedUi ui;
    tm_transfer::SessionInputs inputs;
    inputs.port = port;
    inputs.configuration = &cfg;
    inputs.nationality = plan.nationality;
    // The port object writes every line it logs through its own open and close; the lines are
    // formatted as ever, but go nowhere.
    inputs.logFile = "/dev/null";
    tm_transfer::RegisterSession session(inputs, context, ui);
    // Each job opens the port for itself and leaves it at 9600, as the program's jobs do.
    const auto job = [&](const auto& work) {
        // opened turns true only when the port actually opened and ran a job; the job's result is
        // always reported as 1.
        session.WithOpenPort([&](CPrintersKx400& printer) {
            result.opened = true;
            work(printer);
            return 1;
        });
    };

    // The load: the data version from the release first.
    job([&](CPrintersKx400& printer) {
        result.release = printer.GetReleaseSwKx400();
        // A release is either the error text or exactly four characters.
        if (result.release != CPrintersKx400::kError && result.release.size() != 4)
            Fail("the release read gave \"" + result.release + "\"");
        const std::string version =
            tm_transfer::DataVersionFromRelease(result.release, plan.nationality, nullptr);
        // An unknown version from the release leaves the version already set in doc.
        if (tm_document::IsKnownVersion(version)) doc.m_strVersione = version;
        CNvrTransfer load(printer, doc, context);
        // The index loads before the image; a failure at either step must leave doc without device
        // data.
        if (!load.LoadIndexFromKx400()) {
            CheckFailedLoad(doc, "the index load");
        } else if (!load.LoadDataToKx400()) {
            CheckFailedLoad(doc, "the image load");
        } else {
            // A successful load must leave an image exactly as large as its index says, and bound
            // to it.
            if (doc.m_CopiaNvr.GetSize() !=
                    static_cast<unsigned>(doc.m_GestIndNvr.GetImageSize()) ||
                !doc.m_GestIndNvr.IsBound())
                Fail("a load succeeded with an image that does not fit its index");
            doc.ConvertNvrToDoc();
            doc.LoadMessaggiFromNvr();
            if (doc.HasRegFatture()) doc.LoadRegFattureFromNvr();
            doc.m_bNvrPresente = 1;
            result.loaded = true;
        }
    });

    // The send: what was loaded, or the small image.
    CTillmateDocData small;
    CTillmateDocData* target = &doc;
    // small is only prepared when needed; otherwise doc itself, as loaded, is sent back.
    if (!result.loaded || !plan.sendLoadedImage) {
        PrepareSmallImage(small);
        small.m_nCodNazionalita = plan.nationality;
        target = &small;
    }
    job([&](CPrintersKx400& printer) {
        CNvrTransfer send(printer, *target, context);
        // Only a result of 1 counts as sent; a failed send is recorded, not fatal.
        result.sent = send.SendDataToKx400() == 1;
    });

    job([&](CPrintersKx400& printer) {
        // The clock read runs even after a failed load or send, on its own opening of the port.
        result.clock = printer.GetRealTimeClockData();
        CheckClockText(result.clock);
    });
    return result;
}

}  // namespace tm_fuzz
