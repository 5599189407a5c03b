// See-through walls: faded while they stand on the line from the look-at point through the eye,
// drawn in two passes while faded.
#include "scene/field/field_material.h"
#include "scene/field/field_subset_draw.h"

#include "device/d3d/app/d3d_app.h"
#include "device/d3d/resources/d3d_texture.h"
#include "scene/field/normal_map_effect.h"

#include <algorithm>
#include <cstring>

namespace orvane::scene {

namespace {

// The group a faded see-through subset draws in.
constexpr std::int32_t faded_group = 9;
// Alpha a second of fading or returning.
constexpr double fade_rate = 2.0;

bool probe_hits(D3DMesh& container, const SModelSubset& subset, const SFieldMaterialExtend& settings,
                const D3DXVECTOR3& start, const D3DXVECTOR3& direction)
{
    if (!D3DXBoxBoundProbe(&settings.box_minimum, &settings.box_maximum, &start, &direction))
        return false;
    BOOL hit = FALSE;
    DWORD face = 0;
    float u = 0, v = 0, distance = 0;
    return SUCCEEDED(D3DXIntersectSubset(container.drawn_mesh(), DWORD(subset.subset), &start, &direction, &hit, &face,
                                         &u, &v, &distance, nullptr, nullptr)) &&
           hit;
}

// The alpha byte of every listed vertex colour, the colour kept.
void write_vertex_alpha(ID3DXMesh* mesh, const SModelSubset& subset, float alpha)
{
    const int colour = D3D_FindDeclElement(mesh, D3DDECLUSAGE_COLOR, 0);
    void* data = nullptr;
    if (colour < 0 || FAILED(mesh->LockVertexBuffer(0, &data)))
        return;
    const auto byte = static_cast<std::uint8_t>(std::clamp(alpha * 255.0f, 0.0f, 255.0f));
    for (const std::uint32_t v : subset.vertex_indices) {
        if (v >= mesh->GetNumVertices())
            continue;
        std::byte* at = static_cast<std::byte*>(data) + std::size_t(v) * mesh->GetNumBytesPerVertex() + colour;
        D3DCOLOR value;
        std::memcpy(&value, at, sizeof value);
        value = (value & 0x00FFFFFF) | (D3DCOLOR(byte) << 24);
        std::memcpy(at, &value, sizeof value);
    }
    mesh->UnlockVertexBuffer();
}

} // namespace

int DrawSeeThroughSubset(CModel* model, d3d::frame_t* frame, D3DMesh* container, SModelSubset* subset, void* user)
{
    IDirect3DDevice9* device = D3D_GetDevice();
    const SFieldRenderState& state = field_render_state();
    if (!device || !container || !subset || DWORD(subset->subset) >= container->NumMaterials)
        return 1;
    const SFieldMaterialExtend& settings = field_settings_of(*subset);
    if ((state.pass_id & (field_pass::shadow_caster | field_pass::shadow_receiver)) || settings.renderer_value1 == 1.0f)
        return DrawFieldSubset(model, frame, container, subset, user);
    DWORD cull = D3DCULL_CCW;
    device->GetRenderState(D3DRS_CULLMODE, &cull);
    const DWORD material = DWORD(subset->subset);
    if (settings.group == 1) {
        // Depth first, so the faded wall hides what lies behind its own faces.
        device->SetRenderState(D3DRS_CULLMODE, cull);
        device->SetRenderState(D3DRS_SRCBLEND, D3DBLEND_ZERO);
        device->SetRenderState(D3DRS_DESTBLEND, D3DBLEND_ONE);
        device->SetRenderState(D3DRS_ZWRITEENABLE, TRUE);
        device->SetRenderState(D3DRS_ALPHATESTENABLE, FALSE);
        device->SetMaterial(&container->pMaterials[material].MatD3D);
        D3DTexture* base = material < container->textures.size() ? container->textures[material] : nullptr;
        device->SetTexture(0, base ? base->texture : nullptr);
        const bool other_view = (state.pass_id & (field_pass::reflection | field_pass::under_water)) != 0;
        if (state.normal_map_effect && state.normal_map_effect->effect && !other_view &&
            SUCCEEDED(SelectNormalMapTechnique(normal_map_technique::default_map))) {
            D3DTexture* second = material < container->textures2.size() ? container->textures2[material] : nullptr;
            SetNormalMapParams(plain_shader_inputs(base, second));
            container->drawn_mesh()->DrawSubset(material);
            EndNormalMapPass();
        } else {
            container->drawn_mesh()->DrawSubset(material);
        }
        device->SetRenderState(D3DRS_SRCBLEND, D3DBLEND_SRCALPHA);
        device->SetRenderState(D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA);
        device->SetRenderState(D3DRS_ZWRITEENABLE, FALSE);
        DrawFieldSubset(model, frame, container, subset, user);
    } else {
        device->SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
        device->SetRenderState(D3DRS_ZWRITEENABLE, TRUE);
        device->SetRenderState(D3DRS_ALPHATESTENABLE, TRUE);
        device->SetRenderState(D3DRS_ALPHAREF, 96);
        device->SetRenderState(D3DRS_ALPHAFUNC, D3DCMP_GREATEREQUAL);
        DrawFieldSubset(model, frame, container, subset, user);
        device->SetRenderState(D3DRS_ALPHAFUNC, D3DCMP_LESS);
        device->SetRenderState(D3DRS_ZWRITEENABLE, FALSE);
        DrawFieldSubset(model, frame, container, subset, user);
        device->SetRenderState(D3DRS_ALPHAFUNC, D3DCMP_GREATEREQUAL);
    }
    device->SetRenderState(D3DRS_CULLMODE, cull);
    return 1;
}

HRESULT UpdateSeeThroughSubset(CModel*, d3d::frame_t*, D3DMesh* container, SModelSubset* subset, void*,
                               double elapsed)
{
    const D3DApp* app = D3D_GetApp();
    if (!app || !container || !subset || !container->drawn_mesh())
        return 1;
    SFieldMaterialExtend& settings = field_settings_of(*subset);
    D3DXMATRIX to_object;
    if (!D3DXMatrixInverse(&to_object, nullptr, &app->world))
        return 1;
    D3DXVECTOR3 eye, look_at;
    D3DXVec3TransformCoord(&eye, &app->eye, &to_object);
    D3DXVec3TransformCoord(&look_at, &app->look_at, &to_object);
    const D3DXVECTOR3 direction = eye - look_at;
    const float before = settings.renderer_value1;
    const float step = float(fade_rate * elapsed);
    if (probe_hits(*container, *subset, settings, look_at, direction))
        settings.renderer_value1 = std::max(before - step, settings.trans_value2);
    else
        settings.renderer_value1 = std::min(before + step, 1.0f);
    subset->group = settings.renderer_value1 == 1.0f ? settings.group : faded_group;
    if (settings.renderer_value1 != before) {
        ID3DXMesh* mesh = container->pSkinInfo && container->source_mesh ? container->source_mesh : container->drawn_mesh();
        write_vertex_alpha(mesh, *subset, settings.renderer_value1 * settings.material_alpha);
    }
    return 1;
}

} // namespace orvane::scene
