// The combo burst: the ground ring and sound first, pulses and waves by their periods, the end at
// the fourth pulse, the walls' ring alphas, the draw group, the ids' combos in their colours and the
// enchant aura 658 hands back after its combo.
#include "kit/catalogue_kit.h"
#include "support/support_particles.h"

#include "effect/catalogue/elements/flame_wall.h"
#include "effect/catalogue/support/combo.h"
#include "effect/catalogue/support/enchant.h"
#include "effect/toolkit/vertex_mgr.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include "effect/toolkit/effect_model.h"

namespace orvane::test {
namespace {

const D3DXVECTOR3 combo_point(1, 2, 3);

catalogue_start_t combo(std::uint32_t colourA, std::uint32_t colourB, bool sound, std::int32_t group)
{
    return [=] {
        return static_cast<CEffect*>(new efEffect::CCombo(combo_point, colourA, colourB, sound, group, 2.0f));
    };
}

// The walls of the combos: models of their 0.35 s (the column beside 658 lays rings of 0.3 s).
std::vector<const CEffectModel*> combo_walls()
{
    std::vector<const CEffectModel*> walls;
    for (const CEffect* effect : EffectSlots)
        if (const auto* model = dynamic_cast<const CEffectModel*>(effect); model && model->lifetime == 0.35)
            walls.push_back(model);
    return walls;
}

bool is_tall_wall(const CEffectModel& wall)
{
    return wall.start.scale.y == 8.0f;
}

std::vector<catalogue_case_t> combo_cases()
{
    return {
        {"the_first_update_makes_the_ring_and_the_sound_only", combo(0x64C85050, 0x78C83232, true, 5), zero_frames(1),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef802"}));
             EXPECT_EQ(run.last().particles[5], 1);
             EXPECT_EQ(run.last().models, 0);
             const CBillboard* ring = VertexMgrTable[5]->particles[0];
             ASSERT_NE(ring, nullptr);
             EXPECT_EQ(ring->initial.colour, 0xFFC85050u);
             EXPECT_EQ(ring->initial.size, D3DXVECTOR2(4, 4));
             EXPECT_EQ(ring->lifetime, 0.7);
             EXPECT_EQ(ring->initial.position, combo_point + D3DXVECTOR3(0, 0.3f, 0));
         }},
        {"without_the_sound_switch_it_is_silent", combo(0x64C85050, 0x78C83232, false, 5), long_frames(3, 0.25),
         [](const catalogue_run_t& run) { EXPECT_TRUE(run.sounds.empty()); }},
        {"a_frame_over_two_tenths_makes_two_pulses", combo(0x64C85050, 0x78C83232, true, 5), long_frames(2, 0.25),
         [](const catalogue_run_t& run) {
             const auto walls = combo_walls();
             std::size_t tall = 0;
             for (const CEffectModel* wall : walls)
                 tall += is_tall_wall(*wall);
             EXPECT_EQ(tall, 2u);
             EXPECT_EQ(walls.size() - tall, 3u) << "waves at 0.07, 0.14 and 0.21 s";
             // Ground ring, two circles, three rings and twelve streaks.
             EXPECT_EQ(run.last().particles[5], 1 + 2 + 3 + 12);
             EXPECT_TRUE(run.last().started_listed);
         }},
        {"it_ends_in_the_update_of_its_fourth_pulse", combo(0x64C85050, 0x78C83232, true, 5), steady_frames(40),
         [](const catalogue_run_t& run) {
             const int last = run.last_listed_frame();
             double t = 0.0;
             int fourth = 0;
             for (int frame = 1; frame < 40 && !fourth; ++frame) {
                 t += 1.0 / 60.0;
                 if (std::floor(t / 0.1) >= 4.0)
                     fourth = frame;
             }
             EXPECT_EQ(last, fourth - 1);
         }},
        {"the_walls_alphas_follow_the_colours_alpha_bytes", combo(0x64C85050, 0x78C83232, true, 5), long_frames(2, 0.12),
         [](const catalogue_run_t&) {
             const auto walls = combo_walls();
             ASSERT_EQ(walls.size(), 2u);
             const CEffectModel& tall = *walls[0];
             ASSERT_TRUE(is_tall_wall(tall));
             EXPECT_EQ(tall.start.topColour, 0x00C85050u);
             EXPECT_EQ(tall.start.bottomColour, 0x50C85050u) << "0.8 x 100";
             EXPECT_EQ(tall.start.uvRect, D3DXVECTOR4(0, 0, 3, 1));
             EXPECT_EQ(tall.scaleTween.a, D3DXVECTOR3(2, 0, 2));
             const CEffectModel& low = *walls[1];
             EXPECT_EQ(low.start.topColour, 0x00C83232u);
             EXPECT_EQ(low.start.bottomColour, 0x4BC83232u) << "0.625 x 120";
             EXPECT_EQ(low.start.scale, D3DXVECTOR3(1.56f, 4.0f, 1.56f));
             EXPECT_EQ(low.scaleTween.a, D3DXVECTOR3(5.2f, 1.0f, 5.2f));
         }},
        {"a_combo_in_group_two_draws_everything_there", combo(0x64000000, 0x78000000, true, 2), long_frames(2, 0.25),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.last().particles[5], 0);
             EXPECT_EQ(run.last().particles[2], 1 + 2 + 3 + 12);
             for (const CEffectModel* wall : combo_walls())
                 EXPECT_EQ(wall->group, 2);
         }},
        {"id_7_plays_a_coloured_and_a_dark_combo",
         [] {
             SEffectRequest request = plain_request(7);
             request.position = combo_point;
             return by_request(request)();
         },
         long_frames(2, 0.25),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.last().group_live[16] >= 2, true);
             EXPECT_GE(run.last().particles[2], 1 + 2 + 3 + 12);
             EXPECT_GE(run.last().particles[5], 1 + 2 + 3 + 12);
         }},
    };
}

