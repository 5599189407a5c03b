// The crush barrage of id 88: thirteen crushes k below the ground of the centre and the outer ring,
// lightning on the eight cells of the middle ring and nothing on the four next to the centre, the
// same layout whatever the scale and target, everything but the opening pieces 0.3 s late.
#include "hits/laid_particles.h"
#include "kit/catalogue_kit.h"

#include "effect/catalogue/elements/crush.h"
#include "effect/lightning/thunder.h"
#include "effect/lightning/thunder_ball.h"

#include <cmath>
#include <set>
#include <utility>

namespace orvane::test {
namespace {

const D3DXVECTOR3 barrage_centre(2, 1, -3);

catalogue_start_t barrage_request(float scale, const D3DXVECTOR3& target)
{
    SEffectRequest request = plain_request(88);
    request.position = barrage_centre;
    request.scale = scale;
    request.target = target;
    return by_request(request);
}

using barrage_cell_t = std::pair<int, int>;

// The crushes' ground rings, a unit above each crush: their cells (column, row) by the rock's size.
std::set<std::pair<barrage_cell_t, float>> crush_cells()
{
    std::set<std::pair<barrage_cell_t, float>> cells;
    for (const CBillboard* particle : laid_in(5)) {
        if (!dynamic_cast<const CPrimitive*>(particle) || particle->initial.colour != 0xF0C86432u ||
            particle->lifetime != 1.5)
            continue;
        const D3DXVECTOR3 off = particle->initial.position - barrage_centre;
        const float k = particle->sizeTween.a.x / 10.0f;
        EXPECT_NEAR(off.y, 1.0f - k, 1e-5f) << "the rock k below the ground, its ring a unit above it";
        cells.insert({{int(std::lround(off.x / 5.0f)), int(std::lround(off.z / 5.0f))}, k});
    }
    return cells;
}

std::set<barrage_cell_t> bolt_cells()
{
    std::set<barrage_cell_t> cells;
    for (const CLightningVolt* bolt : registered_of<CLightningVolt>()) {
        EXPECT_NEAR(bolt->time, -0.3, 1e-12);
        EXPECT_FLOAT_EQ(bolt->start.y - bolt->end.y, 40.0f);
        EXPECT_FLOAT_EQ(bolt->end.y, barrage_centre.y);
        EXPECT_TRUE(bolt->taperEnds);
        cells.insert({int(std::lround((bolt->end.x - barrage_centre.x) / 5.0f)),
                      int(std::lround((bolt->end.z - barrage_centre.z) / 5.0f))});
    }
    return cells;
}

void expect_barrage_layout(const catalogue_run_t& run)
{
    std::set<std::pair<barrage_cell_t, float>> crushes;
    std::set<barrage_cell_t> lightning;
    for (int a = -3; a <= 3; ++a)
        for (int b = -3; b <= 3; ++b) {
            const int m = std::abs(a) + std::abs(b);
            if (m == 0)
                crushes.insert({{b, a}, 1.2f});
            else if (m == 3)
                crushes.insert({{b, a}, 0.8f});
            else if (m == 2)
                lightning.insert({b, a});
        }
    ASSERT_EQ(crushes.size(), 13u);
    ASSERT_EQ(lightning.size(), 8u);
    EXPECT_EQ(registered_of<efEffect::CCrush>().size(), 13u);
    for (const efEffect::CCrush* crush : registered_of<efEffect::CCrush>())
        EXPECT_NEAR(crush->time, -0.3, 1e-12);
    EXPECT_EQ(crush_cells(), crushes);
    EXPECT_EQ(registered_of<CLightningVolt>().size(), 3u * 8u);
    EXPECT_EQ(bolt_cells(), lightning);
    EXPECT_EQ(run.last().thunder_balls, 8);
}

std::vector<catalogue_case_t> barrage_cases()
{
    return {
        {"thirteen_crushes_and_eight_cells_of_lightning", barrage_request(1, D3DXVECTOR3(0, 0, 0)), zero_frames(1),
         [](const catalogue_run_t& run) {
             expect_barrage_layout(run);
             const std::vector<std::string> ending{
                 "ef153 after 0.3 at 100", "ef931 after 0.3 at 100", "ef930 after 0.3 at 100",
                 "ef803 after 0.3 at 100", "ef073 after 0.3 at 100", "ef810 after 0.3 at 100",
                 "ef806 after 0.3 at 100", "ef077",                  "ef121"};
             // At its start, after the frost's two sounds (the storm's come with its first update).
             ASSERT_GE(run.sounds.size(), ending.size() + 2);
             EXPECT_EQ(std::vector<std::string>(run.sounds.begin() + 2, run.sounds.begin() + 2 + std::ptrdiff_t(ending.size())),
                       ending);
         }},
        {"the_same_span_at_another_scale_and_target", barrage_request(6, D3DXVECTOR3(30, 4, 9)), zero_frames(1),
         [](const catalogue_run_t& run) { expect_barrage_layout(run); }},
        {"the_same_span_at_scale_zero", barrage_request(0, D3DXVECTOR3(0, 0, 0)), zero_frames(1),
         [](const catalogue_run_t& run) { expect_barrage_layout(run); }},
        {"eight_white_swirls_shrink_to_nothing_a_fifth_apart", barrage_request(1, D3DXVECTOR3(0, 0, 0)), zero_frames(1),
         [](const catalogue_run_t&) {
             std::vector<const CBillboard*> swirls;
             for (const CBillboard* particle : laid_in(2))
                 if (particle->initial.colour == 0x64FFFFFFu && particle->initial.size.x == 30.0f)
                     swirls.push_back(particle);
             ASSERT_EQ(swirls.size(), 8u);
             for (std::size_t i = 0; i < swirls.size(); ++i) {
                 EXPECT_NEAR(swirls[i]->age, -0.2 * double(i), 1e-12);
                 EXPECT_EQ(swirls[i]->sizeTween.a.x, 0.0f);
                 EXPECT_GE(swirls[i]->lifetime, 1.6);
                 EXPECT_LT(swirls[i]->lifetime, 2.0);
             }
         }},
        {"the_barrage_runs_out", barrage_request(1, D3DXVECTOR3(0, 0, 0)), long_frames(20, 0.25),
         [](const catalogue_run_t& run) { EXPECT_EQ(run.last().effects, 0); }},
    };
}

class CrushBarrageCases : public CatalogueCaseTest {};
TEST_P(CrushBarrageCases, Run) { run_case(); }
INSTANTIATE_TEST_SUITE_P(Catalogue, CrushBarrageCases, testing::ValuesIn(barrage_cases()), case_name);

} // namespace
} // namespace orvane::test
