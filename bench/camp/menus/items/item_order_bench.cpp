// The camp's item orders on a 400-slot inventory against std::stable_sort of the same slots by
// an integer key worked out beforehand, in the same run: the ratio is the cost of the facts
// each sort works out per slot (rows, skills, strengths, names) and of the orders' comparisons.
#include "camp/menus/items/item_order.h"
#include "data/record/game_record.h"
#include "data/tables/display_text.h"
#include "data/tables/lookups.h"
#include "documents/data_folder.h"
#include "platform/fs/folders.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace orvane;

constexpr std::size_t inventory_size = 400;
constexpr std::int32_t item_ids[] = {0x06000001, 0x06000002, 0x06100001, 0x06200001, 0x07000001, 0x07000002,
                                     0x08000001, 0x09000001, 0x0A000001, 0x0A000002, 0x0A000003};
constexpr data::stat_block_t context{100, 20, 30, 40};

// 400 slots of the fixture rows: equipment worn by nobody, by the member or by another, with
// levels; full stacks otherwise, so no stack merges and every run sorts all 400.
const std::vector<data::item_t>& inventory()
{
    static const std::vector<data::item_t> made = [] {
        tools::write_data_folder(ORVANE_ITEM_FIXTURES, platform::fs::module_path().parent_path() / "data");
        data::clear_game_data();
        data::set_display_text_source([](std::int32_t, std::int32_t id, std::uint32_t) {
            return "[ff]Item" + std::to_string(id % 97);
        });
        std::mt19937 random(3);
        std::vector<data::item_t> slots;
        while (slots.size() < inventory_size) {
            data::item_t slot(info::find_unitinf(item_ids[random() % std::size(item_ids)]), int(random() % 3));
            if (slot.is_equipment()) {
                slot.owner_or_count = std::int32_t(random() % 3) * 10;
                slot.level = std::int32_t(random() % 6);
            } else {
                slot.owner_or_count = info::stack_limit(*slot.row);
            }
            slots.push_back(slot);
        }
        return slots;
    }();
    return made;
}

void sort_items(benchmark::State& state)
{
    const std::int32_t mode = std::int32_t(state.range(0));
    data::item_list_t list;
    for (auto _ : state) {
        list.slots = inventory();
        camp::sort_items(list, mode, 10, context);
        benchmark::DoNotOptimize(list.slots.data());
    }
    state.SetItemsProcessed(std::int64_t(state.iterations() * inventory_size));
}
BENCHMARK(sort_items)->ArgName("mode")->Arg(124)->Arg(127)->Arg(131);

// The plain form: the same slots sorted stably by a key worked out once beforehand.
void stable_sort_by_key(benchmark::State& state)
{
    std::vector<std::int32_t> keys;
    for (const data::item_t& slot : inventory())
        keys.push_back(slot.row->order_number() * 16 + slot.owner_or_count % 16);
    std::vector<std::pair<std::int32_t, data::item_t>> keyed;
    for (auto _ : state) {
        keyed.clear();
        for (std::size_t i = 0; i < inventory().size(); ++i)
            keyed.emplace_back(keys[i], inventory()[i]);
        std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        benchmark::DoNotOptimize(keyed.data());
    }
    state.SetItemsProcessed(std::int64_t(state.iterations() * inventory_size));
}
BENCHMARK(stable_sort_by_key);

} // namespace
