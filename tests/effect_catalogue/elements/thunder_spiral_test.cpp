// The thunder spiral's arms, bolts and sparks and its end; the planet thunder's spirals, its going
// off at 1.4 s and its end; the thunder bomb's arcs, rays and streak sparks; ids 242 and 105 against
// their factory rows.
#include "hits/laid_particles.h"
#include "kit/catalogue_kit.h"

#include "effect/catalogue/elements/explode.h"
#include "effect/catalogue/elements/planet_thunder.h"
#include "effect/catalogue/elements/thunder_beam.h"
#include "effect/lightning/thunder.h"
#include "effect/toolkit/effect_model.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace orvane::test {
namespace {

const D3DXVECTOR3 spiral_centre(2, 0, -3);

template <typename Effect>
std::vector<Effect*> spiral_all()
{
    std::vector<Effect*> found;
    for (CEffect* effect : EffectSlots)
        if (auto* one = dynamic_cast<Effect*>(effect))
            found.push_back(one);
    return found;
}

const efEffect::CThunderBeam& spiral_started(const catalogue_run_t& run)
{
    return *dynamic_cast<const efEffect::CThunderBeam*>(run.started);
}

catalogue_start_t spiral_beam(double duration, float radius = 20, float phase = 0)
{
    return [=] {
        return static_cast<CEffect*>(
            new efEffect::CThunderBeam(spiral_centre, phase, true, true, duration, 0.35f, radius));
    };
}

float spiral_distance(const D3DXVECTOR3& a, const D3DXVECTOR3& b)
{
    const D3DXVECTOR3 d = a - b;
    return D3DXVec3Length(&d);
}

int spiral_live_heads(const CEffectBeam& arm)
{
    return int(std::count_if(arm.children.begin(), arm.children.end(), [](CBillboard* c) { return c; }));
}

// Arm 0 leaves the centre along +z turning toward +x, arm 1 the other way; both newest points
// sit where the spiral is now.
void spiral_expect_leaving(const catalogue_run_t& run)
{
    const efEffect::CThunderBeam& beam = spiral_started(run);
    const D3DXVECTOR3 early = beam.SpiralPoint(0.001);
    EXPECT_GT(early.z, 0);
    EXPECT_GT(early.x, 0);
    EXPECT_LT(early.x, 0.1f * early.z);
    const CEffectBeam& arm0 = *beam.Arm(0);
    const CEffectBeam& arm1 = *beam.Arm(1);
    ASSERT_GE(arm0.lastIndex, 1);
    const D3DXVECTOR3 now = beam.SpiralPoint(beam.time);
    EXPECT_EQ(arm0.points[std::size_t(arm0.lastIndex)], spiral_centre + now);
    EXPECT_EQ(arm1.points[std::size_t(arm1.lastIndex)], spiral_centre - now);
    EXPECT_GT(arm0.points[0].z, spiral_centre.z);
    EXPECT_LT(arm1.points[0].z, spiral_centre.z);
    EXPECT_FALSE(arm0.depthTest);
    EXPECT_EQ(arm0.texULeft, 0.5f) << "the blue quarter of the strip";
    EXPECT_EQ(arm0.texURight, 0.75f);
    EXPECT_EQ(arm0.colour, 0x96FFFFFFu);
    EXPECT_TRUE(arm0.fadeAlpha);
    EXPECT_EQ(arm0.scrollSpeed, -20.0f);
    EXPECT_EQ(arm0.flags & effect_registered, 0u) << "only the spiral runs its arms";
    EXPECT_NE(arm1.flags & effect_owner_held, 0u);
    EXPECT_EQ(run.last().beams, 0);
}

// A frame of 0.12 s from the start: points at 0, 0.03, 0.06 and 0.09, bolt sets at 0 and 0.06 (four
// bolts each) and five spark pairs per set. The first set reaches back to negative times.
void spiral_expect_long_frame(const catalogue_run_t& run)
{
    const efEffect::CThunderBeam& beam = spiral_started(run);
    EXPECT_EQ(beam.Arm(0)->lastIndex, 3);
    EXPECT_EQ(beam.Arm(1)->lastIndex, 3);
    EXPECT_EQ(run.last().bolts, 8);
    EXPECT_EQ(run.last().particles[5], 20);
    const auto bolts = spiral_all<CLightningVolt>();
    ASSERT_EQ(bolts.size(), 8u);
    const D3DXVECTOR3 back = beam.SpiralPoint(-0.12);
    EXPECT_EQ(bolts[0]->start, spiral_centre);
    EXPECT_EQ(bolts[0]->end, spiral_centre + back);
    EXPECT_LT(bolts[0]->end.z, spiral_centre.z) << "beyond the centre on the other side";
    EXPECT_EQ(bolts[2]->end, spiral_centre - back);
    EXPECT_EQ(bolts[4]->end, spiral_centre + beam.SpiralPoint(-0.06));
    for (const CLightningVolt* bolt : bolts) {
        EXPECT_EQ(bolt->lifetime, 0.7);
        EXPECT_FALSE(bolt->depthTest);
        EXPECT_TRUE(bolt->taperEnds);
        EXPECT_EQ(bolt->texture, nullptr) << "plain bolts";
    }
    for (const CBillboard* spark : laid_in(5)) {
        EXPECT_EQ(spark->initial.colour, 0xFF6464C8u);
        EXPECT_FALSE(spark->depthTest);
        EXPECT_GE(spark->lifetime, 0.2);
        EXPECT_LT(spark->lifetime, 0.3);
        EXPECT_GE(spark->initial.size.x, 1.2f * 0.35f);
        EXPECT_LT(spark->initial.size.x, 3.6f * 0.35f);
        // Sparks trail the set's time by up to 0.6 s, so early ones lie on the other side.
        EXPECT_LE(spiral_distance(spark->initial.position, spiral_centre), 1.1f * 20 * 0.6f + 1e-4f);
    }
    EXPECT_FALSE(beam.Stopped());
}

// Once a last-pair spark reaches the end (between D and D + 0.6 s) nothing more is added; the
// spiral lasts until its arms are spent: heads at 1.5 D, points 0.7 s after the stop.
void spiral_expect_end(const catalogue_run_t& run)
{
    const int last = run.last_listed_frame();
    EXPECT_GE(last, 100);
    EXPECT_LE(last, 139);
    EXPECT_FALSE(run.last().started_listed);
}

// A duration of 0 puts every point at the full radius; the first jump stops it.
void spiral_expect_no_duration(const catalogue_run_t& run)
{
    const efEffect::CThunderBeam& beam = spiral_started(run);
    for (const double t : {-0.5, 0.0, 0.01, 3.0})
        EXPECT_FLOAT_EQ(spiral_distance(beam.SpiralPoint(t), D3DXVECTOR3(0, 0, 0)), 20) << t;
    EXPECT_EQ(beam.Arm(0)->lastIndex, 0) << "no point after one at the end in a frame (four were due)";
    EXPECT_TRUE(std::isfinite(beam.Arm(0)->points[0].x));
    EXPECT_TRUE(beam.Stopped());
    EXPECT_EQ(run.last().bolts, 4);
}

SEffectRequest spiral_request(std::int32_t id, float scale)
{
    SEffectRequest request = plain_request(id);
    request.position = spiral_centre;
    request.scale = scale;
    return request;
}

const efEffect::CPlanetThunderSpark& planet_started(const catalogue_run_t& run)
{
    return *dynamic_cast<const efEffect::CPlanetThunderSpark*>(run.started);
}

// The angle a spiral leaves its centre at: a quarter turn plus its phase.
float planet_phase(const efEffect::CThunderBeam& beam)
{
    const D3DXVECTOR3 early = beam.SpiralPoint(-1e-6);
    return std::atan2(-early.z, -early.x) - std::numbers::pi_v<float> / 2;
}

// Four orange spirals of radius 20 turned 0, 10, 20 and 30 degrees, started 0.2 s apart.
void planet_expect_spirals(const catalogue_run_t& run)
{
    EXPECT_TRUE(run.answered_unregistered);
    EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef075", "ef077b", "ef940"}));
    EXPECT_EQ(planet_started(run).SpiralsStarted(), 4);
    auto spirals = spiral_all<efEffect::CThunderBeam>();
    ASSERT_EQ(spirals.size(), 4u);
    std::sort(spirals.begin(), spirals.end(), [](auto* a, auto* b) { return a->time > b->time; });
    std::vector<double> ages;
    for (std::size_t i = 0; i < spirals.size(); ++i) {
        EXPECT_NEAR(planet_phase(*spirals[i]), 0.174533f * float(i), 1e-4f) << i;
        EXPECT_FLOAT_EQ(spiral_distance(spirals[i]->SpiralPoint(1.2), D3DXVECTOR3(0, 0, 0)), 20);
        EXPECT_EQ(spirals[i]->Arm(0)->texULeft, 0.75f) << "the orange quarter of the strip";
        ages.push_back(spirals[i]->time);
    }
    const double now = planet_started(run).time;
    for (std::size_t i = 0; i < ages.size(); ++i)
        EXPECT_NEAR(now - ages[i], 0.2 * double(i), 2.5 / 60) << i;
}

// Two bombs and two transparent explosions once, with their sounds; every one its own effect.
void planet_expect_going_off(const catalogue_run_t& run)
{
    EXPECT_EQ(spiral_all<efEffect::CThunderBomb>().size(), 2u);
    EXPECT_EQ(spiral_all<efEffect::CExplode>().size(), 2u);
    EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef075", "ef077b", "ef940", "ef146b", "ef153", "ef931", "ef803"}));
    std::vector<effect_screen_rect_t> rects;
    const_cast<CEffect*>(run.started)->CollectScreenRects(rects);
    EXPECT_EQ(rects.size(), 1u) << "the rectangle is still reported after its second";
}

// The two rotate attacks' sounds come first.
const std::vector<std::string> spiral_242_sounds{"ef060", "ef073", "ef704", "ef810", "ef810 after 0.3 at 100",
                                                 "ef810 after 0.6 at 100", "ef933", "ef146b", "ef153", "ef931",
                                                 "ef803"};

// The bombs' own bolts: arcs of 15 segments, rays of 20.
int bomb_bolts(int segments)
{
    const auto bolts = spiral_all<CLightningRun>();
    return int(std::count_if(bolts.begin(), bolts.end(),
                             [segments](const CLightningRun* run) { return run->segmentCount == segments; }));
}

const D3DXVECTOR3 bomb_centre(1, 4, 2);

catalogue_start_t bomb_start()
{
    return [] { return static_cast<CEffect*>(new efEffect::CThunderBomb(bomb_centre, 2.0f)); };
}

// After a step to 0.021 s: one arc at 40 % of the radius, up to two rays, four streak sparks, the
// first two orange-red and the even ones half size.
void bomb_expect_first_step(const catalogue_run_t& run)
{
    EXPECT_EQ(bomb_bolts(15), 1);
    EXPECT_LE(bomb_bolts(20), 2);
    const auto arcs = spiral_all<CLightningRun>();
    for (const CLightningRun* bolt : arcs) {
        EXPECT_FALSE(bolt->depthTest);
        EXPECT_TRUE(bolt->taperEnds);
        EXPECT_EQ(bolt->jitter, 2.0f);
        if (bolt->segmentCount == 15) {
            const float reach = spiral_distance(bolt->start, bomb_centre);
            EXPECT_GE(reach, 0.4f * 5 * 2 * 0.9f - 1e-4f);
            EXPECT_LE(reach, 0.4f * 5 * 2 * 1.1f + 1e-4f);
        } else {
            EXPECT_EQ(bolt->start, bomb_centre);
            EXPECT_EQ(bolt->tail, 0.4f);
        }
    }
    const auto streaks = laid_in(5);
    ASSERT_EQ(streaks.size(), 4u);
    for (std::size_t k = 0; k < streaks.size(); ++k) {
        EXPECT_EQ(streaks[k]->initial.colour, k < 2 ? 0x00C85032u : 0x00969632u) << k;
        EXPECT_EQ(streaks[k]->initial.position, bomb_centre);
        EXPECT_FALSE(streaks[k]->depthTest);
        const float size = streaks[k]->initial.size.x;
        EXPECT_GE(size, k % 2 ? 2.0f : 1.0f) << k;
        EXPECT_LT(size, k % 2 ? 4.0f : 2.0f) << k;
    }
    EXPECT_EQ(run.last().models, 1) << "the cylinder flash";
}

std::vector<catalogue_case_t> thunder_spiral_cases()
{
    return {
        {"spiral_arms_leave_along_z", spiral_beam(1.0), steady_frames(6), spiral_expect_leaving},
        {"spiral_long_frame_from_a_boundary", spiral_beam(1.0), steady_frames(2, 0.12), spiral_expect_long_frame},
        {"spiral_ends_when_its_arms_are_spent", spiral_beam(1.0), steady_frames(150), spiral_expect_end},
        {"spiral_without_duration", spiral_beam(0.0), steady_frames(2, 0.12), spiral_expect_no_duration},
        {"spiral_paused_adds_nothing", spiral_beam(1.0), paused_frames(10),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(spiral_started(run).Arm(0)->lastIndex, -1);
             EXPECT_EQ(run.last().bolts, 0);
         }},
        {"spiral_242_radius_and_sounds", by_request(spiral_request(242, 14)), steady_frames(89),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.sounds, spiral_242_sounds);
             const auto spirals = spiral_all<efEffect::CThunderBeam>();
             ASSERT_EQ(spirals.size(), 1u);
             EXPECT_FLOAT_EQ(spiral_distance(spirals[0]->SpiralPoint(1.0), D3DXVECTOR3(0, 0, 0)), 20);
             EXPECT_EQ(spiral_live_heads(*spirals[0]->Arm(0)), 2) << "heads live 1.5 s";
             EXPECT_EQ(spirals[0]->Arm(0)->children[0]->lifetime, 1.5);
             EXPECT_EQ(spirals[0]->Arm(0)->children[0]->initial.size.x, 8 * 0.35f);
         }},
        {"spiral_242_heads_expire_at_1_5_s", by_request(spiral_request(242, 14)), steady_frames(92),
         [](const catalogue_run_t&) {
             const auto spirals = spiral_all<efEffect::CThunderBeam>();
             ASSERT_EQ(spirals.size(), 1u);
             EXPECT_EQ(spiral_live_heads(*spirals[0]->Arm(0)), 0);
             EXPECT_EQ(spiral_live_heads(*spirals[0]->Arm(1)), 0);
         }},
        {"spiral_242_scale_0", by_request(spiral_request(242, 0)), steady_frames(8),
         [](const catalogue_run_t& run) {
             const auto spirals = spiral_all<efEffect::CThunderBeam>();
             ASSERT_EQ(spirals.size(), 1u);
             EXPECT_EQ(spirals[0]->SpiralPoint(0.5), D3DXVECTOR3(0, 0, 0));
             // The rotate attacks' rings and slashes are quads of the same group.
             for (const CBillboard* spark : laid_in(5)) {
                 if (!dynamic_cast<const CPrimitive*>(spark)) {
                     EXPECT_EQ(spark->initial.position, spiral_centre);
                 }
             }
             EXPECT_GT(run.last().particles[5], 0);
         }},
        {"planet_105_four_spirals", by_request(plain_request(105)), steady_frames(61), planet_expect_spirals},
        {"planet_105_one_long_frame_one_spiral", by_request(plain_request(105)), steady_frames(2, 0.45),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(planet_started(run).SpiralsStarted(), 2);
             EXPECT_EQ(spiral_all<efEffect::CThunderBeam>().size(), 2u);
             EXPECT_TRUE(spiral_all<efEffect::CThunderBomb>().empty());
         }},
        {"planet_105_goes_off_once", by_request(plain_request(105)), steady_frames(110), planet_expect_going_off},
        {"planet_105_goes_off_once_in_long_frames", by_request(plain_request(105)), steady_frames(5, 0.45),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(spiral_all<efEffect::CThunderBomb>().size(), 2u);
             EXPECT_EQ(run.sounds.size(), 7u);
         }},
        {"planet_105_ends_at_3_2_s", by_request(plain_request(105)), steady_frames(200),
         [](const catalogue_run_t& run) {
             EXPECT_GE(run.last_listed_frame(), 191);
             EXPECT_LE(run.last_listed_frame(), 192);
         }},
        {"planet_without_rectangle", [] { return static_cast<CEffect*>(new efEffect::CPlanetThunderSpark(0, nullptr, spiral_centre)); },
         steady_frames(3),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.last_listed_frame(), -1);
             EXPECT_TRUE(spiral_all<efEffect::CThunderBeam>().empty());
         }},
        {"bomb_first_update_emits_nothing", bomb_start(), zero_frames(3),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.last().bolts, 0);
             EXPECT_EQ(run.last().particles[5], 0);
             EXPECT_EQ(run.last().models, 1);
             EXPECT_EQ(run.last().group_live[16], 1);
         }},
        {"bomb_first_step", bomb_start(), steady_frames(2, 0.021), bomb_expect_first_step},
        {"bomb_long_frame", bomb_start(), steady_frames(2, 0.1),
         [](const catalogue_run_t&) {
             EXPECT_EQ(bomb_bolts(15), 5);
             const auto streaks = laid_in(5);
             ASSERT_EQ(streaks.size(), 20u);
             EXPECT_EQ(std::count_if(streaks.begin(), streaks.end(),
                                     [](const CBillboard* s) { return s->initial.colour == 0x00C85032u; }),
                       2);
         }},
        {"bomb_ends_at_0_7_s", bomb_start(), steady_frames(50),
         [](const catalogue_run_t& run) {
             EXPECT_GE(run.last_listed_frame(), 41);
             EXPECT_LE(run.last_listed_frame(), 42);
         }},
    };
}

