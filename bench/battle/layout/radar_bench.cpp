// The radar's open map redrawn whole on a 160 × 160 floor (rooms of 9 × 9 cells between rock
// lines) with half its cells flagged, against filling the same two textures whole with one
// ColorFill each: the plain floor of the work, on the null device where fills are memory writes.
// Beside them, one step's sight: a room's 81 cells lit as a list, redrawn around them only
// against the whole redraw the same step would otherwise cost.
#include "battle/layout/rogue_map.h"
#include "device/d3d/app/d3d_app.h"
#include "device/d3d/resources/d3d_texture.h"
#include "platform/d3d9/present_parameters.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr std::int32_t side = 160;

struct radar_setup {
    radar_setup()
    {
        orvane::platform::d3d9::set_backend(orvane::platform::d3d9::backend_t::null);
        D3DApp::CreateDirect3D(false);
        D3DPRESENT_PARAMETERS params = orvane::platform::d3d9::make_present_parameters({.width = 640, .height = 480});
        D3D_GetApp()->SetDevice(&params, D3DDEVTYPE_HAL);
        map.floor_width = map.floor_height = side;
        for (std::int32_t y = 0; y < side; ++y)
            for (std::int32_t x = 0; x < side; ++x) {
                const bool rock = x % 10 == 0 || y % 10 == 0;
                const std::uint32_t flags = y % 2 ? 0u : x % 4 == 0 ? ROGUE::SCell::flag_lit : ROGUE::SCell::flag_explored;
                map.cells.emplace_back(-1, rock ? ROGUE::SCell::kind_rock : ROGUE::SCell::kind_room, rock ? 0 : 1,
                                       !rock, flags);
            }
        map.build_radar_map(0, true);
    }
    ~radar_setup()
    {
        map.release_radar_textures();
        D3DApp::Release();
    }
    ROGUE::CRogueMap map;
};

radar_setup& setup()
{
    static radar_setup made;
    return made;
}

void update_radar_map(benchmark::State& state)
{
    ROGUE::CRogueMap& map = setup().map;
    for (auto _ : state)
        map.update_radar_map();
    state.counters["cells"] = double(side) * side;
}
BENCHMARK(update_radar_map);

// The cells of the room at (1, 1) .. (9, 9).
std::vector<std::int32_t> one_room()
{
    std::vector<std::int32_t> cells;
    for (std::int32_t y = 1; y < 10; ++y)
        for (std::int32_t x = 1; x < 10; ++x)
            cells.push_back(y * side + x);
    return cells;
}

void update_radar_cells_of_a_room(benchmark::State& state)
{
    ROGUE::CRogueMap& map = setup().map;
    const std::vector<std::int32_t> cells = one_room();
    for (auto _ : state)
        map.update_radar_cells(cells);
    state.counters["cells"] = double(cells.size());
}
BENCHMARK(update_radar_cells_of_a_room);

void fill_both_textures_whole(benchmark::State& state)
{
    ROGUE::CRogueMap& map = setup().map;
    for (auto _ : state) {
        map.radar_map->ColorFill(nullptr, 0);
        map.open_map->ColorFill(nullptr, 0);
    }
}
BENCHMARK(fill_both_textures_whole);

} // namespace
