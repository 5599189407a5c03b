#include "platform/d3dx/d3dx_hierarchy.h"

#include "platform/d3dx/xfile_animation.h"
#include "platform/d3dx/xfile_errors.h"
#include "platform/d3dx/xfile_mesh.h"
#include "platform/sys/debug_output.h"

#include <cstring>

namespace orvane::platform::d3dx {
namespace {

using xfile::data_object_t;

// D3DX gives a loaded controller two tracks and room for this many pending events.
constexpr UINT loaded_tracks = 2;
constexpr UINT loaded_events = 30;

class loader_t {
public:
    loader_t(const xfile::document_t& document, DWORD options, IDirect3DDevice9* device,
             ID3DXAllocateHierarchy* allocator, ID3DXLoadUserData* user_data)
        : document_(document), options_(options), device_(device), allocator_(allocator), user_data_(user_data)
    {
    }

    const char* reason() const { return reason_; }

    HRESULT load(D3DXFRAME** root)
    {
        D3DXFRAME* last = nullptr;
        for (const data_object_t& object : document_.objects) {
            D3DXFRAME* made = nullptr;
            HRESULT result = S_OK;
            if (object.is("Frame")) {
                result = load_frame(object, &made);
            } else if (object.is("Mesh")) {
                result = make_frame("", &made);
                if (SUCCEEDED(result))
                    result = add_mesh(made, object);
            } else if (!object.is("AnimationSet") && !object.is("AnimTicksPerSecond") && !object.is("Material") &&
                       !object.is("Header") && user_data_) {
                result = user_data_->LoadTopLevelData(&object);
            }
            if (made) {
                (last ? last->pFrameSibling : *root) = made;
                last = made;
            }
            if (FAILED(result))
                return result;
        }
        if (!*root) {
            reason_ = "file has no frames or meshes";
            return D3DXFERR_NOTFOUND;
        }
        return S_OK;
    }

private:
    HRESULT make_frame(const std::string& name, D3DXFRAME** out)
    {
        const HRESULT result = allocator_->CreateFrame(name.c_str(), out);
        if (FAILED(result) || !*out) {
            reason_ = "the allocator made no frame";
            return FAILED(result) ? result : E_FAIL;
        }
        D3DXMatrixIdentity(&(*out)->TransformationMatrix);
        return S_OK;
    }

    HRESULT load_frame(const data_object_t& object, D3DXFRAME** out)
    {
        if (const HRESULT result = make_frame(object.name, out); FAILED(result))
            return result;
        D3DXFRAME* frame = *out;
        D3DXFRAME* last_child = nullptr;
        for (const data_object_t& child : object.children) {
            HRESULT result = S_OK;
            if (child.is("FrameTransformMatrix")) {
                xfile::data_reader_t reader(child.data);
                if (!reader.floats(&frame->TransformationMatrix._11, 16)) {
                    reason_ = "frame matrix is truncated";
                    return D3DXFERR_BADVALUE;
                }
            } else if (child.is("Frame")) {
                D3DXFRAME* made = nullptr;
                result = load_frame(child, &made);
                if (made) {
                    (last_child ? last_child->pFrameSibling : frame->pFrameFirstChild) = made;
                    last_child = made;
                }
            } else if (child.is("Mesh")) {
                result = add_mesh(frame, child);
            } else if (child.reference) {
                const data_object_t* mesh = xfile::find_named(document_, "Mesh", child.name);
                if (!mesh) {
                    reason_ = "frame refers to a missing mesh";
                    return D3DXFERR_BADDATAREFERENCE;
                }
                result = add_mesh(frame, *mesh);
            } else if (user_data_) {
                result = user_data_->LoadFrameChildData(frame, &child);
            }
            if (FAILED(result))
                return result;
        }
        return S_OK;
    }

    HRESULT add_mesh(D3DXFRAME* frame, const data_object_t& object)
    {
        xfile::mesh_parts_t parts;
        if (const HRESULT result = xfile::build_mesh(object, document_, options_, device_, parts, reason_);
            FAILED(result))
            return result;
        D3DXMESHDATA data;
        data.pMesh = parts.mesh;
        D3DXMESHCONTAINER* container = nullptr;
        const HRESULT result = allocator_->CreateMeshContainer(
            object.name.c_str(), &data, parts.materials.data(), nullptr, static_cast<DWORD>(parts.materials.size()),
            parts.adjacency.data(), parts.skin, &container);
        if (FAILED(result) || !container) {
            reason_ = "the allocator refused a mesh container";
            return FAILED(result) ? result : E_FAIL;
        }
        // Appended, so the containers of a frame keep the file's order.
        D3DXMESHCONTAINER** tail = &frame->pMeshContainer;
        while (*tail)
            tail = &(*tail)->pNextMeshContainer;
        *tail = container;
        if (user_data_)
            for (const data_object_t* child : parts.other_children)
                if (!child->reference)
                    if (const HRESULT loaded = user_data_->LoadMeshChildData(container, child); FAILED(loaded))
                        return loaded;
        return S_OK;
    }

