// The fields of crushing rocks: each rock sunk by its own height under its cell, 410's centre rock
// 1.5 times as high as its four neighbours over a depth-tested nova each, its rows' novas 0.02 s
// apart and its rocks and novas waiting the delay; 411's thirteen and 56's twenty-five rocks all
// at once, 56's outer ring a quarter of its centre's height; each field's sounds; a scale of 0
// stacking rocks of no height on the centre.
#include "hits/laid_particles.h"
#include "hits/nova_columns.h"
#include "kit/catalogue_kit.h"
#include "kit/written_model.h"

#include "effect/catalogue/elements/crush.h"
#include "effect/catalogue/elements/crush_fields.h"
#include "effect/registry/frame_loops.h"

#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace orvane::test {
namespace {

const D3DXVECTOR3 field_centre(2, 1, -3);
const std::vector<std::string> rumble{"ef073", "ef810", "ef803", "ef806"};

SEffectRequest field_request(std::int32_t id, float scale)
{
    SEffectRequest request = plain_request(id);
    request.position = field_centre;
    request.scale = scale;
    return request;
}

using field_cell_t = std::pair<int, int>;

// The rocks' heights by their cell (column, row) of a grid 5 units of `unit` apart, read from each
// crush's opening ground ring (a unit above the crush, ten heights wide).
std::map<field_cell_t, float> rock_heights(float unit)
{
    std::map<field_cell_t, float> rocks;
    for (const CBillboard* particle : laid_in(5)) {
        if (!dynamic_cast<const CPrimitive*>(particle) || particle->initial.colour != 0xF0C86432u ||
            particle->lifetime != 1.5)
            continue;
        const D3DXVECTOR3 off = particle->initial.position - field_centre;
        const float h = particle->sizeTween.a.x / 10.0f;
        EXPECT_NEAR(off.y, 1.0f - h, 1e-5f) << "sunk by its own height";
        const field_cell_t cell{int(std::lround(off.x / (5 * unit))), int(std::lround(off.z / (5 * unit)))};
        EXPECT_EQ(rocks.count(cell), 0u);
        rocks[cell] = h;
    }
    return rocks;
}

// Every rock of ring k = |a| + |b| is `base - 0.5 k` units high.
void expect_rings(const std::map<field_cell_t, float>& rocks, float unit, float base, int reach)
{
    for (const auto& [cell, h] : rocks) {
        const int k = std::abs(cell.first) + std::abs(cell.second);
        EXPECT_LE(k, reach);
        EXPECT_NEAR(h, unit * (base - 0.5f * float(k)), 1e-5f) << cell.first << "," << cell.second;
    }
}

void expect_all_start_now()
{
    for (const efEffect::CCrush* crush : registered_of<efEffect::CCrush>())
        EXPECT_EQ(crush->time, 0.0);
    EXPECT_TRUE(nova_columns().empty());
}

std::vector<catalogue_case_t> crush_field_cases()
{
    return {
        {"410_raises_five_rocks_the_centre_one_and_a_half_times_as_high", by_request(field_request(410, 12)),
         zero_frames(1),
         [](const catalogue_run_t& run) {
             const auto rocks = rock_heights(1.2f);
             ASSERT_EQ(rocks.size(), 5u);
             EXPECT_FLOAT_EQ(rocks.at({0, 0}), 1.5f);
             for (const field_cell_t& cell : {field_cell_t{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
                 EXPECT_FLOAT_EQ(rocks.at(cell), 1.0f);
             for (const efEffect::CCrush* crush : registered_of<efEffect::CCrush>())
                 EXPECT_NE(crush->held_model(), nullptr) << "each holds the crush_break mesh";
             EXPECT_EQ(run.sounds, rumble) << "the handler's, after the field";
         }},
        {"410_stands_a_depth_tested_nova_under_each_rock_rows_0_02_s_apart",
         by_spawn([] { efEffect::SpawnCrush_410(field_centre, 10, 0.0); }), zero_frames(1),
         [](const catalogue_run_t& run) {
             EXPECT_TRUE(run.sounds.empty()) << "the spawner is silent";
             const std::vector<const CBillboard*> columns = nova_columns();
             ASSERT_EQ(columns.size(), 5u);
             for (const CBillboard* column : columns) {
                 EXPECT_TRUE(column->depthTest);
                 EXPECT_EQ(column->initial.size, D3DXVECTOR2(8, 0));
                 const float row = (column->initial.position.z - field_centre.z) / 5.0f;
                 EXPECT_NEAR(column->age, -0.02 * double(row), 1e-6);
             }
         }},
        {"410_with_a_delay_holds_back_its_rocks_and_novas",
         by_spawn([] { efEffect::SpawnCrush_410(field_centre, 10, 0.3); }), zero_frames(1),
         [](const catalogue_run_t&) {
             ASSERT_EQ(registered_of<efEffect::CCrush>().size(), 5u);
             for (const efEffect::CCrush* crush : registered_of<efEffect::CCrush>())
                 EXPECT_DOUBLE_EQ(crush->time, -0.3);
             for (const CBillboard* column : nova_columns()) {
                 const float row = (column->initial.position.z - field_centre.z) / 5.0f;
                 EXPECT_NEAR(column->age, -0.02 * double(row) - 0.3, 1e-6);
             }
         }},
        {"411_raises_thirteen_rocks_at_once_then_rumbles", by_request(field_request(411, 10)), zero_frames(1),
         [](const catalogue_run_t& run) {
             const auto rocks = rock_heights(1.0f);
             EXPECT_EQ(rocks.size(), 13u);
             expect_rings(rocks, 1.0f, 1.5f, 2);
             expect_all_start_now();
             EXPECT_EQ(run.sounds, rumble);
         }},
        {"56_raises_twenty_five_rocks_its_outer_ring_a_quarter_of_the_centre", by_request(field_request(56, 12)),
         zero_frames(1),
         [](const catalogue_run_t& run) {
             const auto rocks = rock_heights(1.0f);
             EXPECT_EQ(rocks.size(), 25u);
             expect_rings(rocks, 1.0f, 2.0f, 3);
             EXPECT_FLOAT_EQ(rocks.at({0, 3}), rocks.at({0, 0}) / 4);
             expect_all_start_now();
             std::vector<std::string> sounds{"ef077 after 0 at 90"};
             sounds.insert(sounds.end(), rumble.begin(), rumble.end());
             EXPECT_EQ(run.sounds, sounds);
         }},
        {"380_is_56s_field", by_request(field_request(380, 6)), zero_frames(1),
         [](const catalogue_run_t&) {
             const auto rocks = rock_heights(0.5f);
             EXPECT_EQ(rocks.size(), 25u);
             expect_rings(rocks, 0.5f, 2.0f, 3);
         }},
        {"a_scale_of_0_stacks_rocks_of_no_height_on_the_centre",
         by_spawn([] {
             efEffect::SpawnCrush_410(field_centre, 0, 0.0);
             efEffect::SpawnCrush_411(field_centre, 0);
             efEffect::SpawnCrush_56(field_centre, 0);
         }),
         zero_frames(1), [](const catalogue_run_t& run) {
             EXPECT_EQ(registered_of<efEffect::CCrush>().size(), 5u + 13u + 25u);
             int rings = 0;
             for (const CBillboard* p : laid_in(5))
                 if (dynamic_cast<const CPrimitive*>(p) && p->initial.colour == 0xF0C86432u && p->lifetime == 1.5) {
                     ++rings;
                     expect_near_point(p->initial.position, field_centre + D3DXVECTOR3(0, 1, 0));
                     EXPECT_EQ(p->sizeTween.a, D3DXVECTOR2(0, 0));
                 }
             EXPECT_EQ(rings, 43);
             EXPECT_EQ(run.sounds.size(), 9u) << "the sounds do not change";
         }},
        {"fields_of_scale_0_and_below_stay_finite",
         by_spawn([] {
             efEffect::SpawnCrush_410(field_centre, 0, 0.0);
             efEffect::SpawnCrush_411(field_centre, -3);
             efEffect::SpawnCrush_56(field_centre, 0);
         }),
         steady_frames(30), [](const catalogue_run_t&) {
             for (const CBillboard* p : laid_in(5)) {
                 EXPECT_TRUE(std::isfinite(p->current.position.x) && std::isfinite(p->current.position.y) &&
                             std::isfinite(p->current.position.z));
                 EXPECT_TRUE(std::isfinite(p->current.size.x) && std::isfinite(p->current.size.y));
             }
         }},
    };
}

// The rocks' "crush_break" mesh, so that every rock holds one and runs its course.
class CrushFieldTest : public CatalogueCaseTest {
protected:
    void SetUp() override
    {
        CatalogueCaseTest::SetUp();
        written = std::make_unique<written_box_model_t>("mesh/obj/crush_break.x", "box -1 0 -1 1 2 1 120 110 100\n");
    }
    void TearDown() override
    {
        ClearEffects();
        written.reset();
        CatalogueCaseTest::TearDown();
    }

    std::unique_ptr<written_box_model_t> written;
};

TEST_P(CrushFieldTest, Run) { run_case(); }

INSTANTIATE_TEST_SUITE_P(Catalogue, CrushFieldTest, testing::ValuesIn(crush_field_cases()), case_name);

} // namespace
} // namespace orvane::test
