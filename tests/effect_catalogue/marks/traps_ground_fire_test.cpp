// The laid trap's growth, stand, fade and draw; the trap's spring; the wind whirl and its spark
// fountain; the ground fire's warm-up, emission and stop; the swaying bubble; and the held ones
// through the engine's port as a holder drives them.
#include "kit/catalogue_kit.h"

#include "effect/catalogue/elements/bubble_sprite.h"
#include "effect/catalogue/elements/ground_fire.h"
#include "effect/catalogue/marks/set_trap.h"
#include "effect/catalogue/pattern/catalogue_curves.h"
#include "effect/factory/effect_install.h"
#include "effect/factory/play_effect.h"
#include "effect/registry/frame_loops.h"
#include "effect/toolkit/billboard_kinds.h"
#include "hits/laid_particles.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace orvane::test {
namespace {

const D3DXVECTOR3 trap_point(2, 1, -3);
constexpr double frame_step = 1.0 / 64.0;

SEffectRequest trap_request(std::int32_t id, float scale, float param1 = 0.0f)
{
    SEffectRequest request = plain_request(id);
    request.position = trap_point;
    request.scale = scale;
    request.param1.f = param1;
    return request;
}

// An effect the test keeps to steer between frames.
struct kept_t {
    std::shared_ptr<CEffect*> effect = std::make_shared<CEffect*>(nullptr);

