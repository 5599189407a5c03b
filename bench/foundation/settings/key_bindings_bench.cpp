// The scenario's frame asks for four key bindings. With none stored, a call checks whether the
// settings changed since its last try: paired with the plain form of that check (a stat of the
// key's file), and shown beside reading the settings at every call, as the frame once did.
#include "foundation/settings/key_custom.h"
#include "foundation/settings/registry.h"
#include "platform/registry/registry.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

using namespace orvane;

namespace {

constexpr int bindings_a_frame = 4;

// An empty settings store of the benchmark's own, with other keys written as the game does.
struct settings_store {
    std::filesystem::path root = std::filesystem::temp_directory_path() / ("orvane-bench-" + std::to_string(getpid()));

    settings_store()
    {
        platform::registry::set_root(root);
        reg_write_dword("main", "TextSpeed", 3);
        reg_write_dword("custom", "PadCustom", 1);
        key_custom.forget();
    }
    ~settings_store()
    {
        platform::registry::set_root({});
        std::filesystem::remove_all(root);
    }
};

settings_store& store()
{
    static settings_store instance;
    return instance;
}

void BM_KeyBindingsUnset(benchmark::State& state)
{
    store();
    for (auto _ : state)
        for (int i = 0; i < bindings_a_frame; ++i)
            benchmark::DoNotOptimize(get_key_custom(i, 0x2C));
}
BENCHMARK(BM_KeyBindingsUnset);

void BM_PlainStatOfTheKeyFile(benchmark::State& state)
{
    store();
    const std::string file = platform::registry::key_file(reg_key_path(settings_key::product, "custom")).string();
    for (auto _ : state)
        for (int i = 0; i < bindings_a_frame; ++i) {
            struct stat info {};
            benchmark::DoNotOptimize(::stat(file.c_str(), &info));
        }
}
BENCHMARK(BM_PlainStatOfTheKeyFile);

void BM_SettingsReadAtEveryCall(benchmark::State& state)
{
    store();
    for (auto _ : state)
        for (int i = 0; i < bindings_a_frame; ++i) {
            std::uint32_t entries[key_custom_t::entry_count] = {};
            benchmark::DoNotOptimize(reg_read_value("custom", "KeyCustom", entries, sizeof entries));
        }
}
BENCHMARK(BM_SettingsReadAtEveryCall);

} // namespace
