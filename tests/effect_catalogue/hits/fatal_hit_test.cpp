// The fatal hit's pieces and their integer alphas, the streak pairs one 0.04 s tick apart (all
// three in one long frame), and the two ids with their sounds and 394's thunder ball.
#include "kit/catalogue_kit.h"

#include "effect/catalogue/hits/fatal_hit.h"
#include "effect/lightning/thunder_ball.h"
#include "hits/laid_particles.h"

#include <numbers>
#include <string>
#include <vector>

namespace orvane::test {
namespace {

const D3DXVECTOR3 fatal_point(1, 2, 3);

// The streaks: 0.2 s quads shooting out to their length while thinning to nothing.
std::vector<const CBillboard*> fatal_streaks()
{
    std::vector<const CBillboard*> streaks;
    for (const CBillboard* p : laid_in(5))
        if (p->lifetime == 0.2 && p->sizeTween.interpolator == &TweenLerp2 && p->sizeTween.a.y == 0.0f &&
            p->sizeTween.a.x > 0.0f)
            streaks.push_back(p);
    return streaks;
}

std::vector<const CBillboard*> fatal_laid(std::int32_t group, std::uint32_t colour, double lifetime)
{
    std::vector<const CBillboard*> found;
    for (const CBillboard* p : laid_in(group))
        if (p->initial.colour == colour && p->lifetime == lifetime && p->sizeTween.a.y != 0.0f)
            found.push_back(p);
    return found;
}

catalogue_start_t fatal_hit(std::uint32_t colour, float scale)
{
    return by_spawn([=] { efEffect::SpawnFatalHit(fatal_point, colour, 0xC8FFFFFF, scale); });
}

SEffectRequest fatal_request(std::int32_t id, float scale)
{
    SEffectRequest request = plain_request(id);
    request.position = fatal_point;
    request.scale = scale;
    return request;
}

struct fatal_alphas_t {
    std::string name;
    std::uint32_t colour;
    std::uint32_t ring;
    std::uint32_t stars;
    std::uint32_t streaks;
};

catalogue_case_t fatal_alpha_case(const fatal_alphas_t& row)
{
    // The first frame is the streak effect's first update (no tick); the second of 0.04 s ticks once.
    return {"alphas_of_" + row.name, fatal_hit(row.colour, 2.5f), long_frames(2, 0.04),
            [row](const catalogue_run_t& run) {
                EXPECT_EQ(run.sounds, (std::vector<std::string>{"sb021", "sb023"}));
                const std::uint32_t rgb = row.colour & 0x00FFFFFFu;
                EXPECT_EQ(fatal_laid(5, row.ring << 24 | rgb, 0.4).size(), 2u) << "the ring flashes";
                EXPECT_EQ(fatal_laid(6, 0x78F0F0F0u, 0.4).size(), 2u) << "the white flashes";
                const auto stars = fatal_laid(5, row.stars << 24 | rgb, 0.2);
                ASSERT_EQ(stars.size(), 2u);
                EXPECT_FLOAT_EQ(stars[0]->sizeTween.a.x, 4.0f) << "2 s, s = 0.8 x scale";
                EXPECT_DOUBLE_EQ(stars[1]->age, -0.05 + 0.04);
                const auto streaks = fatal_streaks();
                ASSERT_EQ(streaks.size(), 2u) << "one pair";
                for (const CBillboard* streak : streaks) {
                    EXPECT_EQ(streak->initial.colour, row.streaks << 24 | rgb);
                    EXPECT_FLOAT_EQ(streak->sizeTween.a.x, 15.0f) << "7.5 s";
                    EXPECT_FLOAT_EQ(streak->initial.size.y, 0.75f) << "a twentieth of the length";
                    EXPECT_EQ(streak->initial.size.x, 0.0f);
                }
                constexpr float pi = std::numbers::pi_v<float>;
                EXPECT_FLOAT_EQ(streaks[0]->initial.rotation, pi / 4.0f - 0.1f);
                EXPECT_FLOAT_EQ(streaks[1]->initial.rotation, 3.0f * pi / 4.0f - 0.1f);
                EXPECT_TRUE(run.last().effects == 1) << "the streaks go on";
            }};
}

std::vector<catalogue_case_t> fatal_hit_cases()
{
    std::vector<catalogue_case_t> cases;
    for (const fatal_alphas_t& row : {fatal_alphas_t{"C8", 0xC8C83232, 0x64, 0xA0, 0x78},
                                      fatal_alphas_t{"07", 0x07C83232, 3, 4, 3},
                                      fatal_alphas_t{"04", 0x04C83232, 2, 0, 0}})
        cases.push_back(fatal_alpha_case(row));
    cases.push_back({"no_streak_in_the_first_update", fatal_hit(0xC8C83232, 1.0f), zero_frames(3),
                     [](const catalogue_run_t& run) {
                         EXPECT_TRUE(fatal_streaks().empty());
                         EXPECT_TRUE(run.last().effects == 1);
                     }});
    cases.push_back({"three_pairs_a_tick_apart_then_it_ends", fatal_hit(0xC8C83232, 1.0f),
                     steady_frames(10, 1.0 / 64.0),
                     [](const catalogue_run_t& run) {
                         // Frames of 1/64 s (exact, none on a tick): the 0.04 s ticks fall into
                         // frames 3 (0.047 s), 6 (0.094 s) and 8 (0.125 s).
                         const auto shot = [&run](int frame) {
                             return run.frames[frame].particles[5] - run.frames[frame - 1].particles[5];
                         };
                         for (int frame = 1; frame < 9; ++frame)
                             EXPECT_EQ(shot(frame), frame == 3 || frame == 6 || frame == 8 ? 2 : 0) << frame;
                         EXPECT_EQ(run.frames[7].effects, 1);
                         EXPECT_EQ(run.frames[8].effects, 0);
                         EXPECT_EQ(fatal_streaks().size(), 6u);
                     }});
    cases.push_back({"one_long_frame_shoots_all_three_pairs_and_ends", fatal_hit(0xC8C83232, 1.0f),
                     long_frames(2, 0.5),
                     [](const catalogue_run_t& run) {
                         EXPECT_EQ(run.last().effects, 0);
                         EXPECT_EQ(fatal_streaks().size(), 6u) << "the other ticks of that frame are dropped";
                     }});
    cases.push_back({"id_330_red", by_request(fatal_request(330, 1.0f)), long_frames(2, 0.04),
                     [](const catalogue_run_t& run) {
                         EXPECT_EQ(run.sounds, (std::vector<std::string>{"sb021", "sb023"}));
                         ASSERT_EQ(fatal_streaks().size(), 2u);
                         EXPECT_EQ(fatal_streaks()[0]->initial.colour, 0x78C83232u);
                         EXPECT_EQ(run.last().thunder_balls, 0);
                     }});
    cases.push_back({"id_394_yellow_under_a_thunder_ball", by_request(fatal_request(394, 1.0f)), long_frames(2, 0.04),
                     [](const catalogue_run_t& run) {
                         EXPECT_EQ(run.sounds, (std::vector<std::string>{"sb021", "sb023", "ef153", "ef098"}));
                         ASSERT_EQ(fatal_streaks().size(), 2u);
                         EXPECT_EQ(fatal_streaks()[0]->initial.colour, 0x78969632u);
                         EXPECT_EQ(run.last().thunder_balls, 1);
                     }});
    for (const float scale : {0.0f, -2.0f})
        cases.push_back({scale == 0.0f ? "scale_zero_makes_zero_sized_pieces" : "a_negative_scale_stays_finite",
                         by_request(fatal_request(330, scale)), long_frames(4, 0.1),
                         [](const catalogue_run_t& run) {
                             for (const CBillboard* p : laid_in(5))
                                 EXPECT_TRUE(std::isfinite(p->current.size.x) && std::isfinite(p->current.size.y));
                             EXPECT_EQ(run.last().effects, 0);
                         }});
    return cases;
}

class FatalHitCases : public CatalogueCaseTest {};
TEST_P(FatalHitCases, Run) { run_case(); }
INSTANTIATE_TEST_SUITE_P(Catalogue, FatalHitCases, testing::ValuesIn(fatal_hit_cases()), case_name);

} // namespace
} // namespace orvane::test
