#include "sprites/sprite_source.h"

#include "documents/source_error.h"
#include "documents/source_lines.h"
#include "foundation/pak/little_endian.h"
#include "scene/sprite_format/sprite_anime_text.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <climits>
#include <cstdint>
#include <cmath>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>

namespace orvane::tools {

namespace {

namespace layout = scene::sprite_layout;

constexpr std::int32_t i16_max = 32767;

struct extension_t {
    std::int16_t id;
    std::uint16_t ordinal;
    float values[6];
};

struct anime_t {
    std::string label;
    std::string_view text;
    std::size_t line = 0, column = 0; // of the text, for a fault found once the file is laid out
};

struct sprite_source_t {
    std::string magic;
    scene::sprite_version_t version;
    std::vector<std::pair<std::string, std::int32_t>> textures;
    std::vector<std::array<std::int16_t, 8>> cells; // texture, frame, left, top, width, height, offsets
    std::vector<extension_t> extensions;
    std::map<std::int32_t, std::vector<std::uint32_t>> points;
    std::vector<anime_t> animes;
    std::size_t stream_bytes = 0;
    std::size_t sounds = 0;
};

std::int32_t integer_at(const source_line_t& line, std::size_t field, std::int32_t min, std::int32_t max)
{
    const std::string_view text = line.fields[field];
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value < min || value > max)
        line.fail_at(text, "\"" + std::string(text) + "\" is not a whole number from " + std::to_string(min) + " to " +
                               std::to_string(max));
    return value;
}

float real_at(const source_line_t& line, std::size_t field)
{
    const std::string_view text = line.fields[field];
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value) || std::abs(value) > 1.0e6)
        line.fail_at(text, "\"" + std::string(text) + "\" is not a number from -1e6 to 1e6");
    return float(value);
}

void expect_fields(const source_line_t& line, std::size_t min, std::size_t max, const char* form)
{
    if (line.fields.size() < min || line.fields.size() > max)
        line.fail_at(line.fields[0], std::string("expected ") + form);
}

void read_texture(const source_line_t& line, sprite_source_t& s)
{
    expect_fields(line, 2, 3, "\"texture <file name> [<blend mode>]\"");
    const std::string_view name = line.fields[1];
    if (name.size() >= layout::texture_name)
        line.fail_at(name, "a texture name holds at most " + std::to_string(layout::texture_name - 1) + " bytes");
    if (s.textures.size() == scene::sprite_texture_limit)
        line.fail_at(name, "more than " + std::to_string(scene::sprite_texture_limit) + " textures");
    const std::int32_t blend = line.fields.size() > 2 ? integer_at(line, 2, INT32_MIN, INT32_MAX) : 0;
    s.textures.emplace_back(std::string(name), blend);
}

void read_cell(const source_line_t& line, sprite_source_t& s)
{
    expect_fields(line, 7, 9, "\"cell <texture> <frame> <left> <top> <width> <height> [<offset x> <offset y>]\"");
    if (line.fields.size() == 8)
        line.fail_at(line.fields[7], "an offset needs both x and y");
    std::array<std::int16_t, 8> cell{};
    cell[0] = std::int16_t(integer_at(line, 1, 0, std::int32_t(s.textures.size()) - 1));
    cell[1] = std::int16_t(std::uint16_t(integer_at(line, 2, 0, std::int32_t(scene::sprite_frame_limit) - 1)));
    for (std::size_t k = 2; k < 8 && k + 1 < line.fields.size(); ++k)
        cell[k] = std::int16_t(integer_at(line, k + 1, k == 4 || k == 5 ? 0 : -i16_max - 1, i16_max));
    const auto same_frame = [&](const std::array<std::int16_t, 8>& c) { return c[1] == cell[1]; };
    if (!s.cells.empty() && !same_frame(s.cells.back()) && std::any_of(s.cells.begin(), s.cells.end(), same_frame))
        line.fail_at(line.fields[2], "the cells of a frame stand together");
    if (s.cells.size() == std::size_t(i16_max))
        line.fail_at(line.fields[0], "more than " + std::to_string(i16_max) + " cells");
    s.cells.push_back(cell);
}

