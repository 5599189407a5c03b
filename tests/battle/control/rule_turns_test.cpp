// The player's commands driven through the floor controller with the game's rules behind the
// turn step, from the kit's seeds: a step, an attack, a standstill and a step give a fixed
// transcript of orders, units and streams. Every played turn pushes the same command chains
// whether its orders go into the recording presentation or into the real one (the facade over
// its drivers): one golden of the chains per turn serves both. The real one first plays the
// floor's arrival, which makes the player's panel, so the turns' status and log commands reach the
// HUD; no line they log reports a fault.
#include "battle/control/controller_fixture.h"

#include "battle/act/action/action.h"
#include "battle/kit/chain_dump.h"
#include "battle/kit/golden.h"
#include "battle/kit/order_dump.h"
#include "battle/kit/stream_audit.h"
#include "battle/kit/tracing_presentation.h"
#include "battle/logic/commands/turn_command.h"
#include "battle/logic/ranges/range_targets.h"
#include "battle/logic/rules/game_rules.h"
#include "battle/system/party/arrival.h"
#include "battle/system/world/system.h"
#include "battle/turn/step/game_turn_rules.h"
#include "battle/unit/player_unit.h"
#include "battle/unit/unit.h"
#include "data/record/run_records.h"
#include "foundation/log/log.h"
#include "interface/commands/presentation/interface.h"
#include "interface/driver/container.h"
#include "interface/hud/cockpit/cockpit.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

using namespace orvane;
using namespace orvane::test;

namespace {

constexpr std::int32_t east = 2;

const std::filesystem::path goldens = ORVANE_CONTROL_GOLDENS;

// Where the played orders go: the recording presentation or the real one.
enum class shown_by { recording, facade };

std::string shown_name(const testing::TestParamInfo<shown_by>& info)
{
    return info.param == shown_by::recording ? "Recording" : "Facade";
}

// The fixture's floor has no data folder: the presentation's lookups of these tables find no file,
// once each in the test program, and the text table says so again.
bool reports_absent_table(const std::string& line)
{
    for (const char* table : {"btImage", "btChCode", "btActor", "btText", "btSingly"})
        if (line.starts_with("File not found.") && line.find(std::string("\\") + table + ".dat\"") != std::string::npos)
            return true;
    return line == "battle\\btText(125): warning: btText load error.";
}

// Every line logged since the log was last started that reports a fault, but for the absent tables.
std::vector<std::string> logged_faults()
{
    std::vector<std::string> faults;
    std::istringstream log(read_log_file().value_or(""));
    for (std::string line; std::getline(log, line);) {
        if (line.ends_with('\r'))
            line.pop_back();
        std::string lower = line;
        for (char& c : lower)
            c = char(std::tolower(static_cast<unsigned char>(c)));
        const bool fault = lower.find("error") != std::string::npos || lower.find("not found") != std::string::npos;
        if (fault && !reports_absent_table(line))
            faults.push_back(line);
    }
    return faults;
}

class RuleTurns : public ControllerTest, public testing::WithParamInterface<shown_by> {
protected:
    void SetUp() override
    {
        if (GetParam() == shown_by::facade)
            tracing.emplace();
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
        if (tracing) {
            log_start();
            battle::play_arrival(system(), dynamic_cast<battle::unit::player_unit_t*>(&player()));
            drive_to_idle();
            ASSERT_NE(facade().impl->cockpit->pc_drawer, nullptr) << "the arrival makes the player's panel";
        }
    }

    void TearDown() override
    {
        ControllerTest::TearDown();
        tracing.reset();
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

    // What the presentation has written so far; its pushes are among the lines.
    const std::vector<std::string>& presentation_lines() const
    {
        return tracing ? tracing->pushes : presentation.calls;
    }

    // Drives one turn into the transcript; the chains its orders pushed must be the golden
    // `chains`.
    void play(const std::string& name, const std::string& chains,
              const std::function<void(battle::order_list_t&)>& drive)
    {
        const std::size_t mark = presentation_lines().size();
        log_start();
        battle::order_list_t orders;
        drive(orders);
        transcript += name + "\n" + dump_orders(orders) + units();
        acknowledge_turn();
        expect_golden(goldens / "chains" / (chains + ".txt"), chain_dump(presentation_lines(), mark));
        if (tracing) {
            drive_to_idle();
            EXPECT_EQ(logged_faults(), std::vector<std::string>{}) << name;
        }
    }

    // The real presentation's drivers played until every command of the turn has finished.
    void drive_to_idle()
    {
        Interface::interface_t& shown = facade();
        const auto idle = [&shown] { return shown.main_driver->is_idle() && shown.second_driver->is_idle(); };
        for (int tenth = 0; tenth < 600 && !idle(); ++tenth)
            system().advance_frame(nullptr, false, 0.1);
        EXPECT_TRUE(shown.main_driver->is_idle()) << "a command left in the main driver";
        EXPECT_TRUE(shown.second_driver->is_idle()) << "a command left in the second driver";
    }

    Interface::interface_t& facade()
    {
        auto* shown = dynamic_cast<Interface::interface_t*>(system().interface.get());
        if (!shown)
            throw std::logic_error("the floor is shown by the recording presentation");
        return *shown;
    }

    info::skillinf_t attack{};
    std::string transcript;
    std::optional<tracing_presentation_port_t> tracing;
};

TEST_P(RuleTurns, AStepAnAttackAStandstillAndAStepGiveAFixedTranscript)
{
    play("step", "rule_turns_1_step",
         [&](battle::order_list_t& orders) { controller().drive_turn(orders, player(), false, input, east); });
    play("attack", "rule_turns_2_attack", [&](battle::order_list_t& orders) {
        controller().drive_record_turn(orders, player(), false, input,
                                       std::make_shared<battle::turn_command_t>(&attack, 0, std::weak_ptr<battle::unit::object_t>{},
                                                                                std::uint8_t(0)));
    });
    play("still", "rule_turns_3_still",
         [&](battle::order_list_t& orders) { controller().drive_still_turn(orders, player(), false, input, east); });
    play("step", "rule_turns_4_step",
         [&](battle::order_list_t& orders) { controller().drive_turn(orders, player(), false, input, east); });
    for (std::size_t i = 0; i < data::stream_count; ++i)
        transcript += "stream " + std::string(stream_name(i)) + " state=" +
                      std::to_string(data::dungeon_record().streams[i].x) + "\n";
    expect_golden(goldens / "rule_turns.txt", transcript);
}

INSTANTIATE_TEST_SUITE_P(ShownBy, RuleTurns, testing::Values(shown_by::recording, shown_by::facade), shown_name);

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

TEST_P(RuleSightWalk, FiveStepsThroughTwoRoomsGiveFixedSightOrders)
{
    for (int step = 1; step <= 5; ++step)
        play("step " + std::to_string(step), "sight_walk_" + std::to_string(step),
             [&](battle::order_list_t& orders) { controller().drive_turn(orders, player(), false, input, east); });
    expect_golden(goldens / "sight_walk.txt", transcript);
}

INSTANTIATE_TEST_SUITE_P(ShownBy, RuleSightWalk, testing::Values(shown_by::recording, shown_by::facade),
                         shown_name);

} // namespace
