// The facade's HUD entries: values captured at the call and drawers looked up when the command
// runs, the floor's status drawers, the hungry share of btConfig 27, the companions' panels by
// unit and by key, the DP kept without a panel, the caption at once, and the floor-wide states'
// overlays.
#include "data/tables/tables.h"
#include "interface/hud/panels/caption_drawer.h"
#include "interface/hud/panels/corner_drawers.h"
#include "interface/hud/panels/dp_drawer.h"
#include "interface/hud/overlays/image_overlays.h"
#include "interface/hud/panels/mp_drawer.h"
#include "interface/hud/panels/pc_drawer.h"
#include "interface/hud/panels/vl_drawer.h"
#include "interface/hud/status_fixture.h"
#include "ui/widget/image_text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

using namespace orvane;
using namespace orvane::test;

namespace {

using battle::presentation_command_ptr;

// "btUnit" beside the test program: unit rows and the actor rows they show.
class unit_rows_file {
public:
    explicit unit_rows_file(const std::vector<std::pair<std::int32_t, std::int32_t>>& rows)
        : file_("btUnit", bytes(rows))
    {
        info::unit_table().unload();
    }
    ~unit_rows_file() { info::unit_table().unload(); }

private:
    static std::string bytes(const std::vector<std::pair<std::int32_t, std::int32_t>>& rows)
    {
        std::vector<info::unitinf_t> made;
        for (const auto& [id, graphic] : rows) {
            info::unitinf_t row{};
            row.id = id;
            row.graphic_id = graphic;
            made.push_back(row);
        }
        std::vector<std::uint8_t> raw(made.size() * sizeof(info::unitinf_t));
        std::memcpy(raw.data(), made.data(), raw.size());
        const std::vector<std::uint8_t> table = write_fld_table(sizeof(info::unitinf_t), raw);
        return std::string(table.begin(), table.end());
    }
    data_folder_file file_;
};

constexpr std::int32_t player_row = 500;
constexpr std::int32_t valet_row = 600;
constexpr std::int32_t player_face = 10;
constexpr std::int32_t valet_face = 20;

class HudEntries : public StatusTest {
protected:
    void run(const presentation_command_ptr& command)
    {
        facade->main_container()->push(command);
        step(0.01);
    }
    void open_floor(std::int32_t floor = 3)
    {
        battle::floor_caption_t caption;
        caption.unit = player_row;
        caption.level = 4;
        caption.status = {30, 60, 2, 6, 40, 100};
        caption.floor = floor;
        run(facade->update_floor_caption(caption));
    }
    std::shared_ptr<Interface::vl_drawer_t> add_valet(std::int32_t unit, double hp = 10, double max_hp = 20)
    {
        run(facade->add_valet_cockpit(unit, valet_row, 3, hp, max_hp, 0, false));
        return cockpit->find_valet_by_unit(unit);
    }

