#pragma once
// Effect textures and meshes by short name: names resolve through the effect folders of the data
// path table, loaded ones are shared by name with one more reference, and every load runs under
// the field-detail reduction divisor, back at 1 afterwards (also after a failed load).
#include "platform/d3d9/d3d9_types.h"

#include <initializer_list>
#include <vector>

class D3DObject;
class D3DTexture;

// Data path categories of the effect resources.
namespace effect_path {
inline constexpr int texture = 20;       // "bmp\effect\%s" ".png"
inline constexpr int map_model = 21;     // "mesh\%s" ".x"
inline constexpr int mesh = 25;          // "mesh\obj\%s" ".x"
inline constexpr int enemy_mesh = 26;    // "mesh\enemy\%s" ".x"
inline constexpr int effect_model = 27;  // "mesh\effect\%s" ".x"
} // namespace effect_path

// Told of every texture name (category `texture`), model name (category `mesh`, looked up in
// `enemy_mesh` too) and field model name (`map_model` or `effect_model`) an effect asks the
// folders for, found or not; none by default. The test kit gathers them to check that the sample
// game holds every one.
using effect_asset_listener_t = void (*)(int category, const char* name);
void install_effect_asset_listener(effect_asset_listener_t listener);
// Tells the installed listener of a name asked for (nothing without one).
void tell_effect_asset_listener(int category, const char* name);

// A name starting with a backslash or with a colon second is a path already; others resolve
// through the texture folder. True when the slot holds a texture afterwards (null otherwise).
bool load_effect_texture(D3DTexture*& slot, const char* name);
// The format an effect texture is made in on the current back buffer (the image's own, widened
// or narrowed where the back buffer asks); the image information comes from the first 2048
// bytes, or from the whole file when those do not tell.
D3DFORMAT ChooseEffectTextureFormat(const char* path);
// The back-buffer table: the format an image of that format is made in on that back buffer.
D3DFORMAT effect_texture_format(D3DFORMAT back_buffer, D3DFORMAT image);
// An X-file mesh object: the loaded one named `key` (one more reference) or a new one from the
// mesh folder (the enemy folder when the file is not there), named `key` when one is given.
bool LoadEffectXObject(D3DObject*& slot, const char* fileName, const char* key);

// The textures and mesh objects an effect owns, one reference each.
struct CEffectAssets {
    CEffectAssets() = default;
    CEffectAssets(const CEffectAssets&) = delete;
    CEffectAssets& operator=(const CEffectAssets&) = delete;
    ~CEffectAssets();

    // Releases every reference; the vectors keep their storage.
    void Clear();
    // Loads each texture in the format ChooseEffectTextureFormat gives (sharing a loaded texture of
    // that name and format); a texture that does not load is left out.
    void LoadTextures(std::initializer_list<const char*> names);

    std::vector<D3DTexture*> textures;
    std::vector<D3DObject*> objects;
};
