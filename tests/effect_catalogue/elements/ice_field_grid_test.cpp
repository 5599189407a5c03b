// The ice field's crystals, their timings and leans, the ice tower's levels, and the lightning
// grids: cells by size and shape, bolts per cell, the ground flash's width and alpha, the ids'
// positions and sounds, and a grid size beyond the flash's table bounded with one log line.
#include "kit/catalogue_kit.h"

#include "effect/catalogue/elements/ice_field.h"
#include "effect/catalogue/elements/lightning_grid.h"
#include "effect/lightning/thunder.h"
#include "effect/lightning/thunder_ball.h"
#include "effect/toolkit/effect_model.h"
#include "foundation/log/log.h"
#include "hits/laid_particles.h"

#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

namespace orvane::test {
namespace {

const D3DXVECTOR3 field_point(1, 2, 3);

SEffectRequest field_request(std::int32_t id, float scale, float param1 = 0.0f, float param2 = 0.0f)
{
    SEffectRequest request = plain_request(id);
    request.position = field_point;
    request.scale = scale;
    request.param1.f = param1;
    request.param2.f = param2;
    return request;
}

// The ground flashes: "circle_11" rings of 0.7 s in group 5.
std::vector<const CBillboard*> ground_flashes()
{
    std::vector<const CBillboard*> flashes;
    for (const CBillboard* p : laid_in(5))
        if (p->lifetime == 0.7 && p->sizeTween.ease == &EaseSqrt)
            flashes.push_back(p);
    return flashes;
}

std::vector<const ::CLightningVolt*> grid_bolts()
{
    return registered_of<::CLightningVolt>();
}

struct grid_t {
    std::string name;
    std::int32_t n;
    bool diamond;
    std::size_t cells;
    std::uint32_t alpha;
};

catalogue_case_t grid_case(const grid_t& row)
{
    return {"grid_" + row.name,
            by_spawn([row] { efEffect::SpawnLightningGrid(field_point, row.n, 1.0f, false, row.diamond, 0.5f, 5.0f, false, 0.25); }),
            zero_frames(1),
            [row](const catalogue_run_t&) {
                const auto flashes = ground_flashes();
                ASSERT_EQ(flashes.size(), row.cells);
                EXPECT_EQ(grid_bolts().size(), row.cells * (row.diamond ? 3 : 2));
                EXPECT_EQ(registered_of<CThunderBall>().size(), row.cells);
                for (const CBillboard* flash : flashes) {
                    EXPECT_EQ(flash->initial.colour, row.alpha << 24 | 0xC86432u) << "orange when not blue";
                    EXPECT_DOUBLE_EQ(flash->age, -0.25);
                    const D3DXVECTOR3 d = flash->initial.position - field_point;
                    EXPECT_EQ(d.y, 0.0f);
                    const float steps = std::fabs(d.x / 5.0f) + std::fabs(d.z / 5.0f);
                    EXPECT_LE(std::max(std::fabs(d.x), std::fabs(d.z)), 5.0f * float(row.n - 1) + 1e-4f);
                    if (row.diamond)
                        EXPECT_LE(steps, float(row.n - 1) + 1e-4f);
                }
                for (const ::CLightningVolt* bolt : grid_bolts()) {
                    EXPECT_EQ(bolt->start.y, field_point.y + 40.0f) << "from the sky";
                    EXPECT_EQ(bolt->end.y, field_point.y);
                    EXPECT_TRUE(bolt->taperEnds);
                    EXPECT_DOUBLE_EQ(bolt->time, -0.25);
                }
            }};
}

// How many lines of the log hold the text.
std::size_t log_lines_with(const std::string& text)
{
    const std::string log = read_log_file().value_or("");
    std::size_t count = 0;
    for (std::size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1))
        ++count;
    return count;
}

std::vector<catalogue_case_t> ice_field_grid_cases()
{
    std::vector<catalogue_case_t> cases{
        {"the_ice_field_of_48", by_request(field_request(48, 3.0f)), zero_frames(1),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef376", "ef051", "ef095 after 0.8 at 100",
                                                             "ef376 after 0.8 at 100"}));
             const auto crystals = registered_models();
             ASSERT_EQ(crystals.size(), 9u);
             const D3DXVECTOR3 offsets[] = {{0, 0, 0},  {0, 0, 4},   {0, 0, -4}, {4, 0, 0}, {-4, 0, 0},
                                            {2, 0, -2}, {-2, 0, 2}, {-2, 0, -2}, {2, 0, 2}};
             for (std::size_t i = 0; i < crystals.size(); ++i) {
                 EXPECT_NEAR(crystals[i]->lifetime, 0.8 - 0.01 * double(i), 1e-12);
                 expect_near_point(crystals[i]->start.position, field_point + offsets[i]);
                 EXPECT_NEAR(crystals[i]->scaleTween.a.y, 14.4f, 1e-4f) << "24 s high, s 0.6";
                 // Leaning outwards by the offset over 14 up.
                 D3DXVECTOR3 lean(offsets[i].x, 14.0f, offsets[i].z);
                 D3DXVec3Normalize(&lean, &lean);
                 expect_near_point(crystals[i]->axis, lean);
             }
             EXPECT_NEAR(crystals[8]->lifetime, 0.72, 1e-12) << "all nine within 0.08 s";
             // Four swirls a cell with the wind factor 0.9.
             std::size_t swirls = 0;
             for (const CBillboard* p : laid_in(2))
                 swirls += dynamic_cast<const CPrimitive*>(p) != nullptr;
             EXPECT_EQ(swirls, 36u);
         }},
        {"the_ice_tower_of_50", by_request(field_request(50, 7.0f)), zero_frames(1),
         [](const catalogue_run_t& run) {
             const auto crystals = registered_models();
             ASSERT_EQ(crystals.size(), 45u);
             for (std::size_t k = 0; k < crystals.size(); ++k) {
                 const std::size_t level = k / 9, cell = k % 9;
                 EXPECT_NEAR(crystals[k]->time, -0.1 * double(level), 1e-12);
                 EXPECT_FLOAT_EQ(crystals[k]->start.position.y, field_point.y + 4.0f * float(level));
                 // The request's scale is not used: h = 0.5, the bottom 1.5 h.
                 EXPECT_NEAR(crystals[k]->scaleTween.a.y, level == 0 ? 18.0f : 12.0f, 1e-4f);
                 if (cell == 1) {
                     // Leaning out along +z, turned by a quarter turn's half: along the diagonal.
                     const float lean = level == 0 ? 2.5f : 1.0f;
                     D3DXVECTOR3 axis(0, 14, 4 * lean);
                     D3DXVec3Normalize(&axis, &axis);
                     const float across = axis.z * std::sin(std::numbers::pi_v<float> / 4.0f);
                     EXPECT_NEAR(std::fabs(crystals[k]->axis.x), across, 1e-5f);
                     EXPECT_NEAR(std::fabs(crystals[k]->axis.z), across, 1e-5f);
                     EXPECT_NEAR(crystals[k]->axis.y, axis.y, 1e-5f);
                 }
             }
             EXPECT_EQ(run.sounds[0], "ef376");
             EXPECT_EQ(run.sounds[4], "ef806 after 0.8 at 100") << "after the bottom field's four";
             EXPECT_EQ(run.sounds[5], "ef803 after 0.8 at 100");
             EXPECT_EQ(run.sounds.size(), 2u + 5u * 4u);
         }},
        {"the_diamond_of_412_strikes_five_cells_three_bolts_each", by_request(field_request(412, 1.0f)),
         zero_frames(1),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef153", "ef931"}));
             const auto flashes = ground_flashes();
             ASSERT_EQ(flashes.size(), 5u);
             EXPECT_EQ(grid_bolts().size(), 15u);
             for (const CBillboard* flash : flashes) {
                 EXPECT_EQ(flash->initial.colour, 0x806464C8u) << "blue, the alpha of a grid of 2";
                 EXPECT_FLOAT_EQ(flash->sizeTween.a.x, 5.0f * 1.6f * 1.6f);
             }
         }},
        {"scale_two_reaches_twenty_units", by_request(field_request(53, 7.0f)), zero_frames(1),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef153", "ef931", "ef930", "ef803"}));
             const auto flashes = ground_flashes();
             ASSERT_EQ(flashes.size(), 13u) << "a diamond of 3";
             EXPECT_FLOAT_EQ(flashes[0]->sizeTween.a.x, 20.0f);
             EXPECT_EQ(flashes[0]->initial.colour >> 24, 0x60u);
         }},
    };
    for (const grid_t& row : {grid_t{"of_one_strikes_one_cell", 1, false, 1, 0xB4},
                              grid_t{"of_none_strikes_nothing", 0, false, 0, 0},
                              grid_t{"of_a_negative_size_strikes_nothing", -3, true, 0, 0},
                              grid_t{"square_of_four", 4, false, 49, 0x40},
                              grid_t{"diamond_of_four", 4, true, 25, 0x40},
                              grid_t{"square_of_six", 6, false, 121, 0x20}})
        cases.push_back(grid_case(row));
    // 51 to 54 at the request's position; 52 and 54 with the size, scale and shape of the request.
    struct grid_id_t {
        std::int32_t id;
        float param1, param2, scale;
        std::size_t cells;
        float width;
        std::vector<std::string> sounds;
    };
    const std::vector<std::string> sounds51{"ef153", "ef931", "ef930b after 0 at 95"};
    const std::vector<std::string> sounds53{"ef153", "ef931", "ef930", "ef803"};
    for (const grid_id_t& row : {grid_id_t{51, 0, 0, 7, 13, 5 * 1.6f * 1.6f, sounds51},
                                 grid_id_t{52, 2.9f, 1, 3, 5, 45, sounds51},
                                 grid_id_t{52, 2.0f, 0, 1, 9, 5, sounds51},
                                 grid_id_t{53, 0, 0, 7, 13, 20, sounds53},
                                 grid_id_t{54, 3.0f, 0, 2, 25, 20, sounds53}})
        cases.push_back({"id_" + std::to_string(row.id) + "_of_" + std::to_string(row.cells) + "_cells",
                         by_request(field_request(row.id, row.scale, row.param1, row.param2)), zero_frames(1),
                         [row](const catalogue_run_t& run) {
                             EXPECT_EQ(run.sounds, row.sounds);
                             const auto flashes = ground_flashes();
                             ASSERT_EQ(flashes.size(), row.cells);
                             EXPECT_FLOAT_EQ(flashes[flashes.size() / 2]->sizeTween.a.x, row.width);
                             EXPECT_EQ(flashes[flashes.size() / 2]->initial.position, field_point) << "the middle cell";
                         }});
    return cases;
}

