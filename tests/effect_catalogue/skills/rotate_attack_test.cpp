// The rotate attack: its ring ticks for a steady and a long-frame schedule, a short attack that
// ends in its first update, a band whose mesh fails, and the spawners of 182, 240, 241 and 242.
#include "kit/catalogue_kit.h"

#include "effect/catalogue/hits/rotate_hit.h"
#include "effect/catalogue/pattern/timeline.h"
#include "effect/catalogue/skills/rotate_attack.h"
#include "effect/toolkit/billboard_kinds.h"
#include "effect/toolkit/effect_model.h"
#include "hits/laid_particles.h"
#include "platform/d3d9/null_renderer.h"

#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace orvane::test {
// Named, so that no unity batch meets two helpers of one name.
namespace rotate_attack_cases {

const D3DXVECTOR3 attack_point(1, 2, 3);
constexpr std::uint32_t attack_ring_colour = 0xC8112233u;
constexpr std::uint32_t attack_band_colour = 0xC8445566u;
constexpr std::uint32_t attack_hit_colour = 0xC8778899u;
constexpr float attack_pi = 3.14159265f;

catalogue_start_t attack_of(double duration, float size)
{
    return [=] {
        return static_cast<CEffect*>(new efEffect::CRotateAttack(attack_point, attack_ring_colour,
                                                                 attack_band_colour, attack_hit_colour, duration,
                                                                 size, 2.0f));
    };
}

// The ring slashes alive now (twelve to a ring), with their ages.
std::map<const CBillboard*, double> attack_slashes()
{
    std::map<const CBillboard*, double> slashes;
    for (const CBillboard* p : laid_in(5))
        if (p->initial.colour == attack_ring_colour)
            slashes[p] = p->age;
    return slashes;
}

// Slashes laid since the last look: unseen ones, or a recycled one younger than before.
int new_slashes(const std::map<const CBillboard*, double>& before, const std::map<const CBillboard*, double>& now)
{
    int laid = 0;
    for (const auto& [slash, age] : now) {
        const auto seen = before.find(slash);
        laid += seen == before.end() || seen->second > age ? 1 : 0;
    }
    return laid;
}

// The ticks of the Part's schedule worked out again: the frames advance by dt from 0 until the
// time reaches D - 0.3, the ending frame's ticks counted.
int expected_rings(double duration, double dt)
{
    double t = 0;
    int ticks = 0;
    do {
        t += dt;
        ticks += int(efEffect::ticks_in_frame(t, dt, 0.1));
    } while (t < duration - 0.3);
    return ticks;
}

std::vector<const CEffectModel*> attack_bands()
{
    std::vector<const CEffectModel*> bands;
    for (const CEffectModel* model : registered_models())
        if (model->start.bottomColour == attack_band_colour)
            bands.push_back(model);
    return bands;
}

void expect_band(const CEffectModel& band, float width, float height, float turn, double lifetime)
{
    EXPECT_EQ(band.group, 5);
    EXPECT_DOUBLE_EQ(band.lifetime, lifetime);
    EXPECT_EQ(band.start.position, attack_point);
    EXPECT_EQ(band.start.scale, D3DXVECTOR3(width, height, width));
    EXPECT_EQ(band.start.topColour, attack_band_colour & 0xFFFFFFu) << "the rim fades out";
    EXPECT_EQ(band.start.uvRect, D3DXVECTOR4(0, 0, 3, 1));
    EXPECT_EQ(band.scaleTween.a, D3DXVECTOR3(width, height, width));
    EXPECT_FLOAT_EQ(band.spinTween.a, turn);
    EXPECT_EQ(band.alphaTween.a, 0.1f);
    EXPECT_EQ(band.alphaTween.b, 0.9f);
    EXPECT_FALSE(band.cull);
}

// The device refuses the first vertex buffer only: the first band's.
catalogue_start_t attack_refusing_first_mesh()
{
    return [] {
        platform::d3d9::null_renderer_of(D3D_GetDevice())->vertex_buffers_before_refusal = 0;
        return attack_of(1.3, 2.0f)();
    };
}

SEffectRequest attack_request(std::int32_t id, float scale)
{
    SEffectRequest request = plain_request(id);
    request.position = attack_point;
    request.scale = scale;
    return request;
}

const std::vector<std::string> sounds_182{"ef060", "ef073", "ef704", "ef810", "ef810 after 0.3 at 100"};
const std::vector<std::string> sounds_241{"ef060", "ef073", "ef704", "ef810", "ef810 after 0.3 at 100",
                                          "ef810 after 0.6 at 100", "ef933"};

std::vector<catalogue_case_t> rotate_attack_cases()
{
    return {
        {"the_first_update_lays_no_ring_but_both_bands_and_the_hit", attack_of(1.3, 2.0f), zero_frames(1),
         [](const catalogue_run_t& run) {
             EXPECT_TRUE(run.last().started_listed);
             EXPECT_TRUE(attack_slashes().empty());
             const auto bands = attack_bands();
             ASSERT_EQ(bands.size(), 2u);
             expect_band(*bands[0], 2.0f, 3.0f, 4 * attack_pi * 1.3f, 1.3);
             expect_band(*bands[1], 3.0f, 2.0f, -4 * attack_pi * 1.3f, 1.3);
             ASSERT_EQ(registered_of<efEffect::CRotateHit>().size(), 1u);
         }},
        {"an_attack_of_0_3_s_ends_in_its_first_update", attack_of(0.3, 2.0f), zero_frames(2),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.last_listed_frame(), -1);
             EXPECT_EQ(attack_bands().size(), 2u);
             EXPECT_TRUE(attack_slashes().empty());
             EXPECT_EQ(attack_bands().size(), 2u);
             int funnels = 0;
             for (const CEffectModel* model : registered_models())
                 funnels += model->lifetime == 0.6 ? 1 : 0;
             EXPECT_EQ(funnels, 2) << "the rotate hit's funnels";
         }},
        {"a_band_whose_mesh_fails_stays_registered_without_texture_or_tweens", attack_refusing_first_mesh(),
         zero_frames(1),
         [](const catalogue_run_t& run) {
             EXPECT_TRUE(run.last().started_listed);
             const auto bands = attack_bands();
             ASSERT_EQ(bands.size(), 2u);
             EXPECT_EQ(bands[0]->texture, nullptr);
             EXPECT_TRUE(TweenKeeps(bands[0]->scaleTween));
             EXPECT_TRUE(TweenKeeps(bands[0]->spinTween));
             EXPECT_TRUE(TweenKeeps(bands[0]->alphaTween));
             EXPECT_FALSE(TweenKeeps(bands[1]->spinTween)) << "the second band's mesh was made";
         }},
        {"id_182_rings_one_attack_and_sounds", by_request(attack_request(182, 3)), zero_frames(1),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.started, nullptr);
             EXPECT_EQ(run.sounds, sounds_182);
             EXPECT_EQ(registered_of<efEffect::CRotateAttack>().size(), 1u);
             EXPECT_EQ(registered_of<efEffect::CRotateHit>().size(), 1u);
             int rings = 0;
             for (const CBillboard* p : laid_in(5))
                 rings += p->initial.colour == 0x64C86432u ? 1 : 0;
             EXPECT_EQ(rings, 2);
         }},
        {"id_240_is_182", by_request(attack_request(240, 3)), zero_frames(1),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.sounds, sounds_182);
             EXPECT_EQ(registered_of<efEffect::CRotateAttack>().size(), 1u);
         }},
        {"id_241_adds_a_wider_attack", by_request(attack_request(241, 3)), zero_frames(1),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.sounds, sounds_241);
             EXPECT_EQ(registered_of<efEffect::CRotateAttack>().size(), 2u);
             std::vector<float> widths;
             for (const CEffectModel* model : registered_models())
                 if (model->start.bottomColour == 0xC8C84132u)
                     widths.push_back(model->start.scale.x);
             ASSERT_EQ(widths.size(), 4u);
             const float want[] = {1.0f, 1.5f, 2.1f, 3.15f};
             for (std::size_t i = 0; i < 4; ++i)
                 EXPECT_FLOAT_EQ(widths[i], want[i]);
         }},
        {"id_242_adds_the_thunder_beams_sounds", by_request(attack_request(242, 3)), zero_frames(1),
         [](const catalogue_run_t& run) {
             std::vector<std::string> sounds = sounds_241;
             sounds.insert(sounds.end(), {"ef146b", "ef153", "ef931", "ef803"});
             EXPECT_EQ(run.sounds, sounds);
             EXPECT_EQ(registered_of<efEffect::CRotateAttack>().size(), 2u);
         }},
    };
}

