#pragma once
// The storage's capacity: its settings (from the scripts) and the expansions bought, which are
// bits 12-30 of game variable 17.
#include <cstdint>
#include <functional>
#include <optional>

namespace orvane::data {

struct storage_settings_t {
    std::int32_t base = 0;
    std::int32_t step = 0; // per expansion
    std::int32_t maximum = 0;
};

// The script layer answers DAT_GetStorageSettings through this; without a source there are no
// settings.
using storage_settings_source_t = std::function<std::optional<storage_settings_t>()>;
void set_storage_settings_source(storage_settings_source_t source);
// Read once from the source (again after forget_storage_settings).
const std::optional<storage_settings_t>& storage_settings();
void forget_storage_settings();

inline constexpr std::size_t var_unlocks = 17;

// The storage's capacity becomes max(old, min(max(maximum, 0), max(base + step x the
// expansion bits of `unlocks`, 0))); nothing without settings.
void expand_storage(std::int32_t unlocks);
// The number of consecutive expansion bits of variable 17 from bit 12, or -1 when the
// expansion price table has no row for it.
std::int32_t next_expansion_index();

} // namespace orvane::data
