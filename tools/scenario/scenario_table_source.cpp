#include "scenario/scenario_table_source.h"

#include "documents/source_lines.h"
#include "platform/text/cp932.h"

#include <charconv>
#include <cstring>
#include <stdexcept>
#include <string>

namespace orvane::tools {

namespace {

constexpr std::int32_t largest_offset = 4096;

template <std::size_t Capacity>
void copy_text(const source_line_t& line, std::size_t field, char (&target)[Capacity], const char* what)
{
    const std::string narrow = platform::text::utf8_to_cp932(line.fields[field]);
    if (narrow.empty() || narrow.size() >= Capacity)
        line.fail(std::string(what) + " must have 1 to " + std::to_string(Capacity - 1) + " bytes");
    std::memset(target, 0, Capacity);
    std::memcpy(target, narrow.data(), narrow.size());
}

// Exactly one "%s"; any other '%' only as "%%".
bool takes_the_name_alone(std::string_view format)
{
    int names = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%')
            continue;
        if (i + 1 == format.size())
            return false;
        const char conversion = format[++i];
        if (conversion == 's')
            ++names;
        else if (conversion != '%')
            return false;
    }
    return names == 1;
}

std::uint32_t argb(const source_line_t& line, std::size_t field)
{
    const std::string_view text = line.fields[field];
    std::uint32_t value = 0;
    const bool prefixed = text.size() == 10 && text.substr(0, 2) == "0x";
    const auto [end, error] = prefixed ? std::from_chars(text.data() + 2, text.data() + text.size(), value, 16)
                                       : std::from_chars_result{text.data(), std::errc::invalid_argument};
    if (error != std::errc{} || end != text.data() + text.size())
        line.fail("\"" + std::string(text) + "\" is not a colour 0xAARRGGBB");
    return value;
}

} // namespace

std::vector<adv::NAME_RECORD> speaker_names_from_text(std::string_view text, std::string_view path)
{
    std::vector<adv::NAME_RECORD> records;
    for_each_source_line(text, path, field_separator::tab, [&](const source_line_t& line) {
        if (line.fields.size() != 4)
            line.fail("expected a name, a format, an indent and a colour separated by tabs");
        adv::NAME_RECORD& record = records.emplace_back();
        copy_text(line, 0, record.key, "the name");
        copy_text(line, 1, record.format, "the format");
        if (!takes_the_name_alone(line.fields[1]))
            line.fail("the format must hold one \"%s\" and no other conversion but \"%%\"");
        record.indent = line.integer(2, -64, 64);
        record.colour = argb(line, 3);
    });
    if (records.empty())
        throw std::runtime_error(std::string(path) + ": error: no speaker record; the first is the default");
    return records;
}

adv::frame_layout_t frame_layout_from_text(std::string_view text, std::string_view path)
{
    adv::frame_layout_t layout{};
    const struct {
        std::string_view name;
        std::int32_t* values;
        std::size_t count;
    } fields[] = {
        {"margin", layout.margin, 2},
        {"background-insets", layout.background_insets, 4},
        {"thumb-offset", layout.thumb_offset, 2},
        {"up-arrow-offset", layout.up_arrow_offset, 2},
        {"down-arrow-offset", layout.down_arrow_offset, 2},
    };
    for_each_source_line(text, path, field_separator::blanks, [&](const source_line_t& line) {
        for (const auto& field : fields) {
            if (line.fields[0] != field.name)
                continue;
            if (line.fields.size() != field.count + 1)
                line.fail("\"" + std::string(field.name) + "\" takes " + std::to_string(field.count) + " numbers");
            for (std::size_t i = 0; i < field.count; ++i)
                field.values[i] = line.integer(i + 1, -largest_offset, largest_offset);
            return;
        }
        line.fail("unknown field \"" + std::string(line.fields[0]) + "\"");
    });
    return layout;
}

} // namespace orvane::tools