class ThunderSpiralCases : public CatalogueCaseTest {};

TEST_P(ThunderSpiralCases, Run) { run_case(); }
INSTANTIATE_TEST_SUITE_P(Catalogue, ThunderSpiralCases, testing::ValuesIn(thunder_spiral_cases()), case_name);

class ThunderSpiralFrames : public CatalogueKitTest {};

// Once stopped the spiral adds no point, bolt or spark; it stays until both arms are spent (the
// heads at 1.5 s, the last points 0.7 s after the stop) and is then deleted.
TEST_F(ThunderSpiralFrames, AStoppedSpiralOnlyFadesUntilItsArmsAreSpent)
{
    catalogue_run_t run = this->run(spiral_beam(1.0), steady_frames(1));
    const auto& beam = spiral_started(run);
    while (!beam.Stopped() && beam.time < 2.0)
        run_more(run, steady_frames(1));
    ASSERT_TRUE(beam.Stopped());
    const double stop = beam.time;
    EXPECT_GE(stop, 1.0);
    EXPECT_LE(stop, 1.6 + 0.06);
    const int points = beam.Arm(0)->lastIndex;
    int bolts = run.last().bolts;
    int sparks = run.last().particles[5];
    double last_listed = stop;
    for (int frame = 0; frame < 90 && run.last().started_listed; ++frame) {
        last_listed = beam.time;
        run_more(run, steady_frames(1));
        if (!run.last().started_listed)
            break;
        EXPECT_EQ(beam.Arm(0)->lastIndex, points);
        EXPECT_LE(run.last().bolts, bolts);
        EXPECT_LE(run.last().particles[5], sparks);
        bolts = run.last().bolts;
        sparks = run.last().particles[5];
    }
    EXPECT_FALSE(run.last().started_listed);
    EXPECT_GE(last_listed, 1.5 - 1e-9) << "the heads live 1.5 D";
    EXPECT_LE(last_listed, std::max(1.5, stop + 0.7) + 1.0 / 60);
}

} // namespace
} // namespace orvane::test
