#include "device/d3d/mesh/allocate_hierarchy.h"

#include "device/d3d/app/d3d_app.h"
#include "foundation/log/error_text.h"
#include "foundation/log/log.h"
#include "platform/text/cp932.h"

#include <cmath>
#include <cstring>

using namespace orvane::d3d;
using orvane::platform::d3dx::xfile::data_object_t;
using orvane::platform::d3dx::xfile::data_reader_t;

namespace {

// {DC475F64-B932-4f21-95D2-9254B8D0157D}
constexpr GUID material_name_id = {0xDC475F64, 0xB932, 0x4F21, {0x95, 0xD2, 0x92, 0x54, 0xB8, 0xD0, 0x15, 0x7D}};
// {DC2BED6E-02A4-41C5-98E9-A38269DE0459}
constexpr GUID transform_id = {0xDC2BED6E, 0x02A4, 0x41C5, {0x98, 0xE9, 0xA3, 0x82, 0x69, 0xDE, 0x04, 0x59}};
// {46787183-A277-4CCB-B4FB-FA4ECA5676F6}
constexpr GUID events_id = {0x46787183, 0xA277, 0x4CCB, {0xB4, 0xFB, 0xFA, 0x4E, 0xCA, 0x56, 0x76, 0xF6}};

constexpr float degrees = 0.017453292f;

} // namespace

HRESULT AllocateHierarchy::CreateFrame(const char* name, D3DXFRAME** out)
{
    auto* frame = new frame_t;
    if (name) {
        frame->Name = new char[std::strlen(name) + 1];
        std::strcpy(frame->Name, name);
    }
    D3DXMatrixIdentity(&frame->TransformationMatrix);
    D3DXMatrixIdentity(&frame->combined);
    *out = frame;
    return S_OK;
}

HRESULT AllocateHierarchy::DestroyFrame(D3DXFRAME* frame)
{
    delete[] frame->Name;
    delete static_cast<frame_t*>(frame);
    return S_OK;
}

HRESULT AllocateHierarchy::CreateMeshContainer(const char* name, const D3DXMESHDATA* mesh,
                                               const D3DXMATERIAL* materials, const D3DXEFFECTINSTANCE*,
                                               DWORD material_count, const DWORD* adjacency, ID3DXSkinInfo* skin,
                                               D3DXMESHCONTAINER** out)
{
    *out = nullptr;
    HRESULT result = E_FAIL;
    D3DMesh* container = nullptr;
    if (mesh->Type == D3DXMESHTYPE_MESH) {
        container = new D3DMesh;
        container->name_store = name ? name : "";
        container->Name = container->name_store.data();
        result = container->LoadMaterials(owner_->path.c_str(), materials, material_count);
    }
    if (SUCCEEDED(result)) {
        // The gathered names, when their count matches, replace the '#' names.
        const mesh_material_names_t* listed = names_.empty() ? nullptr : &names_.front();
        for (const mesh_material_names_t& entry : names_)
            if (orvane::platform::text::compare_no_case(entry.mesh, container->name_store) == 0) {
                listed = &entry;
                break;
            }
        if (listed && listed->names.size() == material_count)
            container->material_names = listed->names;
        const std::size_t adjacency_size = std::size_t(mesh->pMesh->GetNumFaces()) * 3;
        container->adjacency_store.assign(adjacency, adjacency + adjacency_size);
        container->pAdjacency = container->adjacency_store.data();
        container->MeshData = *mesh;
        mesh->pMesh->AddRef();
        if (skin) {
            skin->AddRef();
            container->pSkinInfo = skin;
            container->source_mesh = mesh->pMesh;
            mesh->pMesh->AddRef();
            ID3DXMesh* drawn = nullptr;
            result = mesh->pMesh->CloneMeshFVF(mesh->pMesh->GetOptions(), mesh->pMesh->GetFVF(),
                                               D3D_GetDevice(), &drawn);
            if (SUCCEEDED(result)) {
                container->MeshData.pMesh->Release();
                container->MeshData.pMesh = drawn;
                result = container->read_attribute_table();
            }
        }
    }
    if (FAILED(result)) {
        orvane::log_printf("%s: %s", "AllocateHierarchy::CreateMeshContainer", orvane::hresult_text(result));
        if (container)
            DestroyMeshContainer(container);
        return result;
    }
    *out = container;
    return S_OK;
}