    catalogue_start_t start(const SEffectRequest& request) const
    {
        return [effect = effect, request] { return *effect = PlayEffect(request); };
    }
};

const efEffect::CSetTrap& as_trap(const CEffect* effect)
{
    return dynamic_cast<const efEffect::CSetTrap&>(*effect);
}

std::uint32_t alpha_of(std::uint32_t colour)
{
    return colour >> 24;
}

void expect_finite(const CBillboard& particle)
{
    for (float value : {particle.current.position.x, particle.current.position.y, particle.current.position.z,
                        particle.current.size.x, particle.current.size.y, particle.current.rotation})
        EXPECT_TRUE(std::isfinite(value));
}

void run_frames(int frames, double dt = frame_step)
{
    for (int i = 0; i < frames; ++i)
        UpdateEffects(dt);
}

std::size_t traps_listed()
{
    return registered_of<efEffect::CSetTrap>().size();
}

std::vector<const CPrimitive*> primitives_in(std::int32_t group)
{
    std::vector<const CPrimitive*> found;
    for (const CBillboard* particle : laid_in(group))
        if (const auto* primitive = dynamic_cast<const CPrimitive*>(particle))
            found.push_back(primitive);
    return found;
}

std::vector<catalogue_case_t> set_trap_cases()
{
    kept_t fading, twice, revived, paused;
    return {
        {"278_stands_registered_in_layer_5_with_its_own_three_particles", by_request(trap_request(278, 2.0f)),
         steady_frames(64 * 4, frame_step),
         [](const catalogue_run_t& run) {
             ASSERT_NE(run.started, nullptr);
             EXPECT_FALSE(run.answered_unregistered) << "the constructor registered it";
             EXPECT_TRUE(run.last().started_listed) << "a trap never told to end stands";
             EXPECT_EQ(traps_listed(), 1u);
             EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef109b", "ef075", "ef107 after 1 at 100"}));
             const efEffect::CSetTrap& trap = as_trap(run.started);
             EXPECT_EQ(trap.fade_time(), 0.0);
             ASSERT_EQ(trap.particles().size(), 3u);
             const struct {
                 std::int32_t group;
                 std::uint32_t colour;
                 float size;
             } owned[] = {{6, 0x64FFFFFF, 2.0f}, {5, 0xC86464C8, 1.6f}, {5, 0xC86464C8, 2.4f}};
             for (std::size_t i = 0; i < 3; ++i) {
                 const CBillboard& particle = *trap.particles()[i];
                 EXPECT_EQ(particle.group, owned[i].group);
                 EXPECT_EQ(particle.index, -1) << "no batch holds it";
                 EXPECT_EQ(particle.current.colour, owned[i].colour);
                 // Past its two-second life it keeps its last, full size.
                 EXPECT_FLOAT_EQ(particle.current.size.x, owned[i].size);
                 EXPECT_EQ(particle.sizeTween.ease, &efEffect::EaseSqrtHold15);
                 EXPECT_EQ(particle.current.position, trap_point);
             }
             // The two flashes (a second late) have run out in the batch.
             EXPECT_EQ(run.last().particles[5], 0);
             EXPECT_EQ(run.frames.front().particles[5], 2);
         }},
        {"278_grows_to_full_size_at_0_3_s", by_request(trap_request(278, 2.0f)), steady_frames(1 + 19, frame_step),
         [](const catalogue_run_t& run) {
             const CBillboard& web = *as_trap(run.started).particles()[1];
             // 19 steps of 1/64 s: 0.296875 s of the 2 s life, just short of the 15 % mark.
             const double u = 19 * frame_step / 2.0;
             EXPECT_FLOAT_EQ(web.current.size.x, float(1.6 * std::sqrt(u / 0.15)));
             run_frames(1);
             EXPECT_FLOAT_EQ(web.current.size.x, 1.6f);
         }},
        {"278_told_to_end_fades_for_half_a_second_and_ends_once", fading.start(trap_request(278, 1.0f)),
         steady_frames(2, frame_step),
         [effect = fading.effect](const catalogue_run_t&) {
             CEffect* trap = *effect;
             trap->SetActive(0);
             run_frames(16);
             const efEffect::CSetTrap& standing = as_trap(trap);
             EXPECT_DOUBLE_EQ(standing.fade_elapsed(), 0.25);
             // Half way: alpha 100 and 200 halved, also as the particle's start colour and alpha.
             EXPECT_EQ(alpha_of(standing.particles()[0]->current.colour), 50u);
             EXPECT_EQ(alpha_of(standing.particles()[1]->initial.colour), 100u);
             EXPECT_FLOAT_EQ(standing.particles()[2]->initialAlpha, 100.0f / 255.0f);
             EXPECT_EQ(standing.particles()[0]->current.colour & 0xFFFFFF, 0xFFFFFFu);
             EXPECT_EQ(standing.particles()[1]->current.colour & 0xFFFFFF, 0x6464C8u);
             run_frames(15);
             EXPECT_EQ(traps_listed(), 1u) << "one step short of the end";
             run_frames(1);
             EXPECT_EQ(traps_listed(), 0u) << "ended and deleted by the registry";
         }},
        {"278_a_second_end_restarts_nothing", twice.start(trap_request(278, 1.0f)), steady_frames(2, frame_step),
         [effect = twice.effect](const catalogue_run_t&) {
             (*effect)->SetActive(0);
             run_frames(24);
             (*effect)->SetActive(0);
             EXPECT_DOUBLE_EQ(as_trap(*effect).fade_time(), 0.5);
             EXPECT_DOUBLE_EQ(as_trap(*effect).fade_elapsed(), 0.375);
             run_frames(8);
             EXPECT_EQ(traps_listed(), 0u);
         }},
        {"278_a_non_zero_value_neither_ends_nor_revives", revived.start(trap_request(278, 1.0f)),
         steady_frames(2, frame_step),
         [effect = revived.effect](const catalogue_run_t&) {
             (*effect)->SetActive(255);
             run_frames(64);
             EXPECT_EQ(as_trap(*effect).fade_time(), 0.0);
             (*effect)->SetActive(0);
             run_frames(8);
             (*effect)->SetActive(1);
             EXPECT_DOUBLE_EQ(as_trap(*effect).fade_time(), 0.5);
             run_frames(24);
             EXPECT_EQ(traps_listed(), 0u);
         }},
        {"278_paused_neither_grows_nor_fades", paused.start(trap_request(278, 1.0f)), paused_frames(30, frame_step),
         [effect = paused.effect](const catalogue_run_t&) {
             const efEffect::CSetTrap& trap = as_trap(*effect);
             EXPECT_EQ(trap.particles()[2]->current.size.x, 0.0f);
             (*effect)->SetActive(0);
             {
                 EffectUpdateMaskScope masked(~std::int32_t(3));
                 run_frames(64);
             }
             EXPECT_EQ(trap.fade_elapsed(), 0.0);
             EXPECT_EQ(traps_listed(), 1u);
         }},
        {"278_at_scale_0_and_below_is_zero_sized", by_request(trap_request(278, 0.0f)), steady_frames(40, frame_step),
         [](const catalogue_run_t& run) {
             for (const auto& particle : as_trap(run.started).particles()) {
                 EXPECT_EQ(particle->current.size, D3DXVECTOR2(0, 0));
                 expect_finite(*particle);
             }
         }},
        {"279_two_flashes_and_six_webs_0_1_s_apart", by_request(trap_request(279, 2.0f)), zero_frames(1),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.started, nullptr);
             EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef107", "ef075b", "ef098", "ef103"}));
             const std::vector<const CPrimitive*> laid = primitives_in(5);
             ASSERT_EQ(laid.size(), 8u);
             EXPECT_EQ(laid[0]->initial.size, D3DXVECTOR2(1.6f, 1.6f));
             EXPECT_EQ(laid[1]->initial.size, D3DXVECTOR2(2.4f, 2.4f));
             for (int i = 0; i < 2; ++i) {
                 EXPECT_EQ(laid[i]->lifetime, 1.2);
                 EXPECT_EQ(laid[i]->initial.colour, 0xC86464C8u);
                 EXPECT_EQ(laid[i]->alphaTween.a, 0.4f);
             }
             for (int i = 0; i < 6; ++i) {
                 const CPrimitive& web = *laid[std::size_t(2 + i)];
                 EXPECT_NEAR(web.age, -0.1 * i, 1e-12);
                 EXPECT_EQ(web.initial.size, D3DXVECTOR2(0, 0));
                 EXPECT_EQ(web.sizeTween.a, D3DXVECTOR2(3.0f, 3.0f));
                 EXPECT_EQ(web.initial.colour, 0x646464C8u);
                 EXPECT_EQ(web.lifetime, 0.6);
                 EXPECT_GE(web.initial.rotation, 0.0f);
                 EXPECT_LT(web.initial.rotation, 6.2832f);
                 EXPECT_FALSE(web.tiltToAxis);
             }
         }},
    };
}

