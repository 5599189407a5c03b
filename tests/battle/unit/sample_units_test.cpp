// The sample game's unit table: every row is named, and the classes the rows stand for are all
// there.
#include "battle/text/bt_text.h"
#include "data/tables/row_layouts.h"
#include "documents/data_folder.h"
#include "foundation/fld/fld_format.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <set>

using namespace orvane;

namespace {

std::vector<std::uint8_t> sample_file(const char* name)
{
    const std::filesystem::path path = std::filesystem::path(ORVANE_SAMPLE_TABLES) / name;
    return tools::data_file_from_source(test::read_file_bytes(path), path);
}

template <typename Row>
std::vector<Row> sample_rows(const char* name, const char* table)
{
    const std::vector<std::uint8_t> bytes = sample_file(name);
    const fld_check_t check = check_fld_header(bytes.data(), bytes.data() + bytes.size(), table, sizeof(Row));
    std::vector<Row> rows(check.count);
    if (check.count != 0)
        std::memcpy(rows.data(), check.first_row, check.count * sizeof(Row));
    return rows;
}

// Table rows are packed, so their members are copied before a set takes them by reference.

TEST(SampleUnits, EveryRowIsNamedAndEveryKindIsThere)
{
    const std::vector<info::unitinf_t> units = sample_rows<info::unitinf_t>("btUnit.tsv", "btUnit");
    ASSERT_FALSE(units.empty());
    battle::reset_bt_text();
    battle::bt_text_table().needs_load = false;
    battle::fill_bt_text(sample_file("btText.json"));

    std::set<std::int32_t> ids;
    std::set<std::int32_t> kinds;
    for (const info::unitinf_t& row : units) {
        EXPECT_FALSE(battle::get_bt_text(battle::bt_text_name_group, row.id).empty()) << row.id;
        ids.insert(std::int32_t(row.id));
        kinds.insert(std::int32_t(row.kind));
    }
    battle::reset_bt_text();
    for (std::int32_t id : {10, 20, 30, 110, 113, 1011, 1012, 1013, 1014, 1015})
        EXPECT_TRUE(ids.contains(id)) << id;
    for (std::int32_t kind = 3; kind <= 11; ++kind)
        EXPECT_TRUE(kinds.contains(kind)) << kind;
}

// Passives belong to a unit of the table, are conditions with a row, are granted by a master
// entry or are youkon lines; units grow by a row of the growth table; the floor's two conditions
// and a counted passive are there.
TEST(SampleUnits, PassivesConditionsAndGrowthRowsMatchTheUnits)
{
    std::set<std::int32_t> units;
    std::set<std::int32_t> growth_ids;
    for (const info::unitinf_t& row : sample_rows<info::unitinf_t>("btUnit.tsv", "btUnit")) {
        units.insert(std::int32_t(row.id));
        if (row.kind == 1 && row.growth_id() != 0)
            growth_ids.insert(row.growth_id());
    }
    std::set<std::int32_t> conditions;
    for (const info::conditioninf_t& row : sample_rows<info::conditioninf_t>("btCondition.tsv", "btCondition"))
        conditions.insert(std::int32_t(row.id));
    std::set<std::int32_t> master_entries;
    for (const info::masterinf_t& row : sample_rows<info::masterinf_t>("btMaster.tsv", "btMaster"))
        for (const info::master_entry_t& entry : row.entries)
            master_entries.insert(entry.skill_id);
    const auto youkon_line = [](std::int32_t id) { return (std::uint32_t(id) & 0xFFFF0000u) == 0x2C010000u; };
    std::set<std::int32_t> passive_ids;
    for (const info::passiveinf_t& row : sample_rows<info::passiveinf_t>("btPassive.tsv", "btPassive")) {
        const std::int32_t id = row.id;
        passive_ids.insert(id);
        EXPECT_TRUE(units.contains(id) || conditions.contains(id) || master_entries.contains(id) || youkon_line(id))
            << std::hex << id;
    }
    for (const std::int32_t id : {0x24000001, 0x24000015, 0x2400002F, 0x24000031})
        EXPECT_TRUE(passive_ids.contains(id)) << std::hex << id;
    std::set<std::int32_t> grow_rows;
    for (const info::growinf_t& row : sample_rows<info::growinf_t>("btGrow.tsv", "btGrow"))
        grow_rows.insert(std::int32_t(row.id));
    for (const std::int32_t id : growth_ids)
        EXPECT_TRUE(grow_rows.contains(id)) << id;
    EXPECT_GT(sample_rows<info::levelinf_t>("btLevel.tsv", "btLevel").size(), 10u);
}

// Traps of every class with their texts, and an item that keeps avoidable traps from working
// (a kind-70 passive of the item naming it).
TEST(SampleUnits, TrapsOfEveryClassAndAProtectingItemAreThere)
{
    std::set<std::int32_t> classes;
    std::set<std::int32_t> items;
    for (const info::unitinf_t& row : sample_rows<info::unitinf_t>("btUnit.tsv", "btUnit")) {
        if (row.is_trap())
            classes.insert(row.trap_class());
        if (row.is_item())
            items.insert(std::int32_t(row.id));
    }
    EXPECT_EQ(classes, (std::set<std::int32_t>{1, 2, 3, 4, 5}));
    bool protecting = false;
    for (const info::passiveinf_t& row : sample_rows<info::passiveinf_t>("btPassive.tsv", "btPassive"))
        protecting = protecting || (row.kind == 70 && row.id == row.param && items.contains(std::int32_t(row.id)));
    EXPECT_TRUE(protecting);

    battle::reset_bt_text();
    battle::bt_text_table().needs_load = false;
    battle::fill_bt_text(sample_file("btText.json"));
    for (const std::int32_t id : {149, 150, 158, 159, 160, 299})
        EXPECT_FALSE(battle::get_bt_text(battle::bt_text_message_group, id).empty()) << id;
    for (std::int32_t id = 35; id <= 44; ++id)
        EXPECT_FALSE(battle::get_bt_text(0, id).empty()) << id;
    battle::reset_bt_text();
}

// An attack's lines: satiety drain, fatal and critical blows, damage and healing, a named counter,
// a family cancelled by an item, a fatal blow by an item, and the two reflections.
TEST(SampleUnits, EveryLineAnAttackLogsHasItsText)
{
    battle::reset_bt_text();
    battle::bt_text_table().needs_load = false;
    battle::fill_bt_text(sample_file("btText.json"));
    for (const std::int32_t id : {19, 21, 22, 23, 26, 219, 223, 240, 248, 249})
        EXPECT_FALSE(battle::get_bt_text(battle::bt_text_message_group, id).empty()) << id;
    battle::reset_bt_text();
}

// The lines of the floor items under the player that the camp lists, picks up, exchanges and
// puts down.
TEST(SampleUnits, TheCampsFloorItemLinesAreThere)
{
    battle::reset_bt_text();
    battle::bt_text_table().needs_load = false;
    battle::fill_bt_text(sample_file("btText.json"));
    for (const std::int32_t id : {14, 143, 145, 146, 156, 166})
        EXPECT_FALSE(battle::get_bt_text(battle::bt_text_message_group, id).empty()) << id;
    EXPECT_NE(battle::get_bt_text(battle::bt_text_message_group, 166).view().find("<item2>"), std::string_view::npos);
    battle::reset_bt_text();
}

} // namespace
