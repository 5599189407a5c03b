// The laser: its beam made at once, a muzzle burst per 0.05 s tick up to 90 % of its time (never
// past it in a long frame), its level direction, its end, and a width of 0. The last curse: the
// doubled clock, the glows, the flames growing with it, the end at 6.5 s, and a long step that
// fires every moment it crosses.
#include "kit/catalogue_kit.h"

#include "effect/catalogue/elements/laser.h"
#include "effect/catalogue/elements/last_curse.h"
#include "effect/toolkit/billboard_kinds.h"
#include "effect/toolkit/effect_model.h"
#include "hits/laid_particles.h"

#include <cmath>

namespace orvane::test {
namespace {

const D3DXVECTOR3 laser_muzzle(1, 2, 3);
constexpr float laser_angle = 0.5f;

const D3DXVECTOR3 laser_heading(std::sin(laser_angle), 0, std::cos(laser_angle));

catalogue_start_t laser(float width, double duration)
{
    return [=] {
        return static_cast<CEffect*>(new efEffect::CLaser(laser_muzzle, laser_angle, 200.0f, width, duration));
    };
}

SEffectRequest laser_request(float scale)
{
    SEffectRequest request = plain_request(220);
    request.position = laser_muzzle;
    request.direction.x = laser_angle;
    request.scale = scale;
    return request;
}

// The beam: the strip of the texture's right quarter.
std::vector<const CPrimitive*> beams()
{
    std::vector<const CPrimitive*> found;
    for (const CBillboard* particle : laid_in(5))
        if (const auto* strip = dynamic_cast<const CPrimitive*>(particle); strip && strip->initial.uv.x == 0.75f)
            found.push_back(strip);
    return found;
}

std::vector<const CPrimitive*> muzzle_rings()
{
    std::vector<const CPrimitive*> found;
    for (const CBillboard* particle : laid_in(5))
        if (const auto* ring = dynamic_cast<const CPrimitive*>(particle); ring && ring->lifetime == 0.3)
            found.push_back(ring);
    return found;
}

// The muzzle cylinders made in the last frame (not updated yet).
int new_cylinders()
{
    int count = 0;
    for (const CEffectModel* model : registered_models())
        count += !(model->flags & effect_started);
    return count;
}

bool a_laser_is_listed()
{
    for (const CEffect* effect : EffectSlots)
        if (dynamic_cast<const efEffect::CLaser*>(effect))
            return true;
    return false;
}

// The muzzle rings made in the last frame: their batch, made before the laser by the id's flash,
// updates them first in the next frame.
int new_rings()
{
    int count = 0;
    for (const CPrimitive* ring : muzzle_rings())
        count += !(ring->flags & particle_started);
    return count;
}

// Frames of dt until the laser has gone, counting the bursts made.
int bursts_until_gone(double dt)
{
    int bursts = new_rings();
    for (int frame = 0; frame < 1000 && a_laser_is_listed(); ++frame) {
        UpdateEffects(dt);
        bursts += new_rings();
    }
    return bursts;
}

std::vector<catalogue_case_t> laser_cases()
{
    return {
        {"the_beam_hangs_from_the_muzzle_along_the_level_direction_from_the_start",
         [] {
             CEffect* made = laser(4.0f, 2.0)();
             EXPECT_EQ(beams().size(), 1u) << "made by the constructor";
             return made;
         },
         zero_frames(1),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.last().group_live[16], 1);
             ASSERT_EQ(beams().size(), 1u);
             const CPrimitive& beam = *beams()[0];
             EXPECT_EQ(beam.initial.position, laser_muzzle);
             EXPECT_EQ(beam.initial.size, D3DXVECTOR2(0, 200));
             EXPECT_EQ(beam.initial.pivot, D3DXVECTOR2(0, 1));
             EXPECT_EQ(beam.initial.uv, D3DXVECTOR4(0.75f, 0, 1, 0.25f * 200 / 4));
             EXPECT_EQ(beam.lifetime, 2.0);
             EXPECT_EQ(beam.axis, laser_heading);
             EXPECT_EQ(beam.axis.y, 0.0f);
             EXPECT_TRUE(beam.tiltToAxis);
             EXPECT_TRUE(beam.faceCamera);
             EXPECT_TRUE(beam.depthTest);
             EXPECT_EQ(beam.sizeTween.a, D3DXVECTOR2(2, 200));
             // Swells within 5 % of its time, holds, thins over the last 10 %.
             D3DXVECTOR2 size;
             for (const auto& [age, width] : {std::pair{0.05, 1.0f}, std::pair{1.0, 2.0f}, std::pair{1.9, 1.0f}}) {
                 beam.sizeTween.evaluate(size, beam.initial.size, age, beam.lifetime);
                 EXPECT_NEAR(size.x, width, 1e-4f) << age;
             }
             EXPECT_EQ(beam.uvTween.interpolator, &TweenOffset4);
             EXPECT_EQ(beam.uvTween.a, D3DXVECTOR4(0, -5, 0, -5));
         }},
        {"220_bursts_every_twentieth_until_1_8_s_and_ends_at_2_s", by_request(laser_request(2.0f)), zero_frames(1),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef925b", "ef077c", "ef048", "ef082", "ef810"}));
             // Frames of 1/64 s keep the clock exact: the bursts of 0.05 to 1.8 s.
             EXPECT_EQ(bursts_until_gone(1.0 / 64.0), 36);
         }},
        {"a_long_frame_never_bursts_past_nine_tenths", laser(2.0f, 1.0), long_frames(3, 0.5),
         [](const catalogue_run_t& run) {
             // 0.5 s: ten ticks. 1.0 s: ten more, stamped from the frame's start 0.05 s apart
             // (0.5 to 0.95 s): the nine up to 0.9 s come, the tenth is dropped.
             EXPECT_EQ(run.frames[1].models, 10);
             EXPECT_EQ(new_cylinders(), 9);
             EXPECT_FALSE(run.frames[2].started_listed) << "ended at its duration";
         }},
        {"the_muzzle_ring_and_cylinder_turn_onto_the_beam", laser(2.0f, 2.0), long_frames(2, 0.05),
         [](const catalogue_run_t&) {
             ASSERT_EQ(muzzle_rings().size(), 1u);
             const CPrimitive& ring = *muzzle_rings()[0];
             EXPECT_EQ(ring.initial.colour, 0x78C86432u);
             EXPECT_EQ(ring.sizeTween.a, D3DXVECTOR2(1.1f * 1.6f, 1.1f * 1.6f));
             EXPECT_EQ(ring.axis, laser_heading);
             EXPECT_TRUE(ring.tiltToAxis);
             EXPECT_TRUE(ring.faceCamera);
             EXPECT_TRUE(ring.depthTest);
             ASSERT_EQ(registered_models().size(), 1u);
             const CEffectModel& tube = *registered_models()[0];
             EXPECT_EQ(tube.start.scale, D3DXVECTOR3(0.7f * 1.6f, 4 * 1.6f, 0.7f * 1.6f));
             EXPECT_EQ(tube.start.topColour, 0x00C86432u);
             EXPECT_EQ(tube.start.bottomColour, 0x64C86432u);
             EXPECT_EQ(tube.axis, laser_heading);
             EXPECT_TRUE(tube.aimAxis);
             EXPECT_FALSE(tube.cull);
             EXPECT_TRUE(tube.depthTest);
         }},
        {"220_of_scale_0_shoots_no_beam_but_bursts_and_sounds", by_request(laser_request(0.0f)), long_frames(2, 0.1),
         [](const catalogue_run_t& run) {
             EXPECT_TRUE(beams().empty());
             EXPECT_EQ(muzzle_rings().size(), 2u);
             EXPECT_EQ(run.sounds.size(), 5u);
         }},
    };
}

