#include "foundation/ovd/ovd_dump.h"
#include "foundation/ovd/ovd_value.h"
#include "foundation/ovd/ovd_writer.h"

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

TEST(OvdWriter, ReencodedRealsKeepTheirBytesOnlyWhereTheWriterWouldWriteThemSo)
{
    const auto float_from_bits = [](std::uint32_t bits) {
        float value;
        std::memcpy(&value, &bits, 4);
        return value;
    };
    const float signalling_nan = float_from_bits(0x7F800001u);
    const struct {
        const char* name;
        bytes_t held;
        bytes_t written;
    } cases[] = {
        {"double 0.1", double_bytes(0.1), double_bytes(0.1)},
        {"double -1e300", double_bytes(-1e300), double_bytes(-1e300)},
        {"double 0.5", double_bytes(0.5), float_bytes(0x36, 0.5f)},
        {"double 3", double_bytes(3.0), {0x14, 3}},
        {"double -0", double_bytes(-0.0), {0x04}},
        {"double infinity", double_bytes(INFINITY), float_bytes(0x36, INFINITY)},
        {"double NaN", double_bytes(std::numeric_limits<double>::quiet_NaN()),
         float_bytes(0x36, std::numeric_limits<float>::quiet_NaN())},
        {"float 0.1", float_bytes(0x36, 0.1f), float_bytes(0x36, 0.1f)},
        {"float 1e-40 (subnormal)", float_bytes(0x36, 1e-40f), float_bytes(0x36, 1e-40f)},
        {"float 2", float_bytes(0x36, 2.0f), {0x14, 2}},
        {"float 2^31", float_bytes(0x36, 2147483648.0f), float_bytes(0x36, 2147483648.0f)},
        {"float infinity", float_bytes(0x36, -INFINITY), float_bytes(0x36, -INFINITY)},
        // Passing through a double quietens it.
        {"float signalling NaN", float_bytes(0x36, signalling_nan), float_bytes(0x36, float_from_bits(0x7FC00001u))},
    };
    // [1, real, 2] and {"a": 1, "r": real, "b": 2}: the real inside runs of copied values.
    const auto around = [](bytes_t doc, const bytes_t& real, const bytes_t& after) {
        doc.insert(doc.end(), real.begin(), real.end());
        doc.insert(doc.end(), after.begin(), after.end());
        return doc;
    };
    const std::function<bytes_t(const bytes_t&)> wraps[] = {
        [&](const bytes_t& real) { return around({0x08, 0x14, 1}, real, {0x14, 2, 0x80}); },
        [&](const bytes_t& real) {
            return around({0x09, 0x17, 1, 'a', 0x14, 1, 0x17, 1, 'r'}, real, {0x17, 1, 'b', 0x14, 2, 0x80});
        },
    };
    for (const auto& c : cases) {
        for (const auto& wrap : wraps) {
            const bytes_t doc = wrap(c.held);
            EXPECT_EQ(encode(decode(doc.data(), doc.data() + doc.size(), false)), wrap(c.written)) << c.name;
        }
    }
}

TEST(OvdWriter, ReencodedNumbersAndLengthsKeepTheirBytesOnlyInTheirSmallestWidth)
{
    const std::int64_t numbers[] = {0, 1, -1, 127, 128, -128, -129, 255, 256, 32767, 32768, -32768, -32769, 65535,
                                    65536, 2147483647, 2147483648, -2147483648LL, -2147483649LL, 4294967295LL,
                                    4294967296LL, std::numeric_limits<std::int64_t>::min(),
                                    std::numeric_limits<std::int64_t>::max(), -1 - 0x7F00000000LL};
    const std::size_t lengths[] = {0, 1, 255, 256};
    // A value of `kind` with its field in width code `code`, when the field holds it.
    const auto held = [](int kind, int code, std::uint64_t field, std::size_t data) {
        const std::size_t width = code == 0 ? 0 : std::size_t(1) << (code - 1);
        bytes_t value{std::uint8_t(code << 4 | kind)};
        for (std::size_t i = 0; i < width; ++i)
            value.push_back(std::uint8_t(field >> (8 * i)));
        value.resize(value.size() + data, 'x');
        return value;
    };
    const auto fits = [](std::int64_t number, int code, bool is_signed) {
        const int bits = code == 0 ? 0 : 8 << (code - 1);
        if (bits == 64)
            return true;
        if (!is_signed)
            return number >= 0 && (bits == 0 ? number == 0 : std::uint64_t(number) >> bits == 0);
        return bits == 0 ? number == 0 : number >= -(std::int64_t(1) << (bits - 1)) && number < (std::int64_t(1) << (bits - 1));
    };
    // Alone at the end of the document, and followed by enough bytes for one wide read of it.
    const bytes_t padding{0x17, 12, 'p', 'a', 'd', 'd', 'i', 'n', 'g', '-', 'b', 'y', 't', 'e', 0x80};
    const auto check = [&](const bytes_t& value, const std::function<void(value_writer_t&)>& write, const std::string& what) {
        for (bool padded : {false, true}) {
            bytes_t doc{0x08};
            doc.insert(doc.end(), value.begin(), value.end());
            doc.insert(doc.end(), padded ? padding.begin() : padding.end() - 1, padding.end());
            const bytes_t expected = encoded([&](value_writer_t& w) {
                write(w);
                if (padded)
                    w.put_key("padding-byte");
            });
            EXPECT_EQ(encode(decode(doc.data(), doc.data() + doc.size(), false)), expected) << what << " padded " << padded;
        }
    };
    for (int code = 0; code <= 4; ++code) {
        for (std::int64_t number : numbers) {
            const std::string what = "code " + std::to_string(code) + " number " + std::to_string(number);
            if (fits(number, code, true))
                check(held(4, code, std::uint64_t(number), 0), [&](value_writer_t& w) { w.put_int64(number); }, "int " + what);
            if (fits(number, code, false))
                check(held(5, code, std::uint64_t(number), 0), [&](value_writer_t& w) { w.put_uint64(std::uint64_t(number)); },
                      "uint " + what);
        }
        for (std::size_t length : lengths)
            if (fits(std::int64_t(length), code, false))
                check(held(7, code, length, length), [&](value_writer_t& w) { w.put_key(std::string(length, 'x')); },
                      "string code " + std::to_string(code) + " length " + std::to_string(length));
    }
}

