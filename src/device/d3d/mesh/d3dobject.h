#pragma once
// Mesh objects loaded from X files: a frame hierarchy with mesh containers, materials with
// textures and names, skinning, an animation controller with cross-fades and event tables, a
// world transform, drawing, vertex alpha and duplication.
#include "platform/d3dx/d3dx_hierarchy.h"
#include "platform/sys/critical_section.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class D3DMesh;
class D3DObject;
class D3DTexture;
namespace orvane {
class DSSound;
}

namespace orvane::d3d {

// A frame of a mesh object: the D3DX members, a count and the combined matrix.
struct alignas(16) frame_t : D3DXFRAME {
    LONG refcount = 1;
    D3DXMATRIXA16 combined;
};

// One animation event; a pointer to it is a pointer to its object word, which is what the
// callback keys carry. An object word of 0 marks a sound event.
struct object_event_t {
    DWORD object = 0;
    DSSound* sound = nullptr; // the sound of a sound event, made at load time
    DWORD time = 0;           // in the set's source ticks
};

// An event as the file stores it.
struct event_record_t {
    DWORD time = 0;
    DWORD object = 0;
    DWORD sound = 0; // the sound number of a sound event
};

// The events of one animation set. Shared by an object and its duplicates, since their callback
// keys point into it; the sounds go with the last owner.
struct event_table_t {
    event_table_t() = default;
    event_table_t(const event_table_t&) = delete;
    event_table_t& operator=(const event_table_t&) = delete;
    ~event_table_t();

    DWORD playback = 0; // D3DXPLAYBACK_TYPE
    std::vector<object_event_t> events;
};

// Guards the object and mesh-container lists.
CRITICAL_SECTION& object_lock();
void register_mesh(D3DMesh* mesh);
// Animation-set names are looked up lower-cased.
std::string set_name_key(std::string_view set_name);
void unregister_mesh(D3DMesh* mesh);

} // namespace orvane::d3d

// What the model layer keeps on a mesh object or a mesh container; it goes with its owner.
class D3DModelData {
public:
    virtual ~D3DModelData() = default;
};

// A mesh container with the program's own members.
class D3DMesh : public D3DXMESHCONTAINER {
public:
    D3DMesh();
    D3DMesh(const D3DMesh&) = delete;
    D3DMesh& operator=(const D3DMesh&) = delete;

    LONG AddRef();
    LONG Release();

    // Copies the materials (ambient = diffuse) and loads their textures from the folder of
    // `texture_base` (kept as the container's when given); a "name#material.ext" texture name
    // gives the material its name.
    HRESULT LoadMaterials(const char* texture_base, const D3DXMATERIAL* materials, DWORD count);
    // The file a material's texture is loaded from: its name without the "#material" part, in
    // the folder of `texture_base`; empty when the material has none.
    std::string texture_path(DWORD material) const;
    HRESULT SetAlpha(int alpha);
    // Skinned containers are drawn in object space, others with their frame's combined matrix.
    static void SetWorldTransform(const orvane::d3d::frame_t* frame, const D3DMesh* container);
    // A copy for a duplicated object: meshes and skin cloned, textures shared, bone links empty.
    HRESULT Clone(D3DMesh** out) const;

    LONG refcount = 1;
    std::string texture_base;
    int alpha = 255;
    std::vector<D3DCOLOR> saved_colors;
    std::vector<std::string> material_names;
    std::vector<D3DTexture*> textures;  // one count each
    std::vector<D3DTexture*> textures2; // second-layer textures, one count each when set
    std::vector<DWORD> at_flags;
    ID3DXMesh* source_mesh = nullptr;
    DWORD attribute_count = 0;
    std::vector<D3DXATTRIBUTERANGE> attributes;
    std::vector<const D3DXMATRIX*> bone_matrices;
    // The model layer's: how many models prepared the container, their subset records and one
    // zero-filled integer per material.
    LONG model_users = 0;
    std::unique_ptr<D3DModelData> model_subsets;
    std::vector<std::int32_t> material_words;

    // Storage behind the D3DX members.
    std::string name_store;
    std::vector<D3DXMATERIAL> material_store;
    std::vector<std::string> texture_file_store;
    std::vector<DWORD> adjacency_store;

    // The mesh skinning writes into and drawing reads: the drawn mesh.
    ID3DXMesh* drawn_mesh() const { return MeshData.pMesh; }
    HRESULT read_attribute_table();

private:
    ~D3DMesh();
    HRESULT add_colour_element();
};

