// The menu for the thing at hand over a fake party-state interface.
#include "camp/menus/items/item_menu_fixture.h"

#include "camp/menus/items/lower_menu.h"
#include "data/tables/lookups.h"

namespace orvane::camp::test {
namespace {

using namespace orvane::test;

constexpr std::int32_t snare = 0x01000001;

class LowerMenu : public ItemMenus {
protected:
    std::shared_ptr<lower_menu_t> open_menu(std::vector<data::item_t> items, bool with_entry = false)
    {
        underfoot_t at_hand;
        at_hand.items = std::move(items);
        if (with_entry)
            at_hand.features.push_back(&entry);
        return pre_shared::make_pre_shared<lower_menu_t>(camp(), opener.lock()->path, at_hand);
    }
    static std::vector<std::string> rows_of(lower_menu_t& menu)
    {
        std::vector<std::string> rows = list_rows(*menu.list);
        for (std::string& row : rows)
            if (row.rfind("marker|", 0) == 0)
                row = row.substr(6);
        return rows;
    }

    info::unitinf_t entry = [] {
        info::unitinf_t row{};
        row.id = snare;
        row.kind = 3;
        return row;
    }();
};

TEST_F(LowerMenu, TheRowsFollowTheSubjectItemsWinOverEntries)
{
    struct case_t {
        const char* name;
        std::vector<data::item_t> items;
        bool entry;
        bool enabled;
        std::vector<std::string> rows;
    };
    const case_t cases[] = {
        {"plain goods and an entry", {stack(second_of_g1, 1), stack(herb, 2)}, true, true,
         {"title gem", "T109|109", "T112|112", "T114|114", "T113|113", "T116|116", "T117|117", "|58"}},
        {"kind-6 goods offer neither use nor equip", {stack(herb, 2)}, false, true,
         {"title herb", "T112|112", "T114|114", "T113|113", "T116|116", "T117|117", "|58"}},
        {"equipment, nothing allowed", {worn(sword, 0)}, false, false,
         {"title sword", "T110|-110|grey", "T112|-112|grey", "T114|-114|grey", "T113|-113|grey", "T116|-116|grey",
          "T117|-117|grey", "|58"}},
        {"only an entry", {}, true, true, {"title snare", "T149|149", "|58"}},
        {"nothing at hand", {}, false, true, {"|58"}},
    };
    open_camp();
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        io->usable = io->equippable = io->acts = io->takeable = io->exchangeable = io->workable = c.enabled;
        const std::shared_ptr<lower_menu_t> menu = open_menu(c.items, c.entry);
        EXPECT_EQ(rows_of(*menu), c.rows);
        EXPECT_EQ(menu->redraw_on_member_switch, c.items.empty() || !c.items.front().is_equipment());
        if (menu->owner)
            menu->apply_result(result::close, input);
    }
}

TEST_F(LowerMenu, ASuccessfulCommandIsSavedBeforeItsResultAndAFailedOneNot)
{
    struct case_t {
        const char* name;
        std::vector<data::item_t> items;
        std::int64_t value;
        command_outcome_t outcome;
    };
    const case_t cases[] = {
        {"pick up", {stack(herb, 2)}, 116, 2, false, {"pick up 6000001", "save (menu open)"}, {"se001"}, {}, false},
        {"pick up with its own sound", {stack(herb, 2)}, 116, 2, true, {"pick up 6000001", "save (menu open)"}, {}, {},
         false},
        {"use", {stack(second_of_g1, 1)}, 109, 6, false, {"use at hand A000002", "save (menu open)"}, {"se001"}, {},
         false},
        {"equip, answered with a rebuild", {worn(sword, 0)}, 110, 1, false,
         {"equip at hand 7000001", "save (menu open)", "can equip at hand"}, {"se001"}, {}, true},
        {"the third action", {stack(herb, 2)}, 114, 6, false, {"action at hand 6000001 2", "save (menu open)"},
         {"se001"}, {}, false},
        {"a refused pick-up", {stack(herb, 2)}, 116, -1, false, {"pick up 6000001"}, {"se003"}, {"why 116"}, true},
        {"a disabled row", {stack(herb, 2)}, -116, 2, false, {}, {"se003"}, {"why 116"}, true},
        {"an entry's command makes no sound here", {}, 149, 6, false, {"work 1000001", "save (menu open)"}, {}, {},
         false},
        {"a command without its subject", {}, 110, 2, false, {}, {"se003"}, {"why 110"}, true},
    };
    notices_t notices;
    save_watch_t saves(log);
    open_camp(false);
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        io->answer = c.outcome.answer;
        io->plays_own_sound = c.outcome.own_sound;
        const std::shared_ptr<lower_menu_t> menu = open_menu(c.items, true);
        saves.watched = menu;
        log.clear();
        shell.sounds.clear();
        notices.shown.clear();
        menu->choose(nullptr, any::CAny(c.value), input, false);
        std::erase_if(log, [](const std::string& line) { return line.rfind("preview", 0) == 0; });
        EXPECT_EQ(log, c.outcome.calls);
        EXPECT_EQ(shell.sounds, c.outcome.sounds);
        EXPECT_EQ(notices.shown, c.outcome.notices);
        EXPECT_EQ(menu->owner != nullptr, c.outcome.stays_open);
        // Result 6 closes the whole camp.
        if (camp_holder().body)
            camp_holder().body->Release();
        open_camp(false);
    }
}

TEST_F(LowerMenu, TheCloseMarkerCancels)
{
    open_camp();
    const std::shared_ptr<lower_menu_t> menu = open_menu({stack(herb, 2)});
    shell.sounds.clear();
    menu->choose(nullptr, any::CAny(std::int64_t{58}), input, false);
    EXPECT_EQ(shell.sounds, std::vector<std::string>{"se002"});
    EXPECT_EQ(menu->owner, nullptr);
}

TEST_F(LowerMenu, TheBalloonKeepsTheItemsPassivesAndTheCursorPreviewsTheCommand)
{
    open_camp();
    const std::shared_ptr<lower_menu_t> menu = open_menu({stack(second_of_g1, 1)});
    EXPECT_EQ(log, (log_t{"balloon shown", "backdrop 0", "passives A000002 +0", "text 109", "help 109 for A000002"}));
    log.clear();
    menu->on_cursor(menu->list->row_data(1), menu->holders);
    EXPECT_EQ(log, (log_t{"text 112", "preview 10000020 with none"}));

    facility->balloon_wanted = false;
    set_inventory({worn(sword, member, 2)});
    const std::shared_ptr<lower_menu_t> raise = open_menu({stack(whetstone, 1)});
    log.clear();
    raise->on_cursor(raise->list->row_data(0), raise->holders);
    EXPECT_EQ(log, (log_t{"preview A200001", "status 7000001 owner 0 level 5 compared change 3",
                          "help 109 for A200001"}));
}

TEST_F(LowerMenu, AMemberSwitchRebuildsOnlyWhileTheEquipRowIsShown)
{
    open_camp();
    const std::shared_ptr<lower_menu_t> weapon = open_menu({worn(sword, 0)});
    log.clear();
    weapon->on_switch_player(other_member);
    EXPECT_EQ(std::count(log.begin(), log.end(), "can equip at hand"), 1);

    const std::shared_ptr<lower_menu_t> goods = open_menu({stack(herb, 1)});
    log.clear();
    goods->on_switch_player(other_member);
    EXPECT_EQ(std::count(log.begin(), log.end(), "can equip at hand"), 0);
    EXPECT_FALSE(log.empty());
}

} // namespace
} // namespace orvane::camp::test
