#include "battle/text/bt_text.h"
#include "bt_text_fixture.h"
#include "data/record/game_record.h"
#include "data/tables/display_text.h"
#include "script/game_values_port.h"
#include "battle/text/bt_text_sources.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace orvane;
using namespace orvane::battle;

namespace {

using BtText = test::BtTextTest;

struct lookup_t {
    std::int32_t group;
    std::int32_t id;
    std::uint32_t index;
    std::string expected;
};

struct document_case_t {
    const char* what;
    std::optional<std::string> json; // none: no document
    std::vector<lookup_t> lookups;
    std::string log;
};

std::string warning(int line, const std::string& message)
{
    return "battle\\btText(" + std::to_string(line) + "): warning: " + message + "\r\n";
}

TEST_F(BtText, DocumentCases)
{
    const std::vector<document_case_t> cases = {
        {"missing document", std::nullopt, {{1, 5, 0, ""}, {2, 1, 0, ""}}, warning(125, "btText load error.")},
        {"root not an object", R"([{"1": "x"}])", {{0, 1, 0, ""}}, warning(122, "btText unknown root type.")},
        {"a group that is not an object is skipped",
         R"({"1": {"5": "Fox"}, "2": "oops", "3": {"7": "Gate"}})",
         {{1, 5, 0, "Fox"}, {3, 7, 0, "Gate"}, {2, 0, 0, ""}},
         warning(118, "btText unknown group type.")},
        {"entries of other kinds are skipped with their names",
         R"({"1": {"5": 12, "6": "ok", "7": null, " x8": {"a": 1}, "9": true}})",
         {{1, 5, 0, ""}, {1, 6, 0, "ok"}, {1, 7, 0, ""}, {1, 0, 0, ""}, {1, 9, 0, ""}},
         warning(114, "btText unknown value type. 5") + warning(114, "btText unknown value type. 7") +
             warning(114, "btText unknown value type.  x8") + warning(114, "btText unknown value type. 9")},
        {"lists and single texts",
         R"({"1": {"5": ["A", "B", "C"], "6": ["one"], "7": ["x", null, "z"], "8": "single", "9": []}})",
         {{1, 5, 0, "A"}, {1, 5, 1, "B"}, {1, 5, 2, "C"}, {1, 5, 3, ""},
          {1, 6, 0, "one"}, {1, 6, 1, ""},
          {1, 7, 1, ""}, {1, 7, 2, "z"},
          {1, 8, 0, "single"}, {1, 8, 1, ""},
          {1, 9, 0, ""}, {1, 4, 1, ""}, {4, 5, 1, ""}},
         ""},
        {"elements are rendered as texts; containers render empty, a null in a list too",
         R"({"1": {"5": [null, 3, [1], {"a": 1}, -2, true], "6": [[1], "x"], "7": [null]}})",
         {{1, 5, 0, "null"}, {1, 5, 1, "3"}, {1, 5, 2, ""}, {1, 5, 3, ""}, {1, 5, 4, "-2"}, {1, 5, 5, "true"},
          {1, 6, 0, ""}, {1, 6, 1, "x"}, {1, 7, 0, "null"}},
         ""},
        {"names read as atoi reads them",
         R"({" 1": {"+5": "plus", "-3": "minus", "007": "seven", "x": "zero", " 12abc": "twelve",
                    "99999999999": "big", "-99999999999": "small"},
             "01": {"5": "later", "20": "added"}})",
         {{1, 5, 0, "later"}, {1, -3, 0, "minus"}, {1, 7, 0, "seven"}, {1, 0, 0, "zero"}, {1, 12, 0, "twelve"},
          {1, 20, 0, "added"}, {1, 2147483647, 0, "big"}, {1, -2147483647 - 1, 0, "small"}},
         ""},
        {"later lists append, later texts replace",
         R"({"1": {"5": ["a", "b"], "05": ["c", "d"], "6": ["p", "q"], "+6": "r"}})",
         {{1, 5, 0, "c"}, {1, 5, 1, "b"}, {1, 5, 2, "c"}, {1, 5, 3, "d"}, {1, 6, 0, "r"}, {1, 6, 1, "q"}},
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        remove_document();
        if (c.json)
            write_document(*c.json);
        log_start();
        reset_bt_text();
        for (const auto& lookup : c.lookups)
            EXPECT_EQ(get_bt_text_at(lookup.group, lookup.id, lookup.index).view(), lookup.expected)
                << lookup.group << "/" << lookup.id << "/" << lookup.index;
        EXPECT_EQ(log(), c.log);
    }
}

