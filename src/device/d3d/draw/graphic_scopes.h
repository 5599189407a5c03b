#pragma once
// Scopes over single device settings of a drawing scope: transforms, viewport, vertex format,
// index buffer, one light, the texture of a stage and the filters of sampler 0. Each reads the
// setting when it begins and writes it back at its end; a failed read leaves it inactive.
#include "platform/d3d9/device.h"
#include "platform/d3dx/d3dx_math.h"

#include <memory>
#include <optional>

namespace orvane::graphic {

class texture_t;


using matrix_ptr = std::shared_ptr<const D3DXMATRIXA16>;

// The shared identity matrix; never deleted.
const matrix_ptr& identity_matrix();
// The identity itself for (0, 0), else a new translation by (x, y, 0).
matrix_ptr make_translation_matrix(float x, float y);

// The view from the default camera (up along +y) and the projection of the default perspective.
const matrix_ptr& make_default_view();
// The whole back buffer of the device's presentation parameters, depth 0 to 1.
D3DVIEWPORT9 default_viewport();

// Through the application's cached copy of the world transform.
void set_world_transform(const D3DMATRIX& matrix);

class transform_keeper_t {
public:
    explicit transform_keeper_t(D3DTRANSFORMSTATETYPE state);
    ~transform_keeper_t() { end(); }
    transform_keeper_t(const transform_keeper_t&) = delete;
    transform_keeper_t& operator=(const transform_keeper_t&) = delete;
    void end();

private:
    D3DTRANSFORMSTATETYPE state_;
    std::optional<D3DXMATRIXA16> saved_;
};

class viewport_keeper_t {
public:
    viewport_keeper_t();
    ~viewport_keeper_t() { end(); }
    viewport_keeper_t(const viewport_keeper_t&) = delete;
    viewport_keeper_t& operator=(const viewport_keeper_t&) = delete;
    void end();

private:
    std::optional<D3DVIEWPORT9> saved_;
};

class fvf_keeper_t {
public:
    fvf_keeper_t();
    ~fvf_keeper_t() { end(); }
    fvf_keeper_t(const fvf_keeper_t&) = delete;
    fvf_keeper_t& operator=(const fvf_keeper_t&) = delete;
    void end();

private:
    DWORD saved_ = 0;
    bool ok_ = false;
};

class index_buffer_keeper_t {
public:
    index_buffer_keeper_t();
    ~index_buffer_keeper_t() { end(); }
    index_buffer_keeper_t(const index_buffer_keeper_t&) = delete;
    index_buffer_keeper_t& operator=(const index_buffer_keeper_t&) = delete;
    void end();

private:
    IDirect3DIndexBuffer9* saved_ = nullptr;
    bool ok_ = false;
};

class light_keeper_t {
public:
    explicit light_keeper_t(DWORD index);
    ~light_keeper_t() { end(); }
    light_keeper_t(const light_keeper_t&) = delete;
    light_keeper_t& operator=(const light_keeper_t&) = delete;
    void end();

private:
    DWORD index_;
    std::shared_ptr<D3DLIGHT9> saved_;
};

// Binds a texture (null unbinds) to a stage for its scope.
class texture_guard_t {
public:
    texture_guard_t(DWORD stage, IDirect3DBaseTexture9* texture);
    // The object is loaded first when it is not yet; a null object unbinds the stage.
    texture_guard_t(DWORD stage, texture_t* texture);
    ~texture_guard_t() { end(); }
    texture_guard_t(const texture_guard_t&) = delete;
    texture_guard_t& operator=(const texture_guard_t&) = delete;
    void end();

private:
    DWORD stage_;
    IDirect3DBaseTexture9* saved_ = nullptr;
    bool ok_ = false;
};

// Sets MINFILTER and MAGFILTER of sampler 0 for its scope.
class filter_guard_t {
public:
    explicit filter_guard_t(DWORD filter);
    ~filter_guard_t() { end(); }
    filter_guard_t(const filter_guard_t&) = delete;
    filter_guard_t& operator=(const filter_guard_t&) = delete;
    void end();

private:
    DWORD saved_min_ = 0, saved_mag_ = 0;
    bool min_ok_ = false, mag_ok_ = false;
};

} // namespace orvane::graphic
