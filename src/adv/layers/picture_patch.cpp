#include "adv/layers/picture_patch.h"

#include "adv/scenario/resource_categories.h"
#include "adv/layers/scenario_layers.h"
#include "device/d3d/resources/d3d_texture.h"
#include "foundation/files/atomic_write.h"
#include "foundation/files/file_read.h"
#include "foundation/files/path_table.h"
#include "foundation/log/log.h"
#include "foundation/settings/settings.h"
#include "platform/d3dx/image.h"
#include "platform/fs/native_path.h"
#include "script/system_ports.h"

#include <algorithm>
#include <cstdint>
#include <system_error>
#include <thread>

namespace orvane::adv {

namespace {

constexpr int limited_from = 512; // with `LimitDifferenceCG`, pastes from here on are skipped

const char16_t* marker_program_path() { return resolve_write_path(write_path_table, 0, patch_marker_name); }

// The picture's rectangle on the texture, cut to it, and the matching part of the picture;
// false when nothing is left.
bool clip_to_texture(std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height, const D3DTexture& texture,
                     RECT& dest, RECT& source)
{
    const std::int64_t left = std::max<std::int64_t>(x, 0), top = std::max<std::int64_t>(y, 0);
    const std::int64_t right = std::min<std::int64_t>(x + width, texture.tex_width);
    const std::int64_t bottom = std::min<std::int64_t>(y + height, texture.tex_height);
    if (left >= right || top >= bottom)
        return false;
    dest = {LONG(left), LONG(top), LONG(right), LONG(bottom)};
    source = {LONG(left - x), LONG(top - y), LONG(right - x), LONG(bottom - y)};
    return true;
}

void paste(const std::string& path, std::int64_t x, std::int64_t y, D3DTexture& texture)
{
    std::uint32_t size = 0;
    const file_bytes bytes = read_whole_file_a(resolve_resource_path(data_path_table, picture_category, path.c_str()), &size);
    if (bytes) // else the file layer logged it
        PastePicture({reinterpret_cast<const std::uint8_t*>(bytes.get()), size}, path, x, y, texture);
}

} // namespace

bool PastePicture(std::span<const std::uint8_t> image, const std::string& name, std::int64_t x, std::int64_t y,
                  D3DTexture& texture)
{
    platform::d3dx::image_t header;
    if (FAILED(platform::d3dx::read_image_header(image, name, header))) {
        log_printf("_patch: damaged picture \"%s\"", name.c_str());
        return false;
    }
    RECT dest{}, source{};
    if (!clip_to_texture(x, y, header.width, header.height, texture, dest, source)) {
        log_printf("_patch: the picture misses the layer (%lld, %lld) \"%s\"", static_cast<long long>(x),
                   static_cast<long long>(y), name.c_str());
        return false;
    }
    if (FAILED(texture.Load(image.data(), UINT(image.size()), &dest, &source))) {
        log_printf("_patch: damaged picture \"%s\"", name.c_str());
        return false;
    }
    return true;
}

std::filesystem::path PatchMarkerPath() { return platform::fs::native_path(marker_program_path()); }

void PatchPicture(const std::string& file, const std::string& layer, int x, int y)
{
    script::ports::front_end->mark_picture_seen(file.c_str());
    const std::string path = "visual\\" + file;
    const std::string name = layer.empty() ? last_layer_name() : layer;
    if (settings.limit_difference_cg && (x >= limited_from || y >= limited_from))
        return;
    CLayer* plane = FindLayerPlane(name);
    if (!plane)
        return;
    const std::uint32_t marker = 1;
    const bool marked = write_file_atomic(marker_program_path(), &marker, sizeof marker, true);
    // Evicting the device's managed resources does nothing here: every texture keeps its memory.
    if (plane->texture)
        paste(path, x, y, *plane->texture);
    std::this_thread::yield();
    if (marked) {
        std::error_code ignored;
        std::filesystem::remove(PatchMarkerPath(), ignored);
    }
}

} // namespace orvane::adv
