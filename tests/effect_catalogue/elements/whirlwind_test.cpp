// The whirlwinds and the ice vortex: the spinning glow growing or shrinking, the column's piece
// total and the frames in which it stops and ends, the quads mirrored at random, the wind blast's
// faded colours, burst, pulses, blades and glows, the moving tornado's drift and rectangle, and the
// vortex's timing, rim and axis sparkles; each id against its factory row.
#include "hits/laid_particles.h"
#include "kit/catalogue_kit.h"

#include "effect/catalogue/elements/move_tornado.h"
#include "effect/catalogue/elements/swirl_paths.h"
#include "effect/catalogue/elements/tornado.h"
#include "effect/catalogue/elements/wind_pieces.h"
#include "effect/catalogue/elements/wind_sonic.h"
#include "effect/toolkit/effect_model.h"

#include <cmath>
#include <memory>
#include <set>
#include <utility>

namespace orvane::test {
namespace {

const D3DXVECTOR3 whirl_point(2, 1, -3);
constexpr float whirl_pi = 3.1415927f;

bool whirl_is_primitive(const CBillboard* p)
{
    return dynamic_cast<const CPrimitive*>(p) != nullptr;
}

std::vector<const CBillboard*> whirl_primitives(std::int32_t group, bool primitives = true)
{
    std::vector<const CBillboard*> found;
    for (const CBillboard* particle : laid_in(group))
        if (whirl_is_primitive(particle) == primitives)
            found.push_back(particle);
    return found;
}

template <typename Effect>
Effect* whirl_find()
{
    for (CEffect* effect : EffectSlots)
        if (auto* found = dynamic_cast<Effect*>(effect))
            return found;
    return nullptr;
}

std::vector<const CEffectModel*> whirl_models()
{
    std::vector<const CEffectModel*> found;
    for (const CEffect* effect : EffectSlots)
        if (auto* model = dynamic_cast<const CEffectModel*>(effect))
            found.push_back(model);
    return found;
}

SEffectRequest whirl_request(std::int32_t id, float scale)
{
    SEffectRequest request = plain_request(id);
    request.position = whirl_point;
    request.scale = scale;
    return request;
}

// The whole texture, mirrored across, along, both or neither; over many quads every way shows.
void expect_mirrored_uvs(const std::vector<const CBillboard*>& quads)
{
    std::set<std::pair<float, float>> seen;
    for (const CBillboard* quad : quads) {
        const D3DXVECTOR4& uv = quad->initial.uv;
        EXPECT_TRUE(uv.x == 0 || uv.x == 1);
        EXPECT_TRUE(uv.y == 0 || uv.y == 1);
        EXPECT_EQ(uv.z, 1 - uv.x);
        EXPECT_EQ(uv.w, 1 - uv.y);
        seen.insert({uv.x, uv.y});
    }
    EXPECT_EQ(seen.size(), 4u);
}

catalogue_start_t tornado(float radius, float height)
{
    return [=] { return static_cast<CEffect*>(new efEffect::CTornado(whirl_point, radius, height)); };
}

// --- the column (id 59: radius 10.8, height 36, 216 pieces) -----------------------------------

// At a step of 0.0173 s the clock never falls near a tick (a tick the frame's t - dt rounds across
// would count twice): after frame k 5 · floor(1.2975 k) pieces are due (all 216 from frame 34 on)
// and floor(0.12975 k) glows; the column ends in the first frame after 2/3 s, frame 39.
constexpr double column_step = 0.0173;

void expect_column_frames(const catalogue_run_t& run, int pieces)
{
    const auto due = [pieces](int frame) {
        return std::min(pieces, 5 * (12975 * frame / 10000)) + 12975 * frame / 100000;
    };
    for (int frame : {1, 11, 33, 34, 38, 39}) {
        SCOPED_TRACE(frame);
        EXPECT_EQ(run.frames[std::size_t(frame)].particles[2], due(frame));
    }
    EXPECT_EQ(run.frames[38].group_live[16], 1);
    EXPECT_EQ(run.frames[39].group_live[16], 0);
}

void expect_column_pieces(float radius, float height, int total)
{
    const auto pieces = whirl_primitives(2);
    ASSERT_EQ(int(pieces.size()), total);
    for (int k = 0; k < total; ++k) {
        SCOPED_TRACE(k);
        const CBillboard& piece = *pieces[std::size_t(k)];
        const float f = float(k) / float(total);
        const float l = std::sin(whirl_pi * f);
        EXPECT_NEAR(piece.initial.position.y, whirl_point.y + height * f, 1e-4f);
        EXPECT_EQ(piece.initial.position.x, whirl_point.x);
        EXPECT_EQ(piece.positionTween.interpolator, &TweenOrbit);
        EXPECT_NEAR(piece.positionTween.a.z, radius * l / 5, 1e-4f) << "orbit radius";
        EXPECT_NEAR(piece.positionTween.a.x, 4 * whirl_pi * f, 1e-4f) << "start angle";
        EXPECT_NEAR(piece.positionTween.b.x - piece.positionTween.a.x, whirl_pi * float(piece.lifetime), 1e-4f)
            << "half a turn a second";
        const float a = piece.initial.size.x / (0.5f * radius * (2 - l));
        EXPECT_GE(a, 0.9f);
        EXPECT_LE(a, 1.1f);
        EXPECT_EQ(piece.sizeTween.a, piece.initial.size);
        EXPECT_GE(piece.lifetime, 2.0 / 1.5 - 1e-6);
        EXPECT_LE(piece.lifetime, 2.4 / 1.5 + 1e-6);
        EXPECT_EQ(piece.initial.colour, 0xA0FFFFFFu);
        EXPECT_TRUE(piece.depthTest);
        EXPECT_FALSE(static_cast<const CPrimitive&>(piece).tiltToAxis);
    }
    expect_mirrored_uvs(pieces);
    EXPECT_EQ(pieces.front()->positionTween.a.z, 0.0f) << "the foot sits on the axis";
    EXPECT_LT(pieces.back()->positionTween.a.z, radius / 50) << "the top nearly on it";
}

void expect_column_glows(float radius, float height, std::size_t count)
{
    const auto glows = whirl_primitives(2, false);
    ASSERT_EQ(glows.size(), count);
    for (const CBillboard* glow : glows) {
        EXPECT_EQ(glow->initial.position, whirl_point + D3DXVECTOR3(0, height / 2, 0));
        EXPECT_FLOAT_EQ(glow->initial.size.x, 3 * radius);
        EXPECT_EQ(glow->sizeTween.a, D3DXVECTOR2(0, 0));
        EXPECT_EQ(glow->sizeTween.ease, &EaseSquare) << "a shrinking glow";
        EXPECT_EQ(glow->initial.colour, 0x64FFFFFFu);
        EXPECT_FALSE(glow->depthTest);
        EXPECT_GE(glow->lifetime, 1.6 / 1.5 - 1e-6);
        EXPECT_LE(glow->lifetime, 2.0 / 1.5 + 1e-6);
    }
}

catalogue_case_t spinner_case(const char* name, float endSize, EaseFunction ease)
{
    return {name, by_spawn([endSize] { efEffect::SpawnWindSpinner(whirl_point, 2.0f, endSize, 0x80FFFFFFu, 4, 1.5); }),
            zero_frames(1), [endSize, ease](const catalogue_run_t&) {
                const auto glows = laid_in(4);
                ASSERT_EQ(glows.size(), 1u);
                EXPECT_EQ(glows[0]->sizeTween.ease, ease);
                EXPECT_EQ(glows[0]->sizeTween.a, D3DXVECTOR2(endSize, endSize));
                EXPECT_NEAR(glows[0]->rotationTween.a - glows[0]->initial.rotation, 2 * whirl_pi * 1.5f, 1e-5f)
                    << "a turn a second";
                EXPECT_FALSE(glows[0]->depthTest);
            }};
}

std::vector<catalogue_case_t> column_cases()
{
    return {
        spinner_case("a_spinner_growing_follows_the_square_root", 3.0f, &EaseSqrt),
        spinner_case("a_spinner_shrinking_follows_the_square", 0.0f, &EaseSquare),
        {"id_59_column_of_216_pieces", by_request(whirl_request(59, 3)), steady_frames(40, column_step),
         [](const catalogue_run_t& run) {
             expect_column_frames(run, 216);
             expect_column_pieces(10.8f, 36.0f, 216);
             expect_column_glows(10.8f, 36.0f, 5);
             EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef077", "ef121"}));
         }},
        {"a_column_below_a_sixth_glows_and_ends", tornado(2.0f, 0.16f), steady_frames(40, column_step),
         [](const catalogue_run_t& run) {
             expect_column_frames(run, 0);
             expect_column_glows(2.0f, 0.16f, 5);
         }},
        {"a_column_of_negative_height_still_ends", tornado(2.0f, -3.0f), steady_frames(40, column_step),
         [](const catalogue_run_t& run) { expect_column_frames(run, 0); }},
        {"a_long_frame_stops_at_the_total", tornado(2.0f, 10.0f), long_frames(4, 0.25),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.frames[1].particles[2], 60 + 1) << "18 ticks would be 90 pieces";
             EXPECT_EQ(run.frames[2].particles[2], 60 + 3);
             EXPECT_TRUE(run.frames[2].started_listed);
             EXPECT_FALSE(run.frames[3].started_listed);
             expect_column_pieces(2.0f, 10.0f, 60);
         }},
    };
}

