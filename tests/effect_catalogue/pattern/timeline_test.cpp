// The timeline idioms on their own, then a ticking effect through the kit's frame schedules.
#include "kit/catalogue_kit.h"
#include "pattern/pattern_effects.h"

#include "effect/toolkit/vertex_mgr.h"

#include <algorithm>

#include <limits>

namespace orvane::test {
namespace {

struct tick_case_t {
    double t, dt, period;
    std::uint32_t ticks;
};

TEST(TimelineIdioms, TicksFallWherePeriodsAreCrossed)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const tick_case_t cases[] = {
        {0.0, 0.0, 0.1, 0},      // the first update
        {0.35, 0.0, 0.1, 0},     // a zero step never ticks
        {0.35, 0.35, 0.1, 3},    // a long frame: several at once
        {0.11, 1.0 / 60, 0.1, 1},
        {0.12, 1.0 / 60, 0.1, 0},
        {0.5, 0.5, 0.0, 0},      // no period
        {0.05, 0.2, 0.1, 0},     // the previous time negative: no tick, no undefined conversion
        {nan, 0.1, 0.1, 0},
        {1e300, 1.0, 1e-300, 0}, // both ends beyond a count
    };
    for (const tick_case_t& c : cases)
        EXPECT_EQ(efEffect::ticks_in_frame(c.t, c.dt, c.period), c.ticks) << c.t << " " << c.dt << " " << c.period;
}

TEST(TimelineIdioms, OneShotsFireOnceAtTheirFrame)
{
    EXPECT_FALSE(efEffect::crossed(0.0, 0.0, 0.0)) << "a moment at 0 takes a done bit instead";
    EXPECT_TRUE(efEffect::crossed(0.3, 0.1, 0.25));
    EXPECT_TRUE(efEffect::crossed(0.25, 0.05, 0.25));
    EXPECT_FALSE(efEffect::crossed(0.3, 0.05, 0.25)) << "already past at the previous frame";
    EXPECT_FALSE(efEffect::crossed(0.25, 0.0, 0.25)) << "a frame of no step repeats nothing";
    EXPECT_DOUBLE_EQ(efEffect::tick_stamp(1.0, 0.3, 0.1, 2), 0.9);
}

TEST(TimelineIdioms, DoneBitsFireEachEventOnceWhereTheCrossingCanMissIt)
{
    // At 60 frames a second the time after the 15th step is just below 0.25 and after the 16th
    // step minus dt just above it: the crossing test misses 0.25, the done bit does not.
    efEffect::one_shots_t events;
    int crossings = 0, fired = 0, fired_at_start = 0;
    double t = 0.0;
    const double dt = 1.0 / 60.0;
    fired_at_start += events.due(0x2, t, 0.0);
    for (int frame = 1; frame <= 30; ++frame) {
        t += dt;
        crossings += efEffect::crossed(t, dt, 0.25);
        fired += events.due(0x1, t, 0.25);
        fired_at_start += events.due(0x2, t, 0.0);
    }
    EXPECT_EQ(crossings, 0);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(fired_at_start, 1) << "a moment at 0 fires in the first update, once";
}

TEST(TimelineIdioms, ThePausedStepFollowsTheEngineMask)
{
    EffectUpdateMaskScope only_overlay(2);
    EXPECT_EQ(efEffect::paused_step(0.5, 1), 0.0);
    EXPECT_EQ(efEffect::paused_step(0.5, 2), 0.5);
    EXPECT_EQ(efEffect::paused_step(0.5, 3), 0.5);
}

std::vector<catalogue_case_t> emitter_cases()
{
    const auto emitter = [] { return static_cast<CEffect*>(new tick_emitter(0.1, 1.0)); };
    return {
        {"first_update_emits_nothing", emitter, zero_frames(1),
         [](const catalogue_run_t& run) { EXPECT_EQ(run.last().all_particles(), 0); }},
        {"steady_frames_tick_by_time", emitter, steady_frames(21),
         [](const catalogue_run_t& run) {
             // 20 steps of 1/60 s: ticks at 0.1, 0.2 and 0.3, the ring at 0.25.
             EXPECT_EQ(run.last().particles[pattern_particle_group], 4);
             EXPECT_TRUE(run.last().started_listed);
         }},
        {"a_long_frame_ticks_several_at_once", emitter, long_frames(2, 0.35),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.frames[0].all_particles(), 0);
             EXPECT_EQ(run.frames[1].particles[pattern_particle_group], 4) << "three ticks and the ring";
         }},
        {"paused_frames_tick_nothing", emitter, paused_frames(30),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.last().all_particles(), 0);
             EXPECT_TRUE(run.last().started_listed);
         }},
        {"the_end_deletes_the_effect_and_keeps_its_particles", emitter, long_frames(3, 0.5),
         [](const catalogue_run_t& run) {
             EXPECT_FALSE(run.frames[2].started_listed);
             EXPECT_EQ(run.frames[2].effects, 0);
             EXPECT_EQ(run.frames[2].group_live[16], 0);
             EXPECT_GT(run.frames[2].particles[pattern_particle_group], 0);
         }},
    };
}