// One combo an id asks for: its two colours, whether it sounds, its draw group.
struct combo_row_t {
    std::uint32_t colourA;
    std::uint32_t colourB;
    bool sound;
    std::int32_t group;
};

// A wall as its group and the colour of its bottom ring: the tall wall's is colour A with 0.8 of
// A's alpha, the low wall's colour B with 0.625 of B's, rounded to the nearest byte.
using combo_wall_colour_t = std::tuple<std::int32_t, std::uint32_t, bool>;

std::uint32_t combo_faded(std::uint32_t colour, double factor)
{
    return (colour & 0x00FFFFFFu) | std::uint32_t(std::lround((colour >> 24) * factor)) << 24;
}

std::vector<combo_wall_colour_t> combo_expected_walls(const std::vector<combo_row_t>& combos)
{
    std::vector<combo_wall_colour_t> walls;
    for (const combo_row_t& row : combos) {
        walls.emplace_back(row.group, combo_faded(row.colourA, 0.8), true);
        walls.emplace_back(row.group, combo_faded(row.colourB, 0.625), false);
    }
    std::sort(walls.begin(), walls.end());
    return walls;
}

std::vector<combo_wall_colour_t> combo_wall_colours()
{
    std::vector<combo_wall_colour_t> walls;
    for (const CEffectModel* wall : combo_walls())
        walls.emplace_back(wall->group, wall->start.bottomColour, is_tall_wall(*wall));
    std::sort(walls.begin(), walls.end());
    return walls;
}

std::vector<const efEffect::CCombo*> combos_in_registry()
{
    std::vector<const efEffect::CCombo*> combos;
    for (const CEffect* effect : EffectSlots)
        if (const auto* combo = dynamic_cast<const efEffect::CCombo*>(effect))
            combos.push_back(combo);
    return combos;
}

catalogue_start_t combo_request(std::int32_t id, std::int32_t variant)
{
    return [=] {
        SEffectRequest request = plain_request(id);
        request.position = combo_point;
        request.scale = 2.0f;
        request.variant = variant;
        return by_request(request)();
    };
}

// After the first update and one 0.12 s frame every combo has made one pulse and one wave: one
// tall and one low wall each, in its own colours and group. An id on the units' overlay makes its
// combos with update class 2.
// `columns`: the sounding columns made beside the combos, which play "ef802" too.
void expect_combos(const catalogue_run_t& run, const std::vector<combo_row_t>& expected, bool overlay, int columns = 0)
{
    const auto combos = combos_in_registry();
    EXPECT_EQ(combos.size(), expected.size());
    for (const efEffect::CCombo* combo : combos)
        EXPECT_EQ(combo->updateMask, overlay ? 2 : 1);
    EXPECT_EQ(combo_wall_colours(), combo_expected_walls(expected));
    const auto sounding = std::count_if(expected.begin(), expected.end(), [](const combo_row_t& row) { return row.sound; });
    EXPECT_EQ(std::count(run.sounds.begin(), run.sounds.end(), "ef802"), sounding + columns);
}