std::vector<catalogue_case_t> fountain_cases()
{
    auto swirls_and_sparks = [](std::size_t swirls) {
        return [swirls](const catalogue_run_t& run) {
            EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef600"}));
            std::vector<const CBillboard*> sparks;
            std::vector<const CPrimitive*> whirl;
            for (const CBillboard* particle : laid_in(5)) {
                if (const auto* swirl = dynamic_cast<const CPrimitive*>(particle))
                    whirl.push_back(swirl);
                else
                    sparks.push_back(particle);
            }
            ASSERT_EQ(whirl.size(), swirls);
            for (std::size_t i = 0; i < whirl.size(); ++i) {
                EXPECT_NEAR(whirl[i]->age, -0.1 * double(i), 1e-12);
                EXPECT_EQ(whirl[i]->initial.colour, 0xA06464C8u);
                EXPECT_FLOAT_EQ(whirl[i]->sizeTween.a.x, 2.4f);
            }
            ASSERT_EQ(sparks.size(), 20u);
            for (const CBillboard* spark : sparks) {
                EXPECT_GE(alpha_of(spark->initial.colour), 140u);
                EXPECT_LE(alpha_of(spark->initial.colour), 254u);
                EXPECT_EQ(spark->initial.colour & 0xFFFFFF, 0x6464C8u);
                EXPECT_GE(spark->initial.size.x, 0.1f);
                EXPECT_LT(spark->initial.size.x, 0.5f) << "not scaled";
                EXPECT_GE(spark->lifetime, 0.6);
                EXPECT_LT(spark->lifetime, 0.9);
                EXPECT_EQ(spark->positionTween.interpolator, &TweenBallistic);
                EXPECT_EQ(spark->positionTween.b, D3DXVECTOR3(0, -30, 0));
            }
        };
    };
    return {
        {"280_a_swirl_per_0_1_s_of_the_first_parameter", by_request(trap_request(280, 2.0f, 1.55f)), zero_frames(1),
         swirls_and_sparks(15)},
        {"280_below_0_1_s_makes_only_the_fountain", by_request(trap_request(280, 2.0f, 0.05f)), zero_frames(1),
         swirls_and_sparks(0)},
        {"280_a_negative_or_nan_duration_makes_only_the_fountain",
         by_spawn([] {
             PlayEffect(trap_request(280, 2.0f, -3.0f));
             PlayEffect(trap_request(280, 2.0f, std::numeric_limits<float>::quiet_NaN()));
         }),
         zero_frames(1),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.sounds.size(), 2u);
             EXPECT_EQ(primitives_in(5).size(), 0u);
             EXPECT_EQ(laid_in(5).size(), 40u);
         }},
    };
}

