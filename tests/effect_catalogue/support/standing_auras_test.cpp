// The standing auras: the yin-yang's turning signs, its rings, streaks and balls alternating dark
// and light, its endless life; the flower light's pause, size for later particles, move and stop;
// and both held through the engine's port as a holder keeps them.
#include "kit/catalogue_kit.h"

#include "effect/catalogue/support/standing_auras.h"
#include "effect/factory/effect_install.h"
#include "effect/factory/play_effect.h"
#include "effect/registry/frame_loops.h"
#include "effect/toolkit/billboard_kinds.h"
#include "hits/laid_particles.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace orvane::test {
namespace {

const D3DXVECTOR3 aura_point(3, 0.5f, -2);

SEffectRequest aura_request(std::int32_t id, float scale)
{
    SEffectRequest request = plain_request(id);
    request.position = aura_point;
    request.scale = scale;
    return request;
}

struct kept_aura_t {
    std::shared_ptr<CEffect*> effect = std::make_shared<CEffect*>(nullptr);

    catalogue_start_t start(std::int32_t id, float scale) const
    {
        return [effect = effect, id, scale] { return *effect = PlayEffect(aura_request(id, scale)); };
    }
};

// The particles the last frame made: those their batch has not updated yet.
std::vector<const CBillboard*> made_last_frame(std::int32_t group)
{
    std::vector<const CBillboard*> made;
    for (const CBillboard* particle : laid_in(group))
        if (!(particle->flags & particle_started))
            made.push_back(particle);
    return made;
}

bool is_aura_streak(const CBillboard& p)
{
    const auto* primitive = dynamic_cast<const CPrimitive*>(&p);
    return primitive && primitive->faceCamera;
}

bool is_flat(const CBillboard& p)
{
    const auto* primitive = dynamic_cast<const CPrimitive*>(&p);
    return primitive && !primitive->faceCamera;
}

template <typename Kind>
std::vector<const CBillboard*> of_kind(const std::vector<const CBillboard*>& particles, Kind kind)
{
    std::vector<const CBillboard*> found;
    std::copy_if(particles.begin(), particles.end(), std::back_inserter(found), [&](const CBillboard* p) { return kind(*p); });
    return found;
}

std::uint32_t alpha_byte(const CBillboard& p)
{
    return p.initial.colour >> 24;
}

void expect_streak(const CBillboard& particle, float size)
{
    const auto& streak = static_cast<const CPrimitive&>(particle);
    const D3DXVECTOR3 start = streak.initial.position;
    const float reach = std::hypot(start.x - aura_point.x, start.z - aura_point.z);
    EXPECT_GE(reach, 0.81f * size - 1e-5f);
    EXPECT_LT(reach, 0.9f * size + 1e-5f);
    EXPECT_EQ(start.y, aura_point.y);
    const D3DXVECTOR3 target = streak.positionTween.a;
    EXPECT_NEAR(std::hypot(target.x - aura_point.x, target.z - aura_point.z), 1.125f * reach, 1e-4f);
    const float rise = target.y - aura_point.y;
    EXPECT_GE(rise, 0.9f * size - 1e-5f);
    EXPECT_LT(rise, 1.35f * size + 1e-5f);
    D3DXVECTOR3 path = target - start;
    D3DXVec3Normalize(&path, &path);
    expect_near_point(streak.axis, path, 1e-5f);
    EXPECT_TRUE(streak.tiltToAxis);
    EXPECT_FLOAT_EQ(streak.initial.size.y, 20.0f * streak.initial.size.x) << "0.1 w across, 2 w along";
    EXPECT_EQ(streak.lifetime, 1.2);
}

std::vector<catalogue_case_t> yinyang_cases()
{
    return {
        {"706_a_long_frame_alternates_dark_and_light_pieces", by_request(aura_request(706, 2.0f)), long_frames(2, 1.41),
         [](const catalogue_run_t& run) {
             EXPECT_FALSE(run.answered_unregistered) << "it registered itself";
             EXPECT_TRUE(run.last().started_listed);
             // Ticks of the frame from 0 to 1.41 s: 47 signs, 2 rings, 28 streaks and 28 balls.
             const std::vector<const CBillboard*> signs = made_last_frame(2);
             ASSERT_EQ(signs.size(), 47u);
             for (std::size_t j = 0; j < signs.size(); ++j) {
                 EXPECT_FLOAT_EQ(signs[j]->initial.rotation, float(0.5 * 0.03 * double(j)));
                 EXPECT_FLOAT_EQ(signs[j]->rotationTween.a, signs[j]->initial.rotation + 0.1f);
                 EXPECT_EQ(signs[j]->initial.colour, 0x24FFFFFFu);
                 EXPECT_EQ(signs[j]->initial.size, D3DXVECTOR2(1.8f, 1.8f));
                 EXPECT_EQ(signs[j]->lifetime, 0.5);
             }
             const std::vector<const CBillboard*> dark = made_last_frame(6), light = made_last_frame(5);
             const auto darkRings = of_kind(dark, is_flat), lightRings = of_kind(light, is_flat);
             ASSERT_EQ(darkRings.size(), 1u);
             ASSERT_EQ(lightRings.size(), 1u);
             EXPECT_EQ(darkRings[0]->initial.colour, 0xE0808080u);
             EXPECT_EQ(lightRings[0]->initial.colour, 0x70808080u);
             EXPECT_EQ(darkRings[0]->initial.size, D3DXVECTOR2(1.6f, 1.6f));
             EXPECT_EQ(darkRings[0]->sizeTween.a, D3DXVECTOR2(2.4f, 2.4f));
             const auto darkStreaks = of_kind(dark, is_aura_streak), lightStreaks = of_kind(light, is_aura_streak);
             EXPECT_EQ(darkStreaks.size(), 14u);
             EXPECT_EQ(lightStreaks.size(), 14u);
             for (const CBillboard* streak : darkStreaks) {
                 EXPECT_EQ(alpha_byte(*streak), 240u);
                 expect_streak(*streak, 2.0f);
             }
             for (const CBillboard* streak : lightStreaks)
                 EXPECT_EQ(alpha_byte(*streak), 96u);
             const auto isBall = [](const CBillboard& p) { return !dynamic_cast<const CPrimitive*>(&p); };
             const auto darkBalls = of_kind(dark, isBall), lightBalls = of_kind(light, isBall);
             EXPECT_EQ(darkBalls.size(), 14u);
             EXPECT_EQ(lightBalls.size(), 14u);
             for (const CBillboard* ball : darkBalls) {
                 EXPECT_EQ(alpha_byte(*ball), 90u);
                 const D3DXVECTOR3 start = ball->initial.position;
                 EXPECT_LE(std::hypot(start.x - aura_point.x, start.z - aura_point.z), 2.0f + 1e-5f);
                 const float rise = ball->positionTween.a.y - start.y;
                 EXPECT_GE(rise, 4.0f - 1e-5f);
                 EXPECT_LT(rise, 5.0f);
                 EXPECT_EQ(ball->initial.size.y, 2.0f * ball->initial.size.x);
                 EXPECT_EQ(ball->lifetime, 1.4);
             }
             for (const CBillboard* ball : lightBalls)
                 EXPECT_EQ(alpha_byte(*ball), 60u);
         }},
        {"706_never_ends_and_zero_steps_emit_nothing", by_request(aura_request(706, 1.0f)), zero_frames(30),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.last().all_particles(), 0);
             EXPECT_TRUE(run.last().started_listed);
         }},
        {"706_stands_for_a_minute_of_frames", by_request(aura_request(706, 1.0f)), long_frames(240, 0.25),
         [](const catalogue_run_t& run) {
             EXPECT_TRUE(run.last().started_listed);
             EXPECT_NEAR(run.started->time, 239 * 0.25, 1e-9);
         }},
    };
}