    const xfile::document_t& document_;
    DWORD options_;
    IDirect3DDevice9* device_;
    ID3DXAllocateHierarchy* allocator_;
    ID3DXLoadUserData* user_data_;
    const char* reason_ = nullptr;
};

void log_load_error(std::string_view name, std::string_view reason)
{
    std::string line = "xfile: ";
    line.append(name).append(": error: ").append(reason).append("\n");
    sys::debug_output(line);
}

HRESULT make_controller(const xfile::document_t& document, D3DXFRAME* root, ID3DXAnimationController** out,
                        const char*& reason)
{
    std::vector<ID3DXKeyframedAnimationSet*> sets;
    const HRESULT result = xfile::build_animation_sets(document, sets, reason);
    if (FAILED(result) || sets.empty())
        return result;
    ID3DXAnimationController* controller = nullptr;
    D3DXCreateAnimationController(D3DXFrameNumNamedMatrices(root), static_cast<UINT>(sets.size()), loaded_tracks,
                                  loaded_events, &controller);
    D3DXFrameRegisterNamedMatrices(root, controller);
    for (ID3DXKeyframedAnimationSet* set : sets) {
        controller->RegisterAnimationSet(set);
        set->Release();
    }
    ID3DXAnimationSet* first = nullptr;
    controller->GetAnimationSet(0, &first);
    controller->SetTrackAnimationSet(0, first);
    controller->SetTrackEnable(0, TRUE);
    first->Release();
    *out = controller;
    return S_OK;
}

} // namespace

HRESULT load_mesh_hierarchy(const xfile::document_t& document, std::string_view name, DWORD options,
                            IDirect3DDevice9* device, ID3DXAllocateHierarchy* allocator,
                            ID3DXLoadUserData* user_data, D3DXFRAME** root, ID3DXAnimationController** controller)
{
    if (!allocator || !root)
        return D3DERR_INVALIDCALL;
    *root = nullptr;
    if (controller)
        *controller = nullptr;
    loader_t loader(document, options, device, allocator, user_data);
    HRESULT result = loader.load(root);
    const char* reason = loader.reason();
    if (SUCCEEDED(result) && controller)
        result = make_controller(document, *root, controller, reason);
    if (FAILED(result)) {
        log_load_error(name, reason ? reason : "the program refused a data object");
        if (*root)
            D3DXFrameDestroy(*root, allocator);
        *root = nullptr;
    }
    return result;
}

} // namespace orvane::platform::d3dx

HRESULT D3DXLoadMeshHierarchyFromXInMemory(const void* data, DWORD size, DWORD options, IDirect3DDevice9* device,
                                           ID3DXAllocateHierarchy* allocator, ID3DXLoadUserData* user_data,
                                           D3DXFRAME** root, ID3DXAnimationController** controller)
{
    if (!data || !allocator || !root)
        return D3DERR_INVALIDCALL;
    using namespace orvane::platform::d3dx;
    xfile::document_t document;
    const HRESULT result = xfile::parse({static_cast<const std::uint8_t*>(data), size},
                                        xfile::template_registry_t::standard(), document, "(memory)");
    if (FAILED(result))
        return result;
    return load_mesh_hierarchy(document, "(memory)", options, device, allocator, user_data, root, controller);
}

HRESULT D3DXFrameDestroy(D3DXFRAME* root, ID3DXAllocateHierarchy* allocator)
{
    if (!root || !allocator)
        return D3DERR_INVALIDCALL;
    // Siblings iteratively, children recursively: sibling chains may be long, nesting is not.
    while (root) {
        D3DXFRAME* sibling = root->pFrameSibling;
        if (root->pFrameFirstChild)
            D3DXFrameDestroy(root->pFrameFirstChild, allocator);
        D3DXMESHCONTAINER* container = root->pMeshContainer;
        while (container) {
            D3DXMESHCONTAINER* next = container->pNextMeshContainer;
            allocator->DestroyMeshContainer(container);
            container = next;
        }
        allocator->DestroyFrame(root);
        root = sibling;
    }
    return S_OK;
}

D3DXFRAME* D3DXFrameFind(const D3DXFRAME* root, const char* name)
{
    for (const D3DXFRAME* frame = root; frame; frame = frame->pFrameSibling) {
        if (frame->Name && name && std::strcmp(frame->Name, name) == 0)
            return const_cast<D3DXFRAME*>(frame);
        if (D3DXFRAME* found = D3DXFrameFind(frame->pFrameFirstChild, name))
            return found;
    }
    return nullptr;
}

HRESULT D3DXFrameRegisterNamedMatrices(D3DXFRAME* root, ID3DXAnimationController* controller)
{
    if (!controller)
        return D3DERR_INVALIDCALL;
    for (D3DXFRAME* frame = root; frame; frame = frame->pFrameSibling) {
        if (frame->Name && frame->Name[0])
            if (const HRESULT result = controller->RegisterAnimationOutput(frame->Name, &frame->TransformationMatrix,
                                                                           nullptr, nullptr, nullptr);
                FAILED(result))
                return result;
        if (const HRESULT result = D3DXFrameRegisterNamedMatrices(frame->pFrameFirstChild, controller); FAILED(result))
            return result;
    }
    return S_OK;
}

UINT D3DXFrameNumNamedMatrices(const D3DXFRAME* root)
{
    UINT count = 0;
    for (const D3DXFRAME* frame = root; frame; frame = frame->pFrameSibling)
        count += (frame->Name && frame->Name[0] ? 1 : 0) + D3DXFrameNumNamedMatrices(frame->pFrameFirstChild);
    return count;
}
