// The object and mesh-container lists, object life and lookup.
#include "device/d3d/mesh/d3dobject.h"

#include "device/d3d/mesh/allocate_hierarchy.h"
#include "device/sound/direct_sound.h"
#include "foundation/runtime/locks.h"
#include "platform/text/cp932.h"

#include <algorithm>
#include <list>

using orvane::critical_section_guard_t;

namespace orvane::d3d {
namespace {

std::list<D3DObject*>& object_list()
{
    static std::list<D3DObject*> objects;
    return objects;
}

std::list<D3DMesh*>& mesh_list()
{
    static std::list<D3DMesh*> meshes;
    return meshes;
}

} // namespace

CRITICAL_SECTION& object_lock()
{
    static CRITICAL_SECTION section;
    return section;
}

event_table_t::~event_table_t()
{
    for (object_event_t& event : events)
        if (event.object == 0 && event.sound)
            event.sound->Release();
}

std::size_t live_object_count()
{
    critical_section_guard_t guard(&object_lock());
    return object_list().size();
}

std::size_t live_mesh_count()
{
    critical_section_guard_t guard(&object_lock());
    return mesh_list().size();
}

void release_all_objects()
{
    critical_section_guard_t guard(&object_lock());
    while (!object_list().empty())
        object_list().front()->Release();
    while (!mesh_list().empty())
        mesh_list().front()->Release();
}

void register_mesh(D3DMesh* mesh)
{
    critical_section_guard_t guard(&object_lock());
    mesh_list().push_back(mesh);
}

void unregister_mesh(D3DMesh* mesh)
{
    critical_section_guard_t guard(&object_lock());
    mesh_list().remove(mesh);
}

} // namespace orvane::d3d

using namespace orvane::d3d;

D3DObject::D3DObject()
{
    D3DXMatrixIdentity(&base);
    D3DXMatrixIdentity(&world);
    critical_section_guard_t guard(&object_lock());
    object_list().push_back(this);
}

D3DObject::~D3DObject()
{
    critical_section_guard_t guard(&object_lock());
    if (release_callback)
        release_callback(this, release_user);
    if (root && --root->refcount == 0) {
        AllocateHierarchy allocator(this);
        D3DXFrameDestroy(root, &allocator);
    }
    if (controller)
        controller->Release();
    object_list().remove(this);
}

LONG D3DObject::AddRef()
{
    critical_section_guard_t guard(&object_lock());
    return ++refcount;
}

LONG D3DObject::Release()
{
    LONG left;
    {
        critical_section_guard_t guard(&object_lock());
        left = --refcount;
    }
    if (left == 0)
        delete this;
    return left;
}

HRESULT D3DObject::SetName(const char* text)
{
    if (!text || !*text)
        return E_OUTOFMEMORY;
    name = text;
    return S_OK;
}

D3DObject* D3D_FindObject(const char* name)
{
    if (!name)
        return nullptr;
    critical_section_guard_t guard(&object_lock());
    const auto found = std::find_if(object_list().begin(), object_list().end(), [name](const D3DObject* object) {
        return orvane::platform::text::compare_no_case(object->name, name) == 0;
    });
    return found == object_list().end() ? nullptr : *found;
}
