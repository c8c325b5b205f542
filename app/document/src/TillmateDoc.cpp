/*
 * Builds a new register document and looks after its lifetime. New constructs a CTillmateDoc and
 * runs OnNewDocument, which asks the questions object for a nationality and a currency, loads that
 * nationality's printer configuration, fills every record table with placeholders, then sets the
 * options, heading and euro exchange, plus the extras that each data version allows. The named
 * members used here are initialised from fields of m_Data with the same names, the record holder
 * that the conversion and file code also work on. ApplicaNazionalita redoes paths and
 * configuration for a document that was read rather than created. CanClose refuses while the
 * document is busy.
 */
#include "document/TillmateDoc.h"

#include <cstring>
#include <ctime>
#include <new>

#include "TillmateDocInternal.h"
#include "document/DocumentStrings.h"
#include "document/NvrCambioEuro.h"
#include "document/PlainDocumentSettings.h"
#include "platform/Clock.h"
#include "platform/Paths.h"
#include "platform/StringTable.h"

using namespace tm_document;

namespace {

// Form sizes of a new document, in the order of RecDimModulo.
constexpr std::uint16_t kFormSizes[7] = {1218, 256, 624, 136, 284, 30, 120};

// Sample heading lines for a new document, copied one per entry by FillHeading. HeadingLines must
// have at least this many lines, and SetField cuts each text to its line's capacity.
const char* const kHeading[] = {
    "RISTORANTE ~I~L~ ~S~o~l~e", "Via del lido, 144",  "Marina di ponente",
    "Tel. 0345 / 345678",        "Fax. 0345 / 345678", "P. IVA: 12345678901",
    "Turno chiuso: Lined\xEC",  // Windows-1252
};

// Length bounds a configured default password must meet. FillOptions replaces a password of any
// other length with PlainDocumentSettings::kDefaultPassword.
constexpr std::size_t kPasswordMin = 2;
constexpr std::size_t kPasswordMax = 9;
// Longest scrolled message kept. FillScrolledMessage writes its terminator at this index, so the
// field needs at least 40 bytes.
constexpr std::size_t kScrolledMessageMax = 39;

template <std::size_t N>
void SetField(unsigned char (&field)[N], const std::string& text) {
    // Passes at most N - 1 characters and the full size N to CstrCpy, leaving room for the
    // terminator. A 10-byte field given "Description 12" receives "Descripti".
    CConversioni::CstrCpy(field, text.substr(0, N - 1), static_cast<int>(N));
}

std::string LocalStamp(const char* format) {
    // Formats the platform clock's local time with strftime into a zeroed 32-byte buffer. The two
    // short formats used below fit well within it.
    const std::tm now = tm_platform::CurrentClock().LocalTime();
    char buffer[32] = {};
    std::strftime(buffer, sizeof buffer, format, &now);
    return buffer;
}

}  // namespace

namespace tm_document {

std::string CurrentDateText() {
    // Two digits each for day, month and year, separated by dashes.
    return LocalStamp("%d-%m-%y");
}

std::string CurrentTimeText() {
    // Hours and minutes on the 24-hour clock, for example 14:05.
    return LocalStamp("%H:%M");
}

// Placeholder client n: numbered head, address and fiscal-code texts, with zero VAT code and
// balance. Used for a new document and for the clients that a .kxd file does not hold.
RecCliente DefaultCliente(int n) {
    RecCliente rec{};
    SetField(rec.companyHead, tm_platform::FormatBounded("%s %d", "Company head", n));
    SetField(rec.address, tm_platform::FormatBounded("%s %d", "Address", n));
    SetField(rec.fiscalCode, tm_platform::FormatBounded("%s %d", "P-VAT", n));
    rec.vatCode = 0;
    rec.balance = 0;
    return rec;
}

}  // namespace tm_document

