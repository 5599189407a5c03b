#pragma once
#include "foundation/ovd/ovd_format.h"
#include "foundation/ovd/ovd_value.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

// Reading one scalar value, shared by the value reads and the writer that re-encodes them.
namespace orvane::ovd {

// One value's type byte and payload, checked against the end of the document.
struct scalar_t {
    int kind = 0;
    int code = 0;
    std::uint64_t payload = 0;  // numbers and key indices, zero-extended
    const std::uint8_t* data = nullptr;  // text and binary bytes
    std::size_t length = 0;
    const std::uint8_t* next = nullptr;
};

inline std::optional<scalar_t> read_scalar(const value_view_t& view)
{
    if (!view.at || view.at >= view.end)
        return std::nullopt;
    scalar_t s;
    s.kind = kind_of(*view.at);
    s.code = width_code_of(*view.at);
    const std::uint8_t* p = view.at + 1;
    const std::size_t left = std::size_t(view.end - p);
    switch (s.kind) {
    case kind_int:
    case kind_uint:
    case kind_real:
    case kind_key:
    case kind_string:
    case kind_binary: {
        if (s.code > max_width_code)
            return std::nullopt;
        std::size_t width = width_of(s.code);
        if (width > left)
            return std::nullopt;
        s.payload = read_payload(p, width);
        p += width;
        if (s.kind == kind_string || s.kind == kind_binary) {
            if (s.payload > left - width)
                return std::nullopt;
            s.data = p;
            s.length = std::size_t(s.payload);
            p += s.length;
        }
        break;
    }
    default:
        // Null, booleans, container starts and the unused kinds carry nothing.
        if (s.code > max_width_code)
            return std::nullopt;
        break;
    }
    s.next = p;
    return s;
}

inline std::int64_t signed_payload(const scalar_t& s)
{
    switch (s.code) {
    case 1: return std::int8_t(s.payload);
    case 2: return std::int16_t(s.payload);
    case 3: return std::int32_t(s.payload);
    default: return std::int64_t(s.payload);
    }
}

// The text of a string or a key reference.
inline std::optional<std::string_view> text_of(const scalar_t& s, const key_table_t* keys)
{
    if (s.kind == kind_string)
        return std::string_view(reinterpret_cast<const char*>(s.data), s.length);
    if (s.kind == kind_key) {
        if (!keys || s.payload >= keys->size())
            return std::nullopt;
        return std::string_view((*keys)[std::size_t(s.payload)]);
    }
    return std::nullopt;
}

} // namespace orvane::ovd