class PatternCases : public CatalogueCaseTest {};

TEST_P(PatternCases, TickEmitter)
{
    run_case();
}

INSTANTIATE_TEST_SUITE_P(Catalogue, PatternCases, testing::ValuesIn(emitter_cases()), case_name);

class PatternTest : public CatalogueKitTest {};

TEST_F(PatternTest, AnEffectEndingInItsFirstUpdateIsDeletedThenAndItsParticlesLiveOn)
{
    // Its ring at 0 fires in the first update, which also ends it.
    catalogue_run_t run = this->run(
        [] { return new tick_emitter(0.1, 0.0, efEffect::registration::self, 0.0, 0.0); }, zero_frames(2));
    EXPECT_FALSE(run.frames[0].started_listed);
    EXPECT_EQ(run.frames[0].group_live[16], 0);
    EXPECT_EQ(run.frames[1].particles[pattern_particle_group], 1);

    // Ends in the update that emits five ticks and the ring: its particles stay after it.
    catalogue_run_t late = this->run([] { return new tick_emitter(0.1, 0.5); }, long_frames(2, 0.5));
    EXPECT_TRUE(late.frames[0].started_listed);
    EXPECT_FALSE(late.frames[1].started_listed);
    EXPECT_EQ(late.frames[1].particles[pattern_particle_group], 6);
}

TEST_F(PatternTest, UnderTheOverlayTheEffectAndTheParticlesItMakesTakeClassTwo)
{
    tick_emitter* emitter = nullptr;
    {
        EffectOverlayScope overlay;
        emitter = new tick_emitter(0.1, 1.0);
    }
    EXPECT_EQ(emitter->updateMask, 2);
    UpdateEffects(0.0);
    UpdateEffects(0.15);
    const CVertexMgr* batch = VertexMgrTable[pattern_particle_group];
    ASSERT_NE(batch, nullptr);
    ASSERT_NE(batch->particles.size(), 0u);
    for (const CBillboard* particle : batch->particles) {
        ASSERT_NE(particle, nullptr);
        EXPECT_EQ(particle->updateMask, 2);
    }
}

TEST_F(PatternTest, RegistrationFillsTheBaseOrLeavesItToTheHolder)
{
    auto* self = new tick_emitter(0.1, 1.0, efEffect::registration::self, efEffect::delayed_start(0.5));
    EXPECT_EQ(self->flags & effect_registered, effect_registered);
    EXPECT_EQ(EffectSlots[std::size_t(self->slot)], self);
    EXPECT_EQ(self->time, -0.5);
    EXPECT_EQ(self->updateMask, 1);
    EXPECT_EQ(self->drawMask, 1);
    EXPECT_EQ(EffectGroupCount[16], 1);

    const std::size_t slots = EffectSlots.size();
    auto* held = new tick_emitter(0.1, 1.0, efEffect::registration::by_holder);
    EXPECT_EQ(held->slot, -1);
    EXPECT_EQ(held->flags, 0u);
    delete held;
    EXPECT_EQ(EffectSlots.size(), slots);
    EXPECT_EQ(EffectGroupCount[16], 1) << "deleting an unregistered effect leaves the counts alone";
    EXPECT_EQ(EffectSlots[std::size_t(self->slot)], self);
}

TEST_F(PatternTest, AConstructorThatThrowsLeavesTheRegistryAsItWas)
{
    EXPECT_THROW(new failing_effect, std::runtime_error);
    EXPECT_EQ(EffectGroupCount[16], 0);
    EXPECT_TRUE(std::all_of(EffectSlots.begin(), EffectSlots.end(), [](CEffect* e) { return e == nullptr; }));
}

} // namespace
} // namespace orvane::test
