#pragma once
// The floor's still pieces merged: the copies of one mesh that field maps placed on the floor are
// drawn by the opaque group as one mesh a subset, their vertices in world space, instead of one
// draw a copy and subset. Each copy is still tested in each view, drawn only with its `drawn`
// flag and goes through its draw hook; before each draw the merged mesh gets the faces of the
// copies collected for it, nearest first. The meshes are made when the floor's pieces came or went
// (at the first draw after that), never in a steady frame.
#include "scene/field/model.h"

#include <cstdint>
#include <vector>

namespace orvane::scene {

// One subset of a mesh merged over every copy of the mesh.
struct merged_piece_t {
    merged_piece_t() = default;
    merged_piece_t(const merged_piece_t&) = delete;
    merged_piece_t& operator=(const merged_piece_t&) = delete;
    merged_piece_t(merged_piece_t&& other) noexcept;
    merged_piece_t& operator=(merged_piece_t&&) = delete;
    ~merged_piece_t();

    d3d::frame_t* frame = nullptr;
    D3DMesh* container = nullptr;
    SModelSubset* subset = nullptr;
    // Copy after copy, `copy_vertices` each, in the source mesh's layout; indices 32-bit.
    ID3DXMesh* mesh = nullptr;
    std::uint32_t copy_vertices = 0;
    // The faces of one copy, as indices into that copy's vertices.
    std::vector<std::uint32_t> copy_indices;
    // The world-space centre of the subset in each copy, which orders the pieces of a layer.
    std::vector<D3DXVECTOR3> centres;
    // The copies collected for the next draw, in their order, and those the mesh's faces hold.
    std::vector<std::uint32_t> collected;
    std::vector<std::uint32_t> written;
    CModel* first_collected = nullptr;
    float nearest = 0;
};

class merged_floor_t {
public:
    // Makes the merged meshes again when the floor's pieces changed since they were made.
    void refresh();
    void mark_stale() { stale_ = true; }
    // Lets the merged meshes go (the last field map went).
    void clear();

    // Collects the model's merged subsets of the group's layer under the mask for `draw_collected`,
    // through its draw hook; false when the model is not merged (it draws itself).
    bool collect(CModel& model, int group, int layer, std::uint32_t mask, void* user, const D3DXMATRIX& view);
    // Draws the pieces collected since the last call, the one with the nearest copy first.
    void draw_collected(int group, int layer, std::uint32_t mask, void* user);

    const std::vector<merged_piece_t>& pieces() const { return pieces_; }

private:
    // A model placed in the merged floor: its pieces, its copy number in them and what it was
    // placed with.
    struct copy_t {
        CModel* model;
        D3DObject* mesh;
        std::uint32_t first_piece, piece_count, copy;
        D3DXMATRIX local, world;
    };
    void rebuild();

    std::vector<merged_piece_t> pieces_;
    std::vector<copy_t> copies_;
    std::vector<std::uint32_t> touched_;
    bool stale_ = true;
};

// The process's merged floor (main thread only).
merged_floor_t& merged_floor();

} // namespace orvane::scene
