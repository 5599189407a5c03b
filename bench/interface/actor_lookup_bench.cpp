// Finding actors by unit id among 200: alternating two ids (the lookup cache's hits) and cycling
// over all 200 (misses that search the table), beside std::map::find on the same ids.
#include "core/core.h"
#include "core/has_3d.h"
#include "core/has_adv.h"
#include "foundation/fld_format.h"
#include "interface/commands/interface.h"
#include "platform/fs/folders.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <vector>

using namespace orvane;

namespace {

constexpr std::int32_t actor_count = 200;

class lookup_mode_t : public core::core_t, public core::has_3d_t, public core::has_adv_t {
public:
    explicit lookup_mode_t(std::weak_ptr<core::core_t> self) : core::core_t(std::move(self), this, this) {}
    bool has_queued_calls() const override { return false; }
    bool run_queued_calls() override { return false; }
};

// One actor row of a kind without a display object, so no resource is looked for.
void write_actor_row()
{
    std::vector<std::uint8_t> row(sizeof(info::actorinf_t), 0);
    const std::int32_t id = 1, kind = 'Q';
    const float scale = 1.0f;
    std::memcpy(row.data(), &id, 4);
    std::memcpy(row.data() + 4, &kind, 4);
    std::memcpy(row.data() + offsetof(info::actorinf_t, scale), &scale, 4);
    const std::vector<std::uint8_t> file = write_fld_table(std::uint32_t(row.size()), row);
    const std::filesystem::path folder = platform::fs::module_path().parent_path() / "data";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "btActor.dat", std::ios::binary)
        .write(reinterpret_cast<const char*>(file.data()), std::streamsize(file.size()));
    Interface::actor_rows().unload();
}

struct lookup_floor_t {
    lookup_floor_t()
    {
        write_actor_row();
        mode->life_tokens.tokens.push_back(token);
        mode->advance_frame(nullptr, false, 0.0);
        for (std::int32_t unit = 1; unit <= actor_count; ++unit) {
            auto record = std::make_shared<Interface::unit_actor_init_t>();
            record->unit_id = unit;
            record->row_id = 1;
            plain[unit] = facade.impl->actors.create_actor(record);
        }
    }

    std::shared_ptr<lookup_mode_t> mode = pre_shared::make_pre_shared<lookup_mode_t>();
    std::shared_ptr<int> token = std::make_shared<int>(1);
    Interface::interface_t facade{*mode, *mode, nullptr};
    std::map<std::int32_t, std::shared_ptr<Interface::actor_t>> plain;
};

std::int32_t unit_at(std::int64_t step, bool cycling)
{
    return cycling ? std::int32_t(step % actor_count) + 1 : std::int32_t(step % 2) * 100 + 7;
}

void BM_FindActor(benchmark::State& state)
{
    lookup_floor_t floor;
    const bool cycling = state.range(0) != 0;
    std::int64_t step = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(floor.facade.impl->actors.find_actor(unit_at(step++, cycling)));
}

void BM_MapFind(benchmark::State& state)
{
    lookup_floor_t floor;
    const bool cycling = state.range(0) != 0;
    std::int64_t step = 0;
    for (auto _ : state) {
        const auto found = floor.plain.find(unit_at(step++, cycling));
        benchmark::DoNotOptimize(found == floor.plain.end() ? nullptr : found->second);
    }
}

} // namespace

// Argument 0: two ids alternating; 1: all 200 in turn.
BENCHMARK(BM_FindActor)->Arg(0)->Arg(1);
BENCHMARK(BM_MapFind)->Arg(0)->Arg(1);
