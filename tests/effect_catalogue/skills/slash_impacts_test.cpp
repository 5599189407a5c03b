// The slash impacts: three bursts on the slant across the struck point, largest first, 0.025 s
// apart, turned with the camera; the six slash ids with their colours, balls, shards and sounds
// (175 without shards, with "sb020" alone); the spiral's four smoke arms and their turning sense by
// the sign of the angle's cosine; and the skill hit wrapped in smoke (61 always at scale 15, 183 at
// the request's).
#include "kit/catalogue_kit.h"

#include "effect/catalogue/elements/smoke.h"
#include "effect/catalogue/skills/slash_impacts.h"
#include "effect/toolkit/billboard_kinds.h"
#include "hits/laid_particles.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace orvane::test {
namespace {

const D3DXVECTOR3 slash_point(1, 2, 3);
constexpr float slash_pi = 3.1415927f;

SEffectRequest slash_request(std::int32_t id, float scale, float angle)
{
    SEffectRequest request = plain_request(id);
    request.position = slash_point;
    request.scale = scale;
    request.param1.f = angle;
    return request;
}

std::vector<const CBillboard*> quads_in_5()
{
    std::vector<const CBillboard*> quads;
    for (const CBillboard* p : laid_in(5))
        if (!dynamic_cast<const CPrimitive*>(p))
            quads.push_back(p);
    return quads;
}

std::vector<const CPrimitive*> streaks_in_5()
{
    std::vector<const CPrimitive*> streaks;
    for (const CBillboard* p : laid_in(5))
        if (const auto* streak = dynamic_cast<const CPrimitive*>(p))
            streaks.push_back(streak);
    return streaks;
}

// The bursts' cores (the first quad of each, in the core colour), in the order laid.
std::vector<const CBillboard*> burst_cores(std::uint32_t colour)
{
    std::vector<const CBillboard*> cores;
    for (const CBillboard* quad : quads_in_5())
        if (quad->initial.colour == colour && quad->lifetime == 0.2)
            cores.push_back(quad);
    return cores;
}

// The three bursts along (sin phi, cos phi) turned across the view, phi = angle - 0.4 pi, 0.6 s
// either side of the point: 1.1 s below at once, 0.8 s on the point 0.025 s late, 0.6 s above
// 0.05 s late, each turned by the angle.
void expect_slash_triple(std::uint32_t colour, float s, float angle, const D3DXVECTOR3& across)
{
    const auto cores = burst_cores(colour);
    ASSERT_EQ(cores.size(), 3u);
    const float phi = angle - 0.4f * slash_pi;
    const D3DXVECTOR3 d = across * std::sin(phi) + D3DXVECTOR3(0, std::cos(phi), 0);
    const D3DXVECTOR3 points[3] = {slash_point - d * (0.6f * s), slash_point, slash_point + d * (0.6f * s)};
    const float sizes[3] = {1.1f, 0.8f, 0.6f};
    for (int k = 0; k < 3; ++k) {
        expect_near_point(cores[std::size_t(k)]->initial.position, points[k], 1e-5f);
        EXPECT_FLOAT_EQ(cores[std::size_t(k)]->initial.size.x, 0.3f * sizes[k] * s);
        EXPECT_NEAR(cores[std::size_t(k)]->age, -0.025 * k, 1e-12);
        EXPECT_FLOAT_EQ(cores[std::size_t(k)]->initial.rotation, angle);
    }
}

struct slash_id_t {
    std::int32_t id;
    std::uint32_t core, flash, balls;
    std::size_t ballCount;
    float reach;
    std::uint32_t shards;
    std::vector<std::string> sounds;
};

const std::vector<slash_id_t> slash_ids{
    {175, 0x8CDC4669, 0xC8DC4669, 0x8CC86432, 4, 0.8f, 0, {"sb020"}},
    {176, 0x8CDC4669, 0xC8DC4669, 0x8CC86432, 8, 1.1f, 0xF0C83232, {"sb020", "sb023"}},
    {451, 0x8C32C832, 0xC832C832, 0x8C64FA14, 8, 1.1f, 0xF0145014, {"sb020", "sb023"}},
    {452, 0x8C969632, 0xC8969632, 0x8CC86432, 8, 1.1f, 0xF03C3C14, {"sb020", "sb023"}},
    {607, 0x8C6464C8, 0xC86464C8, 0x8C87CDEB, 8, 1.1f, 0xF03232C8, {"sb020", "sb023"}},
    {608, 0x8CC85032, 0xC8C85032, 0x8CC86432, 8, 1.1f, 0xF0C83232, {"sb020", "sb023"}},
};

// The smoke arms of the spiral, in the order laid (step by step, four arms a step).
std::vector<const CBillboard*> spiral_puffs()
{
    std::vector<const CBillboard*> puffs;
    for (const CBillboard* quad : quads_in_5())
        if (quad->lifetime == 0.3)
            puffs.push_back(quad);
    return puffs;
}

// Halfway out (step 20, 0.35 s late, radius s) the first arm stands on the x axis of the plane
// facing the camera: at +x when the arms turn one way, -x the other.
void expect_spiral_sense(float s, float sense)
{
    const auto puffs = spiral_puffs();
    ASSERT_EQ(puffs.size(), 160u);
    const CBillboard& halfway = *puffs[80];
    EXPECT_NEAR(halfway.age, -0.35, 1e-6);
    expect_near_point(halfway.initial.position, slash_point + D3DXVECTOR3(sense * s, 0, 0), 1e-4f);
    const CBillboard& second_arm = *puffs[81];
    expect_near_point(second_arm.initial.position, slash_point + D3DXVECTOR3(0, -sense * s, 0), 1e-4f);
    for (std::size_t i = 0; i < puffs.size(); ++i) {
        const double l = double(i / 4) / 40.0;
        EXPECT_NEAR(puffs[i]->age, -(0.1 + 0.5 * l), 1e-6) << "puff " << i;
        const D3DXVECTOR3 out = puffs[i]->initial.position - slash_point;
        EXPECT_NEAR(std::hypot(out.x, out.y), 2.0f * s * float(l), 1e-4f);
        EXPECT_FALSE(puffs[i]->depthTest);
    }
}

std::vector<catalogue_case_t> slash_impact_cases()
{
    std::vector<catalogue_case_t> cases;
    for (const slash_id_t& row : slash_ids)
        cases.push_back({"slash_id_" + std::to_string(row.id), by_request(slash_request(row.id, 2.0f, 0.7f)),
                         zero_frames(1), [row](const catalogue_run_t& run) {
                             EXPECT_EQ(run.started, nullptr);
                             EXPECT_EQ(run.sounds, row.sounds);
                             expect_slash_triple(row.core, 2.0f, 0.7f, D3DXVECTOR3(1, 0, 0));
                             std::size_t balls = 0, shards = 0;
                             for (const CPrimitive* streak : streaks_in_5()) {
                                 balls += streak->initial.colour == row.balls;
                                 shards += streak->initial.colour == row.shards;
                             }
                             EXPECT_EQ(balls, row.ballCount);
                             EXPECT_EQ(shards, row.shards ? 12u : 0u);
                             EXPECT_EQ(streaks_in_5().size(), row.ballCount + (row.shards ? 12u : 0u));
                         }});
    cases.push_back({"the_triple_of_scale_0_lays_every_burst_on_the_point_at_size_0",
                     by_spawn([] { efEffect::SpawnSlashTriple(slash_point, 0x8C123456u, 0.0f, 1.0f, 0xC8123456u); }),
                     zero_frames(1), [](const catalogue_run_t&) {
                         expect_slash_triple(0x8C123456u, 0.0f, 1.0f, D3DXVECTOR3(1, 0, 0));
                     }});
    cases.push_back({"id_609_spirals_one_way_for_a_positive_cosine", by_request(slash_request(609, 2.0f, 0.0f)),
                     zero_frames(1), [](const catalogue_run_t& run) {
                         expect_spiral_sense(2.0f, -1.0f);
                         expect_slash_triple(0x8CC85032u, 2.0f, 0.0f, D3DXVECTOR3(1, 0, 0));
                         EXPECT_EQ(run.sounds, (std::vector<std::string>{"sb020", "sb023", "ef063", "ef064"}));
                         std::size_t balls = 0, shards = 0;
                         for (const CPrimitive* streak : streaks_in_5()) {
                             balls += streak->initial.colour == 0x8CC86432u;
                             shards += streak->initial.colour == 0xF0C83232u;
                         }
                         EXPECT_EQ(balls, 8u);
                         EXPECT_EQ(shards, 12u);
                     }});
    cases.push_back({"id_609_spirals_the_other_way_for_a_negative_cosine",
                     by_request(slash_request(609, 2.0f, slash_pi)), zero_frames(1),
                     [](const catalogue_run_t&) { expect_spiral_sense(2.0f, 1.0f); }});
    cases.push_back({"id_609_at_a_quarter_turn_follows_the_sign_its_cosine_has",
                     by_request(slash_request(609, 1.0f, -slash_pi / 2.0f)), zero_frames(1),
                     [](const catalogue_run_t&) {
                         expect_spiral_sense(1.0f, std::cos(-slash_pi / 2.0f) < 0.0f ? 1.0f : -1.0f);
                     }});
    for (const auto& [scale, name] : {std::pair{3.0f, "3"}, {0.0f, "0"}, {-4.0f, "minus_4"}})
        cases.push_back({std::string("id_61_at_scale_") + name + "_wraps_a_skill_hit_of_15",
                         by_request(slash_request(61, scale, 0.0f)), zero_frames(1), [](const catalogue_run_t& run) {
                             EXPECT_EQ(run.started, nullptr);
                             std::vector<float> rings;
                             for (const CPrimitive* ring : streaks_in_5())
                                 rings.push_back(ring->sizeTween.a.x);
                             EXPECT_EQ(rings, (std::vector<float>{30.0f, 30.0f}));
                             const auto smokes = registered_of<efEffect::CSmoke>();
                             ASSERT_EQ(smokes.size(), 2u);
                             for (const efEffect::CSmoke* smoke : smokes)
                                 EXPECT_DOUBLE_EQ(smoke->time, 0.2);
                         }});
    cases.push_back({"id_183_wraps_the_skill_hit_of_its_scale", by_request(slash_request(183, 4.0f, 0.0f)),
                     zero_frames(1), [](const catalogue_run_t&) {
                         std::vector<float> rings;
                         for (const CPrimitive* ring : streaks_in_5())
                             rings.push_back(ring->sizeTween.a.x);
                         EXPECT_EQ(rings, (std::vector<float>{8.0f, 8.0f}));
                         EXPECT_EQ(registered_of<efEffect::CSmoke>().size(), 2u);
                     }});
    return cases;
}

class SlashImpactCases : public CatalogueCaseTest {};
TEST_P(SlashImpactCases, Run) { run_case(); }
INSTANTIATE_TEST_SUITE_P(Catalogue, SlashImpactCases, testing::ValuesIn(slash_impact_cases()), case_name);

class SlashTripleViewTest : public CatalogueKitTest {};

TEST_F(SlashTripleViewTest, TheTripleTurnsToFaceACameraLookingAlongX)
{
    look(D3DXVECTOR3(-10, 2, 3), slash_point);
    const catalogue_run_t run = this->run(
        by_spawn([] { efEffect::SpawnSlashTriple(slash_point, 0x8C123456u, 1.5f, 2.0f, 0xC8123456u); }), zero_frames(1));
    EXPECT_TRUE(run.sounds.empty());
    // Looking along +x, the level right-hand side is -z.
    expect_slash_triple(0x8C123456u, 1.5f, 2.0f, D3DXVECTOR3(0, 0, -1));
}

} // namespace
} // namespace orvane::test
