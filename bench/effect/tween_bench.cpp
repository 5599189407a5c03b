// One million tween evaluations: TweenLerp3 with EaseSqrt called through a slot's function
// pointers, against the same arithmetic written inline. The difference is what the two indirect
// calls cost per value.
#include "effect/toolkit/tween.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

constexpr int evaluations = 1'000'000;
constexpr double lifetime = 2.0;

double age_of(int i) { return lifetime * (i % 1000) / 1000.0; }

void BM_TweenSlot(benchmark::State& state)
{
    SVector3Tween slot{TweenLerp3, EaseSqrt, D3DXVECTOR3(4, 8, -2), D3DXVECTOR3()};
    const D3DXVECTOR3 start(1, 2, 3);
    for (auto _ : state) {
        // The calls stay indirect: the compiler may not know which functions the slot holds.
        benchmark::DoNotOptimize(slot);
        D3DXVECTOR3 sum(0, 0, 0);
        for (int i = 0; i < evaluations; ++i) {
            D3DXVECTOR3 out;
            slot.evaluate(out, start, age_of(i), lifetime);
            sum += out;
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_TweenSlot)->Unit(benchmark::kMillisecond);

void BM_TweenInline(benchmark::State& state)
{
    const D3DXVECTOR3 end(4, 8, -2), start(1, 2, 3);
    for (auto _ : state) {
        D3DXVECTOR3 sum(0, 0, 0);
        for (int i = 0; i < evaluations; ++i) {
            const float e = float(std::sqrt(age_of(i) / lifetime));
            sum += start + (end - start) * e;
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_TweenInline)->Unit(benchmark::kMillisecond);

} // namespace
