/*
 * Writes the simulated register's factory memory image. It clears the whole image and writes a
 * text header at its start, then fills the record areas from one of six language tables chosen by
 * the layout's nationality. It adds the settings and a message table, and stamps the checksum
 * last. Every field goes through NvrMemory by area id and offset, so the offsets here are relative
 * to an area and rely on the stride constants of NvrLayout. The convention and society records are
 * written only for group A, and a few fields only from certain layout versions.
 */
#include "sim/FactoryContents.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tm_sim {

namespace {

using L = NvrLayout;

// A description with its price, both as text for fixed-width fields; the modifiers reuse it with a
// percentage in price.
struct Named {
    const char* text;
    const char* price;  // decimal text
};

// A VAT description and its rate as decimal text, such as '22' or '5,5'.
struct Rate {
    const char* description;
    const char* rate;
};

// FillMessages writes each one as capacity bytes followed by a zero byte.
struct Message {
    const char* text;
    int capacity;  // the slot's length; the text is padded with blanks to it
};

// Texts are Windows-1252 bytes.
struct Language {
    // Matched against the layout's nationality by LanguageOf.
    int nationality;
    // These name the first five departments; any further department gets an empty name.
    std::array<const char*, 5> departments;
    std::array<Named, 10> plus;  // in the departments of kPluDepartments
    std::array<Rate, 5> vat;
    // Five heading lines, each written into its own field of kHeadingWidth bytes.
    std::array<const char*, 5> heading;
    std::array<Named, 4> modifiers;  // description, percent
    // Only written for layout version 21 and later.
    const char* scrolled;
    std::uint32_t exchange;  // packed: decimals in bits 31-24, digits below
};

// Every language lists its PLUs in the same order of goods: a coffee, water, a pastry, fruit,
// a household article, a snack, a second coffee, bread, fruit and a household article; they go
// to the departments of the same kinds (the second one is drinks). These are the departments'
// numbers as the program shows them; the register keeps the index, one less.
constexpr std::array<std::uint8_t, 10> kPluDepartments{2, 2, 3, 4, 5, 1, 2, 3, 4, 5};

// Packed(2, 72) is 2 << 24 | 72 = 33554504, that is 0x02000048; digits must stay below 2^24 or
// they spill into the decimals byte.
constexpr std::uint32_t Packed(std::uint32_t decimals, std::uint32_t digits) {
    return decimals << 24 | digits;
}

// Six languages keyed by nationality 10 to 60, and the first entry doubles as the fallback. A hex
// escape keeps consuming hex digits, so a text where an escaped byte is followed by a letter A to
// F is split into adjacent literals that the compiler joins.
const std::array<Language, 6> kLanguages{{
    {10,
     {"ALIMENTARI", "BEVANDE", "PANETTERIA", "FRUTTA E VERDURA", "CASALINGHI"},
     {{{"CAFFE' ESPRESSO", "1,10"},
       {"ACQUA MINERALE", "1,00"},
       {"CORNETTO", "1,20"},
       {"SPREMUTA", "2,50"},
       {"DETERSIVO", "3,90"},
       {"PANINO", "3,50"},
       {"CAPPUCCINO", "1,40"},
       {"FOCACCIA", "2,00"},
       {"MELE 1 KG", "2,30"},
       {"SPUGNE", "1,80"}}},
     {{{"IVA 22%", "22"}, {"IVA 10%", "10"}, {"IVA 5%", "5"}, {"IVA 4%", "4"}, {"ESENTE", "0"}}},
     {"BAR ~C~E~N~T~R~A~L~E", "Piazza Garibaldi, 3", "20121 Milano", "Tel. 02 / 8765432",
      "P. IVA: 12345678903"},
     {{{"SCONTO 10%", "10"}, {"SCONTO 20%", "20"}, {"MAGGIORAZIONE", "5"}, {"SERVIZIO", "10"}}},
     "BENVENUTI AL BAR CENTRALE",
     Packed(2, 193627)},
    {20,
     {"GROCERY", "DRINKS", "BAKERY", "FRUIT & VEG", "HOUSEHOLD"},
     {{{"TEA", "1,20"},
       {"ORANGE JUICE", "1,80"},
       {"SCONE", "1,50"},
       {"APPLES 1 KG", "1,99"},
       {"WASHING UP LIQUID", "1,25"},
       {"SANDWICH", "3,20"},
       {"COFFEE", "2,10"},
       {"BROWN BREAD", "1,40"},
       {"BANANAS", "0,95"},
       {"MATCHES", "0,50"}}},
     {{{"VAT STANDARD", "20"},
       {"VAT REDUCED", "5"},
       {"VAT ZERO", "0"},
       {"EXEMPT", "0"},
       {"OUTSIDE SCOPE", "0"}}},
     {"THE ~C~O~R~N~E~R ~S~H~O~P", "12 High Street", "Oxford OX1 4AA", "Tel. 01865 123456",
      "VAT No. GB 123 4567 89"},
     {{{"DISCOUNT 10%", "10"}, {"DISCOUNT 20%", "20"}, {"SURCHARGE", "5"}, {"SERVICE", "10"}}},
     "WELCOME TO THE CORNER SHOP",
     Packed(2, 72)},
    {30,
     {"LIVSMEDEL", "DRYCKER", "BAGERI", "FRUKT & GR\xD6NT", "HUSH\xC5LL"},
     {{{"KAFFE", "22,00"},
       {"MINERALVATTEN", "15,00"},
       {"KANELBULLE", "25,00"},
       {"\xC4PPLEN 1 KG", "29,90"},
       {"DISKMEDEL", "24,50"},
       {"SM\xD6RG\xC5S", "45,00"},
       {"TE", "20,00"},
       {"KN\xC4"
        "CKEBR\xD6"
        "D",
        "32,00"},
       {"BANANER 1 KG", "24,90"},
       {"T\xC4NDSTICKOR", "9,50"}}},
     {{{"MOMS 25%", "25"},
       {"MOMS 12%", "12"},
       {"MOMS 6%", "6"},
       {"MOMSFRI", "0"},
       {"UNDANTAG", "0"}}},
     {"~K~A~F~\xC9 ~T~O~R~G~E~T", "Storgatan 5", "111 51 Stockholm", "Tel. 08-123 456 78",
      "Org.nr 556677-8899"},
     {{{"RABATT 10%", "10"}, {"RABATT 20%", "20"}, {"TILL\xC4GG", "5"}, {"SERVICE", "10"}}},
     "V\xC4LKOMMEN TILL KAF\xC9 TORGET",
     Packed(2, 895)},
    {40,
     {"ALIMENTACION", "BEBIDAS", "PANADERIA", "FRUTERIA", "DROGUERIA"},
     {{{"CAFE SOLO", "1,10"},
       {"AGUA MINERAL", "0,90"},
       {"CROISSANT", "1,30"},
       {"NARANJAS 1 KG", "1,60"},
       {"LEJIA", "1,15"},
       {"BOCADILLO", "3,50"},
       {"CAFE CON LECHE", "1,40"},
       {"BARRA DE PAN", "0,80"},
       {"PLATANOS 1 KG", "1,99"},
       {"ESTROPAJO", "0,95"}}},
     {{{"IVA GENERAL", "21"},
       {"IVA REDUCIDO", "10"},
       {"IVA SUPERREDUCIDO", "4"},
       {"EXENTO", "0"},
       {"IGIC", "7"}}},
     {"~C~A~F~E~T~E~R~I~A ~S~O~L", "Calle Mayor, 10", "28013 Madrid", "Tel. 91 123 45 67",
      "NIF: B12345678"},
     {{{"DESCUENTO 10%", "10"}, {"DESCUENTO 20%", "20"}, {"RECARGO", "5"}, {"SERVICIO", "10"}}},
     "BIENVENIDOS A LA CAFETERIA SOL",
     Packed(3, 166386)},
    {50,
     {"MERCEARIA", "BEBIDAS", "PADARIA", "FRUTARIA", "DROGARIA"},
     {{{"CAFE", "0,80"},
       {"AGUA MINERAL", "0,70"},
       {"PASTEL DE NATA", "1,20"},
       {"LARANJAS 1 KG", "1,40"},
       {"DETERGENTE", "2,99"},
       {"TOSTA MISTA", "2,80"},
       {"GALAO", "1,30"},
       {"PAO", "0,25"},
       {"MACAS 1 KG", "1,70"},
       {"ESFREGAO", "0,99"}}},
     {{{"IVA NORMAL", "23"},
       {"IVA INTERMEDIA", "13"},
       {"IVA REDUZIDA", "6"},
       {"ISENTO", "0"},
       {"IVA ACORES", "16"}}},
     {"~P~A~S~T~E~L~A~R~I~A ~L~U~A", "Rua Augusta, 27", "1100-048 Lisboa", "Tel. 21 123 4567",
      "NIF: 501234567"},
     {{{"DESCONTO 10%", "10"}, {"DESCONTO 20%", "20"}, {"ACRESCIMO", "5"}, {"SERVICO", "10"}}},
     "BEM-VINDOS A PASTELARIA LUA",
     Packed(3, 200482)},
    {60,
     {"EPICERIE", "BOISSONS", "BOULANGERIE", "FRUITS ET LEGUMES", "DROGUERIE"},
     {{{"CAFE EXPRESS", "1,50"},
       {"EAU MINERALE", "1,20"},
       {"CROISSANT", "1,10"},
       {"POMMES 1 KG", "2,40"},
       {"LESSIVE", "6,90"},
       {"CROQUE MONSIEUR", "4,50"},
       {"CAFE CREME", "2,20"},
       {"BAGUETTE", "1,00"},
       {"POIRES 1 KG", "2,90"},
       {"EPONGES", "1,60"}}},
     {{{"TVA NORMALE", "20"},
       {"TVA INTERMEDIAIRE", "10"},
       {"TVA REDUITE", "5,5"},
       {"TVA PARTICULIERE", "2,1"},
       {"EXONERE", "0"}}},
     {"~C~A~F~E ~D~E ~L~A ~P~L~A~C~E", "3, place de la Mairie", "69001 Lyon", "Tel. 04 78 12 34 56",
      "SIRET 123 456 789 00012"},
     {{{"REMISE 10%", "10"}, {"REMISE 20%", "20"}, {"MAJORATION", "5"}, {"SERVICE", "10"}}},
     "BIENVENUE AU CAFE DE LA PLACE",
     Packed(5, 655957)},
}};

// Linear search; an unknown nationality gets the first language.
const Language& LanguageOf(int nationality) {
    for (const Language& language : kLanguages)
        if (language.nationality == nationality) return language;
    return kLanguages.front();
}

// Used only when the layout's nationality is kItaly; every other nationality gets the English
// table.
const std::vector<Message> kItalianMessages{{"SUBTOTALE", 20},
                                            {"TOTALE", 20},
                                            {"CONTANTI", 20},
                                            {"RESTO", 20},
                                            {"CREDITO", 20},
                                            {"ASSEGNI", 20},
                                            {"CARTA DI CREDITO", 20},
                                            {"BANCOMAT", 20},
                                            {"SCONTO", 20},
                                            {"MAGGIORAZIONE", 20},
                                            {"ANNULLO", 20},
                                            {"STORNO", 20},
                                            {"RESO MERCE", 20},
                                            {"PAGATO", 20},
                                            {"NON RISCOSSO", 20},
                                            {"OPERATORE", 16},
                                            {"CLIENTE", 16},
                                            {"FATTURA", 16},
                                            {"RICEVUTA FISCALE", 24},
                                            {"CHIUSURA GIORNALIERA", 24},
                                            {"LETTURA GIORNALIERA", 24},
                                            {"SCONTRINO NON FISCALE", 24},
                                            {"GRAZIE E ARRIVEDERCI", 32},
                                            {"BUONA GIORNATA", 32},
                                            {"CONSERVARE LO SCONTRINO", 32}};

// Same 25 slot widths in the same order as the Italian table, so each position lands in the same
// slot of the message area.
const std::vector<Message> kEnglishMessages{{"SUBTOTAL", 20},
                                            {"TOTAL", 20},
                                            {"CASH", 20},
                                            {"CHANGE", 20},
                                            {"CREDIT", 20},
                                            {"CHEQUE", 20},
                                            {"CREDIT CARD", 20},
                                            {"DEBIT CARD", 20},
                                            {"DISCOUNT", 20},
                                            {"SURCHARGE", 20},
                                            {"VOID", 20},
                                            {"CORRECTION", 20},
                                            {"REFUND", 20},
                                            {"PAID OUT", 20},
                                            {"RECEIVED ON ACCOUNT", 20},
                                            {"OPERATOR", 16},
                                            {"CUSTOMER", 16},
                                            {"INVOICE", 16},
                                            {"RECEIPT", 24},
                                            {"Z REPORT", 24},
                                            {"X REPORT", 24},
                                            {"NON FISCAL RECEIPT", 24},
                                            {"THANK YOU", 32},
                                            {"HAVE A NICE DAY", 32},
                                            {"PLEASE KEEP YOUR RECEIPT", 32}};

// Packs the messages one after another, each as capacity bytes padded with blanks or cut if
// longer, then a zero byte. A first message 'SUBTOTALE' with capacity 20 takes bytes 0-19 as nine
// letters and eleven blanks, and byte 20 as the zero, so the next message starts at 21.
void FillMessages(NvrMemory& memory, const std::vector<Message>& messages) {
    auto area = memory.Area(L::kIdMessages);
    std::size_t at = 0;
    for (const Message& message : messages) {
        const std::size_t capacity = static_cast<std::size_t>(message.capacity);
        // Stops at the first message that would not fit with its separator; the rest of the area
        // keeps the zeros from the earlier clear.
        if (at + capacity + 1 > area.size()) break;
        const std::string_view text(message.text);
        for (std::size_t i = 0; i < capacity; ++i)
            area[at + i] = static_cast<std::uint8_t>(i < text.size() ? text[i] : ' ');
        at += capacity;
        area[at++] = 0;  // the separator
    }
}

}  // namespace

