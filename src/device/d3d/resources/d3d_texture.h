#pragma once
// Textures of the program and the texture cache: every live texture is registered, and loading
// a path that is already loaded hands out the same texture with its count raised.
#include "platform/d3d9/device.h"

#include <memory>
#include <string>

class D3DTexture {
public:
    enum kind_bits : DWORD { created_empty = 1, cube = 2 };

    // Count 1, registered in the texture list.
    D3DTexture();
    D3DTexture(const D3DTexture&) = delete;
    D3DTexture& operator=(const D3DTexture&) = delete;

    LONG AddRef() { return ++refcount; }
    // The new count; at zero the texture is unregistered and destroyed.
    LONG Release();

    HRESULT Create(UINT width, UINT height, DWORD usage, D3DFORMAT format, D3DPOOL pool);
    HRESULT CreateFromMemory(const void* data, UINT size, D3DFORMAT format, D3DPOOL pool, const char* name);
    HRESULT CreateFromFile(const char* path, D3DFORMAT format, D3DPOOL pool);
    HRESULT CreateCubeTexFromMemory(const void* data, UINT size);
    HRESULT CreateCubeTexFromFile(const char* path);
    // Around a device reset, for default-pool textures: a system-memory copy of level 0, and back.
    HRESULT Backup();
    HRESULT Restore();
    // Decodes an image file held in memory into level 0: the image's `source` part (the whole
    // image when null) into `rect` (the whole level when null), without filtering. A rectangle
    // outside either is refused and nothing is written.
    HRESULT Load(const void* data, UINT size, const RECT* rect, const RECT* source);
    HRESULT ColorFill(const RECT* rect, D3DCOLOR colour);

    // Draw with the texture in stage 0, or untextured when `texture` is null.
    static HRESULT DrawPrimitive(D3DTexture* texture, DWORD fvf, const void* vertices, UINT stride);
    // Destination (left, top, right, bottom) in screen pixels; the source rectangle, when given,
    // in the image's own pixels. The quad turns by `angle` about its centre.
    static HRESULT Draw(D3DTexture* texture, const float* dest, const float* source, D3DCOLOR colour, float angle);
    static HRESULT DrawRect(D3DTexture* texture, const RECT& dest, const RECT* source, D3DCOLOR colour, float angle);
    // A source edge in the image's own pixels as a texture coordinate (0 without a size).
    float u(float image_pixels) const;
    float v(float image_pixels) const;

    IDirect3DTexture9* plain_texture() const;
    IDirect3DCubeTexture9* cube_texture() const;
    // The name for log lines: `name`, or `fallback` when there is none.
    const char* log_name(const char* fallback) const { return name.empty() ? fallback : name.c_str(); }

    LONG refcount = 1;
    DWORD kind = 0;
    std::string path; // exactly as passed to the loader; the cache key
    std::string name;
    IDirect3DBaseTexture9* texture = nullptr;
    IDirect3DBaseTexture9* backup = nullptr;
    DWORD usage = 0;
    D3DFORMAT format = D3DFMT_UNKNOWN;
    D3DPOOL pool = D3DPOOL_DEFAULT;
    DWORD filter = 0;
    UINT tex_width = 0, tex_height = 0;
    UINT width = 0, height = 0;             // the image inside the texture, in texels
    UINT image_width = 0, image_height = 0; // the source image in its own pixels

private:
    ~D3DTexture();
    // Takes the texture a load made and its sizes; a failure releases it and is answered.
    HRESULT adopt_loaded(HRESULT result, IDirect3DBaseTexture9* made, UINT image_w, UINT image_h, DWORD image_filter,
                         D3DPOOL new_pool);
    HRESULT create_storage(UINT levels);
    void release_texture();
};

// The texture of `path` (letter case ignored, the text otherwise exactly as given); textures
// created by size are skipped when asked, and only `format` is taken unless it is 0. The count
// is not raised.
D3DTexture* D3D_FindTexture(const char* path, bool skip_created_empty, D3DFORMAT format);

// Load-flag bit 0: always make a new texture, even when one of the path is loaded.
inline constexpr DWORD D3D_LOAD_NEW_TEXTURE = 0x1;
HRESULT D3D_LoadTexture(const char* path, D3DTexture** out, DWORD load_flags, D3DFORMAT format, D3DPOOL pool);
// As D3D_LoadTexture, in the format `format_for` gives for the image's own format (what
// D3DXGetImageInfoFromFile answers), which is read from the bytes the texture is then made of:
// the file is read once. `image_format`, when given, gets the image's own format (D3DFMT_UNKNOWN
// when the file could not be read).
HRESULT D3D_LoadTextureInFormatFor(const char* path, D3DTexture** out, D3DFORMAT (*format_for)(D3DFORMAT image),
                                   D3DPOOL pool, D3DFORMAT* image_format);
HRESULT D3D_CreateTexture(D3DTexture** out, UINT width, UINT height, DWORD usage, D3DFORMAT format, D3DPOOL pool);
HRESULT D3D_CreateTextureFromMemory(const void* data, UINT size, D3DTexture** out, D3DPOOL pool);

// Settings of the next load, set by their owners around it: images are made smaller by the
// reduction divisor (>= 1), and get this many mip levels.
struct D3DTextureLoadSettings {
    UINT reduction = 1;
    UINT mip_levels = 1;
};
D3DTextureLoadSettings& D3D_TextureLoadSettings();

namespace orvane::d3d {

// The load divisor of a reduction setting: 2 to its power (at most 2^31); 1 for 0 or less.
UINT reduction_divisor(std::int32_t exponent);

// Loads made while it lives are reduced by the setting's divisor; the divisor is back at 1
// afterwards, whether the load worked or not.
class scoped_load_reduction {
public:
    explicit scoped_load_reduction(std::int32_t exponent) { D3D_TextureLoadSettings().reduction = reduction_divisor(exponent); }
    ~scoped_load_reduction() { D3D_TextureLoadSettings().reduction = 1; }
    scoped_load_reduction(const scoped_load_reduction&) = delete;
    scoped_load_reduction& operator=(const scoped_load_reduction&) = delete;
};

// The device-reset steps for every default-pool texture: back up and let go of the device
// texture; afterwards make it again and fill it from the backup. Restoring stops at the first
// failure and answers it.
void backup_default_pool_textures();
HRESULT restore_default_pool_textures();

// Releases the first texture until none is left (shutdown): also those others still hold.
void release_all_textures();

// Shares one count of a texture the caller holds (empty for null). The last holder gives the
// count back under the Direct3D lock, unless the shutdown released every texture since: a
// holder that outlives the device then leaves the texture alone.
std::shared_ptr<D3DTexture> share_texture(D3DTexture* texture);

} // namespace orvane::d3d
