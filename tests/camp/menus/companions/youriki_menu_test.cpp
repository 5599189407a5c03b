// The youriki list and the rank menu, in the item menus' camp with a youkon panel.
#include "camp/menus/recorded_boxes.h"
#include "camp/menus/companions/companion_menu_fixture.h"

#include "camp/menus/companions/youriki_menu.h"
#include "camp/viewers/dynamic_money_viewer.h"
#include "data/party/progression.h"
#include "data/record/game_variables.h"

#include <gtest/gtest.h>

namespace orvane::camp::test {
namespace {

// Fixture rows: 170 names ranks 1 (Slash) and 3 (Surge), rank 2 by no master entry; 171 has its
// youriki off and names rank 1 (Tap); 172 has no master row. btConfig.json: three ranks at
// most, thresholds 10, 20, 30 and costs 100, 200, 300.
constexpr std::int32_t named = 170, inactive = 171, unranked = 172;

struct rank_row_t {
    std::string text;
    std::int32_t state;
    std::int32_t cost;
    bool white;
    bool operator==(const rank_row_t&) const = default;
};

std::ostream& operator<<(std::ostream& out, const rank_row_t& row)
{
    return out << row.text << " state " << row.state << " cost " << row.cost << (row.white ? " white" : " grey");
}

class YourikiMenus : public CompanionMenus {
protected:
    void SetUp() override
    {
        CompanionMenus::SetUp();
        youriki_menu_t::current.reset();
        youriki_menu_t::list_filled = false;
        battle::bt_text_group_t& texts = battle::bt_text_table().groups[0];
        const std::pair<int, const char*> interface_texts[] = {
            {81, "Youriki"}, {82, "Reset"}, {168, "Too dear."}, {189, "No companions"}, {235, "YR"},
            {238, "Reached."}, {239, "Not enough youriki."}, {265, "Reset %s?"}, {266, "%s starts over."},
            {267, "Nothing to reset."}, {268, "Learn %s"}, {269, "Locked %s"}, {270, "Has %s"}};
        for (const auto& [id, text] : interface_texts) {
            texts.texts[id] = string_t(text);
            texts.lists[id] = {string_t(text)};
        }
        battle::bt_text_group_t& names = battle::bt_text_table().groups[1];
        names.texts[0] = string_t("nothing");
        for (const auto& [id, name] : std::map<std::int32_t, const char*>{
                 {named, "Newt"}, {inactive, "Husk"}, {unranked, "Pup"}})
            names.texts[id] = string_t(name);
        open_camp_with_panel();
    }
    void TearDown() override
    {
        youriki_menu_t::current.reset();
        CompanionMenus::TearDown();
    }

    static void add_companion(std::int32_t id, std::int32_t youriki, std::int32_t rank)
    {
        data::get_or_add_valet(id);
        data::set_id_value(data::id_map_t::youriki, id, youriki);
        data::set_id_value(data::id_map_t::youriki_ranks, id, rank);
    }
    std::shared_ptr<youriki_menu_t> open_ranks(std::int32_t valet)
    {
        list = open_menu<youriki_menu_t::plugin_t>();
        const youriki_menu_t::data_t row(camp(), list, valet);
        return pre_shared::make_pre_shared<youriki_menu_t>(camp(), list->path, row);
    }
    static std::vector<rank_row_t> rank_rows(youriki_menu_t& menu)
    {
        std::vector<rank_row_t> rows;
        for (int row = 0; row < menu.list->row_count(); ++row) {
            const menu2::CMenu2Item* item = menu.list->grid().GetItem(0, row);
            const any::CAny* value = menu.list->row_data(row);
            const auto* rank = value ? any::any_cast<youriki_menu_t::skill_t>(*value) : nullptr;
            rows.push_back({item->text, rank ? rank->state : std::int32_t(value->integer()), rank ? rank->cost : 0,
                            item->colour == 0xFFFFFFFF});
        }
        return rows;
    }
    int cursor_row(youriki_menu_t& menu) { return menu.list->initial_row(); }

