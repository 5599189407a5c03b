#include "foundation/log/system_helpers.h"

#include "platform/sys/machine.h"

#include <cstdint>
#include <cstdio>
#include <iterator>

namespace orvane {

std::uint64_t total_physical_memory()
{
    auto status = platform::sys::memory_status();
    return status ? status->total_physical : 0;
}

int format_byte_size(char* buffer, std::size_t buffer_size, std::uint64_t value)
{
    static constexpr const char* units[] = {"byte", "KB", "MB", "GB", "TB", "PB", "EB"};
    constexpr std::size_t last_unit = std::size(units) - 1;
    std::size_t unit = 0;
    std::uint64_t dropped = 0;
    while (value >= 1024 && unit < last_unit) {
        dropped = value % 1024;
        value /= 1024;
        ++unit;
    }
    auto whole = static_cast<unsigned long long>(value);
    if (unit <= 1)
        return std::snprintf(buffer, buffer_size, "%llu%s", whole, units[unit]);
    auto hundredths = static_cast<unsigned long long>(dropped * 100 / 1024);
    return std::snprintf(buffer, buffer_size, "%llu.%02llu%s", whole, hundredths, units[unit]);
}

const char* format_byte_size_ring(std::int64_t value)
{
    constexpr std::size_t slots = 4;
    constexpr std::size_t slot_size = 32;
    thread_local char ring[slots][slot_size];
    thread_local std::size_t next = 0;
    char* slot = ring[next];
    next = (next + 1) % slots;
    if (value >= 0) {
        format_byte_size(slot, slot_size, std::uint64_t(value));
    } else {
        // The most negative value has no positive twin: it is shown as the largest one.
        slot[0] = '-';
        std::int64_t magnitude = value == INT64_MIN ? INT64_MAX : -value;
        format_byte_size(slot + 1, slot_size - 1, std::uint64_t(magnitude));
    }
    return slot;
}

} // namespace orvane
