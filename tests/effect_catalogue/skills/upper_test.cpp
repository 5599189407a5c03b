// The rising column: its rings and streaks, the end with the 60th streak however long the frame,
// a height factor of 0, the rainbow carried on from column to column with rings and streaks
// apart, a column moved by its holder, every id that makes columns with its colours, groups,
// heights, delays and sounds, the first-parameter rule of 350-354 and 372; and the rising smoke
// puff with 255's ring of them.
#include "kit/catalogue_kit.h"

#include "effect/catalogue/skills/smoke_rise.h"
#include "effect/catalogue/skills/upper.h"
#include "effect/catalogue/support/enchant.h"
#include "effect/registry/frame_loops.h"
#include "effect/toolkit/billboard_kinds.h"
#include "effect/toolkit/effect_model.h"
#include "hits/laid_particles.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace orvane::test {
namespace {

const D3DXVECTOR3 column_foot(1, 2, 3);
constexpr float column_pi = 3.1415927f;
constexpr std::array<std::uint32_t, 7> upper_rainbow_rgb{0xC83232u, 0xC86432u, 0x969632u, 0x32C832u,
                                               0x5FBEFFu, 0x3232C8u, 0x643296u};

catalogue_start_t upper_column(std::uint32_t colour, float heightFactor, std::int32_t group, float scale, int count = 1)
{
    return [=] {
        efEffect::UpperRainbow() = {};
        CEffect* first = nullptr;
        for (int i = 0; i < count; ++i) {
            CEffect* made = new efEffect::CUpper(column_foot, colour, heightFactor, false, group, scale);
            first = first ? first : made;
        }
        return first;
    };
}

std::vector<const CPrimitive*> upper_streaks_in(std::int32_t group)
{
    std::vector<const CPrimitive*> streaks;
    for (const CBillboard* p : laid_in(group))
        if (const auto* streak = dynamic_cast<const CPrimitive*>(p))
            streaks.push_back(streak);
    return streaks;
}

std::vector<const CEffectModel*> upper_rings()
{
    return registered_models();
}

// A ring of the column at the foot: 0.7 s wide, 4 s f tall, flattening to (s, 0, s), its top ring
// transparent, its colour's alpha at 0.8, turned a twentieth of a half turn.
void expect_upper_ring(const CEffectModel& ring, std::uint32_t colour, float s, float f, std::int32_t group)
{
    const std::uint32_t c = (colour & 0xFFFFFFu) | std::uint32_t(float(colour >> 24) * 0.8f) << 24;
    EXPECT_EQ(ring.group, group);
    EXPECT_DOUBLE_EQ(ring.lifetime, 0.3);
    EXPECT_EQ(ring.start.position, column_foot);
    expect_near_point(ring.start.scale, D3DXVECTOR3(0.7f * s, 4.0f * s * f, 0.7f * s));
    EXPECT_EQ(ring.start.bottomColour, c);
    EXPECT_EQ(ring.start.topColour, c & 0xFFFFFFu);
    EXPECT_EQ(ring.start.uvRect, D3DXVECTOR4(0, 0, 3, 1));
    EXPECT_EQ(ring.scaleTween.a, D3DXVECTOR3(s, 0, s));
    EXPECT_FLOAT_EQ(ring.spinTween.a, ring.start.spin + column_pi / 20.0f);
    EXPECT_EQ(ring.alphaTween.a, 0.2f);
    EXPECT_EQ(ring.alphaTween.b, 0.6f);
    EXPECT_FALSE(ring.cull);
}

// A streak from inside the foot's disc (0.3 to 1 scale out) to three times its rise above a point
// a quarter further out, along its own length.
void expect_upper_streak(const CPrimitive& streak, float s, float f)
{
    const D3DXVECTOR3 level = streak.initial.position - column_foot;
    EXPECT_EQ(level.y, 0.0f);
    const float k = std::hypot(level.x, level.z);
    EXPECT_GE(k, 0.3f * s * (1 - 1e-5f));
    EXPECT_LE(k, s * (1 + 1e-5f));
    const D3DXVECTOR3 travel = streak.positionTween.a - streak.initial.position;
    expect_near_point(D3DXVECTOR3(travel.x, 0, travel.z), level * 0.75f, 1e-4f);
    EXPECT_GE(travel.y, 3.0f * s * f * (1 - 1e-5f));
    EXPECT_LT(travel.y, 4.5f * s * f * (1 + 1e-5f));
    D3DXVECTOR3 along;
    D3DXVec3Normalize(&along, &travel);
    expect_near_point(streak.axis, along, 1e-5f);
    EXPECT_TRUE(streak.tiltToAxis);
    EXPECT_TRUE(streak.faceCamera);
    const float z = streak.initial.size.y / 2.0f;
    EXPECT_FLOAT_EQ(streak.initial.size.x, 0.6f * z);
    EXPECT_GE(z, 0.4f * s * (1 - 1e-5f));
    EXPECT_LT(z, 0.8f * s);
    EXPECT_DOUBLE_EQ(streak.lifetime, 0.3);
    EXPECT_EQ(streak.alphaTween.b, 0.8f);
}

std::vector<catalogue_case_t> upper_column_cases()
{
    return {
        {"a_long_frame_makes_sixty_streaks_and_ends_with_the_last", upper_column(0xC8C85032u, 1.0f, 5, 2.0f),
         long_frames(2, 1.0),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.last_listed_frame(), 0);
             const auto streaks = upper_streaks_in(5);
             ASSERT_EQ(streaks.size(), 60u);
             for (const CPrimitive* streak : streaks) {
                 expect_upper_streak(*streak, 2.0f, 1.0f);
                 EXPECT_EQ(streak->initial.colour, 0xC8C85032u);
             }
             const auto laid = upper_rings();
             EXPECT_EQ(laid.size(), 20u) << "the rings of a second, laid before the streaks";
             for (const CEffectModel* ring : laid)
                 expect_upper_ring(*ring, 0xC8C85032u, 2.0f, 1.0f, 5);
         }},
        {"steady_frames_end_it_at_three_tenths_of_a_second", upper_column(0xC8C85032u, 1.0f, 5, 1.0f), steady_frames(25),
         [](const catalogue_run_t& run) {
             EXPECT_GE(run.last_listed_frame(), 16);
             EXPECT_LE(run.last_listed_frame(), 18);
             const std::size_t ended = std::size_t(run.last_listed_frame() + 1);
             EXPECT_EQ(run.frames[ended].particles[5], 60) << "every streak of its 0.3 s, the first still alive";
             EXPECT_EQ(run.frames[0].particles[5], 0) << "nothing in the first update";
         }},
        {"a_height_factor_of_0_stands_as_1", upper_column(0xC83232C8u, 0.0f, 5, 2.0f), long_frames(2, 0.06),
         [](const catalogue_run_t& run) {
             const auto* upper = dynamic_cast<const efEffect::CUpper*>(run.started);
             ASSERT_NE(upper, nullptr);
             EXPECT_EQ(upper->HeightFactor(), 1.0f);
             ASSERT_EQ(upper_rings().size(), 1u);
             expect_upper_ring(*upper_rings()[0], 0xC83232C8u, 2.0f, 1.0f, 5);
             for (const CPrimitive* streak : upper_streaks_in(5))
                 expect_upper_streak(*streak, 2.0f, 1.0f);
         }},
        {"a_low_column_in_group_2_keeps_its_dark_colour", upper_column(0xC8000000u, 0.3f, 2, 2.0f), long_frames(2, 0.06),
         [](const catalogue_run_t&) {
             ASSERT_EQ(upper_rings().size(), 1u);
             expect_upper_ring(*upper_rings()[0], 0xC8000000u, 2.0f, 0.3f, 2);
             const auto streaks = upper_streaks_in(2);
             EXPECT_EQ(streaks.size(), 12u);
             for (const CPrimitive* streak : streaks) {
                 expect_upper_streak(*streak, 2.0f, 0.3f);
                 EXPECT_EQ(streak->initial.colour, 0xC8000000u);
             }
             EXPECT_EQ(efEffect::UpperRainbow().ring, 0u);
             EXPECT_EQ(efEffect::UpperRainbow().streak, 0u);
         }},
        {"a_second_rainbow_column_carries_on_the_first_ones_colours_rings_and_streaks_apart",
         upper_column(0xC8000000u, 1.0f, 5, 1.0f), long_frames(2, 1.0),
         [](const catalogue_run_t&) {
             // The first column: 20 rings and 60 streaks through the seven colours.
             const auto first_rings = upper_rings();
             ASSERT_EQ(first_rings.size(), 20u);
             std::array<int, 7> ring_uses{};
             for (const CEffectModel* ring : first_rings)
                 for (std::size_t k = 0; k < 7; ++k)
                     ring_uses[k] += ring->start.bottomColour == (0xA0000000u | upper_rainbow_rgb[k]);
             EXPECT_EQ(ring_uses, (std::array<int, 7>{3, 3, 3, 3, 3, 3, 2}));
             const auto first_streaks = upper_streaks_in(5);
             ASSERT_EQ(first_streaks.size(), 60u);
             for (std::size_t i = 0; i < first_streaks.size(); ++i)
                 EXPECT_EQ(first_streaks[i]->initial.colour, 0xC8000000u | upper_rainbow_rgb[i % 7]) << "streak " << i;
             EXPECT_EQ(efEffect::UpperRainbow().ring, 20u % 7);
             EXPECT_EQ(efEffect::UpperRainbow().streak, 60u % 7);
             // The second one's first ring takes the seventh colour, its streaks start at the fifth.
             new efEffect::CUpper(column_foot, 0xC8000000u, 1.0f, false, 5, 1.0f);
             UpdateEffects(0.0);
             UpdateEffects(0.05);
             std::vector<const CEffectModel*> second_rings;
             for (const CEffectModel* ring : upper_rings())
                 if (std::find(first_rings.begin(), first_rings.end(), ring) == first_rings.end())
                     second_rings.push_back(ring);
             ASSERT_EQ(second_rings.size(), 1u);
             EXPECT_EQ(second_rings[0]->start.bottomColour, 0xA0000000u | upper_rainbow_rgb[6]);
             const auto streaks = upper_streaks_in(5);
             ASSERT_GT(streaks.size(), 60u);
             for (std::size_t i = 60; i < streaks.size(); ++i)
                 EXPECT_EQ(streaks[i]->initial.colour, 0xC8000000u | upper_rainbow_rgb[i % 7]) << "streak " << i;
         }},
        {"a_column_its_holder_moves_throws_from_the_new_foot", upper_column(0xC8C85032u, 1.0f, 5, 1.0f),
         long_frames(1, 0.0),
         [](const catalogue_run_t& run) {
             CEffect* upper = const_cast<CEffect*>(run.started);
             const D3DXVECTOR3 moved(10, 0, 10);
             upper->SetPosition(moved);
             upper->time += 0.006;
             upper->Update(0.006);
             const auto streaks = upper_streaks_in(5);
             ASSERT_EQ(streaks.size(), 1u);
             const D3DXVECTOR3 level = streaks[0]->initial.position - moved;
             EXPECT_LE(std::hypot(level.x, level.z), 1.0f + 1e-5f);
             EXPECT_EQ(level.y, 0.0f);
         }},
        {"a_column_of_scale_0_lays_zero_sized_pieces_on_its_foot", upper_column(0xC8C85032u, 1.0f, 5, 0.0f),
         long_frames(2, 1.0),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.last_listed_frame(), 0);
             const auto streaks = upper_streaks_in(5);
             ASSERT_EQ(streaks.size(), 60u);
             for (const CPrimitive* streak : streaks) {
                 EXPECT_EQ(streak->initial.position, column_foot);
                 EXPECT_EQ(streak->positionTween.a, column_foot);
                 EXPECT_EQ(streak->axis, D3DXVECTOR3(0, 0, 0));
                 EXPECT_EQ(streak->initial.size, D3DXVECTOR2(0, 0));
             }
         }},
    };
}