void read_extension(const source_line_t& line, sprite_source_t& s)
{
    if (!s.version.offset_table)
        line.fail_at(line.fields[0], "only version 5 files turn or scale cells");
    expect_fields(line, 9, 9, "\"extend <frame> <ordinal> <rotation x> <y> <z> <scale x> <y> <z>\"");
    extension_t e{};
    const std::int32_t frame = integer_at(line, 1, 0, i16_max);
    const std::int32_t ordinal = integer_at(line, 2, 0, 65535);
    const auto first = std::find_if(s.cells.begin(), s.cells.end(), [&](const auto& c) { return std::uint16_t(c[1]) == frame; });
    const std::size_t index = std::size_t(first - s.cells.begin()) + std::size_t(ordinal);
    if (first == s.cells.end() || index >= s.cells.size() || std::uint16_t(s.cells[index][1]) != frame)
        line.fail_at(line.fields[2], "frame " + std::to_string(frame) + " has no cell " + std::to_string(ordinal));
    e.id = std::int16_t(frame);
    e.ordinal = std::uint16_t(ordinal);
    for (std::size_t k = 0; k < 6; ++k)
        e.values[k] = real_at(line, 3 + k);
    s.extensions.push_back(e);
}

std::uint32_t point_at(const source_line_t& line, std::size_t field)
{
    const std::string_view text = line.fields[field];
    const auto comma = text.find(',');
    std::int32_t xy[2] = {0, 0};
    const std::string_view parts[2] = {text.substr(0, comma), comma == std::string_view::npos ? "" : text.substr(comma + 1)};
    for (int k = 0; k < 2; ++k) {
        const auto [end, error] = std::from_chars(parts[k].data(), parts[k].data() + parts[k].size(), xy[k]);
        if (comma == std::string_view::npos || error != std::errc{} || end != parts[k].data() + parts[k].size() ||
            xy[k] < -i16_max - 1 || xy[k] > i16_max)
            line.fail_at(text, "\"" + std::string(text) + "\" is no point <x>,<y> of whole numbers from -32768 to 32767");
    }
    const std::uint32_t point = std::uint32_t(std::uint16_t(xy[0])) | std::uint32_t(std::uint16_t(xy[1])) << 16;
    if (point == scene::no_point)
        line.fail_at(text, "32767,32767 stands for no point");
    return point;
}

void read_points(const source_line_t& line, sprite_source_t& s)
{
    if (s.version.lists == scene::sprite_point_lists::none)
        line.fail_at(line.fields[0], "versions 0 and 2 carry no point lists");
    expect_fields(line, 2, SIZE_MAX, "\"points <frame> [<x>,<y> ...]\"");
    const std::int32_t frame = integer_at(line, 1, 0, i16_max - 1);
    if (s.points.count(frame))
        line.fail_at(line.fields[1], "frame " + std::to_string(frame) + " has a point list already");
    if (s.version.lists == scene::sprite_point_lists::fixed && line.fields.size() > 4)
        line.fail_at(line.fields[4], "a version 3 list holds at most two points");
    std::vector<std::uint32_t>& list = s.points[frame];
    for (std::size_t k = 2; k < line.fields.size(); ++k)
        list.push_back(point_at(line, k));
}

void read_anime(const source_line_t& line, sprite_source_t& s)
{
    expect_fields(line, 2, SIZE_MAX, "\"anime <label> <command text>\"");
    const std::string_view label = line.fields[1];
    if (label.size() > scene::sprite_label_limit)
        line.fail_at(label, "a label holds at most " + std::to_string(scene::sprite_label_limit) + " bytes");
    if (s.animes.size() == std::size_t(i16_max))
        line.fail_at(label, "more than " + std::to_string(i16_max) + " animations");
    std::string_view text = line.text.substr(std::size_t(label.data() + label.size() - line.text.data()));
    text.remove_prefix(std::min(text.find_first_not_of(" \t"), text.size()));
    const auto compiled = scene::compile_sprite_anime(text, s.version.spx, [&](const std::string&) {
        if (s.sounds == scene::sprite_sound_limit)
            line.fail_at(line.fields[0], "more than " + std::to_string(scene::sprite_sound_limit) + " sounds");
        return int(s.sounds++);
    });
    if (compiled.stopped_at != std::string_view::npos)
        line.fail_at(text.substr(compiled.stopped_at), "the command text cannot be read on from here");
    // Size word, the name in whole words, the commands and the end word.
    s.stream_bytes += 2 * (1 + (label.size() + 2) / 2 + compiled.words.size() + 1);
    if (s.stream_bytes > scene::sprite_stream_limit)
        line.fail_at(text, "the animations outgrow " + std::to_string(scene::sprite_stream_limit) + " compiled bytes");
    s.animes.push_back({std::string(label), text, line.number, std::size_t(text.data() - line.text.data()) + 1});
}

class file_writer_t {
public:
    template <typename T> void put(T value)
    {
        if constexpr (std::is_floating_point_v<T>) {
            put(std::bit_cast<std::uint32_t>(value));
        } else {
            const std::size_t at = bytes.size();
            bytes.resize(at + sizeof(T));
            store_le(bytes.data() + at, value);
        }
    }
    void put_text(std::string_view text, std::size_t width)
    {
        const std::size_t at = bytes.size();
        bytes.resize(at + width, 0);
        std::copy(text.begin(), text.end(), bytes.begin() + std::ptrdiff_t(at));
    }
    void put_at(std::size_t at, std::uint32_t value) { store_le(bytes.data() + at, value); }

