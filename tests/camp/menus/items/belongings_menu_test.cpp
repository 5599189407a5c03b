// The belongings list and its action menu over a fake party-state interface, then over the game
// record's own.
#include "camp/menus/items/item_menu_fixture.h"

#include "camp/menus/items/belongings_menu.h"
#include "camp/menus/items/item_pickers.h"
#include "camp/menus/lists/itemlike_menu.h"

#include <cmath>

namespace orvane::camp::test {
namespace {

using namespace orvane::test;

class Belongings : public ItemMenus {
protected:
    void TearDown() override
    {
        item_picker_maker() = nullptr;
        ItemMenus::TearDown();
    }

    std::shared_ptr<itemlike_menu_t> open_list()
    {
        return pre_shared::make_pre_shared<itemlike_menu_t>(
            camp(), opener.lock()->path, std::make_unique<belongings_menu_t::plugin_t>(camp(), 48), plain_choice());
    }
    // The action menu for the inventory slot, opened from `list`.
    std::shared_ptr<belongings_menu_t> open_actions(const std::shared_ptr<itemlike_menu_t>& list, std::int32_t index,
                                                    std::int32_t anchor_row = 0)
    {
        const data::item_t& slot = data::item_list_t::unpack(data::item_list_id::inventory).slots[std::size_t(index)];
        const belongings_menu_t::data_t row(camp(), slot, index);
        return pre_shared::make_pre_shared<belongings_menu_t>(camp(), list->path, row, anchor_row);
    }
    std::shared_ptr<belongings_menu_t> open_actions_for(data::item_t slot)
    {
        set_inventory({std::move(slot)});
        return open_actions(open_list(), 0);
    }
};

TEST_F(Belongings, TheListShowsTheInventoryWithItsCountAndCapacity)
{
    open_camp();
    set_inventory({stack(herb, 3), worn(sword, member)});
    const std::shared_ptr<itemlike_menu_t> list = open_list();
    EXPECT_EQ(list_rows(*list->list), (std::vector<std::string>{"title T48 2/15", "{00}{00}T66|66", "{00}herb|-",
                                                                "{05}sword|-", "{00}{00}T58|58"}));
    EXPECT_EQ(log.front(), "refresh identification");
}

TEST_F(Belongings, TheActionMenuOffersWhatTheItemAndThePlaceAllow)
{
    struct case_t {
        const char* name;
        bool dungeon;
        data::item_t slot;
        bool enabled;
        std::vector<std::string> rows;
        std::int32_t equip_mode;
        bool redraw_only;
    };
    const case_t cases[] = {
        {"goods in town", false, stack(herb, 1), true, {"title herb", "T109|109", "T58|58"}, 3, true},
        {"goods that cannot be used", false, stack(herb, 1), false, {"title herb", "T109|-109|grey", "T58|58"}, 0, true},
        {"an unworn weapon", false, worn(sword, 0), true, {"title sword", "T110|110", "T58|58"}, 1, false},
        {"another member's weapon", false, worn(sword, other_member), true, {"title sword", "T110|110", "T58|58"}, 1,
         false},
        {"the member's own weapon", false, worn(sword, member), true, {"title sword", "T111|111", "T58|58"}, 2, false},
        {"a weapon that cannot be taken off", false, worn(sword, member), false,
         {"title sword", "T111|-111|grey", "T58|58"}, 0, false},
        {"kind-6 goods in the dungeon", true, stack(herb, 1), true,
         {"title herb", "T112|112", "T114|114", "T113|113", "T115|115", "|58"}, 0, true},
        {"kind-10 goods in the dungeon", true, stack(second_of_g1, 1), true,
         {"title gem", "T109|109", "T112|112", "T114|114", "T113|113", "T115|115", "|58"}, 3, true},
        {"the own weapon in the dungeon, nothing allowed", true, worn(sword, member), false,
         {"title sword", "T111|-111|grey", "T112|-112|grey", "T114|-114|grey", "T113|-113|grey", "T115|-115|grey",
          "|58"},
         0, false},
    };
    open_camp();
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        io->dungeon = c.dungeon;
        io->usable = io->equippable = io->removable = io->acts = io->droppable = c.enabled;
        const std::shared_ptr<belongings_menu_t> menu = open_actions_for(c.slot);
        std::vector<std::string> rows = list_rows(*menu->list);
        // The marker row has no text cell of its own.
        for (std::string& row : rows)
            if (row.rfind("marker|", 0) == 0)
                row = row.substr(6);
        EXPECT_EQ(rows, c.rows);
        EXPECT_EQ(menu->equip_mode, c.equip_mode);
        EXPECT_EQ(menu->redraw_on_member_switch, c.redraw_only);
        camp_holder().body->Release();
        open_camp();
    }
}

TEST_F(Belongings, TheActionMenuRisesBesideLowRowsByAsMuchAsItsHeightLessOneRow)
{
    for (const std::size_t n : {1u, 2u, 5u, 6u})
        for (const std::int32_t anchor : {0, 3, 7, 14, 20}) {
            const double e = -(double(n) - 1.0) * 24.0;
            const double g = e == 0.0 ? 0.0 : anchor / 14.0 * e;
            const auto expected = std::int32_t(std::trunc(std::clamp(g, std::min(0.0, e), std::max(0.0, e))));
            EXPECT_EQ(action_menu_shift(n, anchor), expected) << n << " commands from row " << anchor;
        }
    EXPECT_EQ(action_menu_shift(5, 14), -96);
    EXPECT_EQ(action_menu_shift(5, 7), -48);

    open_camp();
    io->dungeon = true;
    set_inventory({stack(second_of_g1, 1)});
    const std::shared_ptr<itemlike_menu_t> list = open_list();
    const float top = open_actions(list, 0, 0)->list->outer_rect().top;
    const float raised = open_actions(list, 0, 14)->list->outer_rect().top;
    EXPECT_EQ(raised - top, float(action_menu_shift(5, 14)));
}

TEST_F(Belongings, ChoosingARowOpensTheActionMenuBesideItAndLightsTheRow)
{
    open_camp();
    set_inventory({stack(herb, 3), worn(sword, 0)});
    const std::shared_ptr<itemlike_menu_t> list = open_list();
    list->list->grid().Advance(0);
    list->list->grid().SetCursor(0, 2);
    const std::int32_t nodes = detail::live_node_count();
    shell.sounds.clear();
    list->choose(list->list->grid().GetItem(0, 2), *list->list->row_data(2), input, false);
    EXPECT_EQ(detail::live_node_count(), nodes + 1);
    EXPECT_EQ(shell.sounds, std::vector<std::string>{"se001"});
    EXPECT_EQ(list->list->grid().GetItem(0, 2)->colour, 0xFF40FF80u);
    EXPECT_EQ(list->anchor.row, 2);
    EXPECT_FALSE(input.fresh_input);
}

// A command that closes the action menu builds the list beneath again (its sort row's label, text
// 66, is read then).
TEST_F(Belongings, CommandsCallTheInterfaceSaveWhenTheyActedAndExplainRefusals)
{
    struct case_t {
        const char* name;
        bool dungeon;
        data::item_t slot;
        std::int64_t value;
        command_outcome_t outcome;
    };
    const case_t cases[] = {
        {"use", false, stack(second_of_g1, 1), 109, 1, false, {"use 0", "save (menu open)"}, {"se001"}, {}, true},
        {"equip", false, worn(sword, 0), 110, 2, false, {"equip 0", "save (menu open)", "text 66"}, {"se001"}, {},
         false},
        {"take off", false, worn(sword, member), 111, 2, false, {"unequip 0", "save (menu open)", "text 66"},
         {"se001"}, {}, false},
        {"the first action", true, stack(herb, 1), 112, 6, false, {"action 0 0", "save (menu open)"}, {"se001"}, {},
         false},
        {"the second action", true, stack(herb, 1), 113, 6, false, {"action 0 1", "save (menu open)"}, {"se001"}, {},
         false},
        {"the third action", true, stack(herb, 1), 114, 6, false, {"action 0 2", "save (menu open)"}, {"se001"}, {},
         false},
        {"a put-down that plays its own sound", true, stack(herb, 1), 115, 2, true,
         {"put down 0", "save (menu open)", "text 66"}, {}, {}, false},
        {"a refused equip", false, worn(sword, 0), 110, -1, false, {"equip 0"}, {"se003"}, {"why 110"}, true},
        {"a disabled row", false, stack(second_of_g1, 1), -109, 1, false, {}, {"se003"}, {"why 109"}, true},
        {"close", false, stack(second_of_g1, 1), 58, 1, false, {"save (menu open)", "text 66"}, {"se002"}, {},
         false},
    };
    notices_t notices;
    save_watch_t saves(log);
    open_camp();
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        io->dungeon = c.dungeon;
        io->answer = c.outcome.answer;
        io->plays_own_sound = c.outcome.own_sound;
        const std::shared_ptr<belongings_menu_t> opened = open_actions_for(c.slot);
        std::weak_ptr<belongings_menu_t> menu = opened;
        saves.watched = opened;
        log.clear();
        shell.sounds.clear();
        notices.shown.clear();
        opened->choose(nullptr, any::CAny(c.value), input, false);
        std::erase_if(log, [](const std::string& line) {
            return line.rfind("preview", 0) == 0 || line.rfind("passives", 0) == 0 || line.rfind("status", 0) == 0 ||
                   line.rfind("help", 0) == 0 || line.rfind("can equip", 0) == 0;
        });
        EXPECT_EQ(log, c.outcome.calls);
        EXPECT_EQ(shell.sounds, c.outcome.sounds);
        EXPECT_EQ(notices.shown, c.outcome.notices);
        EXPECT_EQ(opened->owner != nullptr, c.outcome.stays_open);
        camp_holder().body->Release();
        open_camp();
    }
}