// --- the wind blast ----------------------------------------------------------------------------

catalogue_start_t wind_sonic(bool swirl, float alpha, double delay = 0.0)
{
    return [=] { return static_cast<CEffect*>(new efEffect::CWindSonic(whirl_point, 2.0f, swirl, alpha, delay)); };
}

bool wind_is_glow(const CBillboard* p)
{
    return !whirl_is_primitive(p) && p->lifetime == 0.3;
}

// The blades are the primitives of group 5 that live half a second (the burst's streaks live 0.21 s).
std::vector<const CBillboard*> wind_blades()
{
    std::vector<const CBillboard*> found;
    for (const CBillboard* particle : whirl_primitives(5))
        if (particle->lifetime == 0.5)
            found.push_back(particle);
    return found;
}

std::vector<const CBillboard*> wind_glows()
{
    std::vector<const CBillboard*> found;
    for (const CBillboard* particle : laid_in(5))
        if (wind_is_glow(particle))
            found.push_back(particle);
    return found;
}

const std::vector<std::string> wind_charge_sounds{"ef075b after 0.01 at 100", "ef075b after 0.21 at 100",
                                                  "ef075b after 0.41 at 100"};

std::vector<std::string> wind_sounds(bool swirl, int pulses)
{
    std::vector<std::string> sounds = wind_charge_sounds;
    if (swirl)
        sounds.insert(sounds.end(), {"ef933", "ef810"});
    for (int i = 0; i < pulses; ++i) {
        sounds.insert(sounds.end(), {"ef810", "ef061"});
        if (swirl)
            sounds.push_back("ef044");
    }
    return sounds;
}

