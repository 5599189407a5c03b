// The offsets of every sample range for the eight facings and footprint widths 1-3, found and
// turned by the range table, against appending the same lists from a prebuilt vector in the
// same run: once from a freshly filled table (every turned and line list made on the way) and
// once from the warm caches. The two ratios are the cost of the first use and of a lookup.
#include "battle/logic/ranges/range_table.h"
#include "documents/json_document.h"
#include "documents/source_files.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>

namespace {

using orvane::battle::logic::cell_selection;
using orvane::battle::logic::offset_list_t;
using orvane::battle::logic::rangeinf_t;

const std::vector<std::uint8_t>& sample_document()
{
    static const std::vector<std::uint8_t> bytes = orvane::tools::document_from_json(
        orvane::tools::read_source_text(std::filesystem::path(ORVANE_SAMPLE_TABLES) / "btRange.json"), "btRange.json");
    return bytes;
}

std::vector<std::int32_t> sample_ids()
{
    orvane::battle::logic::fill_range_table(sample_document());
    std::vector<std::int32_t> ids;
    for (const auto& [key, row] : rangeinf_t::table())
        if (ids.empty() || ids.back() != row.id)
            ids.push_back(row.id);
    return ids;
}

constexpr cell_selection selections[] = {orvane::battle::logic::whole_shape, orvane::battle::logic::line_cells};

// Every (id, width, selection, facing) in one order.
template <class Visit>
void each_request(const std::vector<std::int32_t>& ids, Visit&& visit)
{
    for (std::int32_t id : ids)
        for (std::int32_t volume = 1; volume <= 3; ++volume)
            for (cell_selection selection : selections)
                for (std::int32_t direction = 0; direction < 8; ++direction)
                    visit(id, volume, selection, direction);
}

void append_all(const std::vector<std::int32_t>& ids, offset_list_t& out)
{
    each_request(ids, [&](std::int32_t id, std::int32_t volume, cell_selection selection, std::int32_t direction) {
        rangeinf_t::offsets(out, rangeinf_t::find({id, {}, false}, volume), selection, direction);
    });
}

void table_first_use(benchmark::State& state)
{
    const std::vector<std::int32_t> ids = sample_ids();
    offset_list_t out;
    for (auto _ : state) {
        orvane::battle::logic::fill_range_table(sample_document());
        out.clear();
        append_all(ids, out);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(table_first_use);

void table_cached(benchmark::State& state)
{
    const std::vector<std::int32_t> ids = sample_ids();
    offset_list_t out;
    append_all(ids, out);
    for (auto _ : state) {
        out.clear();
        append_all(ids, out);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(table_cached);

void prebuilt_lists(benchmark::State& state)
{
    const std::vector<std::int32_t> ids = sample_ids();
    std::vector<offset_list_t> lists;
    each_request(ids, [&](std::int32_t id, std::int32_t volume, cell_selection selection, std::int32_t direction) {
        lists.emplace_back();
        rangeinf_t::offsets(lists.back(), rangeinf_t::find({id, {}, false}, volume), selection, direction);
    });
    offset_list_t out;
    for (auto _ : state) {
        out.clear();
        for (const offset_list_t& list : lists)
            out.insert(out.end(), list.begin(), list.end());
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(prebuilt_lists);

} // namespace
