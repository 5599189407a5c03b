// Skinning 50 meshes of 5,000 vertices per frame: on the worker pool inside an update pass
// against the same jobs run one after another on the calling thread.
#include "device/d3d/mesh/d3dobject.h"
#include "device/d3d/mesh/skinning_pool.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

using namespace orvane::d3d;

namespace {

constexpr int mesh_count = 50;
constexpr int columns = 50;
constexpr int rows = 100; // columns x rows = 5,000 vertices

// A strip of quads bent by four bones along its length, as text X.
std::string strip_file()
{
    std::string text = "xof 0303txt 0032\nFrame Root {\n";
    for (int b = 0; b < 4; ++b)
        text += "Frame Bone" + std::to_string(b) + " { FrameTransformMatrix { 1,0,0,0,0,1,0,0,0,0,1,0,0," +
                std::to_string(b) + ",0,1;; } }\n";
    text += "Mesh Strip {\n" + std::to_string(columns * rows) + ";\n";
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < columns; ++x)
            text += std::to_string(x) + ";" + std::to_string(y * 0.04) + ";0;" +
                    (x == columns - 1 && y == rows - 1 ? ";\n" : ",\n");
    const int faces = (columns - 1) * (rows - 1);
    text += std::to_string(faces) + ";\n";
    for (int y = 0; y + 1 < rows; ++y)
        for (int x = 0; x + 1 < columns; ++x) {
            const int v = y * columns + x;
            text += "4;" + std::to_string(v) + "," + std::to_string(v + columns) + "," +
                    std::to_string(v + columns + 1) + "," + std::to_string(v + 1) + ";" +
                    (y == rows - 2 && x == columns - 2 ? ";\n" : ",\n");
        }
    // Each vertex leans on two neighbouring bones.
    for (int b = 0; b < 4; ++b) {
        std::string indices, weights;
        int count = 0;
        for (int v = 0; v < columns * rows; ++v) {
            const int band = (v / columns) * 4 / rows;
            if (band != b && band != (b + 3) % 4)
                continue;
            indices += (count ? "," : "") + std::to_string(v);
            weights += (count ? "," : "") + std::string("0.5");
            ++count;
        }
        text += "SkinWeights { \"Bone" + std::to_string(b) + "\"; " + std::to_string(count) + "; " + indices +
                "; " + weights + "; 1,0,0,0,0,1,0,0,0,0,1,0,0,0,0,1;; }\n";
    }
    return text + "}\n}\n";
}

struct meshes_t {
    meshes_t()
    {
        const std::string file = strip_file();
        auto* first = new D3DObject;
        first->LoadObjectFromMemory("strip.x", file.data(), static_cast<DWORD>(file.size()));
        first->UpdateTransform(0);
        objects.push_back(first);
        for (int i = 1; i < mesh_count; ++i)
            objects.push_back(first->Duplicate());
    }
    ~meshes_t()
    {
        wait_skinning_jobs();
        for (D3DObject* object : objects)
            object->Release();
        shutdown_skinning_pool();
    }
    static D3DMesh* container(D3DObject* object) { return static_cast<D3DMesh*>(object->root->pMeshContainer); }

    std::vector<D3DObject*> objects;
};

void SkinningOnThePool(benchmark::State& state)
{
    meshes_t meshes;
    for (auto _ : state) {
        begin_skinning_pass();
        for (D3DObject* object : meshes.objects)
            queue_skinning_job(object, meshes_t::container(object));
        end_skinning_pass();
    }
    state.counters["workers"] = skinning_workers_started();
}
BENCHMARK(SkinningOnThePool)->Unit(benchmark::kMillisecond)->UseRealTime();

void SkinningOnOneThread(benchmark::State& state)
{
    meshes_t meshes;
    for (auto _ : state)
        for (D3DObject* object : meshes.objects)
            run_skinning_job_inline(meshes_t::container(object));
}
BENCHMARK(SkinningOnOneThread)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
