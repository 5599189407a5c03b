#include "device/d3d/resources/d3d_texture.h"

#include "device/d3d/app/d3d_app.h"
#include "device/d3d/app/d3d_failure.h"
#include "device/d3d/app/d3d_lock.h"
#include "device/d3d/resources/file_name_part.h"
#include "device/d3d/resources/image_cache.h"
#include "foundation/settings/settings.h"
#include "platform/d3dx/image.h"
#include "platform/d3dx/load_surface.h"
#include "platform/text/cp932.h"

#include <algorithm>
#include <span>
#include <string_view>
#include <vector>

namespace {

std::vector<D3DTexture*>& texture_list()
{
    static std::vector<D3DTexture*> list;
    return list;
}

// How often the shutdown released every texture; shared handles made before one leave their
// texture alone.
std::uint32_t& texture_shutdowns()
{
    static std::uint32_t count = 0;
    return count;
}

IDirect3DSurface9* level_zero(IDirect3DBaseTexture9* texture, bool cube, UINT face)
{
    IDirect3DSurface9* surface = nullptr;
    if (cube)
        static_cast<IDirect3DCubeTexture9*>(texture)->GetCubeMapSurface(D3DCUBEMAP_FACES(face), 0, &surface);
    else
        static_cast<IDirect3DTexture9*>(texture)->GetSurfaceLevel(0, &surface);
    return surface;
}

// Level 0 of every face, stopping at the first failure.
HRESULT copy_level_zero(IDirect3DBaseTexture9* from, IDirect3DBaseTexture9* to, bool cube)
{
    for (UINT face = 0; face < (cube ? 6u : 1u); ++face) {
        IDirect3DSurface9* source = level_zero(from, cube, face);
        IDirect3DSurface9* dest = level_zero(to, cube, face);
        const HRESULT result = source && dest ? D3DXLoadSurfaceFromSurface(dest, nullptr, nullptr, source, nullptr,
                                                                           nullptr, D3DX_FILTER_NONE, 0)
                                              : D3DERR_INVALIDCALL;
        if (source)
            source->Release();
        if (dest)
            dest->Release();
        if (FAILED(result))
            return result;
    }
    return S_OK;
}

} // namespace

D3DTexture::D3DTexture()
{
    orvane::critical_section_guard_t lock(&orvane::d3d::d3d_lock());
    texture_list().push_back(this);
}

D3DTexture::~D3DTexture()
{
    release_texture();
    if (backup)
        backup->Release();
}

LONG D3DTexture::Release()
{
    const LONG count = --refcount;
    if (count != 0)
        return count;
    orvane::critical_section_guard_t lock(&orvane::d3d::d3d_lock());
    std::erase(texture_list(), this);
    delete this;
    return 0;
}

IDirect3DTexture9* D3DTexture::plain_texture() const
{
    return kind & cube ? nullptr : static_cast<IDirect3DTexture9*>(texture);
}

IDirect3DCubeTexture9* D3DTexture::cube_texture() const
{
    return kind & cube ? static_cast<IDirect3DCubeTexture9*>(texture) : nullptr;
}

void D3DTexture::release_texture()
{
    if (texture)
        texture->Release();
    texture = nullptr;
}

HRESULT D3DTexture::create_storage(UINT levels)
{
    IDirect3DDevice9* device = D3D_GetDevice();
    if (!device)
        return E_FAIL;
    if (kind & cube) {
        IDirect3DCubeTexture9* made = nullptr;
        const HRESULT result = device->CreateCubeTexture(tex_width, levels, usage, format, pool, &made, nullptr);
        texture = made;
        return result;
    }
    IDirect3DTexture9* made = nullptr;
    const HRESULT result = device->CreateTexture(tex_width, tex_height, levels, usage, format, pool, &made, nullptr);
    texture = made;
    return result;
}

