// The dark spell's sounds by id, its motes' staggered starts, the collapse's black holes on the
// disc that faces the camera, the big spell's white ring, and the violet burst's pieces.
#include "kit/catalogue_kit.h"

#include "effect/catalogue/elements/black_hole.h"
#include "effect/catalogue/elements/dark_magic.h"
#include "effect/toolkit/effect_view.h"
#include "hits/laid_particles.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace orvane::test {
namespace {

const D3DXVECTOR3 dark_point(1, 2, 3);

SEffectRequest dark_request(std::int32_t id, float scale)
{
    SEffectRequest request = plain_request(id);
    request.position = dark_point;
    request.scale = scale;
    return request;
}

const std::vector<std::string> dark_opening{"ef075 after 0 at 90", "ef109"};

std::vector<std::string> dark_sounds(std::vector<std::string> collapse, bool big)
{
    std::vector<std::string> sounds = dark_opening;
    if (big)
        sounds.push_back("ef104");
    sounds.insert(sounds.end(), collapse.begin(), collapse.end());
    return sounds;
}

std::vector<const CBillboard*> dark_laid_where(std::int32_t group, std::uint32_t colour, const char* what)
{
    std::vector<const CBillboard*> found;
    for (const CBillboard* p : laid_in(group))
        if (p->initial.colour == colour && (what == nullptr || p->lifetime == std::stod(what)))
            found.push_back(p);
    return found;
}

// The black holes' purple rings (each hole lays one 0.01 s after it starts, as long as the hole).
std::vector<const CBillboard*> hole_rings(double holeDuration)
{
    std::vector<const CBillboard*> rings;
    for (const CBillboard* p : laid_in(5))
        if (p->initial.colour == 0xB4643296u && p->lifetime == holeDuration)
            rings.push_back(p);
    return rings;
}

struct dark_id_t {
    std::int32_t id;
    std::size_t holes;
    bool big;
    std::vector<std::string> collapse;
};

catalogue_case_t dark_id_case(const dark_id_t& row)
{
    // A run's first frame is the spell's first update (no time passes): the fifth frame of 0.25 s
    // reaches 1.0 s, the collapse.
    return {"dark_magic_id_" + std::to_string(row.id), by_request(dark_request(row.id, 2.0f)), long_frames(5, 0.25),
            [row](const catalogue_run_t& run) {
                EXPECT_EQ(run.sounds, dark_sounds(row.collapse, row.big));
                EXPECT_TRUE(run.frames[3].effects == 1 && registered_of<efEffect::CDarkMagic>().empty())
                    << "it ends with its collapse";
                EXPECT_EQ(registered_of<efEffect::CBlackHole>().size(), row.holes + 1) << "and one large hole";
                EXPECT_EQ(dark_laid_where(6, 0xA0F0F0F0u, nullptr).size(), row.big ? 1u : 0u) << "the white ring";
            }};
}

std::vector<catalogue_case_t> dark_magic_cases()
{
    const std::vector<std::string> plain{"ef098", "ef153", "ef073"};
    const std::vector<std::string> extra{"ef098", "ef153", "ef073", "ef931", "ef077b"};
    const std::vector<std::string> all{"ef098", "ef153", "ef073", "ef931", "ef077b", "ef044", "ef082", "ef147"};
    std::vector<catalogue_case_t> cases;
    for (const dark_id_t& row : {dark_id_t{345, 0, false, plain}, dark_id_t{346, 16, false, extra},
                                 dark_id_t{459, 16, false, extra}, dark_id_t{347, 20, true, all}})
        cases.push_back(dark_id_case(row));
    cases.push_back({"the_motes_start_over_seven_tenths_and_all_close_on_the_point",
                     [] { return new efEffect::CDarkMagic(dark_point, false, 0, false, 4.0f, 2.0); }, zero_frames(1),
                     [](const catalogue_run_t&) {
                         std::vector<const CBillboard*> motes;
                         for (std::int32_t group : {5, 6})
                             for (const CBillboard* p : laid_in(group))
                                 if (p->positionTween.interpolator == &TweenLerp3)
                                     motes.push_back(p);
                         ASSERT_EQ(motes.size(), 60u);
                         double latest = 0.0;
                         for (const CBillboard* mote : motes) {
                             EXPECT_EQ(mote->positionTween.a, dark_point);
                             EXPECT_EQ(mote->lifetime, 2.0);
                             EXPECT_FALSE(mote->depthTest);
                             const D3DXVECTOR3 d = mote->initial.position - dark_point;
                             const float reach = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
                             EXPECT_GE(reach, 2.0f - 1e-4f);
                             EXPECT_LE(reach, 4.0f + 1e-4f);
                             latest = std::max(latest, -mote->age);
                         }
                         // The last (i = 59) at 59 x 0.7 x D / 60; it ends at about 1.69 D.
                         EXPECT_NEAR(latest, 59.0 * 0.7 * 2.0 / 60.0, 1e-12);
                         const auto violet = dark_laid_where(5, 0xC8643296u, nullptr);
                         const auto white = dark_laid_where(6, 0xF0F0F0F0u, "2");
                         EXPECT_EQ(violet.size(), 30u);
                         EXPECT_EQ(white.size(), 30u + 2u) << "and the two white balls";
                         const auto balls = dark_laid_where(5, 0xB4643296u, nullptr);
                         ASSERT_EQ(balls.size(), 2u);
                         EXPECT_DOUBLE_EQ(balls[0]->age, -0.6) << "the balls wait 0.3 D";
                         EXPECT_FLOAT_EQ(balls[0]->sizeTween.a.x, 1.6f);
                     }});
    cases.push_back({"a_spell_of_no_size_or_a_negative_count_still_collapses_and_ends",
                     [] { return new efEffect::CDarkMagic(dark_point, true, -3, true, 0.0f, 1.0); },
                     long_frames(4, 0.5),
                     [](const catalogue_run_t& run) {
                         EXPECT_TRUE(run.frames[1].started_listed);
                         EXPECT_FALSE(run.frames[2].started_listed) << "ended at 1.0 s";
                         EXPECT_EQ(registered_of<efEffect::CBlackHole>().size(), 1u);
                         for (const CBillboard* p : laid_in(5))
                             EXPECT_TRUE(std::isfinite(p->initial.position.x) && p->initial.size.x == 0.0f);
                     }});
    cases.push_back({"the_violet_burst_of_663", by_spawn([] { efEffect::SpawnPurpleBurst(dark_point, 2.0f); }),
                     zero_frames(1),
                     [](const catalogue_run_t& run) {
                         EXPECT_TRUE(run.sounds.empty());
                         EXPECT_EQ(dark_laid_where(5, 0x50644BC8u, nullptr).size(), 6u);
                         EXPECT_EQ(dark_laid_where(6, 0x80808080u, nullptr).size(), 6u);
                         const auto flashes = dark_laid_where(5, 0x50FFFFFFu, nullptr);
                         ASSERT_EQ(flashes.size(), 4u);
                         EXPECT_NEAR(flashes[3]->age, -0.24, 1e-12);
                         EXPECT_EQ(dark_laid_where(5, 0x64C86496u, nullptr).size(), 3u);
                         std::size_t sparks = 0;
                         for (const CBillboard* p : dark_laid_where(5, 0xC8643296u, "0.4")) {
                             ++sparks;
                             // Out from half to nine tenths of its distance, at most 0.8 s away.
                             const D3DXVECTOR3 from = p->initial.position - dark_point;
                             const D3DXVECTOR3 to = p->positionTween.a - dark_point;
                             EXPECT_NEAR(to.x, 1.8f * from.x, 1e-4f);
                             EXPECT_LE(std::sqrt(to.x * to.x + to.y * to.y + to.z * to.z), 0.9f * 1.6f + 1e-4f);
                             EXPECT_FLOAT_EQ(p->sizeTween.a.x, 2.0f * p->initial.size.x) << "not scaled by s";
                             EXPECT_LE(p->sizeTween.a.x, 1.2f);
                             EXPECT_GT(p->age, -0.2 - 1e-12);
                             EXPECT_LE(p->age, 0.0);
                         }
                         EXPECT_EQ(sparks, 32u);
                     }});
    return cases;
}

class DarkMagicCases : public CatalogueCaseTest {};
TEST_P(DarkMagicCases, Run) { run_case(); }
INSTANTIATE_TEST_SUITE_P(Catalogue, DarkMagicCases, testing::ValuesIn(dark_magic_cases()), case_name);

class DarkMagicFrames : public CatalogueKitTest {};

// The collapse lays its flash, 347's white ring and the holes in the frame that reaches the
// duration; the small holes lie on the disc of radius `size` across the line of sight.
TEST_F(DarkMagicFrames, TheCollapseLaysItsHolesOnADiscFacingTheCamera)
{
    EffectView& view = GetEffectView();
    const D3DXVECTOR3 saved = view.forward;
    const D3DXVECTOR3 forward(0.0f, -0.6f, 0.8f);
    view.forward = forward;
    catalogue_run_t run = this->run(by_request(dark_request(347, 2.0f)), long_frames(2, 0.75));
    EXPECT_TRUE(dark_laid_where(5, 0xA0643296u, nullptr).empty());
    run_more(run, long_frames(1, 0.25));
    EXPECT_EQ(dark_laid_where(5, 0xA0643296u, nullptr).size(), 1u) << "the flash";
    const auto ring = dark_laid_where(6, 0xA0F0F0F0u, nullptr);
    ASSERT_EQ(ring.size(), 1u);
    EXPECT_FLOAT_EQ(ring[0]->sizeTween.a.x, 15.0f);
    // Each hole lays its purple ring (as long as the hole) once it has started; the first have
    // faded before the last are laid, so the rings are gathered frame by frame.
    std::vector<D3DXVECTOR3> centres;
    for (int frame = 0; frame < 50; ++frame) {
        run_more(run, steady_frames(1, 0.05));
        // The spell's own violet balls (also 1.0 s long) sit on the point itself.
        for (const CBillboard* p : hole_rings(1.0))
            if (p->initial.position != dark_point && std::find(centres.begin(), centres.end(), p->initial.position) == centres.end())
                centres.push_back(p->initial.position);
    }
    view.forward = saved;
    EXPECT_EQ(centres.size(), 20u);
    for (const D3DXVECTOR3& centre : centres) {
        const D3DXVECTOR3 d = centre - dark_point;
        EXPECT_NEAR(D3DXVec3Dot(&d, &forward), 0.0f, 1e-4f) << "across the line of sight";
        EXPECT_LE(std::sqrt(D3DXVec3Dot(&d, &d)), 5.0f + 1e-4f);
    }
}

} // namespace
} // namespace orvane::test