void expect_blades(float size, std::uint32_t colour)
{
    const auto blades = wind_blades();
    ASSERT_FALSE(blades.empty());
    std::size_t large = 0;
    for (const CBillboard* each : blades) {
        const auto& blade = static_cast<const CPrimitive&>(*each);
        const bool isLarge = blade.sizeTween.a.x > 3 * size;
        large += isLarge;
        EXPECT_FLOAT_EQ(blade.sizeTween.a.x, (isLarge ? 4.0f : 2.0f) * size);
        EXPECT_EQ(blade.initial.colour, colour);
        EXPECT_TRUE(blade.tiltToAxis);
        EXPECT_NEAR(std::hypot(blade.axis.x, blade.axis.y, blade.axis.z), 1.0f, 1e-5f);
        EXPECT_FLOAT_EQ(blade.rotationTween.a, 2 * whirl_pi);
        EXPECT_EQ(blade.lifetime, 0.5);
        EXPECT_TRUE(blade.depthTest);
    }
    EXPECT_EQ(2 * large, blades.size()) << "pairs of a small and a large blade";
}

catalogue_case_t wind_id_case(std::int32_t id, bool swirl)
{
    return {"id_" + std::to_string(id), by_request(whirl_request(id, 2)), steady_frames(45),
            [swirl](const catalogue_run_t& run) {
                EXPECT_EQ(run.frames[10].group_live[16], 1) << "gathering";
                EXPECT_EQ(run.last().group_live[16], 0) << "ended with the second pulse";
                EXPECT_EQ(run.sounds, wind_sounds(swirl, 2));
                EXPECT_EQ(run.last().models, 2);
                if (swirl)
                    expect_blades(1.3f * 2, 0xC86464C8u);
                else
                    EXPECT_TRUE(wind_blades().empty());
            }};
}

