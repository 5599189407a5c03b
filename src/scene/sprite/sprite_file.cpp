#include "scene/sprite/sprite_file.h"

#include "device/d3d/d3d_texture.h"
#include "foundation/little_endian.h"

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

struct sections_t {
    std::size_t textures = 12, points = 0, cells = 0, extensions = 0, animes = 0;
};

enum class point_lists { none, fixed, counted };

bool is_blank(std::uint8_t b) { return b <= 0x20 || b == ','; }
bool is_digit(std::uint8_t b) { return b >= '0' && b <= '9'; }
std::uint8_t lower(std::uint8_t b) { return (b >= 'A' && b <= 'Z') ? std::uint8_t(b + 32) : b; }

// Compiles one command text; holds the place in the text and what was counted.
class anime_compiler_t {
public:
    anime_compiler_t(std::string_view text, bool spx, const std::function<int(const std::string&)>& add_sound)
        : text_(text), spx_(spx), add_sound_(add_sound)
    {
    }

    compiled_anime_t run()
    {
        while (true) {
            while (pos_ < text_.size() && is_blank(byte()))
                ++pos_;
            if (pos_ >= text_.size())
                break;
            const std::uint8_t command = lower(byte());
            ++pos_;
            bool known = true;
            if (command == 's')
                known = frame_time();
            else if (command == 'p')
                known = pattern();
            else if (command == 'm')
                known = move();
            else
                known = false;
            if (!known) {
                // A byte that is no command drops what this animation compiled; its counts stay.
                out_.words.clear();
                break;
            }
        }
        return std::move(out_);
    }

private:
    std::uint8_t byte() const { return std::uint8_t(text_[pos_]); }

    double number()
    {
        bool negative = false;
        if (pos_ < text_.size() && byte() == '-') {
            negative = true;
            ++pos_;
        }
        const std::size_t start = pos_;
        while (pos_ < text_.size() && (is_digit(byte()) || byte() == '.'))
            ++pos_;
        double value = 0, unit = 0;
        for (std::size_t i = start; i < pos_; ++i) {
            const char c = text_[i];
            if (c == '.') {
                if (unit != 0)
                    break; // a second point ends the fraction
                unit = 0.1;
            } else if (unit == 0) {
                value = value * 10 + (c - '0');
            } else {
                value += (c - '0') * unit;
                unit /= 10;
            }
        }
        return negative ? -value : value;
    }

    // A number truncated to a whole one; one that no 32-bit integer holds is malformed.
    std::optional<std::int32_t> whole_number()
    {
        const double value = number();
        if (!(value > -2147483649.0 && value < 2147483648.0))
            return std::nullopt;
        return std::int32_t(value);
    }

    bool frame_time()
    {
        const auto time = whole_number();
        if (!time)
            return false;
        time_ms_ = std::uint16_t(*time);
        out_.words.push_back(word_frame_time);
        out_.words.push_back(time_ms_);
        return true;
    }

    bool frame(double number_read)
    {
        // Range checked before truncating: the words from 0xFF00 up are control words.
        if (!(number_read > -1.0 && number_read < 65280.0))
            return false;
        const auto id = std::uint16_t(number_read);
        out_.words.push_back(id);
        out_.total_ms += time_ms_;
        ++out_.frames;
        return true;
    }

    bool pattern()
    {
        out_.words.push_back(word_pattern);
        std::int64_t last = 0;
        while (pos_ < text_.size()) {
            const std::uint8_t b = byte();
            if (b == ',' || b == ' ') {
                ++pos_;
            } else if (is_digit(b) || b == '.') {
                const double n = number();
                if (!frame(n))
                    return false;
                last = std::int64_t(n);
            } else if (b == '-') {
                ++pos_;
                const auto to = whole_number();
                if (!to)
                    return false;
                for (std::int64_t f = last + 1; f <= *to; ++f)
                    if (!frame(double(f)))
                        return false;
                last = *to;
            } else if (const std::uint8_t c = lower(b); c >= 'a' && c <= 'z' && c != 'm' && c != 'n' && c != 'p' && c != 's') {
                ++pos_;
                out_.words.push_back(word_event);
                out_.words.push_back(std::uint16_t(c - 'a'));
            } else if (b == '(') {
                const std::size_t close = text_.find(')', pos_ + 1);
                if (close == std::string_view::npos || close - pos_ - 1 > 63)
                    return false;
                const int sound = add_sound_(std::string(text_.substr(pos_ + 1, close - pos_ - 1)));
                pos_ = close + 1;
                if (sound >= 0) {
                    out_.words.push_back(word_sound);
                    out_.words.push_back(std::uint16_t(sound));
                }
            } else {
                break; // read again as a command
            }
        }
        out_.words.push_back(word_pattern_end);
        return true;
    }

    void skip_separators()
    {
        while (pos_ < text_.size() && is_blank(byte()))
            ++pos_;
    }

    bool move()
    {
        out_.words.push_back(word_move);
        if (!spx_) {
            const auto x = whole_number();
            skip_separators();
            const auto y = whole_number();
            if (!x || !y)
                return false;
            out_.words.push_back(std::uint16_t(*x));
            out_.words.push_back(std::uint16_t(*y));
            return true;
        }
        for (int axis = 0; axis < 3; ++axis) {
            if (axis > 0)
                skip_separators();
            const float value = float(number());
            std::uint16_t halves[2];
            std::memcpy(halves, &value, sizeof value);
            out_.words.push_back(halves[0]);
            out_.words.push_back(halves[1]);
        }
        return true;
    }

