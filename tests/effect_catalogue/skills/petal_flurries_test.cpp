// The skill finishes made of other effects: 709's red flurry of 24 strikes with slashes at scale 8,
// the petal blow's rings, red rotate blow and eight petal clouds 0.07 s apart from the bottom up,
// and the petal flurry's 24 strikes, the last at 0.69 s, in four colours repeating every four
// strikes, each with its petals.
#include "hits/laid_particles.h"
#include "skills/knife_strike_flashes.h"
#include "kit/catalogue_kit.h"

#include "effect/catalogue/elements/falling_petals.h"
#include "effect/catalogue/elements/petal.h"
#include "effect/catalogue/skills/knife_skill.h"
#include "effect/catalogue/skills/rotate_blow.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

namespace orvane::test {
namespace {

const D3DXVECTOR3 petalf_point(2, 1, -3);
const std::uint32_t petalf_bright[] = {0xF0C86496u, 0xF0643296u, 0xF0C83232u, 0xF0FFFFFFu};
const std::uint32_t petalf_dim[] = {0x96C86496u, 0x96643296u, 0x96C83232u, 0x96FFFFFFu};

catalogue_start_t petalf_request(std::int32_t id)
{
    SEffectRequest request = plain_request(id);
    request.position = petalf_point;
    request.scale = 3;
    request.param1.f = 5;
    return by_request(request);
}

template <typename Effect>
std::vector<double> petalf_times()
{
    std::vector<double> times;
    for (const Effect* effect : registered_of<Effect>())
        times.push_back(effect->time);
    return times;
}

void petalf_expect_every(const std::vector<double>& times, std::size_t count, double interval)
{
    ASSERT_EQ(times.size(), count);
    for (std::size_t i = 0; i < count; ++i)
        EXPECT_NEAR(times[i], -interval * double(i), 1e-9) << i;
}

std::vector<std::string> petalf_strike_sounds()
{
    std::vector<std::string> sounds{"ef908"};
    for (int i = 1; i < 24; ++i) {
        char delay[32];
        std::snprintf(delay, sizeof delay, "%g", 0.03 * i);
        sounds.push_back(std::string("ef908 after ") + delay + " at 100");
    }
    return sounds;
}

// Each strike's two flashes at its point on the ring of 11.2 round the position, 5.6 up, 16 wide.
void petalf_expect_strikes(const std::vector<const CBillboard*>& flashes)
{
    ASSERT_EQ(flashes.size(), 48u);
    for (const CBillboard* flash : flashes) {
        const D3DXVECTOR3 offset = flash->initial.position - petalf_point;
        EXPECT_NEAR(std::hypot(offset.x, offset.z), 11.2f, 1e-4f);
        EXPECT_NEAR(offset.y, 5.6f, 1e-5f);
        EXPECT_EQ(flash->sizeTween.a, D3DXVECTOR2(16, 16));
    }
}

std::vector<catalogue_case_t> petalf_cases()
{
    return {
        {"id_709_strikes_24_times_in_red_at_scale_8", petalf_request(709), zero_frames(1),
         [](const catalogue_run_t& run) {
             const std::vector<const CBillboard*> flashes = knife_strike_flashes();
             petalf_expect_strikes(flashes);
             for (const CBillboard* flash : flashes)
                 EXPECT_EQ(flash->initial.colour, 0xC8C83232u);
             EXPECT_EQ(laid_count_of(5, 0x96C83232u), 24 * 16) << "slashes at three quarters of the alpha";
             petalf_expect_every(petalf_times<efEffect::CKnifeSkill>(), 24, 0.03);
             EXPECT_EQ(run.sounds, petalf_strike_sounds());
         }},
        {"id_587s_last_strike_starts_at_0_69_s", petalf_request(587), zero_frames(1),
         [](const catalogue_run_t& run) {
             petalf_expect_strikes(knife_strike_flashes());
             const std::vector<double> knives = petalf_times<efEffect::CKnifeSkill>();
             petalf_expect_every(knives, 24, 0.03);
             EXPECT_NEAR(knives.back(), -0.69, 1e-9);
             petalf_expect_every(petalf_times<efEffect::CSakura>(), 24, 0.03);
             EXPECT_EQ(run.sounds, petalf_strike_sounds());
         }},
        {"id_587s_colours_repeat_every_four_strikes", petalf_request(587), zero_frames(1),
         [](const catalogue_run_t&) {
             const std::vector<const CBillboard*> flashes = knife_strike_flashes();
             ASSERT_EQ(flashes.size(), 48u);
             for (std::size_t i = 0; i < flashes.size(); ++i)
                 EXPECT_EQ(flashes[i]->initial.colour, petalf_bright[(i / 2) % 4]) << "strike " << i / 2;
             for (std::uint32_t dim : petalf_dim)
                 EXPECT_EQ(laid_count_of(5, dim), 6 * 16) << std::hex << dim << ": six strikes' slashes";
         }},
        {"id_587s_petals_fall_from_over_each_strike_to_8_below_it", petalf_request(587), steady_frames(3, 0.02),
         [](const catalogue_run_t&) {
             // By 0.06 s the clouds of the first two strikes (0 and 0.03 s) are out, the third's not.
             int petals[4] = {0, 0, 0, 0};
             for (const CBillboard* p : laid_in(5))
                 if (const auto* petal = dynamic_cast<const efEffect::CPetal*>(p)) {
                     EXPECT_NEAR(petal->path.b.y, petalf_point.y + 5.6f - 8, 1e-5f);
                     for (int k = 0; k < 4; ++k)
                         petals[k] += petal->initial.colour == petalf_bright[k];
                 }
             EXPECT_EQ(petals[0], 20);
             EXPECT_EQ(petals[1], 20);
             EXPECT_EQ(petals[2], 0);
             EXPECT_EQ(petals[3], 0);
         }},
        {"id_586_raises_eight_petal_clouds_0_07_s_apart_from_the_bottom_up", petalf_request(586),
         steady_frames(40, 1.0 / 60),
         [](const catalogue_run_t& run) {
             std::set<float> floors;
             for (const CBillboard* p : laid_in(5))
                 if (const auto* petal = dynamic_cast<const efEffect::CPetal*>(p)) {
                     floors.insert(std::round((petal->path.b.y - petalf_point.y) * 100) / 100);
                     EXPECT_EQ(petal->initial.colour, 0xF0C86496u);
                 }
             // Cloud i stands 0.9 i above the position, its floor 6 below it; the top one at 6.3.
             std::set<float> want;
             for (int i = 0; i < 8; ++i)
                 want.insert(std::round((0.9f * i - 6) * 100) / 100);
             EXPECT_EQ(floors, want);
             EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef909", "ef933", "ef044", "ef703", "ef061", "ef810",
                                                             "ef810 after 0.3 at 100"}));
         }},
        {"id_586_lays_its_rings_and_the_red_rotate_blow_at_once", petalf_request(586), zero_frames(1),
         [](const catalogue_run_t&) {
             petalf_expect_every(petalf_times<efEffect::CSakura>(), 8, 0.07);
             EXPECT_EQ(registered_of<efEffect::CRotateBlow>().size(), 1u);
             int rings = 0, flashes = 0;
             for (const CBillboard* p : laid_in(5)) {
                 rings += p->initial.colour == 0x64C86496u && p->sizeTween.a.x == 22.5f;
                 flashes += p->initial.colour == 0x64FFFFFFu && p->sizeTween.a.x == 45.0f;
             }
             EXPECT_EQ(rings, 2);
             EXPECT_EQ(flashes, 1);
         }},
    };
}

class PetalFlurryTest : public CatalogueCaseTest {};

TEST_P(PetalFlurryTest, Run) { run_case(); }

INSTANTIATE_TEST_SUITE_P(Catalogue, PetalFlurryTest, testing::ValuesIn(petalf_cases()), case_name);

} // namespace
} // namespace orvane::test
