// Driven turns on the sample dungeon's first floor with the sample's own items and traps: the
// player steps onto each floor object in turn and stands still once, every question answered
// no, until a trap takes the party off the floor, under the game's own rules. The turns' orders,
// the battle-log lines and questions, the inventory and the latest result are kept as a golden.
#include "battle/control/floor_start.h"
#include "battle/control/main.h"
#include "battle/keys/key_config.h"
#include "battle/kit/golden.h"
#include "battle/kit/order_dump.h"
#include "battle/logic/rules/game_rules.h"
#include "battle/logic/steps/step_tests.h"
#include "battle/system/party/player_lookup.h"
#include "battle/turn/step/game_turn_rules.h"
#include "battle/turn/step/turn_rules.h"
#include "battle/unit/lower.h"
#include "battle/unit/player_unit.h"
#include "core/input_info.h"
#include "core/inputter.h"
#include "data/items/item_list.h"
#include "data/record/run_records.h"
#include "sample_dungeon.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

using namespace orvane;

namespace {

class SampleTrapReplay : public test::SampleParty {
protected:
    void SetUp() override
    {
        SampleParty::SetUp();
        battle::logic::install_game_rules();
        battle::install_game_turn_rules();
        data::key_config().assign(data::KEYCFG::defaults());
        battle::first_press_time = 0.0;
        battle::save_pending = false;
    }
    void TearDown() override
    {
        if (const auto live = controller.lock())
            live->suicide();
        battle::install_turn_rules(nullptr);
        SampleParty::TearDown();
    }

    // The floor objects in the order the player visits them: the items, then the traps by
    // class, so that the floor exits come last.
    static std::vector<std::shared_ptr<battle::unit::lower_t>> visits(const battle::system_t& system)
    {
        std::vector<std::shared_ptr<battle::unit::lower_t>> objects;
        for (const battle::lower_map_t::entry_t& entry : system.lowers.entries)
            objects.push_back(entry.lower);
        std::stable_sort(objects.begin(), objects.end(), [](const auto& a, const auto& b) {
            const auto rank = [](const battle::unit::lower_t& lower) {
                return lower.race->is_trap() ? 1 + lower.race->trap_class() : 0;
            };
            return rank(*a) < rank(*b);
        });
        return objects;
    }

    // Sets the player beside the object, on a free cell straight off it where there is one,
    // and answers the step onto the object; -1 when no cell beside it is free.
    static std::int32_t stand_beside(battle::unit::unit_t& player, const stratum::cell_box& object)
    {
        for (const std::int32_t direction : {0, 2, 4, 6, 1, 3, 5, 7}) {
            const stratum::cell_box beside = battle::logic::moved_box(object, direction);
            if (!battle::logic::can_enter(player, battle::logic::move_mode::player, beside))
                continue;
            player.area = beside;
            const std::int32_t back = (direction + 4) % 8;
            if (battle::logic::can_step(player, back, battle::logic::move_mode::player))
                return back;
        }
        return -1;
    }

    std::weak_ptr<battle::main_t> controller;
};

TEST_F(SampleTrapReplay, StepsOntoTheSamplesItemsAndTrapsKeepTheirTranscript)
{
    battle::system_t& system = populated_floor();
    data::item_list_t::reset(data::item_list_id::inventory);
    system.input_info = std::make_shared<input_info::input_inf_t>();
    inputter::state_t input;
    input.input_info = system.input_info.get();
    input.window_active = input.on_top = input.advancing = input.fresh_input = true;
    const std::shared_ptr<battle::unit::player_unit_t> player = battle::get_player_unit(system);
    ASSERT_NE(player, nullptr);
    const auto objects = visits(system);
    ASSERT_TRUE(std::any_of(objects.begin(), objects.end(), [](const auto& o) { return o->race->is_item(); }));
    ASSERT_TRUE(std::any_of(objects.begin(), objects.end(), [](const auto& o) { return o->race->is_trap(); }));
    controller = battle::make_floor_controller(system);
    test::recording_presentation_t& shown = *presentation.made.back();

    std::string transcript;
    const auto follow_ups = [&] {
        for (int call = 0; call < 16 && !controller.expired() && controller.lock()->follow_up_phase < 4; ++call) {
            const std::size_t asked = shown.answers.size();
            controller.lock()->step_follow_up();
            for (std::size_t box = asked; box < shown.answers.size() && !controller.expired(); ++box)
                shown.answers[box](false);
        }
    };
    const auto turn = [&](const std::string& name, bool step, std::int32_t direction) {
        battle::order_list_t orders;
        if (step)
            controller.lock()->drive_turn(orders, *player, false, input, direction);
        else
            controller.lock()->drive_still_turn(orders, *player, false, input, direction);
        transcript += name + " at " + std::to_string(player->area.x0) + "," + std::to_string(player->area.y0) +
            '\n' + test::dump_orders(orders);
        follow_ups();
    };
    for (const auto& object : objects) {
        if (controller.expired())
            break;
        const std::int32_t direction = stand_beside(*player, object->place());
        ASSERT_NE(direction, -1) << object->race->id;
        char name[40];
        std::snprintf(name, sizeof name, "step %d onto 0x%08X", direction, std::uint32_t(object->race->id));
        turn(name, true, direction);
        if (object == objects.front() && !controller.expired())
            turn("still", false, direction);
    }
    for (const std::string& call : presentation.calls)
        if (call.find("log_ex ") != std::string::npos || call.starts_with("query_box "))
            transcript += (call.starts_with("#") ? call.substr(call.find(' ') + 1) : call) + '\n';
    for (const data::item_t& slot : data::item_list_t::unpack(data::item_list_id::inventory).slots)
        transcript += "item " + std::to_string(slot.id) + " x" + std::to_string(slot.count()) + '\n';
    const data::latest_result_t& result = data::unpack_latest_result();
    transcript += "result " + std::to_string(result.kind) + ' ' + std::to_string(result.value) + '\n';
    EXPECT_TRUE(controller.expired()) << "a floor exit ended the floor";
    test::expect_golden(std::filesystem::path(ORVANE_FLOOR_GOLDENS) / "sample_trap_replay.txt", transcript);
}

} // namespace