CTillmateDoc::CTillmateDoc(DocumentEnvironment env)
    : m_Env(std::move(env)),
      m_strDirApp(m_Data.m_strDirApp),
      m_nCodNazionalita(m_Data.m_nCodNazionalita),
      m_GestIndNvr(m_Data.m_GestIndNvr),
      m_CopiaNvr(m_Data.m_CopiaNvr),
      m_GestMessaggi(m_Data.m_GestMessaggi),
      m_offsetMessaggi(m_Data.m_offsetMessaggi),
      m_bNvrPresente(m_Data.m_bNvrPresente),
      m_hWnd(m_Data.m_hWnd),
      m_pPlu(m_Data.m_pPlu),
      m_Intestazione(m_Data.m_Intestazione),
      m_Opzioni(m_Data.m_Opzioni),
      m_pAliquoteIva(m_Data.m_pAliquoteIva),
      m_pClienti(m_Data.m_pClienti),
      m_pConvenzioni(m_Data.m_pConvenzioni),
      m_pModificatori(m_Data.m_pModificatori),
      m_pOperatori(m_Data.m_pOperatori),
      m_pReparti(m_Data.m_pReparti),
      m_strVersione(m_Data.m_strVersione),
      m_CambioEuro(m_Data.m_CambioEuro),
      m_bMessaggiModificati(m_Data.m_bMessaggiModificati),
      m_bMessaggiPresenti(m_Data.m_bMessaggiPresenti),
      m_RegFatture(m_Data.m_RegFatture),
      m_pSocieta(m_Data.m_pSocieta),
      m_TiketDay(m_Data.m_TiketDay) {}

CTillmateDoc::~CTillmateDoc() = default;

// Returns null when creation fails: an unknown nationality, a configuration that did not load, or
// tables that could not be allocated. CreaDocumento has already shown the message by then. The
// caller owns the result.
std::unique_ptr<CTillmateDoc> CTillmateDoc::New(const DocumentEnvironment& env,
                                                IDocumentQuestions& questions) {
    auto doc = std::make_unique<CTillmateDoc>(env);
    if (!doc->OnNewDocument(questions)) return nullptr;
    return doc;
}

// Uses the environment's settings when given. Otherwise it uses one shared PlainDocumentSettings,
// built on first use and kept for the rest of the program.
const IDocumentSettings& CTillmateDoc::Settings() const {
    static const PlainDocumentSettings defaults;
    return m_Env.pSettings != nullptr ? *m_Env.pSettings : defaults;
}

BlockRules CTillmateDoc::Rules() const {
    // Rules for the current version number and nationality group. The file reader and writer use
    // them to decide which optional blocks a file holds.
    return BlockRules{m_Data.GetVersionNumber(), m_Data.IsGroupA()};
}

void CTillmateDoc::SetOwner(tm_platform::PromptOwner owner) {
    // Both handles change because CreaDocumento and Open copy m_Env.hWndMain into m_hWnd again.
    // Later messages then keep the new owner.
    m_Env.hWndMain = owner;
    m_hWnd = owner;
}

void CTillmateDoc::UpdateAllViews() {
    // Posts a refresh request instead of redrawing at once. ConvertNvrToDoc posts the same request
    // with 1 as the second value.
    m_Data.m_RefreshView.Post(0, 0);
}

void CTillmateDoc::WaitCursor(bool bBusy) const {
    // Does nothing when the environment gives no wait-cursor callback.
    if (m_Env.waitCursor) m_Env.waitCursor(bBusy);
}

void CTillmateDoc::ShowError(unsigned textId, const std::string& path,
                             const std::string& reason) const {
    // The text is table string textId formatted with the path and the reason. The box is owned by
    // the current window handle.
    tm_platform::ShowMessage(
        tm_platform::FormatTableText(DocString(textId), path.c_str(), reason.c_str()),
        DocString(kStrTillmateCaption), tm_platform::PromptIcon::Error,
        tm_platform::PromptButtons::Ok, m_hWnd);
}

// ---------------------------------------------------------------- creation

bool CTillmateDoc::OnNewDocument(IDocumentQuestions& questions) {
    return CreaDocumento(questions);
}

void CTillmateDoc::SetNationalityPaths(const NationalityInfo& nationality) {
    // The directory and log file come from the environment; the configuration file and code come
    // from the nationality entry. The upgrade file is joined under m_strDirApp, so the directory
    // must be set first.
    m_strDirApp = m_Env.strDirApp;
    m_strCfgFile = nationality.cfgFile;
    m_nCodNazionalita = nationality.code;
    m_strLogFile = m_Env.strLogFile;
    m_strUpgradeFile = tm_platform::PathText(tm_platform::JoinRelative(m_strDirApp, kUpgradeFile));
}

