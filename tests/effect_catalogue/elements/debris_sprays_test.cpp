// The debris sprays and ground bursts: every piece a second-row cell of its sheet, starting up to
// 0.6 s late (also with no delay), the layers of 405 raised and widened, the streaks along their
// flight, the wind blast's ring pairs sharing their size, which id plays which sounds, and the
// Bézier channel against its formula.
#include "hits/laid_particles.h"
#include "kit/catalogue_kit.h"

#include "effect/catalogue/elements/debris_sprays.h"
#include "effect/catalogue/pattern/catalogue_curves.h"

#include <cmath>
#include <set>

namespace orvane::test {
namespace {

const D3DXVECTOR3 burst_point(2.0f, 1.0f, -3.0f);

SEffectRequest debris_request(std::int32_t id, float scale)
{
    SEffectRequest request = plain_request(id);
    request.position = burst_point;
    request.scale = scale;
    return request;
}

std::vector<const CBillboard*> debris_pieces()
{
    std::vector<const CBillboard*> found;
    for (const CBillboard* particle : laid_in(2))
        if (particle->initial.colour == 0xFFFFFFFF && !dynamic_cast<const CPrimitive*>(particle))
            found.push_back(particle);
    return found;
}

float level_distance(const D3DXVECTOR3& point)
{
    return std::hypot(point.x - burst_point.x, point.z - burst_point.z);
}

struct layer_t {
    // Above the burst point.
    float raise;
    float spread;
    float height;
    double lifetimeFactor;
    double delay;
};

// Thirty pieces of the layer from `first` on: a second-row cell, start and end rings, heights and
// start times as the layer gives them.
void expect_layer(const std::vector<const CBillboard*>& pieces, std::size_t first, const layer_t& layer)
{
    ASSERT_GE(pieces.size(), first + 30);
    bool someLate = false;
    for (std::size_t i = first; i < first + 30; ++i) {
        const CBillboard& piece = *pieces[i];
        const D3DXVECTOR4& uv = piece.initial.uv;
        const float k = uv.x / 0.25f;
        EXPECT_EQ(k, std::floor(k));
        EXPECT_GE(k, 0.0f);
        EXPECT_LE(k, 3.0f);
        EXPECT_FLOAT_EQ(uv.z - uv.x, 0.25f);
        EXPECT_EQ(uv.y, 0.25f);
        EXPECT_EQ(uv.w, 0.5f);
        const float base = burst_point.y + layer.raise;
        const D3DXVECTOR3& from = piece.initial.position;
        EXPECT_GE(from.y, base + 1.4f * layer.height - 1e-4f);
        EXPECT_LT(from.y, base + 1.6f * layer.height + 1e-4f);
        EXPECT_GE(level_distance(from), 0.45f * layer.spread - 1e-4f);
        EXPECT_LT(level_distance(from), 0.55f * layer.spread + 1e-4f);
        EXPECT_EQ(piece.positionTween.interpolator, &efEffect::ApplyBezier3);
        EXPECT_NEAR(piece.positionTween.a.y, base, 1e-4f);
        EXPECT_GE(level_distance(piece.positionTween.a), 0.8f * layer.spread - 1e-4f);
        EXPECT_GE(level_distance(piece.positionTween.b), 1.3f * layer.spread - 1e-4f);
        EXPECT_LT(level_distance(piece.positionTween.b), 1.7f * layer.spread + 1e-4f);
        EXPECT_GE(piece.positionTween.b.y, base + 0.4f * layer.height - 1e-4f);
        EXPECT_GE(piece.lifetime, 0.8 * layer.lifetimeFactor - 1e-9);
        EXPECT_LT(piece.lifetime, 1.2 * layer.lifetimeFactor + 1e-9);
        EXPECT_TRUE(piece.depthTest);
        // The start: the delay plus up to 0.6 s, never before the delay.
        EXPECT_LE(piece.age, -layer.delay + 1e-9);
        EXPECT_GT(piece.age, -layer.delay - 0.6 - 1e-9);
        someLate = someLate || piece.age < -layer.delay - 0.1;
    }
    EXPECT_TRUE(someLate) << "the starts spread over 0.6 s";
}

std::vector<const CPrimitive*> rising_streaks()
{
    std::vector<const CPrimitive*> found;
    for (const CBillboard* particle : laid_in(5))
        if (const auto* streak = dynamic_cast<const CPrimitive*>(particle))
            if (streak->initial.colour == 0x7864FA14 && streak->lifetime == 0.5)
                found.push_back(streak);
    return found;
}

std::vector<const CPrimitive*> wind_rings()
{
    std::vector<const CPrimitive*> found;
    for (const CBillboard* particle : laid_in(5))
        if (const auto* ring = dynamic_cast<const CPrimitive*>(particle))
            if (ring->initial.colour == 0x3CFFFFFF)
                found.push_back(ring);
    return found;
}

const std::vector<std::string> upper_sounds = {"ef064", "ef109", "ef802"};

std::vector<catalogue_case_t> debris_cases()
{
    return {
        {"id404_one_layer_and_its_own_sounds", by_request(debris_request(404, 2.0f)), zero_frames(1),
         [](const catalogue_run_t& run) {
             const auto pieces = debris_pieces();
             EXPECT_EQ(pieces.size(), 30u);
             expect_layer(pieces, 0, {0.0f, 2.0f, 2.0f, 1.0, 0.0});
             // The column's flag is off: the id plays the two sounds itself, once.
             EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef064", "ef109"}));
         }},
        {"id405_three_layers_raised_and_widened", by_request(debris_request(405, 2.0f)), zero_frames(1),
         [](const catalogue_run_t& run) {
             const auto pieces = debris_pieces();
             EXPECT_EQ(pieces.size(), 90u);
             for (int i = 0; i < 3; ++i) {
                 const float grown = 2.0f + 0.1f * float(i);
                 expect_layer(pieces, 30 * std::size_t(i), {0.8f * float(i), grown, grown, 1.0, 0.3 * i});
             }
             const auto streaks = rising_streaks();
             ASSERT_EQ(streaks.size(), 30u);
             for (const CPrimitive* streak : streaks) {
                 EXPECT_NEAR(streak->initial.position.y, burst_point.y, 1e-5f);
                 const D3DXVECTOR3 flight = streak->positionTween.a - streak->initial.position;
                 EXPECT_NEAR(D3DXVec3Length(&streak->axis), 1.0f, 1e-5f);
                 EXPECT_NEAR(D3DXVec3Dot(&streak->axis, &flight), D3DXVec3Length(&flight), 1e-3f);
                 EXPECT_TRUE(streak->tiltToAxis);
                 EXPECT_TRUE(streak->faceCamera);
                 EXPECT_GE(streak->positionTween.a.y, burst_point.y + 3.2f * 2.0f - 1e-4f);
             }
             // The column plays its own sounds; the id none.
             EXPECT_EQ(run.sounds, upper_sounds);
         }},
        {"wind_blast_pairs_share_their_size", by_request(debris_request(466, 2.0f)), zero_frames(1),
         [](const catalogue_run_t& run) {
             const auto pieces = debris_pieces();
             EXPECT_EQ(pieces.size(), 90u);
             for (int i = 0; i < 3; ++i) {
                 const float grown = 2.0f + 0.1f * float(i);
                 expect_layer(pieces, 30 * std::size_t(i), {0.8f * float(i), 1.3f * grown, grown, 0.6, 0.3 * i});
             }
             const auto rings = wind_rings();
             ASSERT_EQ(rings.size(), 40u);
             const float column = 1.1f * 2.0f + 3.3f;
             for (std::size_t k = 0; k < 20; ++k) {
                 const CPrimitive& first = *rings[2 * k];
                 const CPrimitive& second = *rings[2 * k + 1];
                 EXPECT_EQ(first.initial.size, second.initial.size);
                 EXPECT_NE(first.initial.rotation, second.initial.rotation);
                 EXPECT_EQ(first.sizeTween.a, first.initial.size * 4.0f);
                 EXPECT_NEAR(first.initial.position.y, burst_point.y + column * float(k) / 20.0f, 1e-4f);
                 EXPECT_NEAR(first.age, -(k / 20.0), 1e-9);
                 EXPECT_NEAR(second.age, -(k / 20.0 + 0.3), 1e-9);
                 EXPECT_TRUE(first.tiltToAxis);
                 EXPECT_EQ(first.axis, D3DXVECTOR3(0, 1, 0));
             }
             // The whirlwind's three and the blast's four, all 0.2 s late.
             EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef073 after 0.2 at 100", "ef810 after 0.2 at 100",
                                                              "ef098 after 0.2 at 100", "ef073 after 0.2 at 100",
                                                              "ef810 after 0.2 at 100", "ef098 after 0.2 at 100",
                                                              "ef703 after 0.2 at 100"}));
         }},
        {"ground_shatter_sounds", by_request(debris_request(401, 2.0f)), zero_frames(1),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef044", "sb001", "sb022", "ef703"}));
             // The bursts of the three rings start 0.1 s apart.
             std::set<double> starts;
             for (const CBillboard* particle : laid_in(5))
                 if (particle->age <= 0.0)
                     starts.insert(std::round(-particle->age * 100.0) / 100.0);
             EXPECT_TRUE(starts.count(0.0) && starts.count(0.1) && starts.count(0.2));
         }},
        {"no_scale_lays_everything_finite", by_request(debris_request(405, 0.0f)), steady_frames(30),
         [](const catalogue_run_t&) {
             for (const std::int32_t group : {2, 5})
                 for (const CBillboard* particle : laid_in(group)) {
                     const D3DXVECTOR3& at = particle->current.position;
                     EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.y) && std::isfinite(at.z));
                     EXPECT_TRUE(std::isfinite(particle->current.size.x));
                 }
         }},
    };
}

