// Typed value documents and FLD tables against a plain memcpy of the same bytes in the same run:
// decoding and re-encoding a 50 MB document, loading a 100,000-row table.
#include "foundation/fld/fld_format.h"
#include "foundation/fld/fld_table.h"
#include "foundation/ovd/ovd_value.h"
#include "foundation/ovd/ovd_writer.h"
#include "platform/fs/folders.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <malloc.h>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

using namespace orvane;

namespace {

// About 100 bytes each: a document of about 50 MB.
constexpr int record_count = 520000;
constexpr std::size_t table_rows = 100000;

// Freed memory stays mapped between iterations, so the figures measure the code and not the
// first touch of fresh pages (which costs far more than the decoding on virtual machines): no
// block is mapped on its own (the mapping threshold cannot be raised past 32 MiB, and the
// documents' buffers are bigger), and the heap is not trimmed.
[[maybe_unused]] const bool heap_kept = mallopt(M_MMAP_MAX, 0) && mallopt(M_TRIM_THRESHOLD, 1 << 30);

// Records shaped like the game's save and parameter documents.
const std::vector<std::uint8_t>& document()
{
    static const std::vector<std::uint8_t> bytes = [] {
        std::mt19937 random(7);
        ovd::value_writer_t root;
        std::vector<std::uint8_t> out;
        for (int id = 0; id < record_count; ++id) {
            ovd::value_writer_t record = root.begin_nested_object();
            record.put_key("id");
            record.put_int32(id);
            record.put_key("name");
            record.put_key("unit_" + std::to_string(random() % 100000));
            record.put_key("level");
            record.put_uint32(random() % 100);
            record.put_key("rate");
            record.put_double(double(random() % 1000) / 7.0);
            record.put_key("alive");
            record.put_bool(random() % 2);
            record.put_key("stats");
            {
                ovd::value_writer_t stats = record.begin_nested();
                for (int i = 0; i < 8; ++i)
                    stats.put_int32(std::int32_t(random() % 70000) - 1000);
            }
        }
        root.append_encoded(out);
        return out;
    }();
    return bytes;
}

// The physical limit: copying the same bytes.
void copy_bytes(benchmark::State& state, const std::vector<std::uint8_t>& source)
{
    std::vector<std::uint8_t> target(source.size());
    for (auto _ : state) {
        std::memcpy(target.data(), source.data(), source.size());
        benchmark::DoNotOptimize(target.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(std::int64_t(state.iterations() * source.size()));
    state.counters["bytes"] = double(source.size());
}

void BM_memcpy_document(benchmark::State& state)
{
    copy_bytes(state, document());
}
BENCHMARK(BM_memcpy_document)->Unit(benchmark::kMillisecond);

void BM_decode_document(benchmark::State& state)
{
    const auto& source = document();
    for (auto _ : state) {
        ovd::value_t root = ovd::decode(source.data(), source.data() + source.size(), false);
        benchmark::DoNotOptimize(root.size());
    }
    state.SetBytesProcessed(std::int64_t(state.iterations() * source.size()));
}
BENCHMARK(BM_decode_document)->Unit(benchmark::kMillisecond);

void BM_reencode_document(benchmark::State& state)
{
    const auto& source = document();
    ovd::value_t root = ovd::decode(source.data(), source.data() + source.size(), false);
    for (auto _ : state) {
        std::vector<std::uint8_t> again = ovd::encode(root);
        benchmark::DoNotOptimize(again.data());
    }
    state.SetBytesProcessed(std::int64_t(state.iterations() * source.size()));
}
BENCHMARK(BM_reencode_document)->Unit(benchmark::kMillisecond);

// The same tree written value by value, as the writer writes a tree that no longer holds its
// document as written (here as the one element of an outer array, where the copy of the whole
// document does not apply): runs of values still held as written are copied.
void BM_reencode_document_by_value(benchmark::State& state)
{
    const auto& source = document();
    ovd::value_t root = ovd::decode(source.data(), source.data() + source.size(), false);
    for (auto _ : state) {
        ovd::value_writer_t outer;
        outer.reserve(source.size());
        ovd::write_value(outer, root);
        std::vector<std::uint8_t> again;
        outer.append_encoded(again);
        benchmark::DoNotOptimize(again.data());
    }
    state.SetBytesProcessed(std::int64_t(state.iterations() * source.size()));
}
BENCHMARK(BM_reencode_document_by_value)->Unit(benchmark::kMillisecond);

// Rows shaped like the unit table's: a 32-bit id first, ordered by it.
struct unit_row_t {
    std::int32_t id;
    std::int32_t fields[18];
};
static_assert(sizeof(unit_row_t) == 76);

// Names its key, as the game's table orders do.
struct unit_less {
    static std::int32_t key_of(const unit_row_t& row) { return row.id; }
    bool operator()(const unit_row_t& a, const unit_row_t& b) const { return a.id < b.id; }
};

const std::vector<std::uint8_t>& table_file()
{
    static const std::vector<std::uint8_t> file = [] {
        std::mt19937 random(11);
        std::vector<unit_row_t> rows(table_rows);
        for (auto& row : rows) {
            row.id = std::int32_t(random() % 1000000);
            for (auto& field : row.fields)
                field = std::int32_t(random());
        }
        std::vector<std::uint8_t> bytes(rows.size() * sizeof(unit_row_t));
        std::memcpy(bytes.data(), rows.data(), bytes.size());
        auto file = write_fld_table(sizeof(unit_row_t), bytes);
        auto folder = platform::fs::module_path().parent_path() / "data";
        std::filesystem::create_directories(folder);
        std::ofstream(folder / "btBenchUnit.dat", std::ios::binary)
            .write(reinterpret_cast<const char*>(file.data()), std::streamsize(file.size()));
        return file;
    }();
    return file;
}

void BM_memcpy_table(benchmark::State& state)
{
    copy_bytes(state, table_file());
}
BENCHMARK(BM_memcpy_table)->Unit(benchmark::kMicrosecond);

void BM_load_table(benchmark::State& state)
{
    const auto& source = table_file();
    fld_t<unit_row_t, unit_less> table("btBenchUnit");
    for (auto _ : state) {
        table.unload();
        benchmark::DoNotOptimize(table.rows().data());
    }
    state.SetBytesProcessed(std::int64_t(state.iterations() * source.size()));
}
BENCHMARK(BM_load_table)->Unit(benchmark::kMicrosecond);

} // namespace
