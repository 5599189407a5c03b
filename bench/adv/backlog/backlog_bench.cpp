// The open backlog drawn frame after frame over 10,000 records: with its rows cached in the
// view-sized message texture (drawn once, then one textured quad a frame), against the same
// window without the texture, which draws the dimming and the four rows' outlined text every
// frame. One iteration is one frame.
#include "adv/backlog/backlog.h"
#include "adv/backlog/backlog_window.h"
#include "adv/message/message_window.h"
#include "common/font_gl_device.h"
#include "device/d3d/draw/d3d_plane.h"
#include "foundation/settings/settings.h"
#include "platform/text/cp932.h"

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <string>

namespace {

constexpr int record_count = 10000;

// The GL device with an open backlog over a history of two-line records.
class backlog_device {
public:
    backlog_device()
    {
        if (!device_.ready())
            return;
        orvane::settings.adv_effect_enable = 0;
        orvane::adv::CBacklog& backlog = orvane::adv::GetBacklog();
        const std::string line = orvane::platform::text::utf8_to_cp932("あいうえおかきくけこさしすせそたちつてと");
        const orvane::adv::MESSAGE_FONT_DESC font = orvane::adv::current_slot().fontDesc;
        for (int i = 0; i < record_count; ++i)
            backlog.records.push_back({"Guide", "", {}, font, {line, line}});
        backlog.Open(false);
    }
    ~backlog_device()
    {
        orvane::adv::GetBacklog().Clear();
        orvane::adv::ClearFontCache();
        orvane::adv::ClearMessageWindows();
    }
    bool ready() const { return device_.ready(); }

private:
    orvane::bench::font_gl_device_t device_;
};

void draw_frames(benchmark::State& state, bool cached)
{
    backlog_device device;
    if (!device.ready()) {
        state.SkipWithError("no GL device");
        return;
    }
    orvane::adv::CBacklog& backlog = orvane::adv::GetBacklog();
    if (!cached)
        orvane::adv::ReleasePlane(backlog.window->messagePlane);
    else if (!backlog.window->messagePlane)
        state.SkipWithError("no message texture");
    auto frame = [&] {
        D3D_GetDevice()->BeginScene();
        backlog.Draw();
        D3D_GetDevice()->EndScene();
        glFinish();
    };
    frame(); // rasterises every glyph once
    for (auto _ : state)
        frame();
    state.SetItemsProcessed(state.iterations());
}

void cached_rows(benchmark::State& state)
{
    draw_frames(state, true);
}

void direct_rows(benchmark::State& state)
{
    draw_frames(state, false);
}

} // namespace

BENCHMARK(cached_rows)->Iterations(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(direct_rows)->Iterations(1000)->Unit(benchmark::kMicrosecond);
