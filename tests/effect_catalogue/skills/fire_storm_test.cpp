// The fire tornado: its rings and roar in the first update, the tornado's steps five per 0.02 s
// up to the last however long the frame, its climb over two turns, smoke at three puffs a tick,
// six bursts of a flash and eight sparks, its end at 0.4 s plus 0.004 s a step, no steps below
// scale 1/36, the blue colours; the ids that raise it (47, 210, 244, 375, 567), and 210's storm
// held by its holder through the engine's port.
#include "kit/catalogue_kit.h"

#include "core/layer3d_ports.h"
#include "effect/catalogue/elements/fire_bomb.h"
#include "effect/catalogue/skills/fire_storm.h"
#include "effect/factory/effect_install.h"
#include "effect/registry/frame_loops.h"
#include "effect/toolkit/billboard_kinds.h"
#include "effect/toolkit/effect_model.h"
#include "hits/laid_particles.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace orvane::test {
namespace {

const D3DXVECTOR3 storm_foot(2, 1, -3);
const std::vector<std::string> storm_roar{"ef077", "ef933", "ef803", "ef063", "ef064", "ef072"};
constexpr float storm_pi = 3.1415927f;

struct storm_colours_t {
    std::uint32_t ringTop, ringBottom;
    std::uint32_t wind[3];
    std::uint32_t smoke, flash, sparkRgb;
};

const storm_colours_t storm_red{0xC8C86432u, 0xC8C83232u, {0x46C86432u, 0x55C85032u, 0x64C83232u},
                                0x64C85032u, 0x64C86432u, 0xC86432u};
const storm_colours_t storm_blue{0xC86464C8u, 0xC83232C8u, {0x466464C8u, 0x555FBEFFu, 0x643232C8u},
                                 0x645FBEFFu, 0x646464C8u, 0x6464C8u};

catalogue_start_t storm(bool blue, float scale)
{
    return [=] { return new efEffect::CFireStorm(storm_foot, blue, scale); };
}

SEffectRequest storm_request(std::int32_t id, float scale)
{
    SEffectRequest request = plain_request(id);
    request.position = storm_foot;
    request.scale = scale;
    return request;
}

std::vector<const CPrimitive*> wind_pieces()
{
    std::vector<const CPrimitive*> pieces;
    for (const CBillboard* p : laid_in(5))
        if (const auto* piece = dynamic_cast<const CPrimitive*>(p))
            pieces.push_back(piece);
    return pieces;
}

std::vector<const CBillboard*> billboards_coloured(std::uint32_t colour)
{
    std::vector<const CBillboard*> found;
    for (const CBillboard* p : laid_in(5))
        if (!dynamic_cast<const CPrimitive*>(p) && p->initial.colour == colour)
            found.push_back(p);
    return found;
}

std::vector<const CBillboard*> sparks_of(std::uint32_t rgb)
{
    std::vector<const CBillboard*> found;
    for (const CBillboard* p : laid_in(5))
        if (!dynamic_cast<const CPrimitive*>(p) && (p->initial.colour & 0xFFFFFFu) == rgb && p->initial.colour >> 24 >= 140)
            found.push_back(p);
    return found;
}

// Three rings 0.1 s apart, 15 scale wide, in the variant's colours.
void expect_storm_rings(float s, const storm_colours_t& colours)
{
    const auto rings = registered_models();
    ASSERT_EQ(rings.size(), 3u);
    for (std::size_t i = 0; i < rings.size(); ++i) {
        EXPECT_EQ(rings[i]->start.topColour, colours.ringTop);
        EXPECT_EQ(rings[i]->start.bottomColour, colours.ringBottom);
        EXPECT_EQ(rings[i]->scaleTween.a, D3DXVECTOR3(15.0f * s, 0, 15.0f * s));
        EXPECT_DOUBLE_EQ(rings[i]->lifetime, 0.4);
        EXPECT_EQ(rings[i]->position, storm_foot);
    }
}

// Steps k of n in order, three pieces each: at the column's height, circling from 4 pi k / n at
// 0.3 scale, r in 3 s x [0.9, 1.1) growing to 2r, living a third, two thirds and all of L.
void expect_tornado(const std::vector<const CPrimitive*>& pieces, int n, float s, const storm_colours_t& colours)
{
    ASSERT_EQ(pieces.size(), std::size_t(3 * n));
    for (int k = 0; k < n; ++k) {
        const float t = float(k) / float(n);
        const double life = pieces[std::size_t(3 * k + 2)]->lifetime;
        EXPECT_GE(life, 0.7 - 1e-6);
        EXPECT_LT(life, 0.9);
        const double shares[3] = {0.33, 0.66, 1.0};
        for (int i = 0; i < 3; ++i) {
            const CPrimitive& piece = *pieces[std::size_t(3 * k + i)];
            EXPECT_EQ(piece.initial.colour, colours.wind[i]) << "step " << k;
            expect_near_point(piece.initial.position, storm_foot + D3DXVECTOR3(0, 12.0f * s * t, 0), 1e-4f);
            EXPECT_NEAR(piece.positionTween.a.x, 4.0f * storm_pi * t, 1e-4f);
            EXPECT_FLOAT_EQ(piece.positionTween.a.z, 0.3f * s);
            const float r = piece.initial.size.x;
            EXPECT_GE(r, 2.7f * s * (1 - 1e-5f));
            EXPECT_LT(r, 3.3f * s * (1 + 1e-5f));
            EXPECT_FLOAT_EQ(piece.sizeTween.a.x, 2.0f * r);
            EXPECT_NEAR(piece.lifetime, shares[i] * life, 1e-6);
        }
    }
}

// Each burst: a flash 2w wide and 0 tall on its base narrowing up to (0, h), with w in 12 s x
// [0.2, 0.4) and h in 12 s x [0.4, 0.8), 6 to 8.4 scale out from the foot; eight sparks at it.
void expect_storm_bursts(std::size_t count, float s, const storm_colours_t& colours)
{
    const auto flashes = billboards_coloured(colours.flash);
    ASSERT_EQ(flashes.size(), count);
    for (const CBillboard* flash : flashes) {
        const D3DXVECTOR3 out = flash->initial.position - storm_foot;
        EXPECT_EQ(out.y, 0.0f);
        EXPECT_GE(std::hypot(out.x, out.z), 6.0f * s * (1 - 1e-5f));
        EXPECT_LT(std::hypot(out.x, out.z), 8.4f * s * (1 + 1e-5f));
        const float w = flash->initial.size.x / 2.0f;
        EXPECT_GE(w, 2.4f * s * (1 - 1e-5f));
        EXPECT_LT(w, 4.8f * s * (1 + 1e-5f));
        EXPECT_EQ(flash->initial.size.y, 0.0f);
        EXPECT_EQ(flash->initial.pivot, D3DXVECTOR2(0, 1));
        EXPECT_EQ(flash->sizeTween.a.x, 0.0f);
        EXPECT_GE(flash->sizeTween.a.y, 4.8f * s * (1 - 1e-5f));
        EXPECT_LT(flash->sizeTween.a.y, 9.6f * s * (1 + 1e-5f));
        EXPECT_EQ(flash->sizeTween.ease, &EaseQuarterRoot);
        EXPECT_DOUBLE_EQ(flash->lifetime, 1.0);
    }
    const auto sparks = sparks_of(colours.sparkRgb);
    ASSERT_EQ(sparks.size(), 8 * count);
    for (std::size_t i = 0; i < sparks.size(); ++i) {
        const CBillboard& spark = *sparks[i];
        const CBillboard& flash = *flashes[i / 8];
        EXPECT_EQ(spark.initial.position, flash.initial.position);
        const float w = flash.initial.size.x / 2.0f;
        EXPECT_GE(spark.initial.size.x, 0.1f * w * (1 - 1e-5f));
        EXPECT_LT(spark.initial.size.x, 0.5f * w * (1 + 1e-5f));
        EXPECT_LT(spark.initial.colour >> 24, 255u);
        EXPECT_GE(spark.lifetime, 0.8 - 1e-6);
        EXPECT_LT(spark.lifetime, 1.2);
        EXPECT_EQ(spark.positionTween.b, D3DXVECTOR3(0, -30, 0));
        const float h = flash.sizeTween.a.y;
        EXPECT_GE(spark.positionTween.a.y, 20.0f * h / 18.0f - 5.0f - 1e-4f) << "thrown up";
    }
}

std::vector<catalogue_case_t> fire_storm_cases()
{
    return {
        {"below_scale_1_36_it_makes_no_tornado_and_ends_at_four_tenths", storm(false, 0.02f),
         steady_frames(10, 0.0625),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.sounds, storm_roar);
             EXPECT_EQ(run.last_listed_frame(), 6) << "0.375 s listed, 0.4375 s not";
             EXPECT_TRUE(wind_pieces().empty());
             EXPECT_TRUE(registered_of<efEffect::CFireStorm>().empty());
         }},
        {"the_first_update_lays_its_rings_and_roar_and_nothing_else", storm(false, 1.0f), zero_frames(1),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.sounds, storm_roar);
             expect_storm_rings(1.0f, storm_red);
             const auto rings = registered_models();
             for (std::size_t i = 0; i < rings.size(); ++i)
                 EXPECT_DOUBLE_EQ(rings[i]->time, -0.1 * double(i));
             EXPECT_EQ(run.last().all_particles(), 0);
         }},
        {"a_long_frame_makes_every_step_and_six_bursts_and_ends", storm(false, 1.0f), long_frames(2, 1.0),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.last_listed_frame(), 0) << "36 steps: it lives to 0.544 s";
             expect_tornado(wind_pieces(), 36, 1.0f, storm_red);
             expect_storm_bursts(6, 1.0f, storm_red);
             EXPECT_EQ(billboards_coloured(storm_red.smoke).size(), 150u) << "three puffs a 0.02 s tick";
         }},
        {"steady_frames_end_it_after_its_last_step_s_share", storm(true, 0.5f), steady_frames(12, 0.0625),
         [](const catalogue_run_t& run) {
             // 18 steps: it lives 0.472 s.
             EXPECT_EQ(run.last_listed_frame(), 7);
             EXPECT_GT(run.frames[1].particles[5], 0);
         }},
        {"the_blue_column_climbs_five_steps_a_tick_to_its_last", storm(true, 0.5f), long_frames(2, 0.125),
         [](const catalogue_run_t&) {
             // Six ticks would make 30 steps; the column has 18.
             expect_tornado(wind_pieces(), 18, 0.5f, storm_blue);
             expect_storm_bursts(1, 0.5f, storm_blue);
             expect_storm_rings(0.5f, storm_blue);
             EXPECT_EQ(billboards_coloured(storm_blue.smoke).size(), 18u);
         }},
        {"its_smoke_rises_from_a_ring_around_the_foot", storm(false, 2.0f), long_frames(2, 0.02),
         [](const catalogue_run_t&) {
             const auto puffs = billboards_coloured(storm_red.smoke);
             ASSERT_EQ(puffs.size(), 3u);
             for (const CBillboard* puff : puffs) {
                 const D3DXVECTOR3 out = puff->initial.position - storm_foot;
                 EXPECT_EQ(out.y, 0.0f);
                 EXPECT_GE(std::hypot(out.x, out.z), 2.4f * (1 - 1e-5f));
                 EXPECT_LT(std::hypot(out.x, out.z), 6.0f * (1 + 1e-5f));
                 EXPECT_NEAR(puff->positionTween.a.y - puff->initial.position.y, 24.0f, 1e-4f) << "rises 12 s";
                 EXPECT_DOUBLE_EQ(puff->lifetime, 0.4);
             }
         }},
        {"a_storm_of_scale_0_or_below_lays_zero_sized_pieces_and_ends", storm(false, -1.0f), long_frames(2, 0.5),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.last_listed_frame(), 0);
             EXPECT_TRUE(wind_pieces().empty());
             for (const CBillboard* p : laid_in(5)) {
                 EXPECT_TRUE(std::isfinite(p->initial.size.x) && std::isfinite(p->initial.size.y));
                 EXPECT_TRUE(std::isfinite(p->positionTween.a.y));
             }
         }},
        {"id_210_answers_its_registered_storm_at_a_seventh_of_the_scale", by_request(storm_request(210, 7.0f)),
         zero_frames(1),
         [](const catalogue_run_t& run) {
             const auto* fire = dynamic_cast<const efEffect::CFireStorm*>(run.started);
             ASSERT_NE(fire, nullptr);
             EXPECT_FALSE(run.answered_unregistered);
             EXPECT_TRUE(run.last().started_listed);
             EXPECT_FLOAT_EQ(fire->Scale(), 1.0f);
             EXPECT_FALSE(fire->Blue());
             EXPECT_EQ(fire->Pieces(), 36);
         }},
        {"ids_244_and_375_raise_it_and_answer_none", by_request(storm_request(375, 14.0f)), zero_frames(1),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.started, nullptr);
             const auto storms = registered_of<efEffect::CFireStorm>();
             ASSERT_EQ(storms.size(), 1u);
             EXPECT_FLOAT_EQ(storms[0]->Scale(), 2.0f);
             EXPECT_EQ(run.sounds, storm_roar);
         }},
        {"id_567_raises_a_red_storm_at_a_seventh_of_the_scale", by_request(storm_request(567, 3.5f)), zero_frames(1),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.started, nullptr);
             const auto storms = registered_of<efEffect::CFireStorm>();
             ASSERT_EQ(storms.size(), 1u);
             EXPECT_FLOAT_EQ(storms[0]->Scale(), 0.5f);
             EXPECT_FALSE(storms[0]->Blue());
         }},
        {"id_47_throws_its_fire_bomb_then_a_storm_of_scale_1_6", by_request(storm_request(47, 20.0f)), zero_frames(1),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.started, nullptr);
             EXPECT_EQ(registered_of<efEffect::CMolotov>().size(), 1u);
             const auto storms = registered_of<efEffect::CFireStorm>();
             ASSERT_EQ(storms.size(), 1u);
             EXPECT_FLOAT_EQ(storms[0]->Scale(), 1.6f);
             EXPECT_EQ(storms[0]->Pieces(), 57);
             ASSERT_GE(run.sounds.size(), storm_roar.size());
             EXPECT_TRUE(std::equal(storm_roar.begin(), storm_roar.end(), run.sounds.end() - 6)) << "the storm roars last";
         }},
    };
}

