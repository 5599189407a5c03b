#include "foundation/log/cpu_description.h"
#include "foundation/log/log.h"
#include "foundation/log/system_report.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <cstdio>

using namespace orvane;

namespace {

cpu_identity_t intel(std::uint32_t family, std::uint32_t model, std::uint32_t brand_index = 0, std::uint32_t type = 0)
{
    cpu_identity_t cpu;
    cpu.vendor = 0;
    cpu.signature = type << 12 | family << 8 | model << 4 | 3;
    cpu.brand_index = brand_index;
    return cpu;
}

} // namespace

TEST(CpuDescription, VendorsByTheirCpuidText)
{
    EXPECT_EQ(processor_vendor_number("GenuineIntel"), 0);
    EXPECT_EQ(processor_vendor_number("AuthenticAMD"), 1);
    EXPECT_EQ(processor_vendor_number("VIA VIA VIA "), 10);
    EXPECT_EQ(processor_vendor_number("HygonGenuine"), 11);
    EXPECT_EQ(processor_vendor_number(""), 11);
    EXPECT_STREQ(processor_vendor_name(9), "National Semiconductor ");
    EXPECT_STREQ(processor_vendor_name(11), "Unknown ");
}

TEST(CpuDescription, NamesFromTheTablesWhenThereIsNoBrandText)
{
    struct { cpu_identity_t cpu; const char* text; } cases[] = {
        // Model 9 takes the first row whose highest model reaches it: the one for model 10.
        {intel(6, 9), "Intel PentiumIII Xeon Processor"},
        {intel(6, 9, 8), "Intel Pentium4 Processor"},      // the brand index wins
        {intel(6, 9, 0x108), "Intel Pentium4 Processor"},  // only its low byte counts
        {intel(6, 9, 5), "Intel PentiumIII Xeon Processor"}, // index 5 has no name
        {intel(5, 4, 0, 1), "Intel Pentium with MMX technology OverDrive Processor"},
        {intel(6, 12), "Intel  Unknown Processor (Type:00 Family:6, Model:12)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(processor_description(c.cpu, ""), c.text);
    EXPECT_EQ(processor_description(intel(6, 9), "Some CPU @ 3.00GHz"), "Some CPU @ 3.00GHz");
}

TEST(CpuDescription, FeatureLineTakesTheBestOfEachGroup)
{
    cpu_identity_t cpu;
    cpu.vendor = 0;
    cpu.leaf1_edx = 1u << 0 | 1u << 4 | 1u << 23 | 1u << 25 | 1u << 26;
    cpu.leaf1_ecx = 1u << 0 | 1u << 9 | 1u << 19 | 1u << 20 | 1u << 12 | 1u << 28;
    cpu.leaf7_ebx = 1u << 5 | 1u << 3 | 1u << 8;
    cpu.ext1_edx = 1u << 29;
    EXPECT_EQ(cpu_feature_text(cpu), "FPU TimeStamp MMX SSE4.2 AVX2 BMI2 FMA Intel64 ");

    cpu_identity_t amd;
    amd.vendor = 1;
    amd.leaf1_edx = 1u << 23 | 1u << 26;
    amd.ext1_edx = 1u << 22 | 1u << 31 | 1u << 29;
    amd.ext1_ecx = 1u << 6 | 1u << 16 | 1u << 8;
    EXPECT_EQ(cpu_feature_text(amd), "MMX(AMD) SSE4A FMA4 3DNow! 3DNowPrefetch AMD64 ");

    cpu_identity_t other;
    other.vendor = 11;
    other.ext1_edx = 1u << 29 | 1u << 30;
    EXPECT_EQ(cpu_feature_text(other), "x86-64 ");
}

TEST(CpuDescription, BrandTextAndFrequency)
{
    EXPECT_EQ(clean_brand_text("   Intel(R)  Core(TM)   i7 CPU   "), "Intel(R) Core(TM) i7 CPU");
    EXPECT_EQ(clean_brand_text(" \t "), "");
    EXPECT_EQ(cpu_frequency_text(360000), "3.60GHz");
    EXPECT_EQ(cpu_frequency_text(80000), "800.00MHz");
    EXPECT_EQ(cpu_frequency_text(99999), "999.99MHz");
}

TEST(SystemReport, WritesTheInformationSectionOnceAtTheTopOfTheLog)
{
    log_enabled = 1;
    log_start();
    const system_info_t* info = system_info();
    std::string log = [] {
        std::ifstream in(log_file_path(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }();
    EXPECT_EQ(log.rfind("\r\n[Information]\r\n", 0), 0u) << log;
    for (const char* line : {"\r\nOS:              ", "\r\nUser Language:   ", "\r\nMemory:          ",
                             "\r\nDrive List:      /"})
        EXPECT_NE(log.find(line), std::string::npos) << line << " missing in\n" << log;
#if defined(__x86_64__)
    std::size_t id_line = log.find("\r\nCPU ID:          Type:");
    ASSERT_NE(id_line, std::string::npos);
    unsigned type = 99, family = 99, model = 99, stepping = 99;
    EXPECT_EQ(std::sscanf(log.c_str() + id_line, "\r\nCPU ID:          Type:%2x Family:%2x Model:%2x Stepping:%2x",
                          &type, &family, &model, &stepping), 4);
    EXPECT_LT(type, 4u);
    EXPECT_NE(log.find("\r\nCPU Vendor:      " + info->vendor + "\r\n"), std::string::npos);
    EXPECT_FALSE(info->processor_name.empty());
#endif
    EXPECT_EQ(log.find("DirectX"), std::string::npos);
    EXPECT_GE(info->logical_processors, 1u);
    EXPECT_GT(info->memory.total_physical, 0u);
    for (const auto& line_end : {std::string("\n")}) {
        std::size_t at = 0;
        while ((at = log.find(line_end, at + 1)) != std::string::npos)
            EXPECT_EQ(log[at - 1], '\r');
    }

    log_start();
    EXPECT_EQ(system_info(), info); // the same record, and nothing written again
    std::ifstream again(log_file_path(), std::ios::binary);
    EXPECT_EQ(again.peek(), std::ifstream::traits_type::eof());
}
