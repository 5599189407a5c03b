// The sword flash family: one table of the 26 flash ids (streaks and their stroke angles, ring,
// flash and slash colours, sizes, delays, ground rings, the secondary burst and the sounds, the
// heavy flag and stroke angles of 144, 199-201, 248, 268-270, 305-310 among them), then the stroke
// angle's rules, the no-streak value, the spark arcs' start and a burst size of 0 or below.
#include "kit/catalogue_kit.h"

#include "effect/catalogue/hits/flash_bursts.h"
#include "effect/catalogue/hits/sword_flash.h"
#include "effect/factory/handler_parts.h"
#include "effect/lightning/thunder.h"
#include "effect/toolkit/billboard_kinds.h"
#include "effect/toolkit/effect_model.h"
#include "hits/laid_particles.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace orvane::test {
// Named, so that no unity batch meets two helpers of one name.
namespace sword_flash_cases {

const D3DXVECTOR3 flash_point(1, 2, 3);
constexpr float flash_scale = 2.0f;
constexpr float flash_pi = 3.14159265f;

enum class burst { none, arcs, swirl, shards };

struct flash_row_t {
    std::int32_t id;
    float angle, facing;
    // The expected stroke in degrees after its rules; NaN: no streaks.
    float stroke;
    float length;
    std::uint32_t streak, ring, slash, inner;
    bool ground;
    burst kind;
    std::vector<std::string> sounds;
};

const std::vector<std::string> plain{"ef909", "ef060 after 0.1 at 100", "ef061 after 0.1 at 100"};
const std::vector<std::string> heavy{"ef909", "ef060 after 0.1 at 100", "ef061 after 0.1 at 100", "ef933",
                                     "ef063 after 0.1 at 100", "ef064 after 0.1 at 100"};
const std::vector<std::string> heavy_ground{"ef909", "ef060 after 0.1 at 100", "ef061 after 0.1 at 100", "ef933",
                                            "ef063 after 0.1 at 100", "ef064 after 0.1 at 100", "ef082",
                                            "ef703 after 0.1 at 100", "ef704 after 0.1 at 100"};
const std::vector<std::string> plain_ground{"ef909", "ef060 after 0.1 at 100", "ef061 after 0.1 at 100", "ef082",
                                            "ef703 after 0.1 at 100", "ef704 after 0.1 at 100"};
const std::vector<std::string> thrust_after{"ef061", "sb006", "ef704", "ef933"};
constexpr float none = std::numeric_limits<float>::quiet_NaN();

std::vector<std::string> joined(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Red slash flash, blue slash flash, ice slash, gold and green sword flashes.
constexpr std::uint32_t red[] = {0xC8DC4669u, 0x64C85032u, 0xC8C86432u, 0x50DC4669u};
constexpr std::uint32_t blue[] = {0xC86464C8u, 0x643250C8u, 0xC83264C8u, 0x506464C8u};
constexpr std::uint32_t ice[] = {0xC85046F0u, 0x643232C8u, 0xC85A5AE6u, 0x506464C8u};
constexpr std::uint32_t gold[] = {0xC8A0A032u, 0x64969632u, 0xC8FFD700u, 0x506464C8u};
constexpr std::uint32_t green[] = {0xC832D732u, 0x6432C832u, 0xC864FA14u, 0x506464C8u};

flash_row_t row(std::int32_t id, float angle, float facing, float stroke, float length, const std::uint32_t* c,
                bool ground, burst kind, std::vector<std::string> sounds)
{
    return {id, angle, facing, stroke, length, c[0], c[1], c[2], c[3], ground, kind, std::move(sounds)};
}

std::vector<flash_row_t> flash_rows()
{
    const std::vector<std::string> ice_plain{"ef909", "ef376"};
    return {
        // 144: a quarter turn per facing unit in degrees, never mirrored (its facing is 1).
        row(144, 0, -1, 360 - 1.5707964f, 1.4f, red, false, burst::swirl, joined(heavy, thrust_after)),
        row(199, -90, 1, 270, 1.0f, red, false, burst::none, plain),
        row(305, 30, -1, 330, 1.0f, red, false, burst::none, plain),
        row(200, -90, -1, 90, 1.4f, red, false, burst::swirl, heavy),
        row(306, 45, 1, 45, 1.4f, red, false, burst::swirl, heavy),
        row(201, 90, 1, 90, 3.0f, red, true, burst::swirl, heavy_ground),
        row(307, 90, -1, 270, 3.0f, red, true, burst::swirl, heavy_ground),
        row(248, 30, -1, 180, 3.0f, red, true, burst::swirl, heavy_ground),
        row(268, 0, 1, 180, 3.0f, red, true, burst::swirl, heavy_ground),
        row(269, 0, 1, 180, 3.0f, red, true, burst::swirl, heavy_ground),
        row(270, 0, 1, 180, 3.0f, red, true, burst::swirl, heavy_ground),
        row(252, 30, -1, 162, 1.0f, red, false, burst::none, plain),
        row(434, 30, -1, 180, 3.0f, blue, true, burst::none, plain_ground),
        row(308, -90, -1, 90, 1.0f, ice, false, burst::none, ice_plain),
        row(309, 20, 1, 20, 1.4f, ice, false, burst::shards, {"ef909", "ef376", "ef933", "ef095 after 0.1 at 100"}),
        row(310, 20, -1, 340, 3.0f, ice, true, burst::shards,
            {"ef909", "ef376", "ef933", "ef095 after 0.1 at 100", "ef082", "ef703 after 0.1 at 100",
             "ef806 after 0.1 at 100"}),
        row(321, 10, 1, 10, 1.0f, gold, false, burst::none, plain),
        row(322, -10, 1, 350, 1.4f, gold, false, burst::arcs, heavy),
        row(323, 10, -1, 350, 3.0f, gold, true, burst::arcs, heavy_ground),
        row(468, 10, -1, none, 3.0f, gold, true, burst::arcs, heavy_ground),
        row(595, 10, -1, none, 3.0f, gold, true, burst::none, heavy_ground),
        row(596, 10, -1, none, 3.0f, green, true, burst::none, heavy_ground),
    };
}

SEffectRequest flash_request(std::int32_t id, float angle, float facing)
{
    SEffectRequest request = plain_request(id);
    request.position = flash_point;
    request.scale = flash_scale;
    request.param1.f = angle;
    request.direction = D3DXVECTOR3(facing, 0, 0);
    return request;
}

std::vector<const CBillboard*> laid_coloured(std::uint32_t colour)
{
    std::vector<const CBillboard*> found;
    for (const CBillboard* p : laid_in(5))
        if (p->initial.colour == colour)
            found.push_back(p);
    return found;
}

std::vector<const CBillboard*> streaks_of(std::uint32_t colour)
{
    std::vector<const CBillboard*> streaks;
    for (const CBillboard* p : laid_coloured(colour))
        if (p->initial.uv == D3DXVECTOR4(0.75f, 0, 1, 1))
            streaks.push_back(p);
    return streaks;
}

void expect_streaks(const flash_row_t& r)
{
    const auto streaks = streaks_of(r.streak);
    if (std::isnan(r.stroke)) {
        EXPECT_TRUE(streaks.empty());
        return;
    }
    ASSERT_EQ(streaks.size(), 3u);
    const float theta = r.stroke * flash_pi / 180.0f;
    const float s = flash_scale;
    // The device's default camera looks along +z with +y up: the frame is the identity.
    const D3DXVECTOR3 v = D3DXVECTOR3(std::sin(theta), std::cos(theta), 0) * (1.5f * s);
    for (std::size_t i = 0; i < 3; ++i) {
        const CBillboard& streak = *streaks[i];
        EXPECT_NEAR(streak.initial.rotation, theta, 1e-4f);
        expect_near_point(streak.initial.position, flash_point - v * r.length, 1e-3f);
        expect_near_point(streak.positionTween.a, flash_point + v * r.length, 1e-3f);
        EXPECT_FLOAT_EQ(streak.initial.size.x, 0.06f * s);
        EXPECT_FLOAT_EQ(streak.initial.size.y, 0.06f * s * r.length);
        EXPECT_FLOAT_EQ(streak.sizeTween.a.y, 2.0f * s * r.length);
        EXPECT_DOUBLE_EQ(streak.lifetime, 0.2);
        EXPECT_NEAR(streak.age, -0.05 * double(i), 1e-9);
        EXPECT_FALSE(streak.depthTest);
    }
}

void expect_impact(const flash_row_t& r)
{
    const auto rings = registered_models();
    ASSERT_EQ(rings.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(rings[i]->start.topColour, r.inner);
        EXPECT_EQ(rings[i]->start.bottomColour, r.ring);
        EXPECT_EQ(rings[i]->scaleTween.a.x, 2 * flash_scale);
        EXPECT_NEAR(rings[i]->time, -(0.1 + 0.07 * double(i)), 1e-9);
    }
    int flashes = 0;
    for (const CBillboard* p : laid_coloured(r.streak))
        if (p->initial.size == D3DXVECTOR2(0, 0) && p->lifetime == 0.2) {
            EXPECT_FLOAT_EQ(p->sizeTween.a.x, 1.4f * flash_scale);
            EXPECT_NEAR(p->age, -(0.1 + 0.05 * flashes), 1e-9);
            ++flashes;
        }
    EXPECT_EQ(flashes, 2);
    EXPECT_EQ(laid_coloured(r.slash).size(), 12u) << "the slash ring";
    int grounds = 0;
    for (const CBillboard* p : laid_coloured(r.ring))
        grounds += dynamic_cast<const CPrimitive*>(p) ? 0 : 1;
    EXPECT_EQ(grounds, r.ground ? 2 : 0);
}

void expect_burst(const flash_row_t& r)
{
    const std::size_t arcs = registered_of<CLightningRun>().size();
    int puffs = 0;
    for (const CBillboard* p : laid_coloured(r.streak))
        puffs += p->lifetime == 0.3 ? 1 : 0;
    // The blue slash flash's streaks share the shards' colour; shards live 0.4 s or more.
    int shards = 0;
    for (const CBillboard* p : laid_coloured(0xC86464C8u))
        shards += p->lifetime >= 0.4 ? 1 : 0;
    EXPECT_EQ(arcs, r.kind == burst::arcs ? 30u : 0u);
    EXPECT_EQ(puffs, r.kind == burst::swirl ? 160 : 0);
    EXPECT_EQ(shards, r.kind == burst::shards ? 12 : 0);
}

std::vector<catalogue_case_t> flash_id_cases()
{
    std::vector<catalogue_case_t> cases;
    for (const flash_row_t& r : flash_rows())
        cases.push_back({"id_" + std::to_string(r.id), by_request(flash_request(r.id, r.angle, r.facing)),
                         zero_frames(1), [r](const catalogue_run_t& run) {
                             EXPECT_EQ(run.sounds, r.sounds);
                             expect_streaks(r);
                             expect_impact(r);
                             expect_burst(r);
                         }});
    cases.push_back({"id_660_a_red_ring_and_a_swirl", by_request(flash_request(660, 0, 1)), zero_frames(1),
                     [](const catalogue_run_t& run) {
                         EXPECT_TRUE(run.sounds.empty());
                         EXPECT_EQ(laid_coloured(0xC8C83232u).size(), 12u);
                         const auto puffs = laid_coloured(0xC8DC4669u);
                         ASSERT_EQ(puffs.size(), 160u);
                         EXPECT_NEAR(puffs.back()->age, -(0.1 + 0.5 * 39.0 / 40.0), 1e-6);
                     }});
    cases.push_back({"id_661_a_blue_ring_and_two_shard_sprays", by_request(flash_request(661, 0, 1)), zero_frames(1),
                     [](const catalogue_run_t&) {
                         EXPECT_EQ(laid_coloured(0xC85A5AE6u).size(), 12u);
                         const auto shards = laid_coloured(0xC86464C8u);
                         ASSERT_EQ(shards.size(), 24u);
                         for (std::size_t i = 12; i < 24; ++i) {
                             EXPECT_LE(shards[i]->age, -0.1);
                             EXPECT_GT(shards[i]->age, -0.3);
                         }
                     }});
    cases.push_back({"id_662_a_gold_ring_and_spark_arcs", by_request(flash_request(662, 0, 1)), zero_frames(1),
                     [](const catalogue_run_t&) {
                         EXPECT_EQ(laid_coloured(0xC8FFD700u).size(), 12u);
                         const auto arcs = registered_of<CLightningRun>();
                         ASSERT_EQ(arcs.size(), 30u);
                         for (const CLightningRun* arc : arcs) {
                             EXPECT_LE(arc->time, 0.0);
                             EXPECT_GT(arc->time, -0.3) << "the lead cancels the delay";
                             EXPECT_FALSE(arc->depthTest);
                         }
                     }});
    cases.push_back({"id_716_a_gold_flash_with_two_ball_bursts", by_request(flash_request(716, 10, -1)),
                     zero_frames(1), [](const catalogue_run_t& run) {
                         EXPECT_EQ(run.sounds, joined(heavy_ground, {"sb005", "sb002", "sb006"}));
                         EXPECT_TRUE(streaks_of(gold[0]).empty());
                         EXPECT_EQ(registered_of<CLightningRun>().size(), 30u);
                         EXPECT_EQ(laid_coloured(0xF0C83232u).size() % 24, 0u) << "two sets of twelve slashes";
                     }});
    return cases;
}

catalogue_start_t spawn(std::function<void()> make)
{
    return by_spawn(std::move(make));
}

std::vector<catalogue_case_t> flash_rule_cases()
{
    using orvane::effect::no_stroke;
    return {
        {"the_no_streak_value_reads_no_facing", spawn([] {
             efEffect::SpawnSwordFlash(flash_point, false, 2, no_stroke, std::numeric_limits<float>::quiet_NaN(), 1,
                                       0, false, 4, 0);
         }),
         zero_frames(1),
         [](const catalogue_run_t& run) {
             EXPECT_TRUE(streaks_of(gold[0]).empty());
             EXPECT_EQ(registered_models().size(), 2u) << "the rest is unchanged";
             EXPECT_EQ(laid_coloured(gold[2]).size(), 12u);
             EXPECT_EQ(run.sounds, plain);
             for (const CBillboard* p : laid_in(5))
                 EXPECT_FALSE(std::isnan(p->initial.position.x));
         }},
        {"a_delayed_flash_waits_its_streaks_and_its_spark_arcs_start_within_0_3_s", spawn([] {
             efEffect::SpawnSwordFlash(flash_point, true, 2, 45, 1, 1.4f, 3, false, 4, 0.5);
         }),
         zero_frames(1),
         [](const catalogue_run_t& run) {
             const auto streaks = streaks_of(gold[0]);
             ASSERT_EQ(streaks.size(), 3u);
             EXPECT_NEAR(streaks[0]->age, -0.5, 1e-9);
             const auto arcs = registered_of<CLightningRun>();
             ASSERT_EQ(arcs.size(), 30u);
             for (const CLightningRun* arc : arcs) {
                 EXPECT_LE(arc->time, -0.5 + 1e-9);
                 EXPECT_GT(arc->time, -0.8);
                 EXPECT_GE(arc->lifetime, 0.15);
                 EXPECT_LT(arc->lifetime, 0.25);
                 EXPECT_EQ(arc->segmentCount, 15);
             }
             EXPECT_EQ(run.sounds.front(), "ef909");
             EXPECT_EQ(run.sounds[1], "ef060 after 0.6 at 100");
         }},
        {"a_negative_burst_size_makes_no_burst", spawn([] {
             efEffect::SpawnSwordFlash(flash_point, true, 2, 45, 1, 1.4f, -1, false, 4, 0);
             efEffect::SpawnSlashFlash(flash_point, true, 2, 45, 1, 1.4f, -1, false, false);
             efEffect::SpawnIceSlash(flash_point, true, 2, 45, 1, 1.4f, -1, false);
         }),
         zero_frames(1),
         [](const catalogue_run_t&) {
             EXPECT_TRUE(registered_of<CLightningRun>().empty());
             EXPECT_TRUE(laid_coloured(0xC86464C8u).empty()) << "no shards";
             int puffs = 0;
             for (const CBillboard* p : laid_coloured(red[0]))
                 puffs += p->lifetime == 0.3 ? 1 : 0;
             EXPECT_EQ(puffs, 0);
         }},
        {"the_swirl_turns_with_the_stroke_on_screen", spawn([] {
             efEffect::SpawnSlashSwirl(flash_point, 0xC8010203u, 2, 0, 3, 0);
             efEffect::SpawnSlashSwirl(flash_point, 0xC8040506u, 2, flash_pi, 3, 0);
         }),
         zero_frames(1),
         [](const catalogue_run_t&) {
             // Up the screen the arms sweep one way, down it the other: the first arm's second
             // puff lies on opposite sides.
             const auto up = laid_coloured(0xC8010203u);
             const auto down = laid_coloured(0xC8040506u);
             ASSERT_EQ(up.size(), 160u);
             ASSERT_EQ(down.size(), 160u);
             const float upX = up[4]->initial.position.x - flash_point.x;
             const float downX = down[4]->initial.position.x - flash_point.x;
             EXPECT_LT(upX * downX, 0.0f);
         }},
        {"ice_shards_fly_out_in_the_upright_plane", spawn([] { efEffect::SpawnIceShards(flash_point, 2, 0.1); }),
         zero_frames(1),
         [](const catalogue_run_t&) {
             const auto shards = laid_coloured(0xC86464C8u);
             ASSERT_EQ(shards.size(), 12u);
             for (const CBillboard* shard : shards) {
                 const D3DXVECTOR3 out = shard->positionTween.a - flash_point;
                 EXPECT_EQ(out.z, 0.0f);
                 const float reach = std::hypot(out.x, out.y);
                 EXPECT_GE(reach, 2.8f - 1e-4f);
                 EXPECT_LT(reach, 4.2f + 1e-4f);
                 EXPECT_LE(shard->age, -0.1);
                 EXPECT_GT(shard->age, -0.3);
             }
         }},
    };
}

class SwordFlashIds : public CatalogueCaseTest {};
TEST_P(SwordFlashIds, Run) { run_case(); }
INSTANTIATE_TEST_SUITE_P(Catalogue, SwordFlashIds, testing::ValuesIn(flash_id_cases()), case_name);

class SwordFlashRules : public CatalogueCaseTest {};
TEST_P(SwordFlashRules, Run) { run_case(); }
INSTANTIATE_TEST_SUITE_P(Catalogue, SwordFlashRules, testing::ValuesIn(flash_rule_cases()), case_name);

} // namespace sword_flash_cases
} // namespace orvane::test
