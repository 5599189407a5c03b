#include "scene/sprite/sprite_file.h"

#include "device/d3d/resources/d3d_texture.h"
#include "foundation/pak/little_endian.h"

#include <bit>
#include <cstring>
#include <optional>
#include <type_traits>

namespace orvane::scene {

namespace {

// Little-endian reads that answer nothing past the end of the bytes.
class byte_reader_t {
public:
    explicit byte_reader_t(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    bool has(std::size_t at, std::size_t count) const { return at <= bytes_.size() && count <= bytes_.size() - at; }
    template <class T> std::optional<T> at(std::size_t offset) const
    {
        if (!has(offset, sizeof(T)))
            return std::nullopt;
        if constexpr (std::is_floating_point_v<T>)
            return std::bit_cast<T>(load_le<std::uint32_t>(bytes_.data() + offset));
        else
            return load_le<T>(bytes_.data() + offset);
    }
    std::span<const std::uint8_t> bytes() const { return bytes_; }

private:
    std::span<const std::uint8_t> bytes_;
};

namespace layout = sprite_layout;

struct sections_t {
    std::size_t textures = layout::header_size, points = 0, cells = 0, extensions = 0, animes = 0;
};

std::string texture_path(const std::string& sprite_path, const std::string& name)
{
    const std::size_t slash = sprite_path.find_last_of("\\/");
    return (slash == std::string::npos ? std::string() : sprite_path.substr(0, slash + 1)) + name;
}

std::optional<sections_t> find_sections(const byte_reader_t& in, const sprite_version_t& version, std::size_t textures,
                                        std::size_t point_count, std::size_t cells)
{
    sections_t s;
    if (version.offset_table) {
        const auto t = in.at<std::uint32_t>(layout::table_textures_at), p = in.at<std::uint32_t>(layout::table_points_at),
                   c = in.at<std::uint32_t>(layout::table_cells_at), e = in.at<std::uint32_t>(layout::table_extensions_at),
                   a = in.at<std::uint32_t>(layout::table_animes_at);
        if (!t || !p || !c || !e || !a)
            return std::nullopt;
        s = {*t, *p, *c, *e, *a};
        return s;
    }
    // Without an offset table the sections follow each other; counted lists are measured.
    s.points = s.textures + textures * layout::texture_record;
    std::size_t after_points = s.points;
    if (version.lists == sprite_point_lists::fixed) {
        after_points += point_count * layout::fixed_list;
    } else if (version.lists == sprite_point_lists::counted) {
        for (std::size_t i = 0; i < point_count; ++i) {
            const auto n = in.at<std::int32_t>(after_points);
            if (!n || *n < 0)
                return std::nullopt;
            after_points += 4 + std::size_t(*n) * 4;
        }
    }
    s.cells = after_points;
    s.animes = s.cells + cells * layout::cell_record;
    return s;
}

bool read_points(const byte_reader_t& in, std::size_t at, sprite_point_lists lists, std::size_t count, sprite_data_t& data)
{
    data.points.resize(lists == sprite_point_lists::none ? 0 : count);
    for (auto& list : data.points) {
        std::size_t n = layout::fixed_list / 4;
        if (lists == sprite_point_lists::counted) {
            const auto counted = in.at<std::int32_t>(at);
            if (!counted || *counted < 0 || !in.has(at + 4, std::size_t(*counted) * 4))
                return false;
            n = std::size_t(*counted);
            at += 4;
        }
        for (std::size_t i = 0; i < n; ++i) {
            const auto value = in.at<std::uint32_t>(at + i * 4);
            if (!value)
                return false;
            // A fixed pair ends at its first empty point.
            if (lists == sprite_point_lists::fixed && *value == no_point)
                break;
            list.push_back(*value);
        }
        at += n * 4;
    }
    return true;
}

bool read_cells(const byte_reader_t& in, std::size_t at, std::size_t count, sprite_data_t& data)
{
    if (!in.has(at, count * layout::cell_record))
        return false;
    data.cells.resize(count);
    for (std::size_t i = 0; i < count; ++i, at += layout::cell_record) {
        sprite_cell_t& cell = data.cells[i];
        cell.texture = *in.at<std::uint16_t>(at);
        cell.id = *in.at<std::uint16_t>(at + 2);
        cell.left = *in.at<std::int16_t>(at + 4);
        cell.top = *in.at<std::int16_t>(at + 6);
        cell.right = cell.left + *in.at<std::int16_t>(at + 8);
        cell.bottom = cell.top + *in.at<std::int16_t>(at + 10);
        cell.offset_x = *in.at<std::int16_t>(at + 12);
        cell.offset_y = *in.at<std::int16_t>(at + 14);
    }
    return true;
}

bool read_extensions(const byte_reader_t& in, std::size_t at, sprite_data_t& data)
{
    const auto count = in.at<std::int32_t>(at);
    if (!count || *count < 0 || !in.has(at + 4, std::size_t(*count) * layout::extension_record))
        return false;
    at += 4;
    for (std::int32_t i = 0; i < *count; ++i, at += layout::extension_record) {
        const std::uint16_t id = std::uint16_t(*in.at<std::int16_t>(at));
        const std::uint16_t ordinal = *in.at<std::uint16_t>(at + 2);
        std::size_t first = 0;
        while (first < data.cells.size() && data.cells[first].id != id)
            ++first;
        const std::size_t index = first + ordinal;
        if (first == data.cells.size() || index >= data.cells.size() || data.cells[index].id != id)
            continue;
        sprite_cell_t& cell = data.cells[index];
        for (int k = 0; k < 3; ++k) {
            cell.rotation[k] = *in.at<float>(at + 4 + 4 * std::size_t(k));
            cell.scale[k] = *in.at<float>(at + 16 + 4 * std::size_t(k));
        }
    }
    return true;
}

bool read_textures(const byte_reader_t& in, std::size_t at, std::size_t count, const sprite_loaders_t& loaders,
                   sprite_data_t& data)
{
    if (!in.has(at, count * layout::texture_record))
        return false;
    for (std::size_t i = 0; i < count; ++i, at += layout::texture_record) {
        const char* name = reinterpret_cast<const char*>(in.bytes().data() + at);
        data.texture_blends.push_back(*in.at<std::int32_t>(at + layout::texture_blend_at));
        const std::string file(name, strnlen(name, layout::texture_name));
        D3DTexture* texture = loaders.texture ? loaders.texture(texture_path(data.path, file)) : nullptr;
        if (!texture)
            return false;
        data.textures.push_back(texture);
    }
    return true;
}

bool read_animes(const byte_reader_t& in, std::size_t at, std::size_t count, const sprite_loaders_t& loaders,
                 sprite_data_t& data)
{
    if (!in.has(at, count * layout::anime_record))
        return false;
    const auto add_sound = [&](const std::string& name) {
        if (data.sounds.size() >= sprite_sound_limit || !loaders.sound)
            return -1;
        sound::buffer_ptr sound = loaders.sound(name);
        if (!sound)
            return -1;
        data.sounds.push_back(std::move(sound));
        return int(data.sounds.size() - 1);
    };
    for (std::size_t i = 0; i < count; ++i, at += layout::anime_record) {
        const char* raw = reinterpret_cast<const char*>(in.bytes().data() + at);
        const std::string name(raw, strnlen(raw, sprite_label_limit));
        const std::size_t offset = *in.at<std::uint16_t>(at + layout::anime_text_at),
                          length = *in.at<std::uint16_t>(at + layout::anime_length_at);
        if (!in.has(offset, length))
            return false;
        const std::string_view text(reinterpret_cast<const char*>(in.bytes().data() + offset), length);
        compiled_anime_t compiled = compile_sprite_anime(text, data.spx, add_sound);

        sprite_anime_t anime;
        anime.name = name;
        anime.block = data.stream.size();
        anime.total_ms = compiled.total_ms;
        anime.frames = compiled.frames;
        // Size word, the name padded to whole words, the commands and the end word.
        const std::size_t name_words = (name.size() + 2) / 2;
        data.stream.push_back(0);
        for (std::size_t w = 0; w < name_words; ++w) {
            const std::size_t k = 2 * w;
            const auto lo = std::uint8_t(k < name.size() ? name[k] : 0), hi = std::uint8_t(k + 1 < name.size() ? name[k + 1] : 0);
            data.stream.push_back(std::uint16_t(lo | hi << 8));
        }
        anime.commands = data.stream.size();
        data.stream.insert(data.stream.end(), compiled.words.begin(), compiled.words.end());
        data.stream.push_back(word_end);
        const std::size_t block_bytes = (data.stream.size() - anime.block) * 2;
        if (block_bytes > 0xFFFF || data.stream.size() * 2 > sprite_stream_limit)
            return false;
        data.stream[anime.block] = std::uint16_t(block_bytes);
        data.labels.emplace(sprite_label_key(name), int(data.animes.size()));
        data.animes.push_back(std::move(anime));
    }
    return true;
}

bool read_all(const byte_reader_t& in, const sprite_loaders_t& loaders, sprite_data_t& data)
{
    const auto bytes = in.bytes();
    if (bytes.size() < layout::header_size)
        return false;
    const auto version = sprite_version(std::string_view(reinterpret_cast<const char*>(bytes.data()), 4));
    if (!version)
        return false;
    data.spx = version->spx;
    const auto textures = *in.at<std::int16_t>(layout::texture_count_at), cells = *in.at<std::int16_t>(layout::cell_count_at),
               lists = *in.at<std::int16_t>(layout::list_count_at), animes = *in.at<std::int16_t>(layout::anime_count_at);
    if (textures < 0 || cells < 0 || lists < 0 || animes < 0 || std::size_t(textures) > sprite_texture_limit)
        return false;
    const auto sections = find_sections(in, *version, std::size_t(textures), std::size_t(lists), std::size_t(cells));
    if (!sections)
        return false;
    return read_textures(in, sections->textures, std::size_t(textures), loaders, data) &&
           read_points(in, sections->points, version->lists, std::size_t(lists), data) &&
           read_cells(in, sections->cells, std::size_t(cells), data) &&
           (sections->extensions == 0 || read_extensions(in, sections->extensions, data)) &&
           read_animes(in, sections->animes, std::size_t(animes), loaders, data);
}

} // namespace

sprite_data_t::~sprite_data_t()
{
    for (D3DTexture* texture : textures)
        texture->Release();
}

bool read_sprite_file(std::span<const std::uint8_t> bytes, const std::string& path, const sprite_loaders_t& loaders,
                      sprite_data_t& data)
{
    data.path = path;
    if (read_all(byte_reader_t(bytes), loaders, data))
        return true;
    for (D3DTexture* texture : data.textures)
        texture->Release();
    data.textures.clear();
    data.texture_blends.clear();
    data.sounds.clear();
    data.points.clear();
    data.cells.clear();
    data.stream.clear();
    data.animes.clear();
    data.labels.clear();
    return false;
}

} // namespace orvane::scene
