// The heavy blows: the rising blow's rings and flash, its red rotate blow, forty streaks drawn over
// the scene and forty depth-tested flames rising over the first 0.8 s, and its sounds (188, 258).
#include "kit/catalogue_kit.h"

#include "effect/catalogue/skills/rotate_blow.h"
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
    };
}

class HeavyBlowCases : public CatalogueCaseTest {};
TEST_P(HeavyBlowCases, Run) { run_case(); }
INSTANTIATE_TEST_SUITE_P(Catalogue, HeavyBlowCases, testing::ValuesIn(heavy_blow_cases()), case_name);

} // namespace
} // namespace orvane::test
