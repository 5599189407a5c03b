#include "effect/toolkit/effect_assets.h"

#include "device/d3d/app/d3d_app.h"
#include "device/d3d/mesh/d3dobject.h"
#include "device/d3d/resources/d3d_texture.h"
#include "foundation/files/file_find.h"
#include "foundation/files/file_read.h"
#include "foundation/files/path_table.h"
#include "foundation/settings/settings.h"
#include "platform/d3dx/texture_from_file.h"

#include <algorithm>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

namespace {

constexpr std::uint32_t image_header_bytes = 2048;

// Direct3D's numbers of the formats the table names that the device layer makes no texture of.
constexpr D3DFORMAT D3DFMT_R8G8B8 = D3DFORMAT(20);
constexpr D3DFORMAT D3DFMT_X4R4G4B4 = D3DFORMAT(30);
constexpr D3DFORMAT D3DFMT_A8B8G8R8 = D3DFORMAT(32);
constexpr D3DFORMAT D3DFMT_X8B8G8R8 = D3DFORMAT(33);
constexpr D3DFORMAT D3DFMT_A2R10G10B10 = D3DFORMAT(35);
constexpr D3DFORMAT D3DFMT_A16B16G16R16 = D3DFORMAT(36);
constexpr D3DFORMAT D3DFMT_A8P8 = D3DFORMAT(40);
constexpr D3DFORMAT D3DFMT_P8 = D3DFORMAT(41);

// A backslash or a drive first, or this system's own root.
bool is_path(const char* name)
{
    return name[0] == '\\' || name[0] == '/' || (name[0] != '\0' && name[1] == ':');
}

effect_asset_listener_t asset_listener = nullptr;

// The path of a texture name, or empty when the name does not resolve.
std::string effect_texture_path(const char* name)
{
    if (is_path(name))
        return name;
    tell_effect_asset_listener(effect_path::texture, name);
    const char* path = orvane::resolve_resource_path(orvane::data_path_table, effect_path::texture, name);
    return path ? path : "";
}

// Values kept for the whole run by a name or path, behind a lock.
template <class Value>
class kept_by_text_t {
public:
    // `use`'s answer for the value kept under the key (called under the lock), or `otherwise`.
    template <class Answer, class Use>
    Answer use_kept(std::string_view key, Answer otherwise, Use use)
    {
        std::lock_guard lock(lock_);
        const auto kept = values_.find(key);
        return kept == values_.end() ? otherwise : use(kept->second);
    }
    void keep(std::string_view key, const Value& value)
    {
        std::lock_guard lock(lock_);
        values_.insert_or_assign(std::string(key), value);
    }

private:
    struct text_hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    std::mutex lock_;
    std::unordered_map<std::string, Value, text_hash, std::equal_to<>> values_;
};

// The paths texture names resolved to. Particles made every frame name their texture each time,
// and building a path allocates and asks the disk; a kept path finds the texture loaded under it
// at once. A kept path whose texture is no longer loaded is resolved afresh.
kept_by_text_t<std::string>& resolved_texture_paths()
{
    static kept_by_text_t<std::string> paths;
    return paths;
}

D3DTexture* find_loaded_by_kept_path(const char* name)
{
    return resolved_texture_paths().use_kept(name, static_cast<D3DTexture*>(nullptr), [](const std::string& path) {
        return D3D_FindTexture(path.c_str(), false, D3DFMT_UNKNOWN);
    });
}

// The image formats of effect texture files: an effect made again (every fight makes its effects
// anew) chooses its textures' formats without reading their headers again.
kept_by_text_t<D3DFORMAT>& image_formats()
{
    static kept_by_text_t<D3DFORMAT> formats;
    return formats;
}

// The image format kept for the path, D3DFMT_UNKNOWN before its first load.
D3DFORMAT kept_image_format(std::string_view path)
{
    return image_formats().use_kept(path, D3DFMT_UNKNOWN, [](D3DFORMAT kept) { return kept; });
}

// The effect format of an image of that format for the present back buffer.
D3DFORMAT effect_format_for(D3DFORMAT image)
{
    const D3DApp* app = D3D_GetApp();
    return effect_texture_format(app ? app->present_params.BackBufferFormat : D3DFMT_UNKNOWN, image);
}

// The texture loaded under the name's kept path in the format an effect makes of its image (one
// more reference), or null: an effect made again finds its textures without building their paths.
D3DTexture* share_loaded_in_effect_format(const char* name)
{
    return resolved_texture_paths().use_kept(name, static_cast<D3DTexture*>(nullptr), [](const std::string& path) {
        const D3DFORMAT image = kept_image_format(path);
        if (image == D3DFMT_UNKNOWN)
            return static_cast<D3DTexture*>(nullptr);
        D3DTexture* found = D3D_FindTexture(path.c_str(), true, effect_format_for(image));
        if (found)
            found->AddRef();
        return found;
    });
}

// The texture of the path in the format an effect makes of its image. The first load of a path
// reads the file once, taking the image's format from the bytes the texture is made of, and keeps
// that format for the loads after it.
HRESULT load_in_effect_format(const char* path, D3DTexture*& texture)
{
    const D3DFORMAT kept = kept_image_format(path);
    if (kept != D3DFMT_UNKNOWN)
        return D3D_LoadTexture(path, &texture, 0, effect_format_for(kept), D3DPOOL_MANAGED);
    D3DFORMAT image = D3DFMT_UNKNOWN;
    const HRESULT result = D3D_LoadTextureInFormatFor(path, &texture, effect_format_for, D3DPOOL_MANAGED, &image);
    if (image != D3DFMT_UNKNOWN)
        image_formats().keep(path, image);
    return result;
}

bool file_exists(const std::string& path)
{
    return orvane::find_first_file_any(std::string_view(path), nullptr, nullptr);
}

D3DFORMAT image_format(const char* path, std::uint32_t limit)
{
    std::uint32_t size = 0;
    const orvane::file_bytes bytes = orvane::read_whole_file_a(path, &size, limit);
    D3DXIMAGE_INFO info{};
    if (!bytes || FAILED(D3DXGetImageInfoFromFileInMemory(bytes.get(), size, &info)))
        return D3DFMT_UNKNOWN;
    return info.Format;
}

bool is_one_of(D3DFORMAT format, std::initializer_list<D3DFORMAT> formats)
{
    return std::find(formats.begin(), formats.end(), format) != formats.end();
}

} // namespace

