// The field's shadow map: targets, receiver box, the caster and receiver passes and the
// per-object matrices of the shadow effect.
#include "scene/field/shadow_map.h"

#include "device/d3d/app/d3d_app.h"
#include "device/d3d/app/d3d_failure.h"
#include "device/d3d/resources/d3d_surface.h"
#include "device/d3d/resources/d3d_texture.h"
#include "device/d3d/resources/d3deffect.h"
#include "scene/field/field_material.h"
#include "scene/field/material_helpers.h"
#include "scene/field/model.h"

#include <cstring>

namespace orvane::scene {

namespace {

constexpr const char* shadow_technique = "RenderShadowScene";

bool accepts_render_target(const D3DApp& app, D3DFORMAT format, HRESULT& answer)
{
    answer = app.direct3d->CheckDeviceFormat(app.adapter, app.device_type, D3DFMT_X8R8G8B8, D3DUSAGE_RENDERTARGET,
                                             D3DRTYPE_TEXTURE, format);
    return SUCCEEDED(answer);
}

void set_matrix(D3DEffect* effect, const char* name, const D3DXMATRIX& value)
{
    if (effect && effect->effect)
        effect->effect->SetMatrix(effect->effect->GetParameterByName(nullptr, name), &value);
}

// Widens the box by the subset's listed vertices.
void widen_by_subset(shadow_box_t& box, ID3DXMesh* mesh, const SModelSubset& subset)
{
    const int position = D3D_FindDeclElement(mesh, D3DDECLUSAGE_POSITION, 0);
    void* data = nullptr;
    if (position < 0 || FAILED(mesh->LockVertexBuffer(D3DLOCK_READONLY, &data)))
        return;
    for (const std::uint32_t v : subset.vertex_indices) {
        if (v >= mesh->GetNumVertices())
            continue;
        D3DXVECTOR3 p;
        std::memcpy(&p, static_cast<const std::byte*>(data) + std::size_t(v) * mesh->GetNumBytesPerVertex() + position,
                    sizeof(D3DVECTOR));
        for (int axis = 0; axis < 3; ++axis) {
            (&box.minimum.x)[axis] = std::min((&box.minimum.x)[axis], (&p.x)[axis]);
            (&box.maximum.x)[axis] = std::max((&box.maximum.x)[axis], (&p.x)[axis]);
        }
    }
    mesh->UnlockVertexBuffer();
}

void widen_by_frames(shadow_box_t& box, const d3d::frame_t* frame)
{
    for (; frame; frame = static_cast<const d3d::frame_t*>(frame->pFrameSibling)) {
        for (auto* container = static_cast<D3DMesh*>(frame->pMeshContainer); container;
             container = static_cast<D3DMesh*>(container->pNextMeshContainer)) {
            const std::vector<SModelSubset>* subsets = subsets_of(container);
            for (std::size_t i = 0; subsets && i < subsets->size(); ++i) {
                const SModelSubset& subset = (*subsets)[i];
                const int g = subset.group;
                const bool receiving_group = g == 1 || g == 2 || g == 3 || g == 4 || g == 7;
                if (receiving_group && subset.owned && (subset.mask & SMaterialExtendBlock::receiver))
                    widen_by_subset(box, container->source_mesh ? container->source_mesh : container->drawn_mesh(),
                                    subset);
            }
        }
        widen_by_frames(box, static_cast<const d3d::frame_t*>(frame->pFrameFirstChild));
    }
}

} // namespace

CShadowMap::~CShadowMap()
{
    if (target_bound_)
        EndCasterPass();
    if (target)
        target->Release();
    if (depth)
        depth->Release();
    if (effect) {
        if (d3d::current_effect() == effect)
            effect->End();
        effect->Release();
    }
}

HRESULT CShadowMap::LoadEffect(const char* path)
{
    if (effect) {
        effect->Release();
        effect = nullptr;
    }
    return D3D_LoadEffect(&effect, path);
}

HRESULT CShadowMap::CreateTargets(UINT width, UINT height)
{
    const D3DApp* app = D3D_GetApp();
    if (!app || !app->direct3d)
        return E_FAIL;
    HRESULT answer = S_OK;
    D3DFORMAT format = D3DFMT_R16F;
    if (!accepts_render_target(*app, format, answer)) {
        format = D3DFMT_R32F;
        if (!accepts_render_target(*app, format, answer)) {
            d3d::log_failure("CShadowMap::CreateTargets", answer);
            return answer;
        }
    }
    if (const HRESULT result = D3D_CreateTexture(&target, width, height, D3DUSAGE_RENDERTARGET, format, D3DPOOL_DEFAULT);
        FAILED(result))
        return result;
    target->name = "SHADOWMAP";
    auto* made = new D3DSurface;
    if (const HRESULT result =
            made->CreateDepthStencilSurface(width, height, D3DFMT_D16, D3DMULTISAMPLE_NONE, 0, TRUE, "SHADOWDEPTH");
        FAILED(result)) {
        made->Release();
        return result;
    }
    depth = made;
    return S_OK;
}

void CShadowMap::ComputeReceiverBox(const CModel* model)
{
    receiver_box = {{FLT_MAX, FLT_MAX, FLT_MAX}, {-FLT_MAX, -FLT_MAX, -FLT_MAX}};
    if (model && model->mesh)
        widen_by_frames(receiver_box, model->mesh->root);
}

void CShadowMap::BeginCasterPass()
{
    IDirect3DDevice9* device = D3D_GetDevice();
    const D3DApp* app = D3D_GetApp();
    if (!device || !app)
        return;
    for (std::size_t i = 0; i < saved_state_order.size(); ++i)
        device->GetRenderState(saved_state_order[i], &saved_states_[i]);
    if (effect && effect->effect)
        effect->effect->SetTechniqueByName(shadow_technique);
    for (int axis = 0; axis < 3; ++axis) {
        (&receiver_box.minimum.x)[axis] = std::min((&receiver_box.minimum.x)[axis], (&app->eye.x)[axis]);
        (&receiver_box.maximum.x)[axis] = std::max((&receiver_box.maximum.x)[axis], (&app->eye.x)[axis]);
    }
    const light_camera_t camera =
        FitShadowLightCamera(app->eye, app->look_at, app->view * app->projection, light.Direction, receiver_box);
    light_view = camera.view;
    light_projection = camera.projection;
}

HRESULT CShadowMap::BeginCasterTarget()
{
    IDirect3DDevice9* device = D3D_GetDevice();
    if (!target || !depth || !device)
        return E_FAIL;
    if (target_bound_)
        EndCasterPass();
    device->GetViewport(&kept_viewport_);
    device->GetRenderTarget(0, &kept_target_);
    device->GetDepthStencilSurface(&kept_depth_);
    target_bound_ = true;
    D3D_SetRenderTarget(target);
    device->SetDepthStencilSurface(depth->surface);
    const D3DVIEWPORT9 viewport{0, 0, target->tex_width, target->tex_height, 0, 1};
    D3D_SetViewport(&viewport);
    device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0x00FFFFFF, 1.0f, 0);
    device->SetRenderState(D3DRS_FOGENABLE, FALSE);
    device->SetRenderState(D3DRS_SPECULARENABLE, FALSE);
    device->SetRenderState(D3DRS_LIGHTING, FALSE);
    device->SetRenderState(D3DRS_DITHERENABLE, FALSE);
    device->SetRenderState(D3DRS_ZENABLE, D3DZB_TRUE);
    device->SetRenderState(D3DRS_ZWRITEENABLE, TRUE);
    device->SetRenderState(D3DRS_ALPHATESTENABLE, FALSE);
    device->SetRenderState(D3DRS_ALPHABLENDENABLE, TRUE);
    device->SetRenderState(D3DRS_SRCBLEND, D3DBLEND_SRCALPHA);
    device->SetRenderState(D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA);
    pass_projection = light_projection;
    set_matrix(effect, "mP", pass_projection);
    pass_view = light_view;
    pass_view_projection = pass_view * pass_projection;
    if (!effect || !effect->effect)
        return E_FAIL;
    if (const HRESULT result = effect->Begin(); FAILED(result))
        return result;
    return effect->effect->BeginPass(0);
}

