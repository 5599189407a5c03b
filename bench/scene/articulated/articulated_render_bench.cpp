// 100 parts-animated characters of 30 parts, each drawn through its own 3D render preprocessor
// as the puppet holders draw them (state capture and restore, the stencil stamp of the depth
// pass, the colour pass with per-part blend and sampler caching), against drawing the same
// 3,000 parts' triangles once each through the layer with fixed states. One iteration is one
// frame of all of them on the GL device.
#include "common/gl_app_device.h"
#include "device/d3d/draw/screen_vertex.h"
#include "scene/articulated/articulated.h"
#include "scene/articulated/project_cache.h"
#include "scene/articulated/render_preprocess.h"
#include "scene/articulated_files.h"
#include "support/temp_folder.h"

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using orvane::articulated::CArticulated;

constexpr int drawn_character_count = 100;
constexpr int drawn_part_count = 30;

// Thirty parts in chains of three, every fifth one added and every seventh multiplied, moving
// and turning over 30 frames.
std::string bench_project()
{
    std::string text = "project bench\ncellmap atlas atlas.png\ncell c 0 0 16 16\npack p\npart root - type null\n";
    for (int i = 0; i < drawn_part_count; ++i) {
        const std::string parent = i % 3 == 0 ? "root" : "part" + std::to_string(i - 1);
        const char* blend = i % 7 == 6 ? " blend mul" : (i % 5 == 4 ? " blend add" : "");
        text += "part part" + std::to_string(i) + " " + parent + blend + "\n";
    }
    text += "anime a frames 30\nkey root HIDE 0 0\n";
    for (int i = 0; i < drawn_part_count; ++i) {
        const std::string part = "part" + std::to_string(i);
        text += "key " + part + " CELL 0 c\nkey " + part + " HIDE 0 0\n";
        text += "key " + part + " POSX 0 " + std::to_string(i % 3 == 0 ? (i - 15) * 2 : 6) + "\n";
        text += "key " + part + " ROTZ 0 0 linear\nkey " + part + " ROTZ 29 30\n";
        text += "key " + part + " PRIO 0 " + std::to_string(i % 4) + "\n";
    }
    return text;
}

class character_scene {
public:
    character_scene()
    {
        using namespace orvane;
        if (!bench::open_gl_app_device(true))
            return;
        test::write_parts_files(folder_.path(), bench_project());
        test::write_png_from_text(folder_ / "atlas.png", "size 16 16\nfill 0 0 16 16 #c08040ff\n");
        const std::string path = (folder_ / "bench.sspj").string();
        for (int i = 0; i < drawn_character_count; ++i) {
            std::shared_ptr<CArticulated> character = CArticulated::Create(path.c_str());
            if (!character)
                return;
            character->Advance(double(i % 30) / 30);
            character->SetPosition(float(60 + i % 10 * 120), float(60 + i / 10 * 66), 0.5f);
            characters_.push_back(std::move(character));
        }
        ready_ = true;
    }
    ~character_scene()
    {
        characters_.clear();
        orvane::articulated::shared::PurgeCaches();
        D3DApp::Release();
    }
    bool ready() const { return ready_; }
    const std::vector<std::shared_ptr<CArticulated>>& characters() const { return characters_; }

private:
    orvane::test::temp_folder folder_;
    bool ready_ = false;
    std::vector<std::shared_ptr<CArticulated>> characters_;
};

void clear(IDirect3DDevice9* device)
{
    device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER | D3DCLEAR_STENCIL, 0xFF000000, 1.0f, 0);
}

void preprocessed_characters(benchmark::State& state)
{
    character_scene scene;
    if (!scene.ready()) {
        state.SkipWithError("no GL device");
        return;
    }
    IDirect3DDevice9* device = D3D_GetDevice();
    const auto frame = [&] {
        clear(device);
        for (const auto& character : scene.characters()) {
            const auto bounds = character->GetBounds(nullptr, {});
            orvane::articulated::CExternalTransformRenderPreprocess3D preprocess(nullptr, bounds, 0);
            character->Render(preprocess, {});
        }
        glFinish();
    };
    device->BeginScene();
    frame(); // the pipeline's programs for these states are made before timing
    for (auto _ : state)
        frame();
    device->EndScene();
    state.SetItemsProcessed(state.iterations() * drawn_character_count);
}

void plain_triangles(benchmark::State& state)
{
    character_scene scene;
    if (!scene.ready()) {
        state.SkipWithError("no GL device");
        return;
    }
    IDirect3DDevice9* device = D3D_GetDevice();
    for (const auto& character : scene.characters())
        character->Prepare(nullptr);
    const SsCellMap* map = scene.characters().front()->parts().draw_list.front()->cell_map;
    device->BeginScene();
    device->SetFVF(TVERTEX_FVF);
    device->SetTexture(0, map && map->texture ? map->texture->texture : nullptr);
    device->SetRenderState(D3DRS_ALPHABLENDENABLE, TRUE);
    constexpr std::uint16_t quad[] = {2, 0, 1, 1, 3, 2};
    const auto frame = [&] {
        clear(device);
        for (const auto& character : scene.characters())
            for (const auto* part : character->parts().draw_list)
                device->DrawIndexedPrimitiveUP(D3DPT_TRIANGLELIST, 0, 4, 2, quad, D3DFMT_INDEX16, part->vertices.data(),
                                               sizeof(TVertex));
        glFinish();
    };
    frame();
    for (auto _ : state)
        frame();
    device->EndScene();
    state.SetItemsProcessed(state.iterations() * drawn_character_count);
}

} // namespace

BENCHMARK(preprocessed_characters)->Unit(benchmark::kMicrosecond);
BENCHMARK(plain_triangles)->Unit(benchmark::kMicrosecond);
