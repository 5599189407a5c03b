#pragma once
#include "device/d3d/font/font_texture.h"

#include <functional>
#include <memory>
#include <string>

namespace orvane::d3d {

// What the fonts take from the Direct3D application and the settings, until those exist here:
// the device, the depth at which 2D quads are drawn, the mip-map setting and the loading of
// icon-sheet images by name.
struct font_environment_t {
    IDirect3DDevice9* device = nullptr;
    float depth_2d = 0.0f;
    bool mipmap = false;
    // Loads an image as a texture with the given number of mip levels; empty when it cannot.
    std::function<std::shared_ptr<font_texture_t>(const std::string& name, UINT levels)> load_texture;
};

font_environment_t& font_environment();

} // namespace orvane::d3d
