// The player's commands driven through the floor controller with the game's rules behind the
// turn step, from the kit's seeds: a step, an attack, a standstill and a step give a fixed
// transcript of orders, units and streams.
#include "battle/control/controller_fixture.h"

#include "battle/act/action.h"
#include "battle/kit/golden.h"
#include "battle/kit/order_dump.h"
#include "battle/kit/stream_audit.h"
#include "battle/logic/commands/turn_command.h"
#include "battle/logic/ranges/range_targets.h"
#include "battle/logic/rules/game_rules.h"
#include "battle/system/system.h"
#include "battle/turn/game_turn_rules.h"
#include "battle/unit/unit.h"
#include "data/run_records.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

using namespace orvane;
using namespace orvane::test;

namespace {

constexpr std::int32_t east = 2;

class RuleTurns : public ControllerTest {
protected:
    void SetUp() override
    {
        ControllerTest::SetUp();
        battle::logic::install_game_rules();
        battle::install_game_turn_rules();
        port.steps = {{east, east}};
        // A plain blow at every foe on the floor.
        attack.id = 0x10000F51;
        attack.effect_kind = 2;
        attack.reach_range = battle::logic::range_id::whole_floor;
        attack.area_range = battle::logic::range_id::each_unit;
        attack.target_byte = 0x20; // foes
        attack.shape_byte = 0x04;
        attack.target_mask = 0xFF;
        for (std::int32_t& value : attack.values)
            value = info::unset_int;
        attack.reals[0] = 1.0f;
        attack.reals[1] = 0.0f;
        attack.reals[2] = 1.0f;
        attack.reals[3] = std::nanf("");
        attack.element = -1;
    }

    fixture_floor_t build_floor() override
    {
        return build_fixture_floor(system(), {"#######", "#p..e.#", "#######"},
                                   legend_t{.units = {{'p', {.race = 10, .side = 0x01, .facing = east}},
                                                      {'e', {.race = 20, .side = 0x0100, .hp = 20.0}}},
                                            .lowers = {}});
    }

    std::string units() const
    {
        std::string text;
        for (const auto& [letter, unit] : floor.units)
            text += std::string("unit ") + letter + " cell " + std::to_string(unit->area.x0) + "," +
                    std::to_string(unit->area.y0) + " facing " + std::to_string(unit->dir) + " hp " +
                    exact_real(unit->get_hp()) + "\n";
        return text;
    }

    info::skillinf_t attack{};
};

TEST_F(RuleTurns, AStepAnAttackAStandstillAndAStepGiveAFixedTranscript)
{
    std::string transcript;
    const auto command = [&](const char* name, const std::function<void(battle::order_list_t&)>& drive) {
        battle::order_list_t orders;
        drive(orders);
        transcript += std::string(name) + "\n" + dump_orders(orders) + units();
        acknowledge_turn();
    };
    command("step", [&](battle::order_list_t& orders) { controller().drive_turn(orders, player(), false, input, east); });
    command("attack", [&](battle::order_list_t& orders) {
        controller().drive_record_turn(orders, player(), false, input,
                                       std::make_shared<battle::turn_command_t>(&attack, 0, std::weak_ptr<battle::unit::object_t>{},
                                                                                std::uint8_t(0)));
    });
    command("still", [&](battle::order_list_t& orders) {
        controller().drive_still_turn(orders, player(), false, input, east);
    });
    command("step", [&](battle::order_list_t& orders) { controller().drive_turn(orders, player(), false, input, east); });
    for (std::size_t i = 0; i < data::stream_count; ++i)
        transcript += "stream " + std::string(stream_name(i)) + " state=" +
                      std::to_string(data::dungeon_record().streams[i].x) + "\n";
    expect_golden(std::filesystem::path(ORVANE_CONTROL_GOLDENS) / "rule_turns.txt", transcript);
}

// The player walks east from one room through a door into the next, where two foes wait.
class RuleSightWalk : public RuleTurns {
protected:
    fixture_floor_t build_floor() override
    {
        const legend_unit_t foe{.race = 20, .side = 0x0100, .hp = 20.0};
        return build_fixture_floor(system(), {"############", //
                                              "#...#.....e#", //
                                              "#p..+......#", //
                                              "#...#.....f#", //
                                              "############"},
                                   legend_t{.units = {{'p', {.race = 10, .side = 0x01, .facing = east}},
                                                      {'e', foe},
                                                      {'f', foe}},
                                            .lowers = {}});
    }
};

TEST_F(RuleSightWalk, FiveStepsThroughTwoRoomsGiveFixedSightOrders)
{
    std::string transcript;
    for (int step = 1; step <= 5; ++step) {
        battle::order_list_t orders;
        controller().drive_turn(orders, player(), false, input, east);
        transcript += "step " + std::to_string(step) + "\n" + dump_orders(orders) + units();
        acknowledge_turn();
    }
    expect_golden(std::filesystem::path(ORVANE_CONTROL_GOLDENS) / "sight_walk.txt", transcript);
}

} // namespace
