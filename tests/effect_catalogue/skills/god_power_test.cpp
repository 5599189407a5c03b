// The god power: its approach rings 0.15 s apart with the odd ones' sounds, its silence until the
// last has started, the strike (spark burst, cold thrust, six sounds) once, 24 balls in the
// palette's order one per 0.02 s and 3 return rings one per 0.1 s, its end with the last of both
// however long the frame; 0 rings striking in the first update; and ids 67, 193 and 575.
#include "kit/catalogue_kit.h"

#include "effect/catalogue/hits/thrust_hit.h"
#include "effect/catalogue/skills/god_power.h"
#include "effect/toolkit/billboard_kinds.h"
#include "effect/toolkit/effect_model.h"
#include "hits/laid_particles.h"

#include <cmath>
#include <string>
#include <vector>

namespace orvane::test {
namespace {

const D3DXVECTOR3 power_point(-1, 0.5f, 4);
// The thrust hit's own two, then the strike's six.
const std::vector<std::string> power_strike{"ef704", "ef933", "ef044", "ef048", "ef082", "ef703", "ef931", "ef933"};
const std::vector<std::uint32_t> power_palette{0x64FFFFFFu, 0x6464FA14u, 0x6432C832u, 0x646464C8u,
                                               0x643232C8u, 0x64643296u, 0x64969632u, 0x64C86432u,
                                               0x64C85032u, 0x64C83232u, 0x64C86496u, 0x64FFFFFFu};

catalogue_start_t god_power(const D3DXVECTOR3& direction, std::int32_t rings, float scale)
{
    return [=] { return new efEffect::CGodPower(power_point, direction, rings, scale); };
}

SEffectRequest power_request(std::int32_t id, float scale, float facing)
{
    SEffectRequest request = plain_request(id);
    request.position = power_point;
    request.scale = scale;
    request.direction.x = facing;
    return request;
}

// The balls in the order sent: "ball_02" quads of the scale, flying 5 scale along the direction.
std::vector<const CBillboard*> power_balls()
{
    std::vector<const CBillboard*> balls;
    for (const CBillboard* p : laid_in(5))
        if (!dynamic_cast<const CPrimitive*>(p) && p->lifetime == 0.4)
            balls.push_back(p);
    return balls;
}

std::vector<const CEffectModel*> rings_of_life(double lifetime)
{
    std::vector<const CEffectModel*> rings;
    for (const CEffectModel* ring : registered_models())
        if (ring->lifetime == lifetime && ring->group == 5 && ring->start.uvRect == D3DXVECTOR4(0, 0, 3, 1) &&
            ring->start.bottomColour == 0x96FFFFFFu)
            rings.push_back(ring);
    return rings;
}

void expect_approach_rings(std::size_t count, const D3DXVECTOR3& d, float s)
{
    const auto rings = rings_of_life(0.3);
    ASSERT_EQ(rings.size(), count);
    for (std::size_t i = 0; i < rings.size(); ++i) {
        EXPECT_EQ(rings[i]->start.topColour, 0x00FFFFFFu);
        expect_near_point(rings[i]->start.scale, D3DXVECTOR3(3.6f * s, -2, 3.6f * s));
        expect_near_point(rings[i]->positionTween.a, power_point + d * (0.6f * s));
        expect_near_point(rings[i]->scaleTween.a, D3DXVECTOR3(0.6f * s, -8, 0.6f * s));
        EXPECT_TRUE(rings[i]->aimAxis);
        expect_near_point(rings[i]->axis, d);
    }
}

std::vector<catalogue_case_t> god_power_cases()
{
    const D3DXVECTOR3 along_x(1, 0, 0);
    return {
        {"with_no_rings_it_strikes_in_the_first_update", god_power(D3DXVECTOR3(2, 0, 0), 0, 1.0f), zero_frames(2),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.sounds, power_strike);
             EXPECT_EQ(registered_of<efEffect::CHitThrust2>().size(), 1u);
             EXPECT_TRUE(rings_of_life(0.3).empty());
             EXPECT_TRUE(power_balls().empty()) << "the balls wait for their ticks";
             const auto* power = dynamic_cast<const efEffect::CGodPower*>(run.started);
             ASSERT_NE(power, nullptr);
             EXPECT_EQ(power->Duration(), 0.0);
             expect_near_point(power->Direction(), D3DXVECTOR3(1, 0, 0));
         }},
        {"two_rings_sound_once_and_it_waits_for_them", god_power(along_x, 2, 2.0f), steady_frames(5, 0.0625),
         [=](const catalogue_run_t& run) {
             EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef109 after 0.15 at 100", "ef70z after 0.15 at 100"}));
             expect_approach_rings(2, along_x, 2.0f);
             EXPECT_TRUE(registered_of<efEffect::CHitThrust2>().empty()) << "silent until 0.3 s";
             EXPECT_TRUE(power_balls().empty());
         }},
        {"the_strike_comes_once_when_its_duration_is_reached", god_power(along_x, 2, 2.0f), steady_frames(8, 0.0625),
         [=](const catalogue_run_t& run) {
             ASSERT_EQ(run.sounds.size(), 2u + power_strike.size());
             EXPECT_EQ(std::vector<std::string>(run.sounds.begin() + 2, run.sounds.end()), power_strike);
             EXPECT_EQ(registered_of<efEffect::CHitThrust2>().size(), 1u);
             const auto balls = power_balls();
             ASSERT_FALSE(balls.empty());
             for (std::size_t i = 0; i < balls.size(); ++i) {
                 EXPECT_EQ(balls[i]->initial.colour, power_palette[i % 12]) << "ball " << i;
                 EXPECT_EQ(balls[i]->initial.position, power_point);
                 expect_near_point(balls[i]->positionTween.a, power_point + along_x * 10.0f);
                 EXPECT_FALSE(balls[i]->depthTest);
             }
         }},
        {"a_long_frame_sends_every_ball_and_return_ring_and_ends", god_power(along_x, 2, 1.0f), long_frames(3, 1.0),
         [=](const catalogue_run_t& run) {
             EXPECT_EQ(run.last_listed_frame(), 0);
             const auto balls = power_balls();
             ASSERT_EQ(balls.size(), 24u);
             for (std::size_t i = 0; i < balls.size(); ++i)
                 EXPECT_EQ(balls[i]->initial.colour, power_palette[i % 12]);
             const auto back = rings_of_life(0.4);
             ASSERT_EQ(back.size(), 3u);
             for (const CEffectModel* ring : back) {
                 expect_near_point(ring->start.position, power_point + along_x * 0.8f);
                 expect_near_point(ring->positionTween.a, power_point);
                 expect_near_point(ring->scaleTween.a, D3DXVECTOR3(4.8f, -2, 4.8f));
                 EXPECT_EQ(ring->positionTween.ease, &EaseSquare);
             }
         }},
        {"steady_frames_end_it_with_its_24th_ball", god_power(along_x, 0, 1.0f), steady_frames(30, 0.02),
         [](const catalogue_run_t& run) {
             // From 0: a ball every 0.02 s, the 24th at 0.48 s.
             EXPECT_GE(run.last_listed_frame(), 22);
             EXPECT_LE(run.last_listed_frame(), 24);
         }},
        {"id_193_strikes_along_its_facing_with_two_rings", by_request(power_request(193, 3.0f, 1.5707964f)),
         zero_frames(1), [](const catalogue_run_t& run) {
             EXPECT_EQ(run.started, nullptr);
             const auto powers = registered_of<efEffect::CGodPower>();
             ASSERT_EQ(powers.size(), 1u);
             EXPECT_DOUBLE_EQ(powers[0]->Duration(), 0.3);
             expect_near_point(powers[0]->Direction(), D3DXVECTOR3(1, 0, 0), 1e-6f);
             expect_approach_rings(2, D3DXVECTOR3(1, 0, 0), 3.0f);
         }},
        {"id_575_is_193_s_strike", by_request(power_request(575, 1.0f, 0.0f)), zero_frames(1),
         [](const catalogue_run_t&) {
             const auto powers = registered_of<efEffect::CGodPower>();
             ASSERT_EQ(powers.size(), 1u);
             expect_near_point(powers[0]->Direction(), D3DXVECTOR3(0, 0, 1));
         }},
        {"id_67_glows_then_strikes_straight_up_with_six_rings_its_returns_starting_on_the_point",
         by_request(power_request(67, 2.0f, 0.0f)), long_frames(3, 1.0), [](const catalogue_run_t& run) {
             std::vector<std::string> rings;
             for (const char* delay : {"0.15", "0.45", "0.75"})
                 for (const char* sound : {"ef109", "ef70z"})
                     rings.push_back(std::string(sound) + " after " + delay + " at 100");
             ASSERT_GE(run.sounds.size(), rings.size());
             EXPECT_EQ(std::vector<std::string>(run.sounds.begin(), run.sounds.begin() + 6), rings);
             const auto back = rings_of_life(0.4);
             ASSERT_EQ(back.size(), 3u);
             for (const CEffectModel* ring : back)
                 EXPECT_EQ(ring->start.position, power_point);
         }},
        {"id_67_lays_a_pulsing_blue_glow_under_the_strike", by_request(power_request(67, 2.0f, 0.0f)), zero_frames(1),
         [](const catalogue_run_t&) {
             std::vector<const CBillboard*> glows;
             for (const CBillboard* p : laid_in(5))
                 if (p->initial.colour == 0xFF6464C8u && p->lifetime == 1.0)
                     glows.push_back(p);
             ASSERT_EQ(glows.size(), 1u);
             EXPECT_EQ(glows[0]->initial.size, D3DXVECTOR2(1.2f, 1.2f));
             EXPECT_EQ(glows[0]->alphaTween.a, 0.8f);
             EXPECT_EQ(glows[0]->alphaTween.b, 0.9f);
         }},
        {"a_power_of_scale_0_strikes_with_zero_sized_pieces", god_power(along_x, 1, 0.0f), long_frames(3, 1.0),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.last_listed_frame(), 0);
             for (const CBillboard* p : laid_in(5))
                 EXPECT_EQ(p->initial.size, D3DXVECTOR2(0, 0));
         }},
    };
}

class GodPowerCases : public CatalogueCaseTest {};
TEST_P(GodPowerCases, Run) { run_case(); }
INSTANTIATE_TEST_SUITE_P(Catalogue, GodPowerCases, testing::ValuesIn(god_power_cases()), case_name);

} // namespace
} // namespace orvane::test
