// The radar's frame with 200 units' dots on the null device: rebuilding its quads from the actors
// and drawing them in one call, beside writing the same number of quads into a preallocated
// array and drawing that once. Reports the time ratio.
#include "interface/actor_floor.h"
#include "interface/null_device.h"
#include "battle/stratum/grid_world.h"
#include "device/d3d/draw/graphic_context.h"
#include "interface/hud/radar/radar.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

using namespace orvane;

namespace {

constexpr int frames_per_round = 1000;

// The floor's actors as dots of the radar's kinds, spread over a 40 x 30 floor.
struct radar_floor_t {
    radar_floor_t()
    {
        stratum::grid_width = 40;
        stratum::grid_height = 30;
        std::int32_t unit = 0;
        for (const auto& [id, actor] : floor.plain) {
            actor->marker.display_kind = unit % Interface::radar_t::display_kinds;
            actor->marker.visible = true;
            actor->set_position({float(unit % 40 - 20) * 5.0f, 0.0f, float(unit / 40 - 15) * 5.0f});
            ++unit;
        }
        radar.set_mode(2);
    }

    test_floor::actor_floor_t floor;
    Interface::radar_t radar{*floor.facade.impl};
};

// The same number of quads as plain writes into a kept array, drawn at once.
struct plain_quads_t {
    explicit plain_quads_t(std::size_t quads) : vertices(4 * quads), indices(6 * quads)
    {
        for (std::size_t q = 0; q < quads; ++q) {
            const std::uint16_t i = std::uint16_t(4 * q);
            const std::uint16_t quad[] = {i, std::uint16_t(i + 1), std::uint16_t(i + 3),
                                          i, std::uint16_t(i + 2), std::uint16_t(i + 3)};
            std::copy(std::begin(quad), std::end(quad), indices.begin() + std::ptrdiff_t(6 * q));
        }
    }
    void frame(float shift)
    {
        const std::size_t quads = indices.size() / 6;
        for (std::size_t q = 0; q < quads; ++q) {
            const float x = 1000.0f + float(q % 40) * 4.0f + shift, y = 500.0f + float(q / 40) * 4.0f;
            Interface::radar_t::vertex_t* v = &vertices[4 * q];
            v[0] = {x - 2, y - 2, 0, 1, 0xFFFFFFFF, 0.5f, 0.0f};
            v[1] = {x + 2, y - 2, 0, 1, 0xFFFFFFFF, 1.0f, 0.0f};
            v[2] = {x - 2, y + 2, 0, 1, 0xFFFFFFFF, 0.5f, 0.5f};
            v[3] = {x + 2, y + 2, 0, 1, 0xFFFFFFFF, 1.0f, 0.5f};
        }
        D3D_GetDevice()->DrawIndexedPrimitiveUP(D3DPT_TRIANGLELIST, 0, UINT(vertices.size()), UINT(quads * 2),
                                                indices.data(), D3DFMT_INDEX16, vertices.data(),
                                                sizeof(Interface::radar_t::vertex_t));
    }

    std::vector<Interface::radar_t::vertex_t> vertices;
    std::vector<std::uint16_t> indices;
};

template <class Frame>
double milliseconds_of(Frame&& frame)
{
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames_per_round; ++i)
        frame(i);
    const auto spent = std::chrono::steady_clock::now() - start;
    return std::chrono::duration<double, std::milli>(spent).count();
}

void BM_RadarFrameAgainstPlainQuads(benchmark::State& state)
{
    bench::null_device_t device;
    radar_floor_t floor;
    graphic::context_t context = graphic::make_root_context();
    // The null device's record of each draw is dropped at once, the same for both.
    const auto radar_frame = [&](int) {
        floor.radar.draw(context);
        device.forget_draws();
    };
    radar_frame(0);
    plain_quads_t plain(floor.radar.vertices.size() / 4);
    // The plain draw keeps the radar's vertex format set once, and no other state.
    D3D_GetDevice()->SetFVF(D3DFVF_XYZRHW | D3DFVF_DIFFUSE | D3DFVF_TEX1);
    const auto plain_frame = [&](int i) {
        plain.frame(float(i & 7));
        device.forget_draws();
    };
    double radar_ms = 0, plain_ms = 0;
    for (auto _ : state) {
        radar_ms += milliseconds_of(radar_frame);
        plain_ms += milliseconds_of(plain_frame);
    }
    state.counters["quads"] = double(plain.indices.size() / 6);
    state.counters["radar_ms"] = radar_ms / double(state.iterations());
    state.counters["plain_ms"] = plain_ms / double(state.iterations());
    state.counters["time_ratio"] = radar_ms / plain_ms;
}
BENCHMARK(BM_RadarFrameAgainstPlainQuads)->Unit(benchmark::kMillisecond);

} // namespace
