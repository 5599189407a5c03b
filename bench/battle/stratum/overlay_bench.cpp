// The floor grid's projection and culling on a 160 × 160 floor (rooms of 9 × 9 cells between
// rock lines) after every camera move, against only transforming the same edge vertices to the
// screen: the plain floor of the work. On the null device, with the camera over one corner so
// that part of the grid is culled.
#include "battle/stratum/grid.h"
#include "battle/stratum/overlay_geometry.h"
#include "battle/stratum/overlay_lines.h"
#include "device/d3d/app/d3d_app.h"
#include "device/d3d/app/screen_projection.h"
#include "device/d3d/draw/graphic_context.h"
#include "platform/d3d9/present_parameters.h"

#include <benchmark/benchmark.h>

#include <numbers>

namespace {

using namespace orvane::stratum;

constexpr std::int32_t side = 160;

struct grid_setup {
    grid_setup()
    {
        orvane::platform::d3d9::set_backend(orvane::platform::d3d9::backend_t::null);
        D3DApp::CreateDirect3D(false);
        D3DPRESENT_PARAMETERS params = orvane::platform::d3d9::make_present_parameters({.width = 640, .height = 480});
        D3D_GetApp()->SetDevice(&params, D3DDEVTYPE_HAL);
        D3D_SetPerspective(std::numbers::pi_v<float> / 4, 640.0f / 480.0f, 1.0f, 2000.0f);
        set_grid_size(side, side);
        for (std::int32_t y = 0; y < side; ++y)
            for (std::int32_t x = 0; x < side; ++x) {
                const bool rock = x % 10 == 0 || y % 10 == 0;
                cells.emplace_back(-1, rock ? ROGUE::SCell::kind_rock : ROGUE::SCell::kind_room, rock ? 0 : 1, !rock);
            }
        edges = std::make_shared<const implement_t::vertex_list>(grid_edges({cells, {}, {}}));
        grid = std::make_unique<implement_t::base_line_t>(edges, 2, 0xFFFFFFFF, 0, 1.0f);
    }
    ~grid_setup()
    {
        grid.reset();
        set_grid_size(0, 0);
        D3DApp::Release();
    }
    std::vector<ROGUE::SCell> cells;
    implement_t::source_ptr edges;
    std::unique_ptr<implement_t::base_line_t> grid;
};

grid_setup& setup()
{
    static grid_setup made;
    return made;
}

// Two camera places over the floor's north-west quarter, taken in turn.
void move_camera(int turn)
{
    const D3DXVECTOR3 target{-200.0f + float(turn % 2), 0, 200};
    D3D_SetCamera(target + D3DXVECTOR3(0, 150, -60), target, {0, 1, 0});
}

void grid_prepare_after_camera_move(benchmark::State& state)
{
    grid_setup& made = setup();
    orvane::graphic::context_t context = orvane::graphic::make_root_context();
    int turn = 0;
    for (auto _ : state) {
        move_camera(++turn);
        made.grid->prepare(context);
        benchmark::DoNotOptimize(made.grid->visible().data());
    }
    state.counters["vertices"] = double(made.edges->size());
    state.counters["visible"] = double(made.grid->visible().size());
}
BENCHMARK(grid_prepare_after_camera_move);

void transform_edges_only(benchmark::State& state)
{
    grid_setup& made = setup();
    std::vector<D3DXVECTOR3> screen(made.edges->size());
    int turn = 0;
    for (auto _ : state) {
        move_camera(++turn);
        D3DScreenProjection camera;
        D3D_GetScreenProjection(camera);
        for (std::size_t k = 0; k < screen.size(); ++k)
            D3DXVec3TransformCoord(&screen[k], &(*made.edges)[k], &camera.view_projection);
        benchmark::DoNotOptimize(screen.data());
    }
}
BENCHMARK(transform_edges_only);

} // namespace
