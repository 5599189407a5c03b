#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>

namespace orvane {

// How a table's row type lies in its file, for the data tool that writes the tables: every row
// type that is read through fld_t describes its fields next to its definition with
// ORVANE_FLD_FIELD, so the tool and the reader share one definition of each row.
enum class fld_field_type : std::uint8_t { int8, uint8, int16, uint16, int32, uint32, int64, uint64, float32, float64, text };

struct fld_field_t {
    std::string_view name;
    std::uint32_t offset;
    fld_field_type type;
    // Elements of a numeric array (1 for a plain field); bytes of a text field, NUL included.
    std::uint32_t count;
};

struct fld_layout_t {
    std::string_view data_name;
    std::uint32_t row_size;
    std::span<const fld_field_t> fields;
};

namespace fld_detail {

template <typename T>
constexpr fld_field_type field_type_of()
{
    if constexpr (std::is_same_v<T, char>) return fld_field_type::text;
    else if constexpr (std::is_same_v<T, float>) return fld_field_type::float32;
    else if constexpr (std::is_same_v<T, double>) return fld_field_type::float64;
    else if constexpr (std::is_enum_v<T>) return field_type_of<std::underlying_type_t<T>>();
    else {
        static_assert(std::is_integral_v<T>, "table fields are numbers, number arrays or char arrays");
        constexpr bool is_signed = std::is_signed_v<T>;
        if constexpr (sizeof(T) == 1) return is_signed ? fld_field_type::int8 : fld_field_type::uint8;
        else if constexpr (sizeof(T) == 2) return is_signed ? fld_field_type::int16 : fld_field_type::uint16;
        else if constexpr (sizeof(T) == 4) return is_signed ? fld_field_type::int32 : fld_field_type::uint32;
        else return is_signed ? fld_field_type::int64 : fld_field_type::uint64;
    }
}

template <typename Field>
constexpr fld_field_t describe_field(std::string_view name, std::size_t offset)
{
    using element = std::remove_all_extents_t<Field>;
    return {name, std::uint32_t(offset), field_type_of<element>(), std::uint32_t(sizeof(Field) / sizeof(element))};
}

} // namespace fld_detail

} // namespace orvane

#define ORVANE_FLD_FIELD(row, member) \
    ::orvane::fld_detail::describe_field<decltype(row::member)>(#member, offsetof(row, member))