void tell_effect_asset_listener(int category, const char* name)
{
    if (asset_listener)
        asset_listener(category, name);
}

void install_effect_asset_listener(effect_asset_listener_t listener)
{
    asset_listener = listener;
}

D3DFORMAT effect_texture_format(D3DFORMAT back_buffer, D3DFORMAT image)
{
    if (is_one_of(back_buffer, {D3DFMT_R8G8B8, D3DFMT_A8R8G8B8, D3DFMT_X8R8G8B8, D3DFMT_A8B8G8R8, D3DFMT_X8B8G8R8})) {
        if (is_one_of(image, {D3DFMT_A2B10G10R10, D3DFMT_A2R10G10B10, D3DFMT_A16B16G16R16, D3DFMT_A8P8, D3DFMT_P8}))
            return D3DFMT_A8R8G8B8;
        return image;
    }
    if (is_one_of(back_buffer, {D3DFMT_R5G6B5, D3DFMT_X1R5G5B5, D3DFMT_A1R5G5B5, D3DFMT_A4R4G4B4, D3DFMT_X4R4G4B4})) {
        if (is_one_of(image, {D3DFMT_R8G8B8, D3DFMT_X8R8G8B8, D3DFMT_X8B8G8R8}))
            return D3DFMT_R5G6B5;
        if (is_one_of(image, {D3DFMT_A8R8G8B8, D3DFMT_A2B10G10R10, D3DFMT_A8B8G8R8, D3DFMT_A2R10G10B10,
                              D3DFMT_A16B16G16R16, D3DFMT_A8P8}))
            return D3DFMT_A4R4G4B4;
        if (image == D3DFMT_P8)
            return D3DFMT_A1R5G5B5;
        return image;
    }
    return is_one_of(image, {D3DFMT_A8P8, D3DFMT_P8}) ? D3DFMT_A8R8G8B8 : image;
}

