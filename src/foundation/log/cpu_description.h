#pragma once
#include <cstdint>
#include <string>
#include <string_view>

// How the system report names a processor from its CPUID answers.
namespace orvane {

inline constexpr int unknown_processor_vendor = 11;

struct cpu_identity_t {
    int vendor = unknown_processor_vendor; // index into the vendor table
    std::uint32_t signature = 0;           // leaf 1 EAX
    std::uint32_t leaf1_edx = 0, leaf1_ecx = 0;
    std::uint32_t leaf7_ebx = 0;
    std::uint32_t ext1_edx = 0, ext1_ecx = 0;
    std::uint32_t brand_index = 0; // low byte of leaf 1 EBX
};

// The index of a 12-character CPUID vendor text ("GenuineIntel" 0, "AuthenticAMD" 1, ...), 11
// for any other, and the vendor's name with its trailing blank ("Intel ").
int processor_vendor_number(std::string_view vendor_text);
const char* processor_vendor_name(int vendor);

// "FPU TimeStamp MMX SSE4.2 AVX2 BMI2 FMA Intel64 " and so on: every item ends with a blank.
std::string cpu_feature_text(const cpu_identity_t& cpu);

// "CPU ID" fields of the signature.
struct cpu_signature_t {
    std::uint32_t type, family, model, stepping;
};
cpu_signature_t split_signature(std::uint32_t signature);

// The processor's description: the cleaned brand text when there is one; otherwise a name from
// the family tables (or the brand index), as "<vendor><name><type suffix> Processor".
std::string processor_description(const cpu_identity_t& cpu, std::string_view cleaned_brand);

// Leading and trailing white space removed, every run of white space reduced to its last
// character.
std::string clean_brand_text(std::string_view brand);

// "3.60GHz" or "800.00MHz" from a clock in units of 10 kHz.
std::string cpu_frequency_text(std::uint32_t frequency);

} // namespace orvane
