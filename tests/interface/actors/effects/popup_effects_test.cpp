// Pop-ups drawn by the effect engine: the number's effect and shown value (also for values no
// integer holds), where each pop-up stands over its unit, the word's sound, the overlay switch
// put back whatever it was and also when a play throws, and a row flashed on a unit.
#include "interface/actors/actor_fixture.h"
#include "interface/actors/recording_effect_port.h"
#include "interface/actors/singly_rows_fixture.h"

#include "battle/stratum/grid_world.h"
#include "interface/commands/command/command.h"
#include "interface/commands/effects/popup_effects.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace orvane;
using namespace orvane::test;

namespace {

constexpr std::int32_t largest = std::numeric_limits<std::int32_t>::max();
constexpr double infinity = std::numeric_limits<double>::infinity();
constexpr double nan_value = std::numeric_limits<double>::quiet_NaN();

TEST(PopupNumbers, TheSignChoosesTheEffectAndTheIntegerPartWithoutSignIsShown)
{
    const struct {
        double value;
        bool zero_is_negative;
        std::int32_t effect;
        std::int32_t number;
    } cases[] = {
        {12.7, false, 691, 12},
        {-3.2, false, 692, 3},
        {-3.2, true, 692, 3},
        {0.0, false, 691, 0},
        {0.0, true, 692, 0},
        {0.9, true, 691, 0},
        {-0.9, false, 692, 0},
        {nan_value, false, 691, 0},
        {nan_value, true, 692, 0},
        {infinity, true, 691, 0},
        {-infinity, false, 692, 0},
        {3.0e9, false, 691, largest},
        {-3.0e9, false, 692, largest},
        {-2147483648.0, false, 692, largest},
        {2147483647.9, false, 691, largest},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " " << c.zero_is_negative);
        const Interface::shown_number_t shown = Interface::shown_number(c.value, c.zero_is_negative);
        EXPECT_EQ(shown.effect, c.effect);
        EXPECT_EQ(shown.number, c.number);
    }
}

class PopupEffects : public with_recorded_effects<ActorTest> {
protected:
    // The command started by the driver; the plays it made.
    std::vector<recording_effect_port_t::play_t> run(const battle::presentation_command_ptr& command)
    {
        port.plays.clear();
        facade->main_container()->push(command);
        step(0.05);
        return port.plays;
    }

    actor_rows_file actor_rows{{{.id = 5, .kind = 'S', .number = 5, .height = 2.0f}}};
    singly_rows_file rows{{{.id = 1, .effect = 40, .height = 1.5f, .size = 3.0f, .height_rate = 9.0f, .size_rate = 9.0f},
                           {.id = 2, .effect = 65536},
                           {.id = 3, .effect = 65537, .height = 1.0f},
                           {.id = 4, .effect = 41}}};
};

