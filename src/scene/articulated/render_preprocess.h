#pragma once
// The drawing scope of one or more character draws: the device states they change are captured
// and put back, the blend, stage, address and filter states are cached from part to part, and
// the 3D kinds stamp each character into the stencil so that the scene occludes it pixel by
// pixel while its own translucent parts blend in draw order.
#include "scene/articulated/device_state.h"
#include "scene/articulated/transform.h"

#include <array>
#include <cstdint>

namespace orvane::articulated {

class CRenderPreprocess {
public:
    // `alpha_reference` 0: every part is drawn once; otherwise a part is drawn a second time
    // without depth writes for the texels the reference leaves out.
    CRenderPreprocess(const SViewCapture* camera, DWORD alpha_reference);
    virtual ~CRenderPreprocess();
    CRenderPreprocess(const CRenderPreprocess&) = delete;
    CRenderPreprocess& operator=(const CRenderPreprocess&) = delete;

    // Before the depth pass of each character.
    virtual void PrepareDraw() {}

    IDirect3DDevice9* device() const { return state.device; }

    DWORD stage0_result_arg = D3DTA_CURRENT;
    DWORD default_mag_filter = D3DTEXF_POINT;
    DWORD default_min_filter = D3DTEXF_POINT;
    DWORD alpha_reference;
    const SViewCapture* camera;
    detail::SDeviceState state;
    // What the last part set, so that only changes reach the device.
    std::int32_t current_blend = 5;
    std::int32_t mul_stage = -1;
    std::int32_t address_mode = 0x7FFFFFFF;
    DWORD current_mag_filter, current_min_filter;
};

// Moves (never to 0) whenever the device's world-to-screen matrix seen by a new preprocessor
// differs from the one the one before saw.
std::uint32_t CameraGeneration();

namespace detail {

class CRenderPreprocess3D : public CRenderPreprocess {
public:
    // `screen_rect` (left, top, right, bottom) bounds the stencil clears, widened by 2 pixels
    // and cut to the screen.
    CRenderPreprocess3D(const SViewCapture* camera, const std::array<float, 4>& screen_rect, DWORD alpha_reference);

    // Turns the stencil on and gives the next character its own reference, clearing the stencil
    // first for the first one and whenever the reference wraps.
    void PrepareDraw() override;

    RECT clear_rect{};
    bool clear_rect_valid = false;
    bool stencil_cleared = false;
    DWORD stencil_reference = 0;
    // The stencil values of the depth format, read at the first draw: 0 until then.
    DWORD stencil_mask = 0;
};

} // namespace detail

class CExternalTransformRenderPreprocess3D : public detail::CRenderPreprocess3D {
public:
    using CRenderPreprocess3D::CRenderPreprocess3D;
};

} // namespace orvane::articulated
