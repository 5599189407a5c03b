#include "scene/field/field_material_textures.h"

#include "device/d3d/app/d3d_app.h"
#include "device/d3d/resources/d3d_texture.h"
#include "device/d3d/resources/file_name_part.h"
#include "scene/field/material_helpers.h"

#include <limits>

namespace orvane::scene {

namespace {

// The value of a run of decimal digits; one too long to hold stops at half the range, so the
// frame numbers after it still count up.
std::uint64_t digits_value(std::string_view digits)
{
    constexpr std::uint64_t limit = std::numeric_limits<std::uint64_t>::max() / 2;
    std::uint64_t value = 0;
    for (const char digit : digits) {
        if (value > (limit - 9) / 10)
            return limit;
        value = value * 10 + std::uint64_t(digit - '0');
    }
    return value;
}

} // namespace

std::vector<std::string> AnimationFrameFiles(const std::string& base_texture, std::size_t count)
{
    const std::string_view file = d3d::file_name_part(base_texture);
    const std::string folder = base_texture.substr(0, base_texture.size() - file.size());
    const std::size_t dot = file.rfind('.');
    const std::string_view extension = dot == std::string_view::npos ? std::string_view() : file.substr(dot);
    std::string_view name = file.substr(0, file.size() - extension.size());
    std::size_t width = 0;
    while (width < name.size() && name[name.size() - 1 - width] >= '0' && name[name.size() - 1 - width] <= '9')
        ++width;
    const std::uint64_t first = digits_value(name.substr(name.size() - width));
    name.remove_suffix(width);

    // Built piece by piece: the name is outside data and never a format.
    std::vector<std::string> files;
    files.reserve(count);
    for (std::size_t k = 0; k < count; ++k) {
        std::string number = std::to_string(first + k);
        if (number.size() < width)
            number.insert(0, width - number.size(), '0');
        files.push_back(folder + std::string(name) + number + std::string(extension));
    }
    return files;
}

void load_second_layer(D3DMesh& container, DWORD material, SFieldMaterialExtend& extension)
{
    if (container.textures2.size() < container.NumMaterials)
        container.textures2.resize(container.NumMaterials, nullptr);
    D3DTexture*& slot = container.textures2[material];
    if (slot) {
        slot->Release();
        slot = nullptr;
    }
    const std::string path = JoinToFolder(container.texture_base, extension.multi_texture);
    D3D_LoadTexture(path.c_str(), &slot, 0, D3DFMT_UNKNOWN, D3DPOOL_MANAGED);
}

void load_cube_map(const D3DMesh& container, SFieldMaterialExtend& extension)
{
    if (!D3D_GetDevice())
        return;
    const std::string path = JoinToFolder(container.texture_base, extension.cubemap_name);
    if (D3DTexture* loaded = D3D_FindTexture(path.c_str(), true, D3DFMT_UNKNOWN)) {
        loaded->AddRef();
        extension.cubemap = texture_ref_t(loaded);
        return;
    }
    auto* cube = new D3DTexture;
    if (FAILED(cube->CreateCubeTexFromFile(path.c_str()))) {
        cube->Release();
        extension.cubemap = texture_ref_t();
        return;
    }
    extension.cubemap = texture_ref_t(cube);
}

void load_animation_frames(const std::string& base_texture, SFieldMaterialExtend& extension)
{
    const std::vector<std::string> files = AnimationFrameFiles(base_texture, extension.anime_frames.size());
    for (std::size_t k = 0; k < files.size(); ++k) {
        D3DTexture* frame = nullptr;
        D3D_LoadTexture(files[k].c_str(), &frame, 0, D3DFMT_UNKNOWN, D3DPOOL_MANAGED);
        extension.anime_frames[k] = texture_ref_t(frame);
    }
}

} // namespace orvane::scene
