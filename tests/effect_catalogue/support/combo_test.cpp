// The combo burst: the ground ring and sound first, pulses and waves by their periods, the end at
// the fourth pulse, the walls' ring alphas, the draw group, and the ids' pairs of combos.
#include "kit/catalogue_kit.h"

#include "effect/catalogue/support/combo.h"
#include "effect/toolkit/vertex_mgr.h"

#include <cmath>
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

std::vector<const CEffectModel*> combo_walls()
{
    std::vector<const CEffectModel*> walls;
    for (const CEffect* effect : EffectSlots)
        if (const auto* model = dynamic_cast<const CEffectModel*>(effect))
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

class ComboCases : public CatalogueCaseTest {};
TEST_P(ComboCases, Run) { run_case(); }
INSTANTIATE_TEST_SUITE_P(Catalogue, ComboCases, testing::ValuesIn(combo_cases()), case_name);

TEST(ComboAlpha, RoundsAndClampsToAByte)
{
    EXPECT_EQ(efEffect::ComboAlpha(0x64000000, 0.8f), 80u);
    EXPECT_EQ(efEffect::ComboAlpha(0x78000000, 0.625f), 75u);
    EXPECT_EQ(efEffect::ComboAlpha(0x03000000, 0.5f), 2u) << "1.5 rounds up";
    EXPECT_EQ(efEffect::ComboAlpha(0xC8000000, 2.0f), 255u);
    EXPECT_EQ(efEffect::ComboAlpha(0xC8000000, -1.0f), 0u);
}

} // namespace
} // namespace orvane::test
