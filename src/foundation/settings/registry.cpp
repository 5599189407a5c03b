#include "foundation/settings/registry.h"

#include "foundation/files/product.h"
#include "foundation/log/log.h"

#include <algorithm>
#include <cstring>

namespace orvane {

namespace registry = platform::registry;

namespace {

void append_key_path(std::string& path, settings_key key, std::string_view sub_key)
{
    path += "Software\\";
    path += product::maker_key;
    path += '\\';
    path += key == settings_key::common ? "Common" : product::product_key;
    if (!sub_key.empty()) {
        path += '\\';
        path += sub_key;
    }
}

// The key path in a buffer kept by the thread, so reads asked for every frame allocate nothing.
const std::string& reused_key_path(settings_key key, std::string_view sub_key)
{
    thread_local std::string path;
    path.clear();
    append_key_path(path, key, sub_key);
    return path;
}

} // namespace

std::string reg_key_path(settings_key key, std::string_view sub_key)
{
    std::string path;
    append_key_path(path, key, sub_key);
    return path;
}

bool reg_value_exists(std::string_view sub_key, std::string_view name)
{
    return registry::query_value(reused_key_path(settings_key::product, sub_key), name).has_value();
}

bool reg_read_value(settings_key key, std::string_view sub_key, std::string_view name,
                    void* destination, std::uint32_t capacity, std::uint32_t* size_out)
{
    std::uint32_t size = 0;
    const bool read = registry::read_value(reused_key_path(key, sub_key), name, destination, capacity, size);
    if (size_out)
        *size_out = size;
    return read;
}

bool reg_read_value(std::string_view sub_key, std::string_view name, void* destination,
                    std::uint32_t capacity, std::uint32_t* size_out)
{
    return reg_read_value(settings_key::product, sub_key, name, destination, capacity, size_out);
}

std::uint32_t reg_read_dword(std::string_view sub_key, std::string_view name)
{
    std::uint32_t value = 0;
    reg_read_value(sub_key, name, &value, sizeof value);
    return value;
}

std::uint32_t reg_read_main_dword(std::string_view name, std::uint32_t fallback)
{
    std::uint32_t value = fallback;
    reg_read_value("main", name, &value, sizeof value);
    return value;
}

std::uint32_t reg_value_size(std::uint32_t type, const void* data, std::uint32_t given_size)
{
    if (given_size != 0)
        return given_size;
    const auto* bytes = static_cast<const char*>(data);
    switch (type) {
    case REG_SZ:
        return std::uint32_t(std::strlen(bytes) + 1);
    case REG_DWORD:
        return 4;
    case REG_QWORD:
        return 8;
    case REG_MULTI_SZ: {
        std::uint32_t length = 0;
        while (!(bytes[length] == 0 && bytes[length + 1] == 0))
            ++length;
        return length + 2;
    }
    default:
        return 0;
    }
}

bool reg_write_value(settings_key key, std::string_view sub_key, std::string_view name,
                     std::uint32_t type, const void* data, std::uint32_t size)
{
    size = reg_value_size(type, data, size);
    std::string_view bytes(static_cast<const char*>(data), data ? size : 0);
    return registry::set_value(reg_key_path(key, sub_key), name, type, bytes);
}

bool reg_write_dword(std::string_view sub_key, std::string_view name, std::uint32_t value)
{
    return reg_write_value(settings_key::product, sub_key, name, REG_DWORD, &value, sizeof value);
}

int reg_store_dword(std::string_view sub_key, std::string_view name, std::uint32_t value,
                    std::uint32_t default_value)
{
    if (value == default_value && !reg_value_exists(sub_key, name))
        return -1;
    return reg_write_dword(sub_key, name, value) ? 1 : 0;
}

bool reg_delete_value(settings_key key, std::string_view sub_key, std::string_view name)
{
    return registry::delete_value(reg_key_path(key, sub_key), name);
}

void log_settings_damage()
{
    for (const registry::damage_report_t& report : registry::take_damage_reports()) {
        std::string lines;
        for (std::size_t line : report.lines)
            lines += (lines.empty() ? "" : ", ") + std::to_string(line);
        const std::string kept = report.copy.empty() ? "no copy could be kept" : "kept as " + report.copy.string();
        log_printf("%s: error: damaged settings file, lines %s ignored; the file as found is %s",
                   report.file.string().c_str(), lines.c_str(), kept.c_str());
    }
}

void remove_stray_settings_temporaries()
{
    registry::remove_stray_temporaries(reg_key_path(settings_key::product, "main"));
}

} // namespace orvane