class DebrisSprayTest : public CatalogueCaseTest {};

TEST_P(DebrisSprayTest, Run)
{
    run_case();
}

INSTANTIATE_TEST_SUITE_P(Catalogue, DebrisSprayTest, testing::ValuesIn(debris_cases()), case_name);

TEST(CatalogueChannels, TheBezierRunsFromTheStartThroughTheControlPointToTheEnd)
{
    const D3DXVECTOR3 start(0.0f, 4.0f, 0.0f);
    const D3DXVECTOR3 control(2.0f, 0.0f, 0.0f);
    const D3DXVECTOR3 end(6.0f, 1.0f, 2.0f);
    struct point_t {
        double age, lifetime;
        EaseFunction ease;
        D3DXVECTOR3 want;
    };
    const point_t points[] = {
        {0.0, 2.0, &EaseLinear, start},
        {1.0, 2.0, &EaseLinear, start * 0.25f + control * 0.5f + end * 0.25f},
        {2.0, 2.0, &EaseLinear, end},
        {0.5, 2.0, &EaseSqrt, start * 0.25f + control * 0.5f + end * 0.25f},
        {0.0, 0.0, &EaseLinear, end},
    };
    for (const point_t& point : points) {
        D3DXVECTOR3 out;
        EXPECT_TRUE(efEffect::ApplyBezier3(out, start, point.age, point.lifetime, point.ease, control, end));
        expect_near_point(out, point.want);
    }
}

} // namespace
} // namespace orvane::test
