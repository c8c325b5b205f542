// The register's memory map as the program finds it: the raw index it sends, parsed here
// independently, must give every table the room the document's records need.

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>

#include "sim/NvrLayout.h"
#include "sim/NvrMemory.h"

namespace {

using tm_sim::NvrLayout;
using tm_sim::RegisterModel;

struct Entry {
    std::uint16_t id;
    std::uint32_t address;
};

// Each record is 5 bytes: a big-endian 16-bit id, then a big-endian 24-bit address. For example,
// 00 0A 01 02 03 gives id 10 at 0x010203. Trailing bytes that do not fill a whole record are
// dropped.
std::vector<Entry> ParseIndex(const std::vector<std::uint8_t>& raw) {
    std::vector<Entry> entries;
    for (std::size_t at = 0; at + 5 <= raw.size(); at += 5)
        entries.push_back(Entry{
            std::uint16_t(raw[at] << 8 | raw[at + 1]),
            std::uint32_t(raw[at + 2]) << 16 | std::uint32_t(raw[at + 3]) << 8 | raw[at + 4]});
    return entries;
}

// Bytes from an area's address to the next address that any entry names.
class IndexView {
  public:
    // For an id listed twice, the first address is kept. Every address goes into the ordered set,
    // where equal addresses collapse into one.
    explicit IndexView(const std::vector<std::uint8_t>& raw) : m_entries(ParseIndex(raw)) {
        for (const Entry& e : m_entries) {
            if (!m_byId.count(e.id)) m_byId[e.id] = e.address;
            m_addresses.insert(e.address);
        }
    }
    bool Has(std::uint16_t id) const { return m_byId.count(id) != 0; }
    // `at` throws for an unknown id, which is why the tests assert Has first.
    std::uint32_t Address(std::uint16_t id) const { return m_byId.at(id); }
    // The room ends at the next strictly larger address, so entries that share an address do not
    // shrink each other. With addresses 100, 160 and 300, the entry at 160 has 140 bytes of room.
    // The highest address has 0.
    std::uint32_t Room(std::uint16_t id) const {
        const auto next = m_addresses.upper_bound(Address(id));
        return next == m_addresses.end() ? 0 : *next - Address(id);
    }
    std::size_t Count() const { return m_entries.size(); }
    // This is smaller than Count when some id appears more than once.
    std::size_t DistinctIds() const { return m_byId.size(); }

