#include "reghnd/PasswordRecord.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace vlreghnd;

namespace {

// SHA-256 of "abc".
constexpr const char* kAbcDigest =
    "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad";

std::string DigestOf(const std::string& record) { return record.substr(record.rfind('$') + 1); }

TEST(PasswordRecordTest, TheDigestCoversTheSaltBytesThenThePassword) {
    EXPECT_EQ(PasswordRecord("abc", ""), std::string("sha256$$") + kAbcDigest);
    // The salt is hashed as bytes, not as its hexadecimal text: "61" is the byte 'a'.
    EXPECT_EQ(PasswordRecord("bc", "61"), std::string("sha256$61$") + kAbcDigest);
    EXPECT_EQ(PasswordRecord("c", "6162"), std::string("sha256$6162$") + kAbcDigest);
    // Upper-case digits and stray characters in a salt read as earlier versions read them.
    EXPECT_EQ(PasswordRecord("c", "6-1:6 2"), std::string("sha256$6-1:6 2$") + kAbcDigest);
    EXPECT_EQ(PasswordRecord("bc", "1"), std::string("sha256$1$") + DigestOf(PasswordRecord("bc", "01")));
}

TEST(PasswordRecordTest, NewRecordsMatchTheirPasswordOnly) {
    const std::string record = NewPasswordRecord("Segreto 1");
    ASSERT_EQ(record.rfind("sha256$", 0), 0u);
    EXPECT_EQ(record.size(), 7 + 16 + 1 + 64);  // 8 salt bytes, 32 digest bytes, in hex
    EXPECT_TRUE(MatchesPasswordRecord("Segreto 1", record));
    for (const char* wrong : {"", "segreto 1", "Segreto 1 ", "Segreto"})
        EXPECT_FALSE(MatchesPasswordRecord(wrong, record)) << wrong;

    std::set<std::string> salts;
    for (int i = 0; i < 8; ++i) salts.insert(NewPasswordRecord("same").substr(7, 16));
    EXPECT_EQ(salts.size(), 8u);  // a fresh random salt each time
}

TEST(PasswordRecordTest, MalformedRecordsMatchNothing) {
    const std::string good = PasswordRecord("pw", "0102");
    ASSERT_TRUE(MatchesPasswordRecord("pw", good));
    for (const std::string& bad :
         {std::string(), std::string("pw"), std::string("sha1$0102$") + good.substr(12),
          good.substr(0, good.size() - 2), good + "00", good + "$", std::string("sha256$0102"),
          std::string("$") + good})
        EXPECT_FALSE(MatchesPasswordRecord("pw", bad)) << bad;
}

}  // namespace
