#pragma once
#include "platform/registry/registry.h"

#include <string>
#include <string_view>
#include <vector>

// The text form of one key's file, close to the registry's own export format:
//   "SafetyQuit"=dword:00000001
//   "WindowRect"=hex:10,00,00,00,20,00,00,00,...
//   "MessageFont"=hex(1):...
// Names are quoted; a quote, a backslash and every byte outside printable ASCII are written
// as \" \\ and \xHH, so the file stays ASCII whatever code page the names use.
namespace orvane::platform::registry {

struct named_value_t {
    std::string name;
    value_t value;
};

struct key_contents_t {
    std::vector<named_value_t> values;
    // Lines that could not be read (1-based); their values count as absent.
    std::vector<std::size_t> damaged_lines;

    const named_value_t* find(std::string_view name) const;
    void set(std::string_view name, value_t value);
    bool erase(std::string_view name);
};

key_contents_t parse_key_file(std::string_view text);
std::string format_key_file(const key_contents_t& contents);

} // namespace orvane::platform::registry
