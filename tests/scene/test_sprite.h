#pragma once
// A sprite over a sprite file made in a test, its textures from the test's loader; the sprite
// holds the file's only reference.
#include "scene/sprite/sprite.h"
#include "sprite_file_builder.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace orvane::test {

inline std::unique_ptr<scene::ISprite> sprite_over(const sprite_file_builder& file,
                                                   const std::function<D3DTexture*(const std::string&)>& texture)
{
    const std::string bytes = file.bytes();
    auto* data = new scene::sprite_data_t();
    const scene::sprite_loaders_t loaders{texture, nullptr};
    EXPECT_TRUE(scene::read_sprite_file({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}, "t.spr",
                                        loaders, *data));
    auto sprite = std::make_unique<scene::ISprite>();
    sprite->Bind(data);
    --data->refcount; // made with one reference, which the binding took over
    return sprite;
}

} // namespace orvane::test