TEST_F(BtText, LookupsAreReferencesIntoTheTable)
{
    write_document(R"({"1": {"5": "Fox", "6": "Fox", "7": ["Fox", "Hare"]}, "2": {"1": "x"}})");
    const string_t& fox = get_bt_text(1, 5);
    EXPECT_EQ(&get_bt_text_at(1, 5, 0), &fox);
    EXPECT_EQ(&get_bt_text(1, 5), &fox);
    // Equal texts of one load share one string block.
    EXPECT_EQ(get_bt_text(1, 6).chars(), fox.chars());
    EXPECT_EQ(get_bt_text_at(1, 7, 0).chars(), fox.chars());
    // Every miss is the one empty text.
    EXPECT_EQ(&get_bt_text(1, 99), &get_bt_text(42, 1));
    EXPECT_EQ(&get_bt_text_at(1, 7, 9), &get_bt_text(42, 1));
}

TEST_F(BtText, VariantCountOfMessageTemplates)
{
    write_document(R"({"2": {"1": ["a", "b", "c"], "2": "single", "3": ["only"]}})");
    EXPECT_EQ(bt_text_variant_count(1), 3u);
    EXPECT_EQ(bt_text_variant_count(2), 1u);
    EXPECT_EQ(bt_text_variant_count(3), 1u);
    EXPECT_EQ(bt_text_variant_count(4), 0u);
    write_document(R"({"1": {"1": "name"}})");
    reset_bt_text();
    EXPECT_EQ(bt_text_variant_count(1), 0u);
}

TEST_F(BtText, AFailedLoadWaitsForTheGameDataReset)
{
    EXPECT_EQ(get_bt_text(1, 5).view(), "");
    write_document(R"({"1": {"5": "Fox"}})");
    EXPECT_EQ(get_bt_text(1, 5).view(), "");
    EXPECT_EQ(log(), warning(125, "btText load error."));
    data::clear_game_data();
    EXPECT_EQ(get_bt_text(1, 5).view(), "Fox");
}

TEST_F(BtText, TheGameDataResetReloadsOnce)
{
    write_document(R"({"1": {"5": "Fox"}})");
    EXPECT_EQ(get_bt_text(1, 5).view(), "Fox");
    write_document(R"({"1": {"5": "Wolf"}})");
    EXPECT_EQ(get_bt_text(1, 5).view(), "Fox");
    data::clear_game_data();
    EXPECT_TRUE(bt_text_table().needs_load);
    EXPECT_TRUE(bt_text_table().groups.empty());
    EXPECT_EQ(get_bt_text(1, 5).view(), "Wolf");
    remove_document();
    EXPECT_EQ(get_bt_text(1, 5).view(), "Wolf");
    EXPECT_EQ(log(), "");
}

TEST_F(BtText, DamagedDocumentKeepsWhatDecoded)
{
    const auto bytes = tools::document_from_json(R"({"1": {"5": "Fox", "6": "Hare"}, "2": {"7": "x"}})", "btText.json");
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        write_bytes(std::string_view(reinterpret_cast<const char*>(bytes.data()), length));
        reset_bt_text();
        const std::string_view fox = get_bt_text(1, 5).view();
        EXPECT_TRUE(fox.empty() || fox == "Fox") << length;
    }
}

TEST_F(BtText, SourcesForTheGameDataAndTheScripts)
{
    write_document(R"({"1": {"5": "Fox", "6": ["Blade", "A keen blade."]}})");
    install_bt_text_sources();
    EXPECT_EQ(data::display_text(data::name_group, 5), "Fox");
    EXPECT_EQ(data::display_text(data::name_group, 6, data::description_element), "A keen blade.");
    EXPECT_EQ(script::ports::game_values->name_text(5), "Fox");
    EXPECT_EQ(script::ports::game_values->name_text(7), "");
    script::ports::game_values.uninstall();
    data::set_display_text_source(nullptr);
}

} // namespace
