// Id 426 (the catastrophe) at scale 1 through its 7.5 s at 60 frames a second on the GL backend:
// each frame the effects' update by 1/60 s, every group drawn and the frame finished. Paired in
// the same run with the same frames over an empty stage. The counter `worst_over_period` is the
// worst frame of the spell over the frame period of 1/60 s (below 1: every frame fits); read the
// spell's mean against the empty stage's too.
#include "common/gl_app_device.h"
#include "effect/catalogue/game_catalogue.h"
#include "effect/effect_frame.h"
#include "effect/factory/catalogue.h"
#include "effect/factory/play_effect.h"
#include "foundation/files/path_table.h"
#include "foundation/runtime/random.h"
#include "meshes/box_model_source.h"
#include "platform/text/cp932.h"

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

constexpr double frame_step = 1.0 / 60.0;
constexpr int spell_frames = 451; // 7.5 s and the first update
constexpr std::initializer_list<const char*> spell_textures = {"ball_02", "ball_05", "circle_02", "circle_10",
                                                                "explo_16", "stone_01"};
constexpr const char* rock_names[] = {"space_stone01", "space_stone02"};

// The sample's two rocks written beside the program as the game's archive has them, removed at
// the end.
class sample_rocks_t {
public:
    sample_rocks_t()
    {
        const std::filesystem::path folder =
            std::filesystem::path(orvane::platform::text::utf16_to_utf8(orvane::program_folder())) / "mesh/effect";
        std::filesystem::create_directories(folder);
        for (const char* name : rock_names) {
            std::ifstream source(std::filesystem::path(ORVANE_SAMPLE_DATA) / "game00/mesh/effect" /
                                 (std::string(name) + ".boxes"));
            std::stringstream text;
            text << source.rdbuf();
            const std::filesystem::path path = folder / (std::string(name) + ".x");
            const std::string model = orvane::tools::box_model_from_text(text.str(), path.filename().string());
            std::ofstream(path, std::ios::binary).write(model.data(), std::streamsize(model.size()));
            written_.push_back(path);
        }
    }
    ~sample_rocks_t()
    {
        std::error_code ignored;
        for (const std::filesystem::path& path : written_)
            std::filesystem::remove(path, ignored);
    }

private:
    std::vector<std::filesystem::path> written_;
};

double finished_frame()
{
    const auto start = std::chrono::steady_clock::now();
    D3D_GetDevice()->BeginScene();
    UpdateEffects(frame_step);
    for (std::int32_t group = 0; group < effect_group_count; ++group)
        DrawEffectLayer(group, -1);
    D3D_GetDevice()->EndScene();
    glFinish();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

struct frames_run_t {
    double mean = 0;
    double worst = 0;
};

frames_run_t run_frames(bool spell)
{
    orvane::effect_random() = orvane::Xorshift::xorshift128_t{0x12345678, 0x9ABCDEF0, 0x0F1E2D3C, 0x4B5A6978};
    if (spell)
        PlayEffectAt(426, D3DXVECTOR3(0, 0, 0));
    frames_run_t run;
    for (int frame = 0; frame < spell_frames; ++frame) {
        const double seconds = finished_frame();
        run.mean += seconds / spell_frames;
        run.worst = std::max(run.worst, seconds);
    }
    ClearEffects();
    return run;
}

void frames_of(benchmark::State& state, bool spell)
{
    if (!orvane::bench::open_gl_app_device(true))
        return state.SkipWithError("no GL device");
    {
        orvane::effect::install_catalogue(&orvane::effect::game_catalogue());
        const sample_rocks_t rocks;
        const orvane::bench::cached_effect_textures_t textures(spell_textures);
        if (!textures.ready())
            return state.SkipWithError("no textures");
        orvane::bench::look_at_the_origin_from(D3DXVECTOR3(0, 20, -50));
        frames_run_t run;
        double worst = 0;
        for (auto _ : state) {
            run = run_frames(spell);
            worst = std::max(worst, run.worst);
            state.SetIterationTime(run.mean);
        }
        state.counters["worst_ms"] = worst * 1000.0;
        state.counters["worst_over_period"] = worst / frame_step;
        orvane::effect::install_catalogue(nullptr);
    }
    D3DApp::Release();
}

void catastrophe_frame(benchmark::State& state)
{
    frames_of(state, true);
}

void empty_stage_frame(benchmark::State& state)
{
    frames_of(state, false);
}

// One iteration plays the whole 7.5 s, timing its frames: a few iterations are enough.
BENCHMARK(catastrophe_frame)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(empty_stage_frame)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