std::vector<catalogue_case_t> flower_light_cases()
{
    kept_aura_t paused, resized, stopped, moved;
    return {
        {"402_emits_pale_red_pieces_in_group_5", by_request(aura_request(402, 2.0f)), long_frames(2, 0.95),
         [](const catalogue_run_t& run) {
             EXPECT_FALSE(run.answered_unregistered);
             EXPECT_EQ(run.last().particles[6], 0);
             EXPECT_EQ(run.last().particles[2], 0);
             const std::vector<const CBillboard*> made = made_last_frame(5);
             // Nine 0.1 s ticks (two glows, a streak and a ball each) and one 0.9 s tick (two rings).
             EXPECT_EQ(made.size(), 9u * 4 + 2);
             int rings = 0;
             for (const CBillboard* p : made) {
                 if (p->initial.colour == 0x3C969632u) {
                     ++rings;
                     EXPECT_EQ(p->sizeTween.a, D3DXVECTOR2(2.4f, 2.4f));
                     EXPECT_EQ(p->lifetime, 2.4);
                 } else if (is_aura_streak(*p)) {
                     EXPECT_EQ(p->initial.colour, 0x78969632u);
                     expect_streak(*p, 2.0f);
                 } else if (p->lifetime == 1.4) {
                     EXPECT_EQ(p->initial.colour, 0x5D969632u);
                 } else {
                     EXPECT_EQ(p->initial.colour, 0x28969632u);
                     EXPECT_EQ(p->initial.size, D3DXVECTOR2(1.8f, 1.8f));
                 }
             }
             EXPECT_EQ(rings, 2);
         }},
        {"402_paused_lives_on_making_nothing", paused.start(402, 1.0f), steady_frames(2),
         [effect = paused.effect](const catalogue_run_t&) {
             auto& light = dynamic_cast<efEffect::CFlowerLight&>(**effect);
             EXPECT_FALSE(light.SetFlag(0, 0));
             const int before = int(laid_in(5).size());
             for (int i = 0; i < 120; ++i) {
                 UpdateEffects(1.0 / 60.0);
                 EXPECT_TRUE(made_last_frame(5).empty());
             }
             EXPECT_LT(int(laid_in(5).size()), before + 1);
             EXPECT_EQ(registered_of<efEffect::CFlowerLight>().size(), 1u);
             EXPECT_TRUE(light.SetFlag(7, 0));
             UpdateEffects(0.1);
             EXPECT_FALSE(made_last_frame(5).empty());
         }},
        {"402_a_new_size_sizes_only_later_particles", resized.start(402, 1.0f), long_frames(2, 0.1),
         [effect = resized.effect](const catalogue_run_t&) {
             std::vector<const CBillboard*> before = laid_in(5);
             ASSERT_FALSE(before.empty());
             std::vector<D3DXVECTOR2> sizes;
             for (const CBillboard* p : before)
                 sizes.push_back(p->initial.size);
             (*effect)->SetParam(3.0f);
             UpdateEffects(0.1);
             for (std::size_t i = 0; i < before.size(); ++i)
                 EXPECT_EQ(before[i]->initial.size, sizes[i]);
             for (const CBillboard* p : made_last_frame(5))
                 if (p->initial.colour == 0x28969632u) {
                     EXPECT_EQ(p->initial.size, D3DXVECTOR2(2.7f, 2.7f));
                 }
         }},
        {"402_moved_makes_its_later_pieces_at_the_new_place", moved.start(402, 1.0f), long_frames(1, 0.1),
         [effect = moved.effect](const catalogue_run_t&) {
             const D3DXVECTOR3 there(-4, 1, 6);
             (*effect)->SetPosition(there);
             UpdateEffects(0.1);
             for (const CBillboard* p : made_last_frame(5))
                 if (p->initial.colour == 0x28969632u) {
                     EXPECT_EQ(p->initial.position, there);
                 }
         }},
        {"402_told_to_end_goes_at_its_next_update_and_a_later_value_takes_it_back", stopped.start(402, 1.0f),
         long_frames(2, 0.1),
         [effect = stopped.effect](const catalogue_run_t&) {
             (*effect)->SetActive(0);
             (*effect)->SetActive(9);
             UpdateEffects(0.1);
             ASSERT_EQ(registered_of<efEffect::CFlowerLight>().size(), 1u);
             (*effect)->SetActive(0);
             UpdateEffects(0.1);
             EXPECT_TRUE(made_last_frame(5).empty());
             EXPECT_TRUE(registered_of<efEffect::CFlowerLight>().empty()) << "ended and deleted by the registry";
         }},
    };
}

