#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/registry/registry.h"

// The settings keys: "Software\<maker>\<product>" with the sub-keys "main", "voice" and
// "custom", and the maker-wide "Software\<maker>\Common" (sub-key "v1_font"). No key stays
// open; every call reads or writes one value. Reads answer as if the value were absent on any
// failure; nothing here reports to the user.
namespace orvane {

using platform::registry::REG_BINARY;
using platform::registry::REG_DWORD;
using platform::registry::REG_MULTI_SZ;
using platform::registry::REG_QWORD;
using platform::registry::REG_SZ;

enum class settings_key {
    product, // "Software\<maker>\<product>"
    common,  // "Software\<maker>\Common", shared by the maker's titles
};

// The sub key of the product's key that holds the program's own settings.
inline constexpr char main_key[] = "main";

// The key path, with "\<sub key>" appended when `sub_key` is not empty.
std::string reg_key_path(settings_key key, std::string_view sub_key);

bool reg_value_exists(std::string_view sub_key, std::string_view name);

// Reads the value into `destination` when it holds at most `capacity` bytes; a shorter value
// fills only its first bytes. Otherwise (absent, larger, unreadable) answers false and leaves
// the destination as it was. `size_out`, when given, gets the bytes read (0 on failure).
bool reg_read_value(settings_key key, std::string_view sub_key, std::string_view name,
                    void* destination, std::uint32_t capacity, std::uint32_t* size_out = nullptr);
bool reg_read_value(std::string_view sub_key, std::string_view name, void* destination,
                    std::uint32_t capacity, std::uint32_t* size_out = nullptr);

// 0 when absent or unreadable.
std::uint32_t reg_read_dword(std::string_view sub_key, std::string_view name);
// The value under "main", or `fallback` when absent or unreadable.
std::uint32_t reg_read_main_dword(std::string_view name, std::uint32_t fallback);

// The size a value of `type` takes when none is given: REG_SZ up to and with its NUL, REG_DWORD
// 4, REG_QWORD 8, REG_MULTI_SZ up to and with its two closing NULs; other types 0.
std::uint32_t reg_value_size(std::uint32_t type, const void* data, std::uint32_t given_size);

// Creates the key when missing; a `size` of 0 is taken from the type.
bool reg_write_value(settings_key key, std::string_view sub_key, std::string_view name,
                     std::uint32_t type, const void* data, std::uint32_t size);
bool reg_write_dword(std::string_view sub_key, std::string_view name, std::uint32_t value);

// Writes the value unless it equals `default_value` and nothing is stored yet, so defaults are
// not stored needlessly: 1 written, 0 failed, -1 skipped.
int reg_store_dword(std::string_view sub_key, std::string_view name, std::uint32_t value,
                    std::uint32_t default_value);

// A missing key or value counts as success.
bool reg_delete_value(settings_key key, std::string_view sub_key, std::string_view name);

// Logs each damaged settings file found since the last call, once: the file, its ignored lines
// and where the file as found is kept.
void log_settings_damage();

// Removes the temporaries that cut-off writes of the product's keys left behind; for start-up,
// while no other copy of the program runs.
void remove_stray_settings_temporaries();

} // namespace orvane
