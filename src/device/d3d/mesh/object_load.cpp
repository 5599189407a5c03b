// Loading mesh objects from X files, their bone links, animation-set names and event tables.
#include "device/d3d/mesh/d3dobject.h"

#include "device/d3d/app/d3d_app.h"
#include "device/d3d/mesh/allocate_hierarchy.h"
#include "device/d3d/mesh/skinning_pool.h"
#include "device/d3d/resources/file_name_part.h"
#include "device/sound/direct_sound.h"
#include "device/sound/services.h"
#include "foundation/files/file_read.h"
#include "foundation/log/error_text.h"
#include "foundation/log/log.h"
#include "foundation/text/mb_text.h"
#include "platform/text/cp932.h"

#include <cstdio>
#include <cstring>

using namespace orvane::d3d;

namespace {

constexpr int sound_folder = 9;
constexpr DWORD event_sound_flags = 0x80;

const char* or_null(const char* text) { return text && *text ? text : "(NULL)"; }

void log_path_failure(const char* where, HRESULT result, const char* path)
{
    orvane::log_printf("%s: %s \"%s\"", where, orvane::hresult_text(result), or_null(path));
}

// Every skinned container's bones point at the combined matrices of the frames named like them.
HRESULT link_frame_bones(frame_t* root, frame_t* frame)
{
    for (; frame; frame = static_cast<frame_t*>(frame->pFrameSibling)) {
        for (auto* container = static_cast<D3DMesh*>(frame->pMeshContainer); container;
             container = static_cast<D3DMesh*>(container->pNextMeshContainer)) {
            if (!container->pSkinInfo)
                continue;
            const DWORD bones = container->pSkinInfo->GetNumBones();
            container->bone_matrices.assign(bones, nullptr);
            for (DWORD i = 0; i < bones; ++i) {
                auto* bone = static_cast<frame_t*>(D3DXFrameFind(root, container->pSkinInfo->GetBoneName(i)));
                if (!bone)
                    return E_FAIL;
                container->bone_matrices[i] = &bone->combined;
            }
        }
        if (const HRESULT result = link_frame_bones(root, static_cast<frame_t*>(frame->pFrameFirstChild));
            FAILED(result))
            return result;
    }
    return S_OK;
}

} // namespace

std::string orvane::d3d::set_name_key(std::string_view set_name)
{
    std::string key(set_name);
    orvane::mb_to_lower(key.data(), key.size());
    return key;
}

HRESULT D3DObject::link_bones() { return link_frame_bones(root, root); }

void D3DObject::fill_set_names()
{
    set_names.clear();
    for (UINT i = 0; i < controller->GetNumAnimationSets(); ++i) {
        ID3DXAnimationSet* set = nullptr;
        if (FAILED(controller->GetAnimationSet(i, &set)))
            continue;
        // A repeated name keeps its first entry.
        set_names.try_emplace(set_name_key(set->GetName()), static_cast<DWORD>(set_names.size()));
        set->Release();
    }
    set_count = static_cast<DWORD>(set_names.size());
}

HRESULT D3DObject::LoadObject(const char* file)
{
    if (skinning_jobs_pending())
        wait_skinning_jobs();
    std::uint32_t size = 0;
    const orvane::file_bytes bytes = file ? orvane::read_whole_file_a(file, &size) : nullptr;
    if (!bytes) {
        log_path_failure("D3DObject::LoadObject", E_FAIL, file);
        return E_FAIL;
    }
    return LoadObjectFromMemory(file, bytes.get(), size);
}

