// The large explosion and the recipes around it: the palettes by variant, what the first update
// builds (shells, ring, cylinders, the flash for a level above 0), the swirl pairs of a long frame
// and the end at 0.75 s, the flash's alphas, the ids that start it or share its colours with their
// sounds, and degenerate sizes.
#include "kit/catalogue_kit.h"

#include "effect/catalogue/elements/explosion.h"
#include "effect/toolkit/effect_model.h"
#include "hits/laid_particles.h"

#include <cmath>
#include <limits>
#include <utility>

namespace orvane::test {
namespace {

const D3DXVECTOR3 blast_point(1, 0, -2);

catalogue_start_t explosion(float flashLevel, std::int32_t variant = 1, float size = 2.0f, bool withSound = true)
{
    return [=] {
        return static_cast<CEffect*>(new efEffect::CExplosion(blast_point, withSound, flashLevel, variant, size));
    };
}

bool blast_is_swirl(const CBillboard* p)
{
    return p->rotationTween.interpolator == &TweenOffset;
}

std::vector<const CBillboard*> blast_swirls(std::int32_t group)
{
    std::vector<const CBillboard*> found;
    for (const CBillboard* particle : laid_in(group))
        if (blast_is_swirl(particle))
            found.push_back(particle);
    return found;
}

// The screen-facing flash ring (the other particles of group 5 are primitives).
std::vector<const CBillboard*> blast_flash_rings()
{
    std::vector<const CBillboard*> found;
    for (const CBillboard* particle : laid_in(5))
        if (!dynamic_cast<const CPrimitive*>(particle))
            found.push_back(particle);
    return found;
}

std::vector<const CEffectModel*> blast_bands()
{
    std::vector<const CEffectModel*> found;
    for (const CEffectModel* model : registered_models())
        if (model->faceCamera)
            found.push_back(model);
    return found;
}

// Frame 0 is the first update (dt 0); frame 1 carries the time on to 0.8 s.
dt_schedule_t blast_one_long_frame()
{
    return {"to_0.8", 0.8, 2, false};
}

std::vector<catalogue_case_t> explosion_cases()
{
    const std::vector<std::string> blast_sounds{"ef929b", "ef078b", "ef079"};
    std::vector<catalogue_case_t> cases{
        {"the_first_update_builds_everything_without_swirls_and_a_frame_to_0_8_s_makes_eight_pairs_and_ends",
         explosion(1.0f), blast_one_long_frame(), [blast_sounds](const catalogue_run_t& run) {
             ASSERT_EQ(run.frames.size(), 2u);
             EXPECT_TRUE(run.frames[0].started_listed);
             EXPECT_EQ(run.frames[0].models, 10) << "six shells, three cylinders and the band";
             EXPECT_EQ(run.frames[0].particles[5], 2) << "the ground ring and the flash ring, no swirl";
             EXPECT_EQ(run.frames[0].particles[2], 0);
             EXPECT_FALSE(run.frames[1].started_listed) << "it ends in the frame that passes 0.75 s";
             EXPECT_EQ(blast_swirls(5).size(), 8u);
             EXPECT_EQ(blast_swirls(2).size(), 8u);
             EXPECT_EQ(run.sounds, blast_sounds);
         }},
        {"it_lives_until_0_75_s", explosion(1.0f), steady_frames(60, 1.0 / 64),
         [](const catalogue_run_t& run) { EXPECT_EQ(run.last_listed_frame(), 47) << "frame 48 reaches 0.75 s"; }},
        {"without_sound_it_is_silent", explosion(1.0f, 1, 2.0f, false), steady_frames(3),
         [](const catalogue_run_t& run) { EXPECT_TRUE(run.sounds.empty()); }},
        {"flash_level_1_gives_the_ring_and_band_alpha_255_and_the_band_60", explosion(1.0f, 4), zero_frames(1),
         [](const catalogue_run_t&) {
             const efEffect::explosion_palette_t palette = efEffect::ExplosionPalette(4);
             const auto rings = blast_flash_rings();
             ASSERT_EQ(rings.size(), 1u);
             EXPECT_EQ(rings[0]->initial.colour, 0xFF000000u | (palette.ring & 0xFFFFFFu));
             const auto bands = blast_bands();
             ASSERT_EQ(bands.size(), 1u);
             EXPECT_EQ(bands[0]->start.topColour, 0xFF000000u | (palette.ring & 0xFFFFFFu));
             EXPECT_EQ(bands[0]->start.bottomColour, 0x3C6464C8u);
         }},
        {"a_flash_level_of_a_half_takes_the_truncated_alphas", explosion(0.5f), zero_frames(1),
         [](const catalogue_run_t&) {
             const auto bands = blast_bands();
             ASSERT_EQ(bands.size(), 1u);
             EXPECT_EQ(bands[0]->start.topColour >> 24, 127u);
             EXPECT_EQ(bands[0]->start.bottomColour >> 24, 30u);
         }},
        {"a_huge_flash_level_saturates_instead_of_wrapping", explosion(40.0f), zero_frames(1),
         [](const catalogue_run_t&) {
             const auto bands = blast_bands();
             ASSERT_EQ(bands.size(), 1u);
             EXPECT_EQ(bands[0]->start.topColour >> 24, 255u);
             EXPECT_EQ(bands[0]->start.bottomColour >> 24, 255u);
         }},
        {"the_variant_colours_the_ring_the_cylinders_and_the_dark_swirls", explosion(0.0f, 7), blast_one_long_frame(),
         [](const catalogue_run_t&) {
             const efEffect::explosion_palette_t palette = efEffect::ExplosionPalette(7);
             int rings = 0;
             for (const CBillboard* particle : laid_in(5))
                 if (!blast_is_swirl(particle)) {
                     ++rings;
                     EXPECT_EQ(particle->initial.colour, palette.ring);
                 }
             EXPECT_EQ(rings, 1);
             for (const CBillboard* swirl : blast_swirls(5))
                 EXPECT_EQ(swirl->initial.colour, 0x64000000u | (palette.flame & 0xFFFFFFu));
             for (const CBillboard* swirl : blast_swirls(2))
                 EXPECT_EQ(swirl->initial.colour, palette.darkSwirl);
             int cylinders = 0;
             for (const CEffectModel* model : registered_models())
                 if (model->start.uvRect == D3DXVECTOR4(0, 0, 4, 1)) {
                     ++cylinders;
                     EXPECT_EQ(model->start.topColour, palette.flame & 0xFFFFFFu) << "its top ring clear";
                     EXPECT_EQ(model->start.bottomColour, 0x78000000u | (palette.flame & 0xFFFFFFu));
                 }
             EXPECT_EQ(cylinders, 3);
         }},
    };
    for (const auto& [name, level] : {std::pair<std::string, float>{"0", 0.0f}, {"below_0", -1.0f},
                                      {"not_a_number", std::numeric_limits<float>::quiet_NaN()}})
        cases.push_back({"flash_level_" + name + "_makes_neither_flash_ring_nor_band", explosion(level), zero_frames(1), [](const catalogue_run_t& run) {
                             EXPECT_EQ(run.frames[0].models, 9);
                             EXPECT_TRUE(blast_flash_rings().empty());
                             EXPECT_TRUE(blast_bands().empty());
                         }});
    for (const auto& [name, size] : {std::pair<std::string, float>{"0", 0.0f}, {"below_0", -3.0f}})
        cases.push_back({"size_" + name + "_ends_and_leaves_nothing", explosion(1.0f, 1, size),
                         steady_frames(180), [](const catalogue_run_t& run) {
                             EXPECT_EQ(run.last().effects, 0) << "everything has ended after 3 s";
                             EXPECT_EQ(run.last().all_particles(), 0);
                         }});
    // The ids: 77 with its ground rings, the blast of 264 and 383, the fire impacts 288 and 289.
    struct blast_id_t {
        std::int32_t id;
        std::vector<std::string> sounds;
    };
    for (const blast_id_t& item :
         {blast_id_t{77, blast_sounds}, blast_id_t{264, blast_sounds}, blast_id_t{383, blast_sounds},
          blast_id_t{288, {"sb002", "sb005", "ef061"}}, blast_id_t{289, {"sb002", "sb005", "ef061", "ef060"}}}) {
        SEffectRequest request = plain_request(item.id);
        request.position = blast_point;
        request.scale = 1.5f;
        cases.push_back({"id_" + std::to_string(item.id) + "_plays_its_sounds_and_leaves_nothing", by_request(request),
                         steady_frames(180), [item](const catalogue_run_t& run) {
                             EXPECT_EQ(run.sounds, item.sounds);
                             EXPECT_GT(run.frames[0].all_particles() + run.frames[0].effects, 0);
                             EXPECT_EQ(run.last().effects, 0);
                             EXPECT_EQ(run.last().all_particles(), 0);
                         }});
    }
    return cases;
}

class ExplosionCases : public CatalogueCaseTest {};

TEST_P(ExplosionCases, Run)
{
    run_case();
}

INSTANTIATE_TEST_SUITE_P(Catalogue, ExplosionCases, testing::ValuesIn(explosion_cases()), case_name);

TEST(ExplosionPalette, VariantsOneFourFiveSevenHaveTheirOwnAndEveryOtherTakesTheDefault)
{
    struct palette_case_t {
        std::int32_t variant;
        std::uint32_t ring;
        std::uint32_t flame;
    };
    for (const palette_case_t& item : {palette_case_t{1, 0xC8C86432u, 0xFAC85032u}, {4, 0xC8FFD700u, 0xFAC86432u},
                                       {5, 0xC8C86496u, 0xFAFFE6B4u}, {7, 0xC887CDEBu, 0xFA5FBEFFu},
                                       {0, 0xC864FA14u, 0xFA32C832u}, {2, 0xC864FA14u, 0xFA32C832u},
                                       {3, 0xC864FA14u, 0xFA32C832u}, {6, 0xC864FA14u, 0xFA32C832u},
                                       {8, 0xC864FA14u, 0xFA32C832u}, {-1, 0xC864FA14u, 0xFA32C832u}}) {
        const efEffect::explosion_palette_t palette = efEffect::ExplosionPalette(item.variant);
        EXPECT_EQ(palette.ring, item.ring) << item.variant;
        EXPECT_EQ(palette.flame, item.flame) << item.variant;
    }
    const efEffect::explosion_palette_t fallback = efEffect::ExplosionPalette(3);
    EXPECT_EQ(fallback.darkSwirl, 0x64145014u);
    EXPECT_EQ(fallback.shell3, 0x6464F064u);
    EXPECT_EQ(fallback.shell6, 0x7D3C3C14u);
}

} // namespace
} // namespace orvane::test
