// Drawing models: the view test, a group layer by layer, and the subsets collected for sorted
// drawing.
#include "scene/field/model.h"

#include "device/d3d/app/d3d_app.h"
#include "device/d3d/mesh/skinning_pool.h"
#include "device/d3d/resources/d3d_texture.h"
#include "foundation/log/error_text.h"
#include "foundation/log/log.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace orvane::scene {

namespace {

// Swaps clockwise and counter-clockwise culling for a mirrored model and puts it back.
class mirrored_cull_t {
public:
    explicit mirrored_cull_t(bool mirrored)
    {
        IDirect3DDevice9* device = D3D_GetDevice();
        if (!mirrored || !device || FAILED(device->GetRenderState(D3DRS_CULLMODE, &saved_)))
            return;
        if (saved_ == D3DCULL_CW || saved_ == D3DCULL_CCW) {
            device->SetRenderState(D3DRS_CULLMODE, saved_ == D3DCULL_CW ? D3DCULL_CCW : D3DCULL_CW);
            changed_ = true;
        }
    }
    ~mirrored_cull_t()
    {
        if (changed_)
            D3D_GetDevice()->SetRenderState(D3DRS_CULLMODE, saved_);
    }
    mirrored_cull_t(const mirrored_cull_t&) = delete;
    mirrored_cull_t& operator=(const mirrored_cull_t&) = delete;

private:
    DWORD saved_ = 0;
    bool changed_ = false;
};

// Whether a subset belongs to the current pass; `any_layer` for a collection over every layer.
bool in_pass(const SModelSubset& subset, const model_layer_t& state, bool any_layer)
{
    return !subset.vertex_indices.empty() && (subset.mask & state.mask) != 0 &&
           (any_layer || subset.layer == state.layer) && subset.group == state.group;
}

// Calls `visit(frame, container, subset)` for every subset of the current pass below the frame,
// the container's world transform set before its first one; a failure ends the walk.
template <class Visit>
HRESULT walk_pass_subsets(d3d::frame_t* frame, bool any_layer, const Visit& visit)
{
    const model_layer_t& state = model_layer();
    for (; frame; frame = static_cast<d3d::frame_t*>(frame->pFrameSibling)) {
        for (auto* container = static_cast<D3DMesh*>(frame->pMeshContainer); container;
             container = static_cast<D3DMesh*>(container->pNextMeshContainer)) {
            std::vector<SModelSubset>* subsets = subsets_of(container);
            bool placed = false;
            for (std::size_t i = 0; subsets && i < subsets->size(); ++i) {
                SModelSubset& subset = (*subsets)[i];
                if (!in_pass(subset, state, any_layer))
                    continue;
                if (!placed) {
                    D3DMesh::SetWorldTransform(frame, container);
                    placed = true;
                }
                if (const HRESULT result = visit(frame, container, subset); FAILED(result))
                    return result;
            }
        }
        if (const HRESULT result = walk_pass_subsets(static_cast<d3d::frame_t*>(frame->pFrameFirstChild), any_layer, visit);
            FAILED(result))
            return result;
    }
    return S_OK;
}

} // namespace

void WaitForSkinning()
{
    if (d3d::skinning_jobs_pending())
        d3d::wait_skinning_jobs();
    else
        d3d::touch_skinning_lock();
}

ID3DXMesh* DrawnMeshOf(const D3DMesh* container)
{
    ID3DXMesh* merged = model_layer().merged_mesh;
    return merged ? merged : container->drawn_mesh();
}

HRESULT DrawSubsetPlainly(D3DMesh* container, const SModelSubset& subset)
{
    IDirect3DDevice9* device = D3D_GetDevice();
    if (!device)
        return E_FAIL;
    const auto i = std::size_t(subset.subset);
    device->SetMaterial(&container->pMaterials[i].MatD3D);
    const D3DTexture* texture = i < container->textures.size() ? container->textures[i] : nullptr;
    if (const HRESULT result = device->SetTexture(0, texture ? texture->texture : nullptr); FAILED(result))
        log_printf("%s: %s", "D3D_SetTexture", hresult_text(result));
    return DrawnMeshOf(container)->DrawSubset(DWORD(i));
}

bool CModel::IsInView() const
{
    const D3DApp* app = D3D_GetApp();
    const SModelBounds* bounds = bounds_of(mesh);
    if (!app || !bounds)
        return false;
    if (bounds != tested_bounds_ || std::memcmp(&local, &tested_local_, sizeof local) != 0 ||
        std::memcmp(&world, &tested_world_, sizeof world) != 0) {
        tested_bounds_ = bounds;
        tested_local_ = local;
        tested_world_ = world;
        view_answer_count_ = next_view_answer_ = 0;
    }
    view_test_inputs_t inputs;
    inputs.camera_key = app->camera_key;
    if (IDirect3DDevice9* device = D3D_GetDevice();
        device && SUCCEEDED(device->GetRenderState(D3DRS_FOGENABLE, &inputs.fog)) && inputs.fog &&
        FAILED(device->GetRenderState(D3DRS_FOGEND, &inputs.fog_end)))
        inputs.fog = 0;
    inputs.near_z = app->near_z;
    inputs.far_z = app->far_z;
    inputs.margin = app->view_margin;
    for (std::size_t i = 0; i < view_answer_count_; ++i)
        if (view_answers_[i].inputs == inputs)
            return view_answers_[i].in_view;
    const bool in_view = test_view(*bounds, inputs);
    view_answers_[next_view_answer_] = {inputs, in_view};
    next_view_answer_ = std::uint8_t((next_view_answer_ + 1) % kept_view_answers);
    view_answer_count_ = std::uint8_t(std::min<std::size_t>(view_answer_count_ + 1u, kept_view_answers));
    return in_view;
}

