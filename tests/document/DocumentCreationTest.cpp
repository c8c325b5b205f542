/*
 * Checks how a new Tillmate document is built from the nationality answer. Each nationality
 * selects a configuration file, table sizes, a format version and a packed exchange value. The
 * fixture's question stubs supply the nationality and currency answers that NewDoc feeds into
 * creation. Further tests cover the version 2.2 invoice buffer and seeded field contents, and how
 * the currency answer sets the euro flag and option byte 38. They also cover the built-in or user
 * scrolled message and password, refusal of an unknown nationality or a removed configuration
 * file, closing while a job runs, and skipping the nationality question when the document already
 * has one.
 */
#include <gtest/gtest.h>

#include "DocTestSupport.h"
#include "document/DocumentRules.h"
#include "document/TillmateDoc.h"

using doctest::DocFixture;
using doctest::FieldText;

namespace {

// Adds nothing to DocFixture; the tests use its NewDoc, questions, settings, prompt, install and
// owner members directly.
class CreationTest : public DocFixture {};

// One expected outcome per nationality answer: answer is what the stub returns and name is what
// the document stores, so "english" must come back as "ENGLISH".
struct NationalityCase {
    const char* answer;  // what the nationality question answered
    const char* name;
    int code;
    const char* cfgFile;
    std::size_t plu;
    // Zero for the nationalities that use Kx400EspPor.cfg, whose documents hold no society table.
    std::size_t societies;
    const char* version;
    std::int32_t exchange;  // packed: decimals in bits 31-24
};

TEST_F(CreationTest, TheNationalityDecidesConfigurationCountsAndVersion) {
    // In 2 << 24 | 193627 the top byte holds the decimals, 2, and the lower bits hold 193627;
    // FRANCE's 5 << 24 gives 5 decimals.
    const NationalityCase cases[] = {
        {"ITALY", "ITALY", 10, "CfgFile\\Kx400.cfg", 300, 10, "2.2", 2 << 24 | 193627},
        {"english", "ENGLISH", 20, "CfgFile\\Kx400.cfg", 300, 10, "2.1", 2 << 24 | 72},
        {"Swedish", "SWEDISH", 30, "CfgFile\\Kx400.cfg", 300, 10, "2.1", 2 << 24 | 895},
        {"ESPANA", "ESPANA", 40, "CfgFile\\Kx400EspPor.cfg", 600, 0, "2.1", 3 << 24 | 166386},
        {"PORTUGAL", "PORTUGAL", 50, "CfgFile\\Kx400EspPor.cfg", 600, 0, "2.1", 3 << 24 | 200482},
        {"FRANCE", "FRANCE", 60, "CfgFile\\Kx400EspPor.cfg", 600, 0, "2.1", 5 << 24 | 655957},
    };
    // Beyond the per-case columns, every nationality shares the fixed table sizes, the COM2 port,
    // the owner window and the new and idle flags.
    for (const NationalityCase& c : cases) {
        SCOPED_TRACE(c.name);
        // NewDoc runs creation with the stub's answer; a null result would make every later check
        // meaningless, hence ASSERT rather than EXPECT.
        auto doc = NewDoc(c.answer);
        ASSERT_NE(doc, nullptr);
        EXPECT_EQ(doc->m_strNazionalita, c.name);
        EXPECT_EQ(doc->m_nCodNazionalita, c.code);
        EXPECT_EQ(doc->m_strCfgFile, c.cfgFile);
        EXPECT_TRUE(doc->IsCfgLoaded());
        EXPECT_EQ(doc->m_strVersione, c.version);
        EXPECT_EQ(doc->m_pPlu.size(), c.plu);
        EXPECT_EQ(doc->m_pSocieta.size(), c.societies);
        EXPECT_EQ(doc->m_pAliquoteIva.size(), 5u);
        EXPECT_EQ(doc->m_pClienti.size(), 100u);
        EXPECT_EQ(doc->m_pConvenzioni.size(), 30u);
        EXPECT_EQ(doc->m_pModificatori.size(), 4u);
        EXPECT_EQ(doc->m_pOperatori.size(), 15u);
        EXPECT_EQ(doc->m_pReparti.size(), 20u);
        EXPECT_EQ(doc->m_CambioEuro.exchange, c.exchange);
        EXPECT_EQ(doc->m_CambioEuro.euroFlag, 0);
        EXPECT_EQ(doc->m_strCopNazionalita, c.name);
        // The paths derive from the fixture's install directory; the upgrade file path ends in
        // Kx400ita.psw for every nationality.
        EXPECT_EQ(doc->m_strDirApp, install.AppDir());
        EXPECT_EQ(doc->m_strLogFile, install.AppDir() + "Kx400log.log");
        EXPECT_EQ(doc->m_strUpgradeFile,
                  (install.Root() / "app" / "UpgradeFile" / "Kx400ita.psw").string());
        EXPECT_EQ(doc->m_strComPort, "COM2");
        EXPECT_EQ(doc->m_hWnd, &owner);
        EXPECT_EQ(doc->m_bNuovo, 1);
        EXPECT_EQ(doc->m_bIdle.load(), 1);
        EXPECT_EQ(doc->m_bNvrPresente, 0);
        // Proves the currency question was asked, and asked with this nationality's code.
        EXPECT_EQ(questions.askedCurrencyFor, c.code);
    }
    // No message may have been shown across all six creations.
    EXPECT_TRUE(Texts().empty());
}

// Only version 2.2 documents get the 90000-byte invoice buffer, option bytes 86 and 87 and the
// ticket-day values; the rest checks the sample text each table is seeded with.
TEST_F(CreationTest, ANewItalyDocumentHasTheInvoiceBufferAndTheVersion22Blocks) {
    auto doc = NewDoc("ITALY");
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->m_strVersione, "2.2");
    EXPECT_TRUE(doc->m_RegFatture.HasBuffer());
    EXPECT_EQ(doc->m_RegFatture.GetSize(), 90000);
    EXPECT_EQ(doc->m_Opzioni.printProgressiveGross, 1);  // option byte 86
    EXPECT_EQ(doc->m_Opzioni.fiscalCodeCheck, 0);        // option byte 87
    EXPECT_EQ(doc->m_TiketDay.vat, 2);
    // Compared with memcmp over all six bytes, so the bytes after '5' must be zero too.
    const unsigned char parcelling[6] = {'5', 0, 0, 0, 0, 0};
    EXPECT_EQ(0, std::memcmp(doc->m_TiketDay.parcelling, parcelling, 6));