HRESULT D3DTexture::Create(UINT w, UINT h, DWORD new_usage, D3DFORMAT new_format, D3DPOOL new_pool)
{
    D3DApp* app = D3D_GetApp();
    if (!app || !app->device)
        return E_FAIL;
    release_texture();
    kind = created_empty;
    usage = new_usage;
    format = new_format ? new_format : app->present_params.BackBufferFormat;
    pool = new_pool;
    tex_width = w;
    tex_height = h;
    HRESULT result = create_storage(1);
    D3DSURFACE_DESC desc{};
    if (SUCCEEDED(result))
        result = texture->GetLevelDesc(0, &desc);
    if (FAILED(result)) {
        release_texture();
        orvane::d3d::log_failure("D3DTexture::Create", result);
        return result;
    }
    tex_width = desc.Width;
    tex_height = desc.Height;
    format = desc.Format;
    width = image_width = w;
    height = image_height = h;
    return S_OK;
}

namespace {

// What a load from memory makes: the image's size, the format the device takes, and the
// reduction in force.
struct load_plan_t {
    D3DXIMAGE_INFO info{};
    D3DFORMAT format = D3DFMT_UNKNOWN;
    UINT divisor = 1;
    DWORD filter = D3DX_FILTER_NONE;
};

HRESULT plan_load(D3DApp& app, const void* data, UINT size, D3DFORMAT wanted, load_plan_t& plan)
{
    HRESULT result = D3DXGetImageInfoFromFileInMemory(data, size, &plan.info);
    plan.format = wanted ? wanted : plan.info.Format;
    if (SUCCEEDED(result))
        result = orvane::d3d::supported_format(app, D3DRTYPE_TEXTURE, plan.format);
    plan.divisor = std::max(D3D_TextureLoadSettings().reduction, 1u);
    plan.filter = plan.divisor == 1 ? D3DX_FILTER_NONE : D3DX_FILTER_LINEAR;
    return result;
}

} // namespace

HRESULT D3DTexture::adopt_loaded(HRESULT result, IDirect3DBaseTexture9* made, UINT image_w, UINT image_h,
                                 DWORD image_filter, D3DPOOL new_pool)
{
    D3DSURFACE_DESC desc{};
    if (SUCCEEDED(result))
        result = made->GetLevelDesc(0, &desc);
    if (FAILED(result)) {
        if (made)
            made->Release();
        return result;
    }
    texture = made;
    tex_width = desc.Width;
    tex_height = desc.Height;
    usage = 0;
    format = desc.Format;
    pool = new_pool;
    filter = image_filter;
    width = std::min(tex_width, image_w);
    height = std::min(tex_height, image_h);
    image_width = image_w;
    image_height = image_h;
    return S_OK;
}

HRESULT D3DTexture::CreateFromMemory(const void* data, UINT size, D3DFORMAT wanted, D3DPOOL new_pool,
                                     const char* log_as)
{
    D3DApp* app = D3D_GetApp();
    if (!app || !app->device)
        return E_FAIL;
    release_texture();
    load_plan_t plan;
    HRESULT result = plan_load(*app, data, size, wanted, plan);
    IDirect3DTexture9* made = nullptr;
    if (SUCCEEDED(result))
        result = D3DXCreateTextureFromFileInMemoryEx(
            app->device, data, size, plan.info.Width / plan.divisor, plan.info.Height / plan.divisor,
            D3D_TextureLoadSettings().mip_levels, 0, plan.format, new_pool, plan.filter, D3DX_DEFAULT, 0, nullptr,
            nullptr, &made);
    kind &= ~DWORD(cube);
    result = adopt_loaded(result, made, plan.info.Width, plan.info.Height, plan.filter, new_pool);
    if (FAILED(result))
        orvane::d3d::log_failure("D3DTexture::Create(memory)", result, log_as ? log_as : "(NULL)");
    return result;
}

