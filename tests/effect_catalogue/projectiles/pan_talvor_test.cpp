// The frying-pan shot and the Talvor beams: the pan's fixed size and fall, both bursts in one
// frame that passes 0.5 and 0.62 s, a beam of no travel time arriving in its first update as a
// two-point beam that narrows away, one spark an update after a long frame, and the rain form's
// red beams, ground glows, explosions and sounds.
#include "hits/laid_particles.h"
#include "kit/catalogue_kit.h"

#include "effect/catalogue/elements/explosion.h"
#include "effect/catalogue/pattern/catalogue_curves.h"
#include "effect/catalogue/projectiles/morning_shot.h"
#include "effect/catalogue/projectiles/talvor.h"
#include "effect/lightning/beam.h"

#include <cmath>
#include <set>

namespace orvane::test {
namespace {

const D3DXVECTOR3 impact_point(3.0f, 1.0f, -2.0f);

SEffectRequest shot_request(std::int32_t id, float scale)
{
    SEffectRequest request = plain_request(id);
    request.position = impact_point;
    request.scale = scale;
    return request;
}

std::vector<const CBillboard*> of_colour(std::int32_t group, std::uint32_t colour)
{
    std::vector<const CBillboard*> found;
    for (const CBillboard* particle : laid_in(group))
        if (particle->initial.colour == colour)
            found.push_back(particle);
    return found;
}

const std::vector<std::string> burst_sounds = {"sb005", "sb001", "sb000", "sb006", "ef909", "ef044", "ef703"};

// The pan and the first burst's rings: always the size of scale 3 (S = 15).
void expect_pan_sizes()
{
    const auto pans = of_colour(0, 0xFFFFFFFF);
    ASSERT_EQ(pans.size(), 1u);
    EXPECT_EQ(pans[0]->initial.size, D3DXVECTOR2(3.0f, 3.0f));
    EXPECT_EQ(pans[0]->initial.position, impact_point + D3DXVECTOR3(0.0f, 40.0f, 0.0f));
    EXPECT_EQ(pans[0]->positionTween.a, impact_point);
    EXPECT_EQ(pans[0]->lifetime, 0.5);
}

std::vector<catalogue_case_t> pan_cases()
{
    std::vector<catalogue_case_t> cases;
    for (const float scale : {0.0f, 1.0f, 7.0f}) {
        cases.push_back({"pan_ignores_scale_" + std::to_string(int(scale)), by_request(shot_request(95, scale)),
                         zero_frames(1), [](const catalogue_run_t&) { expect_pan_sizes(); }});
        cases.push_back({"bursts_ignore_scale_" + std::to_string(int(scale)), by_request(shot_request(95, scale)),
                         steady_frames(33), [](const catalogue_run_t& run) {
                             const auto rings = of_colour(5, 0x50644BC8);
                             ASSERT_EQ(rings.size(), 3u);
                             for (std::size_t i = 0; i < 3; ++i)
                                 EXPECT_EQ(rings[i]->sizeTween.a, D3DXVECTOR2(33.0f, 33.0f));
                             EXPECT_EQ(of_colour(5, 0x50FFFFFF).size(), 2u);
                             EXPECT_EQ(run.sounds, burst_sounds);
                             EXPECT_EQ(run.last_listed_frame(), -1) << "the id answers none";
                         }});
    }
    cases.push_back({"one_frame_past_both_bursts_makes_both_and_ends",
                     [] { return static_cast<CEffect*>(new efEffect::CMorningShot(impact_point, 3.0f)); },
                     long_frames(2, 0.7), [](const catalogue_run_t& run) {
                         EXPECT_EQ(run.last_listed_frame(), 0);
                         EXPECT_EQ(run.sounds, burst_sounds);
                         // Twelve slashes a burst.
                         std::size_t slashes = 0;
                         for (const CBillboard* particle : laid_in(5))
                             slashes += dynamic_cast<const CPrimitive*>(particle) &&
                                        (particle->initial.colour & 0x00FFFFFFu) == 0x00C83232u &&
                                        particle->lifetime < 0.8;
                         EXPECT_EQ(slashes % 2, 0u);
                         EXPECT_GE(slashes, 24u);
                     }});
    cases.push_back({"one_burst_before_0_62", [] { return static_cast<CEffect*>(new efEffect::CMorningShot(impact_point, 3.0f)); },
                     steady_frames(33), [](const catalogue_run_t& run) {
                         EXPECT_EQ(run.last_listed_frame(), 32);
                         EXPECT_EQ(run.sounds, burst_sounds);
                     }});
    return cases;
}

class FryingPanTest : public CatalogueCaseTest {};

TEST_P(FryingPanTest, Run)
{
    run_case();
}

INSTANTIATE_TEST_SUITE_P(Catalogue, FryingPanTest, testing::ValuesIn(pan_cases()), case_name);

class TalvorBeamTest : public CatalogueKitTest {};

const CEffectBeam* only_beam()
{
    const auto beams = registered_of<CEffectBeam>();
    EXPECT_EQ(beams.size(), 1u);
    return beams.empty() ? nullptr : beams.front();
}

TEST_F(TalvorBeamTest, NoTravelTimeArrivesInTheFirstUpdateAsATwoPointBeam)
{
    const D3DXVECTOR3 from(0.0f, 20.0f, 0.0f);
    const D3DXVECTOR3 to(5.0f, 0.0f, 0.0f);
    const catalogue_run_t beam_run =
        run([&] { return static_cast<CEffect*>(new efEffect::CTalvor(from, to, 0.3, 0.0, 1.0f, 7, 0.0)); },
            zero_frames(1));
    EXPECT_EQ(beam_run.last_listed_frame(), -1);
    const CEffectBeam* beam = only_beam();
    ASSERT_NE(beam, nullptr);
    ASSERT_EQ(beam->lastIndex, 1);
    EXPECT_EQ(beam->points[0], from);
    EXPECT_EQ(beam->points[1], to);
    EXPECT_EQ(beam->colour, 0xC82828C8u);
    EXPECT_FALSE(beam->fadeAlpha) << "the trail narrows instead of fading";
    EXPECT_FALSE(beam->depthTest);
    EXPECT_FLOAT_EQ(beam->width, 1.6f * 0.7f);
    ASSERT_EQ(beam->children.size(), 1u);
    const CBillboard* glow = beam->children.front();
    ASSERT_NE(glow, nullptr);
    EXPECT_EQ(glow->initial.colour, 0x783C3CFFu);
    EXPECT_EQ(glow->initial.uv, D3DXVECTOR4(0.0f, 0.5f, 0.5f, 1.0f));
    EXPECT_NEAR(glow->lifetime, 0.3, 1e-9) << "fades over the point lifetime from its arrival";
    EXPECT_EQ(glow->alphaTween.interpolator, &TweenEnvelope);
    EXPECT_TRUE(std::isfinite(glow->alphaTween.b));
    EXPECT_TRUE(of_colour(5, 0xA05050C8).empty()) << "no spark in the first update";
    // The beam lives on until its points have spent their lifetime.
    run_more(const_cast<catalogue_run_t&>(beam_run), steady_frames(30));
    EXPECT_TRUE(registered_of<CEffectBeam>().empty());
}

TEST_F(TalvorBeamTest, ALongFrameShedsOneSpark)
{
    const catalogue_run_t beam_run = run(
        [] { return static_cast<CEffect*>(new efEffect::CTalvor({}, {10.0f, 0.0f, 0.0f}, 0.3, 10.0, 2.0f, 3, 0.0)); },
        long_frames(2, 1.0));
    EXPECT_EQ(beam_run.last_listed_frame(), 1);
    std::vector<const CBillboard*> sparks;
    for (const CBillboard* particle : laid_in(5))
        if ((particle->initial.colour & 0x00FFFFFFu) == 0x0050A050u)
            sparks.push_back(particle);
    ASSERT_EQ(sparks.size(), 1u);
    const std::uint32_t alpha = sparks[0]->initial.colour >> 24;
    EXPECT_GE(alpha, 100u);
    EXPECT_LT(alpha, 160u);
    // It falls from beside the head, which has gone a tenth of the way.
    const D3DXVECTOR3& at = sparks[0]->initial.position;
    EXPECT_LE(std::hypot(at.x - 1.0f, at.z), 6.0f + 1e-4f);
    EXPECT_EQ(sparks[0]->positionTween.ease, &EaseSquare);
    EXPECT_LE(sparks[0]->positionTween.a.y, at.y - 16.0f + 1e-4f);
    // A point at the start, then one an update.
    EXPECT_EQ(only_beam()->lastIndex, 2);
}

TEST_F(TalvorBeamTest, VariantsColourTheBeamAndOthersAreGreen)
{
    const struct {
        std::int32_t variant;
        std::uint32_t beam, glow, spark;
    } rows[] = {
        {1, 0xC8B42828, 0x78FF3C28, 0xA0B45050}, {4, 0xC88C8C28, 0x78C8C828, 0xA08C8C50},
        {5, 0xC87828B4, 0x78B43CFF, 0xA07850B4}, {7, 0xC82828C8, 0x783C3CFF, 0xA05050C8},
        {0, 0xC828A028, 0x7828DC28, 0xA050A050}, {2, 0xC828A028, 0x7828DC28, 0xA050A050},
        {-7, 0xC828A028, 0x7828DC28, 0xA050A050},
    };
    for (const auto& row : rows) {
        const efEffect::talvor_colours_t colours = efEffect::talvor_colours(row.variant);
        EXPECT_EQ(colours.beam, row.beam) << row.variant;
        EXPECT_EQ(colours.headGlow, row.glow) << row.variant;
        EXPECT_EQ(colours.spark, row.spark) << row.variant;
    }
}

TEST_F(TalvorBeamTest, TheTwoBeamsTakeTheRequestsVariantAndTravelTime)
{
    SEffectRequest request = shot_request(400, 2.0f);
    request.target = D3DXVECTOR3(13.0f, 1.0f, -2.0f);
    request.variant = 5;
    request.param1.f = 0.4f;
    const catalogue_run_t shot = run(by_request(request), zero_frames(1));
    EXPECT_EQ(registered_of<efEffect::CTalvor>().size(), 2u);
    const auto beams = registered_of<CEffectBeam>();
    ASSERT_EQ(beams.size(), 2u);
    for (const CEffectBeam* beam : beams) {
        EXPECT_EQ(beam->colour, 0xC87828B4u);
        EXPECT_EQ(beam->points[0], impact_point);
    }
    // The element impact waits for the beams to arrive.
    const auto impacts = registered_of<efEffect::CExplosion>();
    ASSERT_EQ(impacts.size(), 1u);
    EXPECT_NEAR(impacts[0]->time, -0.4, 1e-6);
    EXPECT_EQ(shot.sounds, (std::vector<std::string>{"ef044", "ef082", "ef933"}));
    // The three rings and flashes at the start, 0.07 s apart, in the violet ring colour.
    std::set<double> starts;
    for (const CBillboard* particle : laid_in(5))
        if ((particle->initial.colour & 0x00FFFFFFu) == 0x00C86496u && particle->age <= 0.0)
            starts.insert(std::round(-particle->age * 100.0) / 100.0);
    EXPECT_TRUE(starts.count(0.0) && starts.count(0.07) && starts.count(0.14));
}

TEST_F(TalvorBeamTest, TheRainStrikesThirtyPointsWithRedBeams)
{
    const catalogue_run_t rain = run(by_request(shot_request(429, 2.0f)), zero_frames(1));
    const auto beams = registered_of<efEffect::CTalvor>();
    ASSERT_EQ(beams.size(), 60u);
    const auto explosions = registered_of<efEffect::CExplosion>();
    ASSERT_EQ(explosions.size(), 30u);
    std::vector<const CBillboard*> glows;
    for (const CBillboard* particle : laid_in(5))
        if (particle->initial.colour == 0xF0C85032)
            glows.push_back(particle);
    ASSERT_EQ(glows.size(), 30u);
    for (std::size_t i = 0; i < 30; ++i) {
        const CBillboard& glow = *glows[i];
        EXPECT_LE(std::hypot(glow.initial.position.x - impact_point.x, glow.initial.position.z - impact_point.z),
                  20.0f + 1e-4f);
        EXPECT_EQ(glow.sizeTween.interpolator, &efEffect::ApplyLerpHold2);
        EXPECT_EQ(glow.sizeTween.a, D3DXVECTOR2(14.0f, 14.0f));
        EXPECT_EQ(glow.sizeTween.b.x, 0.5f);
        EXPECT_NEAR(glow.age, -0.075 * double(i), 1e-9);
        EXPECT_NEAR(beams[2 * i]->time, -(0.075 * double(i) + 1.0), 1e-9);
        EXPECT_NEAR(explosions[i]->time, -(0.075 * double(i) + 1.1), 1e-9);
    }
    // Fifteen beam sound triples, the rain's three triples and its curse.
    std::size_t beamSounds = 0;
    for (const std::string& sound : rain.sounds)
        beamSounds += sound.rfind("ef933", 0) == 0;
    EXPECT_EQ(beamSounds, 15u);
    EXPECT_EQ(rain.sounds.back(), "ef104");
    EXPECT_EQ(rain.sounds.size(), 15u * 3u + 9u + 1u);
}

} // namespace
} // namespace orvane::test