std::vector<catalogue_case_t> wind_sonic_cases()
{
    std::vector<catalogue_case_t> cases{
        // Frames end at 0.22 and 0.44 (the burst and the first pulse).
        {"alpha_six_tenths_fades_all_but_the_burst", wind_sonic(true, 0.6f), long_frames(3, 0.22),
         [](const catalogue_run_t& run) {
             EXPECT_TRUE(run.last().started_listed);
             EXPECT_EQ(wind_glows().size(), 24u);
             for (const CBillboard* glow : wind_glows())
                 EXPECT_EQ(glow->initial.colour, 0x786464C8u) << "200 faded to 120";
             expect_blades(2.0f, 0x786464C8u);
             for (const CEffectModel* ring : whirl_models()) {
                 EXPECT_EQ(ring->start.topColour, 0x4864C832u) << "120 faded to 72";
                 EXPECT_EQ(ring->start.bottomColour, 0x5A6464C8u) << "150 faded to 90";
                 EXPECT_FLOAT_EQ(ring->scaleTween.a.x, 6.0f);
             }
             int burstCircles = 0, pulseCircles = 0, flashes = 0;
             for (const CBillboard* particle : laid_in(5)) {
                 if (particle->sizeTween.ease == &EaseQuarterRoot) {
                     ++pulseCircles;
                     EXPECT_EQ(particle->initial.colour, 0x5A6464C8u);
                 }
                 if (particle->lifetime == 0.4 && particle->sizeTween.ease == &EaseSqrt) {
                     ++burstCircles;
                     EXPECT_EQ(particle->initial.colour, 0x6464F064u) << "the burst keeps its colours";
                 }
                 flashes += particle->initial.colour == 0xC832C832u;
             }
             EXPECT_EQ(whirl_models().size(), 1u);
             EXPECT_EQ(pulseCircles, 1);
             EXPECT_EQ(burstCircles, 2);
             EXPECT_EQ(flashes, 3);
         }},
        {"one_frame_over_the_charge_and_a_pulse_bursts_and_pulses", wind_sonic(false, 1.0f), long_frames(4, 0.22),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.frames[1].models, 0);
             EXPECT_EQ(run.frames[2].models, 1);
             EXPECT_TRUE(run.frames[2].started_listed);
             EXPECT_EQ(run.frames[3].models, 2);
             EXPECT_FALSE(run.frames[3].started_listed);
             EXPECT_EQ(run.frames[1].particles[5], 14) << "glows only";
             EXPECT_EQ(run.sounds, wind_sounds(false, 2));
         }},
        {"one_long_frame_makes_24_glows_and_ends", wind_sonic(true, 1.0f), long_frames(2, 1.0),
         [](const catalogue_run_t& run) {
             EXPECT_FALSE(run.last().started_listed);
             EXPECT_EQ(wind_glows().size(), 24u);
             EXPECT_EQ(run.last().models, 2) << "the burst's frame pulses until the count ends it";
             EXPECT_TRUE(wind_blades().empty()) << "no blades after the end";
         }},
        {"the_delay_holds_everything_back", wind_sonic(false, 1.0f, 0.5), steady_frames(40),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.frames[29].particles[5], 0);
             EXPECT_GT(run.last().particles[5], 0);
             EXPECT_EQ(run.sounds[0], "ef075b after 0.51 at 100");
             EXPECT_EQ(run.sounds[2], "ef075b after 0.91 at 100");
         }},
        {"scale_zero_shows_nothing_but_sounds", by_request(whirl_request(58, 0)), steady_frames(45),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.sounds, wind_sounds(true, 2));
             // The burst's streaks keep their width but have no length.
             for (const CBillboard* particle : laid_in(5)) {
                 EXPECT_EQ(particle->initial.size.x * particle->initial.size.y, 0.0f);
                 EXPECT_EQ(particle->sizeTween.a.x * particle->sizeTween.a.y, 0.0f);
             }
         }},
    };
    for (const auto& [id, swirl] : {std::pair{57, false}, {339, false}, {58, true}, {340, true}})
        cases.push_back(wind_id_case(id, swirl));
    return cases;
}

