#include "interface/actors/actor_rows.h"

#include "foundation/data_file.h"

namespace orvane::Interface {

namespace {

std::uint32_t word_at(std::span<const std::uint8_t> image, std::size_t offset)
{
    const std::uint8_t* at = image.data() + offset;
    return std::uint32_t(at[0]) | std::uint32_t(at[1]) << 8 | std::uint32_t(at[2]) << 16 | std::uint32_t(at[3]) << 24;
}

} // namespace

fld_check_t check_actor_rows(std::span<const std::uint8_t> image, const char* name)
{
    // The shared check logs a count that differs from the data and takes the smaller one; a count
    // past the data means a damaged file here, so nothing is taken from it.
    const fld_check_t check = check_fld_header(image.data(), image.data() + image.size(), name, sizeof(actorinf_t));
    if (!check.first_row || check.count == 0)
        return {};
    if (word_at(image, 0) == fld1_magic && word_at(image, 12) > check.count)
        return {};
    return check;
}

void actor_rows_table_t::load()
{
    fld_rows_t rows;
    if (auto bytes = read_data_file(name_); bytes && !bytes->empty()) {
        rows.buffer = std::move(*bytes);
        const fld_check_t check = check_actor_rows(rows.buffer, name_);
        if (check.first_row && check.count != 0) {
            rows.first = rows.buffer.data() + (check.first_row - rows.buffer.data());
            rows.end = rows.first + std::size_t(check.count) * sizeof(actorinf_t);
            fld_detail::sort_rows<actorinf_t>(rows, info::fld_less{});
        }
    }
    install(std::move(rows));
}

actor_rows_table_t& actor_rows()
{
    static actor_rows_table_t table;
    return table;
}

const actorinf_t* find_actorinf(std::int32_t id)
{
    return actor_rows().find(id);
}

} // namespace orvane::Interface
