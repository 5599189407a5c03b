// The build-up list and its choice menu, in the item menus' camp with a youkon panel.
#include "camp/menus/companions/companion_menu_fixture.h"
#include "camp/menus/recorded_boxes.h"

#include "camp/menus/companions/buildup_menu.h"
#include "camp/viewers/valet_status.h"
#include "data/party/progression.h"
#include "data/record/game_variables.h"

#include <gtest/gtest.h>

namespace orvane::camp::test {
namespace {

// btConfig.json: level L costs 4900 - 50 x (99 - L): levels 3, 4 and 5 cost 100, 150 and 200.
constexpr std::int32_t rat = 110;

class BuildupMenus : public CompanionMenus {
protected:
    void SetUp() override
    {
        CompanionMenus::SetUp();
        buildup_menu_t::current.reset();
        buildup_menu_t::choices_listed = false;
        battle::bt_text_group_t& texts = battle::bt_text_table().groups[0];
        const std::pair<int, const char*> interface_texts[] = {
            {69, "Build up"}, {168, "Too dear."}, {176, "+%d"}, {189, "No companions"}, {206, "Lv"},
            {241, "At the top."}};
        for (const auto& [id, text] : interface_texts) {
            texts.texts[id] = string_t(text);
            texts.lists[id] = {string_t(text)};
        }
        battle::bt_text_table().groups[1].texts[rat] = string_t("Rat");
        open_camp_with_panel();
        io->dungeon = true; // the change effect is three sounds there
    }
    void TearDown() override
    {
        buildup_menu_t::current.reset();
        CompanionMenus::TearDown();
    }

