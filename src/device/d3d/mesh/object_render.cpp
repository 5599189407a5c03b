// World transforms, frame matrices, drawing and vertex alpha of mesh objects.
#include "device/d3d/mesh/d3dobject.h"

#include "device/d3d/app/d3d_app.h"
#include "device/d3d/mesh/skinning_pool.h"
#include "device/d3d/resources/d3d_texture.h"
#include "foundation/log/error_text.h"
#include "foundation/log/log.h"

using namespace orvane::d3d;

namespace {

HRESULT draw_container(const frame_t* frame, D3DMesh* container)
{
    IDirect3DDevice9* device = D3D_GetDevice();
    D3DMesh::SetWorldTransform(frame, container);
    if (const HRESULT result = run_skinning_job_inline(container); FAILED(result))
        return result;
    const bool skinned = container->pSkinInfo != nullptr;
    const DWORD subsets = skinned ? container->attribute_count : container->NumMaterials;
    for (DWORD i = 0; i < subsets; ++i) {
        const DWORD a = skinned ? container->attributes[i].AttribId : i;
        if (a >= container->NumMaterials)
            continue;
        device->SetMaterial(&container->pMaterials[a].MatD3D);
        const D3DTexture* texture = container->textures[a];
        if (const HRESULT result = device->SetTexture(0, texture ? texture->texture : nullptr); FAILED(result))
            orvane::log_printf("%s: %s", "D3D_SetTexture", orvane::hresult_text(result));
        if (const HRESULT result = container->drawn_mesh()->DrawSubset(a); FAILED(result)) {
            orvane::log_printf("%s: %s", "D3DMesh::Draw", orvane::hresult_text(result));
            return result;
        }
    }
    return S_OK;
}

HRESULT draw_frame(const frame_t* frame)
{
    HRESULT first_failure = S_OK;
    for (; frame; frame = static_cast<const frame_t*>(frame->pFrameSibling)) {
        for (auto* container = static_cast<D3DMesh*>(frame->pMeshContainer); container;
             container = static_cast<D3DMesh*>(container->pNextMeshContainer))
            if (const HRESULT result = draw_container(frame, container); FAILED(result) && SUCCEEDED(first_failure))
                first_failure = result;
        if (const HRESULT result = draw_frame(static_cast<const frame_t*>(frame->pFrameFirstChild));
            FAILED(result) && SUCCEEDED(first_failure))
            first_failure = result;
    }
    return first_failure;
}

int set_frame_alpha(frame_t* frame, int alpha)
{
    for (; frame; frame = static_cast<frame_t*>(frame->pFrameSibling)) {
        for (auto* container = static_cast<D3DMesh*>(frame->pMeshContainer); container;
             container = static_cast<D3DMesh*>(container->pNextMeshContainer))
            if (FAILED(container->SetAlpha(alpha)))
                return 0;
        if (!set_frame_alpha(static_cast<frame_t*>(frame->pFrameFirstChild), alpha))
            return 0;
    }
    return 1;
}

} // namespace

void D3D_UpdateFrameMatrices(frame_t* frame, const D3DXMATRIX* parent)
{
    for (; frame; frame = static_cast<frame_t*>(frame->pFrameSibling)) {
        D3DXMatrixMultiply(&frame->combined, &frame->TransformationMatrix, parent);
        D3D_UpdateFrameMatrices(static_cast<frame_t*>(frame->pFrameFirstChild), &frame->combined);
    }
}

LONG D3DObject::UpdateTransform(double elapsed)
{
    if (controller && (elapsed > 0 || (flags & advance_always))) {
        AdvanceAnimation(elapsed);
        flags = (flags & ~advance_always) | recompute_frames;
    }
    if (flags & rebuild_world) {
        D3DXMATRIX scaling, turn_y, turn_x, turn_z, moving;
        D3DXMatrixScaling(&scaling, scale.x, scale.y, scale.z);
        D3DXMatrixRotationY(&turn_y, rotation.y);
        D3DXMatrixRotationX(&turn_x, rotation.x);
        D3DXMatrixRotationZ(&turn_z, rotation.z);
        D3DXMatrixTranslation(&moving, position.x, position.y, position.z);
        world = base * scaling * turn_y * turn_x * turn_z * moving;
        flags = (flags & ~rebuild_world) | recompute_frames;
    }
    if (flags & recompute_frames) {
        D3D_UpdateFrameMatrices(root, &world);
        flags &= ~recompute_frames;
    }
    return 0;
}

HRESULT D3DObject::Render()
{
    if (skinning_jobs_pending())
        wait_skinning_jobs();
    else
        touch_skinning_lock();
    if (!D3D_GetDevice())
        return E_FAIL;
    const HRESULT result = draw_frame(root);
    if (FAILED(result))
        orvane::log_printf("%s: %s", "D3DObject::Render", orvane::hresult_text(result));
    return result;
}

int D3DObject::SetAlpha(int alpha) { return set_frame_alpha(root, alpha); }