struct upper_row_t {
    std::int32_t id;
    // Columns in the order they are made: colour, group, height factor, start time.
    struct made_t {
        std::uint32_t colour;
        std::int32_t group;
        float heightFactor;
        double time;
    };
    std::vector<made_t> columns;
    std::vector<std::string> sounds;
    float param1 = 0;
    float param2 = 0;
    std::int32_t variant = 0;
    bool enchant = false;
};

const std::vector<std::string> upper_column_sounds{"ef064", "ef109", "ef802"};

std::vector<upper_row_t::made_t> upper_pairs(std::uint32_t colour, float heightFactor)
{
    std::vector<upper_row_t::made_t> made;
    for (int i = 0; i < 3; ++i) {
        made.push_back({0xC8000000u, 2, heightFactor, -0.3 * i});
        made.push_back({colour, 2, heightFactor, -0.3 * i});
    }
    return made;
}

// Every id that makes columns straight away, at scale 3.
std::vector<catalogue_case_t> upper_id_cases()
{
    const std::vector<upper_row_t> rows{
        {41, {{0xC8C85032u, 5, 1, 0}}, upper_column_sounds},
        {42, {{0xC8C83232u, 5, 1, 0}}, upper_column_sounds},
        {43, {{0xC8643296u, 5, 1, 0}}, upper_column_sounds},
        {44, {{0xC83232C8u, 5, 1, 0}}, upper_column_sounds},
        {45, {{0xC8FFFFFFu, 5, 1, 0}}, upper_column_sounds},
        {148, {{0xC8FFFFFFu, 5, 1, 0}}, upper_column_sounds},
        {85, {{0xC8000000u, 5, 1, 0}}, upper_column_sounds},
        {86, {{0xC8000000u, 2, 1, 0}}, upper_column_sounds},
        {350, {{0xC8C83232u, 5, 1, 0}}, upper_column_sounds},
        {351, {{0xC8C86432u, 5, 1, 0}}, upper_column_sounds},
        {352, {{0xC8643296u, 5, 1, 0}}, upper_column_sounds},
        {353, {{0xC864F064u, 5, 1, 0}}, upper_column_sounds},
        {354, {{0xC83232C8u, 5, 1, 0}}, upper_column_sounds},
        {350, {}, {}, 1.0f},
        {354, {}, {}, -0.5f},
        {372, {{0xC8000000u, 5, 0.5f, 0}}, upper_column_sounds, 0.0f, 0.5f, 0, true},
        {372, {}, {}, 1.0f, 0.5f, 0, true},
        {458, {{0xC8C83232u, 5, 1, 0}, {0xC8C85032u, 5, 1, 0}}, upper_column_sounds},
        {460, upper_pairs(0xC8C85032u, 1.0f), {"ef026", "ef098"}},
        {712, upper_pairs(0xC8C83232u, 0.3f), {"ef026", "ef098", "sb022", "sb023"}},
        {643, {{0xC832C832u, 5, 1, 0}}, upper_column_sounds},
        {644, {{0xC8C83232u, 2, 1, 0}}, upper_column_sounds},
        {658, {{0xC8C86432u, 5, 1, 0}}, upper_column_sounds, 0, 0, 1, true},
        {658, {{0xC832C832u, 5, 1, 0}}, upper_column_sounds, 0, 0, 3, true},
    };
    std::vector<catalogue_case_t> cases;
    for (const upper_row_t& row : rows) {
        SEffectRequest request = plain_request(row.id);
        request.position = column_foot;
        request.scale = 3.0f;
        request.param1.f = row.param1;
        request.param2.f = row.param2;
        request.variant = row.variant;
        std::string name = "id_" + std::to_string(row.id);
        if (row.param1 != 0)
            name += "_with_a_first_parameter_makes_no_column";
        if (row.variant != 0)
            name += "_variant_" + std::to_string(row.variant);
        cases.push_back({name, by_request(request), zero_frames(1), [row](const catalogue_run_t& run) {
                             const auto columns = registered_of<efEffect::CUpper>();
                             ASSERT_EQ(columns.size(), row.columns.size());
                             for (std::size_t i = 0; i < columns.size(); ++i) {
                                 SCOPED_TRACE(i);
                                 const upper_row_t::made_t& want = row.columns[i];
                                 const efEffect::CUpper& made = *columns[i];
                                 EXPECT_EQ(made.Position(), column_foot);
                                 EXPECT_NEAR(made.time, want.time, 1e-12);
                                 EXPECT_EQ(made.Colour(), want.colour);
                                 EXPECT_EQ(made.Group(), want.group);
                                 EXPECT_FLOAT_EQ(made.HeightFactor(), want.heightFactor);
                                 EXPECT_FLOAT_EQ(made.Scale(), 3.0f);
                                 EXPECT_EQ(made.updateMask, row.id == 658 ? 2 : 1) << "658's under the overlay";
                             }
                             const bool enchanted =
                                 dynamic_cast<const efEffect::CEffectEnchant*>(run.started) != nullptr;
                             EXPECT_EQ(enchanted, row.enchant);
                             if (row.id != 658 && row.id != 372)
                                 EXPECT_EQ(run.sounds, row.sounds);
                             else
                                 EXPECT_EQ(std::count(run.sounds.begin(), run.sounds.end(), "ef064"),
                                           std::ptrdiff_t(row.columns.size()));
                         }});
    }
    return cases;
}

