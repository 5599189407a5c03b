#include "platform/registry/key_file.h"

#include "platform/text/cp932.h"
#include "platform/text/hex_digit.h"

#include <algorithm>
#include <cstdio>
#include <optional>

namespace orvane::platform::registry {

namespace {

using platform::text::hex_digit;

constexpr std::string_view header = "; settings of one registry key, one value a line\r\n";

void append_hex_byte(std::string& out, unsigned char byte)
{
    static constexpr char digits[] = "0123456789abcdef";
    out += digits[byte >> 4];
    out += digits[byte & 15];
}

bool same_name(std::string_view a, std::string_view b)
{
    return text::compare_no_case(a, b) == 0;
}

// Reads the quoted name at the start of `line`; moves `line` past the closing quote.
std::optional<std::string> parse_name(std::string_view& line)
{
    if (line.empty() || line.front() != '"')
        return std::nullopt;
    std::string name;
    std::size_t i = 1;
    while (i < line.size() && line[i] != '"') {
        char c = line[i++];
        if (c != '\\') {
            name += c;
            continue;
        }
        if (i >= line.size())
            return std::nullopt;
        char escaped = line[i++];
        if (escaped == '\\' || escaped == '"') {
            name += escaped;
        } else if (escaped == 'x' && i + 1 < line.size() && hex_digit(line[i]) >= 0 &&
                   hex_digit(line[i + 1]) >= 0) {
            name += char(hex_digit(line[i]) * 16 + hex_digit(line[i + 1]));
            i += 2;
        } else {
            return std::nullopt;
        }
    }
    if (i >= line.size())
        return std::nullopt;
    line.remove_prefix(i + 1);
    return name;
}

// "0a,ff,03" (possibly empty) into bytes.
std::optional<std::string> parse_hex_bytes(std::string_view text)
{
    std::string bytes;
    if (text.empty())
        return bytes;
    for (std::size_t i = 0;; i += 3) {
        if (i + 2 > text.size())
            return std::nullopt;
        int high = hex_digit(text[i]);
        int low = hex_digit(text[i + 1]);
        if (high < 0 || low < 0)
            return std::nullopt;
        bytes += char(high * 16 + low);
        if (i + 2 == text.size())
            return bytes;
        if (text[i + 2] != ',')
            return std::nullopt;
    }
}

std::optional<value_t> parse_data(std::string_view text)
{
    constexpr std::string_view dword = "dword:";
    constexpr std::string_view binary = "hex:";
    constexpr std::string_view typed = "hex(";
    if (text.starts_with(dword)) {
        text.remove_prefix(dword.size());
        if (text.size() != 8)
            return std::nullopt;
        std::uint32_t number = 0;
        for (char c : text) {
            int digit = hex_digit(c);
            if (digit < 0)
                return std::nullopt;
            number = number * 16 + std::uint32_t(digit);
        }
        std::string bytes(4, '\0');
        for (int i = 0; i < 4; ++i)
            bytes[i] = char(number >> (8 * i));
        return value_t{REG_DWORD, bytes};
    }
    std::uint32_t type = REG_BINARY;
    if (text.starts_with(binary)) {
        text.remove_prefix(binary.size());
    } else if (text.starts_with(typed)) {
        text.remove_prefix(typed.size());
        std::size_t close = text.find("):");
        if (close == 0 || close == std::string_view::npos || close > 8)
            return std::nullopt;
        type = 0;
        for (char c : text.substr(0, close)) {
            int digit = hex_digit(c);
            if (digit < 0)
                return std::nullopt;
            type = type * 16 + std::uint32_t(digit);
        }
        text.remove_prefix(close + 2);
    } else {
        return std::nullopt;
    }
    auto bytes = parse_hex_bytes(text);
    if (!bytes)
        return std::nullopt;
    return value_t{type, std::move(*bytes)};
}

void format_name(std::string& out, std::string_view name)
{
    out += '"';
    for (char c : name) {
        auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20 || byte > 0x7E) {
            out += "\\x";
            append_hex_byte(out, byte);
        } else {
            out += c;
        }
    }
    out += '"';
}

void format_data(std::string& out, const value_t& value)
{
    if (value.type == REG_DWORD && value.data.size() == 4) {
        std::uint32_t number = 0;
        for (int i = 3; i >= 0; --i)
            number = number << 8 | static_cast<unsigned char>(value.data[i]);
        char text[16];
        std::snprintf(text, sizeof text, "dword:%08x", number);
        out += text;
        return;
    }
    if (value.type == REG_BINARY) {
        out += "hex:";
    } else {
        char text[16];
        std::snprintf(text, sizeof text, "hex(%x):", value.type);
        out += text;
    }
    for (std::size_t i = 0; i < value.data.size(); ++i) {
        if (i > 0)
            out += ',';
        append_hex_byte(out, static_cast<unsigned char>(value.data[i]));
    }
}

} // namespace

const named_value_t* key_contents_t::find(std::string_view name) const
{
    auto found = std::find_if(values.begin(), values.end(),
                              [&](const named_value_t& entry) { return same_name(entry.name, name); });
    return found == values.end() ? nullptr : &*found;
}

void key_contents_t::set(std::string_view name, value_t value)
{
    for (auto& entry : values) {
        if (same_name(entry.name, name)) {
            entry.value = std::move(value);
            return;
        }
    }
    values.push_back({std::string(name), std::move(value)});
}

bool key_contents_t::erase(std::string_view name)
{
    auto found = std::find_if(values.begin(), values.end(),
                              [&](const named_value_t& entry) { return same_name(entry.name, name); });
    if (found == values.end())
        return false;
    values.erase(found);
    return true;
}

key_contents_t parse_key_file(std::string_view text)
{
    key_contents_t contents;
    std::size_t line_number = 0;
    while (!text.empty()) {
        ++line_number;
        std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.empty() || line.front() == ';')
            continue;
        auto name = parse_name(line);
        std::optional<value_t> value;
        if (name && !line.empty() && line.front() == '=')
            value = parse_data(line.substr(1));
        if (!value) {
            contents.damaged_lines.push_back(line_number);
            continue;
        }
        // A name written twice: the later line wins, as a re-imported export would.
        contents.set(*name, std::move(*value));
    }
    return contents;
}

std::string format_key_file(const key_contents_t& contents)
{
    std::string out(header);
    for (const auto& entry : contents.values) {
        format_name(out, entry.name);
        out += '=';
        format_data(out, entry.value);
        out += "\r\n";
    }
    return out;
}

} // namespace orvane::platform::registry
