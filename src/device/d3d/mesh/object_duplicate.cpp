// Independent copies of mesh objects: own frames and meshes, shared textures and event tables.
#include "device/d3d/mesh/d3dobject.h"

#include "device/d3d/mesh/allocate_hierarchy.h"
#include "device/d3d/mesh/skinning_pool.h"
#include "foundation/log/error_text.h"
#include "foundation/log/log.h"

#include <cstring>

using namespace orvane::d3d;

namespace {

// Copies `frame`, its siblings and children with their containers.
HRESULT copy_frames(const frame_t* frame, frame_t** out)
{
    *out = nullptr;
    frame_t** tail = out;
    for (; frame; frame = static_cast<const frame_t*>(frame->pFrameSibling)) {
        auto* copy = new frame_t;
        *tail = copy;
        tail = reinterpret_cast<frame_t**>(&copy->pFrameSibling);
        if (frame->Name) {
            copy->Name = new char[std::strlen(frame->Name) + 1];
            std::strcpy(copy->Name, frame->Name);
        }
        copy->TransformationMatrix = frame->TransformationMatrix;
        copy->combined = frame->combined;
        D3DXMESHCONTAINER** containers = &copy->pMeshContainer;
        for (auto* container = static_cast<const D3DMesh*>(frame->pMeshContainer); container;
             container = static_cast<const D3DMesh*>(container->pNextMeshContainer)) {
            D3DMesh* cloned = nullptr;
            if (const HRESULT result = container->Clone(&cloned); FAILED(result))
                return result;
            *containers = cloned;
            containers = &cloned->pNextMeshContainer;
        }
        frame_t* children = nullptr;
        const HRESULT result = copy_frames(static_cast<const frame_t*>(frame->pFrameFirstChild), &children);
        copy->pFrameFirstChild = children;
        if (FAILED(result))
            return result;
    }
    return S_OK;
}

} // namespace

D3DObject* D3DObject::Duplicate() const
{
    auto* copy = new D3DObject;
    if (skinning_jobs_pending())
        wait_skinning_jobs();
    copy->flags = flags;
    copy->name = name;
    copy->path = path;
    HRESULT result = copy_frames(root, &copy->root);
    if (SUCCEEDED(result))
        result = copy->link_bones();
    if (SUCCEEDED(result) && controller) {
        result = controller->CloneAnimationController(controller->GetMaxNumAnimationOutputs(),
                                                      controller->GetMaxNumAnimationSets(),
                                                      controller->GetMaxNumTracks(), controller->GetMaxNumEvents(),
                                                      &copy->controller);
        if (SUCCEEDED(result))
            result = D3DXFrameRegisterNamedMatrices(copy->root, copy->controller);
    }
    if (FAILED(result)) {
        orvane::log_printf("%s: %s", "D3DObject::Duplicate", orvane::hresult_text(result));
        copy->Release();
        return nullptr;
    }
    copy->time = time;
    copy->track = track;
    copy->set_count = set_count;
    copy->set_names = set_names;
    if (copy->controller) {
        for (UINT i = 0; i < copy->controller->GetMaxNumTracks(); ++i)
            copy->controller->SetTrackEnable(i, FALSE);
    } else {
        copy->track_active[0] = copy->track_active[1] = 0;
    }
    copy->position = position;
    copy->scale = scale;
    copy->rotation = rotation;
    if (events)
        copy->events = std::make_unique<std::map<std::string, std::shared_ptr<event_table_t>>>(*events);
    if (handler)
        copy->handler = std::make_unique<D3DObjectHandler>(copy);
    copy->event_callback = event_callback;
    copy->event_user = event_user;
    copy->current_set = current_set;
    copy->current_period = current_period;
    copy->base = base;
    copy->world = world;
    return copy;
}
