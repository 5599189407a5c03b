// The cross impacts (64 sparks, six "circle_30" rings and six streaks big, 32, three and three
// small; 619's vertical end, every other caller's streak lying across), 87's and 387's size 7 for
// a scale of 0, the charge impact's brown slashes before its big cross, 456's and 457's novas
// after them, the pulse train's eight pulses 0.1 s apart with its sounds at once, and the element
// impact's ring colour and explosion by variant, everything waiting its delay.
#include "hits/laid_particles.h"
#include "hits/nova_columns.h"
#include "kit/catalogue_kit.h"

#include "effect/catalogue/elements/explosion.h"
#include "effect/catalogue/hits/cross_impacts.h"
#include "effect/catalogue/hits/rotate_hit.h"
#include "effect/toolkit/concentrate.h"

#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace orvane::test {
namespace {

const D3DXVECTOR3 cross_point(-2, 1, 3);
const std::vector<std::string> cross_sounds{"ef909", "ef933", "ef044", "ef703", "sb022"};

SEffectRequest cross_request(std::int32_t id, float scale)
{
    SEffectRequest request = plain_request(id);
    request.position = cross_point;
    request.scale = scale;
    return request;
}

std::vector<const CBillboard*> laid_coloured(std::uint32_t colour, double lifetime)
{
    std::vector<const CBillboard*> found;
    for (std::int32_t group : {5, 6})
        for (const CBillboard* p : laid_in(group))
            if (p->initial.colour == colour && p->lifetime == lifetime)
                found.push_back(p);
    return found;
}

std::size_t sparks(std::uint32_t colour)
{
    std::size_t found = 0;
    for (const CBillboard* p : laid_coloured(colour, 0.4))
        found += p->positionTween.interpolator == &TweenLerp3;
    return found;
}

// The streaks: 0.2 s "ball_03" quads growing linearly along one side while the other goes.
std::vector<const CBillboard*> streaks(std::uint32_t colour)
{
    std::vector<const CBillboard*> found;
    for (const CBillboard* p : laid_coloured(colour, 0.2))
        if (p->sizeTween.ease == &EaseLinear && !dynamic_cast<const CPrimitive*>(p))
            found.push_back(p);
    return found;
}

void expect_streaks(std::uint32_t colour, std::size_t count, float length, bool vertical)
{
    const std::vector<const CBillboard*> found = streaks(colour);
    ASSERT_EQ(found.size(), count);
    std::multiset<double> waits;
    for (const CBillboard* streak : found) {
        waits.insert(-streak->age);
        EXPECT_FLOAT_EQ(streak->initial.rotation, -0.1f);
        if (vertical) {
            EXPECT_EQ(streak->initial.size, D3DXVECTOR2(length / 20, 0));
            EXPECT_EQ(streak->sizeTween.a, D3DXVECTOR2(0, length));
        } else {
            EXPECT_EQ(streak->initial.size, D3DXVECTOR2(0, length / 20));
            EXPECT_EQ(streak->sizeTween.a, D3DXVECTOR2(length, 0));
        }
    }
    const std::size_t each = count / 3;
    for (double wait : {0.04, 0.08, 0.12}) {
        std::size_t near = 0;
        for (double w : waits)
            near += std::abs(w - wait) < 1e-9;
        EXPECT_EQ(near, each) << "streaks " << wait << " s late";
    }
}

std::size_t rings_30(std::uint32_t colour, float size)
{
    std::size_t found = 0;
    for (const CBillboard* p : laid_coloured(colour, 0.3))
        found += std::abs(p->sizeTween.a.x - 1.6f * size) < 1e-4f;
    return found;
}

catalogue_start_t element_impact(std::int32_t variant, double delay)
{
    return by_spawn([=] { efEffect::SpawnElementImpact(cross_point, variant, 2.0f, delay); });
}

std::vector<catalogue_case_t> cross_impact_cases()
{
    std::vector<catalogue_case_t> cases = {
        {"a_big_cross_impact_doubles_its_sparks_rings_and_streaks",
         by_spawn([] { efEffect::SpawnCrossImpact(cross_point, true, 2, false); }), zero_frames(1),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(sparks(0xC8C85032u), 64u);
             EXPECT_EQ(rings_30(0x4BC86496u, 2), 6u);
             expect_streaks(0x5AC85032u, 6, 20, false);
             EXPECT_EQ(registered_of<efEffect::CConcentrate>().size(), 1u);
             EXPECT_EQ(run.sounds, cross_sounds);
         }},
        {"a_small_cross_impact_has_32_sparks_three_rings_and_three_streaks",
         by_spawn([] { efEffect::SpawnCrossImpact(cross_point, false, 2, false); }), zero_frames(1),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(sparks(0xC8C85032u), 32u);
             EXPECT_EQ(rings_30(0x64C86496u, 2), 3u);
             expect_streaks(0x78C85032u, 3, 15, false);
             const auto lines = registered_of<efEffect::CConcentrate>();
             ASSERT_EQ(lines.size(), 1u);
             EXPECT_FLOAT_EQ(lines[0]->length, 14.0f);
             EXPECT_EQ(lines[0]->colour, 0x78C85032u);
             EXPECT_EQ(run.sounds, cross_sounds);
         }},
        {"id_87_is_the_small_cross_at_size_7_for_a_scale_of_0", by_request(cross_request(87, 0)), zero_frames(1),
         [](const catalogue_run_t&) {
             EXPECT_EQ(laid_coloured(0x50FFFFFFu, 0.4).size(), 2u);
             EXPECT_NEAR(laid_coloured(0x50FFFFFFu, 0.4)[0]->sizeTween.a.x, 5.2f * 7, 1e-4f);
             expect_streaks(0x78C85032u, 3, 52.5f, false);
         }},
        {"id_87_keeps_a_given_scale", by_request(cross_request(87, 2)), zero_frames(1),
         [](const catalogue_run_t&) { expect_streaks(0x78C85032u, 3, 15, false); }},
        {"id_619_ends_on_a_vertical_streak", by_request(cross_request(619, 0)), zero_frames(1),
         [](const catalogue_run_t&) {
             expect_streaks(0x5AC85032u, 6, 70, true);
             EXPECT_EQ(sparks(0xC8C85032u), 64u);
         }},
        {"id_387_charges_up_before_its_big_cross", by_request(cross_request(387, 0)), zero_frames(1),
         [](const catalogue_run_t& run) {
             std::size_t brown = 0;
             for (const CBillboard* p : laid_in(5))
                 brown += p->initial.colour == 0xF0502814u;
             EXPECT_EQ(brown, 32u) << "two bursts of sixteen slashes";
             EXPECT_EQ(laid_coloured(0x50FF6446u, 0.4).size(), 2u) << "the charge's red flashes";
             expect_streaks(0x5AC85032u, 6, 70, false);
             EXPECT_EQ(registered_of<efEffect::CConcentrate>().size(), 2u) << "white lines, then the cross's";
             EXPECT_EQ(run.sounds, cross_sounds);
         }},
        {"id_456_lays_its_diamond_after_the_small_cross", by_request(cross_request(456, 10)), zero_frames(1),
         [](const catalogue_run_t& run) {
             expect_streaks(0x78C85032u, 3, 52.5f, false);
             EXPECT_EQ(nova_columns().size(), 13u);
             EXPECT_EQ(registered_of<efEffect::CRotateHit>().size(), 1u);
             ASSERT_EQ(run.sounds.size(), 9u);
             EXPECT_EQ(run.sounds[5], "ef060 after 0.2 at 100");
         }},
        {"id_457_lays_a_diamond_of_four_after_the_charge", by_request(cross_request(457, 10)), zero_frames(1),
         [](const catalogue_run_t& run) {
             expect_streaks(0x5AC85032u, 6, 70, false);
             EXPECT_EQ(nova_columns().size(), 25u);
             EXPECT_EQ(run.sounds.size(), 11u);
         }},
        {"the_pulse_train_of_491_pulses_eight_times_0_1_s_apart_its_sound_at_once",
         by_request(cross_request(491, 2)), zero_frames(1),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef026 after 0 at 95"}));
             std::multiset<long> waits;
             for (const CBillboard* ring : laid_coloured(0x5087CDEBu, 0.4))
                 waits.insert(std::lround(-ring->age * 100));
             EXPECT_EQ(waits, (std::multiset<long>{0, 8, 10, 18, 20, 28, 30, 38, 40, 48, 50, 58, 60, 68, 70, 78}));
             const auto lines = registered_of<efEffect::CConcentrate>();
             ASSERT_EQ(lines.size(), 16u);
             for (std::size_t i = 0; i < lines.size(); ++i)
                 EXPECT_NEAR(lines[i]->time, -0.1 * double(i / 2), 1e-12);
             std::size_t slashes = 0;
             for (const CBillboard* p : laid_in(5))
                 if (p->initial.colour == 0xF03232C8u) {
                     ++slashes;
                     EXPECT_DOUBLE_EQ(p->lifetime, 0.28);
                     const float length = p->sizeTween.a.y;
                     EXPECT_NEAR(p->initial.size.x, 0.147f * length, 1e-4f);
                     EXPECT_GE(length, 0.8f * 1.5f * 2 - 1e-4f);
                     EXPECT_LE(length, 1.2f * 2.1f * 2 + 1e-4f);
                 }
             EXPECT_EQ(slashes, 128u);
         }},
        {"id_564_adds_its_extra_sound", by_request(cross_request(564, 2)), zero_frames(1),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef026 after 0 at 95", "ef300"}));
         }},
        {"an_element_impact_waits_its_delay", element_impact(5, 0.3), zero_frames(1),
         [](const catalogue_run_t& run) {
             EXPECT_TRUE(run.sounds.empty()) << "the explosion's sounds wait too";
             const auto explosions = registered_of<efEffect::CExplosion>();
             ASSERT_EQ(explosions.size(), 1u);
             EXPECT_DOUBLE_EQ(explosions[0]->time, -0.3);
             std::multiset<long> waits;
             for (const CBillboard* p : laid_in(5))
                 if (dynamic_cast<const CPrimitive*>(p))
                     waits.insert(std::lround(-p->age * 100));
             EXPECT_EQ(waits, (std::multiset<long>{30, 38, 30}));
         }},
        {"degenerate_scales_stay_finite", by_spawn([] {
             for (float scale : {0.0f, -3.0f}) {
                 efEffect::SpawnCrossImpact(cross_point, true, scale, true);
                 efEffect::SpawnChargeImpact(cross_point, scale);
                 efEffect::SpawnBluePulseTrain(cross_point, scale, true);
                 efEffect::SpawnElementImpact(cross_point, 7, scale, 0.0);
             }
         }),
         steady_frames(40, 0.02), [](const catalogue_run_t&) {
             for (std::int32_t group : {2, 5, 6})
                 for (const CBillboard* p : laid_in(group)) {
                     EXPECT_TRUE(std::isfinite(p->current.size.x) && std::isfinite(p->current.size.y));
                     EXPECT_TRUE(std::isfinite(p->current.position.x) && std::isfinite(p->current.position.y) &&
                                 std::isfinite(p->current.position.z));
                 }
         }},
    };
    // The ring pair's colour by variant and the explosion of that variant (its ground ring).
    struct element_t {
        std::int32_t variant;
        std::uint32_t ring;
    };
    for (const element_t& element : {element_t{1, 0x64C86432u}, {4, 0x64969632u}, {5, 0x64C86496u}, {7, 0x646464C8u},
                                     {2, 0x6464FA14u}, {3, 0x6464FA14u}, {6, 0x6464FA14u}, {0, 0x6464FA14u},
                                     {99, 0x6464FA14u}}) {
        cases.push_back({"element_impact_of_variant_" + std::to_string(element.variant), element_impact(element.variant, 0),
                         long_frames(2, 0.05), [element](const catalogue_run_t& run) {
                             std::size_t rings = 0, groundRings = 0;
                             const std::uint32_t palette = efEffect::ExplosionPalette(element.variant).ring;
                             for (const CBillboard* p : laid_in(5)) {
                                 rings += p->initial.colour == element.ring && p->lifetime == 0.4;
                                 groundRings += p->initial.colour == palette && p->lifetime == 1.5;
                             }
                             EXPECT_EQ(rings, 2u);
                             EXPECT_EQ(groundRings, 1u) << "the explosion of the same variant";
                             EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef929b", "ef078b", "ef079"}));
                         }});
    }
    return cases;
}

class CrossImpactTest : public CatalogueCaseTest {};

TEST_P(CrossImpactTest, Run) { run_case(); }

INSTANTIATE_TEST_SUITE_P(Catalogue, CrossImpactTest, testing::ValuesIn(cross_impact_cases()), case_name);

} // namespace
} // namespace orvane::test