    // The first ten PLUs are described, the others are empty.
    EXPECT_EQ(FieldText(doc->m_pPlu[9].description), "Description 10");
    EXPECT_EQ(FieldText(doc->m_pPlu[9].price), "0");
    // A value-initialized RecPlu is all zero, so the byte comparison shows PLU 11 and later were
    // left untouched.
    const RecPlu empty{};
    EXPECT_EQ(doctest::AsBytes(doc->m_pPlu[10]), doctest::AsBytes(empty));

    EXPECT_EQ(FieldText(doc->m_pReparti[0].description1), "Dep. Descr. 1 1");
    EXPECT_EQ(FieldText(doc->m_pReparti[19].description2), "Dep. Descr. 2 20");
    EXPECT_EQ(FieldText(doc->m_pReparti[19].maxAmount), "100000");
    EXPECT_EQ(FieldText(doc->m_pAliquoteIva[4].description), "Descr. VAT 5");
    EXPECT_EQ(FieldText(doc->m_pAliquoteIva[4].rate), "20");
    EXPECT_EQ(FieldText(doc->m_pOperatori[14].name), "Operator 15");
    EXPECT_EQ(FieldText(doc->m_pClienti[99].companyHead), "Company head 100");
    EXPECT_EQ(FieldText(doc->m_pClienti[99].fiscalCode), "P-VAT 100");
    EXPECT_EQ(FieldText(doc->m_pSocieta[9].societyHead), "Society Head 10");
    EXPECT_EQ(FieldText(doc->m_pSocieta[9].discount), "5");
    EXPECT_EQ(FieldText(doc->m_pConvenzioni[29].description), "Convention 30");
    EXPECT_EQ(doc->m_pConvenzioni[29].society, 255);
    EXPECT_EQ(FieldText(doc->m_pModificatori[3].description), "Modifier 4");
    EXPECT_EQ(FieldText(doc->m_pModificatori[3].value), "20");

    // Heading lines keep their tilde characters as stored; the seventh line ends in a byte above
    // 0x7F that FieldText must pass through unchanged, and the eighth is empty.
    EXPECT_EQ(FieldText(doc->m_Intestazione.lines[0]), "RISTORANTE ~I~L~ ~S~o~l~e");
    EXPECT_EQ(FieldText(doc->m_Intestazione.lines[6]), "Turno chiuso: Lined\xEC");
    EXPECT_EQ(FieldText(doc->m_Intestazione.lines[7]), "");