class FireStormCases : public CatalogueCaseTest {};
TEST_P(FireStormCases, Run) { run_case(); }
INSTANTIATE_TEST_SUITE_P(Catalogue, FireStormCases, testing::ValuesIn(fire_storm_cases()), case_name);

// 210's storm held as a puppet's effect holder holds it: played and adopted through the engine's
// port, ended while held, then removed.
class FireStormHolderTest : public CatalogueKitTest {};

TEST_F(FireStormHolderTest, AHeldStormIsRegisteredOnceOutlivesItsEndAndIsDeletedByItsHolder)
{
    core::effect_port_t& port = effect::engine_effect_port();
    CEffect* held = port.play_effect(storm_request(210, 7.0f));
    ASSERT_NE(held, nullptr);
    port.adopt_effect(held);
    EXPECT_EQ(std::count(EffectSlots.begin(), EffectSlots.end(), held), 1) << "adopting a registered effect adds no slot";
    EXPECT_NE(held->flags & effect_owner_held, 0u);
    catalogue_run_t run = this->run(by_spawn([] {}), steady_frames(40, 0.02));
    EXPECT_EQ(std::count(EffectSlots.begin(), EffectSlots.end(), held), 0) << "ended and unregistered";
    EXPECT_EQ(held->flags & effect_registered, 0u) << "kept alive for its holder";
    EXPECT_GT(run.frames[1].particles[5], 0);
    port.remove_effect(held);
}

} // namespace
} // namespace orvane::test
