#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/sys/machine.h"

namespace orvane {

// One file system of the report, in place of a drive letter.
struct drive_record_t {
    enum flag : std::uint16_t { fixed = 1, system = 2, temporary = 4 };
    std::filesystem::path mount_point;
    std::uint16_t flags = 0;
};

// What the system report found, kept for the run: the operating-system flags and core counts
// are read by other parts of the program.
struct system_info_t {
    std::uint32_t cpuid1_edx = 0, cpuid1_ecx = 0;
    std::uint32_t cpuid7_ebx = 0;
    std::uint32_t cpuid_ext1_edx = 0, cpuid_ext1_ecx = 0;
    std::uint32_t cpu_frequency = 0; // units of 10 kHz, 0 when not measured
    std::uint32_t brand_index = 0;
    std::string vendor;
    std::string processor_name;
    std::uint32_t logical_processors = 1;
    std::uint32_t physical_cores = 1;
    std::uint32_t logical_threads = 1;
    // Windows version bits (Vista, 7, 8, 8.1, 10 or later): never set here.
    std::uint32_t os_flags = 0;
    std::string os_text;
    std::string user_language;
    platform::sys::memory_status_t memory;
    std::vector<drive_record_t> drives;
};

// Examines the machine on the first call and writes the "[Information]" section of the log;
// later calls answer the same record and write nothing. The first call must come from one
// thread before any other calls it (start-up does so).
const system_info_t* system_info();

} // namespace orvane