  private:
    std::vector<Entry> m_entries;
    std::map<std::uint16_t, std::uint32_t> m_byId;
    std::set<std::uint32_t> m_addresses;
};

// One register geometry. A count of 0 or a false flag means the related ids must be absent from
// the index.
struct GeometryCase {
    const char* name;
    int nationality;
    const char* release;
    int plus;
    int societies;         // 0: no society table
    int conventionStride;  // 0: no convention table
    bool invoiceArea;
    bool messages;
    bool slipForms;        // ids 191, 192
    bool scrolledMessage;  // id 210
    bool groupAOptions;    // ids 5170, 5180, 5200
};

class GeometryTest : public ::testing::TestWithParam<GeometryCase> {};

TEST_P(GeometryTest, IndexGivesEveryTableItsRoom) {
    const GeometryCase& c = GetParam();
    const NvrLayout layout(RegisterModel(c.nationality, c.release));
    const IndexView index(layout.RawIndex());

    // The index parsed here must hold exactly as many records as the layout says it has.
    EXPECT_EQ(index.Count(), layout.EntryCount());
    EXPECT_EQ(index.DistinctIds(), index.Count()) << "an id listed twice";
    ASSERT_TRUE(index.Has(0));
    ASSERT_TRUE(index.Has(0xFFFF));
    EXPECT_NE(index.Address(0), 0u);
    // Id 0 marks where the image starts and id 0xFFFF where it ends, so the gap between them
    // equals the image size.
    EXPECT_EQ(index.Address(0xFFFF) - index.Address(0), layout.ImageSize());

    // Each id is paired with the least room it must have. Id 10 scales with the case's PLU count;
    // the others are fixed.
    const std::map<std::uint16_t, std::uint32_t> tables{
        {10, 42u * c.plus}, {20, 102u * 100}, {30, 54u * 15}, {80, 106u * 20}, {130, 26u * 5},
        {70, 33u * 15},     {90, 28},         {100, 28},      {110, 28},       {120, 28},
        {140, 10},          {60, 2},          {200, 2},       {150, 2},        {160, 2},
        {170, 2},           {180, 2},         {190, 2},       {10000, 2},      {12000, 2},
        {12010, 2}};
    for (const auto& [id, size] : tables) {
        ASSERT_TRUE(index.Has(id)) << "id " << id;
        EXPECT_GE(index.Room(id), size) << "id " << id;
    }
    // Ids 5000 to 5150 in steps of 10 must each have at least one byte, except 5130, which must be
    // absent.
    for (std::uint16_t id = 5000; id <= 5150; id += 10) {
        if (id == 5130) {
            EXPECT_FALSE(index.Has(id));
            continue;
        }
        ASSERT_TRUE(index.Has(id)) << "option byte id " << id;
        EXPECT_GE(index.Room(id), 1u);
    }

    EXPECT_EQ(index.Has(240), c.societies > 0);
    if (c.societies) {
        EXPECT_GE(index.Room(240), 90u * c.societies);
    }
    EXPECT_EQ(index.Has(220), c.societies > 0);
    EXPECT_EQ(index.Has(230), c.societies > 0);
    EXPECT_EQ(index.Has(40), c.conventionStride > 0);
    if (c.conventionStride) {
        EXPECT_GE(index.Room(40), 30u * c.conventionStride);
    }
    EXPECT_EQ(index.Has(50), c.invoiceArea);
    EXPECT_EQ(index.Has(2410), c.invoiceArea);
    if (c.invoiceArea) {
        EXPECT_GE(index.Room(50), 90000u);
    }
    EXPECT_EQ(index.Has(191), c.slipForms);
    EXPECT_EQ(index.Has(192), c.slipForms);
    EXPECT_EQ(index.Has(2420), c.slipForms);  // euro exchange from 1.1 on, like the slip forms
    EXPECT_EQ(index.Has(5160), c.slipForms);
    EXPECT_EQ(index.Has(210), c.scrolledMessage);
    if (c.scrolledMessage) {
        EXPECT_GE(index.Room(210), 40u);
    }
    for (const std::uint16_t id : {5170, 5180, 5200})
        EXPECT_EQ(index.Has(id), c.groupAOptions) << id;

    EXPECT_EQ(index.Has(20000), c.messages);
    if (c.messages) {
        // For the room to equal the distance to the end, no other address may lie between id 20000
        // and the 0xFFFF entry.
        EXPECT_EQ(index.Room(20000), index.Address(0xFFFF) - index.Address(20000))
            << "the messages run to the end";
        EXPECT_GT(index.Room(20000), 0u);
    }

    // The program checksums id 10 .. id 10000: every table it writes lies inside.
    const std::uint32_t first = index.Address(10);
    const std::uint32_t end = index.Address(10000);
    EXPECT_LT(first, end);
    for (const auto& [id, size] : tables) {
        // These three ids lie at or past the end of the checksummed range, so they are left out of
        // the range check.
        if (id == 10000 || id == 12000 || id == 12010) continue;
        EXPECT_GE(index.Address(id), first) << id;
        EXPECT_LE(index.Address(id) + size, end) << id;
    }
    // The program's word checksum counts at most 65535 words.
    EXPECT_LE(end - first, 131070u);
}

// Each instantiation is named after its case, so a failure shows which register it came from.
INSTANTIATE_TEST_SUITE_P(
    Registers, GeometryTest,
    ::testing::Values(
        // name, nationality, release, PLU, societies, convention stride, invoice, messages,
        // slip forms, scrolled message, group A options
        GeometryCase{"Italy22", 10, "2.20", 300, 10, 36, true, true, true, true, true},
        GeometryCase{"Espana21", 40, "2.10", 600, 0, 0, false, true, true, true, false},
        GeometryCase{"English21", 20, "2.10", 300, 0, 30, true, true, true, true, true},
        GeometryCase{"Swedish20", 30, "2.05", 300, 0, 26, true, true, true, false, true},
        GeometryCase{"Italy14", 10, "1.75", 300, 0, 26, false, true, true, false, true},
        GeometryCase{"Portugal11", 50, "1.45", 600, 0, 0, false, true, true, false, false},
        GeometryCase{"France10", 60, "1.30", 600, 0, 0, false, false, false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RegisterModelTest, ReleaseGivesTheDataVersionOfItsRow) {
    // Malformed releases give -1. "22.0" parses and gives 22, the same as "2.29" and "2.30".
    const std::vector<std::pair<std::string, int>> rows{
        {"1.20", 10}, {"1.39", 10}, {"1.40", 11}, {"1.59", 12}, {"1.60", 13}, {"1.75", 14},
        {"1.89", 15}, {"2.00", 20}, {"2.19", 21}, {"2.29", 22}, {"2.30", 22}, {"1.10", 10},
        {"1.95", 15}, {"X.YZ", -1}, {"2.2", -1},  {"22.0", 22}};
    for (const auto& [release, version] : rows)
        EXPECT_EQ(RegisterModel::LayoutVersionFor(release), version) << release;
    // A register whose release is no release keeps its factory layout.
    EXPECT_EQ(RegisterModel(10, "X.YZ").DataVersion(), 22);
    EXPECT_EQ(RegisterModel(40, "X.YZ").DataVersion(), 21);
}

TEST(RegisterModelTest, NationalitiesByNameOrCode) {
    // A nationality can be given by lower-case name or by numeric code. An unknown name or code
    // gives no value.
    EXPECT_EQ(RegisterModel::ParseNationality("espana"), 40);
    EXPECT_EQ(RegisterModel::ParseNationality("60"), 60);
    EXPECT_FALSE(RegisterModel::ParseNationality("GERMANY").has_value());
    EXPECT_FALSE(RegisterModel::ParseNationality("70").has_value());
    EXPECT_EQ(RegisterModel(20).ModelCode(), 12);
    EXPECT_EQ(RegisterModel(50).ModelCode(), 32);
    EXPECT_EQ(RegisterModel(10).Release(), "2.20");
    EXPECT_EQ(RegisterModel(30).Release(), "2.10");
    EXPECT_EQ(RegisterModel::NextRelease("2.20"), "2.21");
    // Counting up stops at "2.29": the next release of "2.29" is "2.29".
    EXPECT_EQ(RegisterModel::NextRelease("2.29"), "2.29");
}

}  // namespace