TEST_F(Belongings, ASlotChangedByANestedActionIsRefusedAndTheListBuiltAgain)
{
    open_camp();
    set_inventory({stack(herb, 3), stack(second_of_g1, 1)});
    const std::shared_ptr<itemlike_menu_t> list = open_list();
    const std::shared_ptr<belongings_menu_t> menu = open_actions(list, 1);
    set_inventory({stack(herb, 3)});
    log.clear();
    shell.sounds.clear();
    menu->choose(nullptr, any::CAny(std::int64_t{109}), input, false);
    EXPECT_EQ(shell.sounds, std::vector<std::string>{"se003"});
    EXPECT_EQ(std::count(log.begin(), log.end(), "use 1"), 0);
    EXPECT_EQ(menu->owner, nullptr);
    EXPECT_EQ(list_rows(*list->list),
              (std::vector<std::string>{"title T48 1/15", "{00}{00}T66|66", "{00}herb|-", "{00}{00}T58|58"}));
}

// A picker that lists nothing, made for the use kind it was asked for.
class picker_plugin_t : public itemlike_plugin_t {
public:
    string_t title() override { return string_t("Pick"); }
    void fill(widget::menu::menu_t& list, itemlike_menu_t&) override { list.add_plain_row("target"); }
};

TEST_F(Belongings, UsesThatPickATargetOpenThePickerWhenOneIsInstalled)
{
    notices_t notices;
    open_camp();
    std::shared_ptr<belongings_menu_t> menu = open_actions_for(stack(appraiser, 1));
    shell.sounds.clear();
    menu->choose(nullptr, any::CAny(std::int64_t{109}), input, false);
    EXPECT_EQ(shell.sounds, std::vector<std::string>{"se003"});
    EXPECT_EQ(notices.shown, std::vector<std::string>{"why 109"});

    std::vector<std::string> asked;
    item_picker_maker() = [&asked](system_t&, std::int32_t kind, const picker_source_t& source) {
        asked.push_back(std::to_string(kind) + " " + hex(source.item->id) + " at " +
                        std::to_string(source.inventory_index) + (source.at_hand ? " at hand" : ""));
        return std::make_unique<picker_plugin_t>();
    };
    const std::int32_t nodes = detail::live_node_count();
    shell.sounds.clear();
    log.clear();
    menu->choose(nullptr, any::CAny(std::int64_t{109}), input, false);
    EXPECT_EQ(asked, std::vector<std::string>{"1 A100001 at 0"});
    EXPECT_EQ(shell.sounds, std::vector<std::string>{"se001"});
    EXPECT_EQ(detail::live_node_count(), nodes + 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "use 0"), 0);
}

