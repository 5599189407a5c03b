// Archive entry reads against plain zlib inflating the same entries in the same run (about
// 200 MB, half stored, half deflated), and mounting an archive of 50,000 entries.
#include "foundation/pak_archive.h"
#include "foundation/pak_writer.h"
#include "platform/text/cp932.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>
#include <zlib.h>

using namespace orvane;

namespace {

constexpr int entry_count = 400;
constexpr std::size_t entry_size = 512 * 1024;

struct entry {
    std::u16string name;
    std::vector<std::uint8_t> packed;
};

std::filesystem::path bench_file(const std::string& name)
{
    return std::filesystem::temp_directory_path() / ("orvane-bench-" + std::to_string(getpid()) + "-" + name);
}

void write_bytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// Text-like data: words from a small vocabulary, so deflate packs it about 3:1.
std::vector<std::uint8_t> sample_data(std::mt19937& random)
{
    static const char* words[] = {"slime ", "sword ", "potion ", "floor ", "torch ", "stairs ", "door ", "chest ",
                                  "goblin ", "arrow ", "shield ", "ring "};
    std::vector<std::uint8_t> data;
    data.reserve(entry_size + 16);
    while (data.size() < entry_size) {
        const char* word = words[random() % std::size(words)];
        data.insert(data.end(), word, word + std::strlen(word));
        if (random() % 8 == 0)
            data.push_back(std::uint8_t('0' + random() % 10));
    }
    data.resize(entry_size);
    return data;
}

// The mounted 200 MB archive and each entry's packed bytes, made once.
struct big_archive {
    std::vector<entry> entries;
    std::filesystem::path path = bench_file("big.pak");

    big_archive()
    {
        std::mt19937 random(1);
        pak_writer writer;
        for (int i = 0; i < entry_count; ++i) {
            int level = i % 2 ? 6 : 0;
            auto data = sample_data(random);
            std::string name = "data\\entry" + std::to_string(i) + ".bin";
            writer.add_file(name, data, level);
            entries.push_back({platform::text::utf8_to_utf16(name), deflate_raw(data, level)});
        }
        write_bytes(path, writer.finish());
        unmount_pak_archives();
        open_pak_archive(platform::text::utf8_to_utf16(path.string()), nullptr);
    }
    ~big_archive() { std::filesystem::remove(path); }
};

big_archive& archive()
{
    static big_archive instance;
    return instance;
}

void BM_ArchiveEntryReads(benchmark::State& state)
{
    auto& paks = archive();
    std::vector<std::uint8_t> buffer(entry_size);
    for (auto _ : state) {
        for (const auto& e : paks.entries) {
            std::uint32_t read = 0;
            if (!read_pak_entry(e.name, buffer.data(), std::uint32_t(buffer.size()), &read) || read != entry_size)
                state.SkipWithError("entry read failed");
        }
        benchmark::DoNotOptimize(buffer.data());
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * entry_count * std::int64_t(entry_size));
}
BENCHMARK(BM_ArchiveEntryReads)->Unit(benchmark::kMillisecond);

void BM_PlainZlibInflate(benchmark::State& state)
{
    auto& paks = archive();
    std::vector<std::uint8_t> buffer(entry_size);
    for (auto _ : state) {
        for (const auto& e : paks.entries) {
            z_stream stream{};
            inflateInit2(&stream, -15);
            stream.next_in = const_cast<Bytef*>(e.packed.data());
            stream.avail_in = uInt(e.packed.size());
            stream.next_out = buffer.data();
            stream.avail_out = uInt(buffer.size());
            if (inflate(&stream, Z_FINISH) != Z_STREAM_END)
                state.SkipWithError("inflate failed");
            inflateEnd(&stream);
        }
        benchmark::DoNotOptimize(buffer.data());
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * entry_count * std::int64_t(entry_size));
}
BENCHMARK(BM_PlainZlibInflate)->Unit(benchmark::kMillisecond);

// 50,000 small entries in 100 folders; mounting includes indexing every name.
void BM_Mount50000Entries(benchmark::State& state)
{
    auto path = bench_file("many.pak");
    {
        pak_writer writer;
        const std::uint8_t bytes[] = {'h', 'i'};
        for (int i = 0; i < 50000; ++i)
            writer.add_file("folder" + std::to_string(i % 100) + "\\file" + std::to_string(i) + ".dat", bytes, 6);
        write_bytes(path, writer.finish());
    }
    auto wide = platform::text::utf8_to_utf16(path.string());
    for (auto _ : state) {
        state.PauseTiming();
        unmount_pak_archives();
        state.ResumeTiming();
        if (!open_pak_archive(wide, nullptr))
            state.SkipWithError("mount failed");
    }
    unmount_pak_archives();
    std::filesystem::remove(path);
}
BENCHMARK(BM_Mount50000Entries)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
