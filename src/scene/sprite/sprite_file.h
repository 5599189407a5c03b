#pragma once
// Sprite files (".spr", laid out as sprite_format.h declares): texture names, cells, point lists
// and named animations whose command texts are compiled into one stream of 16-bit words that the
// sprite player steps through. One record per file, read-only once loaded and shared by every
// sprite showing it.
#include "device/sound/sound_cache.h"
#include "scene/sprite_format/sprite_anime_text.h"
#include "scene/sprite_format/sprite_format.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

class D3DTexture;

namespace orvane::scene {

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

} // namespace orvane::scene