bool CTillmateDoc::CreaDocumento(IDocumentQuestions& questions) {
    // The steps run in order. The nationality picks the configuration file, code and version. The
    // configuration loads before the currency is asked. The version-dependent extras come after
    // m_strVersione is set.
    m_hWnd = m_Env.hWndMain;
    // A nationality that is already set skips the question.
    if (m_strNazionalita.empty()) m_strNazionalita = questions.AskNationality();
    const NationalityInfo* nationality = FindNationality(m_strNazionalita);
    // An unknown name shows an error and stops creation before any path or configuration is
    // touched.
    if (nationality == nullptr) {
        tm_platform::ShowMessage(tm_platform::FormatTableText(DocString(kStrUnknownNationality),
                                                              m_strNazionalita.c_str()),
                                 DocString(kStrTillmateCaption), tm_platform::PromptIcon::Error,
                                 tm_platform::PromptButtons::Ok, m_hWnd);
        return false;
    }
    // Stores the name as the table entry spells it.
    m_strNazionalita = nationality->name;
    SetNationalityPaths(*nationality);

    // Only a return of 1 from InitCCfgFl counts as loaded. Any other value stops creation.
    m_bCfgLoaded = m_CfgPrnFile.InitCCfgFl(m_hWnd, m_strDirApp, m_strCfgFile) == 1;
    if (!m_bCfgLoaded) return false;

    CurrencyChoice currency = questions.AskCurrency(m_nCodNazionalita);
    // Euro always uses decimals, so choosing euro without decimals still gives 2 price decimals.
    if (currency.bEuro) currency.bDecimal = true;
    // FillOptions later clears m_Opzioni and sets the same value again from the currency.
    m_Opzioni.decimalPrice = currency.bDecimal ? 2 : 0;

    m_strVersione = nationality->newVersion;
    m_strCopNazionalita = m_strNazionalita;
    m_strCopFile.clear();
    m_strDataCreazione = CurrentDateText();
    m_strOraCreazione = CurrentTimeText();
    // The save date and time show the no-save text until the first SalvaDocumento replaces them.
    m_strDataSalvataggio = DocString(kStrNoSave);
    m_strOraSalvataggio = DocString(kStrNoSave);
    m_strNota = DocString(kStrNoteNew);
    UpdateAllViews();

    // FillTables returns false only on an allocation failure, reported here as no free memory.
    if (!FillTables(*nationality)) {
        tm_platform::ShowMessage(DocString(kStrNoFreeMemory), DocString(kStrTillmateCaption),
                                 tm_platform::PromptIcon::Error, tm_platform::PromptButtons::Ok,
                                 m_hWnd);
        return false;
    }
    FillOptions(currency);
    FillHeading();
    FillCambioEuro(*nationality, currency);
    // Version 21 and later get the scrolled message. Version 22 and later also get the invoice
    // register, gross progressive printing, no fiscal-code check and the ticket-day defaults.
    if (VersioneAlmeno(21)) FillScrolledMessage();
    if (VersioneAlmeno(22)) {
        m_RegFatture.Allocate();  // its failure is told and does not stop the creation
        m_Opzioni.printProgressiveGross = 1;
        m_Opzioni.fiscalCodeCheck = 0;
        SetField(m_TiketDay.parcelling, "5");
        m_TiketDay.vat = 2;
    }
    UpdateAllViews();
    // The new mark is what CanImportKxd requires. A freshly built document also counts as
    // unmodified.
    m_bNuovo = 1;
    m_bModified = false;
    return true;
}