const D3DXVECTOR3 curse_point(0, 1, 0);
constexpr float curse_unit = 0.3f;

// A curse whose clock already stands at `t`: its first update (dt 0) leaves it there.
catalogue_start_t curse_at(double t)
{
    return [t] {
        auto* curse = new efEffect::CLastCurse(0, curse_point, curse_unit);
        curse->time = t;
        return static_cast<CEffect*>(curse);
    };
}

// The flames of the last frame (not aged yet): they stand on their base (pivot at the bottom).
std::vector<const CBillboard*> new_flames()
{
    std::vector<const CBillboard*> flames;
    for (const CBillboard* particle : laid_in(2))
        if (particle->initial.pivot == D3DXVECTOR2(0, -1) && particle->age == 0.0)
            flames.push_back(particle);
    return flames;
}

void expect_flames_of(float g, std::size_t count)
{
    const auto flames = new_flames();
    ASSERT_EQ(flames.size(), count);
    for (std::size_t i = 0; i < flames.size(); ++i) {
        const CBillboard& flame = *flames[i];
        const float k = flame.sizeTween.a.y / 5;
        EXPECT_GE(k, 0.9f * g - 1e-5f);
        EXPECT_LT(k, 1.1f * g + 1e-5f);
        EXPECT_FLOAT_EQ(flame.initial.size.x, 0.5f * k);
        EXPECT_EQ(flame.initial.size.y, 0.0f);
        EXPECT_EQ(flame.initial.position, curse_point - D3DXVECTOR3(0, 2 * curse_unit, 0));
        EXPECT_FLOAT_EQ(flame.rotationTween.a, i % 2 == 1 ? 3.1415927f : -3.1415927f);
        EXPECT_FALSE(flame.depthTest);
    }
}