    recorded_boxes_t boxes;
};

TEST_F(YourikiMenus, RankRowsFollowTheStoredRankTheYourikiAndTheMoney)
{
    struct case_t {
        const char* name;
        std::int32_t valet, youriki, rank, money;
        std::vector<rank_row_t> rows;
        int cursor;
    } cases[] = {
        // Money and youriki exactly at rank 2's total cost and threshold; rank 2 is two ranks up
        // and costs both; rank 3 needs more youriki; nothing to reset yet.
        {"from rank 0", named, 20, 0, 300,
         {{"Learn Slash", 0, 100, true}, {"Learn nothing", 0, 300, true}, {"Locked Surge", 3, 600, false},
          {"Reset", 267, 0, false}, {"T58", 58, 0, true}},
         1},
        // Reached ranks show what they cost from rank 0; money short of rank 3.
        {"from rank 1", named, 30, 1, 499,
         {{"Has Slash", 2, 100, false}, {"Learn nothing", 0, 200, true}, {"Locked Surge", 4, 500, false},
          {"Reset", 82, 0, true}, {"T58", 58, 0, true}},
         1},
        {"at the limit", named, 99, 3, 0,
         {{"Has Slash", 2, 100, false}, {"Has nothing", 2, 300, false}, {"Has Surge", 2, 600, false},
          {"Reset", 82, 0, true}, {"T58", 58, 0, true}},
         4},
        // Youriki off: blocked only once threshold and money pass.
        {"inactive", inactive, 10, 0, 100, {{"Locked Tap", 1, 100, false}, {"Reset", 267, 0, false}, {"T58", 58, 0, true}}, 2},
        {"inactive and poor", inactive, 10, 0, 99,
         {{"Locked Tap", 4, 100, false}, {"Reset", 267, 0, false}, {"T58", 58, 0, true}}, 2},
        // Rank limit 0: the reset and back rows alone, the cursor on the back row.
        {"no ranks", unranked, 50, 0, 1000, {{"Reset", 267, 0, false}, {"T58", 58, 0, true}}, 1},
    };
    for (const case_t& c : cases) {
        add_companion(c.valet, c.youriki, c.rank);
        data::set_variable(data::var_money, c.money);
        const auto menu = open_ranks(c.valet);
        ASSERT_TRUE(menu->list) << c.name;
        EXPECT_EQ(rank_rows(*menu), c.rows) << c.name;
        EXPECT_EQ(cursor_row(*menu), c.cursor) << c.name;
        EXPECT_EQ(menu->list->title(), std::string(battle::get_bt_text(1, c.valet).view())) << c.name;
        EXPECT_TRUE(youriki_menu_t::list_filled);
        EXPECT_EQ(youriki_menu_t::current.lock(), menu);
        menu->apply_result(result::close, input);
    }
}

TEST_F(YourikiMenus, CompanionRowsShowTheYourikiAndTheirColourByRank)
{
    struct case_t {
        std::int32_t valet, youriki, rank;
        D3DCOLOR colour;
    } cases[] = {
        {named, 9, 0, 0xFF808080},   // below rank 1's threshold
        {named, 10, 0, 0xFFFFFFFF},  // exactly at it
        {named, 0, 1, 0xFFFFFFFF},   // a rank reached, below the limit
        {named, 30, 3, 0xFFFFFF00},  // at the limit
        {unranked, 50, 0, 0xFFFFFF00}, // limit 0
    };
    for (const auto& c : cases) {
        add_companion(c.valet, c.youriki, c.rank);
        const youriki_menu_t::data_t row(camp(), {}, c.valet);
        EXPECT_EQ(row.color(true), c.colour) << c.valet << " " << c.youriki << " " << c.rank;
        EXPECT_EQ(row.color(false), 0xFF808080u);
        EXPECT_EQ(std::string(row.count_text().view()), std::to_string(c.youriki));
    }
}

TEST_F(YourikiMenus, ARankTwoUpIsRaisedAtOnceAndPaidForBoth)
{
    io->dungeon = true; // the change effect is three sounds there
    add_companion(named, 20, 0);
    data::set_variable(data::var_money, 300);
    const auto menu = open_ranks(named);
    shell.sounds.clear();
    input.fresh_input = true;
    menu->choose(menu->list->grid().GetItem(0, 1), *menu->list->row_data(1), input, true);
    EXPECT_EQ(data::valet_youriki_rank(named), 2);
    EXPECT_EQ(data::get_variable(data::var_money), 0);
    EXPECT_FALSE(input.fresh_input);
    EXPECT_EQ(menu->owner, nullptr) << "the rank menu closes";
    EXPECT_EQ(shell.sounds, (std::vector<std::string>{"ef064", "ef109", "ef802"}));
}

TEST_F(YourikiMenus, RefusedRanksTellWhyAndKeepTheMenu)
{
    add_companion(named, 30, 1);
    data::set_variable(data::var_money, 250);
    const auto menu = open_ranks(named);
    for (const int row : {0, 2}) {
        menu->choose(nullptr, *menu->list->row_data(row), input, true);
        boxes.notice_closes.back()();
    }
    EXPECT_EQ(boxes.notices, (std::vector<std::string>{"Reached.", "Too dear."}));
    EXPECT_EQ(data::valet_youriki_rank(named), 1);
    EXPECT_NE(menu->owner, nullptr);

    // The data changed since the build: the rank cannot be paid any more.
    data::set_variable(data::var_money, 0);
    shell.sounds.clear();
    menu->choose(nullptr, *menu->list->row_data(1), input, true);
    EXPECT_EQ(shell.sounds, std::vector<std::string>{"se003"});
    EXPECT_EQ(data::valet_youriki_rank(named), 1);
}

TEST_F(YourikiMenus, TheResetAsksThenStartsOverAndClosesOnceTheNoticeIsRead)
{
    add_companion(named, 30, 2);
    data::set_variable(data::var_money, 0);
    auto menu = open_ranks(named);
    shell.sounds.clear();
    menu->choose(nullptr, *menu->list->row_data(3), input, true);
    ASSERT_EQ(boxes.queries, std::vector<std::string>{"Reset Newt?/"});
    boxes.answer(false);
    EXPECT_EQ(data::valet_youriki_rank(named), 2);
    EXPECT_NE(menu->owner, nullptr);

    menu->choose(nullptr, *menu->list->row_data(3), input, true);
    boxes.answer(true);
    EXPECT_EQ(data::valet_youriki_rank(named), 0);
    EXPECT_EQ(data::get_variable(data::var_money), 0) << "nothing is paid back";
    EXPECT_EQ(boxes.notices, std::vector<std::string>{"Newt starts over."});
    EXPECT_EQ(shell.sounds, (std::vector<std::string>{"se001", "se001", "ef098"}));
    EXPECT_NE(menu->owner, nullptr);
    boxes.notice_closes.back()();
    EXPECT_EQ(menu->owner, nullptr);

    // Nothing to reset: a notice alone.
    menu = open_ranks(named);
    menu->choose(nullptr, *menu->list->row_data(3), input, true);
    EXPECT_EQ(boxes.notices.back(), "Nothing to reset.");
}

TEST_F(YourikiMenus, ChoosingACompanionOpensItsRankMenuAndTheCursorPreviewsTheRank)
{
    add_companion(named, 20, 0);
    data::set_variable(data::var_money, 300);
    list = open_menu<youriki_menu_t::plugin_t>();
    EXPECT_EQ(list->list->title(), "Youriki");
    const youriki_menu_t::data_t row(camp(), list, named);
    shell.sounds.clear();
    menu2::CMenu2Item* item = list->list->grid().GetItem(0, 0);
    EXPECT_EQ(row.choose(*list, item, input, false), 0);
    EXPECT_EQ(shell.sounds, std::vector<std::string>{"se001"});
    EXPECT_EQ(item->colour, 0xFF40FF80u);
    const auto ranks = youriki_menu_t::current.lock();
    ASSERT_TRUE(ranks);

    // The panel previews the money the rank under the cursor takes.
    menu_node_t::holders_t holders;
    ranks->on_cursor(ranks->list->row_data(1), holders);
    EXPECT_FALSE(holders.empty());
    ASSERT_FALSE(panel->previews.empty());
    EXPECT_EQ(panel->previews.back().lock()->delta, -300);
}

} // namespace
} // namespace orvane::camp::test