// The bounding sphere against the near and far planes, the fog's end and the viewport (the
// screen, or the part of a target drawn into).
bool CModel::test_view(const SModelBounds& bounds, const view_test_inputs_t& inputs) const
{
    const D3DApp* app = D3D_GetApp();
    const D3DXMATRIX to_view = local * world * app->view;
    D3DXVECTOR3 p;
    D3DXVec3TransformCoord(&p, &bounds.centre, &to_view);
    const float r = bounds.radius;
    const float near_z = inputs.near_z, far_z = inputs.far_z;
    if (near_z > p.z + r || p.z - r > far_z)
        return false;
    if (inputs.fog && p.z - r > std::bit_cast<float>(inputs.fog_end))
        return false;
    const float s = std::fabs(inputs.margin) * 0.5f + 1.0f;
    const D3DXVECTOR3 corner(r * s, -r * s, std::clamp(p.z - r, near_z, far_z));
    D3DXVECTOR3 m, c;
    D3DXVec3Project(&m, &corner, &app->viewport, &app->projection, nullptr, nullptr);
    const D3DXVECTOR3 centre(p.x, p.y, std::clamp(p.z, near_z, far_z));
    D3DXVec3Project(&c, &centre, &app->viewport, &app->projection, nullptr, nullptr);
    // The margin is the corner's distance from the viewport's corner: half the viewport and the
    // sphere's radius on the screen.
    const float left = float(app->viewport.X), top = float(app->viewport.Y);
    const float right = left + float(app->viewport.Width), bottom = top + float(app->viewport.Height);
    const float margin_x = m.x - left, margin_y = m.y - top;
    return c.x > left - margin_x && c.x < right + margin_x && c.y > top - margin_y && c.y < bottom + margin_y;
}

HRESULT CModel::draw_frames(d3d::frame_t* frame)
{
    return walk_pass_subsets(frame, false, [this](d3d::frame_t* at, D3DMesh* container, SModelSubset& subset) {
        if (subset.draw && subset.draw(this, at, container, &subset, model_layer().user) != 0)
            return S_OK;
        return DrawSubsetPlainly(container, subset);
    });
}

HRESULT CModel::Draw(int group, int layer, std::uint32_t mask, void* user)
{
    if (!mesh || !D3D_GetDevice() || !IsInView())
        return S_OK;
    model_layer_t& state = model_layer();
    state.group = group;
    state.layer = layer;
    state.mask = mask;
    state.user = user;
    PlaceFrames();
    WaitForSkinning();
    if (draw_hook && draw_hook(this, 1, group, layer, mask, user, hook_value) != 0)
        return S_OK;
    HRESULT result = S_OK;
    {
        const mirrored_cull_t cull(flags & mirrored);
        if (layer == all_layers) {
            RefreshGroupLayerTable();
            const SModelBounds* bounds = bounds_of(mesh);
            const int last = bounds && group >= 0 && group < model_group_count ? bounds->layers[std::size_t(group)] : -1;
            for (int each = 0; each <= last && SUCCEEDED(result); ++each) {
                state.layer = each;
                result = draw_frames(mesh->root);
            }
        } else {
            result = draw_frames(mesh->root);
        }
    }
    if (draw_hook)
        draw_hook(this, 0, group, layer, mask, user, hook_value);
    return result;
}

void CModel::collect_frames(d3d::frame_t* frame, std::vector<SModelSortEntry>& entries, const D3DXMATRIX& view)
{
    walk_pass_subsets(frame, model_layer().layer == all_layers,
                      [&](d3d::frame_t* at, D3DMesh* container, SModelSubset& subset) {
                          const D3DXMATRIX to_view = current_world() * view;
                          D3DXVECTOR3 position;
                          D3DXVec3TransformCoord(&position, &subset.centre, &to_view);
                          entries.push_back({position, this, at, container, &subset, std::uint32_t(entries.size())});
                          return S_OK;
                      });
}

void CModel::CollectSorted()
{
    auto* context = static_cast<SModelSortContext*>(model_layer().user);
    if (!mesh || !context || !IsInView())
        return;
    PlaceFrames();
    const mirrored_cull_t cull(flags & mirrored);
    collect_frames(mesh->root, context->entries, context->view);
}

} // namespace orvane::scene
