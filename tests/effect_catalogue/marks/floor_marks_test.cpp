// The marks a holder keeps on the floor: the trap circle's pre-run, cadence, colour, stop and
// resumption; the twinkle's crosses; the smoke test's puffs; the encounter's four rings in order;
// the barrier's pre-fill, pieces, stop and size; the pause; and bad ids leaving nothing behind.
#include "kit/catalogue_kit.h"

#include "effect/catalogue/marks/encounter.h"
#include "effect/catalogue/marks/magic_barrier.h"
#include "effect/catalogue/marks/smoke_test_mark.h"
#include "effect/catalogue/marks/trap_circle.h"
#include "effect/catalogue/marks/twinkle.h"
#include "effect/factory/play_effect.h"
#include "effect/toolkit/billboard_kinds.h"
#include "hits/laid_particles.h"

#include <malloc.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>

namespace orvane::test {
namespace {

const D3DXVECTOR3 mark_point(2, 1, -3);

// The ticks of a period the frame ending at t crosses.
int floor_ticks(double t, double dt, double period)
{
    return int(std::floor(t / period) - std::floor((t - dt) / period));
}

// The particles a mark made in the last frame: those its batch has not updated yet.
std::vector<const CBillboard*> floor_made_last_frame(std::int32_t group)
{
    std::vector<const CBillboard*> made;
    for (const CBillboard* particle : laid_in(group))
        if (!(particle->flags & particle_started))
            made.push_back(particle);
    return made;
}

// A trap circle's particles by kind: shadows in group 2; in group 5 the rings and pulses lie flat
// (told apart by their lifetimes) and the sparkles stand.
struct circle_kinds_t {
    std::vector<const CBillboard*> shadows, rings, pulses, sparkles;
};

circle_kinds_t sorted_circle(const std::vector<const CBillboard*>& group2, const std::vector<const CBillboard*>& group5)
{
    circle_kinds_t kinds;
    kinds.shadows = group2;
    for (const CBillboard* particle : group5) {
        if (!dynamic_cast<const CPrimitive*>(particle))
            kinds.sparkles.push_back(particle);
        else if (particle->lifetime == 0.5)
            kinds.rings.push_back(particle);
        else
            kinds.pulses.push_back(particle);
    }
    return kinds;
}

circle_kinds_t circle_floor_made_last_frame()
{
    return sorted_circle(floor_made_last_frame(2), floor_made_last_frame(5));
}

void expect_circle_counts(const circle_kinds_t& kinds, int shadows, int rings, int pulses, const char* when)
{
    EXPECT_EQ(kinds.shadows.size(), std::size_t(shadows)) << when;
    EXPECT_EQ(kinds.rings.size(), std::size_t(rings)) << when;
    EXPECT_EQ(kinds.pulses.size(), std::size_t(pulses)) << when;
    EXPECT_EQ(kinds.sparkles.size(), std::size_t(rings)) << when;
}

// A mark its holder keeps, for steering it between frames.
struct held_floor_mark_t {
    std::shared_ptr<CEffect*> mark = std::make_shared<CEffect*>(nullptr);

