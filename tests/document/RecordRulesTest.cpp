// The record rules: what the register cannot mean is refused with its reason, only where an
// edit changed it; a new document holds nothing the rules refuse.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "DocTestSupport.h"
#include "document/RecordRules.h"

using doctest::DocFixture;
using tm_document::CheckRecord;
using tm_document::RecordRefusal;
using tm_document::RecordRuleEnv;

namespace {

// Fills a fixed text field by zeroing it and then copying at most N - 1 bytes. The last byte
// therefore always stays zero, and longer text is cut.
template <std::size_t N>
void Set(unsigned char (&field)[N], const std::string& text) {
    std::memset(field, 0, N);
    std::memcpy(field, text.data(), std::min(text.size(), N - 1));
}

// A VAT record with a fixed description, so only the rate decides the outcome.
RecAliquotaIva Vat(const std::string& rate) {
    RecAliquotaIva r{};
    Set(r.description, "IVA");
    Set(r.rate, rate);
    return r;
}

RecPlu Plu(const std::string& description, const std::string& price, unsigned char department) {
    RecPlu r{};
    Set(r.description, description);
    Set(r.price, price);
    r.department = department;
    return r;
}

// A department whose second description is always set. max defaults to "100000", so the
// maximum-amount rule stays out of the way unless a case lowers it.
RecReparto Department(const std::string& description1, const std::string& price1,
                      const std::string& price2, const std::string& max = "100000") {
    RecReparto r{};
    Set(r.description1, description1);
    Set(r.description2, "Second");
    Set(r.price1, price1);
    Set(r.price2, price2);
    Set(r.maxAmount, max);
    return r;
}

// Twenty departments, as the refusal message for department 30 below shows.
const RecordRuleEnv kEnv{2, 20};

TEST(RecordRulesTest, AVatRateLiesFrom0To100) {
    struct Case {
        const char* rate;
        bool refused;
    };
    // Comma and dot both work as the decimal mark, and a leading sign is read while a trailing one
    // is refused. An empty rate passes, and leading zeros do not hide 101.
    const Case cases[] = {
        {"0", false},    {"100", false}, {"100,00", false}, {"99.99", false}, {"", false},
        {"+5", false},   {"-0", false},  {"150", true},     {"-5", true},     {"100.1", true},
        {"100,5", true}, {"101", true},  {"00101", true},   {"5-", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rate);
        // The rate always differs from the earlier "20", so the rule applies in every case.
        const RecordRefusal refused = CheckRecord(Vat("20"), Vat(c.rate), kEnv);
        EXPECT_EQ(refused.Refused(), c.refused);
        if (c.refused) {
            EXPECT_EQ(refused.field, "rate");
            EXPECT_EQ(refused.why,
                      std::string("the VAT rate ") + c.rate + " % is outside 0 to 100 %");
        }
    }
}

TEST(RecordRulesTest, APluNamesNoDepartmentOrOneOfTheDocuments) {
    struct Case {
        unsigned char department;  // stored: 0 is department 1, 255 none
        bool refused;
    };
    // With 20 departments, stored values 0 to 19 and 255 pass, while 20 up to 254 name a
    // department that does not exist.
    const Case cases[] = {{0, false}, {19, false}, {255, false},
                          {20, true}, {29, true},  {254, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.department));
        const RecordRefusal refused =
            CheckRecord(Plu("Bread", "5", 1), Plu("Bread", "5", c.department), kEnv);
        EXPECT_EQ(refused.Refused(), c.refused);
        EXPECT_EQ(refused.field, c.refused ? "department" : "");
    }
    // Stored 29 is reported as department 30, one more than the stored value.
    EXPECT_EQ(CheckRecord(Plu("Bread", "5", 1), Plu("Bread", "5", 29), kEnv).why,
              "department 30 is not one of the document's 20 departments (0 is none)");
    // The document's own department count decides.
    EXPECT_FALSE(CheckRecord(Plu("Bread", "5", 1), Plu("Bread", "5", 29), {0, 39}).Refused());
}

