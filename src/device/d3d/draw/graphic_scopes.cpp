#include "device/d3d/draw/graphic_scopes.h"

#include "device/d3d/app/d3d_app.h"
#include "core/camera_records.h"
#include "device/d3d/draw/graphic_texture.h"

namespace orvane::graphic {

const matrix_ptr& identity_matrix()
{
    static const D3DXMATRIXA16 identity = [] {
        D3DXMATRIXA16 m;
        D3DXMatrixIdentity(&m);
        return m;
    }();
    static const matrix_ptr holder(&identity, [](const D3DXMATRIXA16*) {});
    return holder;
}

matrix_ptr make_translation_matrix(float x, float y)
{
    if (x == 0 && y == 0)
        return identity_matrix();
    auto matrix = std::make_shared<D3DXMATRIXA16>();
    D3DXMatrixTranslation(matrix.get(), x, y, 0);
    return matrix;
}

const matrix_ptr& make_default_view()
{
    static const matrix_ptr view = [] {
        const raw_camera_t& camera = *default_camera();
        const D3DXVECTOR3 eye = camera_eye(camera), up{0, 1, 0};
        const D3DXVECTOR3 at{camera[raw_camera_t::x], camera[raw_camera_t::y], camera[raw_camera_t::z]};
        auto matrix = std::make_shared<D3DXMATRIXA16>();
        D3DXMatrixLookAtLH(matrix.get(), &eye, &at, &up);
        return matrix;
    }();
    return view;
}

D3DVIEWPORT9 default_viewport()
{
    // Read each time: a device reset may change the back buffer's size.
    const D3DApp* app = D3D_GetApp();
    if (!app)
        return {0, 0, 0, 0, 0.0f, 1.0f};
    return {0, 0, app->present_params.BackBufferWidth, app->present_params.BackBufferHeight, 0.0f, 1.0f};
}

void set_world_transform(const D3DMATRIX& matrix)
{
    D3D_SetTransform(D3DTS_WORLD, &matrix);
}

transform_keeper_t::transform_keeper_t(D3DTRANSFORMSTATETYPE state) : state_(state)
{
    IDirect3DDevice9* device = D3D_GetDevice();
    D3DXMATRIXA16 saved;
    if (device && SUCCEEDED(device->GetTransform(state, &saved)))
        saved_ = saved;
}

void transform_keeper_t::end()
{
    if (saved_)
        D3D_SetTransform(state_, &*saved_);
    saved_.reset();
}

viewport_keeper_t::viewport_keeper_t()
{
    IDirect3DDevice9* device = D3D_GetDevice();
    D3DVIEWPORT9 saved{};
    if (device && SUCCEEDED(device->GetViewport(&saved)))
        saved_ = saved;
}

void viewport_keeper_t::end()
{
    if (IDirect3DDevice9* device = D3D_GetDevice(); device && saved_)
        device->SetViewport(&*saved_);
    saved_.reset();
}

fvf_keeper_t::fvf_keeper_t()
{
    IDirect3DDevice9* device = D3D_GetDevice();
    ok_ = device && SUCCEEDED(device->GetFVF(&saved_));
}

void fvf_keeper_t::end()
{
    if (IDirect3DDevice9* device = D3D_GetDevice(); device && ok_)
        device->SetFVF(saved_);
    ok_ = false;
}

index_buffer_keeper_t::index_buffer_keeper_t()
{
    IDirect3DDevice9* device = D3D_GetDevice();
    ok_ = device && SUCCEEDED(device->GetIndices(&saved_));
}

void index_buffer_keeper_t::end()
{
    if (IDirect3DDevice9* device = D3D_GetDevice(); device && ok_)
        device->SetIndices(saved_);
    if (saved_)
        saved_->Release();
    saved_ = nullptr;
    ok_ = false;
}

light_keeper_t::light_keeper_t(DWORD index) : index_(index)
{
    IDirect3DDevice9* device = D3D_GetDevice();
    auto saved = std::make_shared<D3DLIGHT9>();
    if (device && SUCCEEDED(device->GetLight(index, saved.get())))
        saved_ = std::move(saved);
}

void light_keeper_t::end()
{
    if (IDirect3DDevice9* device = D3D_GetDevice(); device && saved_)
        device->SetLight(index_, saved_.get());
    saved_.reset();
}

texture_guard_t::texture_guard_t(DWORD stage, IDirect3DBaseTexture9* texture) : stage_(stage)
{
    IDirect3DDevice9* device = D3D_GetDevice();
    ok_ = device && SUCCEEDED(device->GetTexture(stage, &saved_));
    if (ok_)
        device->SetTexture(stage, texture);
}

namespace {

IDirect3DBaseTexture9* device_texture(texture_t* texture)
{
    D3DTexture* ready = texture ? texture->ready() : nullptr;
    return ready ? ready->texture : nullptr;
}

} // namespace

texture_guard_t::texture_guard_t(DWORD stage, texture_t* texture) : texture_guard_t(stage, device_texture(texture)) {}

void texture_guard_t::end()
{
    if (IDirect3DDevice9* device = D3D_GetDevice(); device && ok_)
        device->SetTexture(stage_, saved_);
    if (saved_)
        saved_->Release();
    saved_ = nullptr;
    ok_ = false;
}

filter_guard_t::filter_guard_t(DWORD filter)
{
    IDirect3DDevice9* device = D3D_GetDevice();
    if (!device)
        return;
    min_ok_ = SUCCEEDED(device->GetSamplerState(0, D3DSAMP_MINFILTER, &saved_min_));
    mag_ok_ = SUCCEEDED(device->GetSamplerState(0, D3DSAMP_MAGFILTER, &saved_mag_));
    if (min_ok_)
        device->SetSamplerState(0, D3DSAMP_MINFILTER, filter);
    if (mag_ok_)
        device->SetSamplerState(0, D3DSAMP_MAGFILTER, filter);
}

void filter_guard_t::end()
{
    if (IDirect3DDevice9* device = D3D_GetDevice()) {
        if (min_ok_)
            device->SetSamplerState(0, D3DSAMP_MINFILTER, saved_min_);
        if (mag_ok_)
            device->SetSamplerState(0, D3DSAMP_MAGFILTER, saved_mag_);
    }
    min_ok_ = mag_ok_ = false;
}

} // namespace orvane::graphic