TEST(OvdWriter, ReencodingCopiesADocumentOnlyWhereTheTreeHoldsItUnchanged)
{
    const struct {
        const char* name;
        bytes_t doc;
        bool lower;
        bytes_t expected;
    } cases[] = {
        {"as written", {0x09, 0x17, 1, 'a', 0x08, 0x14, 1, 0x97, 1, 'b', 0x03, 0x80}, false,
         {0x09, 0x17, 1, 'a', 0x08, 0x14, 1, 0x97, 1, 'b', 0x03, 0x80}},
        {"containers closing together", {0x08, 0x08, 0x08, 0x80, 0x80, 0x80}, false, {0x08, 0x08, 0x08, 0x80, 0x80, 0x80}},
        {"a second member of one key is dropped", {0x09, 0x17, 1, 'a', 0x14, 1, 0x17, 1, 'a', 0x14, 2, 0x80}, false,
         {0x09, 0x17, 1, 'a', 0x14, 1, 0x80}},
        {"keys lower-cased", {0x09, 0x17, 1, 'A', 0x14, 1, 0x80}, true, {0x09, 0x17, 1, 'a', 0x14, 1, 0x80}},
        {"a number as a key", {0x09, 0x14, 7, 0x14, 1, 0x80}, false, {0x09, 0x17, 1, '7', 0x14, 1, 0x80}},
        {"a bare end mark before a value", {0x08, 0x08, 0x80, 0x14, 1, 0x80}, false, {0x08, 0x08, 0x94, 1, 0x80}},
        {"a key table nothing uses", {0x00, 1, 'K', 0x00, 0x08, 0x14, 1, 0x80}, false, {0x08, 0x14, 1, 0x80}},
        {"bytes after the root", {0x08, 0x14, 1, 0x80, 0x14, 2}, false, {0x08, 0x14, 1, 0x80}},
        {"the root's end mark in a value after it", {0x08, 0x14, 1, 0x94, 2}, false, {0x08, 0x14, 1, 0x80}},
        {"the root ends with the data", {0x08, 0x08, 0x14, 1, 0x80}, false, {0x08, 0x08, 0x14, 1, 0x80, 0x80}},
        {"a last key without its value", {0x09, 0x17, 1, 'a', 0x14, 1, 0x17, 1, 'b'}, false,
         {0x09, 0x17, 1, 'a', 0x14, 1, 0x80}},
        {"a container start with a width code", {0x08, 0x18, 0x14, 1, 0x80, 0x80}, false, {0x08, 0x08, 0x14, 1, 0x80, 0x80}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(encode(decode(c.doc.data(), c.doc.data() + c.doc.size(), c.lower)), c.expected) << c.name;
}

TEST(OvdWriter, AContainerTakenOutOfATreeReencodesAlone)
{
    const bytes_t doc{0x09, 0x17, 1, 'a', 0x09, 0x17, 1, 'b', 0x14, 2, 0x97, 1, 'c', 0x14, 3, 0x80};
    const value_t root = decode(doc.data(), doc.data() + doc.size(), false);
    const value_t inner = root["a"];
    EXPECT_EQ(encode(inner), (bytes_t{0x09, 0x17, 1, 'b', 0x14, 2, 0x80}));
    EXPECT_EQ(encode(root), doc);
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