// The start of a ground fire with what the handler's warm-up left, checked before the kit runs it.
catalogue_start_t warmed_fire(std::int32_t id, float scale, double warmUp)
{
    return [=] {
        CEffect* fire = PlayEffect(trap_request(id, scale));
        EXPECT_NE(fire, nullptr);
        if (fire) {
            EXPECT_FALSE(fire->flags & effect_registered) << "handed back unregistered";
            EXPECT_NEAR(fire->time, warmUp, 1e-9);
            EXPECT_EQ(efEffect::GroundFireStartAge(*fire), 0.0);
        }
        return fire;
    };
}

std::vector<catalogue_case_t> ground_fire_cases()
{
    kept_t stopped, faded;
    return {
        {"282_starts_developed_and_keeps_emitting_flames", warmed_fire(282, 2.0f, 0.6), steady_frames(64 * 10, frame_step),
         [](const catalogue_run_t& run) {
             EXPECT_TRUE(run.answered_unregistered);
             EXPECT_TRUE(run.last().started_listed) << "nobody stopped it";
             EXPECT_EQ(registered_of<efEffect::CGroundFire>().size(), 1u);
             EXPECT_EQ(run.last().particles[2], 0);
             // A flame lives 0.6 s and one comes every 0.06 s: about ten stand at any time.
             EXPECT_GE(run.last().particles[5], 9);
             EXPECT_LE(run.last().particles[5], 11);
             for (const CBillboard* flame : laid_in(5)) {
                 EXPECT_EQ(flame->initial.colour, 0xA0C85032u);
                 EXPECT_EQ(flame->lifetime, 0.6);
                 EXPECT_NEAR(std::hypot(flame->initial.position.x - trap_point.x, flame->initial.position.z - trap_point.z),
                             1.0, 1.0 + 1e-5);
                 EXPECT_EQ(flame->initial.position.y, trap_point.y);
                 // Over its life it rises by a + (0.375 .. 0.625) H, H = 8.
                 const D3DXVECTOR3 rise = flame->positionTween.a * 0.6f + flame->positionTween.b * (0.6f * 0.6f / 2);
                 EXPECT_NEAR(rise.y, 2.0f + 4.0f, 1.0f + 1e-4f);
                 EXPECT_FLOAT_EQ(flame->sizeTween.a.x, 2.4f * flame->initial.size.x);
             }
         }},
        {"282_the_warm_up_flames_start_aged", [] {
             CEffect* fire = PlayEffect(trap_request(282, 1.0f));
             // Ten ticks of 0.06 s in 0.6 s; the first ones were already older than their life.
             std::vector<double> ages;
             for (const CBillboard* flame : laid_in(5))
                 ages.push_back(flame->age);
             EXPECT_GE(ages.size(), 9u);
             EXPECT_LE(ages.size(), 10u);
             for (double age : ages) {
                 EXPECT_GT(age, 0.0);
                 EXPECT_LE(age, 0.6 + 1e-6);
             }
             EXPECT_TRUE(std::is_sorted(ages.rbegin(), ages.rend())) << "later ticks younger";
             return fire;
         },
         zero_frames(1), [](const catalogue_run_t&) {}},
        {"283_smoke_in_group_2_after_three_seconds_of_warm_up", warmed_fire(283, 1.0f, 3.0), steady_frames(64, frame_step),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.last().particles[5], 0);
             // Three seconds of puffs, one per 0.06 s, each living 3 s.
             EXPECT_GE(run.last().particles[2], 49);
             EXPECT_LE(run.last().particles[2], 51);
             for (const CBillboard* puff : laid_in(2)) {
                 EXPECT_EQ(puff->initial.colour, 0xA0A0A0A0u);
                 EXPECT_EQ(puff->lifetime, 3.0);
             }
         }},
        {"282_stopped_by_set_active_0_ends_at_its_next_update", stopped.start(trap_request(282, 1.0f)),
         steady_frames(8, frame_step),
         [effect = stopped.effect](const catalogue_run_t& run) {
             EXPECT_TRUE(run.last().started_listed);
             (*effect)->SetActive(0);
             UpdateEffects(frame_step);
             EXPECT_FALSE((*effect)->flags & effect_registered) << "let go by the loops, still the holder's";
             EXPECT_EQ(traps_listed(), 0u);
         }},
        {"283_stopped_by_a_colour_without_alpha", faded.start(trap_request(283, 1.0f)), steady_frames(8, frame_step),
         [effect = faded.effect](const catalogue_run_t&) {
             (*effect)->SetColor(0x01000000);
             UpdateEffects(frame_step);
             EXPECT_TRUE((*effect)->flags & effect_registered) << "any alpha keeps it";
             (*effect)->SetColor(0x00FFFFFF);
             UpdateEffects(frame_step);
             EXPECT_FALSE((*effect)->flags & effect_registered);
         }},
        {"282_at_scale_0_has_zero_sized_flames", warmed_fire(282, 0.0f, 0.6), steady_frames(20, frame_step),
         [](const catalogue_run_t&) {
             for (const CBillboard* flame : laid_in(5)) {
                 EXPECT_EQ(flame->current.size, D3DXVECTOR2(0, 0));
                 expect_finite(*flame);
             }
         }},
    };
}

