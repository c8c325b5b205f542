// Tax numbers by the rules of each country, and the numbers users see for references between
// records.

#include <gtest/gtest.h>

#include <string>

#include "document/RecordNumbers.h"
#include "document/TaxNumbers.h"
#include "document/TillmateDocData.h"

namespace {

using tm_document::CheckTaxNumber;
using tm_document::TaxNumberCheck;
using Doc = CTillmateDocData;

struct TaxCase {
    int nationality;
    const char* code;
    TaxNumberCheck expected;
};

class TaxNumbersTest : public ::testing::TestWithParam<TaxCase> {};

TEST_P(TaxNumbersTest, CheckedByTheCountrysRule) {
    const TaxCase& c = GetParam();
    EXPECT_EQ(CheckTaxNumber(c.nationality, c.code), c.expected)
        << c.nationality << " \"" << c.code << "\"";
}

constexpr TaxNumberCheck kValid = TaxNumberCheck::Valid;
constexpr TaxNumberCheck kInvalid = TaxNumberCheck::Invalid;

INSTANTIATE_TEST_SUITE_P(
    Countries, TaxNumbersTest,
    ::testing::Values(
        // Italy: the fiscal code and the VAT number, as typed; an empty field is invalid.
        TaxCase{Doc::kItaly, "12345678903", kValid},
        TaxCase{Doc::kItaly, "AAABBB00A01A000I", kValid},
        TaxCase{Doc::kItaly, "12345678900", kInvalid}, TaxCase{Doc::kItaly, "", kInvalid},
        TaxCase{Doc::kItaly, "B12345674", kInvalid},
        // Spain: NIF, NIE and CIF, with or without the ES prefix and separators.
        TaxCase{Doc::kEspana, "12345678Z", kValid}, TaxCase{Doc::kEspana, "12345678-z", kValid},
        TaxCase{Doc::kEspana, "12345678A", kInvalid}, TaxCase{Doc::kEspana, "X1234567L", kValid},
        TaxCase{Doc::kEspana, "Y1234567X", kValid}, TaxCase{Doc::kEspana, "X1234567A", kInvalid},
        TaxCase{Doc::kEspana, "B12345674", kValid}, TaxCase{Doc::kEspana, "ESB12345674", kValid},
        TaxCase{Doc::kEspana, "B12345670", kInvalid},
        // A company kind that always ends in the letter (P: 4 is D).
        TaxCase{Doc::kEspana, "P1234567D", kValid}, TaxCase{Doc::kEspana, "P12345674", kInvalid},
        TaxCase{Doc::kEspana, "12345678903", kInvalid},
        // Portugal: nine digits modulo 11.
        TaxCase{Doc::kPortugal, "501234560", kValid},
        TaxCase{Doc::kPortugal, "PT 501 234 560", kValid},
        TaxCase{Doc::kPortugal, "501234567", kInvalid},
        TaxCase{Doc::kPortugal, "50123456", kInvalid},
        // France: SIREN, SIRET and the VAT number with its key.
        TaxCase{Doc::kFrance, "404833048", kValid},
        TaxCase{Doc::kFrance, "404 833 048 00022", kValid},
        TaxCase{Doc::kFrance, "FR83404833048", kValid},
        TaxCase{Doc::kFrance, "FR82404833048", kInvalid},
        TaxCase{Doc::kFrance, "123456789", kInvalid},
        // Sweden: organisation and personal numbers by Luhn, the VAT number around them.
        TaxCase{Doc::kSwedish, "556677-8899", kValid},
        TaxCase{Doc::kSwedish, "SE556677889901", kValid},
        TaxCase{Doc::kSwedish, "19556677-8899", kValid},
        TaxCase{Doc::kSwedish, "556677-8898", kInvalid},
        TaxCase{Doc::kSwedish, "SE556677889902", kInvalid},
        // United Kingdom: modulo 97, the newer numbers 55 off, branches after the nine digits.
        TaxCase{Doc::kEnglish, "GB 980 7806 84", kValid},
        TaxCase{Doc::kEnglish, "980780684001", kValid},
        TaxCase{Doc::kEnglish, "GB123456789", kInvalid},
        // Outside Italy an empty field has nothing to check; letters where digits go fail.
        TaxCase{Doc::kEnglish, "", TaxNumberCheck::NotChecked},
        TaxCase{Doc::kFrance, "  ", TaxNumberCheck::NotChecked},
        TaxCase{Doc::kPortugal, "50123456O", kInvalid}));

TEST(TaxNumberCheckWantedTest, OnlyTheOptionOfANewerGroupADocumentTurnsItOff) {
    using tm_document::TaxNumberCheckWanted;
    EXPECT_TRUE(TaxNumberCheckWanted(Doc::kItaly, true, 22, 0));
    EXPECT_FALSE(TaxNumberCheckWanted(Doc::kItaly, true, 22, 1));
    // Where the document has no such option, its byte means nothing.
    EXPECT_TRUE(TaxNumberCheckWanted(Doc::kItaly, true, 21, 1));
    EXPECT_TRUE(TaxNumberCheckWanted(Doc::kEspana, false, 22, 1));
}

TEST(TaxNumberQuestionTest, TheRegisterTextThenWhatTheNumberShouldBeAndWhatTheAnswersDo) {
    EXPECT_EQ(tm_document::TaxNumberQuestion(Doc::kEspana),
              "Erro on the CF or PI code inserted.\n"
              "The code is not a valid Spanish NIF, NIE or CIF.\n"
              "Yes keeps the code as typed; No keeps the code the record had.");
}

TEST(RecordNumbersTest, RecordsCountFromOneAndNoneIsZero) {
    using namespace tm_document;
    for (int stored : {0, 4, 38, 254}) {
        EXPECT_EQ(StoredIndex(ShownIndex(stored)), stored);
        EXPECT_EQ(StoredOptional(ShownOptional(stored)), stored);
    }
    EXPECT_EQ(ShownIndex(0), 1);
    EXPECT_EQ(ShownOptional(0), 1);
    EXPECT_EQ(ShownOptional(kNoRecord), 0);
    EXPECT_EQ(StoredOptional(0), kNoRecord);
    // A client's code 0 is "No VAT"; code k names the VAT rate shown as k, record k - 1.
    EXPECT_EQ(ShownClientVat(3), 3);
    EXPECT_FALSE(ClientVatIndex(0).has_value());
    EXPECT_EQ(ClientVatIndex(3), 2);
}

}  // namespace
