// Advancing models: one model on its own or the model clock, every animated model at once.
#include "scene/field/model.h"

#include "device/d3d/mesh/skinning_pool.h"
#include "scene/field/field_map.h"

#include <algorithm>

namespace orvane::scene {

namespace {

HRESULT update_frames(CModel* model, D3DObject* object, d3d::frame_t* frame, double elapsed)
{
    const model_layer_t& state = model_layer();
    for (; frame; frame = static_cast<d3d::frame_t*>(frame->pFrameSibling)) {
        for (auto* container = static_cast<D3DMesh*>(frame->pMeshContainer); container;
             container = static_cast<D3DMesh*>(container->pNextMeshContainer)) {
            if (const HRESULT result = d3d::queue_skinning_job(object, container); FAILED(result))
                return result;
            std::vector<SModelSubset>* subsets = subsets_of(container);
            if (!subsets)
                continue;
            bool placed = false;
            for (SModelSubset& subset : *subsets) {
                if (subset.vertex_indices.empty() || !subset.update || !(subset.mask & state.mask))
                    continue;
                if (!placed) {
                    D3DMesh::SetWorldTransform(frame, container);
                    placed = true;
                }
                subset.update(model, frame, container, &subset, state.user, elapsed);
            }
        }
        if (const HRESULT result =
                update_frames(model, object, static_cast<d3d::frame_t*>(frame->pFrameFirstChild), elapsed);
            FAILED(result))
            return result;
    }
    return S_OK;
}

} // namespace

HRESULT CModel::Update(double elapsed, void* context)
{
    model_layer_t& state = model_layer();
    double step = elapsed;
    if (flags & clock_locked) {
        step = std::max(0.0, state.clock - local_time);
        local_time = state.clock;
    } else {
        local_time += elapsed * speed;
    }
    if (!mesh)
        return S_OK;
    mesh->AdvanceAnimation(step);
    PlaceFrames();
    state.user = context;
    state.mask = 0xFFFFFFFFu;
    state.update_elapsed = step * speed;
    return update_frames(this, mesh, mesh->root, step * speed);
}

int CModel::UpdateAll(double elapsed, void* context)
{
    model_layer_t& state = model_layer();
    if (!context && !CFieldMap::Registry().empty())
        context = CFieldMap::Registry().front();
    state.clock += elapsed;
    ++state.update_nesting;
    d3d::begin_skinning_pass();
    // By index: an update may make or destroy models.
    for (std::size_t i = 0; i < state.registry.size(); ++i) {
        CModel* model = state.registry[i];
        if (model->flags & animated)
            model->Update(elapsed, context);
    }
    --state.update_nesting;
    d3d::end_skinning_pass();
    if (state.update_nesting == 0 && d3d::skinning_jobs_pending())
        d3d::wait_skinning_jobs();
    UpdateGroupLayerTable();
    return 0;
}

} // namespace orvane::scene
