#include "foundation/ovd_dump.h"
#include "foundation/ovd_value.h"
#include "foundation/ovd_writer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

using namespace orvane::ovd;

namespace {

using bytes_t = std::vector<std::uint8_t>;

bytes_t encoded(const std::function<void(value_writer_t&)>& put)
{
    value_writer_t writer;
    put(writer);
    bytes_t out;
    writer.append_encoded(out);
    return out;
}

// The bytes of one value between the root array's 0x08 and its 0x80.
bytes_t value_bytes(const std::function<void(value_writer_t&)>& put)
{
    bytes_t doc = encoded(put);
    return bytes_t(doc.begin() + 1, doc.end() - 1);
}

bytes_t float_bytes(std::uint8_t type, float value)
{
    bytes_t out{type, 0, 0, 0, 0};
    std::memcpy(&out[1], &value, 4);
    return out;
}

bytes_t double_bytes(double value)
{
    bytes_t out(9, 0);
    out[0] = 0x46;
    std::memcpy(&out[1], &value, 8);
    return out;
}

std::string dump(const bytes_t& doc)
{
    value_t root = decode(doc.data(), doc.data() + doc.size(), false);
    std::ostringstream out;
    value_to_stream(root, out);
    return out.str();
}

} // namespace

TEST(OvdWriter, IntegersTakeTheSmallestWidth)
{
    EXPECT_EQ(encoded([](auto& w) {
                  w.put_int32(0);
                  w.put_int32(-1);
                  w.put_int32(300);
                  w.put_int32(70000);
              }),
              (bytes_t{0x08, 0x04, 0x14, 0xFF, 0x24, 0x2C, 0x01, 0x34, 0x70, 0x11, 0x01, 0x00, 0x80}));
    struct case_t {
        const char* what;
        std::function<void(value_writer_t&)> put;
        bytes_t bytes;
    };
    const case_t cases[] = {
        {"int 127", [](auto& w) { w.put_int32(127); }, {0x14, 0x7F}},
        {"int 128", [](auto& w) { w.put_int32(128); }, {0x24, 0x80, 0x00}},
        {"uint 128", [](auto& w) { w.put_uint32(128); }, {0x15, 0x80}},
        {"uint 200", [](auto& w) { w.put_uint32(200); }, {0x15, 0xC8}},
        {"int 200", [](auto& w) { w.put_int32(200); }, {0x24, 0xC8, 0x00}},
        {"uint 0", [](auto& w) { w.put_uint32(0); }, {0x05}},
        {"int64 fits int32", [](auto& w) { w.put_int64(-70000); }, {0x34, 0x90, 0xEE, 0xFE, 0xFF}},
        {"int64 wide", [](auto& w) { w.put_int64(std::int64_t(1) << 40); }, {0x44, 0, 0, 0, 0, 0, 1, 0, 0}},
        {"uint64 high bits empty", [](auto& w) { w.put_uint64(0xFFFFFFFFull); }, {0x35, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"float whole", [](auto& w) { w.put_float(2.0f); }, {0x14, 0x02}},
        {"float 0.5", [](auto& w) { w.put_float(0.5f); }, float_bytes(0x36, 0.5f)},
        {"double 0.1", [](auto& w) { w.put_double(0.1); }, double_bytes(0.1)},
        {"double 0.5 as float", [](auto& w) { w.put_double(0.5); }, float_bytes(0x36, 0.5f)},
        {"double whole", [](auto& w) { w.put_double(-3.0); }, {0x14, 0xFD}},
        {"double infinity", [](auto& w) { w.put_double(INFINITY); }, float_bytes(0x36, INFINITY)},
        {"empty text", [](auto& w) { w.put_key(""); }, {0x07}},
        {"null text", [](auto& w) { w.put_key(static_cast<const char*>(nullptr)); }, {0x07}},
        {"null", [](auto& w) { w.put_null(); }, {0x01}},
        {"booleans", [](auto& w) { w.put_bool(false); w.put_bool(true); }, {0x02, 0x03}},
        {"empty block", [](auto& w) { w.put_bytes(nullptr, 0); }, {0x0A}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(value_bytes(c.put), c.bytes) << c.what;
}

TEST(OvdWriter, LongTextHasATwoByteLength)
{
    std::string text(300, 'x');
    bytes_t bytes = value_bytes([&](auto& w) { w.put_key(text); });
    ASSERT_EQ(bytes.size(), 303u);
    EXPECT_EQ(bytes[0], 0x27);
    EXPECT_EQ(bytes[1], 0x2C);
    EXPECT_EQ(bytes[2], 0x01);
}

TEST(OvdWriter, AClosedContainersEndMergesIntoTheNextTypeByte)
{
    bytes_t doc = encoded([](auto& w) {
        w.begin_nested_object().close();
        w.put_null();
    });
    EXPECT_EQ(doc, (bytes_t{0x08, 0x09, 0x81, 0x80}));
    // Containers that end together give one end mark each.
    doc = encoded([](auto& w) {
        auto outer = w.begin_nested();
        outer.begin_nested();
    });
    EXPECT_EQ(doc, (bytes_t{0x08, 0x08, 0x08, 0x80, 0x80, 0x80}));
    EXPECT_EQ(encoded([](auto&) {}), (bytes_t{0x08, 0x80}));
    value_writer_t object(value_writer_t::container_t::object);
    bytes_t empty_object;
    object.append_encoded(empty_object);
    EXPECT_EQ(empty_object, (bytes_t{0x09, 0x80}));
}

TEST(OvdWriter, AppendToKeepsTheCallersBytesAndLeavesTheWriterEmpty)
{
    value_writer_t writer;
    writer.put_int32(1);
    bytes_t out{0xAA};
    writer.append_to(out);
    EXPECT_EQ(out, (bytes_t{0xAA, 0x08, 0x14, 0x01, 0x80}));
    bytes_t again{0xBB};
    writer.append_encoded(again);
    EXPECT_TRUE(again.empty());
}

TEST(OvdWriter, InternedKeysBecomeAKeyTable)
{
    value_writer_t writer(value_writer_t::container_t::object, true);
    writer.put_key("hp");
    writer.put_int32(5);
    writer.put_key("mp");
    writer.put_key("hp");
    bytes_t doc;
    writer.append_encoded(doc);
    EXPECT_EQ(doc, (bytes_t{0x00, 2, 'h', 'p', 2, 'm', 'p', 0x00, 0x09, 0x0B, 0x14, 5, 0x1B, 1, 0x0B, 0x80}));
    value_t root = decode(doc.data(), doc.data() + doc.size(), false);
    EXPECT_EQ(root["mp"].view().as_text().value, "hp");
}

TEST(OvdWriter, ReencodingADecodedDocumentIsByteIdentical)
{
    const std::uint8_t block[3] = {0, 0x80, 0xFF};
    bytes_t doc;
    {
        value_writer_t w(value_writer_t::container_t::object);
        w.put_key("list");
        {
            auto list = w.begin_nested();
            list.put_int32(-1);
            list.put_uint32(70000);
            list.put_int64(std::int64_t(-1) << 40);
            list.put_uint64(~0ull);
            list.put_float(0.25f);
            list.put_double(0.1);
            list.put_double(std::numeric_limits<double>::quiet_NaN());
            list.put_bytes(block, 3);
            list.begin_nested_object().close();
            list.put_null();
        }
        w.put_key("nested");
        {
            auto nested = w.begin_nested_object();
            nested.put_key("\x93\xFA");
            nested.put_bool(true);
        }
        w.put_key("after");
        w.put_key(std::string(70000, 'z'));
        w.append_encoded(doc);
    }
    value_t root = decode(doc.data(), doc.data() + doc.size(), false);
    EXPECT_EQ(encode(root), doc);
}

TEST(OvdWriter, ReencodingWritesWhatTheDocumentHoldsInOtherFormsAsTheWriterWouldWriteIt)
{
    // Key table "K"; [{"A": 5 in four bytes, "b": 0 in one byte, "c": "x" with a two-byte
    // length, key0: 1, "d": 2}, 3]
    const bytes_t doc{0x00, 1, 'K', 0x00, 0x08, 0x09, 0x17, 1, 'A', 0x34, 5, 0, 0, 0, 0x17, 1, 'b', 0x15, 0,
                      0x17, 1, 'c', 0x27, 1, 0, 'x', 0x0B, 0x14, 1, 0x17, 1, 'd', 0x14, 2, 0x94, 3, 0x80};
    for (bool lower : {false, true}) {
        bytes_t expected;
        {
            value_writer_t w;
            {
                auto object = w.begin_nested_object();
                object.put_key(lower ? "a" : "A");
                object.put_int32(5);
                object.put_key("b");
                object.put_uint32(0);
                object.put_key("c");
                object.put_key("x");
                object.put_key(lower ? "k" : "K");
                object.put_int32(1);
                object.put_key("d");
                object.put_int32(2);
            }
            w.put_int32(3);
            w.append_encoded(expected);
        }
        EXPECT_EQ(encode(decode(doc.data(), doc.data() + doc.size(), lower)), expected) << lower;
    }
}

TEST(OvdWriter, DamagedDocumentsReencodeToAFixedPoint)
{
    const bytes_t damaged[] = {
        {0x08, 0x08, 0x80, 0x00, 0x00},
        {0x08, 0x09, 0x17, 1, 'a', 0x08, 0x90, 0x01, 0x80},
        {0x08, 0x08, 0x14, 1},
    };
    for (const bytes_t& doc : damaged) {
        bytes_t once = encode(decode(doc.data(), doc.data() + doc.size(), false));
        EXPECT_EQ(encode(decode(once.data(), once.data() + once.size(), false)), once);
    }
}

TEST(OvdDump, TheTextFormOfEveryKind)
{
    bytes_t doc = encoded([](auto& w) {
        {
            auto object = w.begin_nested_object();
            object.put_key("a");
            object.put_int32(1);
            object.put_key("b");
            object.put_key("x");
        }
        w.put_null();
        w.put_bool(true);
        w.put_int64(-(std::int64_t(1) << 40));
        w.put_uint32(7);
        w.put_double(0.5);
        const std::uint8_t block[2] = {1, 2};
        w.put_bytes(block, 2);
        w.begin_nested_object().close();
    });
    EXPECT_EQ(dump(doc), "[{\"a\":1,\"b\":\"x\"},null,true,-1099511627776,7,0.5,(binary:2),{}]");
    std::ostringstream out;
    value_to_stream(value_t(), out);
    EXPECT_EQ(out.str(), "(empty)");
}
