#pragma once
// Sprite files (".spr"): texture names, cells, point lists and named animations whose command
// texts are compiled into one stream of 16-bit words that the sprite player steps through. One
// record per file, read-only once loaded and shared by every sprite showing it.
#include "device/sound/sound_cache.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

class D3DTexture;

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

struct sprite_cell_t {
    std::uint16_t id = 0;
    std::uint32_t texture = 0;
    std::int32_t offset_x = 0, offset_y = 0;
    std::int32_t left = 0, top = 0, right = 0, bottom = 0; // in the texture's pixels
    float rotation[3] = {0, 0, 0};                         // radians about x, y, z
    float scale[3] = {1, 1, 1};
};

struct sprite_anime_t {
    std::string name;
    std::size_t block = 0;    // word index of the block's size word
    std::size_t commands = 0; // word index of its first command word
    std::int32_t total_ms = 0;
    std::int32_t frames = 0;
};

// A point of a point list: x in the low 16 bits, y in the high 16 bits, both signed.
inline constexpr std::uint32_t no_point = 0x7FFF7FFF;
inline constexpr std::size_t sprite_sound_limit = 64;
inline constexpr std::size_t sprite_texture_limit = 256;
inline constexpr std::size_t sprite_stream_limit = 65536; // bytes

struct sprite_data_t {
    sprite_data_t() = default;
    sprite_data_t(const sprite_data_t&) = delete;
    sprite_data_t& operator=(const sprite_data_t&) = delete;
    // Lets go of the textures.
    ~sprite_data_t();

    int refcount = 1;
    std::string path;
    bool spx = false; // moves carry three reals (x, y, depth) instead of two integers
    std::vector<std::vector<std::uint32_t>> points; // list n belongs to frame n
    std::vector<D3DTexture*> textures;
    std::vector<std::int32_t> texture_blends;
    std::vector<sound::buffer_ptr> sounds;
    std::vector<sprite_cell_t> cells;
    std::vector<std::uint16_t> stream;
    std::vector<sprite_anime_t> animes;
    std::unordered_map<std::string, int> labels; // upper-case name to animation index
};

// How a file's textures and sounds are found: by the texture's path beside the sprite file, and
// by the sound's name. A texture that cannot be made fails the load; a sound that cannot is
// left out.
struct sprite_loaders_t {
    std::function<D3DTexture*(const std::string& path)> texture;
    std::function<sound::buffer_ptr(const std::string& name)> sound;
};

// Fills `data` from the bytes of the file at `path`; false (with `data` emptied) when the bytes
// are no sprite file of a known version, reach beyond their end, or a texture fails.
bool read_sprite_file(std::span<const std::uint8_t> bytes, const std::string& path, const sprite_loaders_t& loaders,
                      sprite_data_t& data);

// The text of a label as the labels keep it: ASCII letters upper-cased.
std::string sprite_label_key(std::string_view label);

// One animation's command text compiled into `stream` (the words only, without the block's size
// word, name or end word); the frame count and total time it lists.
struct compiled_anime_t {
    std::vector<std::uint16_t> words;
    std::int32_t total_ms = 0;
    std::int32_t frames = 0;
};
compiled_anime_t compile_sprite_anime(std::string_view text, bool spx,
                                      const std::function<int(const std::string& sound)>& add_sound);

} // namespace orvane::scene
