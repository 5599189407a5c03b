#include "data/items/item_storage.h"

#include "data/items/item_list.h"
#include "data/record/game_variables.h"
#include "data/tables/tables.h"
#include "foundation/types/installed_part.h"

#include <algorithm>
#include <bit>

namespace orvane::data {

namespace {

constexpr int first_expansion_bit = 12;
constexpr int last_expansion_bit = 30;

storage_settings_source_t& settings_source()
{
    static storage_settings_source_t source;
    return source;
}

struct settings_cache_t {
    bool read = false;
    std::optional<storage_settings_t> settings;
};

settings_cache_t& settings_cache()
{
    static settings_cache_t cache;
    return cache;
}

} // namespace

void set_storage_settings_source(storage_settings_source_t source)
{
    settings_source() = std::move(source);
    forget_storage_settings();
}

const std::optional<storage_settings_t>& storage_settings()
{
    settings_cache_t& cache = settings_cache();
    if (!cache.read) {
        cache.settings = ask_or(settings_source(), std::nullopt);
        cache.read = true;
    }
    return cache.settings;
}

void forget_storage_settings()
{
    settings_cache() = {};
}

void expand_storage(std::int32_t unlocks)
{
    const auto& settings = storage_settings();
    if (!settings)
        return;
    const std::uint32_t bits = std::uint32_t(unlocks) >> first_expansion_bit &
                               ((1u << (last_expansion_bit - first_expansion_bit + 1)) - 1);
    const std::int64_t wanted = std::max<std::int64_t>(
        std::int64_t(settings->base) + std::int64_t(settings->step) * std::popcount(bits), 0);
    const std::int64_t capacity = std::min<std::int64_t>(std::max(settings->maximum, 0), wanted);
    item_list_t& storage = item_list_t::change(item_list_id::storage);
    storage.limit = std::max(storage.limit, std::int32_t(capacity));
}

std::int32_t next_expansion_index()
{
    const std::uint32_t bits = std::uint32_t(get_variable(var_unlocks)) >> first_expansion_bit;
    const std::int32_t index = std::min(std::countr_one(bits), last_expansion_bit - first_expansion_bit + 1);
    return std::size_t(index) < info::expansion_table().rows().size() ? index : -1;
}

} // namespace orvane::data