struct combo_id_t {
    std::int32_t id;
    std::vector<combo_row_t> combos;
    bool overlay;
};

catalogue_case_t combo_id_case(const combo_id_t& row)
{
    return {"id_" + std::to_string(row.id) + "_makes_its_combos_in_their_colours", combo_request(row.id, 0),
            long_frames(2, 0.12), [=](const catalogue_run_t& run) {
                EXPECT_EQ(run.started, nullptr);
                expect_combos(run, row.combos, row.overlay);
            }};
}

// 658 answers the enchant aura in the combo's first colour, made after the overlay switch is off;
// the combo and its colours follow the request's variant.
struct combo_enchant_variant_t {
    std::int32_t variant;
    std::uint32_t colourA;
    std::uint32_t colourB;
};

catalogue_case_t combo_enchant_case(const combo_enchant_variant_t& row)
{
    return {"id_658_variant_" + std::to_string(row.variant) + "_hands_back_the_enchant_after_the_combo",
            combo_request(658, row.variant), long_frames(2, 0.12), [=](const catalogue_run_t& run) {
                expect_combos(run, {{row.colourA, row.colourB, true, 5}}, true, 1);
                ASSERT_TRUE(run.answered_unregistered);
                const auto* enchant = dynamic_cast<const efEffect::CEffectEnchant*>(run.started);
                ASSERT_NE(enchant, nullptr);
                EXPECT_EQ(enchant->updateMask, 1) << "made after the overlay switch is off";
                std::vector<std::uint32_t> streaks;
                for (const CBillboard* streak : particles_where(is_enchant_streak))
                    streaks.push_back(streak->initial.colour);
                EXPECT_EQ(streaks, std::vector<std::uint32_t>(2, row.colourA)) << "two 0.05 s ticks in 0.12 s";
            }};
}

std::vector<catalogue_case_t> combo_id_cases()
{
    const std::vector<combo_id_t> ids = {
        {8, {{0x643232C8, 0x783232C8, false, 5}, {0x32FFFFFF, 0x3CFFFFFF, true, 2}}, false},
        {10, {{0x64C85050, 0x78C83232, false, 5}, {0x64C86432, 0x78502814, true, 5}}, true},
        {178, {{0x64C86432, 0x78C83232, true, 5}}, true},
        {179, {{0x646464C8, 0x783232C8, true, 5}}, true},
    };
    // Colour A is the variant's base colour with its alpha halved (0xC8 -> 0x64).
    const combo_enchant_variant_t variants[] = {
        {1, 0x64C86432, 0x78C83232}, {4, 0x64969632, 0x78502814}, {5, 0x64643296, 0x7828143C},
        {7, 0x646464C8, 0x783232C8}, {0, 0x6432C832, 0x78145014}, {9, 0x6432C832, 0x78145014},
    };
    std::vector<catalogue_case_t> cases;
    for (const combo_id_t& row : ids)
        cases.push_back(combo_id_case(row));
    for (const combo_enchant_variant_t& row : variants)
        cases.push_back(combo_enchant_case(row));
    return cases;
}

class ComboIdCases : public CatalogueCaseTest {};
TEST_P(ComboIdCases, Run) { run_case(); }
INSTANTIATE_TEST_SUITE_P(Catalogue, ComboIdCases, testing::ValuesIn(combo_id_cases()), case_name);

class ComboCases : public CatalogueCaseTest {};
TEST_P(ComboCases, Run) { run_case(); }
INSTANTIATE_TEST_SUITE_P(Catalogue, ComboCases, testing::ValuesIn(combo_cases()), case_name);

TEST(ScaledAlpha, RoundsAndClampsToAByte)
{
    EXPECT_EQ(efEffect::ScaledAlpha(0x64000000, 0.8f), 80u);
    EXPECT_EQ(efEffect::ScaledAlpha(0x78000000, 0.625f), 75u);
    EXPECT_EQ(efEffect::ScaledAlpha(0x03000000, 0.5f), 2u) << "1.5 rounds up";
    EXPECT_EQ(efEffect::ScaledAlpha(0xC8000000, 2.0f), 255u);
    EXPECT_EQ(efEffect::ScaledAlpha(0xC8000000, -1.0f), 0u);
}

} // namespace
} // namespace orvane::test