    std::vector<std::uint8_t> bytes;
};

std::vector<std::uint8_t> write_file(const sprite_source_t& s, std::string_view path)
{
    const std::size_t lists = s.points.empty() ? 0 : std::size_t(s.points.rbegin()->first) + 1;
    file_writer_t out;
    out.put_text(s.magic, 4);
    for (const std::size_t count : {s.textures.size(), s.cells.size(), lists, s.animes.size()})
        out.put(std::int16_t(count));
    if (s.version.offset_table)
        out.put_text("", layout::table_size);
    const std::size_t textures_at = out.bytes.size();
    for (const auto& [name, blend] : s.textures) {
        out.put_text(name, layout::texture_name);
        out.put(blend);
    }
    const std::size_t points_at = out.bytes.size();
    for (std::size_t frame = 0; frame < lists; ++frame) {
        const auto found = s.points.find(std::int32_t(frame));
        std::vector<std::uint32_t> list = found == s.points.end() ? std::vector<std::uint32_t>{} : found->second;
        if (s.version.lists == scene::sprite_point_lists::fixed)
            list.resize(layout::fixed_list / 4, scene::no_point);
        else
            out.put(std::int32_t(list.size()));
        for (std::uint32_t point : list)
            out.put(point);
    }
    const std::size_t cells_at = out.bytes.size();
    for (const auto& cell : s.cells)
        for (std::int16_t value : cell)
            out.put(value);
    std::size_t extensions_at = 0;
    if (!s.extensions.empty()) {
        extensions_at = out.bytes.size();
        out.put(std::int32_t(s.extensions.size()));
        for (const extension_t& e : s.extensions) {
            out.put(e.id);
            out.put(e.ordinal);
            for (float value : e.values)
                out.put(value);
        }
    }
    const std::size_t animes_at = out.bytes.size();
    std::size_t text_at = animes_at + s.animes.size() * layout::anime_record;
    for (const anime_t& anime : s.animes) {
        if (text_at + anime.text.size() > 0xFFFF)
            source_error(path, anime.line, anime.column, "the command text lies beyond the 64 KiB that animation records reach");
        out.put_text(anime.label, layout::anime_name);
        out.put(std::uint16_t(text_at));
        out.put(std::uint16_t(anime.text.size()));
        text_at += anime.text.size();
    }
    for (const anime_t& anime : s.animes)
        out.put_text(anime.text, anime.text.size());
    if (s.version.offset_table) {
        out.put_at(layout::table_size_at, std::uint32_t(layout::table_size));
        out.put_at(layout::table_textures_at, std::uint32_t(textures_at));
        out.put_at(layout::table_points_at, std::uint32_t(points_at));
        out.put_at(layout::table_cells_at, std::uint32_t(cells_at));
        out.put_at(layout::table_extensions_at, std::uint32_t(extensions_at));
        out.put_at(layout::table_animes_at, std::uint32_t(animes_at));
    }
    return std::move(out.bytes);
}

} // namespace

std::vector<std::uint8_t> sprite_file_from_text(std::string_view text, std::string_view path)
{
    std::optional<sprite_source_t> source;
    for_each_source_line(text, path, field_separator::blanks, [&](const source_line_t& line) {
        const std::string_view keyword = line.fields[0];
        if (keyword == "sprite") {
            if (source)
                line.fail_at(keyword, "the version is named once, first");
            expect_fields(line, 2, 2, "\"sprite <version>\"");
            const auto version = scene::sprite_version(line.fields[1]);
            if (!version)
                line.fail_at(line.fields[1], "\"" + std::string(line.fields[1]) +
                                                 "\" is none of SPA2, SPA3, SPA4, SPA5, SPX0, SPX3, SPX4, SPX5");
            source.emplace();
            source->magic = std::string(line.fields[1]);
            source->version = *version;
            return;
        }
        if (!source)
            line.fail_at(keyword, "the first line names the version: \"sprite <version>\"");
        if (keyword == "texture")
            read_texture(line, *source);
        else if (keyword == "cell")
            read_cell(line, *source);
        else if (keyword == "extend")
            read_extension(line, *source);
        else if (keyword == "points")
            read_points(line, *source);
        else if (keyword == "anime")
            read_anime(line, *source);
        else
            line.fail_at(keyword, "\"" + std::string(keyword) + "\" is none of texture, cell, extend, points, anime");
    });
    if (!source)
        throw std::runtime_error(std::string(path) + ": error: no \"sprite <version>\" line");
    return write_file(*source, path);
}

} // namespace orvane::tools
