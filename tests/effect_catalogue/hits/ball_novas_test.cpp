// The ball nova (its column standing on its foot, its two rings, eight thrown sparks, every
// particle starting at the start time with the depth flag asked), the grids laid of it (a diamond
// of 1 is one nova, of 0 none; the rows' start times 0.02 s apart, the first rows already aged),
// the nova strike of 55 and 381, the novas of 543 and 580 and the nova under 409's crush.
#include "kit/catalogue_kit.h"

#include "effect/catalogue/elements/crush.h"
#include "effect/catalogue/hits/ball_novas.h"
#include "effect/catalogue/hits/rotate_hit.h"
#include "hits/laid_particles.h"
#include "hits/nova_columns.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace orvane::test {
namespace {

const D3DXVECTOR3 nova_point(2, 1, -3);
const std::vector<std::string> strike_sounds{"ef060", "ef061", "ef073", "ef810"};

SEffectRequest nova_request(std::int32_t id, float scale)
{
    SEffectRequest request = plain_request(id);
    request.position = nova_point;
    request.scale = scale;
    return request;
}

// The columns' start times by their cell (column b, row a) of a grid 5 units of `unit` apart.
std::map<std::pair<int, int>, double> column_ages_by_cell(float unit)
{
    std::map<std::pair<int, int>, double> cells;
    for (const CBillboard* column : nova_columns()) {
        const D3DXVECTOR3 off = column->initial.position - nova_point;
        EXPECT_FLOAT_EQ(off.y, 0.0f);
        cells[{int(std::lround(off.x / (5 * unit))), int(std::lround(off.z / (5 * unit)))}] = column->age;
    }
    return cells;
}

void expect_one_nova(float width, float height, double lifetime, double startTime, bool depthTest)
{
    const std::vector<const CBillboard*> laid = laid_in(5);
    ASSERT_EQ(laid.size(), 11u) << "a column, a ring, eight sparks and a ring";
    for (const CBillboard* p : laid) {
        EXPECT_DOUBLE_EQ(p->age, startTime);
        EXPECT_EQ(p->depthTest, depthTest);
        expect_near_point(p->initial.position, nova_point);
    }
    const CBillboard& column = *laid[0];
    ASSERT_TRUE(is_nova_column(&column));
    EXPECT_EQ(column.initial.size, D3DXVECTOR2(2 * width, 0));
    EXPECT_EQ(column.sizeTween.a, D3DXVECTOR2(0, height));
    EXPECT_EQ(column.sizeTween.ease, &EaseQuarterRoot);
    EXPECT_DOUBLE_EQ(column.lifetime, lifetime);
    const auto* wide = dynamic_cast<const CPrimitive*>(laid[1]);
    const auto* inner = dynamic_cast<const CPrimitive*>(laid[10]);
    ASSERT_TRUE(wide && inner) << "both rings lie flat";
    EXPECT_EQ(wide->initial.colour, 0xFFC89664u);
    EXPECT_DOUBLE_EQ(wide->lifetime, 1.2 * lifetime);
    EXPECT_FLOAT_EQ(wide->sizeTween.a.x, 1.7f * width);
    EXPECT_EQ(inner->initial.colour, 0x64C89664u);
    EXPECT_DOUBLE_EQ(inner->lifetime, 1.1 * lifetime);
    EXPECT_FLOAT_EQ(inner->sizeTween.a.x, 1.2f * width);
    for (std::size_t i = 2; i < 10; ++i) {
        const CBillboard& spark = *laid[i];
        const std::uint32_t alpha = spark.initial.colour >> 24;
        EXPECT_GE(alpha, 140u);
        EXPECT_LT(alpha, 255u);
        EXPECT_EQ(spark.initial.colour & 0xFFFFFFu, 0xC86432u);
        EXPECT_GE(spark.initial.size.x, 0.1f * width - 1e-6f);
        EXPECT_LT(spark.initial.size.x, 0.5f * width + 1e-6f);
        EXPECT_GE(spark.lifetime, 0.8);
        EXPECT_LT(spark.lifetime, 1.2);
        EXPECT_EQ(spark.positionTween.b, D3DXVECTOR3(0, -10, 0)) << "pulled down by 10";
        const float rise = spark.positionTween.a.y;
        EXPECT_GE(rise, 20 * height / 18 - 5.001f) << "thrown up by 20 to 40 eighteenths of the height";
        EXPECT_LE(rise, 40 * height / 18 + 5.001f);
    }
}

std::vector<catalogue_case_t> ball_nova_cases()
{
    return {
        {"a_nova_stands_its_column_on_its_foot_with_two_rings_and_eight_sparks",
         by_spawn([] { efEffect::SpawnBallNova(nova_point, 3, 6, 0.3, -0.25, false); }), zero_frames(1),
         [](const catalogue_run_t& run) {
             EXPECT_TRUE(run.sounds.empty());
             expect_one_nova(3, 6, 0.3, -0.25, false);
         }},
        {"a_nova_started_aged_keeps_the_depth_test_asked",
         by_spawn([] { efEffect::SpawnBallNova(nova_point, 1, 2, 0.5, 0.04, true); }), zero_frames(1),
         [](const catalogue_run_t&) { expect_one_nova(1, 2, 0.5, 0.04, true); }},
        {"a_diamond_of_one_is_a_single_nova_on_the_point",
         by_spawn([] { efEffect::SpawnBallNovaDiamond(nova_point, 1, 10, 0.0); }), zero_frames(1),
         [](const catalogue_run_t&) { expect_one_nova(4, 8, 0.3, 0.0, false); }},
        {"a_diamond_of_none_makes_nothing",
         by_spawn([] {
             efEffect::SpawnBallNovaDiamond(nova_point, 0, 10, 0.0);
             efEffect::SpawnBallNovaDiamond(nova_point, -3, 10, 0.0);
         }),
         zero_frames(1), [](const catalogue_run_t& run) { EXPECT_EQ(run.last().all_particles(), 0); }},
        {"a_diamond_of_three_sweeps_its_rows_along_z_the_first_rows_aged",
         by_spawn([] { efEffect::SpawnBallNovaDiamond(nova_point, 3, 5, 0.0); }), zero_frames(1),
         [](const catalogue_run_t&) {
             const auto cells = column_ages_by_cell(0.5f);
             ASSERT_EQ(cells.size(), 13u);
             for (const auto& [cell, age] : cells) {
                 EXPECT_LE(std::abs(cell.first) + std::abs(cell.second), 2);
                 EXPECT_NEAR(age, -0.02 * cell.second, 1e-12) << cell.first << "," << cell.second;
             }
             EXPECT_NEAR(cells.at({0, -2}), 0.04, 1e-12) << "row -2 born 0.04 s into its envelopes";
             for (const CBillboard* column : nova_columns())
                 EXPECT_EQ(column->initial.size, D3DXVECTOR2(2 * 4 * 0.5f, 0)) << "twice the nova's width";
         }},
        {"a_diamond_of_four_waits_its_delay_row_by_row",
         by_spawn([] { efEffect::SpawnBallNovaDiamond(nova_point, 4, 10, 0.2); }), zero_frames(1),
         [](const catalogue_run_t&) {
             const auto cells = column_ages_by_cell(1.0f);
             ASSERT_EQ(cells.size(), 25u);
             EXPECT_NEAR(cells.at({0, -3}), -0.14, 1e-12);
             EXPECT_NEAR(cells.at({0, 3}), -0.26, 1e-12);
         }},
        {"a_square_is_the_nine_cells_around_the_point",
         by_spawn([] { efEffect::SpawnBallNovaSquare(nova_point, 10, 0.2); }), zero_frames(1),
         [](const catalogue_run_t&) {
             const auto cells = column_ages_by_cell(1.0f);
             ASSERT_EQ(cells.size(), 9u);
             EXPECT_TRUE(cells.count({1, 1}) && cells.count({-1, -1}) && cells.count({1, -1}));
             EXPECT_NEAR(cells.at({1, -1}), -0.18, 1e-12);
         }},
        {"the_nova_strike_of_55_lays_a_diamond_a_rotate_hit_and_its_sounds", by_request(nova_request(55, 10)),
         zero_frames(1),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(column_ages_by_cell(1.0f).size(), 13u);
             EXPECT_EQ(registered_of<efEffect::CRotateHit>().size(), 1u);
             EXPECT_EQ(run.sounds, strike_sounds);
         }},
        {"the_nova_strike_of_381_is_55s", by_request(nova_request(381, 5)), zero_frames(1),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(column_ages_by_cell(0.5f).size(), 13u);
             EXPECT_EQ(run.sounds, strike_sounds);
         }},
        {"id_543_lays_two_novas_0_02_s_apart", by_request(nova_request(543, 4)), zero_frames(1),
         [](const catalogue_run_t&) {
             const std::vector<const CBillboard*> found = nova_columns();
             ASSERT_EQ(found.size(), 2u);
             EXPECT_DOUBLE_EQ(found[0]->age, 0.0);
             EXPECT_DOUBLE_EQ(found[1]->age, -0.02);
             EXPECT_EQ(found[0]->initial.size, D3DXVECTOR2(6, 0));
             EXPECT_FALSE(found[0]->depthTest);
         }},
        {"id_580_walks_its_outline_twice_from_0_04_to_0_536_s", by_request(nova_request(580, 1)), zero_frames(1),
         [](const catalogue_run_t&) {
             std::map<std::pair<int, int>, std::vector<double>> outline;
             for (const CBillboard* column : nova_columns()) {
                 const D3DXVECTOR3 off = column->initial.position - nova_point;
                 if (std::max(std::abs(off.x), std::abs(off.z)) > 9.5f)
                     outline[{int(std::lround(off.x)), int(std::lround(off.z))}].push_back(-column->age);
             }
             ASSERT_EQ(outline.size(), 16u);
             std::vector<double> starts;
             for (const auto& [point, times] : outline) {
                 ASSERT_EQ(times.size(), 2u) << "two per point";
                 EXPECT_NEAR(times[1] - times[0], 16 * 0.016, 1e-12);
                 starts.insert(starts.end(), times.begin(), times.end());
             }
             std::sort(starts.begin(), starts.end());
             EXPECT_NEAR(starts.front(), 0.04, 1e-12);
             EXPECT_NEAR(starts.back(), 0.536, 1e-12);
             ASSERT_EQ(outline.at({10, 0}).size(), 2u);
             EXPECT_NEAR(outline.at({10, 0})[0], 0.04, 1e-12) << "the walk starts on the +x side";
             EXPECT_NEAR(outline.at({10, -5})[0], 0.056, 1e-12) << "and turns towards -z";
         }},
        {"id_409_stands_a_depth_tested_nova_over_its_crush", by_request(nova_request(409, 12)), zero_frames(1),
         [](const catalogue_run_t& run) {
             const std::vector<const CBillboard*> found = nova_columns();
             ASSERT_EQ(found.size(), 1u);
             EXPECT_TRUE(found[0]->depthTest);
             EXPECT_EQ(found[0]->initial.size, D3DXVECTOR2(2 * 4.8f, 0));
             int crushRings = 0;
             for (const CBillboard* p : laid_in(5))
                 crushRings += p->initial.colour == 0xF0C86432u && p->lifetime == 1.5;
             EXPECT_EQ(crushRings, 1) << "the crush's opening ring";
             EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef060", "ef061"}));
         }},
        {"novas_of_scale_0_and_below_stay_finite",
         by_spawn([] {
             efEffect::SpawnBallNovaDiamond(nova_point, 3, 0, 0.0);
             efEffect::SpawnBallNovaSquare(nova_point, -2, 0.0);
             efEffect::SpawnNovaStrike(nova_point, 0);
         }),
         steady_frames(40), [](const catalogue_run_t&) {
             for (const CBillboard* p : laid_in(5)) {
                 EXPECT_TRUE(std::isfinite(p->current.size.x) && std::isfinite(p->current.size.y));
                 EXPECT_TRUE(std::isfinite(p->current.position.x) && std::isfinite(p->current.position.y) &&
                             std::isfinite(p->current.position.z));
             }
         }},
    };
}

class BallNovaTest : public CatalogueCaseTest {};

TEST_P(BallNovaTest, Run) { run_case(); }

INSTANTIATE_TEST_SUITE_P(Catalogue, BallNovaTest, testing::ValuesIn(ball_nova_cases()), case_name);

} // namespace
} // namespace orvane::test