std::vector<catalogue_case_t> standing_aura_cases()
{
    std::vector<catalogue_case_t> all = yinyang_cases();
    for (catalogue_case_t& item : flower_light_cases())
        all.push_back(std::move(item));
    return all;
}

class StandingAuraCases : public CatalogueCaseTest {};

TEST_P(StandingAuraCases, Run) { run_case(); }
INSTANTIATE_TEST_SUITE_P(Catalogue, StandingAuraCases, testing::ValuesIn(standing_aura_cases()), case_name);

// Both held as a puppet's effect holder holds them: adopted without a second slot, moved and sized
// through the port, deleted once by the holder.
class HeldStandingAuras : public CatalogueKitTest {
protected:
    core::effect_port_t& port = effect::engine_effect_port();
};

TEST_F(HeldStandingAuras, AdoptedAurasKeepTheirSlotAndAreDeletedOnceByTheirHolder)
{
    for (const std::int32_t id : {706, 402}) {
        CEffect* aura = port.play_effect(aura_request(id, 1.0f));
        ASSERT_NE(aura, nullptr) << id;
        const std::int32_t slot = aura->slot;
        port.adopt_effect(aura);
        EXPECT_EQ(aura->slot, slot);
        EXPECT_EQ(std::count(EffectSlots.begin(), EffectSlots.end(), aura), 1);
        port.set_effect_position(aura, D3DXVECTOR3(1, 0, 1));
        port.set_effect_param(aura, 2.0f);
        for (int i = 0; i < 60; ++i)
            UpdateEffects(1.0 / 60.0);
        EXPECT_TRUE(port.effect_listed(aura));
        port.remove_effect(aura);
        EXPECT_EQ(std::count(EffectSlots.begin(), EffectSlots.end(), aura), 0);
    }
}

TEST_F(HeldStandingAuras, AHeldFlowerLightToldToEndIsLetGoThenDeletedByItsHolder)
{
    CEffect* light = port.play_effect(aura_request(402, 1.0f));
    port.adopt_effect(light);
    UpdateEffects(0.1);
    port.set_effect_active(light, 0);
    UpdateEffects(0.1);
    EXPECT_FALSE(port.effect_listed(light));
    port.remove_effect(light);
}

} // namespace
} // namespace orvane::test
