#pragma once
// The field's shadow map: shadows cast from device light 0 into a floating-point target seen
// from a light camera fitted to the view each frame. Casters draw light-space depth into the
// target (pass 0 of "RenderShadowScene"); receivers then darken what is drawn where that depth
// lies nearer the light (pass 1).
#include "platform/d3d9/device.h"
#include "scene/field/shadow_light_fit.h"

#include <array>

class D3DEffect;
class D3DSurface;
class D3DTexture;

namespace orvane::scene {

class CModel;

class CShadowMap {
public:
    // The render states the caster pass changes, saved and put back in this order.
    static constexpr std::array<D3DRENDERSTATETYPE, 11> saved_state_order = {
        D3DRS_FOGENABLE,        D3DRS_SPECULARENABLE, D3DRS_LIGHTING,        D3DRS_DITHERENABLE,
        D3DRS_ZENABLE,          D3DRS_ZWRITEENABLE,   D3DRS_ALPHATESTENABLE, D3DRS_ALPHABLENDENABLE,
        D3DRS_SRCBLEND,         D3DRS_DESTBLEND,      D3DRS_CULLMODE};

    CShadowMap() = default;
    CShadowMap(const CShadowMap&) = delete;
    CShadowMap& operator=(const CShadowMap&) = delete;
    ~CShadowMap();

    // The effect of that file; its failure is the effect's logged line.
    HRESULT LoadEffect(const char* path);
    // The target "SHADOWMAP" in R16F, else R32F, and its depth surface "SHADOWDEPTH".
    HRESULT CreateTargets(UINT width, UINT height);
    // The box of the receivers' vertices of the model's groups 1, 2, 3, 4 and 7 (empty: none).
    void ComputeReceiverBox(const CModel* model);

    void BeginCasterPass();
    HRESULT BeginCasterTarget();
    void EndCasterPass();
    void BeginReceiverPass();
    void EndReceiverPass();
    void RestoreStates();
    // The shadow effect's matrices for the subset being drawn.
    void SetObjectMatrices(bool view_projection, bool light_matrix);

    D3DEffect* effect = nullptr;    // one count
    D3DTexture* target = nullptr;   // one count
    D3DSurface* depth = nullptr;    // one count
    float strength = 0;
    float bias = 0;
    D3DLIGHT9 light{};
    shadow_box_t receiver_box{{FLT_MAX, FLT_MAX, FLT_MAX}, {-FLT_MAX, -FLT_MAX, -FLT_MAX}};
    D3DXMATRIX light_projection;
    D3DXMATRIX light_view;
    D3DXMATRIX pass_view;
    D3DXMATRIX pass_projection;
    D3DXMATRIX pass_view_projection;

private:
    std::array<DWORD, saved_state_order.size()> saved_states_{};
    // What was bound before the caster target, until EndCasterPass binds it again.
    IDirect3DSurface9* kept_target_ = nullptr;
    IDirect3DSurface9* kept_depth_ = nullptr;
    D3DVIEWPORT9 kept_viewport_{};
    bool target_bound_ = false;
};

} // namespace orvane::scene