class IceFieldGridCases : public CatalogueCaseTest {};
TEST_P(IceFieldGridCases, Run) { run_case(); }
INSTANTIATE_TEST_SUITE_P(Catalogue, IceFieldGridCases, testing::ValuesIn(ice_field_grid_cases()), case_name);

class IceFieldGridFrames : public CatalogueKitTest {};

// A grid size far above 6, one no integer holds and NaN: the first two are bounded to a square of
// 6 (121 cells, the alpha of 6) with one log line each, NaN strikes nothing and logs nothing.
TEST_F(IceFieldGridFrames, AnOversizedGridOf52IsBoundedWithOneLogLine)
{
    log_enabled = 1;
    const std::string line = "efEffect::SpawnLightningGrid: a grid of ";
    struct oversized_t {
        float param1;
        std::size_t cells;
        std::size_t lines;
    };
    for (const oversized_t& row : {oversized_t{1000.0f, 121, 1}, oversized_t{3e38f, 121, 1},
                                   oversized_t{std::numeric_limits<float>::quiet_NaN(), 0, 0}}) {
        const std::size_t before = log_lines_with(line);
        this->run(by_request(field_request(52, 1.0f, row.param1)), zero_frames(1));
        EXPECT_EQ(ground_flashes().size(), row.cells) << row.param1;
        EXPECT_EQ(log_lines_with(line) - before, row.lines) << row.param1;
        for (const CBillboard* flash : ground_flashes())
            EXPECT_EQ(flash->initial.colour >> 24, 0x20u);
        reset_effect_engine();
    }
}

} // namespace
} // namespace orvane::test
