#include "documents/json_document.h"
#include "foundation/ovd/ovd_format.h"
#include "foundation/ovd/ovd_value.h"
#include "foundation/ovd/ovd_writer.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

using namespace orvane;
using namespace orvane::tools;

namespace {

std::string json_error_of(std::string_view json)
{
    try {
        document_from_json(json, "source.json");
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "(no error)";
}

} // namespace

TEST(JsonDocument, CompilesEveryKindAndReadsBackIdentically)
{
    auto document = document_from_json(R"({
        "name": "日本", "hp": 300, "neg": -70000, "big": 18446744073709551615, "zero": 0,
        "ratio": 0.1, "half": 0.5, "whole": 2.0, "flag": true, "none": null,
        "list": [[], 1, {"z": 1, "a": 2}]
    })", "source.json");
    ovd::value_t root = ovd::decode(document.data(), document.data() + document.size(), false);
    ASSERT_TRUE(root.is_object());
    EXPECT_EQ(root["name"].view().as_text().value, "\x93\xFA\x96\x7B");
    EXPECT_EQ(root["hp"].view().as_int().value, 300);
    EXPECT_EQ(root["neg"].view().as_int().value, -70000);
    EXPECT_EQ(root["big"].view().as_uint64(), 18446744073709551615ull);
    EXPECT_EQ(root["big"].view().kind(), ovd::kind_uint);
    EXPECT_EQ(root["zero"].view().kind(), ovd::kind_int);
    EXPECT_DOUBLE_EQ(root["ratio"].view().as_double(0), 0.1);
    EXPECT_EQ(root["whole"].view().kind(), ovd::kind_int);
    EXPECT_TRUE(ovd::value_as_bool(root["flag"].view()).value);
    EXPECT_EQ(root["none"].view().kind(), ovd::kind_null);
    // Members keep the source's order.
    const auto& inner = root["list"][2].members()->members();
    EXPECT_EQ(inner[0].key, "z");
    EXPECT_EQ(inner[1].key, "a");
    EXPECT_EQ(ovd::encode(root), document);
}

TEST(JsonDocument, DumpsInTheLogsTextForm)
{
    auto document = document_from_json(R"({"a": 1, "b": "x", "c": [true, null, 0.5, "日"]})", "source.json");
    EXPECT_EQ(document_to_text(document), R"({"a":1,"b":"x","c":[true,null,0.5,"日"]})");
}

TEST(JsonDocument, BadSourcesNameTheirLine)
{
    EXPECT_EQ(json_error_of("{\n\"a\": 1,\n\"b\": }").substr(0, 25), "source.json(3): error: [j");
    EXPECT_EQ(json_error_of("5"), "source.json(1): error: the document's root must be an object or an array");
    std::string deep(600, '[');
    deep += std::string(600, ']');
    EXPECT_EQ(json_error_of(deep), "source.json(1): error: containers nested deeper than 512");
    std::string deepest(512, '[');
    deepest += std::string(512, ']');
    EXPECT_EQ(json_error_of(deepest), "(no error)");
}
