#include "foundation/ovd/ovd_format.h"
#include "foundation/ovd/ovd_value.h"
#include "foundation/ovd/ovd_writer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

using namespace orvane::ovd;

namespace {

using bytes_t = std::vector<std::uint8_t>;

value_t decode_all(const bytes_t& bytes, bool lower = false, decode_fault_t* fault = nullptr)
{
    return decode(bytes.data(), bytes.data() + bytes.size(), lower, fault);
}

// A document holding one value in a root array; the value is written by `put`.
template <typename Put>
bytes_t one_value(Put put)
{
    value_writer_t writer;
    put(writer);
    bytes_t out;
    writer.append_encoded(out);
    return out;
}

} // namespace

TEST(OvdDecode, NestedEndSharesTheNextElementsTypeByte)
{
    // [[], 1]: the inner array's end and the integer share 0x94.
    bytes_t doc{0x08, 0x08, 0x94, 0x01, 0x80};
    value_t root = decode_all(doc);
    ASSERT_TRUE(root.is_array());
    ASSERT_EQ(root.size(), 2u);
    EXPECT_TRUE(root[0].is_array());
    EXPECT_EQ(root[0].size(), 0u);
    EXPECT_EQ(root[1].view().as_int().value, 1);
}

TEST(OvdDecode, ObjectsKeepTheFirstOfTwoMembersWithOneKey)
{
    // {"a": 1, "a": 2, "b": {}}
    bytes_t doc{0x09, 0x17, 1, 'a', 0x14, 1, 0x17, 1, 'a', 0x14, 2, 0x17, 1, 'b', 0x09, 0x80, 0x80};
    value_t root = decode_all(doc);
    ASSERT_TRUE(root.is_object());
    EXPECT_EQ(root.size(), 2u);
    EXPECT_EQ(root["a"].view().as_int().value, 1);
    EXPECT_TRUE(root["b"].is_object());
    EXPECT_TRUE(root["missing"].is_empty());
}

TEST(OvdDecode, KeysAlikeInLengthAndEndsAreStillTwoKeys)
{
    // {"abc": 1, "axc": 2, "abc": 3, "": 4, "": 5}
    bytes_t doc{0x09, 0x17, 3, 'a', 'b', 'c', 0x14, 1, 0x17, 3, 'a', 'x', 'c', 0x14, 2,
                0x17, 3, 'a', 'b', 'c', 0x14, 3, 0x07, 0x14, 4, 0x07, 0x14, 5, 0x80};
    value_t root = decode_all(doc);
    ASSERT_EQ(root.size(), 3u);
    EXPECT_EQ(root["abc"].view().as_int().value, 1);
    EXPECT_EQ(root["axc"].view().as_int().value, 2);
    EXPECT_EQ(root[""].view().as_int().value, 4);
}

TEST(OvdDecode, KeyTableAndKeyReferences)
{
    // Key table "hp", "name"; {key0: 5, key1: key0 (as a text value)}
    bytes_t doc{0x00, 2, 'h', 'p', 4, 'n', 'a', 'm', 'e', 0x00,
                0x09, 0x0B, 0x14, 5, 0x1B, 1, 0x0B, 0x80};
    value_t root = decode_all(doc);
    ASSERT_TRUE(root.is_object());
    EXPECT_EQ(root["hp"].view().as_int().value, 5);
    EXPECT_EQ(root["name"].view().as_text().value, "hp");
    EXPECT_TRUE(root["name"].view().is_text());
}

TEST(OvdDecode, KeysAreLowerCasedOnRequest)
{
    bytes_t doc{0x09, 0x27, 3, 0, 'A', 'b', 'C', 0x03, 0x80};
    EXPECT_FALSE(decode_all(doc, true)["abc"].is_empty());
    EXPECT_TRUE(decode_all(doc, false)["abc"].is_empty());
    EXPECT_FALSE(decode_all(doc, false)["AbC"].is_empty());
}