    std::string_view text_;
    bool spx_;
    const std::function<int(const std::string&)>& add_sound_;
    std::size_t pos_ = 0;
    std::uint16_t time_ms_ = 20;
    compiled_anime_t out_;
};

std::string texture_path(const std::string& sprite_path, const std::string& name)
{
    const std::size_t slash = sprite_path.find_last_of("\\/");
    return (slash == std::string::npos ? std::string() : sprite_path.substr(0, slash + 1)) + name;
}

std::optional<sections_t> find_sections(const byte_reader_t& in, char version, point_lists& lists, std::size_t textures,
                                        std::size_t point_count, std::size_t cells)
{
    sections_t s;
    lists = version == '5' || version == '4' ? point_lists::counted : version == '3' ? point_lists::fixed : point_lists::none;
    if (version == '5') {
        const auto t = in.at<std::uint32_t>(16), p = in.at<std::uint32_t>(20), c = in.at<std::uint32_t>(24),
                   e = in.at<std::uint32_t>(28), a = in.at<std::uint32_t>(32);
        if (!t || !p || !c || !e || !a)
            return std::nullopt;
        s = {*t, *p, *c, *e, *a};
        return s;
    }
    // Without an offset table the sections follow each other; counted lists are measured.
    s.points = s.textures + textures * 256;
    std::size_t after_points = s.points;
    if (lists == point_lists::fixed) {
        after_points += point_count * 8;
    } else if (lists == point_lists::counted) {
        for (std::size_t i = 0; i < point_count; ++i) {
            const auto n = in.at<std::int32_t>(after_points);
            if (!n || *n < 0)
                return std::nullopt;
            after_points += 4 + std::size_t(*n) * 4;
        }
    }
    s.cells = after_points;
    s.animes = s.cells + cells * 16;
    return s;
}

bool read_points(const byte_reader_t& in, std::size_t at, point_lists lists, std::size_t count, sprite_data_t& data)
{
    data.points.resize(lists == point_lists::none ? 0 : count);
    for (auto& list : data.points) {
        std::size_t n = 2;
        if (lists == point_lists::counted) {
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
            if (lists == point_lists::fixed && *value == no_point)
                break;
            list.push_back(*value);
        }
        at += n * 4;
    }
    return true;
}

bool read_cells(const byte_reader_t& in, std::size_t at, std::size_t count, sprite_data_t& data)
{
    if (!in.has(at, count * 16))
        return false;
    data.cells.resize(count);
    for (std::size_t i = 0; i < count; ++i, at += 16) {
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
    if (!count || *count < 0 || !in.has(at + 4, std::size_t(*count) * 28))
        return false;
    at += 4;
    for (std::int32_t i = 0; i < *count; ++i, at += 28) {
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
    if (!in.has(at, count * 256))
        return false;
    for (std::size_t i = 0; i < count; ++i, at += 256) {
        const char* name = reinterpret_cast<const char*>(in.bytes().data() + at);
        data.texture_blends.push_back(*in.at<std::int32_t>(at + 252));
        D3DTexture* texture = loaders.texture ? loaders.texture(texture_path(data.path, std::string(name, strnlen(name, 252))))
                                              : nullptr;
        if (!texture)
            return false;
        data.textures.push_back(texture);
    }
    return true;
}

bool read_animes(const byte_reader_t& in, std::size_t at, std::size_t count, const sprite_loaders_t& loaders,
                 sprite_data_t& data)
{
    if (!in.has(at, count * 36))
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
    for (std::size_t i = 0; i < count; ++i, at += 36) {
        const char* raw = reinterpret_cast<const char*>(in.bytes().data() + at);
        const std::string name(raw, strnlen(raw, 31));
        const std::size_t offset = *in.at<std::uint16_t>(at + 32), length = *in.at<std::uint16_t>(at + 34);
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
    if (bytes.size() < 12)
        return false;
    const std::string_view magic(reinterpret_cast<const char*>(bytes.data()), 4);
    const bool spa = magic == "SPA2" || magic == "SPA3" || magic == "SPA4" || magic == "SPA5";
    const bool spx = magic == "SPX0" || magic == "SPX3" || magic == "SPX4" || magic == "SPX5";
    if (!spa && !spx)
        return false;
    data.spx = spx;
    const auto textures = *in.at<std::int16_t>(4), cells = *in.at<std::int16_t>(6), lists = *in.at<std::int16_t>(8),
               animes = *in.at<std::int16_t>(10);
    if (textures < 0 || cells < 0 || lists < 0 || animes < 0 || std::size_t(textures) > sprite_texture_limit)
        return false;
    point_lists kind = point_lists::none;
    const char version = magic[3] == '0' || magic[3] == '2' ? '2' : magic[3];
    const auto sections = find_sections(in, version, kind, std::size_t(textures), std::size_t(lists), std::size_t(cells));
    if (!sections)
        return false;
    return read_textures(in, sections->textures, std::size_t(textures), loaders, data) &&
           read_points(in, sections->points, kind, std::size_t(lists), data) &&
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

std::string sprite_label_key(std::string_view label)
{
    std::string key(label);
    for (char& c : key)
        if (c >= 'a' && c <= 'z')
            c = char(c - 32);
    return key;
}

compiled_anime_t compile_sprite_anime(std::string_view text, bool spx, const std::function<int(const std::string&)>& add_sound)
{
    return anime_compiler_t(text, spx, add_sound).run();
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
