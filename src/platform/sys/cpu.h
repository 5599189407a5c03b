#pragma once
#include <cstdint>

namespace orvane::platform::sys {

struct cpuid_registers_t {
    std::uint32_t eax = 0, ebx = 0, ecx = 0, edx = 0;
};

// False on processors without the CPUID instruction (anything but x86).
bool cpuid_available();
// The registers of one CPUID leaf; all zero where CPUID is not available.
cpuid_registers_t cpuid(std::uint32_t leaf, std::uint32_t subleaf = 0);

// The time-stamp counter's rate measured over at least 500 microseconds on the lowest processor
// the process may run on, in units of 10 kHz (MHz x 100); 0 when it cannot be measured.
std::uint32_t measure_cpu_frequency();

} // namespace orvane::platform::sys