void CShadowMap::EndCasterPass()
{
    IDirect3DDevice9* device = D3D_GetDevice();
    if (!target_bound_ || !device)
        return;
    device->SetRenderTarget(0, kept_target_);
    device->SetDepthStencilSurface(kept_depth_);
    D3D_SetViewport(&kept_viewport_);
    if (kept_target_)
        kept_target_->Release();
    if (kept_depth_)
        kept_depth_->Release();
    kept_target_ = kept_depth_ = nullptr;
    target_bound_ = false;
}

void CShadowMap::BeginReceiverPass()
{
    IDirect3DDevice9* device = D3D_GetDevice();
    const D3DApp* app = D3D_GetApp();
    if (!device || !app)
        return;
    device->SetRenderState(D3DRS_FOGENABLE, FALSE);
    device->SetRenderState(D3DRS_SPECULARENABLE, FALSE);
    device->SetRenderState(D3DRS_LIGHTING, FALSE);
    device->SetRenderState(D3DRS_DITHERENABLE, FALSE);
    device->SetRenderState(D3DRS_ZENABLE, D3DZB_TRUE);
    device->SetRenderState(D3DRS_ZWRITEENABLE, FALSE);
    device->SetRenderState(D3DRS_ALPHATESTENABLE, FALSE);
    device->SetRenderState(D3DRS_ALPHABLENDENABLE, TRUE);
    device->SetRenderState(D3DRS_SRCBLEND, D3DBLEND_ZERO);
    device->SetRenderState(D3DRS_DESTBLEND, D3DBLEND_SRCCOLOR);
    pass_view = app->view;
    pass_projection = app->projection;
    pass_view_projection = pass_view * pass_projection;
    if (!effect || !effect->effect)
        return;
    ID3DXEffect& fx = *effect->effect;
    fx.SetTexture(fx.GetParameterByName(nullptr, "ShadowTex"), target ? target->texture : nullptr);
    fx.SetFloat(fx.GetParameterByName(nullptr, "TexSize"), target ? float(target->tex_width) : 0.0f);
    const D3DXMATRIX light_matrix = light_view * light_projection;
    fx.SetMatrix(fx.GetParameterByName(nullptr, "mLVP"), &light_matrix);
    fx.SetMatrix(fx.GetParameterByName(nullptr, "mP"), &pass_projection);
    fx.SetFloat(fx.GetParameterByName(nullptr, "Bias"), bias);
    if (d3d::current_effect() != effect && FAILED(effect->Begin()))
        return;
    fx.BeginPass(1);
}

void CShadowMap::EndReceiverPass()
{
    if (effect && effect->effect)
        effect->effect->EndPass();
}

void CShadowMap::RestoreStates()
{
    if (IDirect3DDevice9* device = D3D_GetDevice())
        for (std::size_t i = 0; i < saved_state_order.size(); ++i)
            device->SetRenderState(saved_state_order[i], saved_states_[i]);
    if (effect && d3d::current_effect() == effect)
        effect->End();
}

void CShadowMap::SetObjectMatrices(bool view_projection, bool light_matrix)
{
    const D3DApp* app = D3D_GetApp();
    if (!app || !effect || !effect->effect)
        return;
    const D3DXMATRIX& world = app->world;
    if (light_matrix)
        set_matrix(effect, "mLVP", world * light_view * light_projection);
    if (view_projection)
        set_matrix(effect, "mWVP", world * pass_view_projection);
    else
        set_matrix(effect, "mWV", world * pass_view);
    set_matrix(effect, "mTex0", StageTextureTransform(0));
}

} // namespace orvane::scene
