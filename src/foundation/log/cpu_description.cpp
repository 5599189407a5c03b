#include "foundation/log/cpu_description.h"

#include <cctype>
#include <cstdio>

namespace orvane {

namespace {

struct vendor_t {
    const char* text;
    const char* name;
};

constexpr vendor_t vendors[] = {
    {"GenuineIntel", "Intel "},   {"AuthenticAMD", "AMD "},      {"CyrixInstead", "Cyrix "},
    {"CentaurHauls", "IDT/Centaur "}, {"RiseRiseRise", "Rise "}, {"NexGenDriven", "NexGen "},
    {"GenuineTMx86", "Transmeta "}, {"UMC UMC UMC ", "UMC "},     {"SiS SiS SiS ", "SiS "},
    {"Geode by NSC", "National Semiconductor "}, {"VIA VIA VIA ", "VIA Technologies "},
    {"", "Unknown "},
};

struct processor_name_t {
    int vendor;
    std::uint32_t family;
    std::uint32_t highest_model;
    const char* name;
};

// A processor takes the first row of its vendor and family whose highest model reaches its own.
constexpr processor_name_t processor_names[] = {
    {0, 4, 1, "Intel486(tm) DX"}, {0, 4, 2, "Intel486 SX"}, {0, 4, 3, "IntelDX2"},
    {0, 4, 4, "Intel486SL"}, {0, 4, 5, "IntelSX2"}, {0, 4, 7, "Write-Back Enhanced IntelDX2"},
    {0, 4, 8, "IntelDX4"}, {0, 5, 3, "Pentium"}, {0, 5, 4, "Pentium with MMX technology"},
    {0, 6, 1, "Pentium Pro"}, {0, 6, 3, "PentiumII"}, {0, 6, 5, "PentiumII or Celeron or Xeon"},
    {0, 6, 6, "Celeron w/128KB L2"}, {0, 6, 7, "PentiumIII or Xeon"},
    {0, 6, 8, "PentiumIII or Xeon or Celeron"}, {0, 6, 10, "PentiumIII Xeon"},
    {0, 6, 11, "PentiumIII"}, {0, 15, 2, "Pentium4"},
    {1, 4, 0, "Am486 or Am5x86"}, {1, 5, 3, "K5"}, {1, 5, 7, "K6"}, {1, 5, 8, "K6-2"},
    {1, 5, 9, "K6-III"}, {1, 6, 0, "K7 ES"}, {1, 6, 2, "Athlon"}, {1, 6, 3, "Dulon"},
    {1, 6, 6, "Athlon"}, {1, 6, 7, "Dulon"},
    {2, 4, 4, "MediaGX"}, {2, 5, 2, "6x86"}, {2, 5, 4, "GXm"}, {2, 6, 0, "6x86MX or MII"},
    {2, 6, 6, "III"},
    {3, 5, 4, "WinChip C6"}, {3, 5, 8, "WinChip 2"}, {3, 5, 9, "WinChip 3"},
    {4, 5, 2, "mP6"}, {4, 5, 9, "mP6-II"},
    {5, 5, 0, "Nx586"},
    {6, 5, 4, "Crusoe"}, {6, 15, 2, "Efficeon"}, {6, 15, 3, "Efficeon"},
    {11, 0, 0, "Unknown"},
};

// Names by brand index 1-15; the others have none.
constexpr const char* brand_names[16] = {
    nullptr, "Celeron", "PentiumIII", "PentiumIII Xeon or Celeron", "PentiumIII", nullptr,
    "PentiumIII mobile", "Celeron mobile", "Pentium4", "Pentium4", "Pentium4", "Pentium4 Xeon",
    nullptr, nullptr, "Pentium4 Xeon", nullptr,
};

constexpr const char* type_suffixes[] = {"", " OverDrive", " Dual", " ???"};

bool bit(std::uint32_t word, int index)
{
    return (word >> index) & 1;
}

bool is_space(char c)
{
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

} // namespace

int processor_vendor_number(std::string_view vendor_text)
{
    for (int i = 0; i < unknown_processor_vendor; ++i) {
        if (vendor_text == vendors[i].text)
            return i;
    }
    return unknown_processor_vendor;
}

const char* processor_vendor_name(int vendor)
{
    if (vendor < 0 || vendor > unknown_processor_vendor)
        vendor = unknown_processor_vendor;
    return vendors[vendor].name;
}

std::string cpu_feature_text(const cpu_identity_t& cpu)
{
    constexpr int amd = 1;
    constexpr int intel = 0;
    const std::uint32_t edx = cpu.leaf1_edx, ecx = cpu.leaf1_ecx, ebx7 = cpu.leaf7_ebx;
    const std::uint32_t xedx = cpu.ext1_edx, xecx = cpu.ext1_ecx;
    const bool is_amd = cpu.vendor == amd;
    std::string text;
    auto add_if = [&](bool present, const char* item) {
        if (present)
            text += item;
        return present;
    };
    add_if(bit(edx, 0), "FPU ");
    add_if(bit(edx, 4), "TimeStamp ");
    add_if(is_amd && bit(xedx, 22), "MMX(AMD) ") || add_if(bit(edx, 23), "MMX ");
    add_if(bit(ecx, 20), "SSE4.2 ") || add_if(bit(ecx, 19), "SSE4.1 ") ||
        add_if(is_amd && bit(xecx, 6), "SSE4A ") || add_if(bit(ecx, 9), "SSSE3 ") ||
        add_if(bit(ecx, 0), "SSE3 ") || add_if(bit(edx, 26), "SSE2 ") || add_if(bit(edx, 25), "SSE ");
    add_if(bit(ebx7, 16), "AVX-512 ") || add_if(bit(ebx7, 5), "AVX2 ") || add_if(bit(ecx, 28), "AVX ");
    add_if(bit(ebx7, 8), "BMI2 ") || add_if(bit(ebx7, 3), "BMI1 ");
    add_if(bit(ecx, 12), "FMA ");
    add_if(is_amd && bit(xecx, 16), "FMA4 ");
    if (cpu.vendor == intel) {
        add_if(bit(xedx, 29), "Intel64 ");
    } else if (is_amd) {
        add_if(bit(xedx, 30), "3DNow!(Ex) ") || add_if(bit(xedx, 31), "3DNow! ");
        add_if(bit(xecx, 8), "3DNowPrefetch ");
        add_if(bit(xedx, 29), "AMD64 ");
    } else {
        add_if(bit(xedx, 29), "x86-64 ");
    }
    return text;
}

cpu_signature_t split_signature(std::uint32_t signature)
{
    return {(signature >> 12) & 3, (signature >> 8) & 15, (signature >> 4) & 15, signature & 15};
}

std::string processor_description(const cpu_identity_t& cpu, std::string_view cleaned_brand)
{
    if (!cleaned_brand.empty())
        return std::string(cleaned_brand);
    const cpu_signature_t id = split_signature(cpu.signature);
    const char* name = nullptr;
    for (const auto& row : processor_names) {
        if (row.vendor == cpu.vendor && row.family == id.family && row.highest_model >= id.model) {
            name = row.name;
            break;
        }
    }
    const std::uint32_t brand = cpu.brand_index & 0xFF;
    if (brand >= 1 && brand <= 15 && brand_names[brand])
        name = brand_names[brand];
    const char* vendor = processor_vendor_name(cpu.vendor);
    char text[160];
    if (name)
        std::snprintf(text, sizeof text, "%s%s%s Processor", vendor, name, type_suffixes[id.type]);
    else
        std::snprintf(text, sizeof text, "%s Unknown Processor (Type:%02d Family:%d, Model:%d)", vendor,
                      int(id.type), int(id.family), int(id.model));
    return text;
}

std::string clean_brand_text(std::string_view brand)
{
    std::string text;
    std::size_t i = 0;
    while (i < brand.size() && is_space(brand[i]))
        ++i;
    for (; i < brand.size(); ++i) {
        // Within a run of white space only its last character stays; a trailing run goes.
        if (is_space(brand[i]) && i + 1 < brand.size() && is_space(brand[i + 1]))
            continue;
        text += brand[i];
    }
    while (!text.empty() && is_space(text.back()))
        text.pop_back();
    return text;
}

std::string cpu_frequency_text(std::uint32_t frequency)
{
    char text[32];
    if (frequency < 100000)
        std::snprintf(text, sizeof text, "%u.%02uMHz", frequency / 100, frequency % 100);
    else
        std::snprintf(text, sizeof text, "%u.%02uGHz", frequency / 100000, (frequency / 1000) % 100);
    return text;
}

} // namespace orvane
