#pragma once
// Actor rows as bytes: one row written field by field at the offsets the file format gives, and
// table images and files of such rows.
#include "data_folder_file.h"
#include "foundation/fld/fld_format.h"
#include "interface/actors/rows/actor_rows.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace orvane::test {

struct actor_row_source_t {
    std::int32_t id = 0;
    char kind = 'S';
    std::int32_t number = 0;
    std::string_view model = {};
    std::string_view passive = {};
    float param_a = 0, scale = 1, width = 0, height = 0;
    std::uint32_t flags = 0;
};

inline void put_bytes(std::vector<std::uint8_t>& row, std::size_t at, const void* value, std::size_t size)
{
    if (size != 0)
        std::memcpy(row.data() + at, value, size);
}

// One 96-byte row; a name is copied without its NUL, so a name of the field's width fills it.
inline std::vector<std::uint8_t> actor_row_bytes(const actor_row_source_t& source)
{
    std::vector<std::uint8_t> row(96, 0);
    const std::int32_t kind = source.kind;
    put_bytes(row, 0x00, &source.id, 4);
    put_bytes(row, 0x04, &kind, 4);
    put_bytes(row, 0x08, &source.number, 4);
    put_bytes(row, 0x0C, source.model.data(), std::min<std::size_t>(source.model.size(), 24));
    put_bytes(row, 0x24, source.passive.data(), std::min<std::size_t>(source.passive.size(), 12));
    put_bytes(row, 0x30, &source.param_a, 4);
    put_bytes(row, 0x38, &source.scale, 4);
    put_bytes(row, 0x4C, &source.width, 4);
    put_bytes(row, 0x50, &source.height, 4);
    put_bytes(row, 0x5C, &source.flags, 4);
    return row;
}

// Rows one after another, each written by `bytes_of`.
template <class Source, class Bytes>
std::vector<std::uint8_t> joined_rows(const std::vector<Source>& rows, Bytes bytes_of)
{
    std::vector<std::uint8_t> bytes;
    for (const Source& row : rows) {
        const std::vector<std::uint8_t> one = bytes_of(row);
        bytes.insert(bytes.end(), one.begin(), one.end());
    }
    return bytes;
}

inline std::vector<std::uint8_t> actor_rows_bytes(const std::vector<actor_row_source_t>& rows)
{
    return joined_rows(rows, actor_row_bytes);
}

inline Interface::actorinf_t actor_row(const actor_row_source_t& source)
{
    Interface::actorinf_t row;
    std::memcpy(&row, actor_row_bytes(source).data(), sizeof row);
    return row;
}

// A table's data file beside the test program with these rows, read afresh on the next lookup.
template <class Table>
class table_rows_file {
public:
    table_rows_file(Table& table, const char* name, std::size_t row_size, const std::vector<std::uint8_t>& rows)
        : table_(table), file_(name, as_text(write_fld_table(std::uint32_t(row_size), rows)))
    {
        table_.unload();
    }
    ~table_rows_file() { table_.unload(); }

private:
    static std::string as_text(const std::vector<std::uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }
    Table& table_;
    data_folder_file file_;
};

// "btActor" with these rows.
class actor_rows_file : public table_rows_file<Interface::actor_rows_table_t> {
public:
    explicit actor_rows_file(const std::vector<actor_row_source_t>& rows)
        : table_rows_file(Interface::actor_rows(), "btActor", 96, actor_rows_bytes(rows))
    {
    }
};

} // namespace orvane::test
