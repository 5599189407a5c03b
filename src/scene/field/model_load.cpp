// Loading a model's mesh: shared or duplicated mesh objects, and the first load's preparation
// of the frame tree into subset records and bounds.
#include "scene/field/model.h"

#include "device/d3d/mesh/skinning_pool.h"
#include "device/d3d/resources/file_name_part.h"
#include "scene/field/mesh_boxes.h"
#include "scene/field/model_release.h"

#include <algorithm>
#include <string>

namespace orvane::scene {

void release_frame_records(d3d::frame_t* frame)
{
    for (; frame; frame = static_cast<d3d::frame_t*>(frame->pFrameSibling)) {
        for (auto* container = static_cast<D3DMesh*>(frame->pMeshContainer); container;
             container = static_cast<D3DMesh*>(container->pNextMeshContainer))
            if (container->model_users > 0 && --container->model_users == 0)
                container->model_subsets.reset();
        release_frame_records(static_cast<d3d::frame_t*>(frame->pFrameFirstChild));
    }
}

void release_model_records(D3DObject* object, DWORD)
{
    release_frame_records(object->root);
    object->model_block.reset();
}

namespace {

void widen(SModelBounds& bounds, const D3DXVECTOR3& low, const D3DXVECTOR3& high)
{
    bounds.minimum = D3DXVECTOR3(std::min(bounds.minimum.x, low.x), std::min(bounds.minimum.y, low.y),
                                 std::min(bounds.minimum.z, low.z));
    bounds.maximum = D3DXVECTOR3(std::max(bounds.maximum.x, high.x), std::max(bounds.maximum.y, high.y),
                                 std::max(bounds.maximum.z, high.z));
}

HRESULT prepare_container(CModel* model, d3d::frame_t* frame, D3DMesh* container, SModelBounds& bounds)
{
    if (++container->model_users >= 2)
        return S_OK;
    if (container->attributes.empty())
        container->read_attribute_table();
    if (container->material_words.empty())
        container->material_words.assign(container->NumMaterials, 0);
    if (!container->model_subsets) {
        auto made = std::make_unique<model_subsets_t>();
        made->records.resize(container->NumMaterials);
        container->model_subsets = std::move(made);
    }
    D3DMesh::SetWorldTransform(frame, container);
    d3d::run_skinning_job_inline(container);
    const D3DXMATRIX world = current_world();
    D3DXVECTOR3 low, high;
    if (SUCCEEDED(ComputeMeshVertexBox(container->drawn_mesh(), &world, &low, &high)))
        widen(bounds, low, high);

    const model_layer_t& state = model_layer();
    std::vector<SModelSubset>& records = *subsets_of(container);
    for (std::size_t i = 0; i < records.size(); ++i) {
        SModelSubset& record = records[i];
        record.subset = std::int32_t(i);
        record.vertex_indices = subset_vertices(container->drawn_mesh(), container->attributes, DWORD(i));
        if (record.vertex_indices.empty())
            continue;
        record.centre = D3DXVECTOR3(0, 0, 0);
        D3DXVECTOR3 box_low, box_high;
        if (SUCCEEDED(ComputeSubsetBox(container, record.vertex_indices, &box_low, &box_high)))
            record.centre = (box_low + box_high) * 0.5f;
        if (!state.material_hook)
            continue;
        if (const HRESULT result = state.material_hook(model, frame, container, &record, state.material_user);
            FAILED(result)) {
            // The subset keeps the plain material whatever the hook had begun to change.
            SModelSubset plain;
            plain.subset = record.subset;
            plain.vertex_indices = std::move(record.vertex_indices);
            plain.centre = record.centre;
            record = std::move(plain);
            return result;
        }
    }
    for (const SModelSubset& record : records)
        if (record.group >= 0 && record.group < model_group_count)
            bounds.layers[std::size_t(record.group)] = std::max(bounds.layers[std::size_t(record.group)], record.layer);
    return S_OK;
}

HRESULT prepare_frames(CModel* model, d3d::frame_t* frame, SModelBounds& bounds)
{
    for (; frame; frame = static_cast<d3d::frame_t*>(frame->pFrameSibling)) {
        for (auto* container = static_cast<D3DMesh*>(frame->pMeshContainer); container;
             container = static_cast<D3DMesh*>(container->pNextMeshContainer))
            if (const HRESULT result = prepare_container(model, frame, container, bounds); FAILED(result))
                return result;
        if (const HRESULT result = prepare_frames(model, static_cast<d3d::frame_t*>(frame->pFrameFirstChild), bounds);
            FAILED(result))
            return result;
    }
    return S_OK;
}

// A mesh object of the file: a shared one, its duplicate, or a new one loaded from the path.
HRESULT acquire_mesh(const char* path, bool unique, D3DObject** out)
{
    *out = nullptr;
    const std::string name(d3d::file_name_part(path));
    if (D3DObject* found = D3D_FindObject(name.c_str())) {
        if (!unique && !found->controller) {
            found->AddRef();
            *out = found;
            return S_OK;
        }
        D3DObject* copy = found->Duplicate();
        if (!copy)
            return E_FAIL;
        copy->event_callback = nullptr;
        copy->event_user = 0;
        *out = copy;
        return S_OK;
    }
    auto* loaded = new D3DObject;
    if (const HRESULT result = loaded->Load(path); FAILED(result)) {
        loaded->Release();
        return result;
    }
    *out = loaded;
    return S_OK;
}

} // namespace

HRESULT CModel::Load(const char* path, void* context, const D3DXMATRIX* placement, bool unique, material_hook_t hook)
{
    if (mesh) {
        mesh->Release();
        mesh = nullptr;
    }
    if (d3d::skinning_jobs_pending())
        d3d::wait_skinning_jobs();
    if (!path)
        return E_FAIL;
    if (const HRESULT result = acquire_mesh(path, unique, &mesh); FAILED(result))
        return result;

    local = mesh->base;
    if (placement)
        local = local * *placement;
    if (mesh->model_block)
        return S_OK;

    mesh->AdvanceAnimation(0);
    D3DXMatrixIdentity(&mesh->world);
    D3D_UpdateFrameMatrices(mesh->root, &mesh->world);
    auto made = std::make_unique<SModelBounds>();
    SModelBounds& bounds = *made;
    mesh->model_block = std::move(made);
    model_layer_t& state = model_layer();
    state.material_hook = hook;
    state.material_user = context;
    const HRESULT result = prepare_frames(this, mesh->root, bounds);
    state.material_hook = nullptr;
    state.material_user = nullptr;
    state.layers_stale = true;
    bounds.centre = (bounds.minimum + bounds.maximum) * 0.5f;
    const D3DXVECTOR3 extent = bounds.maximum - bounds.minimum;
    bounds.radius = D3DXVec3Length(&extent) * 0.5f;
    mesh->release_callback = &release_model_records;
    mesh->release_user = 0;
    return result;
}

} // namespace orvane::scene
