// The merged floor made for a floor of tiles (the argument: 225, 900, 1,800 copies of one tile of
// two boxes, each on a field map of its own, as a floor's load leaves them), as the first draw
// after a floor's load makes it. The plain form beside it does the same copying in one loop over
// a flat array: every copy's vertices taken from the tile and their positions and normals placed,
// without the pieces, their meshes or their faces.
#include "interface/null_device.h"
#include "meshes/mesh_source.h"
#include "scene/field/field_map.h"
#include "scene/field/merged_floor.h"
#include "scene/field/model.h"
#include "support/temp_folder.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

// One box's six faces, four vertices each, with its normals.
std::string box_lines(int first, float x0, float y0, float z0, float x1, float y1, float z1, int material)
{
    struct side_t {
        float n[3];
        float corners[4][3];
    };
    const side_t sides[] = {
        {{0, 1, 0}, {{x0, y1, z0}, {x0, y1, z1}, {x1, y1, z1}, {x1, y1, z0}}},
        {{0, -1, 0}, {{x0, y0, z0}, {x1, y0, z0}, {x1, y0, z1}, {x0, y0, z1}}},
        {{1, 0, 0}, {{x1, y0, z0}, {x1, y1, z0}, {x1, y1, z1}, {x1, y0, z1}}},
        {{-1, 0, 0}, {{x0, y0, z0}, {x0, y0, z1}, {x0, y1, z1}, {x0, y1, z0}}},
        {{0, 0, 1}, {{x0, y0, z1}, {x1, y0, z1}, {x1, y1, z1}, {x0, y1, z1}}},
        {{0, 0, -1}, {{x0, y0, z0}, {x0, y1, z0}, {x1, y1, z0}, {x1, y0, z0}}},
    };
    std::string lines;
    int v = first;
    for (const side_t& side : sides) {
        for (const auto& c : side.corners)
            lines += "vertex " + std::to_string(c[0]) + " " + std::to_string(c[1]) + " " + std::to_string(c[2]) + " " +
                     std::to_string(side.n[0]) + " " + std::to_string(side.n[1]) + " " + std::to_string(side.n[2]) +
                     "\n";
        const std::string m = std::to_string(material);
        lines += "face " + m + " " + std::to_string(v) + " " + std::to_string(v + 1) + " " + std::to_string(v + 2) +
                 "\nface " + m + " " + std::to_string(v) + " " + std::to_string(v + 2) + " " + std::to_string(v + 3) +
                 "\n";
        v += 4;
    }
    return lines;
}

// A tile as the sample's passages have them: a slab of ground and a rock on it.
std::string tile_source()
{
    return "frame Top\nmesh Tile\nmaterial ground 0.8 0.8 0.7 1\nmaterial rock 0.4 0.4 0.4 1\n" +
           box_lines(0, -2.5f, -0.5f, -2.5f, 2.5f, 0, 2.5f, 0) + box_lines(24, -2.5f, 0, -1.5f, 1.5f, 4, 2.5f, 1);
}

class tile_floor_t {
public:
    explicit tile_floor_t(std::size_t count)
    {
        using namespace orvane;
        const std::string path = (folder_.path() / "tile.x").string();
        std::ofstream(path, std::ios::binary) << tools::mesh_model_from_text(tile_source(), "tile.mesh");
        const std::size_t side = 30;
        for (std::size_t i = 0; i < count; ++i) {
            D3DXMATRIX placement;
            D3DXMatrixTranslation(&placement, 5.0f * float(i % side), 0, 5.0f * float(i / side));
            maps_.push_back(new scene::CFieldMap);
            maps_.back()->Load(path.c_str(), nullptr, nullptr, &placement, false);
        }
    }
    ~tile_floor_t()
    {
        for (orvane::scene::CFieldMap* map : maps_)
            map->Release();
    }
    const std::vector<orvane::scene::CFieldMap*>& maps() const { return maps_; }

private:
    orvane::bench::null_device_t device_;
    orvane::test::temp_folder folder_;
    std::vector<orvane::scene::CFieldMap*> maps_;
};

void merged_floor_build(benchmark::State& state)
{
    const tile_floor_t floor(std::size_t(state.range(0)));
    orvane::scene::merged_floor_t& merged = orvane::scene::merged_floor();
    for (auto _ : state) {
        merged.mark_stale();
        merged.refresh();
        benchmark::DoNotOptimize(merged.pieces().data());
    }
    if (merged.pieces().size() != 2)
        state.SkipWithError("the tiles did not merge");
    state.counters["per_copy"] = benchmark::Counter(double(state.range(0)), benchmark::Counter::kIsIterationInvariantRate |
                                                                                benchmark::Counter::kInvert);
}
BENCHMARK(merged_floor_build)->Arg(225)->Arg(900)->Arg(1800)->Unit(benchmark::kMillisecond);

void plain_world_copy(benchmark::State& state)
{
    const tile_floor_t floor(std::size_t(state.range(0)));
    const orvane::scene::CModel& first = *floor.maps().front()->model;
    auto* container = static_cast<D3DMesh*>(first.mesh->root->pMeshContainer);
    const ID3DXMesh& tile = *container->drawn_mesh();
    const std::size_t stride = tile.GetNumBytesPerVertex(), vertices = tile.GetNumVertices();
    using orvane::platform::d3dx::element_offset;
    if (element_offset(tile.elements(), D3DDECLUSAGE_POSITION, 0) != 0 ||
        element_offset(tile.elements(), D3DDECLUSAGE_NORMAL, 0) != int(sizeof(D3DXVECTOR3))) {
        state.SkipWithError("the tile's layout is not position then normal");
        return;
    }
    std::vector<std::byte> out(floor.maps().size() * vertices * stride);
    for (auto _ : state) {
        std::byte* at = out.data();
        for (const orvane::scene::CFieldMap* map : floor.maps()) {
            const D3DXMATRIX placement = map->model->local * map->model->world;
            for (std::size_t v = 0; v < vertices; ++v, at += stride) {
                std::memcpy(at, tile.vertex_data() + v * stride, stride);
                D3DXVECTOR3 p, n;
                std::memcpy(&p, at, sizeof p);
                std::memcpy(&n, at + sizeof p, sizeof n);
                D3DXVec3TransformCoord(&p, &p, &placement);
                D3DXVec3TransformNormal(&n, &n, &placement);
                std::memcpy(at, &p, sizeof p);
                std::memcpy(at + sizeof p, &n, sizeof n);
            }
        }
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["per_copy"] = benchmark::Counter(double(state.range(0)), benchmark::Counter::kIsIterationInvariantRate |
                                                                                benchmark::Counter::kInvert);
}
BENCHMARK(plain_world_copy)->Arg(225)->Arg(900)->Arg(1800)->Unit(benchmark::kMillisecond);

} // namespace
