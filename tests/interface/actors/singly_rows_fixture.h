#pragma once
// btSingly rows as bytes, written field by field at the file format's offsets, and a file of them.
#include "interface/actors/actor_rows_fixture.h"
#include "interface/actors/effects/singly_rows.h"

#include <cmath>
#include <limits>

namespace orvane::test {

inline constexpr float not_given = std::numeric_limits<float>::quiet_NaN();

struct singly_row_source_t {
    std::int32_t id = 1;
    std::int32_t effect = 7;
    float height = not_given, size = not_given, height_rate = not_given, size_rate = not_given, lift = 0.0f;
    std::uint32_t flags = 0;
};

inline std::vector<std::uint8_t> singly_row_bytes(const singly_row_source_t& source)
{
    std::vector<std::uint8_t> row(32, 0xEE);
    put_bytes(row, 0x00, &source.id, 4);
    put_bytes(row, 0x04, &source.effect, 4);
    put_bytes(row, 0x08, &source.height, 4);
    put_bytes(row, 0x0C, &source.size, 4);
    put_bytes(row, 0x10, &source.height_rate, 4);
    put_bytes(row, 0x14, &source.size_rate, 4);
    put_bytes(row, 0x18, &source.lift, 4);
    put_bytes(row, 0x1C, &source.flags, 4);
    return row;
}

inline Interface::singlyinf_t singly_row(const singly_row_source_t& source)
{
    Interface::singlyinf_t row;
    std::memcpy(&row, singly_row_bytes(source).data(), sizeof row);
    return row;
}

// "btSingly" with these rows.
class singly_rows_file : public table_rows_file<Interface::singly_rows_table_t> {
public:
    explicit singly_rows_file(const std::vector<singly_row_source_t>& rows)
        : table_rows_file(Interface::singly_rows(), "btSingly", 32, joined_rows(rows, singly_row_bytes))
    {
    }
};

} // namespace orvane::test
