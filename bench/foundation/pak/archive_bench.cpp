// Archive entry reads, each kind paired in the same run with the fastest plain form of the same
// work on the same bytes in the page cache: stored entries against a positional read of their
// bytes, deflated entries against a positional read of their packed bytes into one reused
// inflate stream, and small entries (where the lookup shows) against the same plain inflate.
// Also mounting an archive of 50,000 entries.
#include "foundation/pak/pak_archive.h"
#include "foundation/pak/pak_writer.h"
#include "platform/text/cp932.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>
#include <zlib.h>

using namespace orvane;

namespace {

constexpr int large_count = 200;
constexpr std::size_t large_size = 512 * 1024;
constexpr int small_count = 4000;
constexpr std::size_t small_size = 1024;

enum entry_kind { stored_kind, deflated_kind, small_kind };
constexpr int kind_count = 3;

// One entry as the archive names it and where the plain file holds the same bytes: its data
// for a stored entry, its packed stream otherwise.
struct entry {
    std::u16string name;
    std::size_t size = 0;
    off_t plain_offset = 0;
    std::size_t plain_size = 0;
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
std::vector<std::uint8_t> sample_data(std::mt19937& random, std::size_t size)
{
    static const char* words[] = {"slime ", "sword ", "potion ", "floor ", "torch ", "stairs ", "door ", "chest ",
                                  "goblin ", "arrow ", "shield ", "ring "};
    std::vector<std::uint8_t> data;
    data.reserve(size + 16);
    while (data.size() < size) {
        const char* word = words[random() % std::size(words)];
        data.insert(data.end(), word, word + std::strlen(word));
        if (random() % 8 == 0)
            data.push_back(std::uint8_t('0' + random() % 10));
    }
    data.resize(size);
    return data;
}

// The mounted archive (about 200 MB) and the plain file beside it, made once.
struct archives {
    std::vector<entry> entries[kind_count];
    std::filesystem::path path = bench_file("big.pak");
    std::filesystem::path plain_path = bench_file("plain.bin");
    int plain = -1;

    archives()
    {
        std::mt19937 random(1);
        pak_writer writer;
        std::vector<std::uint8_t> plain_bytes;
        auto add = [&](entry_kind kind, const std::string& name, std::size_t size) {
            auto data = sample_data(random, size);
            writer.add_file(name, data, kind == stored_kind ? 0 : 6);
            auto packed = kind == stored_kind ? data : deflate_raw(data, 6);
            entries[kind].push_back({platform::text::utf8_to_utf16(name), size, off_t(plain_bytes.size()), packed.size()});
            plain_bytes.insert(plain_bytes.end(), packed.begin(), packed.end());
        };
        for (int i = 0; i < large_count; ++i) {
            add(stored_kind, "data\\stored" + std::to_string(i) + ".bin", large_size);
            add(deflated_kind, "data\\deflated" + std::to_string(i) + ".bin", large_size);
        }
        for (int i = 0; i < small_count; ++i)
            add(small_kind, "data\\small\\set" + std::to_string(i % 40) + "\\entry" + std::to_string(i) + ".dat", small_size);
        write_bytes(path, writer.finish());
        write_bytes(plain_path, plain_bytes);
        plain = ::open(plain_path.c_str(), O_RDONLY);
        unmount_pak_archives();
        open_pak_archive(platform::text::utf8_to_utf16(path.string()), nullptr);
    }
    ~archives()
    {
        ::close(plain);
        std::filesystem::remove(path);
        std::filesystem::remove(plain_path);
    }
};

archives& paks()
{
    static archives instance;
    return instance;
}

void BM_ArchiveRead(benchmark::State& state)
{
    const auto& entries = paks().entries[state.range(0)];
    std::vector<std::uint8_t> buffer(entries.front().size);
    for (auto _ : state) {
        for (const auto& e : entries) {
            std::uint32_t read = 0;
            if (!read_pak_entry(e.name, buffer.data(), std::uint32_t(buffer.size()), &read) || read != e.size)
                state.SkipWithError("entry read failed");
        }
        benchmark::DoNotOptimize(buffer.data());
    }
    state.SetBytesProcessed(std::int64_t(state.iterations() * entries.size() * entries.front().size));
}

// The plain form: the bytes read where they lie, and packed ones inflated by one stream.
void BM_PlainRead(benchmark::State& state)
{
    const auto& entries = paks().entries[state.range(0)];
    const int plain = paks().plain;
    std::vector<std::uint8_t> buffer(entries.front().size);
    std::vector<std::uint8_t> packed(entries.front().size * 2);
    z_stream stream{};
    inflateInit2(&stream, -15);
    for (auto _ : state) {
        for (const auto& e : entries) {
            if (state.range(0) == stored_kind) {
                if (::pread(plain, buffer.data(), e.plain_size, e.plain_offset) != ssize_t(e.plain_size))
                    state.SkipWithError("read failed");
                continue;
            }
            if (::pread(plain, packed.data(), e.plain_size, e.plain_offset) != ssize_t(e.plain_size))
                state.SkipWithError("read failed");
            inflateReset(&stream);
            stream.next_in = packed.data();
            stream.avail_in = uInt(e.plain_size);
            stream.next_out = buffer.data();
            stream.avail_out = uInt(buffer.size());
            if (inflate(&stream, Z_FINISH) != Z_STREAM_END)
                state.SkipWithError("inflate failed");
        }
        benchmark::DoNotOptimize(buffer.data());
    }
    inflateEnd(&stream);
    state.SetBytesProcessed(std::int64_t(state.iterations() * entries.size() * entries.front().size));
}

void kinds(benchmark::internal::Benchmark* bench)
{
    bench->ArgName("stored0_deflated1_small2")->DenseRange(0, kind_count - 1)->Unit(benchmark::kMillisecond);
}
BENCHMARK(BM_ArchiveRead)->Apply(kinds);
BENCHMARK(BM_PlainRead)->Apply(kinds);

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
