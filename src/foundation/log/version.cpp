#include "foundation/log/version.h"

#include "foundation/files/product.h"
#include "foundation/log/log.h"
#include "platform/text/cp932.h"

#include <cstring>

namespace orvane {

namespace {

const char* find_string(const version_translation_t& translation, std::string_view name)
{
    for (const auto& entry : translation.strings) {
        if (name == entry.name)
            return entry.value;
    }
    return nullptr;
}

std::string with_fallback(std::string value, std::string_view fallback)
{
    return value.empty() ? std::string(fallback) : value;
}

} // namespace

const fixed_file_info_t* module_version()
{
    return &program_version_record().fixed;
}

std::string version_string(const version_record_t& record, std::string_view name)
{
    for (const auto& translation : record.translations) {
        if (const char* value = find_string(translation, name))
            return value;
    }
    return {};
}

std::string version_string(std::string_view name)
{
    return version_string(program_version_record(), name);
}

const char* version_file_description()
{
    static const std::string text = with_fallback(version_string("FileDescription"), module_base_name());
    return text.c_str();
}

const char* version_product_name()
{
    static const std::string text = with_fallback(version_string("ProductName"), module_base_name());
    return text.c_str();
}

const char* version_company_name()
{
    static const std::string text = with_fallback(version_string("CompanyName"), product::maker_key);
    return text.c_str();
}

version_about_t version_about_info(const version_record_t& record)
{
    version_about_t about;
    for (const auto& translation : record.translations) {
        if (const char* value = find_string(translation, "FileDescription"))
            about.description = platform::text::cp932_to_utf16(value);
        if (const char* value = find_string(translation, "LegalCopyright"))
            about.legal_notice = platform::text::cp932_to_utf16(value);
    }
    about.major = std::uint16_t(record.fixed.product_version_ms >> 16);
    about.minor = std::uint16_t(record.fixed.product_version_ms);
    about.build = std::uint16_t(record.fixed.product_version_ls >> 16);
    return about;
}

version_about_t version_about_info()
{
    return version_about_info(program_version_record());
}

} // namespace orvane