std::vector<catalogue_case_t> curse_cases()
{
    return {
        {"the_first_update_makes_nothing", curse_at(0.0), zero_frames(1),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.last().all_particles(), 0);
             EXPECT_EQ(run.started->time, 0.0);
         }},
        {"the_clock_runs_twice_as_fast_sparks_fall_in_and_two_glows_swell", curse_at(0.0), long_frames(2, 0.25),
         [](const catalogue_run_t& run) {
             EXPECT_DOUBLE_EQ(run.started->time, 0.5);
             // Sparks of 0.03 s to 0.48 s, and the two glows of 0.5 s.
             EXPECT_EQ(run.last().particles[2], 16 + 2);
             int glows = 0;
             for (const CBillboard* particle : laid_in(2)) {
                 EXPECT_FALSE(particle->depthTest);
                 if (particle->lifetime == 4.2) {
                     ++glows;
                     EXPECT_EQ(particle->initial.colour, 0xFF141450u);
                     EXPECT_EQ(particle->initial.position, curse_point);
                 } else {
                     EXPECT_EQ(particle->initial.colour, 0xC8141450u);
                     EXPECT_EQ(particle->positionTween.a, curse_point) << "falling in";
                     const D3DXVECTOR3 out = particle->initial.position - curse_point;
                     EXPECT_GE(D3DXVec3Length(&out), 3.0f - 1e-4f);
                     EXPECT_LT(D3DXVec3Length(&out), 4.5f + 1e-4f);
                 }
             }
             EXPECT_EQ(glows, 2);
             EXPECT_TRUE(run.sounds.empty());
         }},
        {"the_flames_start_at_1_s_as_large_as_2_5_units", curse_at(0.0), long_frames(3, 0.25),
         [](const catalogue_run_t& run) {
             // Phase 1 from 1.0 s: that frame's flame ticks of 0.6 and 0.9 s, two flames each.
             expect_flames_of(2.5f * curse_unit, 4);
             EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef104"}));
         }},
        {"the_flames_have_grown_by_0_83_at_3_s", curse_at(0.0), long_frames(7, 0.25),
         [](const catalogue_run_t& run) {
             expect_flames_of(2.5f * curse_unit + 2.5f / 3.0f, 4);
             EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef104", "ef104"}));
         }},
        {"it_ends_when_its_clock_reaches_6_5_s", curse_at(0.0), long_frames(15, 0.25),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.last_listed_frame(), 12);
             EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef104", "ef104", "ef082", "ef082", "ef082", "ef929",
                                                             "ef078", "ef079"}));
         }},
        {"a_step_from_3_95_to_4_6_closes_the_third_ring_and_then_bursts", curse_at(3.95), long_frames(2, 0.325),
         [](const catalogue_run_t& run) {
             EXPECT_DOUBLE_EQ(run.started->time, 4.6);
             EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef082", "ef929", "ef078", "ef079"}));
             ASSERT_EQ(registered_models().size(), 1u);
             const CEffectModel& ring = *registered_models()[0];
             EXPECT_EQ(ring.group, 2);
             EXPECT_EQ(ring.start.scale, D3DXVECTOR3(12, 0, 12));
             EXPECT_TRUE(ring.faceCamera);
             EXPECT_FALSE(ring.depthTest);
             EXPECT_EQ(ring.scaleTween.a, D3DXVECTOR3(0, 0, 0));
             // Two bars, two flashes and the two rings of the burst, all over the scene.
             int bursting = 0;
             for (const CBillboard* particle : laid_in(2)) {
                 EXPECT_FALSE(particle->depthTest);
                 bursting += particle->initial.position == curse_point;
             }
             EXPECT_EQ(bursting, 6);
         }},
        {"a_step_from_5_4_to_5_6_still_darkens_the_screen", curse_at(5.4), long_frames(2, 0.1),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.last().fades, 1);
             EXPECT_TRUE(run.last().started_listed);
         }},
        {"221_is_a_curse_of_a_tenth_of_the_scale",
         [] {
             SEffectRequest request = plain_request(221);
             request.position = curse_point;
             request.scale = 3.0f;
             return by_request(request)();
         },
         long_frames(3, 0.25),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef075", "ef104", "ef104"}));
             expect_flames_of(2.5f * curse_unit, 4);
         }},
    };
}

std::vector<catalogue_case_t> laser_curse_cases()
{
    std::vector<catalogue_case_t> all = laser_cases();
    for (const catalogue_case_t& item : curse_cases())
        all.push_back(item);
    return all;
}

class LaserCurseCases : public CatalogueCaseTest {};
TEST_P(LaserCurseCases, Run) { run_case(); }
INSTANTIATE_TEST_SUITE_P(Catalogue, LaserCurseCases, testing::ValuesIn(laser_curse_cases()), case_name);

} // namespace
} // namespace orvane::test