    template <typename Make>
    catalogue_start_t start(Make make) const
    {
        return [mark = mark, make] { return *mark = make(); };
    }
};

SEffectRequest floor_mark_request(std::int32_t id, float scale)
{
    SEffectRequest request = plain_request(id);
    request.position = mark_point;
    request.scale = scale;
    return request;
}

std::vector<double> floor_ages_of(const std::vector<const CBillboard*>& particles)
{
    std::vector<double> ages;
    for (const CBillboard* particle : particles)
        ages.push_back(particle->age);
    std::sort(ages.begin(), ages.end());
    return ages;
}

std::vector<catalogue_case_t> trap_circle_cases()
{
    held_floor_mark_t stopped, tinted, counted;
    auto circle = [] { return new efEffect::CCircleTrap(mark_point, 2.0f); };
    return {
        {"the_pre_run_lays_a_second_and_the_batches_end_the_older_at_once",
         [counted = counted.mark, circle] {
             *counted = circle();
             // Before any update: a second's ticks.
             const circle_kinds_t laid = sorted_circle(laid_in(2), laid_in(5));
             EXPECT_EQ(laid.shadows.size(), 5u);
             EXPECT_EQ(laid.rings.size(), 10u);
             EXPECT_EQ(laid.pulses.size(), 1u);
             EXPECT_EQ(laid.sparkles.size(), 10u);
             EXPECT_FALSE((*counted)->flags & effect_registered);
             return *counted;
         },
         zero_frames(1),
         [](const catalogue_run_t& run) {
             EXPECT_TRUE(run.answered_unregistered);
             EXPECT_DOUBLE_EQ(run.started->time, 1.0);
             const circle_kinds_t kinds = sorted_circle(laid_in(2), laid_in(5));
             // Aged 1.0 less a period per tick: only those younger than their lifetime stay.
             EXPECT_EQ(kinds.shadows.size(), 2u);
             EXPECT_EQ(kinds.rings.size(), 4u);
             EXPECT_EQ(kinds.pulses.size(), 1u);
             EXPECT_EQ(kinds.sparkles.size(), 10u);
             const std::vector<double> shadowAges = floor_ages_of(kinds.shadows);
             EXPECT_NEAR(shadowAges[0], 0.2, 1e-9);
             EXPECT_NEAR(shadowAges[1], 0.4, 1e-9);
             EXPECT_NEAR(floor_ages_of(kinds.sparkles).front(), 0.1, 1e-9);
             EXPECT_DOUBLE_EQ(kinds.pulses[0]->age, 1.0);
         }},
        {"each_frame_lays_its_own_ticks_aged_by_the_step", by_request(floor_mark_request(697, 2.0f)), long_frames(2, 0.25),
         [](const catalogue_run_t& run) {
             // The first update (dt 0) makes nothing; the frame from 1.0 to 1.25 s: a shadow, two
             // rings and sparkles, one pulse (the one of 1.2 s).
             const double t = run.started->time;
             ASSERT_DOUBLE_EQ(t, 1.25);
             const circle_kinds_t made = circle_floor_made_last_frame();
             expect_circle_counts(made, floor_ticks(t, 0.25, 0.2), floor_ticks(t, 0.25, 0.1), floor_ticks(t, 0.25, 0.6), "1.25 s");
             EXPECT_EQ(made.rings.size(), 2u);
             EXPECT_EQ(floor_ages_of(made.rings), (std::vector<double>{0.25 - 0.1, 0.25}));
             EXPECT_EQ(floor_ages_of(made.sparkles), (std::vector<double>{0.25 - 0.1, 0.25}));
             for (const CBillboard* shadow : made.shadows) {
                 EXPECT_EQ(shadow->initial.colour, 0x78000000u);
                 EXPECT_EQ(shadow->initial.size, D3DXVECTOR2(2.4f, 2.4f));
                 EXPECT_EQ(shadow->lifetime, 0.5);
                 EXPECT_EQ(static_cast<const CPrimitive*>(shadow)->axis, D3DXVECTOR3(0, 1, 0));
                 EXPECT_FALSE(static_cast<const CPrimitive*>(shadow)->tiltToAxis);
             }
             for (const CBillboard* ring : made.rings) {
                 // The default colour 0x64FFFFFF: alpha 100 at full intensity, 60 % of it.
                 EXPECT_EQ(ring->initial.colour, 0x3CFFFFFFu);
                 EXPECT_EQ(ring->initial.size, D3DXVECTOR2(1.8f, 1.8f));
                 EXPECT_FLOAT_EQ(ring->initial.rotation, 1.25f);
                 EXPECT_FLOAT_EQ(ring->rotationTween.a, 1.45f);
             }
             ASSERT_EQ(made.pulses.size(), 1u);
             EXPECT_EQ(made.pulses[0]->initial.colour, 0x46FFFFFFu);
             EXPECT_EQ(made.pulses[0]->initial.size, D3DXVECTOR2(0, 0));
             EXPECT_EQ(made.pulses[0]->sizeTween.a, D3DXVECTOR2(2.8f, 2.8f));
             EXPECT_EQ(made.pulses[0]->lifetime, 1.6);
             for (const CBillboard* sparkle : made.sparkles) {
                 EXPECT_EQ(sparkle->initial.colour, 0x3CFFFFFFu);
                 EXPECT_EQ(sparkle->initial.size.y, 2 * sparkle->initial.size.x);
                 EXPECT_GE(sparkle->initial.size.x, 0.4f);
                 EXPECT_LT(sparkle->initial.size.x, 0.8f);
                 const D3DXVECTOR3 start = sparkle->initial.position;
                 EXPECT_EQ(start.y, mark_point.y);
                 EXPECT_LE(std::hypot(start.x - mark_point.x, start.z - mark_point.z), 2.0f);
                 const D3DXVECTOR3 rise = sparkle->positionTween.a - start;
                 EXPECT_EQ(rise.x, 0.0f);
                 EXPECT_GE(rise.y, 4.0f);
                 EXPECT_LT(rise.y, 5.0f);
                 EXPECT_EQ(sparkle->lifetime, 1.4);
             }
         }},
        {"a_stopped_circle_makes_nothing_and_resumes_on_its_own_clock",
         stopped.start([circle] { return circle(); }), long_frames(2, 0.25),
         [mark = stopped.mark](const catalogue_run_t&) {
             (*mark)->SetActive(0);
             for (int frame = 0; frame < 8; ++frame) {
                 UpdateEffects(0.25);
                 expect_circle_counts(circle_floor_made_last_frame(), 0, 0, 0, "stopped");
             }
             // Two seconds later every particle has run out.
             EXPECT_TRUE(laid_in(2).empty());
             EXPECT_TRUE(laid_in(5).empty());
             (*mark)->SetActive(255);
             UpdateEffects(0.25);
             const double t = (*mark)->time;
             ASSERT_DOUBLE_EQ(t, 3.5);
             // Only this frame's ticks, none of the two seconds missed.
             expect_circle_counts(circle_floor_made_last_frame(), floor_ticks(t, 0.25, 0.2), floor_ticks(t, 0.25, 0.1),
                                  floor_ticks(t, 0.25, 0.6), "resumed");
             EXPECT_LE(laid_in(5).size(), 3u + 3u + 1u);
         }},
        {"a_new_colour_tints_rings_pulses_and_sparkles_but_not_the_shadow",
         tinted.start([circle] {
             CEffect* mark = circle();
             mark->SetColor(0xC8FF0000);
             return mark;
         }),
         long_frames(2, 0.4),
         [](const catalogue_run_t&) {
             const circle_kinds_t made = circle_floor_made_last_frame();
             ASSERT_FALSE(made.shadows.empty());
             ASSERT_FALSE(made.pulses.empty());
             for (const CBillboard* shadow : made.shadows)
                 EXPECT_EQ(shadow->initial.colour, 0x78000000u);
             for (const CBillboard* ring : made.rings)
                 EXPECT_EQ(ring->initial.colour, 0x78FF0000u) << "60 % of 200";
             for (const CBillboard* pulse : made.pulses)
                 EXPECT_EQ(pulse->initial.colour, 0x8CFF0000u) << "70 % of 200";
             for (const CBillboard* sparkle : made.sparkles)
                 EXPECT_EQ(sparkle->initial.colour, 0x78FF0000u);
         }},
        {"a_dim_circle_scales_its_alphas_by_the_intensity",
         [circle] {
             CEffect* mark = circle();
             mark->SetColor(0xC8FFFFFF);
             mark->SetActive(100);
             return mark;
         },
         long_frames(2, 0.4),
         [](const catalogue_run_t&) {
             // trunc(200 x 100 / 255) = 78; 60 % of it 46, 70 % of it 54.
             const circle_kinds_t made = circle_floor_made_last_frame();
             ASSERT_FALSE(made.rings.empty());
             ASSERT_FALSE(made.pulses.empty());
             EXPECT_EQ(made.rings[0]->initial.colour >> 24, 46u);
             EXPECT_EQ(made.pulses[0]->initial.colour >> 24, 54u);
             EXPECT_EQ(made.shadows[0]->initial.colour, 0x78000000u);
         }},
        {"a_paused_circle_makes_nothing_and_keeps_its_clock", by_request(floor_mark_request(697, 2.0f)), paused_frames(10),
         [](const catalogue_run_t& run) {
             EXPECT_DOUBLE_EQ(run.started->time, 1.0);
             expect_circle_counts(circle_floor_made_last_frame(), 0, 0, 0, "paused");
             EXPECT_EQ(run.last().particles[2], 2);
             EXPECT_EQ(run.last().particles[5], 15);
         }},
    };
}

std::vector<const CBillboard*> twinkle_crosses()
{
    return laid_in(5);
}

std::vector<catalogue_case_t> twinkle_cases()
{
    return {
        {"696_blinks_a_grey_cross_every_fifth_of_a_second", by_request(floor_mark_request(696, 3.0f)), long_frames(4, 0.25),
         [](const catalogue_run_t& run) {
             EXPECT_TRUE(run.answered_unregistered);
             EXPECT_TRUE(run.sounds.empty());
             // 0.25, 0.5, 0.75 s: one cross each frame (0.2, 0.4, 0.6).
             EXPECT_EQ(run.frames[0].particles[5], 0);
             EXPECT_EQ(run.frames[1].particles[5], 1);
             EXPECT_EQ(run.last().particles[5], 3);
             for (const CBillboard* cross : twinkle_crosses()) {
                 EXPECT_EQ(cross->initial.colour, 0x00505050u);
                 EXPECT_GE(cross->lifetime, 1.1);
                 EXPECT_LT(cross->lifetime, 1.76);
                 EXPECT_GE(cross->initial.size.x, 0.9f);
                 EXPECT_LT(cross->initial.size.x, 1.8f);
                 EXPECT_EQ(cross->initial.size.x, cross->initial.size.y);
                 const D3DXVECTOR3 start = cross->initial.position;
                 EXPECT_EQ(start.y, mark_point.y);
                 EXPECT_LE(std::hypot(start.x - mark_point.x, start.z - mark_point.z), 3.0f);
                 const float rise = cross->positionTween.a.y - start.y;
                 EXPECT_GE(rise, 6.0f);
                 EXPECT_LT(rise, 7.5f);
                 EXPECT_LE(std::abs(cross->rotationTween.a - cross->initial.rotation), 6.2832f);
                 // Blinking up to 180..254 of 255.
                 EXPECT_EQ(cross->alphaTween.ease, &EaseAbsSin10);
                 EXPECT_GE(cross->alphaTween.a, 180.0f / 255.0f);
                 EXPECT_LE(cross->alphaTween.a, 254.0f / 255.0f);
                 EXPECT_TRUE(cross->depthTest);
             }
         }},
        {"a_twinkle_of_alpha_0_makes_invisible_crosses",
         [] {
             CEffect* twinkle = efEffect::SpawnTwinkle(mark_point, 1.0f);
             twinkle->SetColor(0x00FFFFFF);
             return twinkle;
         },
         long_frames(3, 0.25),
         [](const catalogue_run_t&) {
             ASSERT_EQ(twinkle_crosses().size(), 2u);
             for (const CBillboard* cross : twinkle_crosses()) {
                 EXPECT_EQ(cross->alphaTween.a, 0.0f);
                 EXPECT_EQ(cross->current.colour >> 24, 0u);
             }
         }},
        {"a_stopped_twinkle_makes_no_cross",
         [] {
             CEffect* twinkle = efEffect::SpawnTwinkle(mark_point, 1.0f);
             twinkle->SetActive(0);
             return twinkle;
         },
         long_frames(4, 0.25), [](const catalogue_run_t& run) { EXPECT_EQ(run.last().all_particles(), 0); }},
    };
}

std::vector<catalogue_case_t> smoke_test_cases()
{
    return {
        {"a_smoke_test_puffs_a_trio_every_six_hundredths",
         [] {
             CEffect* smoke = efEffect::SpawnSmokeTest(mark_point, 1.0f);
             smoke->SetActive(100);
             return smoke;
         },
         long_frames(2, 0.25),
         [](const catalogue_run_t& run) {
             EXPECT_TRUE(run.answered_unregistered);
             const auto puffs = laid_in(2);
             ASSERT_EQ(puffs.size(), std::size_t(3 * floor_ticks(0.25, 0.25, 0.06)));
             for (const CBillboard* puff : puffs) {
                 // Grey 0x80 alpha under intensity 100: trunc(128 x 100 / 255) = 50.
                 EXPECT_EQ(puff->initial.colour, 0x32808080u);
                 // On a shell between 1 and 3 sizes out.
                 const D3DXVECTOR3 out = puff->initial.position - mark_point;
                 EXPECT_GE(D3DXVec3Length(&out), 1.0f - 1e-4f);
                 EXPECT_LE(D3DXVec3Length(&out), 3.0f + 1e-4f);
             }
         }},
        {"a_smoke_test_of_speed_0_makes_no_puff",
         [] { return static_cast<CEffect*>(new efEffect::CSmokeTest(mark_point, 1.0f, 0.0)); }, long_frames(4, 0.25),
         [](const catalogue_run_t& run) {
             EXPECT_TRUE(run.last().started_listed);
             EXPECT_EQ(run.last().all_particles(), 0);
         }},
        {"a_stopped_smoke_test_makes_no_puff",
         [] {
             CEffect* smoke = efEffect::SpawnSmokeTest(mark_point, 1.0f);
             smoke->SetActive(0);
             return smoke;
         },
         long_frames(4, 0.25), [](const catalogue_run_t& run) { EXPECT_EQ(run.last().all_particles(), 0); }},
    };
}

// The aura's glows in group 2 (one of each pair of the aura's smoke), in the order they were made.
std::vector<const CBillboard*> encounter_glows()
{
    return laid_in(2);
}

std::vector<catalogue_case_t> encounter_cases()
{
    return {
        {"699_rings_the_unit_at_four_heights_in_the_tables_order", by_request(floor_mark_request(699, 2.0f)),
         long_frames(2, 0.3),
         [](const catalogue_run_t& run) {
             EXPECT_TRUE(run.answered_unregistered);
             struct ring_t {
                 double period;
                 float height;
                 float radius;
             };
             const ring_t rings[] = {{0.05, 0.0f, 2.0f}, {0.1, 1.6f, 1.6f}, {0.15, 1.3f, 1.3f}, {0.2, 1.1f, 1.1f}};
             const auto glows = encounter_glows();
             std::size_t next = 0;
             for (const ring_t& ring : rings) {
                 // Ten glows per tick of its period, 0.6 above its centre, on its radius.
                 const std::size_t count = 10 * std::size_t(floor_ticks(0.3, 0.3, ring.period));
                 ASSERT_GE(glows.size(), next + count);
                 for (std::size_t i = next; i < next + count; ++i) {
                     const D3DXVECTOR3 at = glows[i]->initial.position;
                     EXPECT_FLOAT_EQ(at.y, mark_point.y + ring.height + 0.6f) << "ring of " << ring.period;
                     EXPECT_NEAR(std::hypot(at.x - mark_point.x, at.z - mark_point.z), ring.radius, 1e-4f);
                     // Puffs of 0.35 of the size, less up to a fifth.
                     EXPECT_LE(glows[i]->initial.size.x, 0.7f + 1e-5f);
                     EXPECT_GE(glows[i]->initial.size.x, 0.56f - 1e-5f);
                 }
                 next += count;
             }
             EXPECT_EQ(glows.size(), next);
         }},
        {"an_encounter_at_intensity_0_makes_nothing",
         [] {
             SEffectRequest request = floor_mark_request(699, 2.0f);
             CEffect* mark = PlayEffect(request);
             mark->SetActive(0);
             return mark;
         },
         long_frames(4, 0.3), [](const catalogue_run_t& run) { EXPECT_EQ(run.last().all_particles(), 0); }},
        {"a_paused_encounter_makes_nothing", by_request(floor_mark_request(699, 2.0f)), paused_frames(10),
         [](const catalogue_run_t& run) { EXPECT_EQ(run.last().all_particles(), 0); }},
    };
}

std::vector<catalogue_case_t> barrier_cases()
{
    held_floor_mark_t stopped, resized;
    return {
        {"698_keeps_of_its_sixty_pieces_those_within_their_life", by_request(floor_mark_request(698, 2.0f)), zero_frames(1),
         [](const catalogue_run_t& run) {
             EXPECT_TRUE(run.answered_unregistered);
             EXPECT_TRUE(run.sounds.empty());
             const auto pieces = laid_in(5);
             // Aged 0, 0.3 ... 1.5 s: six of the sixty.
             ASSERT_EQ(pieces.size(), 6u);
             const std::vector<double> ages = floor_ages_of(pieces);
             for (std::size_t i = 0; i < ages.size(); ++i)
                 EXPECT_NEAR(ages[i], 0.3 * double(i), 1e-9);
             for (const CBillboard* piece : pieces) {
                 EXPECT_EQ(piece->initial.position, mark_point + D3DXVECTOR3(0, 2, 0));
                 EXPECT_EQ(piece->initial.size, D3DXVECTOR2(2, 2));
                 EXPECT_EQ(piece->initial.colour, 0xC8C85032u);
                 EXPECT_EQ(piece->sizeTween.a, D3DXVECTOR2(3.4f, 3.4f));
                 EXPECT_EQ(piece->sizeTween.ease, &EaseSqrt);
                 EXPECT_EQ(piece->lifetime, 1.6);
                 EXPECT_TRUE(piece->depthTest);
             }
         }},
        {"a_barrier_grows_a_piece_every_three_tenths",
         [] { return static_cast<CEffect*>(new efEffect::CMagicBarrier(mark_point, 1.0f, 0xC8C85032, 255)); },
         steady_frames(61),
         [](const catalogue_run_t& run) {
             // Pieces at 0.3, 0.6, 0.9 s (a piece lives 1.6 s).
             EXPECT_EQ(run.last().particles[5], 3);
             EXPECT_EQ(run.frames[17].particles[5], 0);
         }},
        {"a_stopped_barrier_makes_no_piece_and_its_last_fades_within_1_6_s",
         stopped.start([] { return new efEffect::CMagicBarrier(mark_point, 1.0f, 0xC8C85032, 255); }),
         long_frames(3, 0.3),
         [mark = stopped.mark](const catalogue_run_t& run) {
             ASSERT_EQ(run.last().particles[5], 2);
             (*mark)->SetActive(0);
             for (int frame = 0; frame < 15; ++frame) {
                 UpdateEffects(0.1);
                 EXPECT_TRUE(floor_made_last_frame(5).empty());
             }
             EXPECT_FALSE(laid_in(5).empty()) << "the last piece still fades 1.5 s later";
             UpdateEffects(0.1);
             EXPECT_TRUE(laid_in(5).empty());
         }},
        {"a_resized_barrier_raises_and_scales_the_pieces_it_makes_next",
         resized.start([] { return new efEffect::CMagicBarrier(mark_point, 1.0f, 0xC8C85032, 255); }),
         long_frames(2, 0.3),
         [mark = resized.mark](const catalogue_run_t&) {
             (*mark)->SetParam(3.0f);
             (*mark)->SetPosition(D3DXVECTOR3(5, 0, 5));
             (*mark)->SetColor(0x800000FF);
             UpdateEffects(0.3);
             const auto pieces = laid_in(5);
             ASSERT_EQ(pieces.size(), 2u);
             EXPECT_EQ(pieces[0]->initial.position, mark_point + D3DXVECTOR3(0, 1, 0));
             EXPECT_EQ(pieces[0]->initial.size, D3DXVECTOR2(1, 1));
             EXPECT_EQ(pieces[1]->initial.position, D3DXVECTOR3(5, 3, 5));
             EXPECT_EQ(pieces[1]->initial.size, D3DXVECTOR2(3, 3));
             EXPECT_EQ(pieces[1]->sizeTween.a, D3DXVECTOR2(1.7f * 3.0f, 1.7f * 3.0f));
             EXPECT_EQ(pieces[1]->initial.colour, 0x800000FFu);
         }},
        {"a_paused_barrier_makes_no_piece",
         [] { return static_cast<CEffect*>(new efEffect::CMagicBarrier(mark_point, 1.0f, 0xC8C85032, 255)); },
         paused_frames(60), [](const catalogue_run_t& run) { EXPECT_EQ(run.last().all_particles(), 0); }},
    };
}

template <typename Cases>
std::vector<catalogue_case_t> floor_joined(std::initializer_list<Cases> parts)
{
    std::vector<catalogue_case_t> all;
    for (const auto& part : parts)
        for (const catalogue_case_t& item : part())
            all.push_back(item);
    return all;
}

std::vector<catalogue_case_t> floor_mark_cases()
{
    return floor_joined({&trap_circle_cases, &twinkle_cases, &smoke_test_cases, &encounter_cases, &barrier_cases});
}

class FloorMarkCases : public CatalogueCaseTest {};
TEST_P(FloorMarkCases, Run) { run_case(); }
INSTANTIATE_TEST_SUITE_P(Catalogue, FloorMarkCases, testing::ValuesIn(floor_mark_cases()), case_name);

class FloorMarkFallbackTest : public CatalogueKitTest {};

// With the game's catalogue installed the fallback still builds nothing: no effect, no particle,
// no memory kept.
TEST_F(FloorMarkFallbackTest, many_bad_ids_leave_the_registry_and_the_heap_as_they_were)
{
    auto play_bad_ids = [] {
        for (int round = 0; round < 200; ++round)
            for (std::int32_t id : {0, -1, 106, 108, 109, 717, INT_MIN, INT_MAX}) {
                SEffectRequest request = plain_request(id);
                request.position = mark_point;
                EXPECT_EQ(PlayEffect(request), nullptr) << id;
            }
    };
    play_bad_ids();
    const std::size_t slots = EffectSlots.size();
    const std::size_t inUse = mallinfo2().uordblks;
    play_bad_ids();
    UpdateEffects(0.25);
    EXPECT_EQ(EffectSlots.size(), slots);
    EXPECT_EQ(EffectSlots.size(), EffectFreeSlots.size());
    EXPECT_EQ(mallinfo2().uordblks, inUse);
}

} // namespace
} // namespace orvane::test