TEST_F(Belongings, TheCursorPreviewsTheCommandAndExplainsItInTheBalloon)
{
    open_camp();
    set_inventory({stack(herb, 1)});
    const std::shared_ptr<itemlike_menu_t> list = open_list();
    log.clear();
    const std::shared_ptr<belongings_menu_t> menu = open_actions(list, 0);
    // The passives while the menu lives, then the first row's preview and help.
    EXPECT_EQ(log, (log_t{"passives 6000001 +0", "preview 10000020 with 6000001", "passives 6000001 +0",
                          "help 109 for 6000001"}));
    log.clear();
    io->dungeon = true;
    menu->rebuild();
    log.clear();
    menu->on_cursor(menu->list->row_data(0), menu->holders);
    EXPECT_EQ(log, (log_t{"preview 10000020 with 6000001"}));
    // The third action's skill has no row here: nothing to preview.
    log.clear();
    menu->on_cursor(menu->list->row_data(1), menu->holders);
    EXPECT_TRUE(log.empty());
}

TEST_F(Belongings, AMemberSwitchRebuildsOnlyForEquipment)
{
    open_camp();
    const std::shared_ptr<belongings_menu_t> weapon = open_actions_for(worn(sword, 0));
    log.clear();
    weapon->on_switch_player(other_member);
    EXPECT_EQ(std::count(log.begin(), log.end(), "can equip 0"), 1);

    const std::shared_ptr<belongings_menu_t> goods = open_actions_for(stack(herb, 1));
    log.clear();
    goods->on_switch_player(other_member);
    EXPECT_EQ(log, (log_t{"preview 10000020 with 6000001", "passives 6000001 +0", "help 109 for 6000001"}));
}