HRESULT D3DTexture::CreateCubeTexFromMemory(const void* data, UINT size)
{
    D3DApp* app = D3D_GetApp();
    if (!app || !app->device)
        return E_FAIL;
    release_texture();
    load_plan_t plan;
    HRESULT result = plan_load(*app, data, size, D3DFMT_UNKNOWN, plan);
    IDirect3DCubeTexture9* made = nullptr;
    if (SUCCEEDED(result))
        result = D3DXCreateCubeTextureFromFileInMemoryEx(app->device, data, size, plan.info.Width / plan.divisor,
                                                         D3D_TextureLoadSettings().mip_levels, 0, plan.format,
                                                         D3DPOOL_MANAGED, plan.filter, D3DX_DEFAULT, 0, nullptr,
                                                         nullptr, &made);
    kind |= cube;
    result = adopt_loaded(result, made, plan.info.Width, plan.info.Height, plan.filter, D3DPOOL_MANAGED);
    if (FAILED(result))
        orvane::d3d::log_failure("D3DTexture::CreateCubeTex(memory)", result);
    return result;
}

namespace {

// The bytes of an image file, through the image cache unless it is off; none (told on the log)
// when the file is missing or unreadable.
D3DImageData fetch_image(const char* path, const char* method)
{
    const bool use_cache = orvane::settings.enable_image_cache != 0 && D3D_ImageCacheBypass() == 0;
    D3DImageData image = D3D_ReadImage(path, use_cache);
    if (!image.data)
        orvane::d3d::log_failure(method, E_FAIL, path ? path : "(NULL)");
    return image;
}

// The loaders of files: fetch the bytes, decode them, and only then take the path, so a file
// that cannot be decoded leaves nothing under its path for later loads to find.
template <class Decode>
HRESULT create_from_image(D3DTexture& texture, const D3DImageData& image, const char* path, Decode decode)
{
    const HRESULT result = decode(image.data, image.size);
    if (FAILED(result))
        return result;
    texture.path = path;
    if (texture.name.empty())
        texture.name = orvane::d3d::file_name_part(path);
    return S_OK;
}

template <class Decode>
HRESULT create_from_file(D3DTexture& texture, const char* path, const char* method, Decode decode)
{
    if (!D3D_GetDevice())
        return E_FAIL;
    const D3DImageData image = fetch_image(path, method);
    return image.data ? create_from_image(texture, image, path, decode) : E_FAIL;
}

// The format the image's header gives (a cached image is held as a DDS of the format its file
// decodes to), D3DFMT_UNKNOWN for a damaged one.
D3DFORMAT header_format(const D3DImageData& image)
{
    orvane::platform::d3dx::image_t header;
    const std::span<const std::uint8_t> bytes(static_cast<const std::uint8_t*>(image.data), image.size);
    return SUCCEEDED(orvane::platform::d3dx::read_image_header(bytes, "(memory)", header)) ? header.format
                                                                                         : D3DFMT_UNKNOWN;
}

} // namespace

HRESULT D3DTexture::CreateFromFile(const char* file, D3DFORMAT wanted, D3DPOOL new_pool)
{
    return create_from_file(*this, file, "D3DTexture::Create(file)", [&](const void* data, UINT size) {
        return CreateFromMemory(data, size, wanted, new_pool, file);
    });
}

HRESULT D3DTexture::CreateCubeTexFromFile(const char* file)
{
    return create_from_file(*this, file, "D3DTexture::CreateCubeTex(file)",
                            [&](const void* data, UINT size) { return CreateCubeTexFromMemory(data, size); });
}

HRESULT D3DTexture::Backup()
{
    IDirect3DDevice9* device = D3D_GetDevice();
    const bool is_cube = kind & cube;
    const char* method = is_cube ? "D3DTexture::Backup(cube)" : "D3DTexture::Backup";
    HRESULT result = device && texture ? S_OK : E_FAIL;
    if (SUCCEEDED(result) && !backup) {
        if (is_cube) {
            IDirect3DCubeTexture9* made = nullptr;
            result = device->CreateCubeTexture(tex_width, 1, 0, format, D3DPOOL_SYSTEMMEM, &made, nullptr);
            backup = made;
        } else {
            IDirect3DTexture9* made = nullptr;
            result = device->CreateTexture(tex_width, tex_height, 1, 0, format, D3DPOOL_SYSTEMMEM, &made, nullptr);
            backup = made;
        }
    }
    if (SUCCEEDED(result))
        result = copy_level_zero(texture, backup, is_cube);
    if (FAILED(result))
        orvane::d3d::log_failure(method, result, log_name("no name"));
    return result;
}