std::vector<catalogue_case_t> smoke_rise_cases()
{
    SEffectRequest ring = plain_request(255);
    ring.position = column_foot;
    ring.scale = 2.0f;
    return {
        {"a_puff_rises_and_swells_into_a_plume", by_spawn([] {
             efEffect::SpawnSmokeRise(column_foot, 0x64C83232u, 0.4, 3.0f, 4.0f, 10.0f);
         }),
         zero_frames(1),
         [](const catalogue_run_t&) {
             const auto puffs = laid_in(5);
             ASSERT_EQ(puffs.size(), 1u);
             const CBillboard& puff = *puffs[0];
             const float w = puff.initial.size.x;
             EXPECT_GE(w, 1.2f);
             EXPECT_LT(w, 1.8f);
             EXPECT_EQ(puff.initial.size.y, w);
             EXPECT_EQ(puff.initial.colour, 0x64C83232u);
             EXPECT_DOUBLE_EQ(puff.lifetime, 0.4);
             EXPECT_EQ(puff.positionTween.a, column_foot + D3DXVECTOR3(0, 4, 0));
             EXPECT_FLOAT_EQ(puff.sizeTween.a.x, 2.4f * w);
             EXPECT_FLOAT_EQ(puff.sizeTween.a.y, 24.0f * w);
             EXPECT_EQ(puff.alphaTween.a, 0.2f);
             EXPECT_EQ(puff.alphaTween.b, 0.6f);
             EXPECT_TRUE(puff.depthTest);
         }},
        {"id_255_builds_its_ring_of_puffs_over_a_second", by_request(ring), zero_frames(1),
         [](const catalogue_run_t& run) {
             std::vector<const CBillboard*> puffs;
             for (const CBillboard* p : laid_in(5))
                 if (p->lifetime == 0.4 && p->initial.colour == 0x64C83232u)
                     puffs.push_back(p);
             ASSERT_EQ(puffs.size(), 100u);
             for (std::size_t i = 0; i < puffs.size(); ++i) {
                 EXPECT_NEAR(puffs[i]->age, -0.01 * double(i), 1e-12) << i;
                 EXPECT_FLOAT_EQ(puffs[i]->positionTween.a.y - puffs[i]->initial.position.y, 4.0f) << i;
             }
             EXPECT_EQ(run.sounds.back(), "ef077") << "after sword skill 05's sounds";
         }},
    };
}

class UpperColumnCases : public CatalogueCaseTest {};
TEST_P(UpperColumnCases, Run) { run_case(); }
INSTANTIATE_TEST_SUITE_P(Catalogue, UpperColumnCases, testing::ValuesIn(upper_column_cases()), case_name);

class UpperColumnIds : public CatalogueCaseTest {};
TEST_P(UpperColumnIds, Run) { run_case(); }
INSTANTIATE_TEST_SUITE_P(Catalogue, UpperColumnIds, testing::ValuesIn(upper_id_cases()), case_name);

class SmokeRiseCases : public CatalogueCaseTest {};
TEST_P(SmokeRiseCases, Run) { run_case(); }
INSTANTIATE_TEST_SUITE_P(Catalogue, SmokeRiseCases, testing::ValuesIn(smoke_rise_cases()), case_name);

} // namespace
} // namespace orvane::test
