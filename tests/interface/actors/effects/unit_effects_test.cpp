// Unit effect rows (btSingly): the row's fields at their offsets, where each effect goes and how
// large it is by the row's modes and the unit's volume, the automatic spot beside the unit, the
// plays by the row's sound flags with the engine's one step, the white flash and empty ids, the
// levels and the overlay switch put back when a play throws, and the facade's entries.
#include "interface/actors/actor_fixture.h"
#include "interface/actors/recording_effect_port.h"
#include "interface/actors/singly_rows_fixture.h"

#include "battle/stratum/grid_world.h"
#include "device/sound/volume.h"
#include "interface/actors/effects/unit_effect_play.h"
#include "interface/actors/effects/white_flash.h"
#include "interface/commands/effects/unit_effects.h"
#include "ui/widget/boxes.h"
#include "support/angles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace orvane;
using namespace orvane::test;

namespace {

using Interface::rs_volume_t;
using Interface::unit_effect_spot_t;
using Interface::unit_effect_units_t;

std::vector<unit_effect_spot_t> spots_of(const Interface::singlyinf_t& row, const stratum::cell_box& source,
                                         const std::vector<stratum::cell_box>& boxes,
                                         const Interface::volume_function_t& volume_of,
                                         const std::int32_t* unit_ids = nullptr)
{
    const unit_effect_units_t units{std::uint32_t(boxes.size()), unit_ids, 4, boxes.data(), 16};
    return Interface::unit_effect_spots(row, &source, units, volume_of);
}

Interface::volume_function_t fixed_volume(rs_volume_t volume)
{
    return [volume](rs_volume_t& out, std::int32_t) {
        out = volume;
        return true;
    };
}

TEST(SinglyRows, FieldsLieWhereTheFileFormatPutsThemAndRowsAreFoundById)
{
    const Interface::singlyinf_t row = singly_row(
        {.id = 33, .effect = 65536, .height = 1.5f, .size = 2.5f, .height_rate = 0.5f, .size_rate = 0.75f, .lift = 3.0f, .flags = 3});
    EXPECT_EQ(row.id, 33);
    EXPECT_EQ(row.effect, 65536);
    EXPECT_EQ(row.height, 1.5f);
    EXPECT_EQ(row.size, 2.5f);
    EXPECT_EQ(row.height_rate, 0.5f);
    EXPECT_EQ(row.size_rate, 0.75f);
    EXPECT_EQ(row.lift, 3.0f);
    EXPECT_EQ(row.flags, 3u);

    const singly_rows_file rows({{.id = 90, .effect = 9}, {.id = 36, .effect = 6}, {.id = -4, .effect = 4}});
    for (const auto& [id, effect] : {std::pair{90, 9}, std::pair{36, 6}, std::pair{-4, 4}}) {
        const Interface::singlyinf_t* found = Interface::find_singlyinf(id);
        ASSERT_NE(found, nullptr) << id;
        EXPECT_EQ(found->effect, effect);
    }
    EXPECT_EQ(Interface::find_singlyinf(37), nullptr);
}

class UnitEffectSpots : public ActorTest {};

TEST_F(UnitEffectSpots, TheUnitsRatesComeBeforeTheRowsValuesAndNothingGivenPlaysUnsized)
{
    const struct {
        const char* name;
        singly_row_source_t row;
        float height;
        float size;
        bool sized;
    } cases[] = {
        {"both heights, both sizes", {.height = 3.0f, .size = 3.0f, .height_rate = 0.5f, .size_rate = 2.0f}, 5.0f, 8.0f, true},
        {"absolute values", {.height = 3.0f, .size = 1.5f}, 3.0f, 1.5f, true},
        {"rates", {.height_rate = 0.25f, .size_rate = 0.5f}, 2.5f, 2.0f, true},
        {"height only", {.height = 1.0f}, 1.0f, 1.0f, false},
        {"zero height, zero size", {.height = 0.0f, .size = 0.0f}, 0.0f, 0.0f, true},
    };
    const stratum::cell_box box{3, 4, 4, 5};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Interface::singlyinf_t row = singly_row(c.row);
        const auto spots = spots_of(row, box, {box}, fixed_volume({4.0f, 10.0f}));
        ASSERT_EQ(spots.size(), 1u);
        expect_near(spots[0].position, cell_centre(3, 4) + D3DXVECTOR3(0.0f, c.height, 0.0f));
        EXPECT_EQ(spots[0].size, c.size);
        EXPECT_EQ(Interface::singly_row_sized(row), c.sized);
    }
}

