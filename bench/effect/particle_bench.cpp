// 50,000 billboards with three running tweens (position, size, alpha), each updated and built into
// vertices every frame through the particle's virtual operations and tween slots, against a plain
// loop doing the same linear interpolation and projection over an array of structs. The difference
// is what the slots' function pointers, the seven-slot walk and the view record add. One iteration
// is one frame; no device is involved.
#include "effect/toolkit/billboard.h"
#include "effect/toolkit/effect_view.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

namespace {

constexpr int particle_count = 50000;
constexpr double frame_time = 1.0 / 60.0;
constexpr double lifetime = 1e6;

D3DXVECTOR3 start_of(int i)
{
    return {float(i % 200 - 100) * 0.2f, float(i / 200 % 50) * 0.2f, float(i / 10000) * 2.0f};
}

void set_up_view()
{
    EffectView& view = GetEffectView();
    D3DXMATRIX camera, projection;
    const D3DXVECTOR3 eye(0, 12, -30), at(0, 0, 10), up(0, 1, 0);
    D3DXMatrixLookAtLH(&camera, &eye, &at, &up);
    D3DXMatrixPerspectiveFovLH(&projection, std::numbers::pi_v<float> / 4, 16.0f / 9.0f, 1, 200);
    view.viewProj = camera * projection;
    view.pixelScale = projection._11 * 640;
    view.halfWidth = 640;
    view.halfHeight = 360;
    view.offsetX = view.offsetY = 1;
}

void tweened_billboards(benchmark::State& state)
{
    set_up_view();
    std::vector<std::unique_ptr<CBillboard>> particles;
    for (int i = 0; i < particle_count; ++i) {
        auto particle = std::make_unique<CBillboard>(
            SBillboardDesc(start_of(i), 0.3f, 0.3f, 0, 0xFFFFFFFF, {0, 0, 1, 1}), lifetime, 0);
        particle->positionTween = {TweenLerp3, EaseLinear, {0, 5, 0}, {}};
        particle->sizeTween = {TweenLerp2, EaseLinear, {0.6f, 0.6f}, {}};
        particle->alphaTween = {TweenLerp, EaseLinear, 0.0f, 0.0f};
        particles.push_back(std::move(particle));
    }
    std::vector<BillboardVertex> vertices(4);
    for (auto _ : state) {
        for (const auto& particle : particles) {
            particle->age += frame_time;
            particle->Update(frame_time);
            particle->BuildVertices(vertices.data());
        }
        benchmark::DoNotOptimize(vertices.data());
    }
    state.SetItemsProcessed(state.iterations() * particle_count);
}

// The same values as plain fields.
struct plain_particle_t {
    D3DXVECTOR3 start, position;
    float start_size, size;
    float start_alpha;
    std::uint32_t colour;
    double age;
};

void plain_loop(benchmark::State& state)
{
    set_up_view();
    const EffectView& view = GetEffectView();
    std::vector<plain_particle_t> particles(particle_count);
    for (int i = 0; i < particle_count; ++i)
        particles[std::size_t(i)] = {start_of(i), start_of(i), 0.3f, 0.3f, 1.0f, 0xFFFFFFFF, 0.0};
    const D3DXVECTOR3 move(0, 5, 0);
    std::vector<BillboardVertex> vertices(4);
    for (auto _ : state) {
        for (plain_particle_t& p : particles) {
            p.age += frame_time;
            const float u = float(p.age / lifetime);
            p.position = p.start + (move - p.start) * u;
            p.size = p.start_size + (0.6f - p.start_size) * u;
            const float alpha = p.start_alpha * (1 - u);
            p.colour = (p.colour & 0xFFFFFF) | std::uint32_t(alpha * 255) << 24;
            D3DXVECTOR4 clip;
            D3DXVec3Transform(&clip, &p.position, &view.viewProj);
            if (clip.z < 0)
                continue;
            const float rhw = 1 / clip.w;
            const float x = (clip.x * rhw + view.offsetX) * view.halfWidth;
            const float y = (view.offsetY - clip.y * rhw) * view.halfHeight;
            const float half = view.pixelScale * p.size * rhw;
            const float dx[4] = {-half, half, -half, half}, dy[4] = {-half, -half, half, half};
            const float uu[4] = {0, 1, 0, 1}, vv[4] = {0, 0, 1, 1};
            for (int k = 0; k < 4; ++k)
                vertices[std::size_t(k)] = {x + dx[k], y + dy[k], clip.z * rhw, rhw, p.colour, 0, uu[k], vv[k]};
        }
        benchmark::DoNotOptimize(vertices.data());
    }
    state.SetItemsProcessed(state.iterations() * particle_count);
}

} // namespace

BENCHMARK(tweened_billboards)->Unit(benchmark::kMillisecond);
BENCHMARK(plain_loop)->Unit(benchmark::kMillisecond);