    actor_rows_file rows{{{.id = player_face, .kind = 'A', .number = 10}, {.id = valet_face, .kind = 'A', .number = 20}}};
    unit_rows_file units{{{player_row, player_face}, {valet_row, valet_face}}};
};

TEST_F(HudEntries, TheFloorCaptionMakesTheStatusDrawersWithTheLeadersPortrait)
{
    open_floor();
    ASSERT_NE(cockpit->pc_drawer, nullptr);
    EXPECT_EQ(cockpit->pc_drawer->character, player_face);
    EXPECT_EQ(cockpit->pc_drawer->level_text->value(), 4);
    EXPECT_EQ(cockpit->pc_drawer->max_hp, 60);
    EXPECT_EQ(cockpit->mp_drawer->mp, 2);
    EXPECT_EQ(cockpit->mp_drawer->pips.size(), 6u);
    EXPECT_EQ(cockpit->tp_drawer->number->value(), 40);
    EXPECT_EQ(cockpit->floor_drawer->floor, 3);
}

TEST_F(HudEntries, ValuesAreTakenAtTheCallAndDrawersLookedUpWhenTheCommandRuns)
{
    // Built before the drawers exist, run after they were made: the drawer gets the value.
    double hp = 12;
    const presentation_command_ptr early = facade->set_pc_hp(hp, 60);
    hp = 50;
    open_floor();
    run(early);
    EXPECT_EQ(cockpit->pc_drawer->hp.target, 12);

    // A drawer gone in between is skipped.
    const presentation_command_ptr orphan = facade->set_pc_level(9);
    const presentation_command_ptr mp = facade->set_pc_mp(1, 6, false);
    cockpit->pc_drawer.reset();
    cockpit->mp_drawer.reset();
    run(orphan);
    run(mp);
    EXPECT_EQ(cockpit->pc_drawer, nullptr);

    // A command never run changes nothing.
    open_floor();
    const presentation_command_ptr dropped = facade->set_pc_level(8);
    EXPECT_EQ(cockpit->pc_drawer->level, 4);
}

TEST_F(HudEntries, ThePlayerEntriesChangeOnlyWhatDiffers)
{
    open_floor();
    run(facade->set_pc_level(7));
    EXPECT_EQ(cockpit->pc_drawer->level_text->value(), 7);
    run(facade->set_pc_face(valet_face));
    EXPECT_EQ(cockpit->pc_drawer->character, valet_face);
    run(facade->set_mp_gauge(9, 5));
    EXPECT_EQ(cockpit->mp_drawer->mp, 5); // clamped to the maximum
    EXPECT_EQ(cockpit->mp_drawer->pips.size(), 5u);
    const auto children = [&] {
        int count = 0;
        cockpit->mp_drawer->children.for_each([&](auto&) { ++count; });
        return count;
    };
    const int before = children();
    run(facade->flash_mp(2));
    EXPECT_EQ(children(), before + 1);
}

TEST_F(HudEntries, TheHungryShareIsComparedInWholePercentsWithoutTheEntryOnlyEmptyIsLow)
{
    struct case_t {
        const char* share; // null: no entry
        std::int32_t tp;
        bool low;
    };
    const case_t cases[] = {
        {"0.3", 30, true}, {"0.3", 31, false}, {"0.3", 0, true}, {"0.3", -4, true},
        {"0.25", 25, true}, {"0.25", 26, false}, {nullptr, 0, true}, {nullptr, 1, false}, {nullptr, -1, true},
    };
    for (const case_t& c : cases) {
        if (c.share)
            write_config_entries({{27, c.share}});
        else
            write_config_entries({});
        EXPECT_EQ(Interface::tp_is_low(c.tp), c.low) << (c.share ? c.share : "none") << " at " << c.tp;
    }
}

TEST_F(HudEntries, TheTpDrawerTakesItsValueWithOrWithoutAnActor)
{
    open_floor();
    run(facade->set_pc_tp(77, 55, 100, true)); // no actor for unit 77
    EXPECT_EQ(cockpit->tp_drawer->value.target, 55);
    cockpit->tp_drawer.reset();
    run(facade->set_pc_tp(77, 20, 100));
    SUCCEED();
}

TEST_F(HudEntries, ACompanionsPanelShowsItsRowsPortraitAndIsFoundByUnitAndByKey)
{
    const auto panel = add_valet(31);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->key, valet_face);
    EXPECT_EQ(panel->level, 3);
    EXPECT_EQ(cockpit->find_valet_by_key(valet_face), panel);

    run(facade->set_valet_hp(31, 15, 20));
    EXPECT_EQ(panel->hp.target, 15);
    run(facade->set_valet_hp_by_key(valet_face, 5, 30));
    EXPECT_EQ(panel->hp.target, 5);
    EXPECT_EQ(panel->max_hp, 30);
    run(facade->set_valet_level(31, 6));
    EXPECT_EQ(panel->level, 6);
    run(facade->set_valet_level_by_key(valet_face, 8));
    EXPECT_EQ(panel->level, 8);

    // Neither a unit without a panel nor key 0 finds one.
    for (const presentation_command_ptr& command :
         {facade->set_valet_hp(32, 1, 20), facade->set_valet_hp(0, 1, 20), facade->set_valet_hp_by_key(0, 1, 20),
          facade->set_valet_level(32, 1), facade->set_valet_level_by_key(0, 1)})
        run(command);
    EXPECT_EQ(panel->hp.target, 5);
    EXPECT_EQ(panel->level, 8);
}