// With both rates 1 a spot's height is the volume's height and its size the volume's width.
TEST_F(UnitEffectSpots, TheVolumeIsTheFunctionsAnswerWithDefaultsForNaNAndForNoAnswer)
{
    const Interface::singlyinf_t row = singly_row({.height_rate = 1.0f, .size_rate = 1.0f});
    const stratum::cell_box box{3, 4, 4, 5};
    const struct {
        const char* name;
        Interface::volume_function_t function;
        float width;
        float height;
    } cases[] = {
        {"an answer", fixed_volume({4.0f, 10.0f}), 4.0f, 10.0f},
        {"NaN width", fixed_volume({not_given, 10.0f}), 2.5f, 10.0f},
        {"NaN height", fixed_volume({4.0f, not_given}), 4.0f, 7.5f},
        {"no answer, written anyway",
         [](rs_volume_t& out, std::int32_t) {
             out = {9.0f, 9.0f};
             return false;
         },
         2.5f, 7.5f},
        {"no function", {}, 2.5f, 7.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto spots = spots_of(row, box, {box}, c.function);
        ASSERT_EQ(spots.size(), 1u);
        EXPECT_EQ(spots[0].position.y, c.height);
        EXPECT_EQ(spots[0].size, c.width);
    }
}

TEST_F(UnitEffectSpots, UnitsAreAskedForByTheirIdsEveryOneZeroWithoutIds)
{
    const Interface::singlyinf_t row = singly_row({.height_rate = 1.0f});
    std::vector<std::int32_t> asked;
    const auto recording = [&asked](rs_volume_t&, std::int32_t unit) {
        asked.push_back(unit);
        return false;
    };
    const std::vector<stratum::cell_box> boxes{{1, 1, 2, 2}, {2, 1, 3, 2}};
    const std::int32_t ids[] = {11, 12};
    spots_of(row, boxes[0], boxes, recording, ids);
    spots_of(row, boxes[0], boxes, recording);
    EXPECT_EQ(asked, (std::vector<std::int32_t>{11, 12, 0, 0}));
}

TEST_F(UnitEffectSpots, AbsentCellCoordinatesGiveNaNPositions)
{
    const auto spots = spots_of(singly_row({.height = 1.0f}), stratum::unset_cell_box, {stratum::unset_cell_box}, {});
    ASSERT_EQ(spots.size(), 1u);
    EXPECT_TRUE(std::isnan(spots[0].position.x));
    EXPECT_TRUE(std::isnan(spots[0].position.z));
}

// The offset from the unit's centre: 1.75 away on the ground, within 95 degrees of the way
// toward the source (or of -z with no other source), 1 to 6 above the ground.
void expect_beside(const unit_effect_spot_t& spot, const D3DXVECTOR3& centre, float toward_x, float toward_z)
{
    const float dx = spot.position.x - centre.x;
    const float dz = spot.position.z - centre.z;
    EXPECT_NEAR(std::hypot(dx, dz), 1.75f, 1e-4f);
    const float cosine = (dx * toward_x + dz * toward_z) / 1.75f;
    EXPECT_GE(cosine, std::cos(95.0f * pi / 180.0f) - 1e-4f);
    EXPECT_GE(spot.position.y, 1.0f);
    EXPECT_LE(spot.position.y, 6.0f);
    EXPECT_EQ(spot.size, 1.0f);
}

TEST_F(UnitEffectSpots, AnAutomaticSpotStandsBesideTheUnitOnTheSideOfItsSource)
{
    const Interface::singlyinf_t row = singly_row({});
    const stratum::cell_box box{6, 4, 7, 5};
    const D3DXVECTOR3 centre = cell_centre(6, 4);
    const std::vector<stratum::cell_box> boxes(200, box);
    const struct {
        const char* name;
        stratum::cell_box source;
        float toward_x, toward_z;
    } cases[] = {
        {"own box", box, 0.0f, -1.0f},
        {"a box with the same centre", {5, 3, 8, 6}, 0.0f, -1.0f},
        {"a source to the west", {2, 4, 3, 5}, -1.0f, 0.0f},
        {"a source to the south", {6, 8, 7, 9}, 0.0f, -1.0f},
        {"a source to the north", {6, 0, 7, 1}, 0.0f, 1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Interface::reset_unit_effect_random(0x1234567u);
        const auto spots = spots_of(row, c.source, boxes, {});
        ASSERT_EQ(spots.size(), boxes.size());
        float lowest = 10.0f, highest = 0.0f;
        for (const unit_effect_spot_t& spot : spots) {
            expect_beside(spot, centre, c.toward_x, c.toward_z);
            lowest = std::min(lowest, spot.position.y);
            highest = std::max(highest, spot.position.y);
        }
        EXPECT_LT(lowest, 1.5f) << "the band is used";
        EXPECT_GT(highest, 5.5f);
    }
}

TEST_F(UnitEffectSpots, TheSameSeedPlacesTheSameWay)
{
    const Interface::singlyinf_t row = singly_row({});
    const std::vector<stratum::cell_box> boxes{{1, 1, 2, 2}, {4, 4, 5, 5}, {8, 2, 9, 3}};
    Interface::reset_unit_effect_random(99);
    const auto first = spots_of(row, boxes[0], boxes, {});
    Interface::reset_unit_effect_random(99);
    const auto again = spots_of(row, boxes[0], boxes, {});
    ASSERT_EQ(first.size(), again.size());
    for (std::size_t index = 0; index < first.size(); ++index) {
        EXPECT_EQ(first[index].position, again[index].position) << index;
        EXPECT_EQ(first[index].size, again[index].size) << index;
    }
    EXPECT_NE(first[1].position.y, first[2].position.y) << "drawn afresh for every unit";
}

class UnitEffectPlays : public with_recorded_effects<ActorTest> {
protected:
    void SetUp() override
    {
        with_recorded_effects::SetUp();
        saved_se = se_level;
        saved_voice = voice_level;
        se_level = 10000;
        voice_level = 9000;
    }
    void TearDown() override
    {
        se_level = saved_se;
        voice_level = saved_voice;
        with_recorded_effects::TearDown();
    }
    // The row's effects on the two boxes, played at once.
    void play(std::int32_t row_id)
    {
        const unit_effect_units_t units{2, nullptr, 0, boxes.data(), 16};
        const std::function<void()> plays = Interface::unit_effect_plays(*mode, row_id, &boxes[0], units, {});
        ASSERT_TRUE(plays);
        plays();
    }
    std::size_t owned_nodes() const { return mode->owned_nodes.size(); }

    singly_rows_file rows{{{.id = 1, .height = 1.0f, .size = 2.0f},
                           {.id = 2, .height = 1.0f, .size = 2.0f, .flags = 1},
                           {.id = 3, .height = 1.0f, .flags = 2},
                           {.id = 4, .height = 1.0f, .flags = 3},
                           {.id = 5, .effect = 65536, .height = 1.0f},
                           {.id = 6, .effect = 65537, .height = 1.0f, .flags = 1},
                           {.id = 7, .effect = 65537, .height = 1.0f, .flags = 2}}};
    std::vector<stratum::cell_box> boxes{{3, 4, 4, 5}, {5, 4, 6, 5}};
    std::int32_t saved_se = 0;
    std::int32_t saved_voice = 0;
};

TEST_F(UnitEffectPlays, EachVariantPlaysEveryUnitInOrderWithItsLevelsAndTheEngineStepsOnceWhenHeldDown)
{
    const std::int32_t half_se = se_volume_level(50.0);
    const std::int32_t half_voice = voice_volume_level(50.0);
    const std::vector<std::string> one_step_at = {"view", "lights", "update", "stale"};
    const struct {
        const char* name;
        std::int32_t row;
        std::int32_t se, voice;
        float scale;
        bool steps;
    } cases[] = {
        {"plain, sized", 1, 10000, 9000, 2.0f, false},
        {"muted", 2, 0, 0, 2.0f, true},
        {"half volume, unsized", 3, half_se, half_voice, 1.0f, true},
        {"muted wins", 4, 0, 0, 1.0f, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        port.plays.clear();
        port.steps.clear();
        play(c.row);
        ASSERT_EQ(port.plays.size(), 2u);
        for (std::size_t index = 0; index < 2; ++index) {
            const auto& made = port.plays[index];
            expect_near(made.request.position, cell_centre(index == 0 ? 3 : 5, 4) + D3DXVECTOR3(0.0f, 1.0f, 0.0f));
            EXPECT_EQ(made.request.id, 7);
            EXPECT_EQ(made.request.scale, c.scale);
            EXPECT_EQ(made.request.target, D3DXVECTOR3(0.0f, 0.0f, 0.0f));
            EXPECT_EQ(made.request.variant, 0);
            EXPECT_TRUE(made.overlay);
            EXPECT_EQ(made.se, c.se);
            EXPECT_EQ(made.voice, c.voice);
        }
        if (c.steps)
            EXPECT_EQ(port.steps, (std::vector<std::string>{"view", "lights",
                                                             "update " + std::to_string(c.se) + " " + std::to_string(c.voice),
                                                             "stale"}));
        else
            EXPECT_TRUE(port.steps.empty());
        EXPECT_EQ(se_level, 10000);
        EXPECT_EQ(voice_level, 9000);
        EXPECT_FALSE(port.overlay);
    }
}

TEST_F(UnitEffectPlays, TheFlashIdStartsOneFlashPerUnitAndTheEmptyIdPlaysNothingButStillSteps)
{
    const std::size_t before = owned_nodes();
    play(5);
    EXPECT_TRUE(port.plays.empty());
    EXPECT_EQ(owned_nodes(), before + 2);

    for (const std::int32_t row : {6, 7}) {
        SCOPED_TRACE(row);
        port.steps.clear();
        play(row);
        EXPECT_TRUE(port.plays.empty());
        EXPECT_EQ(port.steps.size(), 4u);
    }
}

TEST_F(UnitEffectPlays, AThrowingPlayLeavesTheLevelsAndTheSwitchAsTheyWereAfterTheStep)
{
    port.throw_on_play = true;
    for (const std::int32_t row : {1, 2, 3}) {
        SCOPED_TRACE(row);
        port.steps.clear();
        port.overlay = row == 3; // put back whatever it was
        EXPECT_THROW(play(row), std::runtime_error);
        EXPECT_EQ(port.plays.back().overlay, true);
        EXPECT_EQ(port.overlay, row == 3);
        EXPECT_EQ(se_level, 10000);
        EXPECT_EQ(voice_level, 9000);
        EXPECT_EQ(port.steps.size(), row == 1 ? 0u : 4u);
    }
}

TEST_F(UnitEffectPlays, NoRowNoUnitsOrNoBoxesGiveNothingToDo)
{
    const unit_effect_units_t units{2, nullptr, 0, boxes.data(), 16};
    EXPECT_FALSE(Interface::unit_effect_plays(*mode, 99, &boxes[0], units, {}));
    EXPECT_FALSE(Interface::unit_effect_plays(*mode, 1, &boxes[0], {0, nullptr, 0, boxes.data(), 16}, {}));
    EXPECT_FALSE(Interface::unit_effect_plays(*mode, 1, &boxes[0], {2, nullptr, 0, nullptr, 16}, {}));
}

// The flash's opacity frame by frame from its phases: the first running frame transparent, the
// fade in over 0.1 s, the hold (0.1 s, long 0.3 s), the fade out (0.3 s, long 0.8 s) starting
// at full white in the frame the hold ends; a phase ends in the first frame at or past its
// length and the next starts from 0 there.
std::vector<double> flash_opacities(double dt, double hold, double fade_out)
{
    std::vector<double> opacities{0.0};
    double elapsed = 0.0;
    do {
        elapsed += dt;
        opacities.push_back(std::min(elapsed / 0.1, 1.0));
    } while (elapsed < 0.1);
    elapsed = 0.0;
    do {
        elapsed += dt;
        opacities.push_back(1.0);
    } while (elapsed < hold);
    elapsed = 0.0;
    do {
        elapsed += dt;
        opacities.push_back(std::max(1.0 - elapsed / fade_out, 0.0));
    } while (elapsed < fade_out);
    return opacities;
}

class WhiteFlash : public ActorTest {};

TEST_F(WhiteFlash, ShortAndLongFlashesFadeInHoldAndFadeOutThenGo)
{
    constexpr double dt = 0.035; // no phase ends near a frame's edge
    for (const bool long_flash : {false, true}) {
        SCOPED_TRACE(long_flash);
        const std::vector<double> want = long_flash ? flash_opacities(dt, 0.3, 0.8) : flash_opacities(dt, 0.1, 0.3);
        std::weak_ptr<Interface::white_t> flash = Interface::make_white_flash(*mode, long_flash);
        ASSERT_FALSE(flash.expired()) << "the core keeps it";
        const std::weak_ptr<widget::solid_box_t> box = flash.lock()->box;
        EXPECT_EQ(box.lock()->opacity(), 0.0);
        EXPECT_EQ(box.lock()->priority(), draw::priority_id(0x7FFFFFFC));
        advancer::state_t running;
        running.running = true;
        running.dt = running.advance_dt = dt;
        for (std::size_t frame = 0; frame < want.size(); ++frame) {
            ASSERT_FALSE(flash.expired()) << frame;
            flash.lock()->advance(running);
            if (!box.expired()) {
                EXPECT_NEAR(box.lock()->opacity(), want[frame], 1e-9) << frame;
            }
        }
        EXPECT_TRUE(flash.expired());
        EXPECT_TRUE(box.expired()) << "the box leaves the screen with it";
    }
}

TEST_F(WhiteFlash, AFlashWaitsTransparentUntilTheCoreRuns)
{
    const std::shared_ptr<Interface::white_t> flash = Interface::make_white_flash(*mode, false);
    advancer::state_t held;
    held.dt = 1.0;
    for (int frame = 0; frame < 3; ++frame)
        flash->advance(held);
    EXPECT_EQ(flash->state, Interface::white_t::made);
    EXPECT_EQ(flash->box->opacity(), 0.0);
    step(0.05); // the core's own advance
    EXPECT_EQ(flash->state, Interface::white_t::fading_in);
    EXPECT_EQ(flash->box->opacity(), 0.0);
    step(0.05);
    EXPECT_NEAR(flash->box->opacity(), 0.5, 1e-9);
}

class FacadeUnitEffects : public UnitEffectPlays {};

TEST_F(FacadeUnitEffects, TheSeamsEntriesPlayTheRowOnTheirUnitsWhenTheDriverStartsThem)
{
    const auto run = [this](const battle::presentation_command_ptr& command) {
        port.plays.clear();
        facade->main_container()->push(command);
        step(0.05);
        std::vector<D3DXVECTOR3> positions;
        for (const auto& made : port.plays)
            positions.push_back(made.request.position);
        return positions;
    };
    const D3DXVECTOR3 raised{0.0f, 1.0f, 0.0f};
    const auto one = facade->play_unit_effects_default(1, {1, 1, 2, 2}, 5, {3, 4, 4, 5});
    EXPECT_TRUE(port.plays.empty()) << "nothing before the driver starts it";
    auto positions = run(one);
    ASSERT_EQ(positions.size(), 1u);
    expect_near(positions[0], cell_centre(3, 4) + raised);

    positions = run(facade->play_unit_effects(1, {1, 1, 2, 2}, {{5, {3, 4, 4, 5}}, {6, {5, 4, 6, 5}}}));
    ASSERT_EQ(positions.size(), 2u);
    expect_near(positions[1], cell_centre(5, 4) + raised);

    positions = run(facade->unit_effect(5, 1, {5, 4, 6, 5}));
    ASSERT_EQ(positions.size(), 1u);
    expect_near(positions[0], cell_centre(5, 4) + raised);

    stratum::set_grid_size(20, 10); // the grid numbers need the cell count too
    positions = run(facade->range_volume(1, {1, 1, 2, 2}, {stratum::to_grid_no({3, 4}), stratum::to_grid_no({5, 4})}));
    ASSERT_EQ(positions.size(), 2u);
    expect_near(positions[0], cell_centre(3, 4) + raised);
    expect_near(positions[1], cell_centre(5, 4) + raised);

    EXPECT_TRUE(run(facade->play_unit_effects(1, {1, 1, 2, 2}, {})).empty());
    EXPECT_TRUE(run(facade->play_unit_effects_default(99, {1, 1, 2, 2}, 5, {3, 4, 4, 5})).empty());
}

TEST_F(FacadeUnitEffects, TheDefaultVolumeIsTheActorsOrTheDefaultWithoutOne)
{
    const actor_rows_file actor_rows({{.id = 5, .kind = 'S', .number = 5, .scale = 2.0f, .width = 1.5f, .height = not_given}});
    const auto actor = facade->impl->actors.create_actor(record(8, 5));
    ASSERT_TRUE(actor);
    const auto [sx, sy] = actor->scale();
    const Interface::volume_function_t volume_of = Interface::actor_volume_function(facade->impl->actors);
    rs_volume_t volume;
    ASSERT_TRUE(volume_of(volume, 8));
    EXPECT_FLOAT_EQ(volume.width, 2.0f * sx * 1.5f);
    EXPECT_FLOAT_EQ(volume.height, sy * 2.0f);
    EXPECT_FALSE(volume_of(volume, 0)) << "no actor";
}

} // namespace
