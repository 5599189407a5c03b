#include "title/title_table_source.h"

#include "documents/source_lines.h"
#include "platform/text/cp932.h"

#include <charconv>
#include <cstring>
#include <stdexcept>
#include <string>

namespace orvane::tools {

namespace {

constexpr std::int32_t largest = 1 << 20;
constexpr std::size_t item_fields = 28;
constexpr std::size_t anim_fields = 11;

template <std::size_t Capacity>
void copy_name(const source_line_t& line, std::size_t field, char (&target)[Capacity])
{
    const std::string_view name = line.fields[field];
    if (name.empty() || name.size() >= Capacity)
        line.fail("a name must have 1 to " + std::to_string(Capacity - 1) + " bytes");
    std::memset(target, 0, Capacity);
    std::memcpy(target, name.data(), name.size());
}

float real(const source_line_t& line, std::size_t field) { return float(line.real(field, -largest, largest)); }

void append_word(std::vector<std::uint8_t>& bytes, std::uint32_t word)
{
    for (int shift = 0; shift < 32; shift += 8)
        bytes.push_back(std::uint8_t(word >> shift));
}

} // namespace

std::vector<front::title_item_def_t> title_items_from_text(std::string_view text, std::string_view path)
{
    std::vector<front::title_item_def_t> records;
    for_each_source_line(text, path, field_separator::blanks, [&](const source_line_t& line) {
        if (line.fields.size() != item_fields)
            line.fail("expected " + std::to_string(item_fields) + " fields of an item record");
        front::title_item_def_t& r = records.emplace_back();
        std::size_t at = 0;
        const auto number = [&](std::int32_t min = -largest, std::int32_t max = largest) { return line.integer(at++, min, max); };
        r.id = number();
        for (auto& picture : r.pictures)
            copy_name(line, at++, picture);
        r.layer = number(0, front::title_layer_count - 1);
        r.flags = number(0, 7);
        r.columns = number(0, 64);
        r.rows = number(0, 64);
        r.cell_limit = number(0, front::title_cells_per_record);
        r.order = number(0, 3);
        for (std::int32_t* value : {&r.width, &r.height, &r.step_x, &r.step_y, &r.x, &r.y})
            *value = number();
        for (auto& source : r.sources)
            for (std::int32_t& value : source)
                value = number();
        copy_name(line, at++, r.script);
        copy_name(line, at++, r.label);
        r.result_id = number();
        r.right_result_id = number();
        r.condition = number(-1, 2);
        r.page = number();
    });
    return records;
}

std::vector<front::title_anim_t> title_anims_from_text(std::string_view text, std::string_view path)
{
    std::vector<front::title_anim_t> records;
    for_each_source_line(text, path, field_separator::blanks, [&](const source_line_t& line) {
        if (line.fields.size() != anim_fields)
            line.fail("expected " + std::to_string(anim_fields) + " fields of an animation record");
        front::title_anim_t& r = records.emplace_back();
        r.id = line.integer(0, -largest, largest);
        r.states = line.integer(1, 0, 3);
        r.start = real(line, 2);
        r.duration = real(line, 3);
        r.time = 0;
        r.type = line.integer(4, front::anim_move, front::anim_timing);
        r.curve = line.integer(5, 0, 22);
        r.reverse = line.integer(6, 0, 1);
        for (std::size_t k = 0; k < 4; ++k)
            r.params[k] = real(line, 7 + k);
    });
    return records;
}

std::vector<std::uint8_t> title_texts_from_text(std::string_view text, std::string_view path)
{
    std::vector<std::uint8_t> records;
    for_each_source_line(text, path, field_separator::tab, [&](const source_line_t& line) {
        if (line.fields.size() != 1)
            line.fail("expected one text a line");
        const std::string narrow = platform::text::utf8_to_cp932(line.fields[0]);
        if (narrow.size() >= front::title_name_record_size)
            line.fail("a text must have at most " + std::to_string(front::title_name_record_size - 1) + " bytes");
        const std::size_t at = records.size();
        records.resize(at + front::title_name_record_size, 0);
        std::memcpy(records.data() + at, narrow.data(), narrow.size());
    });
    return records;
}

std::vector<std::uint8_t> title_key_from_text(std::string_view text, std::string_view path)
{
    std::vector<std::uint8_t> key;
    for_each_source_line(text, path, field_separator::blanks, [&](const source_line_t& line) {
        const std::string_view field = line.fields[0];
        std::uint32_t value = 0;
        const bool prefixed = line.fields.size() == 1 && field.size() == 10 && field.substr(0, 2) == "0x";
        const auto [end, error] = prefixed ? std::from_chars(field.data() + 2, field.data() + field.size(), value, 16)
                                           : std::from_chars_result{field.data(), std::errc::invalid_argument};
        if (!key.empty() || error != std::errc{} || end != field.data() + field.size() || value == 0)
            line.fail("expected one non-zero key 0x and eight hex digits");
        append_word(key, value);
    });
    if (key.empty())
        throw std::runtime_error(std::string(path) + ": error: no key");
    return key;
}

std::vector<std::uint8_t> title_pages_from_text(std::string_view text, std::string_view path)
{
    std::vector<std::uint8_t> pages;
    for_each_source_line(text, path, field_separator::blanks, [&](const source_line_t& line) {
        if (line.fields.size() != 1)
            line.fail("expected one page count");
        append_word(pages, std::uint32_t(line.integer(0, -1, largest)));
    });
    if (pages.empty())
        throw std::runtime_error(std::string(path) + ": error: no page counts");
    return pages;
}

} // namespace orvane::tools
