// The floor's start: growing items, the difficulty's reveals, the entry presentation and the MP
// gauge.
#include "battle/kit/rule_test.h"
#include "battle/logic/commands/controllers.h"
#include "battle/stratum/stratum.h"
#include "battle/system/party/active_player.h"
#include "battle/system/floors/floor_lookups.h"
#include "battle/system/floors/floor_start_hooks.h"
#include "battle/system/world/system.h"
#include "battle/text/bt_text.h"
#include "battle/unit/enemy_unit.h"
#include "battle/unit/lower.h"
#include "battle/unit/player_unit.h"
#include "data/items/item_list.h"
#include "data/record/game_variables.h"
#include "data/record/run_records.h"
#include "data/tables/lookups.h"

#include <cstdint>
#include <string>
#include <vector>

using namespace orvane;

namespace {

constexpr std::int32_t growth_passive = 0x2C0000A0;     // 601 -> 600, step 30, maximum 80
constexpr std::int32_t rowless_growth = 0x2C0000A1;     // 610 -> no row
constexpr std::int32_t off_markers_passive = 0x2C0000A2; // kind 85

class recording_start_port_t : public battle::floor_start_port_t {
public:
    void on_initialized(battle::system_t&) override { calls.push_back("on_initialized"); }
    void start_controller(battle::system_t&, const std::shared_ptr<battle::unit::player_unit_t>& player) override
    {
        calls.push_back("start_controller " + std::to_string(player->unit_id));
    }
    std::vector<std::string> calls;
};

class save_requests_t : public battle::party_switch_port_t {
public:
    void request_pending_save() override { ++requests; }
    int requests = 0;
};

class FloorStart : public test::RuleTest {
protected:
    void SetUp() override
    {
        RuleTest::SetUp();
        battle::install_floor_start_port(&start);
        battle::install_party_switch_port(&saves);
        battle::reset_bt_text();
        battle::bt_text_table().needs_load = false;
        battle::bt_text_table().groups[battle::bt_text_name_group].texts[601] = "Seed";
        battle::bt_text_table().groups[battle::bt_text_message_group].texts[265] = "<item> grew";
    }
    void TearDown() override
    {
        battle::install_floor_start_port(nullptr);
        battle::install_party_switch_port(nullptr);
        battle::reset_bt_text();
        RuleTest::TearDown();
    }

    void build_floor(bool with_player)
    {
        test::legend_t legend;
        legend.units['p'] = {.race = 10, .side = 0x01};
        legend.units['e'] = {.race = 2050, .side = 0x0100};
        legend.units['h'] = {.race = 2050, .side = 0x0100};
        legend.units['k'] = {.race = 2050, .side = 0x0100};
        legend.lowers['t'] = {.race = 2010};
        legend.lowers['i'] = {.race = 600};
        floor = test::build_fixture_floor(system(), {"########", with_player ? "#p.ehk.#" : "#..ehk.#", "#..t.i.#", "########"},
                                          legend);
        seen = presentation.calls.size();
    }

    // The calls since the last look, without command numbers and container lines.
    std::vector<std::string> shown_since()
    {
        std::vector<std::string> made;
        for (; seen < presentation.calls.size(); ++seen) {
            const std::string& line = presentation.calls[seen];
            if (line.find(" into ") == std::string::npos && line.find(" after ") == std::string::npos)
                made.push_back(line.substr(line.find(' ') + 1));
        }
        return made;
    }

    static data::item_t slot(std::int32_t id, float growth, std::uint32_t flags)
    {
        data::item_t item(info::find_unitinf(id));
        item.rot = growth;
        item.flags = flags;
        return item;
    }

