#pragma once
// A placed instance of an X-file mesh: one reference to a shared mesh object, its own clock and
// matrices, drawn group by group and layer by layer from the subset records the material hook
// filled. Every live model is in one registry, in construction order.
#include "core/layer3d_ports.h"
#include "scene/field/mesh_boxes.h"
#include "scene/field/model_records.h"

#include <array>
#include <climits>
#include <cstdint>
#include <vector>

namespace orvane::scene {

// Called before (phase 1) and after (phase 0) a model draws; non-zero before drawing skips it.
using model_draw_hook_t = int (*)(CModel* model, int phase, int group, int layer, std::uint32_t mask, void* user,
                                  void* hook_value);

inline constexpr int all_layers = INT_MAX;

class alignas(16) CModel : public core::field_model_t {
public:
    // `field_part`: loaded by a field map as a piece of the floor (a puppet's model is not one),
    // which the opaque group draws nearest first before the other models.
    enum flag_t : std::uint8_t { drawn = 0x1, animated = 0x2, clock_locked = 0x4, mirrored = 0x8, field_part = 0x10 };

    CModel();
    CModel(const CModel&) = delete;
    CModel& operator=(const CModel&) = delete;
    ~CModel() override;

    LONG AddRef() { return ++refcount; }
    // At zero the model destroys itself.
    LONG Release();

    // Shares a loaded mesh object of the file's name, or loads the file; the material hook fills
    // the subset records of a mesh object's first load, with `context` as its user value.
    HRESULT Load(const char* path, void* context, const D3DXMATRIX* placement, bool unique,
                 material_hook_t hook = nullptr);
    HRESULT Update(double elapsed, void* context);
    // Advances every animated model on the model clock; always 0.
    static int UpdateAll(double elapsed, void* context);
    static void UpdateGroupLayerTable();
    // Recomputes the layer table when models came or went since it was last made; made and
    // destroyed models only mark it, so a floor of many models comes and goes in linear time.
    static void RefreshGroupLayerTable();
    void SetMatrix(const D3DXMATRIX& world);
    HRESULT SetAnimation(int index, double transition);
    bool IsInView() const;
    // The subsets of one group under the mask; `all_layers` draws every layer in ascending order.
    HRESULT Draw(int group, int layer, std::uint32_t mask, void* user);
    // Appends the subsets of the current pass to the sorting context (the current user value).
    void CollectSorted();
    // Root matrix = local x world, and the frame matrices below it.
    void PlaceFrames();

    // core::field_model_t
    void clear_draw_hook() override;
    void hook_to_layer(core::has_3d_implement_t& layer) override;
    bool has_animation() const override;
    HRESULT set_animation(int set, double blend) override { return SetAnimation(set, blend); }
    const char* object_name() const override;

    LONG refcount = 1;
    D3DObject* mesh = nullptr;
    D3DXMATRIXA16 world;
    D3DXMATRIXA16 local;
    double local_time = 0;
    double speed = 1.0;
    std::uint8_t flags = drawn | animated;
    model_draw_hook_t draw_hook = nullptr;
    void* hook_value = nullptr;
    // Its place among the merged floor's copies (merged_floor.h), -1 for none.
    std::int32_t merged_copy = -1;

private:
    // What the view test reads besides the model's bounds and matrices. The same inputs give the
    // same answer, so a model keeps its answers for the last few views it was tested in: drawn
    // layer after layer, and again after the passes in other views (the shadow casters' light,
    // the water views), it is tested once in each view while it stays where it is.
    struct view_test_inputs_t {
        std::uint64_t camera_key = 0;
        DWORD fog = 0, fog_end = 0;
        float near_z = 0, far_z = 0, margin = 0;
        bool operator==(const view_test_inputs_t&) const = default;
    };
    struct view_answer_t {
        view_test_inputs_t inputs;
        bool in_view = false;
    };
    static constexpr std::size_t kept_view_answers = 8;
    bool test_view(const SModelBounds& bounds, const view_test_inputs_t& inputs) const;

    HRESULT draw_frames(d3d::frame_t* frame);
    void collect_frames(d3d::frame_t* frame, std::vector<SModelSortEntry>& entries, const D3DXMATRIX& view);

    // The bounds and matrices the kept answers were worked out with.
    mutable const SModelBounds* tested_bounds_ = nullptr;
    mutable D3DXMATRIX tested_local_{}, tested_world_{};
    mutable std::array<view_answer_t, kept_view_answers> view_answers_{};
    mutable std::uint8_t view_answer_count_ = 0, next_view_answer_ = 0;
};

// The model layer's process-wide state (main thread only).
struct model_layer_t {
    model_layer_t() { layers.fill(-1); }

    std::vector<CModel*> registry;
    double clock = 0;
    // Non-zero while UpdateAll runs.
    int update_nesting = 0;
    // The current pass.
    int group = 0;
    int layer = 0;
    std::uint32_t mask = 0;
    void* user = nullptr;
    double update_elapsed = 0;
    // The hook of the load in progress.
    material_hook_t material_hook = nullptr;
    void* material_user = nullptr;
    // While the merged floor draws a piece: the mesh its faces come from instead of the container's.
    ID3DXMesh* merged_mesh = nullptr;
    // Highest layer of each group over every registered model; read through
    // `CModel::RefreshGroupLayerTable` once `layers_stale` is set.
    std::array<std::int32_t, model_group_count> layers;
    bool layers_stale = false;
};
model_layer_t& model_layer();

// Waits for pending skinning jobs, or passes once through the skinning lock, before meshes are touched.
void WaitForSkinning();
// The mesh a subset of the container is drawn from: the container's, or the merged floor's piece
// being drawn.
ID3DXMesh* DrawnMeshOf(const D3DMesh* container);
// A subset drawn the model layer's own way: its material, its base texture on stage 0, the mesh.
HRESULT DrawSubsetPlainly(D3DMesh* container, const SModelSubset& subset);

} // namespace orvane::scene
