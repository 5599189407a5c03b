#include "camp/menus/companions/valet_rows.h"
#include "camp/viewers/balloon_viewer.h"
#include "camp/menus/skills/skill_menu_fixture.h"

#include <gtest/gtest.h>

namespace orvane::camp::test {
namespace valets {

// Fixture unit rows (tests/camp/menus/fixtures/btUnit.tsv): 130 before 110 before 120.
constexpr std::int32_t first_in_file = 130, second_in_file = 110, third_in_file = 120;
constexpr std::int32_t no_unit_a = 140, no_unit_b = 150;

class test_row_t : public base_valets_menu_t::data_t {
public:
    using base_valets_menu_t::data_t::data_t;
    bool selectable() const override { return true; }
    result_id choose(itemlike_menu_t&, menu2::CMenu2Item*, const inputter::state_t&, bool) const override
    {
        return 0;
    }
    std::unique_ptr<itemlike_data_t> clone() const override
    {
        return std::make_unique<test_row_t>(*system, owner, valet, status_kind);
    }
};

class test_plugin_t : public base_valets_menu_t::plugin_t {
public:
    using base_valets_menu_t::plugin_t::plugin_t;
    string_t title() override { return string_t("Companions"); }
    std::shared_ptr<const itemlike_data_t> make_row(itemlike_menu_t& menu, std::int32_t valet) override
    {
        return std::make_shared<test_row_t>(*system, menu.weak_self(), valet, valet_status_kind::youkon);
    }
};

class ValetRows : public SkillMenus {
protected:
    void SetUp() override
    {
        SkillMenus::SetUp();
        battle::bt_text_group_t& texts = battle::bt_text_table().groups[0];
        texts.texts[189] = string_t("No companions");
        battle::bt_text_group_t& names = battle::bt_text_table().groups[1];
        for (const auto& [id, name] : std::map<std::int32_t, const char*>{
                 {first_in_file, "Newt"}, {second_in_file, "Rat"}, {third_in_file, "Moss"}, {no_unit_a, "Ghost"},
                 {no_unit_b, "Shade"}, {125, "Hidden"}})
            names.texts[id] = string_t(name);
        open_camp();
    }
    void TearDown() override
    {
        camp().balloon_viewer.reset();
        SkillMenus::TearDown();
    }

    static void add_companion(std::int32_t id, std::int32_t level, bool excluded = false)
    {
        data::valet_record_t& record = *data::get_or_add_valet(id);
        record.level.level = level;
        record.removed = excluded ? 1 : 0;
    }
};

TEST_F(ValetRows, CompanionsFollowTheirUnitRowsAndThoseWithoutARowComeLastInAscendingId)
{
    for (const std::int32_t id : {no_unit_b, third_in_file, 125, no_unit_a, second_in_file, first_in_file})
        add_companion(id, id / 10, id == 125);
    EXPECT_EQ(listed_valets(), (std::vector<std::int32_t>{first_in_file, second_in_file, third_in_file, no_unit_a,
                                                          no_unit_b}));
    auto menu = open_menu<test_plugin_t>();
    ASSERT_TRUE(menu->list);
    // The right-hand text is the bare level.
    EXPECT_EQ(named_rows(*menu->list),
              (std::vector<std::string>{"Newt|13", "Rat|11", "Moss|12", "Ghost|14", "Shade|15"}));
}

TEST_F(ValetRows, AnEmptyPartyShowsTheCompanionListsEmptyRow)
{
    add_companion(125, 3, true);
    auto menu = open_menu<test_plugin_t>();
    ASSERT_TRUE(menu->list);
    EXPECT_TRUE(named_rows(*menu->list).empty());
    const std::vector<std::string> rows = list_rows(*menu->list);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.back().substr(rows.back().find("No companions")), "No companions|188");
}

TEST_F(ValetRows, FocusShowsTheStatusInTheRowsKindAndKeepsWeakCopies)
{
    add_companion(second_in_file, 4);
    const test_row_t row(camp(), {}, second_in_file, valet_status_kind::youkon);
    camp().balloon_viewer.reset();
    itemlike_data_t::holders_t holders;
    row.on_focus(holders);
    EXPECT_TRUE(holders.empty()) << "no balloon viewer, no preview";
    EXPECT_TRUE(row.preview_handles.empty());

    camp().balloon_viewer = pre_shared::make_pre_shared<balloon_viewer_t>(camp());
    row.on_focus(holders);
    ASSERT_EQ(holders.size(), 1u);
    ASSERT_EQ(row.preview_handles.size(), 1u);
    EXPECT_EQ(row.preview_handles[0].lock(), holders[0]);
    // Kind 2 underlines the youkon total.
    const auto& parts = camp().balloon_viewer->contents.rbegin()->second.parts;
    const auto underline = std::find_if(parts.begin(), parts.end(), [](const auto& part) {
        return dynamic_cast<const balloon_viewer_t::under_line_part_t*>(part.get()) != nullptr;
    });
    ASSERT_NE(underline, parts.end());
    EXPECT_EQ(dynamic_cast<const balloon_viewer_t::under_line_part_t&>(**underline).x0, 75);
    holders.clear();
    EXPECT_TRUE(row.preview_handles[0].expired()) << "the row keeps no preview alive";

    EXPECT_EQ(row.key(), (row_key_t{std::uint32_t(second_in_file), 0}));
    EXPECT_EQ(std::string(row.count_text().view()), "4");
    EXPECT_EQ(std::string(test_row_t(camp(), {}, 999, 2).count_text().view()), "");
}

} // namespace valets
} // namespace orvane::camp::test
