// The thunder spells: the storm's cells, rings and end over ten seeds and in long frames, the
// single strike with and without its charge glow, the ball burst, the sweeping lightning with its
// fan, the railgun's volleys, forms, side and last pulses; each id against its factory row.
#include "hits/laid_particles.h"
#include "kit/catalogue_kit.h"

#include "effect/catalogue/elements/railgun.h"
#include "effect/catalogue/elements/sweeping_lightning.h"
#include "effect/catalogue/elements/thunder_curves.h"
#include "effect/catalogue/elements/thunder_strikes.h"
#include "effect/lightning/thunder.h"
#include "effect/lightning/thunder_ball.h"
#include "effect/toolkit/effect_model.h"

#include <cmath>
#include <memory>
#include <set>
#include <utility>

namespace orvane::test {
namespace {

const D3DXVECTOR3 thunder_point(2, 0, -3);
constexpr float thunder_half_pi = 1.5707964f;

template <typename Effect>
std::vector<Effect*> thunder_all()
{
    std::vector<Effect*> found;
    for (CEffect* effect : EffectSlots)
        if (auto* one = dynamic_cast<Effect*>(effect))
            found.push_back(one);
    return found;
}

// The strikes' own bolts: the thunder balls' bolts are drawn without the depth test.
std::vector<CLightningVolt*> thunder_strike_bolts()
{
    std::vector<CLightningVolt*> bolts;
    for (CLightningVolt* bolt : thunder_all<CLightningVolt>())
        if (bolt->depthTest)
            bolts.push_back(bolt);
    return bolts;
}

// Runs of the given lifetime (the fan's and the muzzle's bolts last 0.3 s).
std::vector<CLightningRun*> thunder_runs(double lifetime)
{
    std::vector<CLightningRun*> runs;
    for (CLightningRun* run : thunder_all<CLightningRun>())
        if (run->lifetime == lifetime)
            runs.push_back(run);
    return runs;
}

SEffectRequest thunder_request(std::int32_t id, float scale = 1, float value1 = 0, float value2 = 0,
                               float direction = 1)
{
    SEffectRequest request = plain_request(id);
    request.position = thunder_point;
    request.scale = scale;
    request.param1.f = value1;
    request.param2.f = value2;
    request.direction = D3DXVECTOR3(direction, 0, 0);
    return request;
}

// --- the storm --------------------------------------------------------------------------------

// The grid cell of a strike point: whole and inside the grid, else (-1, -1).
std::pair<int, int> thunder_cell_of(const D3DXVECTOR3& point)
{
    const float i = (point.x - thunder_point.x) / 6 + 2.5f;
    const float j = (point.z - thunder_point.z) / 6 + 2.5f;
    if (i != std::round(i) || j != std::round(j) || i < 0 || i > 5 || j < 0 || j > 5)
        return {-1, -1};
    return {int(i), int(j)};
}

// Every cell but (3, 3) struck once (each strike leaves one ball), a ring on 17 of the strikes
// (counts 3, 5 ... 35) and the storm gone in the update that made the 35th strike.
void expect_whole_storm(const catalogue_run_t& run)
{
    std::set<std::pair<int, int>> cells;
    std::set<std::pair<float, float>> points;
    for (const CThunderBall* ball : thunder_all<CThunderBall>()) {
        EXPECT_TRUE(cells.insert(thunder_cell_of(ball->centre)).second) << "one strike a cell";
        points.insert({ball->centre.x, ball->centre.z});
        EXPECT_TRUE(ball->blue);
        EXPECT_FLOAT_EQ(ball->size, 6 * 0.9f);
    }
    EXPECT_EQ(cells.size(), 35u);
    EXPECT_EQ(cells.count({3, 3}), 0u);
    EXPECT_EQ(cells.count({-1, -1}), 0u);
    int rings = 0;
    for (const CBillboard* ring : laid_in(5))
        if (ring->lifetime == 0.7) {
            ++rings;
            EXPECT_FLOAT_EQ(ring->sizeTween.a.x, 13 * 0.95f);
            EXPECT_EQ(ring->initial.colour, 0x646464C8u);
            EXPECT_EQ(points.count({ring->initial.position.x, ring->initial.position.z}), 1u);
        }
    EXPECT_EQ(rings, 17);
    const int last = run.last_listed_frame();
    ASSERT_GE(last, 0);
    ASSERT_LT(std::size_t(last + 1), run.frames.size());
    EXPECT_LT(run.frames[std::size_t(last)].thunder_balls, 35);
    EXPECT_EQ(run.frames[std::size_t(last + 1)].thunder_balls, 35) << "ends in the update of its last strike";
    EXPECT_EQ(thunder_strike_bolts().size(), 3u * 35u);
}

catalogue_case_t thunder_storm_seed(int seed)
{
    const auto start = [seed] {
        effect_random() = Xorshift::xorshift128_t{0x1234u + std::uint32_t(seed), 0x9ABCDEF0u ^ std::uint32_t(seed * 7919),
                                                  0x0F1E2D3Cu, 0x4B5A6978u + std::uint32_t(seed)};
        return static_cast<CEffect*>(new efEffect::CThunder(thunder_point, 40, 0.9f, 0.95f));
    };
    return {"storm_seed_" + std::to_string(seed), start, steady_frames(30), expect_whole_storm};
}

// --- the single strike ------------------------------------------------------------------------

std::vector<const CBillboard*> thunder_glows()
{
    std::vector<const CBillboard*> glows;
    for (const CBillboard* particle : laid_in(5))
        if (dynamic_cast<const CPrimitive*>(particle))
            glows.push_back(particle);
    return glows;
}

catalogue_start_t thunder_volt(double delay, bool blue = false, double startTime = 0)
{
    return [=] { return static_cast<CEffect*>(new efEffect::CThunderVolt(thunder_point, blue, delay, startTime, 1)); };
}

// --- the sweep --------------------------------------------------------------------------------

catalogue_start_t thunder_sweep(float angle, float length)
{
    return [=] {
        return static_cast<CEffect*>(new efEffect::CLightningVolt(thunder_point, 1, true, 0, angle, length));
    };
}

// The sweep's three bolts end at the point `length` along the heading.
void expect_sweep_end(const D3DXVECTOR3& heading, float length)
{
    const auto bolts = thunder_runs(0.02 * double(length));
    ASSERT_EQ(bolts.size(), 3u);
    for (const CLightningRun* bolt : bolts) {
        EXPECT_NEAR(bolt->end.x, thunder_point.x + heading.x * length, 1e-4f);
        EXPECT_NEAR(bolt->end.z, thunder_point.z + heading.z * length, 1e-4f);
        EXPECT_EQ(bolt->start, thunder_point);
        EXPECT_FLOAT_EQ(bolt->tail, length / 10);
    }
    EXPECT_FLOAT_EQ(bolts[0]->width, 0.35f);
    EXPECT_FLOAT_EQ(bolts[1]->width, 0.15f);
    EXPECT_FLOAT_EQ(bolts[0]->jitter, 0.9f);
}

// A sweep nobody registers: only its maker deletes it.
std::unique_ptr<efEffect::CLightningVolt> thunder_unheld_sweep;

// --- the railgun ------------------------------------------------------------------------------

const CBillboard* thunder_beam()
{
    for (const CBillboard* particle : laid_in(5))
        if (!dynamic_cast<const CPrimitive*>(particle) && particle->initial.pivot == D3DXVECTOR2(0, -1))
            return particle;
    return nullptr;
}

std::vector<const CBillboard*> thunder_rail_rings()
{
    std::vector<const CBillboard*> rings;
    for (const CBillboard* particle : laid_in(5))
        if (auto* ring = dynamic_cast<const CPrimitive*>(particle); ring && ring->tiltToAxis)
            rings.push_back(particle);
    return rings;
}

const std::vector<std::string> thunder_rail_orange_sounds{"ef925b", "ef077c", "ef048", "ef082",
                                                          "ef153",  "ef810",  "ef931"};

catalogue_case_t thunder_volleys(float duration, int volleys)
{
    return {"railgun_volleys_" + std::to_string(int(duration * 1000)) + "ms", by_request(thunder_request(104, 1, duration)),
            zero_frames(1), [volleys](const catalogue_run_t& run) {
                EXPECT_EQ(run.last().bolts, 8 * volleys);
                std::set<double> starts;
                for (const CLightningRun* bolt : thunder_runs(0.3))
                    starts.insert(std::round(-bolt->time * 1000));
                EXPECT_EQ(starts.size(), std::size_t(4 * volleys)) << "0.2 s between volleys, 0.02 s between steps";
                EXPECT_EQ(*starts.rbegin(), 200.0 * (volleys - 1) + 60);
            }};
}

std::vector<catalogue_case_t> thunder_cases()
{
    std::vector<catalogue_case_t> cases;
    for (int seed = 0; seed < 10; ++seed)
        cases.push_back(thunder_storm_seed(seed));
    const std::vector<catalogue_case_t> rest{
        {"storm_long_frames", [] { return static_cast<CEffect*>(new efEffect::CThunder(thunder_point, 40, 0.9f, 0.95f)); },
         long_frames(10, 0.05),
         [](const catalogue_run_t& run) {
             expect_whole_storm(run);
             for (std::size_t frame = 1; frame < run.frames.size() && run.frames[frame - 1].started_listed; ++frame) {
                 const int strikes = run.frames[frame].thunder_balls - run.frames[frame - 1].thunder_balls;
                 EXPECT_GE(strikes, 4) << frame;
                 EXPECT_LE(strikes, 6) << frame;
             }
         }},
        {"storm_first_update_strikes_nothing", by_request(thunder_request(538)), zero_frames(3),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.last().thunder_balls, 0);
             EXPECT_EQ(run.last().group_live[16], 1);
             EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef153", "ef931", "ef930"}));
         }},
        {"id_537", by_request(thunder_request(537)), steady_frames(2),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef153", "ef931"}));
             for (const CThunderBall* ball : thunder_all<CThunderBall>())
                 EXPECT_FLOAT_EQ(ball->size, 6 * 0.65f);
             for (const CLightningVolt* bolt : thunder_strike_bolts()) {
                 EXPECT_FLOAT_EQ(bolt->start.y - bolt->end.y, 40);
                 EXPECT_TRUE(bolt->width == 1.2f * 0.65f || bolt->width == 0.6f * 0.65f);
             }
         }},
        {"id_539", by_request(thunder_request(539)), steady_frames(2),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef153", "ef931", "ef930", "ef803"}));
             for (const CThunderBall* ball : thunder_all<CThunderBall>())
                 EXPECT_FLOAT_EQ(ball->size, 6 * 1.25f);
         }},
        {"volt_without_delay_has_no_glow", thunder_volt(0), zero_frames(1),
         [](const catalogue_run_t& run) {
             EXPECT_TRUE(thunder_glows().empty());
             EXPECT_EQ(thunder_strike_bolts().size(), 3u);
             EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef153", "ef931"}));
         }},
        {"volt_delayed_half_a_second_glows", thunder_volt(0.5), zero_frames(1),
         [](const catalogue_run_t& run) {
             const auto glows = thunder_glows();
             ASSERT_EQ(glows.size(), 1u);
             const CBillboard& glow = *glows[0];
             EXPECT_DOUBLE_EQ(glow.lifetime, 1.5);
             EXPECT_EQ(glow.alphaTween.interpolator, &TweenEnvelope);
             EXPECT_FLOAT_EQ(glow.alphaTween.a * 1.5f, 0.5f) << "full from 0.5 s";
             EXPECT_FLOAT_EQ(glow.alphaTween.b * 1.5f, 1.0f) << "until 1.0 s";
             EXPECT_EQ(glow.initial.colour, 0xFFC86432u);
             EXPECT_EQ(glow.age, 0.0);
             ASSERT_EQ(thunder_strike_bolts().size(), 3u);
             for (const CLightningVolt* bolt : thunder_strike_bolts())
                 EXPECT_DOUBLE_EQ(bolt->time, -0.5);
             for (const CThunderBall* ball : thunder_all<CThunderBall>())
                 EXPECT_DOUBLE_EQ(ball->time, -0.5);
             EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef153 after 0.5 at 100", "ef931 after 0.5 at 100"}));
         }},
        {"volt_reports_its_rectangle_after_the_delay", thunder_volt(0.5), zero_frames(1),
         [](const catalogue_run_t&) {
             const auto volts = thunder_all<efEffect::CThunderVolt>();
             ASSERT_EQ(volts.size(), 1u);
             std::vector<effect_screen_rect_t> rects;
             volts[0]->CollectScreenRects(rects);
             EXPECT_TRUE(rects.empty()) << "not while it waits";
             UpdateEffects(0.25);
             UpdateEffects(0.25);
             volts[0]->CollectScreenRects(rects);
             ASSERT_EQ(rects.size(), 1u);
             EXPECT_FLOAT_EQ(rects[0][2] - rects[0][0], 2) << "twice its width of 2 h";
             EXPECT_FLOAT_EQ(std::fabs(rects[0][1] - rects[0][3]), 80) << "80 up from the foot";
         }},
        {"volt_ends_a_second_after_its_delay", thunder_volt(0.5), long_frames(8),
         [](const catalogue_run_t& run) { EXPECT_EQ(run.last_listed_frame(), 5); }},
        // Its first update comes in frame 1, when the start time has counted up to 0.
        {"volt_start_time_waits", thunder_volt(0, false, -0.5), long_frames(8),
         [](const catalogue_run_t& run) { EXPECT_EQ(run.last_listed_frame(), 4); }},
        {"id_102_stands_low_and_nearer", by_request(thunder_request(102, 2, 0.25f)), zero_frames(1),
         [](const catalogue_run_t& run) {
             EXPECT_FALSE(run.answered_unregistered);
             EXPECT_TRUE(run.last().started_listed);
             const auto balls = thunder_all<CThunderBall>();
             ASSERT_EQ(balls.size(), 1u);
             EXPECT_EQ(balls[0]->centre, D3DXVECTOR3(thunder_point.x, 0.3f, thunder_point.z - 1));
             EXPECT_FLOAT_EQ(balls[0]->size, 8);
             EXPECT_FALSE(balls[0]->blue);
             EXPECT_EQ(thunder_glows().size(), 1u);
         }},
        {"id_127_is_blue", by_request(thunder_request(127)), zero_frames(1),
         [](const catalogue_run_t&) {
             const auto balls = thunder_all<CThunderBall>();
             ASSERT_EQ(balls.size(), 1u);
             EXPECT_TRUE(balls[0]->blue);
             int rings = 0;
             for (const CBillboard* ring : laid_in(5))
                 rings += ring->lifetime == 0.7 && ring->initial.colour == 0x806464C8u;
             EXPECT_EQ(rings, 1);
         }},
        {"id_342_at_two_thirds", by_request(thunder_request(342, 3, 0.5f)), zero_frames(1),
         [](const catalogue_run_t& run) {
             const auto balls = thunder_all<CThunderBall>();
             ASSERT_EQ(balls.size(), 1u);
             EXPECT_EQ(balls[0]->centre, thunder_point);
             EXPECT_FLOAT_EQ(balls[0]->size, 8);
             EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef153 after 0.5 at 100", "ef931 after 0.5 at 100"}));
         }},
        {"id_664_sixteen_volts", by_request(thunder_request(664, 1, 0.5f)), zero_frames(1),
         [](const catalogue_run_t&) { EXPECT_EQ(thunder_all<efEffect::CThunderVolt>().size(), 16u); }},
        {"ball_burst_scale_3", by_spawn([] { efEffect::SpawnThunderBallBurst(thunder_point, 3); }), zero_frames(1),
         [](const catalogue_run_t& run) {
             const auto balls = thunder_all<CThunderBall>();
             ASSERT_EQ(balls.size(), 1u);
             EXPECT_FLOAT_EQ(balls[0]->size, 10);
             EXPECT_TRUE(balls[0]->blue);
             EXPECT_DOUBLE_EQ(balls[0]->duration, 0.5);
             EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef153"}));
         }},
        {"id_488_radius_10", by_request(thunder_request(488, 7)), zero_frames(1),
         [](const catalogue_run_t&) {
             const auto balls = thunder_all<CThunderBall>();
             ASSERT_EQ(balls.size(), 1u);
             EXPECT_FLOAT_EQ(balls[0]->size, 10);
         }},
        {"id_509_by_scale", by_request(thunder_request(509, 2)), zero_frames(1),
         [](const catalogue_run_t&) {
             const auto balls = thunder_all<CThunderBall>();
             ASSERT_EQ(balls.size(), 1u);
             EXPECT_FLOAT_EQ(balls[0]->size, 8.5f);
         }},
        {"sweep_at_0_runs_along_z", thunder_sweep(0, 20), zero_frames(1),
         [](const catalogue_run_t& run) {
             expect_sweep_end({0, 0, 1}, 20);
             EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef153", "ef931"}));
         }},
        {"sweep_at_quarter_turn_runs_along_x", thunder_sweep(thunder_half_pi, 20), zero_frames(1),
         [](const catalogue_run_t&) { expect_sweep_end({1, 0, 0}, 20); }},
        {"sweep_of_150_lasts_3_s", thunder_sweep(0, 150), long_frames(14),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.last_listed_frame(), 11) << "gone at 3 s";
             EXPECT_EQ(run.frames[11].bolts, 3);
             EXPECT_EQ(run.last().bolts, 0) << "the bolts end with it";
         }},
        {"sweep_of_7_has_3_segments", thunder_sweep(0, 7), zero_frames(1),
         [](const catalogue_run_t&) {
             const auto bolts = thunder_all<CLightningRun>();
             ASSERT_EQ(bolts.size(), 3u);
             for (const CLightningRun* bolt : bolts)
                 EXPECT_EQ(bolt->segmentCount, 3);
         }},
        {"sweep_rectangle_widens_along_the_envelope", thunder_sweep(0, 10), zero_frames(1),
         [](const catalogue_run_t&) {
             auto sweeps = thunder_all<efEffect::CLightningVolt>();
             ASSERT_EQ(sweeps.size(), 1u);
             std::vector<effect_screen_rect_t> rects;
             sweeps[0]->CollectScreenRects(rects);
             ASSERT_EQ(rects.size(), 1u);
             EXPECT_FLOAT_EQ(rects[0][2] - rects[0][0], 0) << "no width at the start";
             EXPECT_FLOAT_EQ(std::fabs(rects[0][1] - rects[0][3]), 2 * 1) << "twice the half width's height, doubled";
             for (int frame = 0; frame < 2; ++frame)
                 UpdateEffects(0.05);
             rects.clear();
             sweeps[0]->CollectScreenRects(rects);
             ASSERT_EQ(rects.size(), 1u);
             EXPECT_FLOAT_EQ(rects[0][2] - rects[0][0], 10) << "half the length each side at 50 %";
         }},
        {"fan_of_103", by_request(thunder_request(103, 1, 30, 0, 0)), zero_frames(1),
         [](const catalogue_run_t& run) {
             EXPECT_FALSE(run.answered_unregistered) << "the id answers the sweep registered";
             EXPECT_TRUE(run.last().started_listed);
             const auto fan = thunder_runs(0.3);
             ASSERT_EQ(fan.size(), 8u);
             std::multiset<double> starts;
             for (const CLightningRun* bolt : fan) {
                 starts.insert(std::round(-bolt->time * 1000));
                 EXPECT_GT(bolt->end.z, thunder_point.z - 1e-4f) << "opens toward +z, the outer pair square to it";
                 EXPECT_FALSE(bolt->depthTest);
                 EXPECT_EQ(bolt->segmentCount, 3);
             }
             EXPECT_EQ(starts, (std::multiset<double>{0, 0, 20, 20, 40, 40, 60, 60}));
             expect_sweep_end({0, 0, 1}, 30);
             EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef153", "ef931"}));
         }},
        {"sweep_never_registered_still_strikes",
         by_spawn([] { thunder_unheld_sweep = std::make_unique<efEffect::CLightningVolt>(thunder_point, 1, false, 0, 0, 20); }),
         steady_frames(3),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(thunder_unheld_sweep->time, 0.0) << "never updated";
             thunder_unheld_sweep.reset();
             EXPECT_EQ(run.last().effects, 3) << "its three bolts, not itself";
             EXPECT_EQ(run.last().group_live[5], 3);
             EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef153", "ef931"}));
         }},
        thunder_volleys(0.2f, 1),
        thunder_volleys(0.4f, 1),
        thunder_volleys(0.444f, 1),
        thunder_volleys(0.445f, 2),
        thunder_volleys(1.0f, 4),
        thunder_volleys(1.1f, 4),
        thunder_volleys(1.12f, 5),
        {"railgun_orange", by_request(thunder_request(104, 1, 1.0f)), steady_frames(5, 0.05),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.sounds, thunder_rail_orange_sounds);
             const auto rings = thunder_rail_rings();
             ASSERT_FALSE(rings.empty());
             EXPECT_EQ(rings[0]->initial.colour, 0x78C86432u);
             const CBillboard* beam = thunder_beam();
             ASSERT_NE(beam, nullptr);
             EXPECT_FLOAT_EQ(beam->initial.rotation, -thunder_half_pi) << "toward +x";
             EXPECT_EQ(beam->initial.uv, D3DXVECTOR4(0.75f, 0, 1, 0.25f * 150));
             EXPECT_EQ(beam->initial.position, thunder_point - D3DXVECTOR3(0, 0, 1));
             for (const CLightningRun* bolt : thunder_runs(0.3))
                 EXPECT_GT(bolt->end.x, thunder_point.x);
         }},
        {"railgun_blue", by_request(thunder_request(104, 1, 1.0f, 0.5f)), steady_frames(5, 0.05),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.sounds.front(), "ef925c");
             EXPECT_EQ(run.sounds[1], "ef077d");
             const auto rings = thunder_rail_rings();
             ASSERT_FALSE(rings.empty());
             EXPECT_EQ(rings[0]->initial.colour, 0x78643296u);
         }},
        {"railgun_toward_minus_x", by_request(thunder_request(104, 1, 1.0f, 0, -1)), zero_frames(1),
         [](const catalogue_run_t&) {
             const CBillboard* beam = thunder_beam();
             ASSERT_NE(beam, nullptr);
             EXPECT_FLOAT_EQ(beam->initial.rotation, thunder_half_pi);
             for (const CLightningRun* bolt : thunder_runs(0.3))
                 EXPECT_LT(bolt->end.x, thunder_point.x);
             const auto guns = thunder_all<efEffect::CRailgun>();
             ASSERT_EQ(guns.size(), 1u);
             UpdateEffects(0.5);
             std::vector<effect_screen_rect_t> rects;
             guns[0]->CollectScreenRects(rects);
             ASSERT_EQ(rects.size(), 1u);
             EXPECT_FLOAT_EQ(rects[0][2], thunder_point.x) << "reaches from the muzzle toward -x";
             EXPECT_FLOAT_EQ(rects[0][0], thunder_point.x - 300);
         }},
        {"railgun_of_width_0_has_no_beam", by_request(thunder_request(104, 0, 1.0f)), steady_frames(5, 0.05),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(thunder_beam(), nullptr);
             EXPECT_FALSE(thunder_rail_rings().empty());
             EXPECT_EQ(run.sounds, thunder_rail_orange_sounds);
         }},
        {"id_384_answers_nothing", by_request(thunder_request(384, 1, 1.0f)), zero_frames(1),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.started, nullptr);
             EXPECT_EQ(thunder_all<efEffect::CRailgun>().size(), 1u);
             EXPECT_EQ(run.sounds, thunder_rail_orange_sounds);
         }},
        {"railgun_last_pulse_at_0_9", by_request(thunder_request(104, 1, 1.0f)), zero_frames(1),
         [](const catalogue_run_t&) {
             // Each cylinder has a spin of its own: one not seen before was made in this frame. A
             // frame whose clock rounds just short of a tick leaves its pulse to the next one.
             int last = 0, pulses = 0;
             std::set<float> spins;
             for (int frame = 1; frame <= 24; ++frame) {
                 UpdateEffects(0.05);
                 for (const CEffectModel* tube : thunder_all<CEffectModel>())
                     if (spins.insert(tube->start.spin).second) {
                         ++pulses;
                         last = frame;
                     }
             }
             EXPECT_EQ(pulses, 18) << "0.05 s to 0.9 s";
             EXPECT_EQ(last, 18) << "t = 0.9";
         }},
    };
    cases.insert(cases.end(), rest.begin(), rest.end());
    return cases;
}

