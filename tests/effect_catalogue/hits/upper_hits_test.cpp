// The upper hits and the element hits of the hit band: the twinkle's flashes, spark periods and
// end; the upper hits' sparks, trails by the tick counter from the frame's start, end with the
// twinkle whose phase reaches 1 and spark balls; the plain, ring-spark, stone, smoke-row, thunder
// and thunder-strike hits; and the ids that play them.
#include "kit/catalogue_kit.h"

#include "effect/catalogue/elements/smoke.h"
#include "effect/catalogue/elements/sweeping_lightning.h"
#include "effect/catalogue/hits/twinkle_bom.h"
#include "effect/catalogue/hits/upper_hit.h"
#include "effect/lightning/thunder.h"
#include "effect/toolkit/billboard_kinds.h"
#include "effect/toolkit/effect_draws.h"
#include "effect/toolkit/effect_model.h"
#include "hits/hit_request.h"
#include "hits/laid_particles.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace orvane::test {
namespace {

const D3DXVECTOR3 upper_point(1, 2, 3);
constexpr float upper_pi = 3.1415927f;
const std::vector<std::string> upper_sounds{"ef073", "ef060", "ef061", "ef064", "ef933"};
const std::vector<std::string> upper2_sounds{"ef073", "ef060", "ef061", "ef803", "ef064", "ef077"};
const std::vector<std::string> plain_hit_sounds{"ef061", "ef933"};

// The generator as the start found it, so a check can draw the same numbers again.
Xorshift::xorshift128_t upper_draws_from;

catalogue_start_t upper_request(std::int32_t id, float scale, float facing, float value1 = 0, float value2 = 0)
{
    SEffectRequest request = plain_request(id);
    request.position = upper_point;
    request.scale = scale;
    request.direction = D3DXVECTOR3(facing, 0, 0);
    request.param1.f = value1;
    request.param2.f = value2;
    return [request] {
        upper_draws_from = effect_random();
        return by_request(request)();
    };
}

catalogue_start_t twinkle_of(double duration)
{
    return [duration] {
        upper_draws_from = effect_random();
        return static_cast<CEffect*>(new efEffect::CTwinkleBom(upper_point, 0x80C84146u, 2.0f, duration, 1.5f));
    };
}

// The twinkles from the lowest to the highest.
std::vector<const efEffect::CTwinkleBom*> twinkles_by_height()
{
    auto twinkles = registered_of<efEffect::CTwinkleBom>();
    std::sort(twinkles.begin(), twinkles.end(),
              [](const auto* a, const auto* b) { return a->Position().y < b->Position().y; });
    return twinkles;
}

std::vector<const CBillboard*> laid_with(std::int32_t group, double lifetime)
{
    std::vector<const CBillboard*> laid;
    for (const CBillboard* p : laid_in(group))
        if (p->lifetime == lifetime)
            laid.push_back(p);
    return laid;
}

// The spark balls: the first quarter of the spark picture.
std::vector<const CBillboard*> spark_balls()
{
    std::vector<const CBillboard*> balls;
    for (const CBillboard* p : laid_in(5))
        if (p->initial.uv == D3DXVECTOR4(0, 0, 0.25f, 1))
            balls.push_back(p);
    return balls;
}

// The thrown sparks of that colour.
std::vector<const CBillboard*> thrown_sparks(std::int32_t group, std::uint32_t rgb)
{
    std::vector<const CBillboard*> laid;
    for (const CBillboard* p : laid_in(group))
        if ((p->initial.colour & 0xFFFFFFu) == rgb && p->depthTest && p->lifetime >= 0.8 && p->lifetime < 1.2)
            laid.push_back(p);
    return laid;
}

// A trail of twinkles at the phases given: along the facing by `drift` and up (or down) by 1.5
// scales times the phase's root, shrinking from 0.75 to 0.35 scales.
void expect_upper_trail(const std::vector<double>& phases, float scale, float facing, float drift, float upward,
                        std::uint32_t colour)
{
    const auto twinkles = twinkles_by_height();
    ASSERT_EQ(twinkles.size(), phases.size());
    std::vector<double> ordered = phases;
    if (upward < 0)
        std::reverse(ordered.begin(), ordered.end());
    for (std::size_t i = 0; i < twinkles.size(); ++i) {
        SCOPED_TRACE(ordered[i]);
        const float phi = float(ordered[i]);
        const efEffect::CTwinkleBom& twinkle = *twinkles[i];
        expect_near_point(twinkle.Position(), upper_point + D3DXVECTOR3(scale * facing * drift * phi,
                                                                         upward * 1.5f * scale * std::sqrt(phi), 0));
        const float size = 0.75f * scale - 0.4f * scale * phi;
        EXPECT_NEAR(twinkle.Scale(), size, 1e-5f);
        EXPECT_NEAR(twinkle.Radius(), 1.1f * size, 1e-5f);
        EXPECT_EQ(twinkle.Colour(), colour);
        EXPECT_DOUBLE_EQ(twinkle.Duration(), 0.4);
    }
}

// Spark balls of the upper hits: their rotation swung at most a fifth of a half turn about the
// base, their colour's alpha 160 to 239.
void expect_spark_balls(std::size_t count, float base, std::uint32_t rgb)
{
    const auto balls = spark_balls();
    ASSERT_EQ(balls.size(), count);
    for (const CBillboard* ball : balls) {
        EXPECT_LE(std::abs(ball->initial.rotation - base), 0.62831855f + 1e-6f);
        EXPECT_EQ(ball->initial.colour & 0xFFFFFFu, rgb);
        EXPECT_GE(ball->initial.colour >> 24, 160u);
        EXPECT_LT(ball->initial.colour >> 24, 240u);
        EXPECT_EQ(ball->initial.position, upper_point);
        EXPECT_GE(ball->lifetime, 0.4);
        EXPECT_LT(ball->lifetime, 0.5);
    }
}

// The white spark balls of the plain hits, turned by the swing, `late` at most.
void expect_white_sparks(float swing, double late)
{
    std::vector<const CBillboard*> sparks;
    for (const CBillboard* ball : spark_balls())
        if ((ball->initial.colour & 0xFFFFFFu) == 0xFFFFFFu)
            sparks.push_back(ball);
    ASSERT_EQ(sparks.size(), 12u);
    for (const CBillboard* spark : sparks) {
        EXPECT_FLOAT_EQ(spark->initial.rotation, swing);
        EXPECT_LE(spark->age, 0.0);
        EXPECT_GE(spark->age, -late);
    }
}

std::vector<catalogue_case_t> upper_hit_cases()
{
    return {
        {"twinkle_of_duration_zero_flashes_and_ends_without_sparks", twinkle_of(0.0), zero_frames(1),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.last_listed_frame(), -1);
             const auto flashes = laid_with(5, 0.0);
             ASSERT_EQ(flashes.size(), 2u);
             EXPECT_EQ(laid_in(5).size(), 2u) << "no sparks";
             effect_random() = upper_draws_from;
             for (const CBillboard* flash : flashes) {
                 EXPECT_FLOAT_EQ(flash->initial.rotation, effect_unit() * effect_turn);
                 EXPECT_EQ(flash->initial.colour, 0x80C84146u);
                 EXPECT_EQ(flash->initial.size, D3DXVECTOR2(0.75f, 0.75f));
                 EXPECT_EQ(flash->sizeTween.a, D3DXVECTOR2(1.5f, 1.5f));
                 EXPECT_FALSE(flash->depthTest);
             }
         }},
        {"twinkle_sparks_twenty_a_period_from_six_tenths_and_ends_at_nine_tenths", twinkle_of(0.4),
         steady_frames(7, 0.065),
         [](const catalogue_run_t& run) {
             // Its first update at 0; periods of 0.06 s; sparks once t >= 0.24, the end at the first
             // update from 0.36.
             EXPECT_EQ(run.last_listed_frame(), 5);
             EXPECT_EQ(run.frames[3].particles[5], 2) << "the flashes alone at 0.195 s";
             EXPECT_EQ(run.frames[4].particles[5], 22);
             EXPECT_EQ(run.frames[5].particles[5], 42);
             const auto sparks = laid_with(5, 0.24);
             ASSERT_EQ(sparks.size(), 60u);
             effect_random() = upper_draws_from;
             effect_unit();
             effect_unit();
             const float e = effect_unit() * effect_turn;
             const float z = effect_unit() * effect_turn;
             const D3DXVECTOR3 away(std::cos(z) * std::cos(e), std::sin(e), std::sin(z) * std::cos(e));
             const float d = std::sqrt(effect_unit()) * 2.0f;
             const float m = (0.35f * effect_unit() + 0.05f) * 1.5f;
             const CBillboard& first = *sparks[0];
             expect_near_point(first.initial.position, upper_point + away * (0.5f * d));
             expect_near_point(first.positionTween.a, upper_point + away * (0.9f * d));
             EXPECT_FLOAT_EQ(first.initial.size.x, 0.5f * m);
             EXPECT_EQ(first.sizeTween.a, D3DXVECTOR2(m, m));
             EXPECT_EQ(first.initial.colour, 0x80C84146u);
             for (const CBillboard* spark : sparks) {
                 const D3DXVECTOR3 off = spark->initial.position - upper_point;
                 EXPECT_LE(D3DXVec3Length(&off), 1.0f + 1e-5f);
                 EXPECT_FALSE(spark->depthTest);
             }
         }},
        {"rising_hit_throws_its_sparks_up_and_to_the_side", upper_request(131, 2, 0.5f), zero_frames(1),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.sounds, upper_sounds);
             EXPECT_NE(run.started, nullptr);
             EXPECT_TRUE(run.last().started_listed);
             EXPECT_EQ(registered_of<efEffect::CSmoke>().size(), 1u) << "the smoke ring of a rising hit";
             const auto rings = laid_with(5, 0.7);
             ASSERT_EQ(rings.size(), 1u);
             EXPECT_EQ(rings[0]->initial.colour, 0xC8C86432u);
             const auto sparks = thrown_sparks(5, 0xC86432u);
             ASSERT_EQ(sparks.size(), 24u);
             for (const CBillboard* spark : sparks) {
                 const D3DXVECTOR3 off = spark->initial.position - upper_point;
                 EXPECT_EQ(off.y, 0.0f);
                 EXPECT_LE(D3DXVec3Length(&off), 1.0f + 1e-5f);
                 EXPECT_GE(spark->lifetime, 0.8);
                 EXPECT_LT(spark->lifetime, 1.2);
                 EXPECT_FLOAT_EQ(spark->positionTween.b.y, -15.0f * 0.5f);
                 EXPECT_TRUE(spark->depthTest);
                 // Thrown up: (7 to 14) x q^2 up against at most 1.8 x q down.
                 EXPECT_GT(spark->positionTween.a.y, 0.0f);
             }
         }},
        {"falling_hit_sparks_draw_in_order", upper_request(133, 2, 0.5f), zero_frames(1),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.sounds, upper_sounds);
             EXPECT_TRUE(registered_of<efEffect::CSmoke>().empty()) << "no smoke ring when falling";
             const auto sparks = thrown_sparks(5, 0xC86432u);
             ASSERT_EQ(sparks.size(), 24u);
             // The ring draws nothing: the first spark's draws come first.
             effect_random() = upper_draws_from;
             const float s = 2, q = 0.25f * s;
             const float a = effect_unit() * effect_turn;
             const float d = 0.5f * s * effect_unit();
             const float h = (0.35f * effect_unit() + 0.15f) * q;
             const std::uint32_t alpha = 140 + effect_word() % 115;
             const double lifetime = 0.8 + 0.4 * effect_unit_double();
             const float e = effect_unit() * effect_turn;
             const float z = effect_unit() * effect_turn;
             const D3DXVECTOR3 away(std::cos(z) * std::cos(e), std::sin(e), std::sin(z) * std::cos(e));
             const float k = 1.8f - 1.4f * effect_unit();
             const float m = (effect_unit() + 1.0f) * q;
             const float w = 7.0f * effect_unit() + 7.0f;
             const CBillboard& first = *sparks[0];
             EXPECT_EQ(first.initial.position, upper_point + D3DXVECTOR3(std::cos(a) * d, 0, std::sin(a) * d));
             EXPECT_EQ(first.initial.size, D3DXVECTOR2(h, h));
             EXPECT_EQ(first.initial.colour, alpha << 24 | 0xC86432u);
             EXPECT_DOUBLE_EQ(first.lifetime, lifetime);
             // Thrown down, and to the side by the facing at full strength.
             expect_near_point(first.positionTween.a,
                               D3DXVECTOR3((s * 0.5f + k * away.x * m) * q, (-w * q + k * away.y) * q,
                                           k * away.z * m * q));
         }},
        {"trail_ticks_share_the_frame_start_and_end_with_the_phase_of_one", upper_request(131, 2, 0.5f),
         long_frames(3, 0.2),
         [](const catalogue_run_t& run) {
             // The first update at 0; the frame from 0: counters 0-3; the frame from 0.2: counters 4,
             // 5, 6, the last at phase 1.
             EXPECT_EQ(run.last_listed_frame(), 1);
             expect_upper_trail({0.0, 0.1, 0.2, 0.3, 0.8, 0.9, 1.0}, 2, 0.5f, 0.55f, 1, 0x80C84146u);
             // Only the first frame's hundredths: the ending update lays no spark balls.
             expect_spark_balls(20, 20.0f * upper_pi / 180.0f * 0.5f, 0xC84146u);
         }},
        {"falling_hit_without_facing_keeps_to_the_point", upper_request(133, 2, 0.0f), long_frames(3, 0.2),
         [](const catalogue_run_t&) {
             expect_upper_trail({0.0, 0.1, 0.2, 0.3, 0.8, 0.9, 1.0}, 2, 0.0f, 1.5f, -1, 0x80C84146u);
             expect_spark_balls(20, 0.0f, 0xC84146u);
         }},
        {"purple_falling_hit_of_156_ends_in_its_sixth_tick", upper_request(156, 1, -1.0f), steady_frames(11, 0.035),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.sounds, upper_sounds);
             // Ticks at 0.07, 0.105, 0.175, 0.21, 0.28 and 0.315 s; the last reaches phase 1.06.
             EXPECT_EQ(run.last_listed_frame(), 8);
             expect_upper_trail({0.07, 0.24, 0.48, 0.65, 0.89, 1.06}, 1, -1.0f, 1.5f, -1, 0x80964B96u);
             EXPECT_EQ(laid_with(5, 0.7)[0]->initial.colour, 0xC8643296u);
             EXPECT_EQ(thrown_sparks(5, 0x643296u).size(), 24u);
             for (const CBillboard* ball : spark_balls()) {
                 EXPECT_EQ(ball->initial.colour & 0xFFFFFFu, 0x964B96u);
                 EXPECT_LE(std::abs(ball->initial.rotation + 140.0f * upper_pi / 180.0f), 0.62831855f + 1e-6f);
             }
         }},
        {"big_upper_hit_of_592_climbs_straight_up_in_orange", upper_request(592, 2, 1.0f), long_frames(3, 0.2),
         [](const catalogue_run_t&) {
             EXPECT_EQ(thrown_sparks(5, 0xC86432u).size(), 24u);
             const auto twinkles = twinkles_by_height();
             const std::vector<float> phases{0.0f, 0.1f, 0.2f, 0.3f, 0.8f, 0.9f, 1.0f};
             ASSERT_EQ(twinkles.size(), phases.size());
             for (std::size_t i = 0; i < phases.size(); ++i) {
                 SCOPED_TRACE(phases[i]);
                 expect_near_point(twinkles[i]->Position(), upper_point + D3DXVECTOR3(0, 6.0f * phases[i], 0));
                 EXPECT_NEAR(twinkles[i]->Scale(), 3.0f - 1.6f * phases[i], 1e-5f);
                 EXPECT_EQ(twinkles[i]->Colour(), 0x80C84146u);
             }
             expect_spark_balls(20, 0.0f, 0xC84146u);
         }},
        {"big_upper_hit_of_642_is_blue", upper_request(642, 2, 1.0f), long_frames(2, 0.2),
         [](const catalogue_run_t& run) {
             EXPECT_TRUE(std::search(run.sounds.begin(), run.sounds.end(), upper2_sounds.begin(), upper2_sounds.end()) !=
                         run.sounds.end());
             EXPECT_EQ(thrown_sparks(5, 0x6464C8u).size(), 24u);
             for (const auto* twinkle : registered_of<efEffect::CTwinkleBom>())
                 EXPECT_EQ(twinkle->Colour(), 0x804641C8u);
             expect_spark_balls(20, 0.0f, 0x4641C8u);
             EXPECT_FALSE(registered_of<efEffect::CSmoke>().empty()) << "its smoke ring";
             std::size_t rings = 0;
             for (const CBillboard* p : laid_with(5, 0.7))
                 rings += p->initial.colour == 0xC86464C8u ? 1 : 0;
             EXPECT_EQ(rings, 1u);
         }},
        {"plain_hit_of_130_rings_smoke_and_sparks_swung_by_the_facing", upper_request(130, 2, 1.0f),
         zero_frames(1),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.sounds, plain_hit_sounds);
             EXPECT_EQ(run.started, nullptr);
             const auto rings = registered_models();
             ASSERT_EQ(rings.size(), 2u);
             EXPECT_DOUBLE_EQ(rings[0]->time, 0.0);
             EXPECT_DOUBLE_EQ(rings[1]->time, -0.07);
             EXPECT_EQ(registered_of<efEffect::CSmoke>().size(), 1u);
             const float beta = 25.0f * upper_pi / 180.0f;
             expect_white_sparks(beta, 0.2);
             for (const CBillboard* spark : spark_balls()) {
                 const D3DXVECTOR3 off = spark->initial.position - (upper_point + D3DXVECTOR3(1.5f, 0.3f, 0));
                 EXPECT_NEAR(off.y, 0.0f, 1e-6f);
                 EXPECT_LE(std::hypot(off.x, off.z), 3.0f + 1e-5f);
                 const float height = spark->sizeTween.a.y;
                 EXPECT_GE(height, (1 - 0.4f * beta) * 2.56f * 0.35f * 2 * 0.9999f);
                 EXPECT_LT(height, (1 - 0.4f * beta) * 4.16f * 0.35f * 2 * 1.0001f);
             }
         }},
        {"ring_spark_hit_of_132_has_no_smoke_and_a_wider_swing", upper_request(132, 2, -0.5f), zero_frames(1),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.sounds, plain_hit_sounds);
             EXPECT_TRUE(registered_of<efEffect::CSmoke>().empty());
             EXPECT_EQ(registered_models().size(), 2u);
             expect_white_sparks(-0.5f * 115.0f * upper_pi / 180.0f, 0.2);
         }},
        {"stone_hit_of_134_knocks_chips_up_and_out", upper_request(134, 2, 0.0f), zero_frames(1),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef060", "ef061", "ef803"}));
             EXPECT_EQ(registered_of<efEffect::CSmoke>().size(), 1u);
             const auto chips = laid_in(5);
             ASSERT_EQ(chips.size(), 12u);
             effect_random() = upper_draws_from;
             const float half = (0.1f * effect_unit() + 0.1f) * 2;
             const double lifetime = 0.4 + 0.1 * effect_unit_double();
             const float rotation = effect_unit() * effect_turn;
             const float a = effect_unit() * effect_turn;
             const float reach = (0.4f * effect_unit() + 0.8f) * 2;
             const double age = -0.2 * effect_unit_double();
             const CBillboard& first = *chips[0];
             EXPECT_EQ(first.initial.size, D3DXVECTOR2(half, half));
             EXPECT_DOUBLE_EQ(first.lifetime, lifetime);
             EXPECT_FLOAT_EQ(first.initial.rotation, rotation);
             expect_near_point(first.positionTween.a,
                               upper_point + D3DXVECTOR3(std::sin(a), std::cos(a) + 1, 0) * reach);
             EXPECT_DOUBLE_EQ(first.age, age);
             for (const CBillboard* chip : chips) {
                 EXPECT_EQ(chip->initial.position, upper_point);
                 EXPECT_EQ(chip->initial.colour, 0xC86464C8u);
                 // Resting on the point, the circle they fly to stays above it.
                 EXPECT_GE(chip->positionTween.a.y, upper_point.y - 1e-5f);
                 EXPECT_FALSE(chip->depthTest);
             }
         }},
        {"smoke_row_of_135_with_value_zero_lays_four_point_rings_two_below", upper_request(135, 2, 1.0f, 0.0f),
         long_frames(2, 0.1),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.sounds, plain_hit_sounds);
             EXPECT_EQ(registered_of<efEffect::CSmoke>().size(), 4u);
             const auto smoke = laid_in(2);
             ASSERT_FALSE(smoke.empty());
             for (const CBillboard* puff : smoke) {
                 EXPECT_EQ(puff->initial.position, upper_point + D3DXVECTOR3(0, -2, 0));
                 EXPECT_EQ(puff->initial.size, D3DXVECTOR2(0, 0)) << "a ring of radius 0";
             }
         }},
        {"smoke_row_of_152_sparks_stand_on_an_upright_disc", upper_request(152, 6, 1.0f, 5.0f), zero_frames(1),
         [](const catalogue_run_t&) {
             // 2 x facing x (scale - 4) behind the point.
             const auto balls = spark_balls();
             ASSERT_EQ(balls.size(), 12u);
             for (const CBillboard* ball : balls) {
                 EXPECT_FLOAT_EQ(ball->initial.position.x, upper_point.x - 4.0f);
                 const float dy = ball->initial.position.y - upper_point.y;
                 const float dz = ball->initial.position.z - upper_point.z;
                 EXPECT_LE(std::hypot(dy, dz), 3.0f + 1e-5f);
                 EXPECT_FLOAT_EQ(ball->initial.rotation, upper_pi / 2);
                 EXPECT_GE(ball->age, -0.1);
                 EXPECT_LE(ball->age, 0.0);
                 EXPECT_GE(ball->lifetime, 0.3);
                 EXPECT_LT(ball->lifetime, 0.35);
             }
         }},
        {"thunder_hit_of_151_waits_the_second_value_but_its_plain_hit_starts_at_once",
         upper_request(151, 2, 1.0f, 7.0f, 0.5f), zero_frames(1),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef153", "ef931", "ef061", "ef933"}));
             const auto bolts = registered_of<CLightningRun>();
             ASSERT_EQ(bolts.size(), 11u);
             // Q: two half scales along the facing, one unit back.
             const D3DXVECTOR3 q = upper_point + D3DXVECTOR3(2, 0, -1);
             for (const CLightningRun* bolt : bolts) {
                 EXPECT_DOUBLE_EQ(bolt->time, -0.5);
                 EXPECT_EQ(bolt->start, q);
             }
             // The fan of eight: 0.3 s, three segments of a half scale of 1, no depth test.
             for (std::size_t i = 0; i < 8; ++i) {
                 EXPECT_DOUBLE_EQ(bolts[i]->lifetime, 0.3);
                 EXPECT_FALSE(bolts[i]->depthTest);
                 EXPECT_GT(bolts[i]->end.y, q.y);
             }
             // The three upright bolts: seven units up, 7 / 2 -> 3 segments, 0.14 s, a tenth long.
             const std::vector<float> widths{0.35f, 0.15f, 0.15f};
             for (std::size_t i = 8; i < 11; ++i) {
                 EXPECT_EQ(bolts[i]->end, D3DXVECTOR3(q.x, upper_point.y + 7, q.z));
                 EXPECT_EQ(bolts[i]->segmentCount, 3);
                 EXPECT_DOUBLE_EQ(bolts[i]->lifetime, 0.02 * 7.0);
                 EXPECT_FLOAT_EQ(bolts[i]->tail, 0.7f);
                 EXPECT_FLOAT_EQ(bolts[i]->width, widths[i - 8]);
                 EXPECT_TRUE(bolts[i]->depthTest);
             }
             std::size_t flash = 0;
             for (const CBillboard* p : laid_in(5))
                 if (p->initial.position == q) {
                     ++flash;
                     EXPECT_DOUBLE_EQ(p->age, -0.5);
                 }
             EXPECT_EQ(flash, 3u);
             const auto rings = registered_models();
             ASSERT_EQ(rings.size(), 2u);
             EXPECT_DOUBLE_EQ(rings[0]->time, 0.0);
             expect_white_sparks(25.0f * upper_pi / 180.0f, 0.2);
         }},
        {"thunder_strike_of_136_below_three_has_no_chain", upper_request(136, 2, 1.0f, 2.9f), zero_frames(1),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef061", "ef933", "ef153", "ef931"}));
             EXPECT_TRUE(registered_of<efEffect::CTwinkleBom>().empty());
             ASSERT_NE(run.started, nullptr);
             EXPECT_NE(dynamic_cast<const efEffect::CLightningVolt*>(run.started), nullptr);
             EXPECT_FALSE(run.answered_unregistered);
             const auto rings = registered_models();
             ASSERT_EQ(rings.size(), 4u);
             const std::vector<double> times{0.0, -0.07, -0.15, -0.22};
             for (std::size_t i = 0; i < 4; ++i) {
                 EXPECT_NEAR(rings[i]->time, times[i], 1e-12);
                 EXPECT_TRUE(rings[i]->faceCamera);
                 EXPECT_DOUBLE_EQ(rings[i]->lifetime, 0.4);
             }
         }},
        {"thunder_strike_of_153_chains_a_twinkle_every_three_units", upper_request(153, 2, -1.0f, 9.5f),
         zero_frames(1),
         [](const catalogue_run_t& run) {
             EXPECT_NE(dynamic_cast<const efEffect::CLightningVolt*>(run.started), nullptr);
             auto twinkles = registered_of<efEffect::CTwinkleBom>();
             ASSERT_EQ(twinkles.size(), 3u);
             std::sort(twinkles.begin(), twinkles.end(), [](const auto* a, const auto* b) { return a->time > b->time; });
             for (std::size_t m = 0; m < 3; ++m) {
                 SCOPED_TRACE(m);
                 const efEffect::CTwinkleBom& twinkle = *twinkles[m];
                 EXPECT_NEAR(twinkle.time, -0.04 * double(m), 1e-12);
                 EXPECT_NEAR(twinkle.Position().x, upper_point.x - 9.5f * float(m) / 3.0f, 1e-5f);
                 EXPECT_LE(std::abs(twinkle.Position().y - upper_point.y), 0.2f + 1e-6f);
                 EXPECT_EQ(twinkle.Position().z, upper_point.z);
                 EXPECT_FLOAT_EQ(twinkle.Scale(), 0.4f);
                 EXPECT_FLOAT_EQ(twinkle.Radius(), 0.44f);
                 EXPECT_EQ(twinkle.Colour(), 0x80C86432u);
             }
         }},
    };
}