TEST(OvdDecode, KeyReferencesAreLowerCasedButTheirTextValuesAreNot)
{
    // Key table "HP"; {key0: key0 (as a text value)}
    bytes_t doc{0x00, 2, 'H', 'P', 0x00, 0x09, 0x0B, 0x0B, 0x80};
    value_t root = decode_all(doc, true);
    EXPECT_EQ(root["hp"].view().as_text().value, "HP");
    EXPECT_TRUE(root["HP"].is_empty());
}

TEST(OvdDecode, BigObjectsKeepTheFirstOfTwoMembersWithOneKeyAndFindEveryMember)
{
    constexpr int count = 40;
    bytes_t doc = one_value([](value_writer_t& w) {
        value_writer_t object = w.begin_nested_object();
        for (int i = 0; i < count; ++i) {
            object.put_key("k" + std::to_string(i));
            object.put_int32(i);
        }
        object.put_key("k7");
        object.put_int32(-1);
    });
    value_t root = decode_all(doc);
    const value_t& object = root[0];
    ASSERT_EQ(object.size(), std::size_t(count));
    for (int i = 0; i < count; ++i)
        EXPECT_EQ(object["k" + std::to_string(i)].view().as_int().value, i);
    EXPECT_TRUE(object["k40"].is_empty());
}

TEST(OvdDecode, ACellTakenOutOfATreeKeepsItWhole)
{
    bytes_t doc = one_value([](value_writer_t& w) {
        value_writer_t object = w.begin_nested_object();
        object.put_key("list");
        value_writer_t list = object.begin_nested();
        list.put_int32(7);
        list.begin_nested_object().put_key("x");
    });
    value_t kept;
    {
        value_t root = decode_all(doc);
        kept = root[0]["list"];
    }
    ASSERT_TRUE(kept.is_array());
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0].view().as_int().value, 7);
    value_t copy = kept;
    value_t moved = std::move(kept);
    EXPECT_TRUE(kept.is_empty());
    moved = value_t();
    EXPECT_EQ(copy[0].view().as_int().value, 7);
    EXPECT_TRUE(copy[1].is_object());
}

TEST(OvdDecode, ScalarOrMissingRootGivesAnEmptyRoot)
{
    EXPECT_TRUE(decode_all({0x14, 0x05}).is_empty());
    EXPECT_TRUE(decode_all({}).is_empty());
    EXPECT_TRUE(decode_all({0x00, 0x00}).is_empty());
}

