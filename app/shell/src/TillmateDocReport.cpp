/*
 * Turns a Kx400 document into printable report content: a title, a cover of label and value pairs,
 * and a series of tables built in a fixed order. Fixed-width byte fields become text through Text,
 * and prices are formatted with the document's price decimals. Record references are renumbered as
 * the editing pages show them. Which tables and columns appear depends on the data version and on
 * whether the data is group A, so older data gets fewer of both. All labels are translated under
 * the DocumentReport context.
 */
#include "shell/TillmateDocReport.h"

#include <QCoreApplication>
#include <cstring>

#include "conv/Conversioni.h"
#include "dialog/SysText.h"
#include "document/RecordNumbers.h"
#include "document/ShownPrice.h"
#include "document/TillmateDoc.h"
#include "pages/PageStrings.h"

namespace tm_shell {

namespace {

// A fixed-width text field up to its first zero byte (at most N - 1 characters).
template <std::size_t N>
std::string Text(const unsigned char (&field)[N]) {
    // Only the first N - 1 bytes are searched, so the field's last byte never enters the text.
    // Example: a 5-byte field holding A, B, 0 gives AB, and one with no zero in its first four
    // bytes gives those four characters.
    const void* end = std::memchr(field, 0, N - 1);
    const std::size_t length =
        end ? static_cast<std::size_t>(static_cast<const unsigned char*>(end) - field) : N - 1;
    return std::string(reinterpret_cast<const char*>(field), length);
}

// A heading line as the receipt shows it: '~' marks the next character as double width and
// is no character of its own.
std::string HeadingText(std::string text) {
    // Example: ~AB shows as AB, and ~~X shows as X because each tilde that has a character after
    // it is dropped; a tilde in last place is kept.
    std::string shown;
    for (std::size_t k = 0; k < text.size(); ++k) {
        if (text[k] == '~' && k + 1 < text.size()) continue;
        shown += text[k];
    }
    return shown;
}

// A form length as the Form Size page shows it: eighths of a millimetre in millimetres.
std::string Millimetres(std::uint16_t eighths) {
    // Example: 100 eighths become 12.5 before formatting with 3 as the precision argument.
    return CConversioni::FloatToCstring(static_cast<float>(eighths * 0.125), 3);
}

// The report's words, in the user's language: Tr(Words::tr("Price")).
struct Words {
    // Gives Words::tr, which translates under the context DocumentReport, the same context YesNo
    // passes to translate, so every report word shares one translation context.
    Q_DECLARE_TR_FUNCTIONS(DocumentReport)
};

// Translated text goes back to the system encoding that the report cells use.
std::string Tr(const QString& text) {
    return tm_dialog::ToSys(text);
}

std::string Number(long long value) {
    return std::to_string(value);
}

std::string YesNo(int value) {
    return Tr(value ? QCoreApplication::translate("DocumentReport", "Yes")
                    : QCoreApplication::translate("DocumentReport", "No"));
}

// A date and a time, once when both say the same ("No save").
std::string When(const std::string& date, const std::string& time) {
    return date == time ? date : date + " " + time;
}

// The packed exchange: decimals in bits 31-24, digits in bits 23-0.
std::string Exchange(std::int32_t packed) {
    // Example: 2 decimals with the digits 5 are padded to 005 and shown as 0,05, and 3 decimals
    // with 1234 give 1,234. The padding keeps at least one digit before the comma. A decimals
    // value of 0 or above 9 leaves the digits without a comma.
    const auto bits = static_cast<std::uint32_t>(packed);
    const unsigned decimals = bits >> 24;
    std::string digits = std::to_string(bits & 0xFFFFFFu);
    if (decimals == 0 || decimals > 9) return digits;
    while (digits.size() <= decimals) digits.insert(digits.begin(), '0');
    digits.insert(digits.end() - decimals, ',');
    return digits;
}

// References to other records, with the numbers the pages give those records.
std::string VatRate(int stored) {
    return Number(tm_document::ShownIndex(stored));
}

std::string Optional(int stored) {
    // The no-record marker shows as a dash instead of a number.
    return stored == tm_document::kNoRecord ? "-" : Number(tm_document::ShownOptional(stored));
}

std::string ClientVat(int stored) {
    // When ClientVatIndex reports no rate, the page's own no-VAT text is shown instead.
    return tm_document::ClientVatIndex(stored) ? Number(tm_document::ShownClientVat(stored))
                                               : tm_pages::PageString(tm_pages::kStrNoVat);
}

}  // namespace

// Builds every table from the document's fields in a fixed order, with some tables depending on
// the version and on group A. Each row carries as many cells as its table has columns, and
// numbered rows count from 1.
ReportContent ReportOf(const CTillmateDoc& doc) {
    const CTillmateDocData& data = doc.Data();
    const int version = data.GetVersionNumber();
    const bool groupA = data.IsGroupA();

    ReportContent report;
    report.title =
        Tr(Words::tr("Kx400 programming - %1").arg(tm_dialog::FromSys(doc.m_strNazionalita)));
    // The File entry shows a placeholder when no file name is stored, and the register entry tells
    // whether the register data was loaded.
    report.cover = {
        {Tr(Words::tr("Nationality")), doc.m_strCopNazionalita},
        {Tr(Words::tr("Data version")), doc.m_strVersione},
        {Tr(Words::tr("File")),
         doc.m_strCopFile.empty() ? Tr(Words::tr("(not saved)")) : doc.m_strCopFile},
        {Tr(Words::tr("Created")), When(doc.m_strDataCreazione, doc.m_strOraCreazione)},
        {Tr(Words::tr("Last saved")), When(doc.m_strDataSalvataggio, doc.m_strOraSalvataggio)},
        {Tr(Words::tr("Register data")),
         doc.m_bNvrPresente ? Tr(Words::tr("Loaded from the Kx400")) : Tr(Words::tr("Not loaded"))},
        {Tr(Words::tr("Note")), doc.m_strNota},
    };

    ReportTable vat{
        Tr(Words::tr("VAT rates")), {"#", Tr(Words::tr("Description")), Tr(Words::tr("Rate"))}, {}};
    for (std::size_t i = 0; i < doc.m_pAliquoteIva.size(); ++i)
        vat.rows.push_back({Number(i + 1), Text(doc.m_pAliquoteIva[i].description),
                            Text(doc.m_pAliquoteIva[i].rate)});
    report.tables.push_back(std::move(vat));

    // Prices as the pages show them: with the document's decimals, all alike.
    const auto Price = [&doc](const auto& field) {
        // sizeof field - 1 is the field's text capacity, the same limit Text uses, and it is
        // passed to ShownPrice as the field's length.
        return tm_document::ShownPrice(Text(field), doc.m_Opzioni.decimalPrice, sizeof field - 1);
    };
    ReportTable departments{
        Tr(Words::tr("Departments")),
        {"#", Tr(Words::tr("Description 1")), Tr(Words::tr("Description 2")),
         Tr(Words::tr("Price 1")), Tr(Words::tr("Price 2")), Tr(Words::tr("Max amount")),
         Tr(Words::tr("VAT 1")), Tr(Words::tr("VAT 2")), Tr(Words::tr("Single sale"))},
        {}};
    for (std::size_t i = 0; i < doc.m_pReparti.size(); ++i) {
        const RecReparto& rec = doc.m_pReparti[i];
        departments.rows.push_back({Number(i + 1), Text(rec.description1), Text(rec.description2),
                                    Price(rec.price1), Price(rec.price2), Price(rec.maxAmount),
                                    VatRate(rec.vat1), VatRate(rec.vat2), YesNo(rec.singleBeat)});
    }
    report.tables.push_back(std::move(departments));

    // Empty PLUs fill pages with nothing: only those in use are listed.
    ReportTable plu{std::string(),
                    {"#", Tr(Words::tr("Description")), Tr(Words::tr("Price")),
                     Tr(Words::tr("Department")), Tr(Words::tr("Single sale"))},
                    {}};
    for (std::size_t i = 0; i < doc.m_pPlu.size(); ++i) {
        const RecPlu& rec = doc.m_pPlu[i];
        // A PLU counts as empty only when both its description and its price are empty. Listed
        // rows keep their position number i + 1, so the numbers show gaps where records were
        // skipped.
        if (Text(rec.description).empty() && Text(rec.price).empty()) continue;
        plu.rows.push_back({Number(i + 1), Text(rec.description), Price(rec.price),
                            Optional(rec.department), YesNo(rec.singleBeat)});
    }
    // The title is set after the loop because it states how many rows were kept, for example 12 of
    // 500 in use.
    plu.title = Tr(Words::tr("PLU (%1 of %2 in use)")
                       .arg(static_cast<qulonglong>(plu.rows.size()))
                       .arg(static_cast<qulonglong>(doc.m_pPlu.size())));
    report.tables.push_back(std::move(plu));

    ReportTable operators{Tr(Words::tr("Operators")), {"#", Tr(Words::tr("Name"))}, {}};
    for (std::size_t i = 0; i < doc.m_pOperatori.size(); ++i)
        operators.rows.push_back({Number(i + 1), Text(doc.m_pOperatori[i].name)});
    report.tables.push_back(std::move(operators));

    ReportTable clients{
        Tr(Words::tr("Clients")),
        {"#", Tr(Words::tr("Company head")), Tr(Words::tr("Address")), Tr(Words::tr("Fiscal code")),
         Tr(Words::tr("VAT code")), Tr(Words::tr("Balance"))},
        {}};
    for (std::size_t i = 0; i < doc.m_pClienti.size(); ++i) {
        const RecCliente& rec = doc.m_pClienti[i];
        clients.rows.push_back({Number(i + 1), Text(rec.companyHead), Text(rec.address),
                                Text(rec.fiscalCode), ClientVat(rec.vatCode), Number(rec.balance)});
    }
    report.tables.push_back(std::move(clients));

    // Societies and the ticket day exist only for group A data from version 22 on.
    if (groupA && version >= 22) {
        ReportTable societies{Tr(Words::tr("Societies")),
                              {"#", Tr(Words::tr("Society head")), Tr(Words::tr("Address")),
                               Tr(Words::tr("Fiscal code")), Tr(Words::tr("Discount"))},
                              {}};
        for (std::size_t i = 0; i < doc.m_pSocieta.size(); ++i) {
            const RecSocieta& rec = doc.m_pSocieta[i];
            societies.rows.push_back({Number(i + 1), Text(rec.societyHead), Text(rec.address),
                                      Text(rec.fiscalCode), Text(rec.discount)});
        }
        report.tables.push_back(std::move(societies));
        report.tables.push_back({Tr(Words::tr("Ticket day")),
                                 {Tr(Words::tr("VAT")), Tr(Words::tr("Parcelling"))},
                                 {{VatRate(doc.m_TiketDay.vat), Text(doc.m_TiketDay.parcelling)}}});
    }

    if (groupA) {
        ReportTable conventions{
            Tr(Words::tr("Conventions")), {"#", Tr(Words::tr("Description"))}, {}};
        // Columns are added at the same version steps as the row cells below, so headings and
        // cells stay aligned: version 21 adds Value and version 22 adds Society.
        if (version >= 21) conventions.columns.push_back(Tr(Words::tr("Value")));
        if (version >= 22) conventions.columns.push_back(Tr(Words::tr("Society")));
        for (std::size_t i = 0; i < doc.m_pConvenzioni.size(); ++i) {
            const RecConvenzione& rec = doc.m_pConvenzioni[i];
            std::vector<std::string> row{Number(i + 1), Text(rec.description)};
            if (version >= 21) row.push_back(Number(rec.value));
            if (version >= 22) row.push_back(Optional(rec.society));
            conventions.rows.push_back(std::move(row));
        }
        report.tables.push_back(std::move(conventions));
    }

    ReportTable modifiers{Tr(Words::tr("Modifiers")),
                          {"#", Tr(Words::tr("Description")), Tr(Words::tr("Value"))},
                          {}};
    for (std::size_t i = 0; i < doc.m_pModificatori.size(); ++i)
        modifiers.rows.push_back({Number(i + 1), Text(doc.m_pModificatori[i].description),
                                  Text(doc.m_pModificatori[i].value)});
    report.tables.push_back(std::move(modifiers));

    ReportTable heading{
        Tr(Words::tr("Receipt heading")), {Tr(Words::tr("Line")), Tr(Words::tr("Text"))}, {}};
    // Every heading line is listed, empty ones included, numbered from 1.
    for (int line = 0; line < HeadingLines::kLines; ++line)
        heading.rows.push_back(
            {Number(line + 1), HeadingText(Text(doc.m_Intestazione.lines[line]))});
    report.tables.push_back(std::move(heading));

    const RecDimModulo& dim = doc.m_Opzioni.dimModulo;
    // The five form lengths are converted to millimetres, while the two slip lengths are printed
    // as raw numbers.
    report.tables.push_back(
        {Tr(Words::tr("Form sizes [mm]")),
         {Tr(Words::tr("Form")), Tr(Words::tr("Header")), Tr(Words::tr("Beat")),
          Tr(Words::tr("Client")), Tr(Words::tr("Notch")), Tr(Words::tr("Slip header")),
          Tr(Words::tr("Slip beat"))},
         {{Millimetres(dim.formLength), Millimetres(dim.headerLength), Millimetres(dim.beatLength),
           Millimetres(dim.clientLength), Millimetres(dim.notchLength),
           Number(dim.slipHeaderLength), Number(dim.slipBeatLength)}}});

    // The euro exchange table appears only from version 11 on.
    if (version >= 11) {
        report.tables.push_back(
            {Tr(Words::tr("Euro exchange")),
             {Tr(Words::tr("Euro currency")), Tr(Words::tr("Exchange"))},
             {{YesNo(doc.m_CambioEuro.euroFlag), Exchange(doc.m_CambioEuro.exchange)}}});
    }

    // The messages exist once the register's memory was loaded (or a file brought them).
    if (doc.m_bMessaggiPresenti) {
        ReportTable messages{Tr(Words::tr("Messages")), {"#", Tr(Words::tr("Text"))}, {}};
        const CKx400GestMessaggi& table = doc.m_GestMessaggi;
        // A null entry is skipped, but numbering follows the index, so a gap shows where it was.
        for (int i = 0; i < table.GetCount(); ++i)
            if (const MessaggioEntry* entry = table.GetMessaggio(i))
                messages.rows.push_back({Number(i + 1), entry->Text()});
        report.tables.push_back(std::move(messages));
    }

    const RecOpzioni& o = doc.m_Opzioni;
    ReportTable options{
        Tr(Words::tr("Options")), {Tr(Words::tr("Option")), Tr(Words::tr("Value"))}, {}};
    // Rounding is shown with a decimal comma when prices have decimals, and as a plain number
    // otherwise.
    options.rows = {
        // In the prices' own unit, as the Options page offers it ("0,05").
        {Tr(Words::tr("Rounding")), o.decimalPrice != 0
                                        ? CConversioni::IntToCstringConVirgola(o.rounding, 2, 1)
                                        : Number(o.rounding)},
        {Tr(Words::tr("Machine number")), Number(o.machineNumber)},
        {Tr(Words::tr("Heading mode")), Number(o.headingMode)},
        {Tr(Words::tr("Automatic alignment")), YesNo(o.automaticAlignment)},
        {Tr(Words::tr("Print date/time")), Number(o.printDateTime)},
        {Tr(Words::tr("Document type")), Number(o.documentType)},
        {Tr(Words::tr("Beep keys")), YesNo(o.beepKeys)},
        {Tr(Words::tr("Operator compulsory")), YesNo(o.operatorCompulsory)},
        {Tr(Words::tr("Ticket copy")), YesNo(o.ticketCopy)},
        {Tr(Words::tr("Caption and price 2")), YesNo(o.captionAndPrice2)},
        {Tr(Words::tr("Secondary read")), YesNo(o.secondaryRead)},
        {Tr(Words::tr("Price decimals")), Number(o.decimalPrice)},
        {Tr(Words::tr("Number of copies")), Number(o.numberOfCopies)},
        {Tr(Words::tr("Differential invoice")), YesNo(o.differentialInvoice)},
        {Tr(Words::tr("Optional ticket print")), YesNo(o.optionalTicketPrint)},
        {Tr(Words::tr("Protected menu")), YesNo(o.protectedMenu)},
    };
    // Later versions append options at the end: three from version 14, and the scrolled message
    // from version 21.
    if (version >= 14) {
        options.rows.push_back({Tr(Words::tr("Show only change")), YesNo(o.showOnlyChange)});
        options.rows.push_back(
            {Tr(Words::tr("Department stub mode")), Number(o.departmentStubMode)});
        options.rows.push_back({Tr(Words::tr("Show client balance")), YesNo(o.showClientBalance)});
    }
    if (version >= 21)
        options.rows.push_back({Tr(Words::tr("Scrolled message")), Text(o.scrolledMessage)});
    report.tables.push_back(std::move(options));
    return report;
}

}  // namespace tm_shell
