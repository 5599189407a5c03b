// The healing spiral: each grade's winding, burst and afterglow at a steady frame rate against the
// ticks its timeline gives, the ids' colours, heights and grades, the spiral point of each tick of a
// long frame, the cross size by radius, and the holder's intensity and position.
#include "kit/catalogue_kit.h"
#include "support/support_particles.h"

#include "effect/catalogue/support/healing.h"

#include <cmath>

namespace orvane::test {
namespace {

constexpr double healing_fps = 1.0 / 60.0;
const D3DXVECTOR3 healing_foot(1, 0, 2);

// Ticks of a period in a frame, as the timeline counts them.
int timeline_ticks(double t, double dt, double period)
{
    if (dt == 0.0)
        return 0;
    return int(std::trunc(t / period) - std::trunc((t - dt) / period));
}

// What a steady frame rate gives, on the engine's clock (the first update at 0, then dt added
// each frame): the winding ticks made up to each frame, the burst frame, and the frame of the
// last afterglow tick.
struct healing_timeline_t {
    std::vector<int> winding;
    int burst_frame = -1;
    int end_frame = -1;
};

healing_timeline_t healing_timeline(double dt, int afterglow)
{
    healing_timeline_t line;
    double t = 0.0;
    double clock = 0.0;
    int ticks = 0;
    int glows = 0;
    for (int frame = 0; frame < 1000; ++frame) {
        const double step = frame == 0 ? 0.0 : dt;
        t += step;
        if (line.burst_frame < 0) {
            ticks += timeline_ticks(t, step, 1.0 / 150.0);
            line.winding.push_back(ticks);
            if (t < 7.0 / 15.0)
                continue;
            line.burst_frame = frame;
            if (afterglow == 0) {
                line.end_frame = frame;
                return line;
            }
        }
        clock += step;
        glows += timeline_ticks(clock, step, 0.05);
        if (glows >= afterglow) {
            line.end_frame = frame;
            return line;
        }
    }
    return line;
}

struct healing_grade_t {
    const char* name;
    float factor;
    std::int32_t afterglow;
    // Times the radius.
    float bigCross;
    const char* burstSound;
};

const healing_grade_t healing_small{"small", 0.9f, 0, 0.0f, nullptr};
const healing_grade_t healing_medium{"medium", 1.0f, 4, 0.0f, "ef108"};
const healing_grade_t healing_large{"large", 1.0f, 6, 3.6f, "ef112"};

catalogue_start_t healing(const healing_grade_t& grade, float radius = 3.0f, std::uint32_t colour = 0xC86464C8)
{
    return [=] {
        return static_cast<CEffect*>(new efEffect::CHealing(healing_foot, radius, 1.5f, grade.factor, colour,
                                                            grade.afterglow, grade.bigCross * radius));
    };
}

std::vector<std::string> healing_sounds(const healing_grade_t& grade)
{
    std::vector<std::string> sounds{"ef071"};
    if (grade.burstSound)
        sounds.push_back(grade.burstSound);
    return sounds;
}

void expect_near(const D3DXVECTOR3& seen, const D3DXVECTOR3& expected, const char* what)
{
    EXPECT_NEAR(seen.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(seen.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(seen.z, expected.z, 1e-4f) << what;
}

// The blink of a cross of intensity 200: a drawn brightness 128..254 of it.
void expect_blinks(const CBillboard& cross)
{
    EXPECT_EQ(cross.initial.colour >> 24, 0u);
    EXPECT_EQ(cross.alphaTween.ease, &EaseAbsSin10);
    EXPECT_GE(cross.alphaTween.a, float(128 * 200 / 255) / 255.0f);
    EXPECT_LE(cross.alphaTween.a, float(254 * 200 / 255) / 255.0f);
}

// The big cross's star at the burst: 3.6 times the radius of 3.
const CBillboard* big_heal_cross(const std::vector<const CBillboard*>& heal)
{
    for (const CBillboard* part : heal)
        if (std::abs(part->sizeTween.a.x - 10.8f) < 1e-5f)
            return part;
    return nullptr;
}

catalogue_case_t grade_case(const healing_grade_t& grade)
{
    const healing_timeline_t line = healing_timeline(healing_fps, grade.afterglow);
    return {std::string(grade.name) + "_grade_at_sixty_frames", healing(grade), steady_frames(line.end_frame + 1),
            [=](const catalogue_run_t& run) {
                const int b = line.burst_frame;
                ASSERT_GT(b, 20);
                EXPECT_EQ(run.frames[b - 1].particles[5], 2 * line.winding[b - 1]) << "no cross has run out yet";
                EXPECT_EQ(run.frames[line.end_frame - 1].effects, 1);
                EXPECT_EQ(run.frames[line.end_frame].effects, 0);
                EXPECT_EQ(run.sounds, healing_sounds(grade));
                EXPECT_EQ(particles_where(is_fountain_cross).size(), 32u);
                const auto heal = particles_where(is_heal_cross_part);
                EXPECT_EQ(int(heal.size()), 4 * grade.afterglow + (grade.bigCross > 0 ? 2 : 0));
                if (grade.afterglow == 0) {
                    EXPECT_EQ(int(particles_where(is_spiral_cross).size()), 2 * line.winding[b]);
                    EXPECT_EQ(line.end_frame, b) << "the small grade ends at its burst";
                }
                if (grade.bigCross > 0) {
                    const CBillboard* big = big_heal_cross(heal);
                    ASSERT_NE(big, nullptr);
                    EXPECT_EQ(big->initial.position, D3DXVECTOR3(1, 0.75f, 2));
                    EXPECT_EQ(big->initial.colour, 0xFF6464C8u);
                }
            }};
}

// The request of a healing id at the foot point, radius 3, the parameter 1.5.
SEffectRequest healing_request(std::int32_t id)
{
    SEffectRequest request = plain_request(id);
    request.position = healing_foot;
    request.scale = 3.0f;
    request.param1.f = 1.5f;
    return request;
}

struct healing_id_t {
    std::int32_t id;
    std::uint32_t colour;
    const healing_grade_t* grade;
    float height;
    // A cure mark follows the healing (its sound after the healing's).
    bool cured = false;
};

catalogue_case_t id_case(const healing_id_t& row)
{
    const healing_timeline_t line = healing_timeline(healing_fps, 0);
    return {"id_" + std::to_string(row.id), by_request(healing_request(row.id)), steady_frames(line.burst_frame + 1),
            [=](const catalogue_run_t& run) {
                std::vector<std::string> sounds = healing_sounds(*row.grade);
                if (row.cured)
                    sounds.push_back("ef109");
                EXPECT_EQ(run.sounds, sounds);
                EXPECT_EQ(run.last().effects, row.grade->afterglow == 0 ? 0 : 1);
                const auto fountain = particles_where(is_fountain_cross);
                ASSERT_EQ(fountain.size(), 32u);
                for (const CBillboard* cross : fountain) {
                    EXPECT_EQ(cross->initial.colour, row.colour & 0x00FFFFFFu);
                    EXPECT_EQ(cross->initial.position, healing_foot + D3DXVECTOR3(0, row.height, 0));
                }
                const auto heal = particles_where(is_heal_cross_part);
                if (row.grade->bigCross > 0) {
                    EXPECT_EQ(heal.size(), 2u);
                    EXPECT_NE(big_heal_cross(heal), nullptr);
                } else {
                    EXPECT_TRUE(heal.empty());
                }
            }};
}

std::vector<catalogue_case_t> healing_cases()
{
    std::vector<catalogue_case_t> cases{grade_case(healing_small), grade_case(healing_medium),
                                        grade_case(healing_large)};
    const healing_id_t ids[] = {
        {21, 0xC86464C8, &healing_medium, 1.5f}, {22, 0xC86464C8, &healing_large, 1.5f},
        {89, 0xC86464C8, &healing_small, 1.5f, true},  {91, 0xC8C86496, &healing_small, 1.5f},
        {514, 0xC8969632, &healing_small, 6.0f}, {515, 0xC8969632, &healing_medium, 6.0f},
        {516, 0xC8969632, &healing_large, 6.0f}, {517, 0xC86464C8, &healing_small, 6.0f},
        {518, 0xC86464C8, &healing_medium, 6.0f}, {519, 0xC86464C8, &healing_large, 6.0f},
        {520, 0xC8643296, &healing_small, 6.0f}, {521, 0xC8643296, &healing_medium, 6.0f},
        {522, 0xC8643296, &healing_large, 6.0f}, {523, 0xC8C83296, &healing_small, 6.0f},
        {524, 0xC8C83296, &healing_medium, 6.0f}, {525, 0xC8C83296, &healing_large, 6.0f},
        {605, 0xC8A050F0, &healing_medium, 1.5f}, {606, 0xC8A050F0, &healing_large, 1.5f},
        {681, 0xC850C810, &healing_small, 1.5f}, {682, 0xC850C810, &healing_medium, 1.5f},
        {683, 0xC850C810, &healing_large, 1.5f},
    };
    for (const healing_id_t& row : ids)
        cases.push_back(id_case(row));

    cases.push_back(
        {"a_long_winding_frame_places_each_cross_at_its_own_tick", healing(healing_medium), long_frames(2, 0.1),
         [](const catalogue_run_t&) {
             const auto crosses = particles_where(is_spiral_cross);
             const int ticks = timeline_ticks(0.1, 0.1, 1.0 / 150.0);
             ASSERT_EQ(int(crosses.size()), 2 * ticks);
             for (int k = 0; k < ticks; ++k) {
                 const double u = (k / 150.0) / (7.0 / 15.0);
                 const float angle = float(4.0 * 3.14159265358979 * u);
                 const float reach = float(std::pow(1.0 - u, 0.25)) * 3.0f;
                 const D3DXVECTOR3 offset(reach * std::cos(angle), 0, reach * std::sin(angle));
                 const D3DXVECTOR3 level = healing_foot + D3DXVECTOR3(0, float(u) * 1.5f, 0);
                 expect_near(crosses[2 * k]->initial.position, level - offset, "first strand");
                 expect_near(crosses[2 * k + 1]->initial.position, level + offset, "second strand");
             }
         }});
    cases.push_back({"spiral_crosses_sink_turn_and_blink", healing(healing_medium), long_frames(2, 0.2),
                     [](const catalogue_run_t&) {
                         for (const CBillboard* cross : particles_where(is_spiral_cross)) {
                             expect_blinks(*cross);
                             const float sink = cross->initial.position.y - cross->positionTween.a.y;
                             EXPECT_GE(sink, 1.0f);
                             EXPECT_LT(sink, 2.0f);
                             const float turn = std::abs(cross->rotationTween.a - cross->initial.rotation);
                             EXPECT_GE(turn, 3.1415f);
                             EXPECT_LE(turn, 6.2832f);
                             EXPECT_GE(cross->lifetime, 1.0);
                             EXPECT_LT(cross->lifetime, 1.6);
                             EXPECT_TRUE(cross->depthTest);
                         }
                     }});
    cases.push_back({"the_fountain_leaps_from_the_top_and_falls", healing(healing_medium), long_frames(2, 0.5),
                     [](const catalogue_run_t&) {
                         const auto fountain = particles_where(is_fountain_cross);
                         ASSERT_EQ(fountain.size(), 32u);
                         for (const CBillboard* cross : fountain) {
                             expect_blinks(*cross);
                             const D3DXVECTOR3& v = cross->positionTween.a;
                             EXPECT_LE(std::hypot(v.x, v.z), 3.0f + 1e-5f) << "within the radius";
                             EXPECT_GE(v.y, 5.0f);
                             EXPECT_LT(v.y, 8.0f);
                             EXPECT_EQ(cross->positionTween.b, D3DXVECTOR3(0, -10, 0));
                             EXPECT_TRUE(TweenKeeps(cross->rotationTween));
                         }
                     }});
    return cases;
}

class HealingCases : public CatalogueCaseTest {};
TEST_P(HealingCases, Run) { run_case(); }
INSTANTIATE_TEST_SUITE_P(Catalogue, HealingCases, testing::ValuesIn(healing_cases()), case_name);

class HealingHolderTest : public CatalogueKitTest {};

std::vector<float> spiral_cross_sizes()
{
    std::vector<float> sizes;
    for (const CBillboard* cross : particles_where(is_spiral_cross))
        sizes.push_back(cross->initial.size.x);
    return sizes;
}

TEST_F(HealingHolderTest, CrossesAreTheFactorUpToRadiusThreeAndTwiceItAtNine)
{
    std::vector<std::vector<float>> sizes;
    for (const float radius : {2.0f, 3.0f, 9.0f}) {
        ClearEffects();
        seed_effect_random();
        run(healing(healing_small, radius), long_frames(2, 0.2));
        sizes.push_back(spiral_cross_sizes());
    }
    ASSERT_FALSE(sizes[0].empty());
    EXPECT_EQ(sizes[0], sizes[1]);
    ASSERT_EQ(sizes[2].size(), sizes[1].size());
    for (std::size_t i = 0; i < sizes[1].size(); ++i) {
        EXPECT_EQ(sizes[2][i], 2.0f * sizes[1][i]);
        EXPECT_GE(sizes[1][i], 0.4f * 0.9f);
        EXPECT_LT(sizes[1][i], 0.9f);
    }
}

TEST_F(HealingHolderTest, EndingBeforeTheBurstLeavesItsCrossesToRunOut)
{
    CEffect* effect = nullptr;
    catalogue_run_t seen = run([&] { return effect = healing(healing_large)(); }, steady_frames(10));
    const int made = seen.last().particles[5];
    ASSERT_GT(made, 0);
    effect->SetActive(0);
    run_more(seen, steady_frames(1));
    EXPECT_EQ(seen.last().effects, 0);
    EXPECT_EQ(seen.last().particles[5], made) << "nothing new, nothing taken away";
    EXPECT_EQ(seen.sounds, (std::vector<std::string>{"ef071"}));
}

TEST_F(HealingHolderTest, EndingAfterTheBurstStopsTheAfterglow)
{
    const healing_timeline_t line = healing_timeline(healing_fps, healing_medium.afterglow);
    CEffect* effect = nullptr;
    catalogue_run_t seen = run([&] { return effect = healing(healing_medium)(); }, steady_frames(line.burst_frame + 1));
    const std::size_t glowing = particles_where(is_heal_cross_part).size();
    effect->SetActive(0);
    run_more(seen, steady_frames(30));
    EXPECT_EQ(seen.frames[std::size_t(line.burst_frame) + 1].effects, 0);
    EXPECT_EQ(particles_where(is_heal_cross_part).size(), glowing);
    EXPECT_EQ(particles_where(is_fountain_cross).size(), 32u);
}

TEST_F(HealingHolderTest, TheHolderDimsAndMovesTheCrossesMadeAfterwards)
{
    CEffect* effect = nullptr;
    catalogue_run_t seen = run([&] { return effect = healing(healing_medium)(); }, steady_frames(2));
    const std::size_t before = particles_where(is_spiral_cross).size();
    effect->SetActive(51);
    effect->SetPosition(D3DXVECTOR3(10, 0, 10));
    run_more(seen, steady_frames(2));
    const auto crosses = particles_where(is_spiral_cross);
    ASSERT_GT(crosses.size(), before);
    for (std::size_t i = before; i < crosses.size(); ++i) {
        EXPECT_LE(crosses[i]->alphaTween.a, float(254 * 51 / 255) / 255.0f);
        EXPECT_NEAR(crosses[i]->initial.position.x, 10.0f, 3.0f);
        EXPECT_NEAR(crosses[i]->initial.position.z, 10.0f, 3.0f);
    }
}

} // namespace
} // namespace orvane::test