    recording_start_port_t start;
    save_requests_t saves;
    test::fixture_floor_t floor;
    std::size_t seen = 0;
};

TEST_F(FloorStart, GrowingItemsTurnByTheirGrowthAndGrowByTheStep)
{
    build_floor(true);
    floor.unit('p').add_passive(std::make_shared<data::passive_source_t>(data::passive_source_t{growth_passive}), 1.0);
    floor.unit('p').add_passive(std::make_shared<data::passive_source_t>(data::passive_source_t{rowless_growth}), 1.0);
    std::vector<data::item_t>& bag = data::item_list_t::change(data::item_list_id::inventory).slots;
    bag = {
        slot(601, 100, data::item_identified), // turns, logged
        slot(601, 0, 0),                      // never turns; grows to the step
        slot(601, 100, data::item_identified), // turns too, logged, no second effect
        slot(601, 100, 0),                    // turns unnoticed: not known
        slot(601, 70, 0x01),                  // equipment: no growth of its own
        slot(610, 60, 0),                     // its target has no row; capped at 80
        slot(300, 50, 0),                     // no passive for it
    };
    EXPECT_TRUE(battle::on_initialized_floor(system()));
    const struct {
        std::int32_t id;
        float growth;
    } expected[] = {{600, 0}, {601, 30}, {600, 0}, {600, 0}, {601, 30}, {610, 80}, {300, 50}};
    ASSERT_EQ(bag.size(), std::size(expected));
    for (std::size_t i = 0; i < bag.size(); ++i) {
        EXPECT_EQ(bag[i].id, expected[i].id) << i;
        EXPECT_EQ(bag[i].rot, expected[i].growth) << i;
    }
    EXPECT_EQ(bag[0].row, info::find_unitinf(600));
    EXPECT_EQ(shown_since(), (std::vector<std::string>{"log \"[ffff40]Seed[] grew\"", "named_effect ef098",
                                                       "log \"[ffff40]Seed[] grew\""}));
    // Growth 0 after a turn, so a second floor only grows the rest.
    EXPECT_FALSE(battle::on_initialized_floor(system()));
}

TEST_F(FloorStart, NoGrowthWithoutAPlayerOrUnderTheEnvironmentFlag)
{
    build_floor(false);
    std::vector<data::item_t>& bag = data::item_list_t::change(data::item_list_id::inventory).slots;
    bag = {slot(601, 100, 0)};
    EXPECT_FALSE(battle::on_initialized_floor(system()));
    build_floor(true);
    floor.unit('p').add_passive(std::make_shared<data::passive_source_t>(data::passive_source_t{growth_passive}), 1.0);
    *system().environment |= 1u << 10;
    EXPECT_FALSE(battle::on_initialized_floor(system()));
    EXPECT_EQ(bag[0].id, 601);
    EXPECT_EQ(bag[0].rot, 100.0f);
}

TEST_F(FloorStart, RevealsMarkWhatTheWordAsks)
{
    build_floor(true);
    const auto serial = [&](char letter) {
        return std::to_string(letter == 't' || letter == 'i' ? floor.lowers.find(letter)->second->unit_id
                                                             : floor.unit(letter).unit_id);
    };
    // h hides, k carries passive kind 85: neither is marked.
    auto& hider = dynamic_cast<battle::unit::enemy_unit_t&>(floor.unit('h'));
    hider.hides = true;
    hider.ai().hidden = true;
    floor.unit('k').add_passive(std::make_shared<data::passive_source_t>(data::passive_source_t{off_markers_passive}), 1.0);
    struct case_t {
        std::uint32_t byte;
        std::string marked; // empty: no marker command
    };
    const case_t cases[] = {
        {0x01, ""},
        {0x02, "[" + serial('e') + "]"},
        {0x04, "[" + serial('t') + "]"},
        {0x08, "[" + serial('i') + "]"},
        {0x0E, "[" + serial('e') + " " + serial('t') + " " + serial('i') + "]"},
        {0x00, ""},
    };
    for (const case_t& c : cases) {
        data::change_dungeon_record().reveal_word = c.byte << 8 | 0xFF;
        battle::apply_floor_reveals(system());
        EXPECT_EQ(shown_since(), c.marked.empty() ? std::vector<std::string>{} : std::vector<std::string>{"marker " + c.marked})
            << c.byte;
    }
}

TEST_F(FloorStart, RunStartPlaysTheCaptionThenStartsTheController)
{
    build_floor(true);
    data::set_variable(data::var_radar_mode, 3);
    system().world.anacoustic = std::make_unique<battle::world_state_t::timed_state_t>();
    battle::run_start(system());
    const std::string name(battle::get_floor_name(data::get_variable(data::var_floor_id)).view());
    std::vector<std::string> calls;
    for (std::size_t i = seen; i < presentation.calls.size(); ++i)
        calls.push_back(presentation.calls[i]);
    ASSERT_GE(calls.size(), 2u);
    const std::string caption = calls[0].substr(0, calls[0].find(' '));
    EXPECT_EQ(shown_since(), (std::vector<std::string>{"set_caption \"" + name + "\"", "wait 3", "release",
                                                       "show_field_state 1", "set_radar_mode 3",
                                                       "callback " + std::to_string(shown().callbacks.size())}));
    EXPECT_EQ(calls[1], caption + " into main");
    EXPECT_EQ(start.calls, std::vector<std::string>{"on_initialized"});
    EXPECT_EQ(saves.requests, 1);
    EXPECT_TRUE(system().run_started);
    EXPECT_EQ(system().fast_token_b, nullptr);
    shown().callbacks.back()();
    EXPECT_EQ(start.calls.back(), "start_controller " + std::to_string(floor.unit('p').unit_id));
}

TEST_F(FloorStart, RunStartWithoutAPlayerOnlyMarksTheRunStarted)
{
    build_floor(false);
    battle::run_start(system());
    EXPECT_EQ(shown_since(), std::vector<std::string>{"callback " + std::to_string(shown().callbacks.size())});
    EXPECT_EQ(start.calls, std::vector<std::string>{"on_initialized"});
    EXPECT_EQ(saves.requests, 0);
    EXPECT_TRUE(system().run_started);
}

TEST_F(FloorStart, TheMpGaugeShowsTheMpWithinTheMaximumAfterEverything)
{
    build_floor(false);
    battle::refresh_mp_gauge(system());
    EXPECT_EQ(shown_since(), std::vector<std::string>{});
    build_floor(true);
    data::set_variable(data::var_sp_max, 10);
    data::change_party_record().sp = 15;
    battle::refresh_mp_gauge(system());
    EXPECT_EQ(shown_since(), (std::vector<std::string>{"join_tails main", "set_mp_gauge 10 10"}));
}

} // namespace