// --- the moving tornado ------------------------------------------------------------------------

// The rectangle the tornado reports now: one, or none.
std::vector<effect_screen_rect_t> tornado_rects(CEffect& tornado)
{
    std::vector<effect_screen_rect_t> rects;
    tornado.CollectScreenRects(rects);
    return rects;
}

// The main billboard's rectangle (pivot (0, 0.5)) at that width, shrunk to its central 60 %.
void expect_central_rect(const effect_screen_rect_t& rect, float centreX, float halfWidth, float halfHeight)
{
    EXPECT_NEAR((rect[0] + rect[2]) / 2, centreX, 1e-4f);
    EXPECT_NEAR(std::abs(rect[2] - rect[0]), 0.6f * 2 * halfWidth, 1e-4f);
    EXPECT_NEAR(std::abs(rect[1] - rect[3]), 0.6f * 2 * halfHeight, 1e-4f);
    EXPECT_NEAR((rect[1] + rect[3]) / 2, whirl_point.y + 0.5f * halfHeight, 1e-4f);
}

void expect_swirls(float size, float travel)
{
    const auto swirls = whirl_primitives(2);
    ASSERT_EQ(swirls.size(), 120u);
    for (const CBillboard* swirl : swirls) {
        EXPECT_EQ(swirl->positionTween.interpolator, &efEffect::TweenTornadoOrbit);
        EXPECT_EQ(swirl->positionTween.a.y, 0.0f);
        EXPECT_FLOAT_EQ(swirl->positionTween.b.y, travel);
        EXPECT_EQ(swirl->initial.position.x, whirl_point.x);
        EXPECT_EQ(swirl->initial.position.z, whirl_point.z - 1);
        EXPECT_FALSE(swirl->depthTest);
        const auto& primitive = static_cast<const CPrimitive&>(*swirl);
        EXPECT_TRUE(primitive.tiltToAxis);
        EXPECT_NEAR(primitive.axis.z / primitive.axis.y, -0.2f, 1e-6f);
    }
    expect_mirrored_uvs(swirls);
    const CBillboard& foot = *swirls.front();
    EXPECT_EQ(foot.initial.position.y, whirl_point.y);
    EXPECT_EQ(foot.positionTween.a.z, 0.0f) << "swirl 0 on the axis";
    EXPECT_GE(foot.initial.size.x, 1.2f * size * 0.9f);
    EXPECT_LE(foot.initial.size.x, 1.2f * size * 1.1f);
    // Over its own life swirl 0 comes to rest the travel along x from its start.
    D3DXVECTOR3 end;
    foot.positionTween.evaluate(end, foot.initial.position, foot.lifetime, foot.lifetime);
    EXPECT_NEAR(end.x, foot.initial.position.x + travel, 1e-4f);
    EXPECT_NEAR(end.z, foot.initial.position.z, 1e-4f);
}