    static void add_companion(std::int32_t level, std::int32_t money)
    {
        data::get_or_add_valet(rat)->level.level = level;
        data::set_variable(data::var_money, money);
    }
    std::shared_ptr<buildup_menu_t> open_choices()
    {
        list = open_menu<buildup_menu_t::plugin_t>();
        const buildup_menu_t::data_t row(camp(), list, rat);
        return pre_shared::make_pre_shared<buildup_menu_t>(camp(), list->path, row);
    }
    static std::vector<std::string> texts_of(widget::menu::menu_t& menu)
    {
        std::vector<std::string> texts;
        for (int row = 0; row < menu.row_count(); ++row)
            texts.push_back(menu.grid().GetItem(0, row)->text);
        return texts;
    }
};

TEST_F(BuildupMenus, TheRisesComeBiggestFirstWithTheirSummedPrices)
{
    add_companion(2, 450);
    EXPECT_EQ(data::valet_build_up_choices(rat, true), (std::vector<std::int32_t>{0, 100, 250, 450}))
        << "the price of k levels is the sum of the k levels above";
    const auto menu = open_choices();
    ASSERT_TRUE(menu->list);
    EXPECT_TRUE(buildup_menu_t::choices_listed);
    EXPECT_EQ(buildup_menu_t::current.lock(), menu);
    EXPECT_EQ(texts_of(*menu->list), (std::vector<std::string>{"+3", "+2", "+1", "T58"}));
    EXPECT_EQ(menu->list->initial_row(), 2);
    for (const auto& [row, price] : std::vector<std::pair<int, int>>{{0, 450}, {1, 250}, {2, 100}}) {
        menu_node_t::holders_t holders;
        menu->on_cursor(menu->list->row_data(row), holders);
        ASSERT_FALSE(panel->previews.empty());
        EXPECT_EQ(panel->previews.back().lock()->delta, -price) << row;
    }
    EXPECT_EQ(menu->filter_input(menu2::input_left, false, false), menu2::input_page_down);
    EXPECT_EQ(menu->filter_input(menu2::input_right, false, false), menu2::input_page_up);
    EXPECT_EQ(menu->filter_input(menu2::input_up, false, false), 0);
}

TEST_F(BuildupMenus, MoneyExactlyAtATotalBuysThatRise)
{
    add_companion(2, 450);
    const auto menu = open_choices();
    shell.sounds.clear();
    input.fresh_input = true;
    menu->choose(nullptr, *menu->list->row_data(0), input, true);
    EXPECT_EQ(data::valet_record(rat).level.level, 5);
    EXPECT_EQ(data::get_variable(data::var_money), 0);
    EXPECT_FALSE(input.fresh_input);
    EXPECT_EQ(menu->owner, nullptr);
    EXPECT_EQ(shell.sounds, (std::vector<std::string>{"ef064", "ef109", "ef802"}));
}

TEST_F(BuildupMenus, RisesThatCannotBeBoughtAreRefused)
{
    add_companion(2, 450);
    const auto menu = open_choices();
    shell.sounds.clear();
    menu->choose(nullptr, any::CAny(std::int64_t{4}), input, true);
    data::set_variable(data::var_money, 99);
    menu->choose(nullptr, *menu->list->row_data(2), input, true);
    EXPECT_EQ(shell.sounds, (std::vector<std::string>{"se003", "se003"}));
    EXPECT_EQ(data::valet_record(rat).level.level, 2);
    menu->choose(nullptr, any::CAny(false), input, true);
    EXPECT_NE(menu->owner, nullptr);
    input.fresh_input = true;
    menu->choose(nullptr, any::CAny(true), input, true);
    EXPECT_EQ(shell.sounds.back(), "se002");
    EXPECT_EQ(menu->owner, nullptr);
}

TEST_F(BuildupMenus, WithoutAnAffordableRiseTheMenuSaysWhyAndClosesLikeCancel)
{
    struct case_t {
        std::int32_t level, money;
        const char* text;
    } cases[] = {{2, 99, "Too dear."}, {99, 1000, "At the top."}};
    for (const case_t& c : cases) {
        add_companion(c.level, c.money);
        list = open_menu<buildup_menu_t::plugin_t>();
        const buildup_menu_t::data_t row(camp(), list, rat);
        shell.sounds.clear();
        EXPECT_EQ(row.choose(*list, nullptr, input, false), 0);
        EXPECT_EQ(shell.sounds, std::vector<std::string>{"se003"}) << c.text;
        const auto menu = buildup_menu_t::current.lock();
        ASSERT_TRUE(menu && menu->list);
        EXPECT_FALSE(buildup_menu_t::choices_listed);
        EXPECT_EQ(texts_of(*menu->list), std::vector<std::string>{c.text});
        EXPECT_EQ(menu->list->row_data(0), nullptr);
        EXPECT_EQ(menu->list->row_flags(0), 2u);
        menu->choose(nullptr, any::CAny(), input, true);
        EXPECT_EQ(menu->owner, nullptr) << "an unusable value closes the menu";
    }
}

TEST_F(BuildupMenus, CompanionRowsShowTheLevelAndTheListShowsTheBuildUpForm)
{
    add_companion(99, 0);
    const buildup_menu_t::data_t top(camp(), {}, rat);
    EXPECT_EQ(top.color(true), 0xFF808080u) << "at the level cap";
    EXPECT_EQ(std::string(top.count_text().view()), "99");
    add_companion(3, 0);
    EXPECT_EQ(top.color(true), 0xFFFFFFFFu);
    EXPECT_EQ(top.color(false), 0xFF808080u);
    {
        buildup_menu_t::plugin_t plugin(camp());
        EXPECT_TRUE(status_best_mode());
        EXPECT_EQ(std::string(plugin.title().view()), "Build up");
    }
    EXPECT_FALSE(status_best_mode());

    // The next level's price on the money panel.
    itemlike_data_t::holders_t holders;
    top.preview(holders, nullptr);
    ASSERT_EQ(holders.size(), 1u);
    EXPECT_EQ(panel->previews.back().lock()->delta, -150);
}

} // namespace
} // namespace orvane::camp::test
