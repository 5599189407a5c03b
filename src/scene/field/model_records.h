#pragma once
// The records the model layer keeps on shared mesh objects and their containers: the bounds of
// a mesh object and one subset record per material of a container, which the material hook
// fills with the group, layer and mask the subset is drawn under.
#include "device/d3d/mesh/d3dobject.h"
#include "scene/field/xfile_extend.h"

#include <array>
#include <cfloat>
#include <cstdint>
#include <memory>
#include <vector>

namespace orvane::scene {

class CModel;
struct SModelSubset;

inline constexpr int model_group_count = 32;

// Per mesh object, made by the first model that loads it.
struct SModelBounds : D3DModelData {
    SModelBounds() { layers.fill(-1); }

    D3DXVECTOR3 minimum{FLT_MAX, FLT_MAX, FLT_MAX};
    D3DXVECTOR3 maximum{-FLT_MAX, -FLT_MAX, -FLT_MAX};
    D3DXVECTOR3 centre{0, 0, 0};
    float radius = 0;
    // Highest layer of any subset of each group, -1 for an empty group.
    std::array<std::int32_t, model_group_count> layers;
    // Some subset is water that reads the water views (the reflection, the view under it), and
    // the largest ripple it reads them with, as a share of the target.
    bool water = false;
    float water_wave = 0;
};

using model_update_callback_t = HRESULT (*)(CModel* model, d3d::frame_t* frame, D3DMesh* container,
                                            SModelSubset* subset, void* user, double elapsed);
// Non-zero: the callback drew the subset itself.
using model_draw_callback_t = int (*)(CModel* model, d3d::frame_t* frame, D3DMesh* container, SModelSubset* subset,
                                      void* user);
// Fills a subset record while a mesh is prepared; a negative result stops the preparation.
using material_hook_t = HRESULT (*)(CModel* model, d3d::frame_t* frame, D3DMesh* container, SModelSubset* subset,
                                    void* user);

// What a material hook hangs on a subset; deleted with the subset records.
class subset_extension_t {
public:
    virtual ~subset_extension_t() = default;
    // The material text's settings the subset draws under, or null for none.
    virtual const SCommonMaterialExtend* common() const { return nullptr; }
};

struct SModelSubset {
    std::int32_t subset = 0; // the material (attribute) index in the container
    std::int32_t group = 1;
    std::int32_t layer = 0;
    std::uint32_t mask = 0;
    // The distinct vertices of the subset's faces, ascending; none: never drawn or updated.
    std::vector<std::uint32_t> vertex_indices;
    D3DXVECTOR3 centre{0, 0, 0};
    model_update_callback_t update = nullptr;
    model_draw_callback_t draw = nullptr;
    std::array<std::uint32_t, 3> hook_words{};
    std::unique_ptr<subset_extension_t> owned;
};

// The subset records of one container, in material order.
struct model_subsets_t : D3DModelData {
    std::vector<SModelSubset> records;
};

// The subset records of a container, or null before a model prepared it.
std::vector<SModelSubset>* subsets_of(D3DMesh* container);
// The bounds of a mesh object, or null before a model loaded it.
SModelBounds* bounds_of(D3DObject* object);

// One subset collected for sorted drawing: its centre in view space, where it is, and its place
// in the collection (which orders equal depths).
struct SModelSortEntry {
    D3DXVECTOR3 position;
    CModel* model;
    d3d::frame_t* frame;
    D3DMesh* container;
    SModelSubset* subset;
    std::uint32_t order = 0;
};

// The user value of a sorted collection: the list the subsets go to and the view they are
// measured in.
struct SModelSortContext {
    std::vector<SModelSortEntry> entries;
    D3DXMATRIX view;
};

} // namespace orvane::scene
