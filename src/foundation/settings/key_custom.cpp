#include "foundation/settings/key_custom.h"

#include "foundation/settings/registry.h"

namespace orvane {

key_custom_t key_custom;

std::uint32_t key_custom_t::get(int index, std::uint32_t built_in)
{
    if (index < 0 || index >= entry_count)
        return built_in;
    if (!loaded_) {
        if (!settings_at_last_try_.changed())
            return built_in;
        settings_at_last_try_.note(reg_key_path(settings_key::product, "custom"));
        std::array<std::uint32_t, entry_count> stored{};
        if (!reg_read_value("custom", "KeyCustom", stored.data(), sizeof stored))
            return built_in;
        entries_ = stored;
        loaded_ = true;
    }
    return entries_[index];
}

void key_custom_t::replace(const std::array<std::uint32_t, entry_count>& entries)
{
    entries_ = entries;
    loaded_ = true;
}

void key_custom_t::forget()
{
    entries_ = {};
    loaded_ = false;
    settings_at_last_try_.clear();
}

} // namespace orvane
