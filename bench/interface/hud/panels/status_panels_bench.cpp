// The status HUD: the player's panel, three companions' panels, the DP panel and the MP, TP,
// floor and caption drawers advanced through their core and drawn on the null device for 1,000
// frames while their values change every frame, against the same frames with values set again
// unchanged, in one run: the ratio of the two times, and the allocations per unchanged frame of
// the HUD's own work (advancing and setting) and with the drawing (whose null device records
// every draw).
#include "interface/actor_floor.h"
#include "interface/allocation_count.h"
#include "interface/null_device.h"
#include "core/graphic_context.h"
#include "interface/commands/presentation/interface.h"
#include "interface/hud/panels/caption_drawer.h"
#include "interface/hud/cockpit/cockpit.h"
#include "interface/hud/panels/corner_drawers.h"
#include "interface/hud/panels/dp_drawer.h"
#include "interface/hud/panels/mp_drawer.h"
#include "interface/hud/panels/pc_drawer.h"
#include "interface/hud/panels/vl_drawer.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

using namespace orvane;

namespace {

constexpr int status_frame_count = 1000;
constexpr double status_frame_seconds = 1.0 / 60;
constexpr int companion_keys[] = {110, 113, 120};

struct status_floor_t {
    status_floor_t()
    {
        mode->life_tokens.tokens.push_back(token);
        mode->advance_frame(nullptr, false, 0.0);
    }
    std::shared_ptr<test_floor::floor_mode_t> mode = pre_shared::make_pre_shared<test_floor::floor_mode_t>();
    std::shared_ptr<int> token = std::make_shared<int>(1);
    Interface::interface_t facade{*mode, *mode, nullptr};
};

struct status_hud_t {
    status_hud_t()
    {
        cockpit->create_status_drawers(10, 12, {120, 3, 60}, {200, 8, 100}, 2);
        int order = 0;
        for (int key : companion_keys) {
            cockpit->add_valet_panel(key, 5, true, 30, 60);
            cockpit->bind_valet_unit(key, {order++, false}, key, true);
        }
        cockpit->dp_value = 40;
        cockpit->caption_drawer->push_caption(string_t("Fire bolt"), true, holder);
        for (int frame = 0; frame < 60; ++frame) // arranged, slid in and settled
            floor.mode->advance_frame(nullptr, false, status_frame_seconds);
    }

    // The HUD commands' work for one frame: values that move, or the same ones again.
    void set_values(int frame, bool changing)
    {
        const int f = changing ? frame : 0;
        if (cockpit->pc_drawer->set_hp(100 + f % 50, 200, false))
            cockpit->pc_drawer->update_hp();
        cockpit->mp_drawer->set_mp(f % 9, 8, false);
        cockpit->tp_drawer->set_tp(f % 100, 100);
        for (int key : companion_keys) {
            const auto panel = cockpit->find_valet_by_key(key);
            if (panel->set_hp((f + key) % 60, 60, false))
                panel->update_hp(false);
        }
        if (const auto dp = cockpit->dp_panel.lock())
            dp->set_value(f % 100, false);
        cockpit->caption_drawer->show_caption(captions[f % 2], true);
    }
    void advance() { floor.mode->advance_frame(nullptr, false, status_frame_seconds); }
    void draw()
    {
        graphic::context_t context;
        floor.mode->draws.for_each([&](draw::node_t& node) { node.draw(context); });
    }

    status_floor_t floor;
    std::shared_ptr<Interface::cockpit_t> cockpit = floor.facade.impl->cockpit;
    std::shared_ptr<int> holder = std::make_shared<int>(1);
    const string_t captions[2] = {string_t("Fire bolt"), string_t("Ice lance")};
};

void BM_StatusHudFrames(benchmark::State& state)
{
    bench::null_device_t device;
    status_hud_t hud;
    double changing_seconds = 0, steady_seconds = 0;
    std::int64_t own_allocations = 0, drawn_allocations = 0;
    for (auto _ : state) {
        for (const bool changing : {true, false}) {
            const auto start = std::chrono::steady_clock::now();
            for (int frame = 0; frame < status_frame_count; ++frame) {
                const std::int64_t before = allocation_count();
                hud.set_values(frame, changing);
                hud.advance();
                const std::int64_t own = allocation_count() - before;
                hud.draw();
                if (!changing) {
                    own_allocations += own;
                    drawn_allocations += allocation_count() - before;
                }
            }
            const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            (changing ? changing_seconds : steady_seconds) += seconds;
            state.PauseTiming();
            device.forget_draws();
            state.ResumeTiming();
        }
    }
    const double frames = double(state.iterations()) * status_frame_count;
    state.counters["changing_over_steady"] = changing_seconds / steady_seconds;
    state.counters["steady_frame_us"] = steady_seconds / frames * 1e6;
    state.counters["steady_allocs_per_frame"] = double(own_allocations) / frames;
    state.counters["steady_allocs_per_frame_drawn"] = double(drawn_allocations) / frames;
}
BENCHMARK(BM_StatusHudFrames)->Unit(benchmark::kMillisecond);

} // namespace