std::vector<catalogue_case_t> move_tornado_cases()
{
    // Size 1, speed 15: a life of one second, drifting 3 along x.
    auto drifting = [] {
        return static_cast<CEffect*>(new efEffect::CMoveTornado(whirl_point, 0.2f, 1.0f, 15.0, 0.0));
    };
    auto held = std::make_shared<CEffect*>(nullptr);
    return {
        {"id_341_stays_over_its_point", by_request(whirl_request(341, 2)), long_frames(4, 0.5),
         [](const catalogue_run_t& run) {
             const float s = 2.25f * 2;
             expect_swirls(s, 0.0f);
             EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef940", "ef077b", "ef048", "ef064"}));
             auto* tornado = whirl_find<efEffect::CMoveTornado>();
             ASSERT_TRUE(tornado);
             const auto rects = tornado_rects(*tornado);
             ASSERT_EQ(rects.size(), 1u);
             // 1.5 s of 3: the width eased a quarter of the way from 1.2 s to 0.6 s.
             expect_central_rect(rects[0], whirl_point.x, 1.2f * s - 0.6f * s * 0.25f, 2.4f * s);
         }},
        {"id_341_ends_after_three_seconds", by_request(whirl_request(341, 1)), long_frames(8, 0.5),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.frames[5].group_live[5], 1);
             EXPECT_EQ(run.frames[6].group_live[5], 0);
         }},
        {"the_travel_moves_the_swirls_and_the_rectangle", drifting, long_frames(3, 0.25),
         [](const catalogue_run_t& run) {
             expect_swirls(1.0f, 3.0f);
             auto* tornado = whirl_find<efEffect::CMoveTornado>();
             ASSERT_TRUE(tornado);
             const auto rects = tornado_rects(*tornado);
             ASSERT_EQ(rects.size(), 1u);
             expect_central_rect(rects[0], whirl_point.x + 1.5f, 1.2f - 0.6f * 0.25f, 2.4f);
             EXPECT_TRUE(run.last().started_listed);
         }},
        {"without_its_billboard_it_reports_nothing_and_ends",
         [drifting, held] {
             CEffect* tornado = drifting();
             tornado->Unregister();
             *held = tornado;
             return tornado;
         },
         long_frames(6, 0.25),
         [held](const catalogue_run_t& run) {
             EXPECT_TRUE(run.frames[3].started_listed);
             EXPECT_FALSE(run.frames[4].started_listed);
             EXPECT_TRUE(tornado_rects(**held).empty());
             EXPECT_FALSE((*held)->Update(0.1));
         }},
    };
}

// --- the ice vortex ----------------------------------------------------------------------------

const std::vector<std::string> vortex_sounds{"ef048", "ef075", "ef098", "ef112", "ef077"};

float vortex_reach(const CBillboard& p)
{
    return std::hypot(p.initial.position.x - whirl_point.x, p.initial.position.z - whirl_point.z);
}

