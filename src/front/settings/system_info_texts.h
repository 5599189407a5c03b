#pragma once
// The texts of the system-information page: the machine's summary as the page shows it.
#include <cstdint>
#include <string>
#include <vector>

namespace orvane {
struct sound_device_record;
struct system_info_t;
} // namespace orvane

struct D3DADAPTER_IDENTIFIER9;

namespace orvane::front {

// A processor clock in units of 10 kHz: "999.99MHz" below 1 GHz, else "3.40GHz".
std::string clock_text(std::uint32_t clock);
// A version in four 16-bit parts, most significant first: "22.03.06.0000".
std::string version_text(std::uint32_t high, std::uint32_t low);

// Code page 932 texts, empty where the machine told nothing.
struct system_summary_t {
    std::string processor;
    std::string clock;
    std::string memory;
    std::string system;
    std::string video_card;
    std::string video_driver;
    std::string sound_device;
    std::string sound_version;
};
// From the system report, the Direct3D adapter (none without a device: no name, version
// 0.00.00.0000) and the sound devices
// found at start (the first is shown; none gives an empty name and version 0.00.00.0000).
system_summary_t system_summary(const system_info_t& info, const D3DADAPTER_IDENTIFIER9* adapter,
                                const std::vector<sound_device_record>& sound_devices);

} // namespace orvane::front