std::vector<catalogue_case_t> bubble_cases()
{
    return {
        {"284_one_bubble_rising_four_sizes_with_its_sheet", by_request(trap_request(284, 2.0f)), zero_frames(1),
         [](const catalogue_run_t& run) {
             const std::vector<const CBillboard*> laid = laid_in(5);
             ASSERT_EQ(laid.size(), 1u);
             const auto& bubble = dynamic_cast<const CBBSprite&>(*laid[0]);
             const float v = bubble.sizeTween.a.x;
             EXPECT_GE(v, 0.8f);
             EXPECT_LT(v, 1.2f);
             EXPECT_FLOAT_EQ(bubble.initial.size.x, 0.2f * v);
             EXPECT_EQ(bubble.initial.colour, 0xC8C86496u);
             EXPECT_EQ(bubble.lifetime, 1.8);
             EXPECT_EQ(bubble.anim.mode, 2);
             EXPECT_EQ(bubble.anim.duration, 1.8);
             EXPECT_EQ(bubble.anim.frameCount, 4u);
             EXPECT_EQ(bubble.anim.columns, 2u);
             EXPECT_EQ(bubble.anim.ease, &EaseCube);
             EXPECT_EQ(bubble.positionTween.interpolator, &efEffect::ApplySwayRise3);
             EXPECT_EQ(bubble.positionTween.a, trap_point + D3DXVECTOR3(0, 8, 0));
             const float k = std::fabs(bubble.positionTween.b.x);
             EXPECT_GE(k, 1.2f);
             EXPECT_LT(k, 2.0f);
             EXPECT_TRUE(run.sounds.empty());
         }},
        {"284_sways_to_either_side_about_equally",
         by_spawn([] {
             for (int i = 0; i < 200; ++i)
                 PlayEffect(trap_request(284, 1.0f));
         }),
         zero_frames(1),
         [](const catalogue_run_t&) {
             int right = 0;
             for (const CBillboard* bubble : laid_in(5))
                 right += bubble->positionTween.b.x > 0;
             EXPECT_GT(right, 70);
             EXPECT_LT(right, 130);
         }},
    };
}