class D3DObjectHandler final : public ID3DXAnimationCallbackHandler {
public:
    explicit D3DObjectHandler(D3DObject* owner) : owner_(owner) {}
    HRESULT HandleCallback(UINT track, void* data) override;

private:
    D3DObject* owner_;
};

// `data` is the event's object word, or null at a set's end key; `user` is the owner's value
// (wide enough for a pointer).
using D3DObjectEventCallback = void (*)(D3DObject* object, const char* set_name, void* data, std::uintptr_t user);
using D3DObjectReleaseCallback = void (*)(D3DObject* object, DWORD user);

class alignas(16) D3DObject {
public:
    // flags
    static constexpr DWORD rebuild_world = 0x1;
    static constexpr DWORD advance_always = 0x2;
    static constexpr DWORD recompute_frames = 0x4;
    static constexpr DWORD sets_compressed = 0x1000000;
    // The animation mode in the top four bits: a set repeats, or plays once and stops on its
    // last pose (for sets without an event table).
    static constexpr DWORD animation_mode_mask = 0xF0000000;
    static constexpr DWORD animation_loop = 0;
    static constexpr DWORD animation_once = 0x10000000;

    D3DObject();
    D3DObject(const D3DObject&) = delete;
    D3DObject& operator=(const D3DObject&) = delete;

    LONG AddRef();
    LONG Release();
    HRESULT Load(const char* path);
    HRESULT LoadObject(const char* path);
    // Loads from bytes already read; `path` names the file (texture base, log lines).
    HRESULT LoadObjectFromMemory(const char* path, const void* bytes, DWORD size);
    HRESULT SetName(const char* text);

    LONG UpdateTransform(double elapsed);
    LONG AdvanceAnimation(double elapsed);
    HRESULT SetAnimation(int index, double blend);
    HRESULT AssignEvent();
    HRESULT HandleEvent(UINT track, void* data);
    int FindAnimation(const char* name) const;
    double GetAnimationPeriod(int index) const;
    HRESULT Render();
    int SetAlpha(int alpha);
    D3DObject* Duplicate() const;
    // Makes `events` on first use; a set that already has a table keeps it.
    void SetEvents(const char* set_name, DWORD playback, const std::vector<orvane::d3d::event_record_t>& events);

    LONG refcount = 1;
    DWORD flags = advance_always | recompute_frames;
    std::string name;
    std::string path;
    ID3DXAnimationController* controller = nullptr;
    double time = 0;
    DWORD track = 0;
    DWORD set_count = 0;
    std::unordered_map<std::string, DWORD> set_names;
    DWORD track_active[2] = {0, 0};
    D3DXVECTOR3 position{0, 0, 0};
    D3DXVECTOR3 scale{1, 1, 1};
    D3DXVECTOR3 rotation{0, 0, 0};
    std::unique_ptr<std::map<std::string, std::shared_ptr<orvane::d3d::event_table_t>>> events;
    std::unique_ptr<D3DObjectHandler> handler;
    D3DObjectEventCallback event_callback = nullptr;
    std::uintptr_t event_user = 0;
    int current_set = -1;
    double current_period = 0;
    orvane::d3d::frame_t* root = nullptr;
    D3DXMATRIXA16 base;
    D3DXMATRIXA16 world;
    // The model layer's bounds of the object, made by the first model that loads it.
    std::unique_ptr<D3DModelData> model_block;
    D3DObjectReleaseCallback release_callback = nullptr;
    DWORD release_user = 0;

private:
    ~D3DObject();
    void fill_set_names();
    HRESULT link_bones();
};

HRESULT D3D_CreateObjectFromFile(D3DObject** out, const char* path);
D3DObject* D3D_FindObject(const char* name);
orvane::d3d::frame_t* D3D_FindFrameBySuffix(orvane::d3d::frame_t* frame, const char* suffix);
int D3D_FindDeclElement(const ID3DXMesh* mesh, BYTE usage, BYTE usage_index);
HRESULT D3D_AddDeclElement(D3DVERTEXELEMENT9* declaration, const D3DVERTEXELEMENT9& element);
void D3D_UpdateFrameMatrices(orvane::d3d::frame_t* frame, const D3DXMATRIX* parent);

namespace orvane::d3d {

// The live objects and mesh containers, for shutdown and the tests.
std::size_t live_object_count();
std::size_t live_mesh_count();
// Releases every object, then every container left (after the skinning pool has stopped).
void release_all_objects();

} // namespace orvane::d3d
