// Footers and status drawers standing still: 60 actors with footers (gauge and number, or a
// name) and six standing drawers of two widgets each, advanced, prepared and drawn for 1,000
// frames on the null device, beside the same frames of the same floor without them. Reports the
// time ratio and the allocations they add per frame (goal: none), counted by the program's
// allocation function in both runs.
#include "interface/actor_floor.h"
#include "interface/allocation_count.h"
#include "interface/null_device.h"
#include "device/d3d/draw/graphic_context.h"
#include "foundation/settings/settings.h"
#include "interface/actors/decorations/footer.h"
#include "interface/commands/presentation/interface.h"
#include "interface/hud/cockpit/drawers.h"
#include "ui/widget/boxes.h"
#include "ui/widget/font_text.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

using namespace orvane;

namespace {

constexpr int standing_frames = 1000;
constexpr std::int32_t footer_count = 60;
constexpr int drawer_count = 6;

// A floor of 60 actors on a 20 x 10 grid seen from above; with `shown` each has its footer (a
// third of them a name, the rest HP with the number) and six drawers stand on the screen.
struct footer_floor_t {
    explicit footer_floor_t(bool shown)
    {
        test_floor::write_actor_row();
        settings.btl_text_visible = 1;
        mode->life_tokens.tokens.push_back(token);
        mode->advance_frame(nullptr, false, 0.0);
        camera.viewport = {0, 0, 1280, 720, 0.0f, 1.0f};
        camera.view_projection._11 = 0.02f;
        camera.view_projection._32 = 0.04f;
        camera.view_projection._43 = 0.5f;
        camera.view_projection._44 = 1.0f;
        for (std::int32_t unit = 1; unit <= footer_count; ++unit) {
            auto record = std::make_shared<Interface::unit_actor_init_t>();
            record->unit_id = unit;
            record->row_id = 1;
            record->marker_kind = unit % 3 == 0 ? 3 : 7;
            record->cell_x = unit % 20;
            record->cell_y = unit / 20 * 3;
            const auto actor = facade.impl->actors.create_actor(record);
            if (!shown)
                continue;
            if (unit % 3 == 0)
                actor->set_footer_text("herb");
            else
                actor->set_footer_hp(unit, 60, 0);
            actor->footer->camera = &camera;
        }
        if (!shown)
            return;
        for (int index = 0; index < drawer_count; ++index) {
            auto drawer = pre_shared::make_pre_shared<Interface::movable_widgets_drawer_t>(
                *mode, D3DXVECTOR2{20.0f, 20.0f + 60.0f * float(index)});
            auto box = std::make_shared<widget::solid_box_t>(menu2::frect_t{0, 0, 200, 40}, 0x80000000);
            auto text = std::make_shared<widget::font_text_t>(20, 8.0f, 8.0f);
            text->set_text("HP 120/120");
            drawer->children.add(box);
            drawer->children.add(text);
            widgets.push_back(box);
            widgets.push_back(text);
            drawers.push_back(drawer);
        }
    }

    // One frame: a sub-step of the core, then the 2D pass's preparation and drawing.
    void frame()
    {
        mode->advance_frame(nullptr, false, 1.0 / 60);
        graphic::context_t context = graphic::make_root_context();
        mode->draws.for_each([&](draw::node_t& node) { node.prepare(context); });
        mode->draws.sort_if_needed();
        mode->draws.for_each([&](draw::node_t& node) { node.draw(context); });
    }

    std::shared_ptr<test_floor::floor_mode_t> mode = pre_shared::make_pre_shared<test_floor::floor_mode_t>();
    std::shared_ptr<int> token = std::make_shared<int>(1);
    Interface::interface_t facade{*mode, *mode, nullptr};
    render::camera_info_t camera;
    std::vector<std::shared_ptr<Interface::movable_widgets_drawer_t>> drawers;
    std::vector<std::shared_ptr<widget::base_t>> widgets;
};

struct frames_cost_t {
    double milliseconds = 0;
    std::int64_t allocations = 0;
};

// The draws the null device records are forgotten outside the count.
frames_cost_t run_frames(footer_floor_t& floor, bench::null_device_t& device)
{
    const std::int64_t before = allocation_count();
    const auto start = std::chrono::steady_clock::now();
    for (int frame = 0; frame < standing_frames; ++frame)
        floor.frame();
    const auto spent = std::chrono::steady_clock::now() - start;
    const frames_cost_t cost{std::chrono::duration<double, std::milli>(spent).count(), allocation_count() - before};
    device.forget_draws();
    return cost;
}

void BM_StandingFootersAndDrawers(benchmark::State& state)
{
    bench::null_device_t device;
    footer_floor_t bare(false);
    footer_floor_t shown(true);
    // The first frames make the widgets and settle the gauges; standing starts after them.
    run_frames(shown, device);
    run_frames(bare, device);
    frames_cost_t without, with;
    for (auto _ : state) {
        const frames_cost_t one = run_frames(bare, device);
        const frames_cost_t two = run_frames(shown, device);
        without.milliseconds += one.milliseconds;
        without.allocations += one.allocations;
        with.milliseconds += two.milliseconds;
        with.allocations += two.allocations;
    }
    const double frames = double(state.iterations()) * standing_frames;
    state.counters["bare_ms"] = without.milliseconds / double(state.iterations());
    state.counters["with_footers_ms"] = with.milliseconds / double(state.iterations());
    state.counters["time_ratio"] = with.milliseconds / without.milliseconds;
    state.counters["added_allocations_per_frame"] = double(with.allocations - without.allocations) / frames;
}
BENCHMARK(BM_StandingFootersAndDrawers)->Unit(benchmark::kMillisecond);

} // namespace