class ThunderCases : public CatalogueCaseTest {};

TEST_P(ThunderCases, Run) { run_case(); }
INSTANTIATE_TEST_SUITE_P(Catalogue, ThunderCases, testing::ValuesIn(thunder_cases()), case_name);

// The envelopes at their corners, and the sweep's segment counts.
TEST(ThunderCurves, EnvelopesAndSegments)
{
    EXPECT_EQ(efEffect::EaseBoltEnvelope(0), 0.0f);
    EXPECT_EQ(efEffect::EaseBoltEnvelope(0.5), 1.0f);
    EXPECT_EQ(efEffect::EaseBoltEnvelope(0.85), 1.0f);
    EXPECT_NEAR(efEffect::EaseBoltEnvelope(1.0), 0.0f, 1e-6f);
    EXPECT_NEAR(efEffect::EaseBoltEnvelope(0.25), 0.5f, 1e-6f);
    EXPECT_EQ(efEffect::EaseBeamEnvelope(0), 0.0f);
    EXPECT_NEAR(efEffect::EaseBeamEnvelope(0.025), 0.5f, 1e-6f);
    EXPECT_EQ(efEffect::EaseBeamEnvelope(0.05), 1.0f);
    EXPECT_EQ(efEffect::EaseBeamEnvelope(0.9), 1.0f);
    EXPECT_NEAR(efEffect::EaseBeamEnvelope(0.95), 0.5f, 1e-6f);
    EXPECT_NEAR(efEffect::EaseBeamEnvelope(1.0), 0.0f, 1e-6f);
    EXPECT_EQ(efEffect::sweep_segment_count(150), 75);
    EXPECT_EQ(efEffect::sweep_segment_count(7), 3);
    EXPECT_EQ(efEffect::sweep_segment_count(7.9f), 3);
    EXPECT_EQ(efEffect::sweep_segment_count(1), 0) << "the engine's own count";
    EXPECT_EQ(efEffect::truncated_count(std::nan("")), 0);
    EXPECT_EQ(efEffect::truncated_count(1e12), 2147483647);
}

} // namespace
} // namespace orvane::test