    const RecOpzioni& o = doc->m_Opzioni;
    EXPECT_EQ(FieldText(o.password), PlainDocumentSettings::kDefaultPassword);
    EXPECT_EQ(o.dimModulo.formLength, 1218);
    EXPECT_EQ(o.dimModulo.notchLength, 284);
    EXPECT_EQ(o.dimModulo.slipBeatLength, 120);
    EXPECT_EQ(o.rounding, 50);
    EXPECT_EQ(o.machineNumber, 1);
    // Option bytes 28 to 42 lie contiguously from headingMode, so one 15-byte memcmp checks them
    // all in order; the eleventh entry is byte 38, decimalPrice.
    const unsigned char bytes28to42[15] = {2, 1, 3, 1, 1, 0, 2, 0, 1, 0, 0, 2, 0, 0, 0};
    EXPECT_EQ(0, std::memcmp(&o.headingMode, bytes28to42, 15));

    // The scrolled message: the setting, a zero, then blanks to the field's end.
    std::string scrolled(reinterpret_cast<const char*>(o.scrolledMessage), 40);
    // The 20-character message plus its zero takes 21 bytes, leaving 19 blanks to reach the
    // field's 40.
    EXPECT_EQ(scrolled, std::string("Grazie e arrivederci") + '\0' + std::string(19, ' '));

    // Creation stamps come from the fixture's clock; the save stamps hold the "No save" marker
    // until the first Save.
    EXPECT_EQ(doc->m_strDataCreazione, "05-03-24");
    EXPECT_EQ(doc->m_strOraCreazione, "14:07");
    EXPECT_EQ(doc->m_strDataSalvataggio, "No save");
    EXPECT_EQ(doc->m_strOraSalvataggio, "No save");
    EXPECT_EQ(doc->m_strNota, "Note..");
    EXPECT_EQ(doc->m_strCopFile, "");
}

// ENGLISH documents are version 2.1, so there is no invoice buffer and the 2.2-only fields stay
// zero.
TEST_F(CreationTest, AVersion21DocumentHasNoInvoiceBuffer) {
    auto doc = NewDoc("ENGLISH");
    ASSERT_NE(doc, nullptr);
    EXPECT_FALSE(doc->m_RegFatture.HasBuffer());
    EXPECT_EQ(doc->m_Opzioni.printProgressiveGross, 0);
    EXPECT_EQ(doc->m_TiketDay.vat, 0);
}

// What the currency question answered is what the new document holds, for every
// nationality: the euro flag, and the price decimals (euro amounts are always decimal). The
// exchange stays the national currency's rate whichever currency was chosen.
TEST_F(CreationTest, TheEuroFlagAndByte38FollowTheCurrencyAnswer) {
    // byte38 is the expected decimalPrice option: a euro answer gives 2 whatever the decimal
    // answer says.
    struct Case {
        CurrencyChoice answer;
        unsigned char euroFlag;
        unsigned char byte38;
    };
    const Case cases[] = {
        {{false, false}, 0, 0},  // national currency, integer
        {{false, true}, 0, 2},   // national currency, decimal
        {{true, false}, 1, 2},   // euro forces decimal
        {{true, true}, 1, 2},
    };
    const std::pair<const char*, std::int32_t> nationalities[] = {
        {"ITALY", 2 << 24 | 193627},  {"ENGLISH", 2 << 24 | 72},      {"SWEDISH", 2 << 24 | 895},
        {"ESPANA", 3 << 24 | 166386}, {"PORTUGAL", 3 << 24 | 200482}, {"FRANCE", 5 << 24 | 655957},
    };
    // Twenty-four combinations, six nationalities times four answers; the exchange column repeats
    // the first test's values, so the currency choice never changes it.
    for (const auto& [name, exchange] : nationalities) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message()
                         << name << " euro " << c.answer.bEuro << " decimal " << c.answer.bDecimal);
            // Set before NewDoc, because creation reads the currency answer from the stub.
            questions.currency = c.answer;
            auto doc = NewDoc(name);
            ASSERT_NE(doc, nullptr);
            EXPECT_EQ(doc->m_CambioEuro.euroFlag, c.euroFlag);
            EXPECT_EQ(doc->m_Opzioni.decimalPrice, c.byte38);
            EXPECT_EQ(doc->m_CambioEuro.exchange, exchange);
        }
    }
}

TEST_F(CreationTest, TheBuiltInScrolledMessageSpeaksTheDocumentsLanguage) {
    const std::pair<const char*, const char*> cases[] = {
        {"ITALY", "Grazie e arrivederci"},          {"ENGLISH", "Thank you and goodbye"},
        {"SWEDISH", "Tack och valkommen tillbaka"}, {"ESPANA", "Gracias y hasta pronto"},
        {"PORTUGAL", "Obrigado e volte sempre"},    {"FRANCE", "Merci et a bientot"}};
    // With no user message in the settings, each nationality gets its own built-in text.
    for (const auto& [nationality, message] : cases) {
        auto doc = NewDoc(nationality);
        ASSERT_NE(doc, nullptr) << nationality;
        EXPECT_EQ(FieldText(doc->m_Opzioni.scrolledMessage), message) << nationality;
    }
    // A message of the user's own is everyone's.
    settings.m_strDefaultScrolledMessage = "Welcome";
    auto doc = NewDoc("ESPANA");
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(FieldText(doc->m_Opzioni.scrolledMessage), "Welcome");
}