class RotateAttackCases : public CatalogueCaseTest {};

// The rings of each frame, for a steady and a long-frame schedule, against the ticks worked out
// from the schedule; none in the first update, the ending frame's included.
class RotateAttackTicks : public CatalogueKitTest, public testing::WithParamInterface<double> {};

TEST_P(RotateAttackTicks, a_ring_per_tenth_until_three_tenths_before_the_end)
{
    const double dt = GetParam();
    catalogue_run_t attack = run(attack_of(0.8, 2.0f), zero_frames(1));
    auto before = attack_slashes();
    EXPECT_TRUE(before.empty());
    double t = 0;
    int rings = 0;
    while (attack.last().started_listed) {
        run_more(attack, steady_frames(1, dt));
        t += dt;
        const auto now = attack_slashes();
        const int laid = new_slashes(before, now);
        EXPECT_EQ(laid % 12, 0) << "at " << t;
        EXPECT_EQ(laid / 12, int(efEffect::ticks_in_frame(t, dt, 0.1))) << "at " << t;
        rings += laid / 12;
        before = now;
        ASSERT_LT(t, 2.0);
    }
    EXPECT_EQ(rings, expected_rings(0.8, dt));
    EXPECT_EQ(rings, 5);
    for (const auto& [slash, age] : before)
        EXPECT_EQ(slash->initial.colour, attack_ring_colour);
}

INSTANTIATE_TEST_SUITE_P(Catalogue, RotateAttackTicks, testing::Values(1.0 / 60.0, 0.25));
TEST_P(RotateAttackCases, Run) { run_case(); }
INSTANTIATE_TEST_SUITE_P(Catalogue, RotateAttackCases, testing::ValuesIn(rotate_attack_cases()), case_name);

} // namespace rotate_attack_cases
} // namespace orvane::test
