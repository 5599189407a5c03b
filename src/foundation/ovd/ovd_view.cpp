#include "foundation/ovd/ovd_format.h"
#include "foundation/ovd/ovd_scalar.h"
#include "foundation/ovd/ovd_value.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>

namespace orvane::ovd {

namespace {

std::optional<double> real_payload(const scalar_t& s)
{
    if (s.code == 0)
        return 0.0;
    if (s.code == 3) {
        std::uint32_t bits = std::uint32_t(s.payload);
        float value;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }
    if (s.code == 4) {
        double value;
        std::memcpy(&value, &s.payload, sizeof value);
        return value;
    }
    return std::nullopt;
}

// Truncation toward zero; what the target cannot hold gives the processor's "integer
// indefinite" value, as the program's conversions did.
template <typename T>
T truncate_real(double value)
{
    constexpr double low = double(std::numeric_limits<T>::min());
    constexpr double high = double(std::numeric_limits<T>::max());
    if (!(value > low - 1.0) || !(value < high + 1.0))
        return std::numeric_limits<T>::is_signed ? std::numeric_limits<T>::min() : T(0);
    return T(value);
}


// The run time's parsers want a terminated text.
std::int64_t parse_integer(std::string_view text)
{
    return std::atoll(std::string(text).c_str());
}

double parse_real(std::string_view text)
{
    return std::atof(std::string(text).c_str());
}

// Integers as signed 64-bit, reals truncated, text parsed.
std::optional<std::int64_t> integer_of(const scalar_t& s, const key_table_t* keys)
{
    switch (s.kind) {
    case kind_int: return signed_payload(s);
    case kind_uint: return std::int64_t(s.payload);
    case kind_real:
        if (auto real = real_payload(s))
            return truncate_real<std::int64_t>(*real);
        return std::nullopt;
    default:
        if (auto text = text_of(s, keys))
            return parse_integer(*text);
        return std::nullopt;
    }
}

std::optional<double> double_of(const scalar_t& s, const key_table_t* keys)
{
    switch (s.kind) {
    case kind_int: return double(signed_payload(s));
    case kind_uint: return double(s.payload);
    case kind_real: return real_payload(s);
    default:
        if (auto text = text_of(s, keys))
            return parse_real(*text);
        return std::nullopt;
    }
}

// Integers widened, reals truncated, text parsed as an unsigned number.
template <typename T>
std::optional<T> unsigned_of(const scalar_t& s, const key_table_t* keys)
{
    switch (s.kind) {
    case kind_int: return T(signed_payload(s));
    case kind_uint: return T(s.payload);
    case kind_real:
        if (auto real = real_payload(s))
            return truncate_real<T>(*real);
        return std::nullopt;
    default:
        if (auto text = text_of(s, keys))
            return T(std::strtoull(std::string(*text).c_str(), nullptr, 10));
        return std::nullopt;
    }
}

std::string format_number(const char* format, auto value)
{
    char buffer[32];
    int n = std::snprintf(buffer, sizeof buffer, format, value);
    return std::string(buffer, std::size_t(n));
}

} // namespace

int value_view_t::kind() const
{
    return at && at < end ? kind_of(*at) : -1;
}

read_t<std::int32_t> value_view_t::as_int() const
{
    auto s = read_scalar(*this);
    if (!s)
        return {};
    auto value = integer_of(*s, keys);
    if (!value)
        return {};
    if (s->kind == kind_real)
        return {truncate_real<std::int32_t>(*real_payload(*s)), true};
    return {std::int32_t(std::uint32_t(*value)), true};
}

std::int64_t value_view_t::as_int64() const
{
    auto s = read_scalar(*this);
    return s ? integer_of(*s, keys).value_or(0) : 0;
}

std::uint64_t value_view_t::as_uint64() const
{
    return as_number().value;
}

read_t<std::uint64_t> value_view_t::as_number() const
{
    auto s = read_scalar(*this);
    if (!s)
        return {};
    auto value = unsigned_of<std::uint64_t>(*s, keys);
    return value ? read_t<std::uint64_t>{*value, true} : read_t<std::uint64_t>{};
}

double value_view_t::as_double(double fallback) const
{
    auto s = read_scalar(*this);
    return s ? double_of(*s, keys).value_or(fallback) : fallback;
}

float value_view_t::as_float(float fallback) const
{
    auto s = read_scalar(*this);
    if (!s)
        return fallback;
    auto value = double_of(*s, keys);
    return value ? float(*value) : fallback;
}

read_t<std::string> value_view_t::as_text() const
{
    return value_to_text(*this);
}

read_t<std::string_view> value_view_t::text_view() const
{
    auto s = read_scalar(*this);
    if (!s)
        return {};
    auto text = text_of(*s, keys);
    return text ? read_t<std::string_view>{*text, true} : read_t<std::string_view>{};
}

bool value_view_t::is_text() const
{
    int k = kind();
    return k == kind_string || k == kind_key;
}

binary_t value_view_t::as_binary() const
{
    auto s = read_scalar(*this);
    if (!s || s->kind != kind_binary)
        return {};
    return {s->data, s->data + s->length, true};
}

const std::uint8_t* value_view_t::skip_value() const
{
    return value_end(at, end);
}

std::int32_t value_view_t::int_or(std::int32_t fallback) const
{
    auto r = as_int();
    return r.ok ? r.value : fallback;
}

bool value_view_t::bool_or(bool fallback) const
{
    auto r = value_as_bool(*this);
    return r.ok ? r.value : fallback;
}

std::string value_view_t::text_or(std::string fallback) const
{
    auto r = as_text();
    return r.ok ? std::move(r.value) : std::move(fallback);
}

std::int64_t value_view_t::int64_or_zero() const
{
    return as_int64();
}

read_t<bool> value_as_bool(const value_view_t& view)
{
    auto s = read_scalar(view);
    if (!s)
        return {};
    switch (s->kind) {
    case kind_false: return {false, true};
    case kind_true: return {true, true};
    case kind_int:
    case kind_uint: return {s->payload != 0, true};
    case kind_real:
        if (auto real = real_payload(*s))
            return {*real != 0.0, true};
        return {};
    default: return {};
    }
}

read_t<std::string> value_to_text(const value_view_t& view)
{
    auto s = read_scalar(view);
    if (!s)
        return {};
    switch (s->kind) {
    case kind_null: return {"null", true};
    case kind_false: return {"false", true};
    case kind_true: return {"true", true};
    case kind_int:
        if (s->code == 0)
            return {"0", true};
        if (s->code == 4)
            return {format_number("%lld", (long long)signed_payload(*s)), true};
        return {format_number("%d", int(signed_payload(*s))), true};
    case kind_uint:
        if (s->code == 0)
            return {"0", true};
        if (s->code == 4)
            return {format_number("%llu", (unsigned long long)s->payload), true};
        return {format_number("%u", unsigned(s->payload)), true};
    case kind_real:
        if (s->code == 0)
            return {"0", true};
        if (auto real = real_payload(*s))
            return {format_number("%g", *real), true};
        return {};
    case kind_string:
    case kind_key:
        if (auto text = text_of(*s, view.keys))
            return {std::string(*text), true};
        return {};
    case kind_array: return {"(array?)", true};
    case kind_object: return {"(object?)", true};
    case kind_binary: return {"binary(size:" + std::to_string(s->length) + ")", true};
    default: return {"unknown", false};
    }
}

} // namespace orvane::ovd

namespace orvane {

ovd::read_t<std::uint32_t> read_number_as_uint(const ovd::value_view_t& view)
{
    auto s = ovd::read_scalar(view);
    if (!s)
        return {};
    auto value = ovd::unsigned_of<std::uint32_t>(*s, view.keys);
    return value ? ovd::read_t<std::uint32_t>{*value, true} : ovd::read_t<std::uint32_t>{};
}

std::uint32_t read_uint_or(const ovd::value_view_t& view, std::uint32_t fallback)
{
    auto r = read_number_as_uint(view);
    return r.ok ? r.value : fallback;
}

} // namespace orvane