bool CTillmateDoc::FillTables(const NationalityInfo& nationality) {
    // Each table is reassigned at its fixed count of zeroed records, then given numbered
    // placeholder texts. A std::bad_alloc returns false, and any tables already replaced stay
    // replaced.
    try {
        m_pReparti.assign(kCountReparti, RecReparto{});
        for (int n = 1; n <= kCountReparti; ++n) {
            RecReparto& rec = m_pReparti[static_cast<std::size_t>(n - 1)];
            SetField(rec.description1,
                     tm_platform::FormatBounded("%s %c %d", "Dep. Descr.", '1', n));
            SetField(rec.description2,
                     tm_platform::FormatBounded("%s %c %d", "Dep. Descr.", '2', n));
            SetField(rec.price1, "0");
            SetField(rec.price2, "0");
            SetField(rec.maxAmount, "100000");
        }

        // The PLU count comes from the nationality, but only the first ten entries, or fewer, get
        // placeholder text. The rest stay zeroed.
        m_pPlu.assign(static_cast<std::size_t>(nationality.nPlu), RecPlu{});
        for (int n = 1; n <= 10 && n <= nationality.nPlu; ++n) {
            RecPlu& rec = m_pPlu[static_cast<std::size_t>(n - 1)];
            SetField(rec.description, tm_platform::FormatBounded("%s %d", "Description", n));
            SetField(rec.price, "0");
        }

        m_pAliquoteIva.assign(kCountAliquoteIva, RecAliquotaIva{});
        for (int i = 0; i < kCountAliquoteIva; ++i) {
            RecAliquotaIva& rec = m_pAliquoteIva[static_cast<std::size_t>(i)];
            // Rate i is numbered with the character '1' + i, so the first rate is "Descr. VAT 1".
            SetField(rec.description, tm_platform::FormatBounded("%s %c", "Descr. VAT", '1' + i));
            SetField(rec.rate, "20");
        }

        m_pOperatori.assign(kCountOperatori, RecOperatore{});
        for (int n = 1; n <= kCountOperatori; ++n) {
            SetField(m_pOperatori[static_cast<std::size_t>(n - 1)].name,
                     tm_platform::FormatBounded("%s %d", "Operator", n));
        }

        m_pClienti.assign(kCountClienti, RecCliente{});
        for (int n = 1; n <= kCountClienti; ++n) {
            m_pClienti[static_cast<std::size_t>(n - 1)] = DefaultCliente(n);
        }

        // The society count also comes from the nationality, and every society gets placeholder
        // texts.
        m_pSocieta.assign(static_cast<std::size_t>(nationality.nSocieta), RecSocieta{});
        for (int n = 1; n <= nationality.nSocieta; ++n) {
            RecSocieta& rec = m_pSocieta[static_cast<std::size_t>(n - 1)];
            SetField(rec.societyHead, tm_platform::FormatBounded("%s %d", "Society Head", n));
            SetField(rec.address, tm_platform::FormatBounded("%s %d", "Address", n));
            SetField(rec.fiscalCode, tm_platform::FormatBounded("%s %d", "P-VAT", n));
            SetField(rec.discount, "5");
        }

        m_pConvenzioni.assign(kCountConvenzioni, RecConvenzione{});
        for (int n = 1; n <= kCountConvenzioni; ++n) {
            RecConvenzione& rec = m_pConvenzioni[static_cast<std::size_t>(n - 1)];
            SetField(rec.description, tm_platform::FormatBounded("%s %d", "Convention", n));
            rec.value = 0;
            rec.society = 255;
        }

        m_pModificatori.assign(kCountModificatori, RecModificatore{});
        for (int n = 1; n <= kCountModificatori; ++n) {
            RecModificatore& rec = m_pModificatori[static_cast<std::size_t>(n - 1)];
            SetField(rec.description, tm_platform::FormatBounded("%s %d", "Modifier", n));
            SetField(rec.value, "20");
        }
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

void CTillmateDoc::FillOptions(const CurrencyChoice& currency) {
    const unsigned char decimalPrice = currency.bDecimal ? 2 : 0;
    // Clears the whole block first, so every field not set below is zero, including the scrolled
    // message. This is why CreaDocumento calls FillScrolledMessage only after this.
    m_Opzioni = RecOpzioni{};
    // A setting outside the register's 2 to 9 characters would be refused by the register:
    // the built-in default stands in for it.
    std::string password = Settings().DefaultPassword();
    if (password.size() < kPasswordMin || password.size() > kPasswordMax) {
        password = PlainDocumentSettings::kDefaultPassword;
    }
    SetField(m_Opzioni.password, password);
    RecDimModulo& dim = m_Opzioni.dimModulo;
    // The seven sizes are copied from kFormSizes in RecDimModulo order.
    dim.formLength = kFormSizes[0];
    dim.headerLength = kFormSizes[1];
    dim.beatLength = kFormSizes[2];
    dim.clientLength = kFormSizes[3];
    dim.notchLength = kFormSizes[4];
    dim.slipHeaderLength = kFormSizes[5];
    dim.slipBeatLength = kFormSizes[6];
    m_Opzioni.rounding = 50;
    m_Opzioni.machineNumber = 1;
    m_Opzioni.headingMode = 2;
    m_Opzioni.automaticAlignment = 1;
    m_Opzioni.printDateTime = 3;
    m_Opzioni.documentType = 1;
    m_Opzioni.beepKeys = 1;
    m_Opzioni.operatorCompulsory = 0;
    m_Opzioni.serialTwoConfig = 2;
    m_Opzioni.ticketCopy = 0;
    m_Opzioni.captionAndPrice2 = 1;
    m_Opzioni.secondaryRead = 0;
    m_Opzioni.decimalPrice = decimalPrice;
    m_Opzioni.numberOfCopies = 2;
    m_Opzioni.differentialInvoice = 0;
    m_Opzioni.optionalTicketPrint = 0;
    m_Opzioni.protectedMenu = 0;
    // These fields exist from version 14 on. They are zero either way after the reset.
    if (VersioneAlmeno(14)) {
        m_Opzioni.showOnlyChange = 0;
        m_Opzioni.departmentStubMode = 0;
        m_Opzioni.showClientBalance = 0;
    }
}

void CTillmateDoc::FillHeading() {
    // Resets every line, then copies kHeading from index 0 in order.
    m_Intestazione = HeadingLines{};
    std::size_t i = 0;
    for (const char* line : kHeading) SetField(m_Intestazione.lines[i++], line);
}

void CTillmateDoc::FillCambioEuro(const NationalityInfo& nationality,
                                  const CurrencyChoice& currency) {
    // The document holds the currency the user chose; the exchange stays the national
    // currency's fixed rate, which a register keeping euros uses for the counter-value.
    m_CambioEuro.euroFlag = currency.bEuro ? 1 : 0;
    // PackCambio turns the nationality's exchange into the 32-bit form the block stores.
    std::int32_t packed = 0;
    CNvrCambioEuro::PackCambio(nationality.exchange, &packed);
    m_CambioEuro.exchange = packed;
}

namespace {

// The scrolled message of a new document while the setting keeps its built-in (Italian) text:
// each country's own thanks, in the register's characters.
std::string NationalScrolledMessage(int nationality, std::string message) {
    // A setting changed from the built-in text is kept as it is for every nationality.
    if (message != PlainDocumentSettings::kDefaultScrolledMessage) return message;
    switch (nationality) {
        case CTillmateDocData::kEnglish:
            return "Thank you and goodbye";
        case CTillmateDocData::kSwedish:
            return "Tack och valkommen tillbaka";
        case CTillmateDocData::kEspana:
            return "Gracias y hasta pronto";
        case CTillmateDocData::kPortugal:
            return "Obrigado e volte sempre";
        case CTillmateDocData::kFrance:
            return "Merci et a bientot";
        // Every other code keeps the built-in text.
        default:
            return message;
    }
}

}  // namespace

void CTillmateDoc::FillScrolledMessage() {
    // The text comes from the settings, translated for the listed nationalities.
    std::string message =
        NationalScrolledMessage(m_nCodNazionalita, Settings().DefaultScrolledMessage());
    if (message.size() > kScrolledMessageMax) message.resize(kScrolledMessageMax);
    // Pads the whole field with spaces, copies at most 39 bytes over it and puts a 0 right after
    // the text. A 21-character message leaves text in bytes 0 to 20, a 0 at index 21 and spaces
    // after it.
    std::memset(m_Opzioni.scrolledMessage, ' ', sizeof m_Opzioni.scrolledMessage);
    std::memcpy(m_Opzioni.scrolledMessage, message.data(), message.size());
    m_Opzioni.scrolledMessage[message.size()] = 0;
}

// ---------------------------------------------------------------- nationality and lifetime

int CTillmateDoc::ApplicaNazionalita(IDocumentQuestions* questions) {
    // Asks only when a questions object is given and no nationality is set yet. Open and
    // ImportaKxd call this with no argument, after setting the name themselves.
    if (m_strNazionalita.empty() && questions != nullptr) {
        m_strNazionalita = questions->AskNationality();
    }
    const NationalityInfo* nationality = FindNationality(m_strNazionalita);
    if (nationality == nullptr) {
        tm_platform::ShowMessage(tm_platform::FormatTableText(DocString(kStrUnknownNationality),
                                                              m_strNazionalita.c_str()),
                                 DocString(kStrTillmateCaption), tm_platform::PromptIcon::Error,
                                 tm_platform::PromptButtons::Ok, m_hWnd);
        return 0;
    }
    // Unlike CreaDocumento, this keeps m_strNazionalita as it is and touches no version, currency
    // or table.
    SetNationalityPaths(*nationality);
    m_bCfgLoaded = m_CfgPrnFile.InitCCfgFl(m_hWnd, m_strDirApp, m_strCfgFile) == 1;
    if (!m_bCfgLoaded) return 0;
    UpdateAllViews();
    // Clearing the new mark means a document that passed through here cannot take a .kxd import.
    m_bNuovo = 0;
    return 1;
}

bool CTillmateDoc::CanClose() {
    // Closing is allowed only while m_bIdle is non-zero. Otherwise an error box explains the
    // refusal.
    if (m_bIdle.load() != 0) return true;
    tm_platform::ShowMessage(DocString(kStrCloseWhileRunning), DocString(kStrTillmateCaption),
                             tm_platform::PromptIcon::Error, tm_platform::PromptButtons::Ok,
                             m_hWnd);
    return false;
}
