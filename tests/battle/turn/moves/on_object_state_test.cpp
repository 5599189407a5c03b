#include "battle/turn/turn_fixture.h"

#include "battle/logic/commands/controllers.h"
#include "battle/turn/moves/on_object_state.h"
#include "battle/system/world/system.h"
#include "battle/unit/lower.h"
#include "data/tables/lookups.h"

#include <gtest/gtest.h>

#include <functional>

using namespace orvane;
using namespace orvane::test;

namespace {

constexpr std::int32_t stands_on_objects = 0x2C000D11; // kind 79
constexpr std::int32_t special_object_row = 1014;

class OnObjectState : public TurnTest {
protected:
    void SetUp() override
    {
        TurnTest::SetUp();
        build(party_and_two_foes(), party_legend());
    }
    // The special object on the cell of the unit.
    void put_object_under(const battle::unit::unit_t& unit)
    {
        const auto object = std::make_shared<battle::unit::lower_t>(battle::unit::make_object_init(
            &system(), *system().serial_counter, *info::find_unitinf(special_object_row), unit.area.x0,
            unit.area.y0));
        ASSERT_TRUE(system().lowers.add(object));
    }
};

TEST_F(OnObjectState, TheHandlerHearsEachChangeOnce)
{
    struct case_t {
        const char* what;
        bool kind79;
        std::int32_t state_before;
        bool object_under;
        bool poison_rain;
        std::vector<bool> heard; // two calls in a row
        std::int32_t state_after;
    };
    const case_t cases[] = {
        {"no kind 79, never on an object: never tested", false, 0, true, false, {}, 0},
        {"no kind 79, off before: not tested", false, -1, true, false, {}, -1},
        {"no kind 79 any more while on: off", false, 1, true, false, {false}, -1},
        {"stepping onto the object", true, -1, true, false, {true}, 1},
        {"the first test off the object", true, 0, false, false, {false}, -1},
        {"staying off", true, -1, false, false, {}, -1},
        {"poison rain counts as on", true, -1, false, true, {true}, 1},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.what);
        system().units.clear();
        system().lowers = {};
        build(party_and_two_foes(), party_legend());
        battle::unit::unit_t& foe = unit('e');
        if (c.kind79)
            foe.add_passive(source_of(stands_on_objects), 1.0);
        if (c.object_under)
            put_object_under(foe);
        system().world.poison_rain = c.poison_rain ? std::make_unique<std::int32_t>(2) : nullptr;
        battle::logic::log_t& controller = foe.controller();
        controller.tally = c.state_before;
        std::vector<bool> heard;
        const auto handler = [&heard](bool on) { heard.push_back(on); };
        for (int call = 0; call < 2; ++call)
            EXPECT_EQ(battle::logic::notify_on_object_change(foe, controller, handler),
                      call == 0 && !c.heard.empty());
        EXPECT_EQ(heard, c.heard);
        EXPECT_EQ(controller.tally, c.state_after);
    }
}

TEST_F(OnObjectState, AnEmptyHandlerIsRefusedBeforeTheStateChanges)
{
    battle::unit::unit_t& foe = unit('e');
    foe.add_passive(source_of(stands_on_objects), 1.0);
    put_object_under(foe);
    battle::logic::log_t& controller = foe.controller();
    controller.tally = -1;
    EXPECT_THROW(battle::logic::notify_on_object_change(foe, controller, {}), std::bad_function_call);
    EXPECT_EQ(controller.tally, -1);
    // Without a change an empty handler is never called.
    controller.tally = 1;
    EXPECT_FALSE(battle::logic::notify_on_object_change(foe, controller, {}));
}

TEST_F(OnObjectState, TheUpdateAloneWithoutKind79IsOff)
{
    battle::unit::unit_t& foe = unit('e');
    put_object_under(foe);
    battle::logic::log_t& controller = foe.controller();
    const auto first = battle::logic::update_on_object_state(foe, controller, false);
    EXPECT_TRUE(first.changed);
    EXPECT_FALSE(first.on);
    EXPECT_FALSE(battle::logic::update_on_object_state(foe, controller, false).changed);
    const auto on = battle::logic::update_on_object_state(foe, controller, true);
    EXPECT_TRUE(on.changed);
    EXPECT_TRUE(on.on);
}

} // namespace