// Over the game record: equipping and taking off change the owner and save once.
class BelongingsInTown : public ItemMenus {
protected:
    std::shared_ptr<data::io_t> record_io = std::make_shared<data::io_t>();
};

TEST_F(BelongingsInTown, EquipAndTakeOffThroughTheGameRecord)
{
    save_watch_t saves(log);
    auto facility = std::make_shared<item_facility_t>(log, false);
    std::weak_ptr<fake_menu_t> first;
    facility->first_menu = [&first](system_t& system) {
        auto command = pre_shared::make_pre_shared<fake_menu_t>(system, node_path_t{}, 3, true);
        first = pre_shared::make_pre_shared<fake_menu_t>(system, command->path, 4);
    };
    ASSERT_EQ(open_camp_process(record_io, facility), 1);
    set_inventory({stack(herb, 2), worn(armour, 0)});
    auto list = pre_shared::make_pre_shared<itemlike_menu_t>(
        *running_camp(), first.lock()->path, std::make_unique<belongings_menu_t::plugin_t>(*running_camp(), 48),
        plain_choice());
    const auto actions_for = [&](std::int32_t index) {
        const belongings_menu_t::data_t row(*running_camp(), data::item_list_t::unpack(data::item_list_id::inventory).slots[1],
                                            index);
        return pre_shared::make_pre_shared<belongings_menu_t>(*running_camp(), list->path, row, 1);
    };

    auto equip = actions_for(1);
    EXPECT_EQ(list_rows(*equip->list), (std::vector<std::string>{"title armour", "T110|110", "T58|58"}));
    equip->choose(nullptr, any::CAny(std::int64_t{110}), input, false);
    EXPECT_EQ(data::item_list_t::unpack(data::item_list_id::inventory).slots[1].owner(), member);
    EXPECT_EQ(log, log_t{"save"});
    EXPECT_EQ(equip->owner, nullptr);
    EXPECT_EQ(shell.sounds.back(), "se001");
    EXPECT_EQ(list_rows(*list->list)[3], "{05}armour|-") << "the list beneath shows the wearer";

    log.clear();
    auto take_off = actions_for(1);
    EXPECT_EQ(list_rows(*take_off->list), (std::vector<std::string>{"title armour", "T111|111", "T58|58"}));
    take_off->choose(nullptr, any::CAny(std::int64_t{111}), input, false);
    EXPECT_EQ(data::item_list_t::unpack(data::item_list_id::inventory).slots[1].owner(), 0);
    EXPECT_EQ(log, log_t{"save"});
    EXPECT_EQ(list_rows(*list->list)[3], "{00}armour|-") << "the list beneath no longer shows a wearer";

    // Goods without a use in town refuse.
    const belongings_menu_t::data_t herb_row(*running_camp(), data::item_list_t::unpack(data::item_list_id::inventory).slots[0], 0);
    auto use = pre_shared::make_pre_shared<belongings_menu_t>(*running_camp(), list->path, herb_row, 0);
    EXPECT_EQ(list_rows(*use->list), (std::vector<std::string>{"title herb", "T109|-109|grey", "T58|58"}));
}

} // namespace
} // namespace orvane::camp::test
