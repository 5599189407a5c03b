// The key file: any bytes give a configuration (the file's or the defaults) whose shared
// states each link two bindings, and whose saved triples load back into the same bindings.
#include "battle/keys/key_config.h"

#include <cstdlib>
#include <vector>

namespace {

using orvane::data::KEYCFG;

std::vector<std::uint32_t> words(KEYCFG& config)
{
    std::vector<std::uint32_t> out;
    config.for_each_binding([&](KEYCFG::overlapable_t& binding, int, int) {
        out.push_back(binding.word());
        for (const auto* list : {&binding.key_overlaps, &binding.pad_overlaps})
            for (const auto& overlap : *list)
                if (overlap.use_count() != 2)
                    std::abort();
        return false;
    });
    return out;
}

std::vector<orvane::key_binding_triple_t> triples_of(KEYCFG& config)
{
    std::vector<orvane::key_binding_triple_t> triples;
    config.for_each_binding([&](KEYCFG::overlapable_t& binding, int group, int index) {
        triples.push_back({group, std::uint32_t(index), std::int32_t(binding.word())});
        return false;
    });
    return triples;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static KEYCFG config = KEYCFG::defaults();
    config.load(orvane::decode_key_bindings(std::span(data, size)));
    const auto loaded = words(config);

    KEYCFG again = KEYCFG::defaults();
    if (!again.load(triples_of(config)) || words(again) != loaded)
        std::abort();
    return 0;
}
