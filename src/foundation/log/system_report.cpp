#include "foundation/log/system_report.h"

#include "foundation/files/write_folder.h"
#include "foundation/log/cpu_description.h"
#include "foundation/log/log.h"
#include "foundation/log/system_helpers.h"
#include "platform/fs/folders.h"
#include "platform/sys/cpu.h"

#include <algorithm>
#include <cstring>

namespace orvane {

namespace {

namespace sys = platform::sys;

constexpr std::size_t os_text_limit = 255;
constexpr std::size_t language_limit = 31;

std::string register_text(std::initializer_list<std::uint32_t> words)
{
    std::string text;
    for (std::uint32_t word : words) {
        for (int i = 0; i < 4; ++i)
            text += char(word >> (8 * i));
    }
    return text.substr(0, text.find('\0'));
}

// Counts the run of set bits from bit 0, taking bit 0 as set.
std::uint32_t run_of_processors(std::uint64_t mask)
{
    std::uint32_t count = 1;
    while (count < 32 && ((mask >> count) & 1))
        ++count;
    return count;
}

void report_processor(system_info_t& info)
{
    const auto leaf0 = sys::cpuid(0);
    const auto leaf1 = sys::cpuid(1);
    info.vendor = register_text({leaf0.ebx, leaf0.edx, leaf0.ecx});
    info.cpuid1_edx = leaf1.edx;
    info.cpuid1_ecx = leaf1.ecx;
    info.brand_index = leaf1.ebx;
    info.cpuid7_ebx = leaf0.eax >= 7 ? sys::cpuid(7, 0).ebx : 0;
    const std::uint32_t highest_extended = sys::cpuid(0x80000000).eax;
    std::string brand;
    if (highest_extended >= 0x80000001) {
        const auto ext1 = sys::cpuid(0x80000001);
        info.cpuid_ext1_edx = ext1.edx;
        info.cpuid_ext1_ecx = ext1.ecx;
    }
    if (highest_extended >= 0x80000004) {
        for (std::uint32_t leaf = 0x80000002; leaf <= 0x80000004; ++leaf) {
            const auto part = sys::cpuid(leaf);
            brand += register_text({part.eax, part.ebx, part.ecx, part.edx});
            if (brand.size() % 16 != 0)
                break; // the text ended inside this leaf
        }
    }

    cpu_identity_t cpu;
    cpu.vendor = processor_vendor_number(info.vendor);
    cpu.signature = leaf1.eax;
    cpu.leaf1_edx = info.cpuid1_edx;
    cpu.leaf1_ecx = info.cpuid1_ecx;
    cpu.leaf7_ebx = info.cpuid7_ebx;
    cpu.ext1_edx = info.cpuid_ext1_edx;
    cpu.ext1_ecx = info.cpuid_ext1_ecx;
    cpu.brand_index = info.brand_index & 0xFF;
    info.brand_index = cpu.brand_index;

    log_printf("CPU Vendor:      %s", info.vendor.c_str());
    log_printf("CPU Feature:     %s", cpu_feature_text(cpu).c_str());
    const auto id = split_signature(cpu.signature);
    log_printf("CPU ID:          Type:%02x Family:%02x Model:%02x Stepping:%02x", id.type, id.family,
               id.model, id.stepping);
    info.processor_name = processor_description(cpu, clean_brand_text(brand));
    log_printf("CPU Detected:    %s", info.processor_name.c_str());

    info.physical_cores = std::max<std::uint32_t>(sys::physical_core_count(), 1);
    info.logical_threads = sys::processor_count();

    if (info.cpuid1_edx & (1u << 4)) {
        info.cpu_frequency = sys::measure_cpu_frequency();
        log_printf("CPU Frequency:   %s", cpu_frequency_text(info.cpu_frequency).c_str());
    }

    if (info.logical_processors > 1 || info.physical_cores > 1 || info.logical_threads > 1) {
        log_puts("CPU Number of    ");
        const char* prefix = "";
        constexpr const char* later_prefix = "                 ";
        if (info.physical_cores > 1) {
            log_printf("%sPhysical cores:     %d", prefix, int(info.physical_cores));
            prefix = later_prefix;
        }
        if (info.logical_threads > 1) {
            log_printf("%sLogical threads:    %d", prefix, int(info.logical_threads));
            prefix = later_prefix;
        }
        if (info.logical_processors > 1)
            log_printf("%sLogical processors: %d", prefix, int(info.logical_processors));
    }
}

// "Caption (Architecture) Version" as the Windows report has it: the distribution's name, the
// machine and the kernel release.
void report_os(system_info_t& info)
{
    const auto os = sys::os_description();
    std::string text;
    for (const std::string& part : {os.name, os.machine.empty() ? std::string() : "(" + os.machine + ")", os.release}) {
        if (part.empty())
            continue;
        if (!text.empty())
            text += ' ';
        text += part;
    }
    if (text.empty())
        text = "Unknown OS Version 0.0.0 ";
    info.os_text = text.substr(0, os_text_limit);
    log_printf("OS:              %s", info.os_text.c_str());
}

std::string drive_line(const sys::file_system_t& fs, std::uint16_t flags)
{
    std::string flag_text;
    if (flags & drive_record_t::system)
        flag_text += ", system";
    if (flags & drive_record_t::temporary)
        flag_text += ", temporary";
    const std::string where = fs.mount_point.string();
    if (fs.remote)
        return " " + where + ": Remote Drive" + flag_text;
    return " " + where + ": " + (fs.in_memory ? "RAM Drive" : "HDD") + " " + fs.type + " [" + fs.source + "] " +
           format_byte_size_ring(std::int64_t(fs.total_bytes)) + "(free: " +
           format_byte_size_ring(std::int64_t(fs.free_bytes)) + ")" + flag_text;
}

// The file systems that hold the system, the temporary folder, the program and the write
// folder, in place of the drive letters.
void report_drives(system_info_t& info)
{
    struct candidate_t {
        std::filesystem::path path;
        std::uint16_t flags;
    };
    std::error_code ignored;
    const candidate_t candidates[] = {
        {"/usr", drive_record_t::system},
        {std::filesystem::temp_directory_path(ignored), drive_record_t::temporary},
        {platform::fs::module_path().parent_path(), 0},
        {write_folder(), 0},
    };
    std::vector<std::pair<sys::file_system_t, std::uint16_t>> found;
    for (const auto& candidate : candidates) {
        if (candidate.path.empty())
            continue;
        auto fs = sys::file_system_of(candidate.path);
        if (!fs)
            continue;
        auto same = std::find_if(found.begin(), found.end(),
                                 [&](const auto& entry) { return entry.first.mount_point == fs->mount_point; });
        if (same != found.end())
            same->second |= candidate.flags;
        else
            found.emplace_back(*fs, candidate.flags);
    }
    std::sort(found.begin(), found.end(),
              [](const auto& a, const auto& b) { return a.first.mount_point < b.first.mount_point; });

    log_puts("Drive List:     ");
    if (found.empty())
        log_puts("\r\n");
    const char* prefix = "";
    for (auto& [fs, flags] : found) {
        if (!fs.remote)
            flags |= drive_record_t::fixed;
        info.drives.push_back({fs.mount_point, flags});
        log_printf("%s%s", prefix, drive_line(fs, flags).c_str());
        prefix = "                ";
    }
}

void fill(system_info_t& info)
{
    if (auto mask = sys::affinity_mask())
        info.logical_processors = run_of_processors(*mask);

    log_printf("\r\n[Information]");
    if (sys::cpuid_available())
        report_processor(info);
    report_os(info);

    info.user_language = sys::user_language().substr(0, language_limit);
    log_printf("User Language:   %s", info.user_language.c_str());

    if (auto memory = sys::memory_status())
        info.memory = *memory;
    log_printf("Memory:          %s", format_byte_size_ring(std::int64_t(info.memory.total_physical)));

    report_drives(info);
    // No DirectX here: its line is left out, as on a system without the setup library.
}

} // namespace

const system_info_t* system_info()
{
    static system_info_t info;
    static bool filled = false;
    if (!filled) {
        filled = true;
        fill(info);
    }
    return &info;
}

} // namespace orvane
