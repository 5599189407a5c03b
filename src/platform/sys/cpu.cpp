#include "platform/sys/cpu.h"

#include "platform/sys/clock.h"

#include <sched.h>

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#include <x86intrin.h>
#define ORVANE_HAS_CPUID 1
#else
#define ORVANE_HAS_CPUID 0
#endif

namespace orvane::platform::sys {

bool cpuid_available()
{
    return ORVANE_HAS_CPUID != 0;
}

cpuid_registers_t cpuid(std::uint32_t leaf, std::uint32_t subleaf)
{
    cpuid_registers_t registers;
#if ORVANE_HAS_CPUID
    __cpuid_count(leaf, subleaf, registers.eax, registers.ebx, registers.ecx, registers.edx);
#else
    (void)leaf;
    (void)subleaf;
#endif
    return registers;
}

std::uint32_t measure_cpu_frequency()
{
#if ORVANE_HAS_CPUID
    // Stay on one processor: time-stamp counters of different processors need not agree.
    cpu_set_t original;
    bool pinned = false;
    if (sched_getaffinity(0, sizeof original, &original) == 0) {
        for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
            if (CPU_ISSET(cpu, &original)) {
                cpu_set_t one;
                CPU_ZERO(&one);
                CPU_SET(cpu, &one);
                pinned = sched_setaffinity(0, sizeof one, &one) == 0;
                break;
            }
        }
    }
    sched_yield();
    // A fenced RDTSC orders the read as RDTSCP does, and runs under valgrind, which lacks RDTSCP.
    const auto read_ticks = [] {
        _mm_lfence();
        return __rdtsc();
    };
    const std::int64_t start = monotonic_nanoseconds();
    const std::uint64_t start_ticks = read_ticks();
    std::int64_t now = start;
    std::uint64_t ticks = start_ticks;
    while (now - start < 500'000) {
        now = monotonic_nanoseconds();
        ticks = read_ticks();
    }
    if (pinned)
        sched_setaffinity(0, sizeof original, &original);
    const std::uint64_t elapsed_us = std::uint64_t(now - start) / 1000;
    return elapsed_us == 0 ? 0 : std::uint32_t((ticks - start_ticks) * 100 / elapsed_us);
#else
    return 0;
#endif
}

} // namespace orvane::platform::sys
