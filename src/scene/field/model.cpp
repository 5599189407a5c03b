// Model life, the registry and its layer table, placement and the 3D layer's view of a model.
#include "scene/field/model.h"

#include "core/has_3d.h"
#include "device/d3d/mesh/skinning_pool.h"
#include "scene/field/merged_floor.h"
#include "scene/field/model_release.h"

#include <algorithm>

namespace orvane::scene {

model_layer_t& model_layer()
{
    static model_layer_t layer;
    return layer;
}

std::vector<SModelSubset>* subsets_of(D3DMesh* container)
{
    auto* subsets = static_cast<model_subsets_t*>(container->model_subsets.get());
    return subsets ? &subsets->records : nullptr;
}

SModelBounds* bounds_of(D3DObject* object)
{
    return object ? static_cast<SModelBounds*>(object->model_block.get()) : nullptr;
}

CModel::CModel()
{
    D3DXMatrixIdentity(&world);
    D3DXMatrixIdentity(&local);
    model_layer().registry.push_back(this);
}

CModel::~CModel()
{
    if (mesh) {
        // Without the release callback nothing else lets go of the records.
        if (mesh->refcount == 1 && !mesh->release_callback) {
            release_frame_records(mesh->root);
            mesh->model_block.reset();
        }
        mesh->Release();
    }
    std::erase(model_layer().registry, this);
    model_layer().layers_stale = true;
    if (flags & field_part)
        merged_floor().mark_stale();
}

LONG CModel::Release()
{
    const LONG left = --refcount;
    if (left == 0)
        delete this;
    return left;
}

namespace {

// The mesh's layer table refilled from every subset below the frame.
void fill_layers(d3d::frame_t* frame, std::array<std::int32_t, model_group_count>& layers)
{
    for (; frame; frame = static_cast<d3d::frame_t*>(frame->pFrameSibling)) {
        for (auto* container = static_cast<D3DMesh*>(frame->pMeshContainer); container;
             container = static_cast<D3DMesh*>(container->pNextMeshContainer))
            if (std::vector<SModelSubset>* subsets = subsets_of(container))
                for (const SModelSubset& subset : *subsets)
                    if (subset.group >= 0 && subset.group < model_group_count)
                        layers[std::size_t(subset.group)] = std::max(layers[std::size_t(subset.group)], subset.layer);
        fill_layers(static_cast<d3d::frame_t*>(frame->pFrameFirstChild), layers);
    }
}

} // namespace

void CModel::RefreshGroupLayerTable()
{
    if (model_layer().layers_stale)
        UpdateGroupLayerTable();
}

void CModel::UpdateGroupLayerTable()
{
    model_layer_t& state = model_layer();
    state.layers_stale = false;
    state.layers.fill(-1);
    for (const CModel* model : state.registry) {
        SModelBounds* bounds = bounds_of(model->mesh);
        if (!bounds)
            continue;
        bounds->layers.fill(-1);
        fill_layers(model->mesh->root, bounds->layers);
        for (std::size_t g = 0; g < state.layers.size(); ++g)
            state.layers[g] = std::max(state.layers[g], bounds->layers[g]);
    }
}

void CModel::PlaceFrames()
{
    mesh->world = local * world;
    D3D_UpdateFrameMatrices(mesh->root, &mesh->world);
}

void CModel::SetMatrix(const D3DXMATRIX& placement)
{
    world = placement;
    if (!mesh)
        return;
    mesh->world = local * world;
    mesh->flags |= D3DObject::recompute_frames;
}

HRESULT CModel::SetAnimation(int index, double transition)
{
    return mesh ? mesh->SetAnimation(index, transition) : E_FAIL;
}

void CModel::clear_draw_hook()
{
    draw_hook = nullptr;
    hook_value = nullptr;
}

namespace {

// The 3D layer's model hook around a field model's draw; the draw always goes on.
int layer_draw_hook(CModel*, int phase, int group, int, std::uint32_t, void*, void* layer)
{
    static_cast<core::has_3d_implement_t*>(layer)->model_hook(phase != 0, group);
    return 0;
}

} // namespace

void CModel::hook_to_layer(core::has_3d_implement_t& layer)
{
    draw_hook = &layer_draw_hook;
    hook_value = &layer;
}

bool CModel::has_animation() const { return mesh && mesh->controller; }

const char* CModel::object_name() const { return mesh ? mesh->name.c_str() : nullptr; }

} // namespace orvane::scene