TEST(OvdDecode, DamagedDocumentsKeepWhatDecodedAndReadNothingOutside)
{
    struct case_t {
        const char* what;
        bytes_t doc;
        std::size_t elements;
        const char* reason; // null: not damage
        std::size_t offset;
    };
    const case_t cases[] = {
        {"string length past the end", {0x08, 0x14, 7, 0x17, 200, 'a'}, 1, "value runs past the end", 3},
        {"integer payload cut", {0x08, 0x14, 7, 0x34, 1, 2}, 1, "value runs past the end", 3},
        {"width code 5", {0x08, 0x14, 7, 0x54, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}, 1,
         "value runs past the end", 3},
        {"key table entry cut", {0x00, 9, 'a'}, 0, "key table entry runs past the end", 2},
        {"root without its end mark", {0x08, 0x14, 7, 0x14, 8}, 2, nullptr, 0},
        {"cut inside a nested array", {0x08, 0x14, 7, 0x08, 0x14, 8}, 2, "document ends inside a container", 6},
        {"cut right after a nested object opened", {0x09, 0x17, 1, 'a', 0x09}, 1, "document ends inside a container", 5},
        {"kind-0 element after a closed container", {0x08, 0x08, 0x80, 0x00, 0x00}, 1, "value of no kind", 3},
        {"kind-0 element with a width", {0x08, 0x14, 7, 0x10, 5, 0x80}, 1, "value of no kind", 3},
        // Objects, faults after a member: {"a": 1, "b": ...
        {"member value past the end", {0x09, 0x17, 1, 'a', 0x14, 1, 0x17, 1, 'b', 0x17, 200, 'x'}, 1,
         "value runs past the end", 9},
        {"member key past the end", {0x09, 0x17, 1, 'a', 0x14, 1, 0x17, 9, 'b'}, 1, "member key runs past the end", 6},
        {"root object ending after a key", {0x09, 0x17, 1, 'a', 0x14, 1, 0x17, 1, 'b'}, 1,
         "document ends after a member key", 9},
        {"root object closed after a key", {0x09, 0x17, 1, 'a', 0x14, 1, 0x17, 1, 'b', 0x80}, 1, nullptr, 0},
        {"nested object cut after a key", {0x08, 0x09, 0x17, 1, 'a', 0x14, 1, 0x17, 1, 'b'}, 1,
         "document ends inside a container", 10},
        {"nested object closed after a key, the end shared with the next element",
         {0x08, 0x09, 0x17, 1, 'a', 0x14, 1, 0x17, 1, 'b', 0x94, 2, 0x80}, 2, nullptr, 0},
        {"kind-0 member value", {0x09, 0x17, 1, 'a', 0x14, 1, 0x17, 1, 'b', 0x10, 5, 0x80}, 1, "value of no kind", 9},
    };
    for (const auto& c : cases) {
        decode_fault_t fault;
        value_t root = decode_all(c.doc, false, &fault);
        EXPECT_EQ(root.size(), c.elements) << c.what;
        if (!c.reason) {
            EXPECT_EQ(fault.reason, nullptr) << c.what;
            continue;
        }
        EXPECT_STREQ(fault.reason, c.reason) << c.what;
        EXPECT_EQ(fault.offset, c.offset) << c.what;
    }
}

TEST(OvdDecode, DeepNestingStopsAtTheLimitWithoutRecursion)
{
    bytes_t doc(100000, 0x08);
    decode_fault_t fault;
    value_t root = decode_all(doc, false, &fault);
    EXPECT_STREQ(fault.reason, "containers nested too deeply");
    std::size_t depth = 0;
    for (const value_t* cell = &root; cell->is_array() && cell->size() > 0; cell = &(*cell)[0])
        ++depth;
    EXPECT_EQ(depth, max_nesting_depth - 1);
    value_t copy = root; // copies and destroys without running out of stack
    EXPECT_EQ(encode(copy).size(), 2 * max_nesting_depth);
}

TEST(OvdRead, IntegerReads)
{
    struct case_t {
        bytes_t doc;
        std::int32_t as_int;
        std::int64_t as_int64;
    };
    const case_t cases[] = {
        {one_value([](auto& w) { w.put_key("12"); }), 12, 12},
        {one_value([](auto& w) { w.put_double(2.75); }), 2, 2},
        {one_value([](auto& w) { w.put_double(-2.75); }), -2, -2},
        {one_value([](auto& w) { w.put_int64((std::int64_t(1) << 32) + 1); }), 1, (std::int64_t(1) << 32) + 1},
        {one_value([](auto& w) { w.put_int32(-5); }), -5, -5},
        {one_value([](auto& w) { w.put_uint32(0xFFFFFFFFu); }), -1, 0xFFFFFFFFll},
        {one_value([](auto& w) { w.put_int32(0); }), 0, 0},
    };
    for (const auto& c : cases) {
        value_t root = decode_all(c.doc);
        auto r = root[0].view().as_int();
        EXPECT_TRUE(r.ok);
        EXPECT_EQ(r.value, c.as_int);
        EXPECT_EQ(root[0].view().as_int64(), c.as_int64);
    }
}

