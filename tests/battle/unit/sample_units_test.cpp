// The sample game's unit table: every row is named, and the classes the rows stand for are all
// there.
#include "battle/text/bt_text.h"
#include "data/row_layouts.h"
#include "documents/data_folder.h"
#include "foundation/fld_format.h"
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

TEST(SampleUnits, EveryRowIsNamedAndEveryKindIsThere)
{
    const std::vector<std::uint8_t> table = sample_file("btUnit.tsv");
    const fld_check_t check =
        check_fld_header(table.data(), table.data() + table.size(), "btUnit", sizeof(info::unitinf_t));
    ASSERT_GT(check.count, 0u);
    battle::reset_bt_text();
    battle::bt_text_table().needs_load = false;
    battle::fill_bt_text(sample_file("btText.json"));

    std::set<std::int32_t> ids;
    std::set<std::int32_t> kinds;
    for (std::uint32_t i = 0; i < check.count; ++i) {
        info::unitinf_t row;
        std::memcpy(&row, check.first_row + i * sizeof row, sizeof row);
        EXPECT_FALSE(battle::get_bt_text(battle::bt_text_name_group, row.id).empty()) << row.id;
        ids.insert(row.id);
        kinds.insert(row.kind);
    }
    battle::reset_bt_text();
    for (std::int32_t id : {10, 20, 30, 110, 113, 1011, 1012, 1013, 1014, 1015})
        EXPECT_TRUE(ids.contains(id)) << id;
    for (std::int32_t kind = 3; kind <= 11; ++kind)
        EXPECT_TRUE(kinds.contains(kind)) << kind;
}

} // namespace