// Order matters: the image is cleared before anything else so unwritten bytes read as zero, and
// the checksum is stamped after the last write.
void FillFactoryContents(NvrMemory& memory) {
    const NvrLayout& layout = memory.Layout();
    const int v = layout.Version();
    const bool groupA = layout.GroupA();
    const Language& language = LanguageOf(layout.Nationality());
    std::fill(memory.Image().begin(), memory.Image().end(), std::uint8_t{0});

    // The register's own header: a signature, its nationality and its serial number.
    const std::string header = "KX400 " + std::to_string(layout.Nationality()) + " SIM00001";
    // Written from offset 0 of the whole image, not of an area; nationality 20 puts '20' between
    // the fixed signature and the serial, and the cleared zeros follow the text.
    std::copy(header.begin(), header.end(), memory.Image().begin());

    // Each VAT record holds the description in 20 bytes and the rate in 6 bytes at offset 20;
    // kVatCount must not exceed the five rates of each language.
    for (int i = 0; i < L::kVatCount; ++i) {
        memory.PutText(L::kIdVat, i * L::kVatStride, 20, language.vat[i].description);
        memory.PutText(L::kIdVat, i * L::kVatStride + 20, 6, language.vat[i].rate);
    }
    // Each department record holds the name in 20 bytes and an empty 20-byte field. Three 12-byte
    // texts '0', '0' and '1000,00' follow at 40, 52 and 64, then zero bytes at 76 to 78.
    for (int i = 0; i < L::kDepartmentCount; ++i) {
        const std::size_t at = static_cast<std::size_t>(i) * L::kDepartmentStride;
        const bool named = i < static_cast<int>(language.departments.size());
        memory.PutText(L::kIdDepartments, at, 20, named ? language.departments[i] : "");
        memory.PutText(L::kIdDepartments, at + 20, 20, "");
        memory.PutText(L::kIdDepartments, at + 40, 12, "0");
        memory.PutText(L::kIdDepartments, at + 52, 12, "0");
        memory.PutText(L::kIdDepartments, at + 64, 12, "1000,00");
        memory.PutByte(L::kIdDepartments, at + 76, 0);
        memory.PutByte(L::kIdDepartments, at + 77, 0);
        memory.PutByte(L::kIdDepartments, at + 78, 0);
    }
    // Writes at most the ten PLUs of the table and never more than the layout holds; further PLU
    // records stay zero.
    for (int i = 0; i < static_cast<int>(language.plus.size()) && i < layout.PluCount(); ++i) {
        const std::size_t at = static_cast<std::size_t>(i) * L::kPluStride;
        memory.PutText(L::kIdPlu, at, 20, language.plus[i].text);
        memory.PutText(L::kIdPlu, at + 20, 12, language.plus[i].price);
        // Stores the department index, one less than kPluDepartments shows: the first PLU is in
        // department 2 and is stored as 1.
        memory.PutByte(L::kIdPlu, at + 32,
                       static_cast<std::uint8_t>(kPluDepartments[static_cast<std::size_t>(i)] - 1));
        memory.PutByte(L::kIdPlu, at + 33, 0);
    }
    // Three operator names in records kOperatorStride apart, 20 bytes each.
    const std::array<const char*, 3> operators{"ANNA", "MARCO", "LUCIA"};
    for (std::size_t i = 0; i < operators.size(); ++i)
        memory.PutText(L::kIdOperators, i * L::kOperatorStride, 20, operators[i]);
    struct Client {
        const char* head;
        const char* address;
        const char* fiscal;
    };
    const std::array<Client, 3> clients{{{"ALFA FORNITURE S.R.L.", "VIA VERDI 12", "12345678903"},
                                         {"BETA TRADING S.A.", "AVENIDA DEL SOL 4", "00000000190"},
                                         {"GAMMA CATERING LTD", "5 MARKET SQUARE", "GB123456789"}}};
    // Each client record holds the name in 33 bytes, the address in 33 at 33 and the fiscal code
    // in 18 at 66. A zero byte goes at 84 and a zero 32-bit value at 94, while bytes 85 to 93 keep
    // the cleared zeros.
    for (std::size_t i = 0; i < clients.size(); ++i) {
        const std::size_t at = i * L::kClientStride;
        memory.PutText(L::kIdClients, at, 33, clients[i].head);
        memory.PutText(L::kIdClients, at + 33, 33, clients[i].address);
        memory.PutText(L::kIdClients, at + 66, 18, clients[i].fiscal);
        memory.PutByte(L::kIdClients, at + 84, 0);
        memory.PutU32(L::kIdClients, at + 94, 0);
    }
    // Each modifier has an area of its own, so offsets restart at 0 and the price field carries
    // the percentage text in 8 bytes; kModifierCount must not exceed the table's four.
    for (int i = 0; i < L::kModifierCount; ++i) {
        memory.PutText(L::kIdModifiers[i], 0, 20, language.modifiers[i].text);
        memory.PutText(L::kIdModifiers[i], 20, 8, language.modifiers[i].price);
    }
    for (std::size_t i = 0; i < language.heading.size(); ++i)
        memory.PutText(L::kIdHeading, i * L::kHeadingWidth, L::kHeadingWidth, language.heading[i]);

    // Conventions and societies are written only for group A layouts.
    if (groupA) {
        // The record width depends on the version, which also decides below whether the 32-bit
        // value at 26 (from version 21) and the byte at 30 (from version 22) are written.
        const int stride = L::ConventionStride(v);
        const std::array<const char*, 2> conventions{"CRAL AZIENDALE", "CIRCOLO TENNIS"};
        for (int i = 0; i < L::kConventionCount; ++i) {
            const std::size_t at = static_cast<std::size_t>(i * stride);
            if (i < static_cast<int>(conventions.size()))
                memory.PutText(L::kIdConventions, at, 20, conventions[i]);
            // The first two conventions get 5 and 10, the rest 0.
            if (v >= 21) memory.PutU32(L::kIdConventions, at + 26, i < 2 ? 5u * (i + 1) : 0u);
            // The first convention gets 0 in this byte, every other one 255.
            if (v >= 22) memory.PutByte(L::kIdConventions, at + 30, i == 0 ? 0 : 255);
        }
        const std::array<const char*, 2> societies{"SOCIETA' ALFA S.P.A.", "DELTA SERVIZI S.R.L."};
        // The loop also stops at once when the society area is empty, so such a layout writes
        // nothing even with a positive SocietyCount.
        for (int i = 0; i < layout.SocietyCount() && memory.Area(L::kIdSocieties).size(); ++i) {
            const std::size_t at = static_cast<std::size_t>(i) * L::kSocietyStride;
            if (i < static_cast<int>(societies.size())) {
                memory.PutText(L::kIdSocieties, at, 33, societies[i]);
                memory.PutText(L::kIdSocieties, at + 33, 33, "VIA MANZONI 7");
                memory.PutText(L::kIdSocieties, at + 66, 18, "00000000190");
            }
            // Every society record, named or not, gets '5' in its 6-byte field at 84.
            memory.PutText(L::kIdSocieties, at + 84, 6, "5");
        }
    }

    // Settings.
    memory.PutU16(L::kIdMachineNumber, 0, 1);
    // Password text in a 10-byte field.
    memory.PutText(L::kIdPassword, 0, 10, "1234");
    const std::array<std::uint16_t, 7> forms{1218, 256, 624, 136, 284, 30, 120};
    // Each form size is a 16-bit value in its own area, taken in kIdFormSizes order.
    for (std::size_t i = 0; i < forms.size(); ++i) memory.PutU16(L::kIdFormSizes[i], 0, forms[i]);
    memory.PutU16(L::kIdRounding, 0, 1);
    // heading mode, alignment, date/time, document type, beep, operator compulsory, serial
    // two, ticket copy, caption and price 2, secondary read, decimal price, copies,
    // differential invoice, optional ticket print, protected menu.
    const std::array<std::uint8_t, 15> options{1, 1, 3, 1, 1, 0, 2, 0, 1, 0, 2, 1, 0, 0, 0};
    // Each option byte has an area of its own, filled in the order of the list above.
    for (std::size_t i = 0; i < options.size(); ++i)
        memory.PutByte(L::kIdOptionBytes[i], 0, options[i]);
    memory.PutByte(L::kIdEuroFlag, 0, 1);
    // The language's packed exchange value, stored as one 32-bit value.
    memory.PutU32(L::kIdEuroExchange, 0, language.exchange);
    // From version 21 the area is filled with blanks, the text is copied over it and the last byte
    // is set to zero. With a 40-byte area, at most 39 characters are copied and byte 39 is 0; a
    // longer text is cut.
    if (v >= 21) {
        auto scrolled = memory.Area(L::kIdScrolledMessage);
        std::fill(scrolled.begin(), scrolled.end(), std::uint8_t{' '});
        const std::string_view text(language.scrolled);
        for (std::size_t i = 0; i < text.size() && i + 1 < scrolled.size(); ++i)
            scrolled[i] = static_cast<std::uint8_t>(text[i]);
        scrolled[scrolled.size() - 1] = 0;
    }
    memory.PutU16(L::kIdTicketVat, 0, 2);
    memory.PutText(L::kIdParcelling, 0, 6, "5");

    // Only kItaly gets the Italian messages; every other nationality gets the English ones.
    FillMessages(memory, layout.Nationality() == RegisterModel::kItaly ? kItalianMessages
                                                                       : kEnglishMessages);
    // Stamped last, so that no write follows it.
    memory.StampChecksum();
}

}  // namespace tm_sim