TEST(OvdRead, ValuesThatAreNotNumbersReadNotOk)
{
    bytes_t doc{0x08, 0x01, 0x02, 0x0A, 0x08, 0x80, 0x80};
    value_t root = decode_all(doc);
    for (std::size_t i = 0; i < root.size(); ++i) {
        EXPECT_FALSE(root[i].view().as_int().ok) << i;
        EXPECT_EQ(root[i].view().int_or(42), 42) << i;
        EXPECT_EQ(root[i].view().as_double(1.5), 1.5) << i;
    }
    EXPECT_FALSE(value_t().view().as_text().ok);
}

TEST(OvdRead, Booleans)
{
    bytes_t doc{0x08, 0x02, 0x03, 0x04, 0x14, 0x05, 0x05, 0x06, 0x01, 0x07, 0x80};
    value_t root = decode_all(doc);
    const std::pair<bool, bool> expected[] = {{false, true}, {true, true}, {false, true}, {true, true},
                                              {false, true}, {false, true}, {false, false}, {false, false}};
    ASSERT_EQ(root.size(), std::size(expected));
    for (std::size_t i = 0; i < root.size(); ++i) {
        auto r = value_as_bool(root[i].view());
        EXPECT_EQ(r.value, expected[i].first) << i;
        EXPECT_EQ(r.ok, expected[i].second) << i;
    }
}

TEST(OvdRead, TextForms)
{
    value_writer_t w;
    w.put_null();
    w.put_bool(false);
    w.put_int32(-7);
    w.put_int64(-(std::int64_t(1) << 40));
    w.put_uint32(4000000000u);
    w.put_double(0.1);
    w.put_key("str");
    const std::uint8_t block[5] = {1, 2, 3, 4, 5};
    w.put_bytes(block, 5);
    w.begin_nested().close();
    bytes_t doc;
    w.append_encoded(doc);
    value_t root = decode_all(doc);
    const char* expected[] = {"null", "false", "-7", "-1099511627776", "4000000000", "0.1", "str",
                              "binary(size:5)"};
    for (std::size_t i = 0; i < std::size(expected); ++i)
        EXPECT_EQ(root[i].view().as_text().value, expected[i]) << i;
    // The start byte of a container read as a scalar.
    value_view_t start{doc.data(), doc.data() + doc.size(), nullptr};
    EXPECT_EQ(value_to_text(start).value, "(array?)");
    auto binary = root[7].view().as_binary();
    ASSERT_TRUE(binary.ok);
    EXPECT_EQ(std::memcmp(binary.first, block, 5), 0);
    // An unused kind is "unknown".
    const std::uint8_t bad[] = {0x0C};
    EXPECT_EQ(value_to_text({bad, bad + 1, nullptr}).value, "unknown");
    EXPECT_FALSE(value_to_text({bad, bad + 1, nullptr}).ok);
}

TEST(OvdRead, KeyReferenceOutsideTheTableIsNotText)
{
    bytes_t doc{0x00, 1, 'k', 0x00, 0x08, 0x1B, 5, 0x80};
    value_t root = decode_all(doc);
    EXPECT_FALSE(root[0].view().as_text().ok);
}

TEST(OvdRead, UnsignedReads)
{
    bytes_t doc = one_value([](auto& w) {
        w.put_double(3.9);
        w.put_key("17");
        w.put_int32(-1);
    });
    value_t root = decode_all(doc);
    EXPECT_EQ(orvane::read_number_as_uint(root[0].view()).value, 3u);
    EXPECT_EQ(orvane::read_uint_or(root[1].view(), 0), 17u);
    EXPECT_EQ(orvane::read_number_as_uint(root[2].view()).value, 0xFFFFFFFFu);
    EXPECT_EQ(root[2].view().as_number().value, 0xFFFFFFFFFFFFFFFFull);
    EXPECT_EQ(orvane::read_uint_or(value_t().view(), 9), 9u);
    EXPECT_FLOAT_EQ(root[0].view().as_float(0), 3.9f);
}
