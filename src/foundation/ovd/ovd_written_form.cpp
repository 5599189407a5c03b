#include "foundation/ovd/ovd_written_form.h"

#include "foundation/ovd/ovd_format.h"
#include "foundation/ovd/ovd_value.h"

#include <bit>
#include <bitset>
#include <cmath>
#include <cstring>
#include <limits>

namespace orvane::ovd {

bool is_whole_int32(float value)
{
    return value >= -2147483648.0f && value < 2147483648.0f && value == float(std::int32_t(value));
}

bool is_whole_int64(double value)
{
    return value >= -9223372036854775808.0 && value < 9223372036854775808.0 && value == double(std::int64_t(value));
}

bool fits_single(double value)
{
    return !std::isfinite(value)
           || (std::fabs(value) <= std::numeric_limits<float>::max() && double(float(value)) == value);
}

namespace {

// Whether the writer writes a real of this width code and payload exactly as the document holds
// it. Four-byte reals go through a double on their way, which would quieten a signalling NaN,
// so only finite ones do.
bool real_written_as_held(int code, std::uint64_t payload)
{
    if (code == 3) {
        const auto bits = std::uint32_t(payload);
        float value;
        std::memcpy(&value, &bits, sizeof value);
        return std::isfinite(value) && !is_whole_int32(value);
    }
    if (code == 4) {
        double value;
        std::memcpy(&value, &payload, sizeof value);
        return !is_whole_int64(value) && !fits_single(value);
    }
    return false;
}

// How the writer writes values of one type byte (end mark cleared), for the checks that bytes
// are as it writes them: a field of `width` bytes (read with `mask` from one 8-byte load),
// held when the field, sign-extended from `sign_shift` and then offset by `offset`, is at least
// `least`, that is when no smaller width would hold it.
enum class role_t : std::uint8_t { refused, open_array, open_object, plain, number, text, binary, real };

struct written_shape_t {
    role_t role = role_t::refused;
    std::uint8_t width = 0;
    std::uint8_t sign_shift = 0;
    std::uint64_t mask = 0;
    std::uint64_t offset = 0;
    std::uint64_t least = 0;
};

constexpr written_shape_t written_shape(std::uint8_t type)
{
    const int kind = kind_of(type);
    const int code = width_code_of(type);
    written_shape_t shape;
    if (code > max_width_code)
        return shape;
    switch (kind) {
    case kind_array: shape.role = code == 0 ? role_t::open_array : role_t::refused; return shape;
    case kind_object: shape.role = code == 0 ? role_t::open_object : role_t::refused; return shape;
    case kind_null:
    case kind_false:
    case kind_true: shape.role = code == 0 ? role_t::plain : role_t::refused; return shape;
    // Key references become text; a kind-0 byte is no value.
    case kind_none:
    case kind_key: return shape;
    case kind_int: shape.role = role_t::number; break;
    case kind_uint: shape.role = role_t::number; break;
    case kind_string: shape.role = role_t::text; break;
    case kind_binary: shape.role = role_t::binary; break;
    case kind_real: shape.role = code >= 3 ? role_t::real : role_t::refused; break;
    // Kinds without a meaning are written back as they are, with no field.
    default: shape.role = role_t::plain; return shape;
    }
    shape.width = std::uint8_t(width_of(code));
    shape.mask = shape.width == 8 ? ~std::uint64_t(0) : (std::uint64_t(1) << (8 * shape.width)) - 1;
    // The smallest value of this width that the next smaller one cannot hold.
    constexpr std::uint64_t unsigned_least[] = {0, 1, 0x100, 0x10000, 0x100000000};
    constexpr std::uint64_t signed_offset[] = {0, 0, 0x80, 0x8000, 0x80000000};
    if (shape.role == role_t::real)
        return shape;
    shape.least = unsigned_least[code];
    if (kind == kind_int && shape.width > 0) {
        shape.sign_shift = std::uint8_t(64 - 8 * shape.width);
        shape.offset = signed_offset[code];
    }
    return shape;
}

struct written_shapes_t {
    written_shape_t of[128];
};

constexpr written_shapes_t make_written_shapes()
{
    written_shapes_t shapes;
    for (int type = 0; type < 128; ++type)
        shapes.of[type] = written_shape(std::uint8_t(type));
    return shapes;
}

constexpr written_shapes_t written_shapes = make_written_shapes();

// Where the scalar at `at` with that shape ends when it is held as the writer writes it, or null.
[[gnu::always_inline]] inline const std::uint8_t* held_scalar_end(const written_shape_t& shape, const std::uint8_t* at,
                                                                  const std::uint8_t* end)
{
    const std::uint8_t* payload = at + 1;
    if (shape.width > std::size_t(end - payload))
        return nullptr;
    std::uint64_t field;
    if (std::endian::native == std::endian::little && end - payload >= 8) {
        std::memcpy(&field, payload, 8);
        field &= shape.mask;
    } else {
        field = read_payload(payload, shape.width);
    }
    const std::uint8_t* next = payload + shape.width;
    if (shape.role == role_t::real)
        return real_written_as_held(width_code_of(*at), field) ? next : nullptr;
    const auto extended = std::uint64_t(std::int64_t(field << shape.sign_shift) >> shape.sign_shift);
    if (extended + shape.offset < shape.least)
        return nullptr;
    if (shape.role == role_t::text || shape.role == role_t::binary)
        return field <= std::uint64_t(end - next) ? next + field : nullptr;
    return next;
}

} // namespace

const std::uint8_t* held_end(const std::uint8_t* at, const std::uint8_t* end)
{
    if (at >= end)
        return nullptr;
    const written_shape_t& shape = written_shapes.of[*at & ~end_mark];
    switch (shape.role) {
    case role_t::refused:
    case role_t::open_array:
    case role_t::open_object: return nullptr;
    default: return held_scalar_end(shape, at, end);
    }
}

const std::uint8_t* written_root_end(const std::uint8_t* first, const std::uint8_t* end)
{
    if (first >= end || (*first != kind_array && *first != kind_object))
        return nullptr;
    // Whether each open container is an object, outermost first.
    std::bitset<max_nesting_depth> is_object;
    std::size_t depth = 1;
    is_object[0] = *first == kind_object;
    bool in_object = is_object[0];
    bool wants_key = in_object;
    const std::uint8_t* at = first + 1;
    while (at < end) {
        std::uint8_t type = *at;
        if (has_end_mark(type)) [[unlikely]] {
            // A member key without its value is dropped.
            if (in_object && !wants_key)
                return nullptr;
            if (--depth == 0)
                return at;
            in_object = wants_key = is_object[depth - 1];
            type &= std::uint8_t(~end_mark);
            if (type == kind_none) {
                // The writer puts an end mark into the type byte after it, so a bare one is
                // followed by another end mark.
                if (at + 1 < end && !has_end_mark(at[1]))
                    return nullptr;
                ++at;
                continue;
            }
        }
        const written_shape_t& shape = written_shapes.of[type];
        if (wants_key) {
            // Member keys are written as text.
            if (shape.role != role_t::text || !(at = held_scalar_end(shape, at, end)))
                return nullptr;
            wants_key = false;
            continue;
        }
        switch (shape.role) {
        case role_t::refused: return nullptr;
        case role_t::open_array:
        case role_t::open_object:
            if (depth == max_nesting_depth)
                return nullptr;
            in_object = wants_key = shape.role == role_t::open_object;
            is_object[depth++] = in_object;
            ++at;
            continue;
        default:
            if (!(at = held_scalar_end(shape, at, end)))
                return nullptr;
            wants_key = in_object;
        }
    }
    // The root may end with the data.
    return depth == 1 && (!in_object || wants_key) ? end : nullptr;
}

} // namespace orvane::ovd