TEST_F(HudEntries, ACompanionWithoutAUnitRowGetsNoPanel)
{
    run(facade->add_valet_cockpit(31, 999, 3, 10, 20, 0, false));
    EXPECT_EQ(cockpit->find_valet_by_unit(31), nullptr);
    EXPECT_TRUE(cockpit->valets_by_key.empty());
}

TEST_F(HudEntries, SettlingPutsThePanelsInTheirRowsAtOnce)
{
    const auto panel = add_valet(31);
    run(facade->settle_valet_cockpits());
    EXPECT_TRUE(cockpit->relocater.expired());
    EXPECT_EQ(panel->position.y, Interface::vl_drawer_t::row_y(1));
    EXPECT_EQ(panel->position.x, 0.0f);
    ASSERT_NE(cockpit->dp_panel.lock(), nullptr);
}

TEST_F(HudEntries, TheDpIsKeptWithoutAPanelAndShownByTheNextOne)
{
    deviltry_file deviltry(300);
    run(facade->set_dp_gauge(120));
    EXPECT_EQ(cockpit->dp_value, 120);
    add_valet(31);
    run(facade->settle_valet_cockpits());
    const auto dp = cockpit->dp_panel.lock();
    ASSERT_NE(dp, nullptr);
    EXPECT_EQ(dp->value.target, 120);
    run(facade->party_gauge(200, true));
    EXPECT_EQ(dp->value.target, 200);
    EXPECT_EQ(dp->value.shown_integer(), 200); // at once
}

TEST_F(HudEntries, ACaptionAtOnceShowsInTheSameFrameWhileItsOwnerLives)
{
    open_floor();
    auto owner = std::make_shared<int>(1);
    const presentation_command_ptr command = facade->set_caption(string_t("Hall"), owner, true);
    const std::weak_ptr<int> watched = owner;
    owner.reset();
    EXPECT_FALSE(watched.expired()); // the command holds it until it runs
    auto kept = watched.lock();
    facade->main_container()->push(command);
    EXPECT_EQ(cockpit->caption_drawer->layer->alpha, 1.0);
    EXPECT_EQ(cockpit->caption_drawer->captions.size(), 1u);

    // An empty text queues nothing.
    run(facade->set_caption(string_t(""), kept, true));
    EXPECT_EQ(cockpit->caption_drawer->captions.size(), 1u);
}

TEST_F(HudEntries, TheFieldStatesSwitchTheirOverlaysOnAndOff)
{
    run(facade->set_field_state(battle::field_state_shown::alert, true));
    const auto alert = cockpit->alert_overlay.lock();
    ASSERT_NE(alert, nullptr);
    EXPECT_TRUE(alert->repeat);
    run(facade->set_field_state(battle::field_state_shown::alert, false));
    EXPECT_FALSE(alert->repeat);

    run(facade->show_field_state(battle::field_state_shown::anacoustic));
    const auto silence = cockpit->anacoustic_overlay.lock();
    ASSERT_NE(silence, nullptr);
    EXPECT_TRUE(silence->repeat);

    // Off without an overlay changes nothing.
    cockpit->alert_overlay.reset();
    run(facade->show_alert(false));
    EXPECT_TRUE(cockpit->alert_overlay.expired());

    run(facade->set_miasma(2, true));
    EXPECT_NE(cockpit->miasma_overlay.lock(), nullptr);
}

TEST_F(HudEntries, ALogLineIsAddedWhenRunUnlessItsCancelFlagTurnedTrueMeanwhile)
{
    auto cancel = std::make_shared<bool>(false);
    const presentation_command_ptr cancelled = facade->log_ex(4, string_t("gone"), {}, cancel);
    const presentation_command_ptr kept = facade->log_ex(3, string_t("kept"), {}, std::make_shared<bool>(false));
    *cancel = true;
    run(cancelled);
    run(kept);
    run(facade->log(2, string_t("first")));
    run(facade->log_ex(5, string_t("plain"), {}));
    std::vector<std::string> texts;
    for (const battle::battle_log_entry_t& entry : facade->battle_log_entries())
        texts.push_back(std::to_string(entry.key) + " " + entry.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"2 first", "3 kept", "5 plain"}));
}

} // namespace