TEST(RecordRulesTest, APriceNeedsADescription) {
    struct Case {
        const char* name;
        RecPlu before, after;
        const char* field;  // blamed; null: accepted
    };
    // When a description is cleared and a price typed at once, the price is blamed. A zero price
    // such as "0,00" counts as no price.
    const Case cases[] = {
        {"a price typed for an empty PLU", Plu("", "", 255), Plu("", "5", 255), "price"},
        {"a description cleared", Plu("Bread", "5", 0), Plu("", "5", 0), "description"},
        {"blanks describe nothing", Plu("Bread", "5", 0), Plu("   ", "5", 0), "description"},
        {"both at once", Plu("Bread", "0", 0), Plu("", "1,50", 0), "price"},
        {"a zero price charges nothing", Plu("", "", 255), Plu("", "0,00", 255), nullptr},
        {"a cleared description without a price", Plu("Bread", "0", 0), Plu("", "0", 0), nullptr},
        {"a described price", Plu("", "", 255), Plu("Milk", "5", 255), nullptr},
        // The register's own data stands until someone edits what the rule is about.
        {"an old fault, another field edited", Plu("", "5", 0), Plu("", "5", 3), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RecordRefusal refused = CheckRecord(c.before, c.after, kEnv);
        if (c.field == nullptr) {
            EXPECT_FALSE(refused.Refused()) << refused.why;
            continue;
        }
        EXPECT_EQ(refused.field, c.field);
        EXPECT_EQ(refused.why, "a PLU with a price needs a description");
    }

    // A department: its first description, with either price.
    EXPECT_EQ(CheckRecord(Department("Bar", "0", "0"), Department("Bar", "0", "3"), kEnv).why, "");
    const RecordRefusal price2 =
        CheckRecord(Department("", "0", "0"), Department("", "0", "3"), kEnv);
    EXPECT_EQ(price2.field, "price2");
    EXPECT_EQ(price2.why, "a department with a price needs a description (description1)");
    EXPECT_EQ(CheckRecord(Department("Bar", "2", "0"), Department("", "2", "0"), kEnv).field,
              "description1");
    // The maximum amount comes first, with the page's own message.
    const RecordRefusal max =
        CheckRecord(Department("", "0", "0", "10"), Department("", "50", "0", "10"), kEnv);
    // A price1 of 50 over the maximum of 10 is reported with the page's message, although the
    // empty description would also fail.
    EXPECT_EQ(max.field, "price1");
    EXPECT_EQ(max.pageMessage, tm_document::kPriceAboveMaxMessage);
}

TEST(RecordRulesTest, AnUnchangedRecordIsTakenAsItStands) {
    // Each record breaks a rule: a rate of 150, a PLU price with no description and department 30,
    // and department prices over a maximum of 1. Using the same record as both before and after
    // accepts them all.
    const RecAliquotaIva vat = Vat("150");
    const RecPlu plu = Plu("", "5", 29);
    const RecReparto department = Department("", "7", "9", "1");
    EXPECT_FALSE(CheckRecord(vat, vat, kEnv).Refused());
    EXPECT_FALSE(CheckRecord(plu, plu, kEnv).Refused());
    EXPECT_FALSE(CheckRecord(department, department, kEnv).Refused());
}

class NewDocumentRulesTest : public DocFixture {};

// Every record of a new document could have been typed into an empty one.
TEST_F(NewDocumentRulesTest, ANewDocumentHoldsNothingTheRulesRefuse) {
    for (const char* nationality :
         {"ITALY", "ENGLISH", "SWEDISH", "ESPANA", "PORTUGAL", "FRANCE"}) {
        for (const bool euro : {false, true}) {
            SCOPED_TRACE(testing::Message() << nationality << " euro " << euro);
            // Each nationality is built once for each currency answer given to NewDoc's questions.
            questions.currency = {euro, false};
            auto doc = NewDoc(nationality);
            ASSERT_NE(doc, nullptr);
            // The environment comes from the document itself, and every nationality gives 20
            // departments.
            const RecordRuleEnv env = RecordRuleEnv::Of(doc->Data());
            EXPECT_EQ(env.departmentCount, 20);
            // Comparing against an empty record makes every non-empty field count as edited, so
            // every rule applies to it.
            for (const RecAliquotaIva& r : doc->m_pAliquoteIva)
                EXPECT_EQ(CheckRecord(RecAliquotaIva{}, r, env).why, "");
            for (const RecReparto& r : doc->m_pReparti)
                EXPECT_EQ(CheckRecord(RecReparto{}, r, env).why, "");
            for (const RecPlu& r : doc->m_pPlu) EXPECT_EQ(CheckRecord(RecPlu{}, r, env).why, "");
        }
    }
}

}  // namespace
