// The element strikes (597-599, 623-637): the pieces in pairs along world x, weaker and later
// further out, spaced by the strength but never closer than 4, the strike's own sounds by level,
// nothing for an element without a piece; and the flash pulse (579).
#include "kit/catalogue_kit.h"

#include "effect/catalogue/game_catalogue.h"
#include "effect/catalogue/skills/element_strikes.h"
#include "effect/factory/catalogue.h"
#include "effect/toolkit/billboard_kinds.h"
#include "hits/laid_particles.h"

#include <algorithm>

namespace orvane::test {
namespace {

// The crushes the strike of element 6 asks the catalogue for.
class counted_crushes_t : public effect::game_catalogue_t {
public:
    CEffect* SpawnCrush_410(const D3DXVECTOR3& position, float scale, double delay) override
    {
        calls.push_back({position, scale, delay});
        return nullptr;
    }

    struct call_t {
        D3DXVECTOR3 position;
        float scale;
        double delay;
    };
    std::vector<call_t> calls;
};

counted_crushes_t counted_crushes;

const D3DXVECTOR3 strike_point(2, 0, -1);

catalogue_start_t crush_strike(float strength, std::int32_t level)
{
    return by_spawn([=] {
        counted_crushes.calls.clear();
        effect::install_catalogue(&counted_crushes);
        efEffect::SpawnElementStrike(strike_point, 6, strength, level);
    });
}

catalogue_start_t strike_request(std::int32_t id, float scale = 2.0f)
{
    SEffectRequest request = plain_request(id);
    request.position = strike_point;
    request.scale = scale;
    return by_request(request);
}

std::vector<catalogue_case_t> element_strike_cases()
{
    return {
        {"level_3_strikes_the_middle_then_three_pairs_along_x_weaker_and_later", crush_strike(10.0f, 3),
         zero_frames(1),
         [](const catalogue_run_t& run) {
             const auto& calls = counted_crushes.calls;
             ASSERT_EQ(calls.size(), 7u);
             const float offsets[] = {0, 10, -10, 20, -20, 30, -30};
             const float shares[] = {1, 0.9f, 0.9f, 0.8f, 0.8f, 0.7f, 0.7f};
             const double delays[] = {0, 0.18, 0.18, 0.36, 0.36, 0.54, 0.54};
             for (std::size_t i = 0; i < calls.size(); ++i) {
                 expect_near_point(calls[i].position, strike_point + D3DXVECTOR3(offsets[i], 0, 0));
                 EXPECT_FLOAT_EQ(calls[i].scale, 1.5f * shares[i] * 10.0f + 3.0f);
                 EXPECT_EQ(calls[i].delay, delays[i]);
             }
             // Each piece's own two sounds, then the strike's from level 2 and at level 3.
             ASSERT_EQ(run.sounds.size(), 19u);
             EXPECT_EQ(run.sounds[0], "ef060");
             EXPECT_EQ(run.sounds[13], "ef061 after 0.54 at 100");
             EXPECT_EQ(std::vector<std::string>(run.sounds.end() - 5, run.sounds.end()),
                       (std::vector<std::string>{"ef073", "ef810", "ef803", "ef806", "ef077 after 0 at 90"}));
         }},
        {"a_weak_strike_still_spaces_its_pieces_4_apart", crush_strike(1.0f, 2), zero_frames(1),
         [](const catalogue_run_t&) {
             const auto& calls = counted_crushes.calls;
             ASSERT_EQ(calls.size(), 5u);
             expect_near_point(calls[1].position, strike_point + D3DXVECTOR3(4, 0, 0));
             expect_near_point(calls[4].position, strike_point - D3DXVECTOR3(8, 0, 0));
         }},
        {"level_1_plays_only_its_pieces_sounds", crush_strike(5.0f, 1), zero_frames(1),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(counted_crushes.calls.size(), 1u);
             EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef060", "ef061"}));
         }},
        {"element_5_and_unknown_elements_make_nothing",
         by_spawn([] {
             for (const std::int32_t element : {5, 0, 8, -1})
                 efEffect::SpawnElementStrike(strike_point, element, 5.0f, 3);
         }),
         zero_frames(1),
         [](const catalogue_run_t& run) {
             EXPECT_TRUE(run.sounds.empty());
             EXPECT_EQ(run.last().all_particles() + run.last().effects + run.last().models, 0);
         }},
        {"the_ice_strike_of_628_raises_seven_fields_adding_only_the_strikes_sounds", strike_request(628),
         zero_frames(1),
         [](const catalogue_run_t& run) {
             // Each field's crystals sound their own shatter; the strike adds its three.
             ASSERT_GE(run.sounds.size(), 3u);
             EXPECT_EQ(std::vector<std::string>(run.sounds.end() - 3, run.sounds.end()),
                       (std::vector<std::string>{"ef806", "ef803", "ef382 after 0 at 90"}));
             EXPECT_EQ(std::ranges::count(run.sounds, std::string("ef095 after 1.34 at 100")), 2);
         }},
        {"the_fire_strike_of_623_burns_once_with_its_two_sounds", strike_request(623), zero_frames(1),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef063", "ef064"}));
             EXPECT_EQ(run.last().effects, 1);
         }},
        {"the_flash_pulse_flashes_three_times_a_third_of_its_life_apart", strike_request(579, 3.0f), zero_frames(1),
         [](const catalogue_run_t& run) {
             EXPECT_TRUE(run.sounds.empty());
             const auto flashes = laid_in(5);
             ASSERT_EQ(flashes.size(), 6u);
             for (int i = 0; i < 3; ++i) {
                 EXPECT_NEAR(-flashes[2 * i]->age, 0.13 * i / 3, 1e-12);
                 EXPECT_NEAR(-flashes[2 * i + 1]->age, 0.104 + 0.13 * i / 3, 1e-12);
                 EXPECT_EQ(flashes[2 * i]->initial.colour, 0xFFFFFFFFu);
                 EXPECT_EQ(flashes[2 * i + 1]->initial.colour, 0xA0FFFFFFu);
                 EXPECT_EQ(flashes[2 * i]->initial.size, D3DXVECTOR2(3, 3));
                 EXPECT_FALSE(flashes[2 * i]->depthTest);
             }
         }},
    };
}

class ElementStrikeCases : public CatalogueCaseTest {
protected:
    void TearDown() override
    {
        effect::install_catalogue(nullptr);
        CatalogueCaseTest::TearDown();
    }
};
TEST_P(ElementStrikeCases, Run) { run_case(); }
INSTANTIATE_TEST_SUITE_P(Catalogue, ElementStrikeCases, testing::ValuesIn(element_strike_cases()), case_name);

TEST_F(CatalogueKitTest, AnElementStrikesSidesLieAlongWorldXWhateverTheCamera)
{
    look({20, 10, 20}, {0, 0, 0});
    counted_crushes.calls.clear();
    effect::install_catalogue(&counted_crushes);
    efEffect::SpawnElementStrike(strike_point, 6, 6.0f, 2);
    effect::install_catalogue(nullptr);
    ASSERT_EQ(counted_crushes.calls.size(), 5u);
    for (const auto& call : counted_crushes.calls) {
        EXPECT_EQ(call.position.y, strike_point.y);
        EXPECT_EQ(call.position.z, strike_point.z);
    }
}

} // namespace
} // namespace orvane::test