HRESULT D3DTexture::Restore()
{
    const bool is_cube = kind & cube;
    HRESULT result = texture ? S_OK : create_storage(1);
    if (SUCCEEDED(result))
        result = backup ? copy_level_zero(backup, texture, is_cube) : ColorFill(nullptr, 0xFF000000);
    if (FAILED(result))
        orvane::d3d::log_failure(is_cube ? "D3DTexture::Restore(cube)" : "D3DTexture::Restore", result, log_name("no name"));
    return result;
}

HRESULT D3DTexture::Load(const void* data, UINT size, const RECT* rect, const RECT* source)
{
    IDirect3DSurface9* surface = texture ? level_zero(texture, kind & cube, 0) : nullptr;
    HRESULT result = surface ? D3DXLoadSurfaceFromFileInMemory(surface, nullptr, rect, data, size, source,
                                                                D3DX_FILTER_NONE, 0, nullptr)
                             : E_FAIL;
    if (surface)
        surface->Release();
    if (FAILED(result))
        orvane::d3d::log_failure("D3DTexture::Load", result);
    return result;
}

HRESULT D3DTexture::ColorFill(const RECT* rect, D3DCOLOR colour)
{
    IDirect3DDevice9* device = D3D_GetDevice();
    RECT area = rect ? *rect : RECT{0, 0, LONG(tex_width), LONG(tex_height)};
    area.left = std::max<LONG>(area.left, 0);
    area.top = std::max<LONG>(area.top, 0);
    area.right = std::min<LONG>(area.right, LONG(tex_width));
    area.bottom = std::min<LONG>(area.bottom, LONG(tex_height));
    IDirect3DSurface9* surface = device && texture ? level_zero(texture, kind & cube, 0) : nullptr;
    const HRESULT result = surface ? device->ColorFill(surface, &area, colour) : E_FAIL;
    if (surface)
        surface->Release();
    if (FAILED(result))
        orvane::d3d::log_failure("D3DTexture::ColorFill", result, log_name("no name"));
    return result;
}

D3DTexture* D3D_FindTexture(const char* path, bool skip_created_empty, D3DFORMAT format)
{
    if (!path)
        return nullptr;
    // Letter case folds byte for byte, so only a path of the same length can match: the length
    // test spares the folding compare for most of the cache (the effects look up a texture for
    // every particle they make), and a path spelt as it was loaded matches without folding.
    const std::string_view wanted(path);
    orvane::critical_section_guard_t lock(&orvane::d3d::d3d_lock());
    for (D3DTexture* texture : texture_list()) {
        if (skip_created_empty && texture->kind & D3DTexture::created_empty)
            continue;
        if (texture->path.size() == wanted.size() &&
            (texture->path == wanted || orvane::platform::text::compare_no_case(texture->path, wanted) == 0) &&
            (format == D3DFMT_UNKNOWN || texture->format == format))
            return texture;
    }
    return nullptr;
}

HRESULT D3D_LoadTexture(const char* path, D3DTexture** out, DWORD load_flags, D3DFORMAT format, D3DPOOL pool)
{
    if (!out)
        return E_INVALIDARG;
    *out = nullptr;
    if (!D3D_GetDevice())
        return E_FAIL;
    if (!(load_flags & D3D_LOAD_NEW_TEXTURE)) {
        orvane::critical_section_guard_t lock(&orvane::d3d::d3d_lock());
        if (D3DTexture* found = D3D_FindTexture(path, true, format)) {
            found->AddRef();
            *out = found;
            return S_OK;
        }
    }
    auto* texture = new D3DTexture;
    const HRESULT result = texture->CreateFromFile(path, format, pool);
    if (FAILED(result)) {
        texture->Release();
        return result;
    }
    *out = texture;
    return S_OK;
}