TEST_F(PopupEffects, PopupsStandOverTheirUnitsActorOrOnTheCellWithoutOne)
{
    ASSERT_TRUE(facade->impl->actors.create_actor(record(8, 5, 3, 4)));
    const float height = facade->actor_size(8)[1];
    ASSERT_GT(height, 0.0f);
    const float extra_height = facade->impl->actors.actor_size(8, 1.5f)[1];
    const battle::cell_area_t area{3, 4, 4, 5};
    const battle::cell_area_t other{5, 4, 6, 5};
    const D3DXVECTOR3 up{0.0f, height, 0.0f};
    const D3DXVECTOR3 between = (cell_centre(3, 4) + cell_centre(5, 4)) * 0.5f;
    const struct {
        const char* name;
        battle::presentation_command_ptr command;
        std::int32_t effect;
        D3DXVECTOR3 position;
        std::int32_t number;
    } cases[] = {
        {"number", facade->pop_number_at(area, 8, -30, false), 692, cell_centre(3, 4) + up, 30},
        {"zero in the damage style", facade->pop_number_at(area, 8, 0, true), 692, cell_centre(3, 4) + up, 0},
        {"number without an actor", facade->pop_number_at(area, 9, 7, false), 691, cell_centre(3, 4), 7},
        {"word with sound", facade->pop_word_se_at(area, 8, true), 688, cell_centre(3, 4) + up, 0},
        {"word at a height", facade->pop_word_at(area, 8, 1.5f), 687, cell_centre(3, 4) + D3DXVECTOR3(0, extra_height, 0), 0},
        {"number between", facade->pop_number_between(area, other, 8, 12.7, false), 691, between + up, 12},
        {"number between without an actor", facade->pop_number_between(area, other, 9, -1e12, false), 692, between,
         largest},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto plays = run(c.command);
        ASSERT_EQ(plays.size(), 1u);
        EXPECT_EQ(plays[0].request.id, c.effect);
        expect_near(plays[0].request.position, c.position);
        EXPECT_EQ(plays[0].request.param1.i, c.number);
        EXPECT_EQ(plays[0].request.scale, 1.0f);
        EXPECT_EQ(plays[0].request.target, D3DXVECTOR3(0, 0, 0));
        EXPECT_EQ(plays[0].request.variant, 0);
        EXPECT_TRUE(plays[0].overlay);
    }
}

TEST_F(PopupEffects, TheWordsSoundPlaysOnlyWhenAskedFor)
{
    run(facade->pop_word_se_at({3, 4, 4, 5}, 8, false));
    EXPECT_TRUE(shell.sounds.empty());
    run(facade->pop_word_se_at({3, 4, 4, 5}, 8, true));
    EXPECT_EQ(shell.sounds, std::vector<std::string>{"se076"});
}

TEST_F(PopupEffects, TheOverlaySwitchIsPutBackWhateverItWasAlsoWhenThePlayThrows)
{
    for (const bool throwing : {false, true})
        for (const bool before : {false, true}) {
            SCOPED_TRACE(testing::Message() << throwing << before);
            port.throw_on_play = throwing;
            port.overlay = before;
            const auto command = Interface::pop_number(*facade->impl, {{0, 0, 0}, 5.0, false});
            if (throwing)
                EXPECT_THROW(command->function(), std::runtime_error);
            else
                command->function();
            ASSERT_FALSE(port.plays.empty());
            EXPECT_TRUE(port.plays.back().overlay);
            EXPECT_EQ(port.overlay, before);
        }
}

TEST_F(PopupEffects, AFlashedRowPlaysAtTheActorRaisedByTheRowsHeightAtItsSize)
{
    const auto actor = facade->impl->actors.create_actor(record(8, 5, 3, 4));
    ASSERT_TRUE(actor);
    const D3DXVECTOR3 standing = facade->impl->actors.actor_world_position(8);

    auto plays = run(facade->flash_unit(1, 8));
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].request.id, 40);
    expect_near(plays[0].request.position, standing + D3DXVECTOR3(0.0f, 1.5f, 0.0f));
    EXPECT_EQ(plays[0].request.scale, 3.0f) << "the rates are not used here";
    EXPECT_TRUE(plays[0].overlay);

    plays = run(facade->flash_unit(1, 9));
    ASSERT_EQ(plays.size(), 1u);
    expect_near(plays[0].request.position, {0.0f, 1.5f, 0.0f});

    plays = run(facade->flash_unit(4, 8));
    ASSERT_EQ(plays.size(), 1u);
    expect_near(plays[0].request.position, standing);
    EXPECT_EQ(plays[0].request.scale, 1.0f) << "no size given";

    EXPECT_TRUE(run(facade->flash_unit(3, 8)).empty());
    EXPECT_TRUE(run(facade->flash_unit(99, 8)).empty());

    const std::size_t nodes = mode->owned_nodes.size();
    EXPECT_TRUE(run(facade->flash_unit(2, 8)).empty());
    EXPECT_EQ(mode->owned_nodes.size(), nodes + 1) << "one white flash";
}

} // namespace
