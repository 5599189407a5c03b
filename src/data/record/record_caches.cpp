#include "data/record/record_caches.h"

#include "data/tables/config_documents.h"

#include <atomic>
#include <cstdint>
#include <optional>

namespace orvane::data {

namespace {

std::atomic<std::uint32_t> player_revision = 0;
std::optional<std::int32_t> valet_cap;

} // namespace

std::uint32_t player_cache_revision()
{
    return player_revision.load();
}

void invalidate_player_caches()
{
    // 0 means "never computed", so the revision skips it when it wraps.
    std::uint32_t current = player_revision.load();
    while (!player_revision.compare_exchange_weak(current, current == UINT32_MAX ? 1 : current + 1)) {
    }
}

std::int32_t valet_level_cap()
{
    if (!valet_cap)
        valet_cap = config_int(7, config_int(8, 99));
    return *valet_cap;
}

void forget_record_caches()
{
    valet_cap.reset();
    invalidate_player_caches();
}

} // namespace orvane::data
