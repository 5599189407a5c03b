#include "front/settings/system_info_texts.h"

#include "device/sound/direct_sound.h"
#include "foundation/log/system_helpers.h"
#include "foundation/log/system_report.h"
#include "platform/d3d9/d3d9_types.h"

#include <cstdio>

namespace orvane::front {

namespace {

constexpr std::uint32_t clock_units_a_gigahertz = 100000;

} // namespace

std::string clock_text(std::uint32_t clock)
{
    char text[32];
    if (clock < clock_units_a_gigahertz)
        std::snprintf(text, sizeof text, "%u.%02uMHz", clock / 100, clock % 100);
    else
        std::snprintf(text, sizeof text, "%u.%02uGHz", clock / clock_units_a_gigahertz, clock / 1000 % 100);
    return text;
}

std::string version_text(std::uint32_t high, std::uint32_t low)
{
    char text[32];
    std::snprintf(text, sizeof text, "%u.%02u.%02u.%04u", high >> 16, high & 0xFFFF, low >> 16, low & 0xFFFF);
    return text;
}

system_summary_t system_summary(const system_info_t& info, const D3DADAPTER_IDENTIFIER9* adapter,
                                const std::vector<sound_device_record>& sound_devices)
{
    system_summary_t summary;
    summary.processor = info.processor_name;
    summary.clock = clock_text(info.cpu_frequency);
    char memory[64];
    format_byte_size(memory, sizeof memory, info.memory.total_physical);
    summary.memory = memory;
    summary.system = info.os_text;
    summary.video_driver = version_text(0, 0);
    if (adapter) {
        summary.video_card = adapter->Description;
        summary.video_driver = version_text(static_cast<std::uint32_t>(adapter->DriverVersionHighPart),
                                            static_cast<std::uint32_t>(adapter->DriverVersionLowPart));
    }
    if (sound_devices.empty()) {
        summary.sound_version = version_text(0, 0);
    } else {
        summary.sound_device = sound_devices.front().description;
        summary.sound_version = version_text(sound_devices.front().versionMS, sound_devices.front().versionLS);
    }
    return summary;
}

} // namespace orvane::front
