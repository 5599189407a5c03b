#pragma once
// The layout of sprite files (".spr"), shared by the reader and the data tool that writes them:
// a 12-byte header (kind and version, then the texture, cell, point-list and animation counts as
// i16), an offset table in version 5, then texture records, point lists, cell records, the cell
// extension block (version 5) and animation records whose command texts lie anywhere in the
// file. All numbers are little-endian.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace orvane::scene {

// Control words of the compiled stream; frame words (cell ids) stay below 0xFF00.
enum sprite_word : std::uint16_t {
    word_pattern_end = 0xFF01,
    word_event = 0xFF03,
    word_sound = 0xFF04,
    word_move = 0xFFFC,
    word_pattern = 0xFFFD,
    word_frame_time = 0xFFFE,
    word_end = 0xFFFF,
};
inline constexpr std::uint32_t sprite_frame_limit = 0xFF00; // frame numbers stay below

// A point of a point list: x in the low 16 bits, y in the high 16 bits, both signed.
inline constexpr std::uint32_t no_point = 0x7FFF7FFF;
inline constexpr std::size_t sprite_sound_limit = 64;
inline constexpr std::size_t sprite_texture_limit = 256;
inline constexpr std::size_t sprite_stream_limit = 65536; // bytes of compiled words
inline constexpr std::size_t sprite_sound_name_limit = 63;
inline constexpr std::size_t sprite_label_limit = 31;

enum class sprite_point_lists {
    none,    // versions 0 and 2
    fixed,   // version 3: two values per list, ended by the first empty point
    counted, // versions 4 and 5: an i32 count, then the values
};

struct sprite_version_t {
    bool spx = false;          // moves carry three reals (x, y, depth) instead of two i16
    sprite_point_lists lists = sprite_point_lists::none;
    bool offset_table = false; // version 5: sections found through the table at 12
};

// The version a file's first four bytes name, or none.
constexpr std::optional<sprite_version_t> sprite_version(std::string_view magic)
{
    if (magic.size() != 4 || (magic.substr(0, 3) != "SPA" && magic.substr(0, 3) != "SPX"))
        return std::nullopt;
    const bool spx = magic[2] == 'X';
    switch (magic[3]) {
    case '0': return spx ? std::optional(sprite_version_t{true, sprite_point_lists::none, false}) : std::nullopt;
    case '2': return spx ? std::nullopt : std::optional(sprite_version_t{false, sprite_point_lists::none, false});
    case '3': return sprite_version_t{spx, sprite_point_lists::fixed, false};
    case '4': return sprite_version_t{spx, sprite_point_lists::counted, false};
    case '5': return sprite_version_t{spx, sprite_point_lists::counted, true};
    default: return std::nullopt;
    }
}

// Where things lie: the header, the offset table's entries (u32 file offsets), the records.
namespace sprite_layout {
inline constexpr std::size_t header_size = 12;
inline constexpr std::size_t texture_count_at = 4, cell_count_at = 6, list_count_at = 8, anime_count_at = 10;
inline constexpr std::size_t table_size_at = 12, table_textures_at = 16, table_points_at = 20, table_cells_at = 24,
                             table_extensions_at = 28, table_animes_at = 32;
inline constexpr std::size_t table_size = 24; // counted from offset 12
inline constexpr std::size_t texture_record = 256, texture_name = 252, texture_blend_at = 252;
inline constexpr std::size_t fixed_list = 8;
inline constexpr std::size_t cell_record = 16; // texture u16, id u16, left, top, width, height, offset x, y i16
inline constexpr std::size_t extension_record = 28; // id i16, ordinal u16, rotation f32 x 3, scale f32 x 3
inline constexpr std::size_t anime_record = 36, anime_name = 32, anime_text_at = 32, anime_length_at = 34;
} // namespace sprite_layout

} // namespace orvane::scene
