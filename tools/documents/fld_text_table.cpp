#include "documents/fld_text_table.h"

#include "documents/source_error.h"
#include "foundation/fld/fld_format.h"
#include "platform/text/cp932.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

namespace orvane::tools {

namespace {

std::vector<std::string_view> split(std::string_view line, char separator)
{
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= line.size(); ++i) {
        if (i == line.size() || line[i] == separator) {
            parts.push_back(line.substr(start, i - start));
            start = i + 1;
        }
    }
    return parts;
}

std::vector<std::string_view> words(std::string_view cell)
{
    std::vector<std::string_view> result;
    for (std::string_view part : split(cell, ' '))
        if (!part.empty())
            result.push_back(part);
    return result;
}

struct table_reader_t {
    const fld_layout_t& layout;
    std::string_view source_path;
    std::size_t line = 0;

    [[noreturn]] void fail(const std::string& message) const { source_error(source_path, line, message); }

    const fld_field_t& field_named(std::string_view name) const
    {
        for (const fld_field_t& field : layout.fields)
            if (field.name == name)
                return field;
        fail("\"" + std::string(name) + "\" is not a field of " + std::string(layout.data_name));
    }

    template <typename T>
    T parse_number(const fld_field_t& field, std::string_view word) const
    {
        std::string text(word);
        char* end = nullptr;
        errno = 0;
        T value{};
        bool in_range = true;
        if constexpr (std::is_floating_point_v<T>) {
            double parsed = std::strtod(text.c_str(), &end);
            // NaN is a value of its own in some tables ("not given").
            in_range = std::isnan(parsed)
                || (std::isfinite(parsed) && std::fabs(parsed) <= double(std::numeric_limits<T>::max()));
            value = T(parsed);
        } else if constexpr (std::is_signed_v<T>) {
            long long parsed = std::strtoll(text.c_str(), &end, 0);
            in_range = parsed >= std::numeric_limits<T>::min() && parsed <= std::numeric_limits<T>::max();
            value = T(parsed);
        } else {
            in_range = text.find('-') == std::string::npos;
            unsigned long long parsed = std::strtoull(text.c_str(), &end, 0);
            in_range = in_range && parsed <= std::numeric_limits<T>::max();
            value = T(parsed);
        }
        if (end != text.c_str() + text.size() || text.empty())
            fail("field \"" + std::string(field.name) + "\": \"" + text + "\" is not a number");
        if (errno == ERANGE || !in_range)
            fail("field \"" + std::string(field.name) + "\": " + text + " does not fit");
        return value;
    }

    template <typename T>
    void put_numbers(const fld_field_t& field, std::string_view cell, std::uint8_t* at) const
    {
        std::vector<std::string_view> elements = words(cell);
        if (elements.size() > field.count)
            fail("field \"" + std::string(field.name) + "\" holds " + std::to_string(field.count) + " values, not "
                 + std::to_string(elements.size()));
        for (std::size_t i = 0; i < elements.size(); ++i) {
            T value = parse_number<T>(field, elements[i]);
            std::memcpy(at + i * sizeof(T), &value, sizeof(T));
        }
    }

    void put_text(const fld_field_t& field, std::string_view cell, std::uint8_t* at) const
    {
        std::string narrow = platform::text::utf8_to_cp932(cell);
        if (narrow.size() >= field.count)
            fail("field \"" + std::string(field.name) + "\": the text needs " + std::to_string(narrow.size() + 1)
                 + " bytes, the field has " + std::to_string(field.count));
        std::memcpy(at, narrow.data(), narrow.size());
    }

    void put_cell(const fld_field_t& field, std::string_view cell, std::uint8_t* row) const
    {
        std::uint8_t* at = row + field.offset;
        switch (field.type) {
        case fld_field_type::int8: put_numbers<std::int8_t>(field, cell, at); break;
        case fld_field_type::uint8: put_numbers<std::uint8_t>(field, cell, at); break;
        case fld_field_type::int16: put_numbers<std::int16_t>(field, cell, at); break;
        case fld_field_type::uint16: put_numbers<std::uint16_t>(field, cell, at); break;
        case fld_field_type::int32: put_numbers<std::int32_t>(field, cell, at); break;
        case fld_field_type::uint32: put_numbers<std::uint32_t>(field, cell, at); break;
        case fld_field_type::int64: put_numbers<std::int64_t>(field, cell, at); break;
        case fld_field_type::uint64: put_numbers<std::uint64_t>(field, cell, at); break;
        case fld_field_type::float32: put_numbers<float>(field, cell, at); break;
        case fld_field_type::float64: put_numbers<double>(field, cell, at); break;
        case fld_field_type::text: put_text(field, cell, at); break;
        }
    }
};

} // namespace

std::vector<std::uint8_t> fld_table_from_text(const fld_layout_t& layout, std::string_view text,
                                              std::string_view source_path)
{
    table_reader_t reader{layout, source_path};
    std::vector<const fld_field_t*> columns;
    std::vector<std::uint8_t> rows;
    bool have_header = false;
    for (std::string_view line : split(text, '\n')) {
        ++reader.line;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.empty() || line.front() == '#')
            continue;
        std::vector<std::string_view> cells = split(line, '\t');
        if (!have_header) {
            for (std::string_view name : cells)
                columns.push_back(&reader.field_named(name));
            have_header = true;
            continue;
        }
        if (cells.size() > columns.size())
            reader.fail("the row has " + std::to_string(cells.size()) + " cells, the header names "
                        + std::to_string(columns.size()));
        const std::size_t row_start = rows.size();
        rows.resize(row_start + layout.row_size, 0);
        for (std::size_t i = 0; i < cells.size(); ++i)
            reader.put_cell(*columns[i], cells[i], rows.data() + row_start);
    }
    if (!have_header)
        source_error(source_path, reader.line, "no header line naming the fields");
    return write_fld_table(layout.row_size, rows);
}

} // namespace orvane::tools