std::vector<catalogue_case_t> traps_ground_fire_cases()
{
    std::vector<catalogue_case_t> all;
    for (auto part : {set_trap_cases, fountain_cases, ground_fire_cases, bubble_cases})
        for (catalogue_case_t& item : part())
            all.push_back(std::move(item));
    return all;
}

class TrapsGroundFireCases : public CatalogueCaseTest {};

TEST_P(TrapsGroundFireCases, Run) { run_case(); }
INSTANTIATE_TEST_SUITE_P(Catalogue, TrapsGroundFireCases, testing::ValuesIn(traps_ground_fire_cases()), case_name);

TEST(TrapCurves, SqrtHold15AndTheSwayRise)
{
    EXPECT_FLOAT_EQ(efEffect::EaseSqrtHold15(0.0), 0.0f);
    EXPECT_FLOAT_EQ(efEffect::EaseSqrtHold15(0.0375), 0.5f);
    EXPECT_FLOAT_EQ(efEffect::EaseSqrtHold15(0.15), 1.0f);
    EXPECT_FLOAT_EQ(efEffect::EaseSqrtHold15(0.9), 1.0f);
    const D3DXVECTOR3 start(1, 0, 0), top(1, 4, 0), sway(2, 0, 0);
    const struct {
        double t;
        D3DXVECTOR3 at;
    } points[] = {{0.0, {1, 0, 0}},
                  {1.0 / 6.0, {1 + float((0.2 + 0.8 / 6) * 2), 4.0f / 6, 0}},
                  {0.5, {1 - 0.6f * 2, 2, 0}},
                  {1.0, {1, 4, 0}}};
    for (const auto& point : points) {
        D3DXVECTOR3 out;
        efEffect::ApplySwayRise3(out, start, point.t * 2.0, 2.0, &EaseLinear, top, sway);
        expect_near_point(out, point.at, 1e-5f);
    }
}

// The held ones through the engine's port as a puppet's effect holder keeps them: adopted (a
// registered one is not registered again), stepped by the loops, ended and deleted once.
class HeldTrapsAndFires : public CatalogueKitTest {
protected:
    core::effect_port_t& port = effect::engine_effect_port();
};

TEST_F(HeldTrapsAndFires, AnAdoptedTrapKeepsItsSlotFadesAndIsDeletedOnceByItsHolder)
{
    CEffect* trap = port.play_effect(trap_request(278, 1.0f));
    ASSERT_NE(trap, nullptr);
    const std::int32_t slot = trap->slot;
    port.adopt_effect(trap);
    EXPECT_EQ(trap->slot, slot);
    EXPECT_EQ(std::count(EffectSlots.begin(), EffectSlots.end(), trap), 1);
    run_frames(32);
    port.set_effect_active(trap, 0);
    run_frames(40);
    EXPECT_FALSE(port.effect_listed(trap)) << "ended: the loops let it go";
    EXPECT_EQ(traps_listed(), 0u);
    port.remove_effect(trap);
    run_frames(2);
}

TEST_F(HeldTrapsAndFires, AnAdoptedGroundFireRunsUntilStoppedAndIsDeletedOnce)
{
    CEffect* fire = port.play_effect(trap_request(282, 1.0f));
    ASSERT_NE(fire, nullptr);
    port.adopt_effect(fire);
    EXPECT_TRUE(port.effect_listed(fire));
    run_frames(64 * 5);
    EXPECT_TRUE(port.effect_listed(fire));
    EXPECT_NEAR(fire->time, 0.6 + (64 * 5 - 1) * frame_step, 1e-9) << "the warm-up time kept";
    port.set_effect_active(fire, 0);
    run_frames(1);
    EXPECT_FALSE(port.effect_listed(fire));
    port.remove_effect(fire);
}

TEST_F(HeldTrapsAndFires, ClearingEffectsLetsAHeldFireGoForItsHolderToDelete)
{
    CEffect* fire = port.play_effect(trap_request(283, 1.0f));
    port.adopt_effect(fire);
    run_frames(3);
    port.clear_effects();
    EXPECT_FALSE(port.effect_listed(fire));
    port.remove_effect(fire);
}

} // namespace
} // namespace orvane::test
