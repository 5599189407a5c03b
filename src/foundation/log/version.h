#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// The program's version record: what Windows kept as the version resource, generated at build
// time (version_record.cpp.in) with the same shape: a fixed part with the numbers, and string
// tables per translation.
namespace orvane {

struct fixed_file_info_t {
    std::uint32_t signature = 0xFEEF04BD;
    std::uint32_t struct_version = 0x00010000;
    std::uint32_t file_version_ms = 0;
    std::uint32_t file_version_ls = 0;
    std::uint32_t product_version_ms = 0;
    std::uint32_t product_version_ls = 0;
    std::uint32_t file_flags_mask = 0;
    std::uint32_t file_flags = 0;
    std::uint32_t file_os = 0;
    std::uint32_t file_type = 0;
    std::uint32_t file_subtype = 0;
    std::uint32_t file_date_ms = 0;
    std::uint32_t file_date_ls = 0;
};

struct version_string_t {
    const char* name;
    const char* value;
};

struct version_translation_t {
    std::uint16_t language;
    std::uint16_t code_page;
    std::span<const version_string_t> strings;
};

struct version_record_t {
    fixed_file_info_t fixed;
    std::span<const version_translation_t> translations;
};

// What the about box shows.
struct version_about_t {
    std::u16string description;
    std::u16string legal_notice;
    std::uint16_t major = 0;
    std::uint16_t minor = 0;
    std::uint16_t build = 0;
};

// The program's own record (generated).
const version_record_t& program_version_record();

// The fixed part of the program's record: file and product version numbers.
const fixed_file_info_t* module_version();

// The value of the first translation that has `name` (possibly empty); empty when none has it.
std::string version_string(const version_record_t& record, std::string_view name);
std::string version_string(std::string_view name);

// Cached for the run: "FileDescription" and "ProductName" fall back to the program's file
// name without extension, "CompanyName" to the maker key.
const char* version_file_description();
const char* version_product_name();
const char* version_company_name();

// The description and legal notice of the last translation that has them, and the product
// version's major, minor and build numbers.
version_about_t version_about_info(const version_record_t& record);
version_about_t version_about_info();

} // namespace orvane