HRESULT D3DObject::LoadObjectFromMemory(const char* file, const void* bytes, DWORD size)
{
    path = file ? file : "";
    namespace xfile = orvane::platform::d3dx::xfile;
    xfile::document_t document;
    HRESULT result = xfile::parse({static_cast<const std::uint8_t*>(bytes), size},
                                  xfile::template_registry_t::standard(), document, path);
    AllocateHierarchy allocator(this);
    D3DObjLoadUserData user_data(this);
    if (SUCCEEDED(result)) {
        allocator.LoadMaterialNames(document);
        D3DXFRAME* loaded = nullptr;
        result = orvane::platform::d3dx::load_mesh_hierarchy(document, path, D3DXMESH_MANAGED,
                                                             D3D_GetDevice(), &allocator, &user_data,
                                                             &loaded, &controller);
        root = static_cast<frame_t*>(loaded);
    }
    if (SUCCEEDED(result) && FAILED(link_bones()))
        result = E_FAIL;
    if (FAILED(result)) {
        log_path_failure("D3DObject::LoadObject", result, file);
        return result;
    }
    if (name.empty())
        name = orvane::d3d::file_name_part(path);
    if (controller && set_names.empty())
        fill_set_names();
    return S_OK;
}

HRESULT D3DObject::Load(const char* file)
{
    HRESULT result = LoadObject(file);
    if (SUCCEEDED(result) && controller)
        result = AssignEvent();
    if (FAILED(result))
        log_path_failure("D3DObject::Load", result, file);
    return result;
}

void D3DObject::SetEvents(const char* set_name, DWORD playback, const std::vector<event_record_t>& records)
{
    if (!events)
        events = std::make_unique<std::map<std::string, std::shared_ptr<event_table_t>>>();
    if (events->contains(set_name))
        return;
    auto table = std::make_shared<event_table_t>();
    table->playback = playback;
    for (const event_record_t& record : records) {
        object_event_t event;
        event.time = record.time;
        event.object = record.object;
        if (record.object == 0 && orvane::sound_device) {
            char file[16];
            std::snprintf(file, sizeof file, "se%03u", record.sound);
            const std::string sound_path = orvane::resolve_sound_path(sound_folder, file);
            orvane::DSSound* sound = nullptr;
            if (!sound_path.empty() &&
                SUCCEEDED(orvane::sound_device->CreateWaveBuffer(sound_path.c_str(), &sound, event_sound_flags, 0,
                                                                 1.0f)))
                event.sound = sound;
        }
        table->events.push_back(event);
    }
    events->emplace(set_name, std::move(table));
}

HRESULT D3D_CreateObjectFromFile(D3DObject** out, const char* path)
{
    *out = nullptr;
    auto* object = new D3DObject;
    if (const HRESULT result = object->Load(path); FAILED(result)) {
        object->Release();
        return result;
    }
    *out = object;
    return S_OK;
}

frame_t* D3D_FindFrameBySuffix(frame_t* frame, const char* suffix)
{
    if (!frame)
        return nullptr;
    const std::string_view wanted = suffix ? suffix : "";
    const std::string_view name = frame->Name ? frame->Name : "";
    if (name.size() >= wanted.size() &&
        orvane::platform::text::compare_no_case(name.substr(name.size() - wanted.size()), wanted) == 0)
        return frame;
    if (frame_t* found = D3D_FindFrameBySuffix(static_cast<frame_t*>(frame->pFrameSibling), suffix))
        return found;
    return D3D_FindFrameBySuffix(static_cast<frame_t*>(frame->pFrameFirstChild), suffix);
}

int D3D_FindDeclElement(const ID3DXMesh* mesh, BYTE usage, BYTE usage_index)
{
    return orvane::platform::d3dx::element_offset(mesh->elements(), usage, usage_index);
}

HRESULT D3D_AddDeclElement(D3DVERTEXELEMENT9* declaration, const D3DVERTEXELEMENT9& element)
{
    auto elements = orvane::platform::d3dx::declaration_elements(declaration);
    for (const D3DVERTEXELEMENT9& present : elements)
        if (present.Usage == element.Usage && present.UsageIndex == element.UsageIndex)
            return S_OK;
    if (elements.size() + 1 >= MAX_FVF_DECL_SIZE)
        return E_FAIL;
    D3DVERTEXELEMENT9 added = element;
    added.Stream = 0;
    added.Offset = static_cast<WORD>(orvane::platform::d3dx::declaration_stride(elements));
    declaration[elements.size()] = added;
    declaration[elements.size() + 1] = D3DDECL_END;
    return S_OK;
}
