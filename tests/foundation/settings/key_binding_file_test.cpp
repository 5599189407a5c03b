#include "foundation/files/write_folder.h"
#include "foundation/log/log.h"
#include "foundation/ovd/ovd_value.h"
#include "foundation/ovd/ovd_writer.h"
#include "foundation/settings/key_binding_file.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

using namespace orvane;

namespace {

key_binding_values_t sample_values()
{
    key_binding_values_t values;
    values.special = {-70000, 300};
    values.first = 1;
    for (std::size_t list = 0; list < values.pairs.size(); ++list)
        values.pairs[list] = {std::int32_t(list * 10), std::int32_t(list * 10 + 1)};
    for (std::size_t k = 0; k < values.last.size(); ++k)
        values.last[k] = std::int32_t(200 + k);
    return values;
}

bool same(const key_binding_values_t& a, const key_binding_values_t& b)
{
    return a.special == b.special && a.first == b.first && a.pairs == b.pairs && a.last == b.last;
}

std::filesystem::path key_binding_file()
{
    return write_folder() / "save" / "save910.dat";
}

} // namespace

TEST(KeyBindings, FlattenedInTheFilesOrder)
{
    auto triples = key_binding_triples(sample_values());
    ASSERT_EQ(triples.size(), 41u);
    EXPECT_EQ(triples[0], (key_binding_triple_t{-1, 0, -70000}));
    EXPECT_EQ(triples[1], (key_binding_triple_t{-2, 0, 300}));
    EXPECT_EQ(triples[2], (key_binding_triple_t{1, 0, 1}));
    EXPECT_EQ(triples[3], (key_binding_triple_t{2, 0, 0}));
    EXPECT_EQ(triples[4], (key_binding_triple_t{2, 1, 1}));
    EXPECT_EQ(triples[30], (key_binding_triple_t{14, 1, 131}));
    EXPECT_EQ(triples[31], (key_binding_triple_t{100, 0, 200}));
    EXPECT_EQ(triples[40], (key_binding_triple_t{109, 0, 209}));
    EXPECT_EQ(std::count_if(triples.begin(), triples.end(), [](auto& t) { return t.group == 5; }), 4);
}

TEST(KeyBindings, ValuesTakeTheirSmallestWidths)
{
    std::vector<key_binding_triple_t> triples{{0, 0, 0}, {0, 0, 1}, {0, 0, 300}, {0, 0, -70000}};
    auto bytes = encode_key_bindings(triples);
    // Groups: four zeros; indexes: four unsigned zeros; values in 0, 1, 2 and 4 bytes. Each
    // list's end merges into the next list's start (0x88).
    const std::vector<std::uint8_t> expected{0x08, 0x08, 0x04, 0x04, 0x04, 0x04, 0x88, 0x05, 0x05, 0x05, 0x05,
                                             0x88, 0x04, 0x14, 0x01, 0x24, 0x2C, 0x01, 0x34, 0x90, 0xEE,
                                             0xFE, 0xFF, 0x80, 0x80};
    EXPECT_EQ(bytes, expected);
}

TEST(KeyBindings, TheFileRoundTrips)
{
    std::filesystem::remove(key_binding_file());
    key_binding_values_t untouched;
    untouched.first = 77;
    // No file yet is the usual case, not a fault: nothing is logged.
    log_start();
    EXPECT_FALSE(load_key_bindings(untouched));
    EXPECT_EQ(test::read_file_bytes(log_file_path()), "");

    ASSERT_TRUE(save_key_bindings(sample_values()));
    EXPECT_TRUE(std::filesystem::exists(key_binding_file()));
    auto loaded = load_key_bindings(untouched);
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(same(*loaded, sample_values()));
}

TEST(KeyBindings, UnusableDocumentsAreIgnored)
{
    auto encode = [](int arrays, std::size_t first_length) {
        ovd::value_writer_t root;
        for (int a = 0; a < arrays; ++a) {
            auto list = root.begin_nested();
            for (std::size_t i = 0; i < (a == 0 ? first_length : 2); ++i)
                list.put_int32(1);
        }
        std::vector<std::uint8_t> bytes;
        root.append_encoded(bytes);
        return bytes;
    };
    EXPECT_FALSE(decode_key_bindings(encode(2, 2)));
    EXPECT_FALSE(decode_key_bindings(encode(3, 3)));
    EXPECT_FALSE(decode_key_bindings(std::vector<std::uint8_t>{0x09, 0x80}));
    EXPECT_FALSE(decode_key_bindings({}));
    auto shorter = decode_key_bindings(encode(3, 1));
    ASSERT_TRUE(shorter);
    EXPECT_EQ(shorter->size(), 1u);
}

TEST(KeyBindings, ADamagedFileIsLoggedKeptAsideAndLeftUntilNewBindingsAreSaved)
{
    const std::vector<std::uint8_t> whole = encode_key_bindings(key_binding_triples(sample_values()));
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"cut inside the values", std::string(whole.begin(), whole.begin() + std::ptrdiff_t(whole.size() / 2))},
        {"no arrays", std::string("\x09\x80", 2)},
        {"not a document", std::string("key=value\n")},
    };
    const std::filesystem::path copy = key_binding_file().string() + ".damaged";
    for (const auto& c : cases) {
        std::filesystem::remove(copy);
        test::write_file_bytes(key_binding_file(), c.bytes);
        log_start();
        EXPECT_FALSE(load_key_bindings(sample_values())) << c.what;
        const std::string log = test::read_file_bytes(log_file_path());
        EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << c.what;
        EXPECT_NE(log.find(key_binding_file().string() + ": error: damaged key configuration file, the default keys are "
                           "used; the file as found is kept as " + copy.string()),
                  std::string::npos)
            << log;
        EXPECT_EQ(test::read_file_bytes(copy), c.bytes) << c.what;
        EXPECT_EQ(test::read_file_bytes(key_binding_file()), c.bytes) << c.what << ": the file stays as it was";
    }
    // Loading again keeps the one copy; saving new bindings replaces the file, never the copy.
    EXPECT_FALSE(load_key_bindings(sample_values()));
    EXPECT_FALSE(std::filesystem::exists(copy.string() + ".1"));
    ASSERT_TRUE(save_key_bindings(sample_values()));
    const auto loaded = load_key_bindings(key_binding_values_t{});
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(same(*loaded, sample_values()));
    EXPECT_EQ(test::read_file_bytes(copy), cases[2].bytes);
    std::filesystem::remove(copy);
}