// What each id of the band answers: nothing, the upper hit it made or the sweeping lightning.
enum class band_answer { none, upper_hit, big_upper_hit, sweep };

struct band_row_t {
    std::int32_t id;
    band_answer answer;
    std::vector<std::string> sounds;
};

// Every id of the band played once: its sounds in order (the big upper hit's after the flashes
// of its handler) and its answer.
std::vector<catalogue_case_t> band_id_cases()
{
    const std::vector<band_row_t> rows{
        {130, band_answer::none, plain_hit_sounds},
        {131, band_answer::upper_hit, upper_sounds},
        {132, band_answer::none, plain_hit_sounds},
        {133, band_answer::upper_hit, upper_sounds},
        {134, band_answer::none, {"ef060", "ef061", "ef803"}},
        {135, band_answer::none, plain_hit_sounds},
        {136, band_answer::sweep, {"ef061", "ef933", "ef153", "ef931"}},
        {150, band_answer::none, plain_hit_sounds},
        {151, band_answer::none, {"ef153", "ef931", "ef061", "ef933"}},
        {152, band_answer::none, plain_hit_sounds},
        {153, band_answer::sweep, {"ef061", "ef933", "ef153", "ef931"}},
        {156, band_answer::upper_hit, upper_sounds},
        {592, band_answer::big_upper_hit, upper2_sounds},
        {642, band_answer::big_upper_hit, upper2_sounds},
    };
    std::vector<catalogue_case_t> cases;
    for (const band_row_t& row : rows)
        cases.push_back({"id_" + std::to_string(row.id), upper_request(row.id, 2, 1.0f, 6.0f), zero_frames(1),
                         [row](const catalogue_run_t& run) {
                             EXPECT_TRUE(std::search(run.sounds.begin(), run.sounds.end(), row.sounds.begin(),
                                                     row.sounds.end()) != run.sounds.end())
                                 << "heard " << ::testing::PrintToString(run.sounds);
                             if (row.answer != band_answer::big_upper_hit) {
                                 EXPECT_EQ(run.sounds, row.sounds);
                             }
                             switch (row.answer) {
                             case band_answer::none: EXPECT_EQ(run.started, nullptr); break;
                             case band_answer::upper_hit:
                                 EXPECT_NE(dynamic_cast<const efEffect::CUpperHitEx*>(run.started), nullptr);
                                 break;
                             case band_answer::big_upper_hit:
                                 EXPECT_EQ(run.started, nullptr);
                                 EXPECT_EQ(registered_of<efEffect::CUpperHitEx2>().size(), 1u);
                                 break;
                             case band_answer::sweep:
                                 EXPECT_NE(dynamic_cast<const efEffect::CLightningVolt*>(run.started), nullptr);
                                 EXPECT_FALSE(run.answered_unregistered);
                                 break;
                             }
                         }});
    return cases;
}

class UpperHitCases : public CatalogueCaseTest {};

TEST_P(UpperHitCases, Run)
{
    run_case();
}

INSTANTIATE_TEST_SUITE_P(Catalogue, UpperHitCases, testing::ValuesIn(upper_hit_cases()), case_name);

class HitBandIds : public CatalogueCaseTest {};

TEST_P(HitBandIds, Run)
{
    run_case();
}

INSTANTIATE_TEST_SUITE_P(Catalogue, HitBandIds, testing::ValuesIn(band_id_cases()), case_name);

} // namespace
} // namespace orvane::test