TEST_F(CreationTest, TheSettingsGiveThePasswordAndTheScrolledMessage) {
    settings.m_strDefaultPassword = "ab12";
    settings.m_strDefaultScrolledMessage = std::string(45, 'x');  // longer than the field holds
    auto doc = NewDoc("ITALY");
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(FieldText(doc->m_Opzioni.password), "ab12");
    // The 40-byte field keeps 39 characters plus a terminating zero, so the 45-character setting
    // is cut to 39.
    EXPECT_EQ(FieldText(doc->m_Opzioni.scrolledMessage), std::string(39, 'x'));

    // A password the register would refuse gives way to the built-in default.
    for (const char* bad : {"1", "0123456789"}) {
        settings.m_strDefaultPassword = bad;
        auto other = NewDoc("ITALY");
        ASSERT_NE(other, nullptr);
        EXPECT_EQ(FieldText(other->m_Opzioni.password), PlainDocumentSettings::kDefaultPassword);
    }
}

TEST_F(CreationTest, AnUnknownNationalityCreatesNothing) {
    // Creation stops with exactly one message naming the known nationalities, shown with the
    // Tillmate caption over the fixture's owner window.
    auto doc = NewDoc("KLINGON");
    EXPECT_EQ(doc, nullptr);
    ASSERT_EQ(Texts().size(), 1u);
    EXPECT_EQ(Texts()[0],
              "The nationality \"KLINGON\" is not known.\nThe nationalities are ITALY, ENGLISH, "
              "SWEDISH, ESPANA, PORTUGAL and FRANCE.");
    EXPECT_EQ(prompt.Last().request.caption, "Tillmate");
    EXPECT_EQ(prompt.Last().request.owner, &owner);
}

TEST_F(CreationTest, AMissingConfigurationFileCreatesNothing) {
    // The removed file is shared by ESPANA, PORTUGAL and FRANCE; ITALY still succeeds afterwards
    // because it uses Kx400.cfg.
    std::filesystem::remove(install.Root() / "app" / "CfgFile" / "Kx400EspPor.cfg");
    EXPECT_EQ(NewDoc("FRANCE"), nullptr);
    EXPECT_FALSE(Texts().empty());             // the configuration's own message
    EXPECT_EQ(questions.askedCurrencyFor, 0);  // stopped before the currency question
    EXPECT_NE(NewDoc("ITALY"), nullptr);
}

TEST_F(CreationTest, ADocumentRefusesToCloseWhileAJobRuns) {
    auto doc = NewDoc("ITALY");
    ASSERT_NE(doc, nullptr);
    EXPECT_TRUE(doc->CanClose());
    // Clearing m_bIdle stands for a running load or save job, so OnCloseDocument refuses and shows
    // an error prompt.
    doc->m_bIdle = 0;
    EXPECT_FALSE(doc->OnCloseDocument());
    ASSERT_EQ(Texts().size(), 1u);
    EXPECT_EQ(Texts()[0],
              "The Load/Save data process is in running mode. Is not possible to close the "
              "Document when every process is running.\nFirst close it and after close the "
              "docoment.");
    EXPECT_EQ(prompt.Last().request.icon, tm_platform::PromptIcon::Error);
    // Restoring the idle flag allows closing again.
    doc->m_bIdle = 1;
    EXPECT_TRUE(doc->CanClose());
}

TEST_F(CreationTest, TheNationalityIsAskedOnlyWhenTheDocumentHasNone) {
    // Built directly rather than through NewDoc, so the constructor's defaults are visible before
    // OnNewDocument runs.
    CTillmateDoc doc(Env());
    EXPECT_EQ(doc.m_bNuovo, 1);
    EXPECT_EQ(doc.m_strComPort, "COM2");
    EXPECT_EQ(doc.m_nCodNazionalita, 0);
    // A preset nationality makes OnNewDocument skip the question and derive the code, with SWEDISH
    // giving 30.
    doc.m_strNazionalita = "SWEDISH";
    ASSERT_TRUE(doc.OnNewDocument(questions));
    EXPECT_EQ(questions.nationalityAsked, 0);
    EXPECT_EQ(doc.m_nCodNazionalita, 30);
}

}  // namespace