HRESULT AllocateHierarchy::DestroyMeshContainer(D3DXMESHCONTAINER* container)
{
    static_cast<D3DMesh*>(container)->Release();
    return S_OK;
}

void AllocateHierarchy::LoadMaterialNames(const orvane::platform::d3dx::xfile::document_t& document)
{
    names_.assign(1, {});
    for (const data_object_t& object : document.objects)
        walk(object);
}

void AllocateHierarchy::walk(const data_object_t& object)
{
    if (object.is("Material")) {
        std::string name = object.name;
        std::vector<std::string>& list = names_.back().names;
        if (name.empty() && names_.front().names.size() > list.size())
            name = names_.front().names[list.size()];
        list.push_back(std::move(name));
        return;
    }
    if (object.is("Mesh"))
        names_.push_back({object.name, {}});
    else if (!object.is("Frame") && !object.is("MeshMaterialList"))
        return;
    for (const data_object_t& child : object.children)
        if (!child.reference)
            walk(child);
}

HRESULT D3DObjLoadUserData::LoadMeshChildData(D3DXMESHCONTAINER* container, const ID3DXFileData* data)
{
    if (!data->is(material_name_id))
        return S_OK;
    auto* mesh = static_cast<D3DMesh*>(container);
    data_reader_t reader(data->data);
    std::uint32_t count;
    if (!reader.u32(count)) {
        orvane::log_printf("%s: %s", "D3DObjLoadUserData::LoadMeshChildData", orvane::hresult_text(E_FAIL));
        return E_FAIL;
    }
    const std::size_t names = std::min<std::size_t>(count, mesh->NumMaterials);
    mesh->material_names.resize(mesh->NumMaterials);
    for (std::size_t i = 0; i < names; ++i)
        if (!reader.string(mesh->material_names[i]))
            break;
    return S_OK;
}

HRESULT D3DObjLoadUserData::LoadTopLevelData(const ID3DXFileData* data)
{
    data_reader_t reader(data->data);
    if (data->is(transform_id)) {
        float v[9];
        if (!reader.floats(v, 9)) {
            orvane::log_printf("%s: %s", "D3DObjLoadUserData::LoadTopLevelData", "damaged transform");
            return S_OK;
        }
        D3DXMATRIX scaling, turn_y, turn_x, turn_z, moving;
        D3DXMatrixScaling(&scaling, v[0], v[1], v[2]);
        D3DXMatrixRotationY(&turn_y, v[4] * degrees);
        D3DXMatrixRotationX(&turn_x, v[3] * degrees);
        D3DXMatrixRotationZ(&turn_z, v[5] * degrees);
        D3DXMatrixTranslation(&moving, v[6], v[7], v[8]);
        owner_->base = scaling * turn_y * turn_x * turn_z * moving;
    } else if (data->is(events_id)) {
        std::string set_name;
        std::uint32_t playback, count;
        if (!reader.string(set_name) || !reader.u32(playback) || !reader.u32(count) || count > reader.left() / 12) {
            orvane::log_printf("%s: %s", "D3DObjLoadUserData::LoadTopLevelData", "damaged animation events");
            return S_OK;
        }
        std::vector<event_record_t> events(count);
        for (event_record_t& event : events)
            reader.u32(event.time) && reader.u32(event.object) && reader.u32(event.sound);
        owner_->SetEvents(set_name.c_str(), playback, events);
    }
    return S_OK;
}