HRESULT D3D_LoadTextureInFormatFor(const char* path, D3DTexture** out, D3DFORMAT (*format_for)(D3DFORMAT image),
                                   D3DPOOL pool, D3DFORMAT* image_format)
{
    if (!out || !format_for)
        return E_INVALIDARG;
    *out = nullptr;
    if (image_format)
        *image_format = D3DFMT_UNKNOWN;
    if (!D3D_GetDevice())
        return E_FAIL;
    const char* method = "D3DTexture::Create(file)";
    const D3DImageData image = fetch_image(path, method);
    if (!image.data)
        return E_FAIL;
    const D3DFORMAT own = header_format(image);
    if (image_format)
        *image_format = own;
    const D3DFORMAT format = format_for(own);
    {
        orvane::critical_section_guard_t lock(&orvane::d3d::d3d_lock());
        if (D3DTexture* found = D3D_FindTexture(path, true, format)) {
            found->AddRef();
            *out = found;
            return S_OK;
        }
    }
    auto* texture = new D3DTexture;
    const HRESULT result = create_from_image(*texture, image, path, [&](const void* data, UINT size) {
        return texture->CreateFromMemory(data, size, format, pool, path);
    });
    if (FAILED(result)) {
        texture->Release();
        return result;
    }
    *out = texture;
    return S_OK;
}

HRESULT D3D_CreateTexture(D3DTexture** out, UINT width, UINT height, DWORD usage, D3DFORMAT format, D3DPOOL pool)
{
    if (!out)
        return E_INVALIDARG;
    *out = nullptr;
    auto* texture = new D3DTexture;
    const HRESULT result = texture->Create(width, height, usage, format, pool);
    if (FAILED(result)) {
        texture->Release();
        return result;
    }
    *out = texture;
    return S_OK;
}

HRESULT D3D_CreateTextureFromMemory(const void* data, UINT size, D3DTexture** out, D3DPOOL pool)
{
    if (!out)
        return E_INVALIDARG;
    *out = nullptr;
    auto* texture = new D3DTexture;
    const HRESULT result = texture->CreateFromMemory(data, size, D3DFMT_UNKNOWN, pool, nullptr);
    if (FAILED(result)) {
        texture->Release();
        return result;
    }
    *out = texture;
    return S_OK;
}

D3DTextureLoadSettings& D3D_TextureLoadSettings()
{
    static D3DTextureLoadSettings settings;
    return settings;
}

namespace orvane::d3d {

UINT reduction_divisor(std::int32_t exponent)
{
    return exponent <= 0 ? 1u : 1u << std::min<std::int32_t>(exponent, 31);
}

void backup_default_pool_textures()
{
    critical_section_guard_t lock(&d3d_lock());
    for (D3DTexture* texture : texture_list()) {
        if (texture->pool != D3DPOOL_DEFAULT || !texture->texture)
            continue;
        texture->Backup();
        texture->texture->Release();
        texture->texture = nullptr;
    }
}

HRESULT restore_default_pool_textures()
{
    critical_section_guard_t lock(&d3d_lock());
    for (D3DTexture* texture : texture_list()) {
        if (texture->pool != D3DPOOL_DEFAULT || texture->tex_width == 0)
            continue; // never held a device texture
        if (const HRESULT result = texture->Restore(); FAILED(result))
            return result;
    }
    return S_OK;
}

void release_all_textures()
{
    critical_section_guard_t lock(&d3d_lock());
    ++texture_shutdowns();
    while (!texture_list().empty())
        texture_list().front()->Release();
}

std::shared_ptr<D3DTexture> share_texture(D3DTexture* texture)
{
    if (!texture)
        return {};
    const std::uint32_t shutdowns_before = texture_shutdowns();
    return std::shared_ptr<D3DTexture>(texture, [shutdowns_before](D3DTexture* held) {
        critical_section_guard_t lock(&d3d_lock());
        if (texture_shutdowns() == shutdowns_before)
            held->Release();
    });
}

} // namespace orvane::d3d