std::vector<catalogue_case_t> ice_vortex_cases()
{
    return {
        {"id_665_rings_arms_and_sparkles", by_request(whirl_request(665, 2)), zero_frames(1),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.sounds, vortex_sounds);
             const auto models = whirl_models();
             ASSERT_EQ(models.size(), 10u);
             double longest = 0.0;
             for (const CEffectModel* ring : models) {
                 EXPECT_EQ(ring->start.scale, D3DXVECTOR3(8, 0, 8));
                 EXPECT_EQ(ring->lifetime, 0.7);
                 longest = std::max(longest, -ring->time);
             }
             EXPECT_NEAR(longest + 0.7, 1.6, 1e-9) << "the last ring ends at 1.6 s";
             const auto puffs = laid_in(2);
             ASSERT_EQ(puffs.size(), 300u);
             for (std::size_t n = 0; n < puffs.size(); ++n) {
                 const CBillboard& puff = *puffs[n];
                 EXPECT_EQ(puff.positionTween.interpolator, &efEffect::TweenVortex);
                 EXPECT_FLOAT_EQ(puff.positionTween.a.x, float(n / 50) * whirl_pi / 3) << "the arm's angle";
                 EXPECT_EQ(puff.positionTween.a.y, 12.0f);
                 EXPECT_EQ(puff.positionTween.a.z, 10.0f);
                 EXPECT_NEAR(puff.age, -0.02 * double(n % 50), 1e-12);
                 EXPECT_EQ(puff.lifetime, 0.8);
                 EXPECT_EQ(puff.initial.position, whirl_point);
             }
             EXPECT_NEAR(-puffs.back()->age + puffs.back()->lifetime, 1.78, 1e-9) << "the last puff";
             const auto sparkles = laid_in(5);
             ASSERT_EQ(sparkles.size(), 25u);
             EXPECT_NEAR(-sparkles.back()->age + sparkles.back()->lifetime, 1.66, 1e-9) << "the last sparkle";
             const CBillboard& rim = *sparkles.front();
             EXPECT_EQ(rim.initial.position.y, whirl_point.y) << "sparkle 0 on the ground";
             EXPECT_GE(vortex_reach(rim), 12 * 0.9f - 1e-4f);
             EXPECT_LE(vortex_reach(rim), 12 * 1.1f + 1e-4f);
             const CBillboard& axis = *sparkles.back();
             const float near_axis = (1 - std::pow(0.96f, 0.25f)) * 12;
             EXPECT_GE(vortex_reach(axis), near_axis * 0.9f - 1e-4f);
             EXPECT_LE(vortex_reach(axis), near_axis * 1.1f + 1e-4f);
             EXPECT_GE(axis.initial.position.y - whirl_point.y, 0.7f * 10 * 0.96f - 1e-4f);
             EXPECT_LE(axis.initial.position.y - whirl_point.y, 1.3f * 10 * 0.96f + 1e-4f);
             EXPECT_FALSE(axis.depthTest);
         }},
        // At 25 frames a second the last ring's wait is over in frame 22 and it lives 18 frames
        // more; the last sparkle is 0.28 s old in frame 41, the last puff 0.78 s old in frame 44.
        {"id_665_is_over_after_1_8_seconds", by_request(whirl_request(665, 1)), steady_frames(46, 0.04),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.frames[39].models, 1);
             EXPECT_EQ(run.frames[40].models, 0);
             EXPECT_EQ(run.frames[41].particles[5], 1) << "the last sparkle shines until 1.66 s";
             EXPECT_EQ(run.frames[42].particles[5], 0);
             EXPECT_GT(run.frames[44].particles[2], 0);
             EXPECT_EQ(run.frames[45].all_particles(), 0);
         }},
        {"id_665_of_scale_zero_shows_nothing_but_sounds", by_request(whirl_request(665, 0)), zero_frames(1),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.sounds, vortex_sounds);
             for (std::int32_t group : {2, 5})
                 for (const CBillboard* particle : laid_in(group)) {
                     EXPECT_EQ(particle->initial.position, whirl_point);
                     EXPECT_EQ(particle->initial.size, D3DXVECTOR2(0, 0));
                 }
             for (const CEffectModel* ring : whirl_models())
                 EXPECT_EQ(ring->start.scale, D3DXVECTOR3(0, 0, 0));
         }},
    };
}

std::vector<catalogue_case_t> whirlwind_cases()
{
    std::vector<catalogue_case_t> cases;
    for (auto part : {column_cases, wind_sonic_cases, move_tornado_cases, ice_vortex_cases})
        for (catalogue_case_t& item : part())
            cases.push_back(std::move(item));
    return cases;
}

class WhirlwindCases : public CatalogueCaseTest {};
TEST_P(WhirlwindCases, Run) { run_case(); }
INSTANTIATE_TEST_SUITE_P(Catalogue, WhirlwindCases, testing::ValuesIn(whirlwind_cases()), case_name);

} // namespace
} // namespace orvane::test
