// Sprites and the named cache of their data: a file is read once and shared by its sprites.
#include "scene/sprite/sprite.h"

#include "device/d3d/resources/d3d_texture.h"
#include "foundation/files/file_read.h"
#include "foundation/files/path_table.h"
#include "foundation/settings/settings.h"

#include <algorithm>

namespace orvane::scene {

namespace {

constexpr int sprite_folder = 6;

std::vector<sprite_data_t*>& data_list()
{
    static std::vector<sprite_data_t*> list;
    return list;
}

bool same_path(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char l, char r) {
               return (l >= 'A' && l <= 'Z' ? l + 32 : l) == (r >= 'A' && r <= 'Z' ? r + 32 : r);
           });
}

D3DTexture* load_texture(const std::string& path, unsigned mip_levels)
{
    D3DTextureLoadSettings& load = D3D_TextureLoadSettings();
    const UINT saved = load.mip_levels;
    load.mip_levels = settings.mip_map != 0 ? mip_levels : 1;
    D3DTexture* texture = nullptr;
    if (FAILED(D3D_LoadTexture(path.c_str(), &texture, 0, D3DFMT_UNKNOWN, D3DPOOL_MANAGED)))
        texture = nullptr;
    load.mip_levels = saved;
    return texture;
}

sound::buffer_ptr load_sound(const std::string& name)
{
    sound::buffer_ptr sound = sound::get_sound_buffer(sound::kind_sound_effect, name.c_str(), false);
    return sound && !sound->data.empty() ? sound : nullptr;
}

} // namespace

ISprite::ISprite(const ISprite& other)
    : core::sprite_t(other), data(other.data), z(other.z), rotation(other.rotation),
      rotation_centre_y(other.rotation_centre_y), total_time(other.total_time), pattern_length(other.pattern_length),
      pattern_time(other.pattern_time), frame_clock(other.frame_clock), cell(other.cell),
      frame_time_ms(other.frame_time_ms), move_steps(other.move_steps), move_steps_done(other.move_steps_done),
      in_pattern(other.in_pattern), anime_name(other.anime_name), anime(other.anime),
      command_start(other.command_start), pattern_pos(other.pattern_pos), command_pos(other.command_pos),
      rect(other.rect), drawn(other.drawn), speed(other.speed), paused(other.paused), camera_pull(other.camera_pull),
      light_factor(other.light_factor), pixels_per_unit(other.pixels_per_unit), depth_spacing(other.depth_spacing)
{
    std::copy(std::begin(other.offset3d), std::end(other.offset3d), offset3d);
    std::copy(std::begin(other.move_step), std::end(other.move_step), move_step);
    if (data)
        ++data->refcount;
}

ISprite::~ISprite() { release_data(); }

void ISprite::release_data()
{
    if (!data)
        return;
    if (--data->refcount == 0) {
        std::erase(data_list(), data);
        delete data;
    }
    data = nullptr;
}

std::unique_ptr<ISprite> ISprite::Create(const std::string& name, unsigned mip_levels)
{
    auto sprite = std::make_unique<ISprite>();
    if (!sprite->Load(name, mip_levels))
        return nullptr;
    return sprite;
}

void ISprite::Bind(sprite_data_t* shared)
{
    release_data();
    data = shared;
    ++data->refcount;
    scale[0] = scale[1] = 1;
    color = 0xFFFFFFFF;
    filter = filter_point;
    paused = false;
}

bool ISprite::Load(const std::string& name, unsigned mip_levels)
{
    const char* resolved = resolve_resource_path(data_path_table, sprite_folder, name.c_str());
    if (!resolved)
        return false;
    const std::string path = resolved;
    for (sprite_data_t* known : data_list()) {
        if (same_path(known->path, path)) {
            Bind(known);
            return true;
        }
    }
    std::uint32_t size = 0;
    const file_bytes bytes = read_whole_file_a(path, &size);
    if (!bytes)
        return false;
    auto made = std::make_unique<sprite_data_t>();
    const sprite_loaders_t loaders{[mip_levels](const std::string& texture) { return load_texture(texture, mip_levels); },
                                   load_sound};
    if (!read_sprite_file({reinterpret_cast<const std::uint8_t*>(bytes.get()), size}, path, loaders, *made))
        return false;
    sprite_data_t* shared = made.release();
    data_list().push_back(shared);
    Bind(shared);
    --shared->refcount; // made with one reference, which the binding took over
    return true;
}

void ISprite::ReleaseAllTextures()
{
    for (sprite_data_t* loaded : data_list()) {
        for (D3DTexture* texture : loaded->textures)
            texture->Release();
        loaded->textures.clear();
    }
}

std::vector<std::uint32_t> ISprite::anchor_points() const
{
    if (!data || cell < 0 || std::size_t(cell) >= data->points.size())
        return {};
    return data->points[std::size_t(cell)];
}

RECT ISprite::GetRect() const { return data ? rect : RECT{0, 0, -1, -1}; }

bool ISprite::IsTransformed() const
{
    return rotation != 0 || scale[0] != 1 || scale[1] != 1 || x != std::trunc(x) || y != std::trunc(y);
}

} // namespace orvane::scene
