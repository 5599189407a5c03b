// The heavy blows: the rising blow's rings and flash, its red rotate blow, forty streaks drawn over
// the scene and forty depth-tested flames rising over the first 0.8 s, and its sounds (188, 258);
// the stone thrust's two kinds of stones, its rings standing on the heading, the thrust along it
// (+z for an angle of 0) and its sounds, 62 at the fixed scale 15 (192 at the request's); the
// lightning strike's thirty bolts starting over the first 0.8 s, its blue whirl and thunder ball,
// and "ef810" three times 0.3 s apart (202).
#include "kit/catalogue_kit.h"

#include "effect/catalogue/hits/thrust_hit.h"
#include "effect/catalogue/skills/rotate_attack.h"
#include "effect/catalogue/skills/rotate_blow.h"
#include "effect/lightning/thunder.h"
#include "effect/lightning/thunder_ball.h"
#include "effect/toolkit/billboard_kinds.h"
#include "hits/laid_particles.h"

#include <cmath>
#include <string>
#include <vector>

namespace orvane::test {
namespace {

const D3DXVECTOR3 blow_point(3, 0.5f, -2);

SEffectRequest blow_request(std::int32_t id, float scale)
{
    SEffectRequest request = plain_request(id);
    request.position = blow_point;
    request.scale = scale;
    return request;
}

std::vector<const CPrimitive*> primitives_where(bool (*wanted)(const CPrimitive&))
{
    std::vector<const CPrimitive*> found;
    for (const CBillboard* p : laid_in(5))
        if (const auto* primitive = dynamic_cast<const CPrimitive*>(p); primitive && wanted(*primitive))
            found.push_back(primitive);
    return found;
}

bool is_rising_streak(const CPrimitive& p) { return p.initial.colour == 0xC8C83232u && p.lifetime == 0.5; }
bool is_rising_flame(const CPrimitive& p) { return (p.initial.colour & 0xFFFFFFu) == 0xC85032u; }

float level_distance(const D3DXVECTOR3& point)
{
    return std::hypot(point.x - blow_point.x, point.z - blow_point.z);
}

// Two rings of the ring size (the second 0.08 s late) and a white flash of the flash size.
void expect_ring_flash(float ringSize, std::uint32_t ringColour, float flashSize)
{
    std::vector<const CPrimitive*> rings, flashes;
    for (const CBillboard* p : laid_in(5))
        if (const auto* primitive = dynamic_cast<const CPrimitive*>(p); primitive && primitive->lifetime == 0.4) {
            if (primitive->initial.colour == ringColour)
                rings.push_back(primitive);
            else if (primitive->initial.colour == 0x64FFFFFFu)
                flashes.push_back(primitive);
        }
    ASSERT_EQ(rings.size(), 2u);
    ASSERT_EQ(flashes.size(), 1u);
    EXPECT_FLOAT_EQ(rings[0]->sizeTween.a.x, ringSize);
    EXPECT_EQ(rings[0]->age, 0.0);
    EXPECT_EQ(rings[1]->age, -0.08);
    EXPECT_FLOAT_EQ(flashes[0]->sizeTween.a.x, flashSize);
}

void expect_rising_blow(float s)
{
    expect_ring_flash(3.75f * s, 0x64C86432u, 7.5f * s);
    EXPECT_EQ(registered_of<efEffect::CRotateBlow>().size(), 1u);
    const auto streaks = primitives_where(&is_rising_streak);
    ASSERT_EQ(streaks.size(), 40u);
    for (const CPrimitive* streak : streaks) {
        EXPECT_GE(level_distance(streak->initial.position), 0.5f * s * (1 - 1e-5f));
        EXPECT_LE(level_distance(streak->initial.position), s * (1 + 1e-5f));
        EXPECT_EQ(streak->initial.position.y, blow_point.y);
        EXPECT_NEAR(streak->positionTween.a.y - streak->initial.position.y, 6.0f * s, 1e-4f);
        EXPECT_EQ(streak->initial.size, D3DXVECTOR2(0.03f * s, 0.25f * s));
        EXPECT_EQ(streak->sizeTween.a, D3DXVECTOR2(0.03f * s, 0.5f * s));
        EXPECT_FALSE(streak->depthTest);
        EXPECT_TRUE(streak->tiltToAxis && streak->faceCamera);
        EXPECT_LE(streak->age, 0.0);
        EXPECT_GT(streak->age, -0.8);
    }
    const auto flames = primitives_where(&is_rising_flame);
    ASSERT_EQ(flames.size(), 40u);
    for (const CPrimitive* flame : flames) {
        EXPECT_GE(level_distance(flame->initial.position), 0.7f * s * (1 - 1e-5f));
        EXPECT_LE(level_distance(flame->initial.position), 1.4f * s * (1 + 1e-5f));
        const float rise = flame->positionTween.a.y - flame->initial.position.y;
        EXPECT_GE(rise, 3.0f * s * (1 - 1e-5f));
        EXPECT_LT(rise, 4.5f * s * (1 + 1e-5f));
        EXPECT_GE(flame->initial.colour >> 24, 153u);
        EXPECT_GE(flame->lifetime, 0.3);
        EXPECT_LT(flame->lifetime, 0.45);
        EXPECT_GE(flame->initial.size.y, 0.4f * s * (1 - 1e-5f));
        EXPECT_LT(flame->initial.size.y, 0.8f * s * (1 + 1e-5f));
        EXPECT_TRUE(flame->depthTest);
        EXPECT_GT(flame->age, -0.8);
    }
}

SEffectRequest thrust_request(std::int32_t id, float scale, float angle)
{
    SEffectRequest request = blow_request(id, scale);
    request.direction.x = angle;
    return request;
}

std::vector<const CBillboard*> stones()
{
    std::vector<const CBillboard*> found;
    for (const CBillboard* p : laid_in(5))
        if (!dynamic_cast<const CPrimitive*>(p) && p->initial.colour == 0xC8F08C46u)
            found.push_back(p);
    return found;
}

// Twelve small stones from a ring of 0.6 s facing the heading thrown 1.2 to 2.4 s along it, then
// twelve larger ones burst 0.8 to 1.2 s out in the world's x-y plane; the rings stand on the
// heading; one thrust hit.
void expect_stone_thrust(float s, const D3DXVECTOR3& heading)
{
    const auto thrown = stones();
    ASSERT_EQ(thrown.size(), 24u);
    for (std::size_t i = 0; i < 12; ++i) {
        const CBillboard& stone = *thrown[i];
        const D3DXVECTOR3 v = stone.initial.position - blow_point;
        EXPECT_NEAR(D3DXVec3Length(&v), 0.6f * s, 1e-4f);
        EXPECT_NEAR(D3DXVec3Dot(&v, &heading), 0.0f, 1e-4f) << "the ring faces the heading";
        const D3DXVECTOR3 travel = stone.positionTween.a - stone.initial.position;
        const float along = D3DXVec3Dot(&travel, &heading);
        expect_near_point(travel, heading * along, 1e-4f);
        EXPECT_GE(along, 1.2f * s * (1 - 1e-5f));
        EXPECT_LT(along, 2.4f * s * (1 + 1e-5f));
        EXPECT_GT(stone.initial.size.x, 0.02f * s * (1 - 1e-5f));
        EXPECT_LE(stone.initial.size.x, 0.05f * s * (1 + 1e-5f));
    }
    for (std::size_t i = 12; i < 24; ++i) {
        const CBillboard& stone = *thrown[i];
        EXPECT_EQ(stone.initial.position, blow_point);
        const D3DXVECTOR3 travel = stone.positionTween.a - blow_point;
        EXPECT_NEAR(travel.z, 0.0f, 1e-5f);
        EXPECT_GE(D3DXVec3Length(&travel), 0.8f * s * (1 - 1e-5f));
        EXPECT_LT(D3DXVec3Length(&travel), 1.2f * s * (1 + 1e-5f));
    }
    for (const CBillboard* stone : thrown) {
        EXPECT_FALSE(stone->depthTest);
        EXPECT_LE(stone->age, 0.0);
        EXPECT_GT(stone->age, -0.2);
        EXPECT_GE(stone->lifetime, 0.4);
        EXPECT_LT(stone->lifetime, 0.5);
    }
    expect_ring_flash(2.0f * s, 0x64C86432u, 4.0f * s);
    for (const CBillboard* p : laid_in(5))
        if (const auto* ring = dynamic_cast<const CPrimitive*>(p); ring && ring->lifetime == 0.4) {
            EXPECT_TRUE(ring->tiltToAxis);
            expect_near_point(ring->axis, heading);
        }
    EXPECT_EQ(registered_of<efEffect::CHitThrust2>().size(), 1u);
}

// The thrust hit's own two, then the blow's.
const std::vector<std::string> thrust_sounds{"ef704", "ef933", "ef703", "ef095", "ef704", "ef933",
                                             "ef061", "ef806", "ef060", "ef073", "ef803"};

const std::vector<std::string> rising_sounds{"ef909", "ef933", "ef044", "ef703", "ef061",
                                             "ef810", "ef810 after 0.3 at 100", "ef931", "ef077"};

std::vector<catalogue_case_t> heavy_blow_cases()
{
    return {
        {"id_188_raises_its_streaks_and_flames_round_the_red_blow", by_request(blow_request(188, 2.0f)), zero_frames(1),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.started, nullptr);
             EXPECT_EQ(run.sounds, rising_sounds);
             expect_rising_blow(2.0f);
         }},
        {"id_258_is_188_s_blow", by_request(blow_request(258, 1.0f)), zero_frames(1),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.sounds, rising_sounds);
             expect_rising_blow(1.0f);
         }},
        {"a_rising_blow_of_scale_0_lays_everything_on_its_point", by_request(blow_request(188, 0.0f)), long_frames(3, 0.5),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.sounds, rising_sounds);
             for (const CBillboard* p : laid_in(5)) {
                 EXPECT_TRUE(std::isfinite(p->current.position.x) && std::isfinite(p->current.position.y));
                 EXPECT_TRUE(std::isfinite(p->current.size.x) && std::isfinite(p->current.size.y));
             }
         }},
        {"id_192_thrusts_along_plus_z_for_an_angle_of_0", by_request(thrust_request(192, 2.0f, 0.0f)), zero_frames(1),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.started, nullptr);
             EXPECT_EQ(run.sounds, thrust_sounds);
             expect_stone_thrust(2.0f, D3DXVECTOR3(0, 0, 1));
         }},
        {"id_192_turns_with_its_angle", by_request(thrust_request(192, 1.0f, 1.5707964f)), zero_frames(1),
         [](const catalogue_run_t&) { expect_stone_thrust(1.0f, D3DXVECTOR3(1, 0, 0)); }},
        {"id_62_thrusts_at_scale_15_whatever_its_request_says", by_request(thrust_request(62, 0.5f, 0.0f)),
         zero_frames(1), [](const catalogue_run_t& run) {
             EXPECT_EQ(run.sounds, thrust_sounds);
             expect_stone_thrust(15.0f, D3DXVECTOR3(0, 0, 1));
         }},
        {"id_202_strikes_thirty_bolts_round_its_blue_whirl", by_request(blow_request(202, 2.0f)), zero_frames(1),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.started, nullptr);
             ASSERT_GE(run.sounds.size(), 9u);
             EXPECT_EQ(std::vector<std::string>(run.sounds.end() - 9, run.sounds.end()),
                       (std::vector<std::string>{"ef060", "ef073", "ef704", "ef810", "ef810 after 0.3 at 100",
                                                 "ef810 after 0.6 at 100", "ef933", "ef153", "ef930b"}));
             EXPECT_EQ(registered_of<efEffect::CRotateAttack>().size(), 1u);
             const auto balls = registered_of<CThunderBall>();
             ASSERT_EQ(balls.size(), 1u);
             EXPECT_FLOAT_EQ(balls[0]->size, 1.8f);
             EXPECT_TRUE(balls[0]->blue);
             const auto bolts = registered_of<CLightningRun>();
             ASSERT_EQ(bolts.size(), 30u);
             for (const CLightningRun* bolt : bolts) {
                 EXPECT_EQ(bolt->start, blow_point);
                 const D3DXVECTOR3 reach = bolt->end - blow_point;
                 EXPECT_NEAR(D3DXVec3Length(&reach), 4.0f, 1e-4f);
                 const D3DXVECTOR3 bend = bolt->middle - (blow_point + bolt->end) * 0.5f;
                 EXPECT_GT(D3DXVec3Length(&bend), 0.5f * (1 - 1e-5f));
                 EXPECT_LE(D3DXVec3Length(&bend), 2.0f / 3.0f * (1 + 1e-5f));
                 EXPECT_GE(bolt->lifetime, 0.2);
                 EXPECT_LT(bolt->lifetime, 0.35);
                 EXPECT_LE(bolt->time, 0.0);
                 EXPECT_GT(bolt->time, -0.8) << "started over the first 0.8 s";
                 EXPECT_FALSE(bolt->depthTest);
                 EXPECT_TRUE(bolt->taperEnds);
             }
         }},
    };
}

class HeavyBlowCases : public CatalogueCaseTest {};
TEST_P(HeavyBlowCases, Run) { run_case(); }
INSTANTIATE_TEST_SUITE_P(Catalogue, HeavyBlowCases, testing::ValuesIn(heavy_blow_cases()), case_name);

} // namespace
} // namespace orvane::test
