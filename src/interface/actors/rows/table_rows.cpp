#include "interface/actors/rows/table_rows.h"

namespace orvane::Interface {

namespace {

std::uint32_t word_at(std::span<const std::uint8_t> image, std::size_t offset)
{
    const std::uint8_t* at = image.data() + offset;
    return std::uint32_t(at[0]) | std::uint32_t(at[1]) << 8 | std::uint32_t(at[2]) << 16 | std::uint32_t(at[3]) << 24;
}

} // namespace

fld_check_t check_whole_rows(std::span<const std::uint8_t> image, const char* name, std::size_t row_size)
{
    // The shared check logs a count that differs from the data and takes the smaller one; a count
    // past the data means a damaged file here, so nothing is taken from it.
    const fld_check_t check = check_fld_header(image.data(), image.data() + image.size(), name, row_size);
    if (!check.first_row || check.count == 0)
        return {};
    if (word_at(image, 0) == fld1_magic && word_at(image, 12) > check.count)
        return {};
    return check;
}

} // namespace orvane::Interface