bool load_effect_texture(D3DTexture*& slot, const char* name)
{
    slot = nullptr;
    if (!name)
        return false;
    const bool named_by_path = is_path(name);
    D3DTexture* loaded = named_by_path ? D3D_FindTexture(name, false, D3DFMT_UNKNOWN)
                                       : find_loaded_by_kept_path(name);
    std::string path;
    if (!loaded) {
        path = effect_texture_path(name);
        if (path.empty())
            return false;
        if (!named_by_path) {
            resolved_texture_paths().keep(name, path);
            loaded = D3D_FindTexture(path.c_str(), false, D3DFMT_UNKNOWN);
        }
    }
    if (loaded) {
        loaded->AddRef();
        slot = loaded;
        return true;
    }
    orvane::d3d::scoped_load_reduction reduced(orvane::settings.field_reduce);
    return SUCCEEDED(D3D_LoadTexture(path.c_str(), &slot, 0, D3DFMT_UNKNOWN, D3DPOOL_MANAGED));
}

D3DFORMAT ChooseEffectTextureFormat(const char* path)
{
    D3DFORMAT image = kept_image_format(path);
    if (image == D3DFMT_UNKNOWN) {
        image = image_format(path, image_header_bytes);
        if (image == D3DFMT_UNKNOWN)
            image = image_format(path, 0);
        if (image != D3DFMT_UNKNOWN)
            image_formats().keep(path, image);
    }
    return effect_format_for(image);
}

bool LoadEffectXObject(D3DObject*& slot, const char* fileName, const char* key)
{
    slot = nullptr;
    if (key) {
        if (D3DObject* loaded = D3D_FindObject(key)) {
            loaded->AddRef();
            slot = loaded;
            return true;
        }
    }
    tell_effect_asset_listener(effect_path::mesh, fileName);
    const char* first = orvane::resolve_resource_path(orvane::data_path_table, effect_path::mesh, fileName);
    std::string path = first ? first : "";
    if (!file_exists(path)) {
        const char* second = orvane::resolve_resource_path(orvane::data_path_table, effect_path::enemy_mesh, fileName);
        path = second ? second : "";
    }
    orvane::d3d::scoped_load_reduction reduced(orvane::settings.field_reduce);
    const bool loaded = SUCCEEDED(D3D_CreateObjectFromFile(&slot, path.c_str()));
    if (loaded && key)
        slot->SetName(key);
    return loaded;
}

CEffectAssets::~CEffectAssets()
{
    Clear();
}

void CEffectAssets::Clear()
{
    for (D3DTexture* texture : textures)
        texture->Release();
    textures.clear();
    for (D3DObject* object : objects)
        object->Release();
    objects.clear();
}

void CEffectAssets::LoadTextures(std::initializer_list<const char*> names)
{
    orvane::d3d::scoped_load_reduction reduced(orvane::settings.field_reduce);
    for (const char* name : names) {
        if (!name)
            continue;
        D3DTexture* texture = share_loaded_in_effect_format(name);
        if (texture) {
            textures.push_back(texture);
            continue;
        }
        const std::string path = effect_texture_path(name);
        if (path.empty())
            continue;
        if (!is_path(name))
            resolved_texture_paths().keep(name, path);
        if (SUCCEEDED(load_in_effect_format(path.c_str(), texture)))
            textures.push_back(texture);
    }
}
