// Sprite files: whatever the reader accepts, a sprite over it plays every animation and steps
// through it without leaving the compiled words, and its frames' bounds can be taken.
#include "device/d3d/resources/d3d_texture.h"
#include "scene/sprite/sprite.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace orvane::scene;
    auto* read = new sprite_data_t();
    const sprite_loaders_t loaders{[](const std::string&) { return new D3DTexture(); },
                                   [](const std::string&) { return std::make_shared<orvane::sound::buffer_t>(); }};
    if (!read_sprite_file({data, size}, "fuzz.spr", loaders, *read)) {
        if (!read->cells.empty() || !read->textures.empty() || !read->animes.empty())
            std::abort(); // a refused file keeps nothing
        delete read;
        return 0;
    }
    ISprite sprite;
    sprite.Bind(read);
    --read->refcount;
    for (const sprite_anime_t& anime : read->animes) {
        for (const std::uint32_t flags : {0x8u, 0x18u}) {
            sprite.StartAnime(&anime, flags);
            for (const double dt : {0.001, 0.02, 0.5, 3.0})
                sprite.Advance(dt);
            sprite.Draw(false);
            sprite.anchor_points();
        }
    }
    return 0;
}
