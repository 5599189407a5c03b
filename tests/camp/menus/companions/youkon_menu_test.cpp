// The youkon list, its sub-menu and the release, in the item menus' camp with a youkon panel.
#include "camp/menus/companions/youkon_fixture.h"

#include "camp/menus/companions/youkon_menu.h"

#include <gtest/gtest.h>

namespace orvane::camp::test {
namespace {

TEST_F(YoukonMenus, TheListShowsEachCompanionsTotalAndKeepsThePoolColumnWhileItLives)
{
    add_companion(rat, {5, 10, 20});
    add_companion(moss, {0, 0, 0});
    list = open_menu<youkon_menu_t::plugin_t>();
    EXPECT_EQ(list_rows(*list->list).front(), "title Youkon");
    EXPECT_EQ(named_rows(*list->list), (std::vector<std::string>{"Rat|35", "Moss|0"}));
    EXPECT_EQ(list_rows(*list->list).back(), "T58|58") << "the close row";
    ASSERT_EQ(panel->races.size(), 1u);
    EXPECT_EQ(*panel->races.front().lock(), dynamic_youkon_viewer_t::pool_race);
    list->apply_result(result::close, input);
    list.reset();
    EXPECT_TRUE(panel->races.front().expired()) << "the pool column goes with the list";

    EXPECT_EQ(std::string(youkon_menu_t::data_t(camp(), {}, 999).count_text().view()), "0");
}

TEST_F(YoukonMenus, ChoosingACompanionOpensTheSubMenuBesideTheRow)
{
    add_companion(rat, {5, 0, 0});
    add_companion(moss, {0, 0, 0});
    list = open_menu<youkon_menu_t::plugin_t>();
    list->list->grid().Advance(0);
    list->list->grid().SetCursor(0, 1);
    const std::int32_t nodes = detail::live_node_count();
    shell.sounds.clear();
    list->choose(list->list->grid().GetItem(0, 1), *list->list->row_data(1), input, false);
    EXPECT_EQ(detail::live_node_count(), nodes + 1);
    EXPECT_EQ(shell.sounds, std::vector<std::string>{"se001"});
    EXPECT_EQ(list->list->grid().GetItem(0, 1)->colour, 0xFF40FF80u);
    EXPECT_EQ(list->anchor.row, 1);

    const auto sub_menu = pre_shared::make_pre_shared<youkon_sub_menu_t>(camp(), list->path, moss);
    EXPECT_EQ(list_rows(*sub_menu->list), (std::vector<std::string>{"Distribute|77", "Release|76|grey", "T58|58"}));
    EXPECT_EQ(sub_menu->list->grid().GetItem(0, 0)->colour, 0xFFFFFF00u);
    const menu2::frect_t outer = list->list->outer_rect();
    EXPECT_EQ(float(sub_menu->position.x), std::nearbyint(outer.left + outer.width() - 7.0f - 40.0f));
}

TEST_F(YoukonMenus, TheReleasePaysIntoThePoolUpToItsCap)
{
    struct case_t {
        std::int32_t pool;
        std::array<std::int32_t, 3> slots;
        std::int32_t pool_after;
    };
    const case_t cases[] = {{990, {10, 10, 10}, 999}, {100, {5, 0, 30}, 135}, {0, {50, 0, 0}, 50}};
    for (const case_t& c : cases) {
        data::set_variable(data::var_youkon, c.pool);
        add_companion(rat, c.slots);
        const auto menu = open_sub_menu(rat);
        ASSERT_TRUE(choose_release(*menu));
        shell.sounds.clear();
        boxes.answer(true);
        EXPECT_EQ(data::get_variable(data::var_youkon), c.pool_after) << c.pool;
        EXPECT_EQ(slots_of(rat), (std::array<std::int32_t, 4>{}));
        EXPECT_EQ(shell.sounds.front(), "ef098");
        menu->apply_result(result::close, input);
        list->apply_result(result::close, input);
    }
}

TEST_F(YoukonMenus, ReleasingALinkedCompanionEmptiesTheFamilyAndPaysOnce)
{
    data::set_variable(data::var_youkon, 10);
    add_companion(elder, {10, 5, 0});
    add_companion(whelp, {10, 5, 0});
    add_companion(rat, {3, 0, 0});
    const auto menu = open_sub_menu(elder);
    ASSERT_TRUE(choose_release(*menu));
    boxes.answer(true);
    EXPECT_EQ(slots_of(elder), (std::array<std::int32_t, 4>{}));
    EXPECT_EQ(slots_of(whelp), (std::array<std::int32_t, 4>{}));
    EXPECT_EQ(slots_of(rat), (std::array<std::int32_t, 4>{0, 3, 0, 0})) << "not of the family";
    EXPECT_EQ(data::get_variable(data::var_youkon), 25);
}

TEST_F(YoukonMenus, TheReleaseRowPreviewsTheTotalComingBackOnEitherPanel)
{
    add_companion(rat, {10, 20, 5});
    auto menu = open_sub_menu(rat);
    itemlike_data_t::holders_t holders;
    const any::CAny release(std::int64_t{youkon_row::release});
    menu->on_cursor(&release, holders);
    ASSERT_FALSE(panel->modifies.empty());
    EXPECT_EQ(panel->modifies.front().lock()->delta, 35) << "the pool would grow by the total";
    holders.clear();
    menu->apply_result(result::close, input);
    list->apply_result(result::close, input);

    const auto money = pre_shared::make_pre_shared<dynamic_money_viewer_t>(camp(), currency_money, 0.0f, false);
    camp().money_viewer = money;
    menu = open_sub_menu(rat);
    menu->on_cursor(&release, holders);
    ASSERT_FALSE(money->previews.empty());
    EXPECT_EQ(money->previews.back().lock()->delta, 0) << "a money panel shows a change of nothing";
}

TEST_F(YoukonMenus, TheQuestionNamesTheCompanionAndAfterYesTheSubMenuStaysAndTurnsTheRowGrey)
{
    add_companion(rat, {5, 0, 0});
    const auto menu = open_sub_menu(rat);
    shell.sounds.clear();
    ASSERT_TRUE(choose_release(*menu));
    EXPECT_EQ(boxes.queries, std::vector<std::string>{"Release Rat's youkon?/"});
    EXPECT_EQ(boxes.defaults_yes, std::vector<bool>{false});
    EXPECT_EQ(shell.sounds, std::vector<std::string>{"se001"});
    EXPECT_EQ(menu->list->grid().GetItem(0, 1)->colour, 0xFF40FF80u) << "the chosen row is lit";

    boxes.answer(true);
    ASSERT_EQ(boxes.notices.size(), 1u) << "the growth report";
    EXPECT_EQ(boxes.notices[0], "Rat let go.\n");
    EXPECT_EQ(boxes.offsets[0], -0.075f);
    EXPECT_TRUE(menu->owner) << "the sub-menu stays";
    boxes.notice_closes[0]();
    EXPECT_EQ(list_rows(*menu->list), (std::vector<std::string>{"Distribute|77", "Release|76|grey", "T58|58"}));
}

TEST_F(YoukonMenus, NoChangesNothingAndReleasingNothingIsRefusedWithANotice)
{
    data::set_variable(data::var_youkon, 7);
    add_companion(rat, {5, 0, 0});
    auto menu = open_sub_menu(rat);
    ASSERT_TRUE(choose_release(*menu));
    boxes.answer(false);
    EXPECT_EQ(slots_of(rat)[1], 5);
    EXPECT_EQ(data::get_variable(data::var_youkon), 7);
    EXPECT_TRUE(menu->owner);

    add_companion(rat, {0, 0, 0});
    menu->rebuild();
    shell.sounds.clear();
    EXPECT_FALSE(choose_release(*menu));
    EXPECT_EQ(boxes.notices, std::vector<std::string>{"Nothing to release."});
    EXPECT_EQ(shell.sounds, std::vector<std::string>{"se003"});
    boxes.notice_closes[0]();
    EXPECT_TRUE(menu->owner);
}

TEST_F(YoukonMenus, BackClosesTheSubMenuAndRebuildsTheListWhileOtherRowsRefuse)
{
    add_companion(rat, {5, 0, 0});
    const auto menu = open_sub_menu(rat);
    shell.sounds.clear();
    menu->choose(nullptr, any::CAny(std::int64_t{99}), input, true);
    menu->choose(nullptr, any::CAny(std::string("76")), input, true);
    EXPECT_EQ(shell.sounds, (std::vector<std::string>{"se003", "se003"}));
    EXPECT_TRUE(menu->owner);
    EXPECT_EQ(named_rows(*list->list), std::vector<std::string>{"Rat|5"});
    add_companion(rat, {0, 0, 0});
    menu->choose(nullptr, any::CAny(std::int64_t{youkon_row::back}), input, true);
    EXPECT_EQ(shell.sounds.back(), "se002");
    EXPECT_FALSE(menu->owner);
    EXPECT_FALSE(input.fresh_input);
    EXPECT_EQ(named_rows(*list->list), std::vector<std::string>{"Rat|0"}) << "the list is built again";
}

} // namespace
} // namespace orvane::camp::test
