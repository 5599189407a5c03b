// The merged floor: which pieces merge, their world-space meshes, and the collected copies drawn.
#include "scene/field/merged_floor.h"

#include "device/d3d/app/d3d_app.h"
#include "scene/field/field_map.h"
#include "scene/field/field_material.h"
#include "scene/field/field_scene_pass.h"
#include "scene/field/field_subset_draw.h"
#include "scene/field/xfile_extend.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>
#include <utility>

namespace orvane::scene {

namespace {

using block_t = SMaterialExtendBlock;

// The opaque group's subsets the merged floor draws.
constexpr int merged_group = 1;
constexpr std::uint32_t merged_mask = field_mask::plain_and_see_through;

// A see-through wall: its fade is the mesh's (its settings and vertex alpha), for every copy alike.
bool see_through_wall(const SModelSubset& subset)
{
    return subset.draw == &DrawSeeThroughSubset && subset.update == &UpdateSeeThroughSubset;
}

// What a copy's draw would change from copy to copy: a clock (animation frames, scrolling), the
// camera (turned subsets), the light written into the normals, or an update of its own.
bool subset_merges(SModelSubset& subset, const D3DMesh& container)
{
    const bool wall = see_through_wall(subset);
    if (!wall && subset.draw != &DrawFieldSubset && subset.draw != nullptr)
        return false;
    if ((subset.update && !wall) || DWORD(subset.subset) >= container.NumMaterials)
        return false;
    constexpr std::uint32_t per_copy = block_t::trace1 | block_t::trace2 | block_t::trace3 | block_t::normal_light;
    const SFieldMaterialExtend& settings = field_settings_of(subset);
    return !(subset.mask & per_copy) && settings.anime_frames.empty() && settings.scroll_mode == 0;
}

// A faded wall draws in a later group until it stands again: its piece is made with its own group.
bool drawn_by_merged_floor(SModelSubset& subset)
{
    const std::int32_t group = see_through_wall(subset) ? field_settings_of(subset).group : subset.group;
    return !subset.vertex_indices.empty() && group == merged_group && (subset.mask & merged_mask) != 0;
}

// Positions, normals, tangents and binormals are three floats; a layout with them in another
// form is not transformed here.
bool layout_merges(const ID3DXMesh& mesh)
{
    for (const D3DVERTEXELEMENT9& element : mesh.elements()) {
        if (element.Stream != 0)
            return false;
        switch (element.Usage) {
        case D3DDECLUSAGE_POSITIONT: return false;
        case D3DDECLUSAGE_POSITION:
        case D3DDECLUSAGE_NORMAL:
        case D3DDECLUSAGE_TANGENT:
        case D3DDECLUSAGE_BINORMAL:
            if (element.Type != D3DDECLTYPE_FLOAT3)
                return false;
            break;
        default: break;
        }
    }
    return true;
}

// Turns and moves only: normals then keep their length and the lighting of the world-space copy
// is the placed one's.
bool rigid(const D3DXMATRIX& m)
{
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            const float dot = m(i, 0) * m(j, 0) + m(i, 1) * m(j, 1) + m(i, 2) * m(j, 2);
            if (std::fabs(dot - (i == j ? 1.0f : 0.0f)) > 1e-4f)
                return false;
        }
    return true;
}

// Calls `visit(frame, container)` for every container below the frame; false ends the walk.
template <class Visit>
bool each_container(d3d::frame_t* frame, const Visit& visit)
{
    for (; frame; frame = static_cast<d3d::frame_t*>(frame->pFrameSibling)) {
        for (auto* container = static_cast<D3DMesh*>(frame->pMeshContainer); container;
             container = static_cast<D3DMesh*>(container->pNextMeshContainer))
            if (!visit(frame, container))
                return false;
        if (!each_container(static_cast<d3d::frame_t*>(frame->pFrameFirstChild), visit))
            return false;
    }
    return true;
}

// A model whose opaque subsets all draw the same in every copy, placed rigidly, with at least one.
bool model_merges(CModel& model)
{
    if (!(model.flags & CModel::field_part) || (model.flags & CModel::mirrored) || !model.mesh || !model.mesh->root ||
        model.mesh->controller)
        return false;
    model.PlaceFrames();
    bool any = false;
    const bool merges = each_container(model.mesh->root, [&](d3d::frame_t* frame, D3DMesh* container) {
        std::vector<SModelSubset>* subsets = subsets_of(container);
        if (!subsets)
            return true;
        for (SModelSubset& subset : *subsets) {
            if (!drawn_by_merged_floor(subset))
                continue;
            if (container->pSkinInfo || !container->drawn_mesh() || container->attributes.empty() ||
                !layout_merges(*container->drawn_mesh()) || !rigid(frame->combined) || !subset_merges(subset, *container))
                return false;
            any = true;
        }
        return true;
    });
    return merges && any;
}

std::uint32_t read_index(const ID3DXMesh& mesh, std::size_t at)
{
    if (mesh.GetOptions() & D3DXMESH_32BIT) {
        std::uint32_t index;
        std::memcpy(&index, mesh.index_data() + at * 4, 4);
        return index;
    }
    std::uint16_t index;
    std::memcpy(&index, mesh.index_data() + at * 2, 2);
    return index;
}

// The subset's faces as indices into its own vertex list (`vertex_indices`).
std::vector<std::uint32_t> subset_faces(const D3DMesh& container, const SModelSubset& subset)
{
    const ID3DXMesh& mesh = *container.drawn_mesh();
    const std::vector<std::uint32_t>& vertices = subset.vertex_indices;
    std::vector<std::uint32_t> faces;
    for (const D3DXATTRIBUTERANGE& range : container.attributes) {
        if (range.AttribId != DWORD(subset.subset))
            continue;
        for (std::size_t corner = std::size_t(range.FaceStart) * 3;
             corner < (std::size_t(range.FaceStart) + range.FaceCount) * 3; ++corner) {
            const std::uint32_t index = read_index(mesh, corner);
            const auto found = std::lower_bound(vertices.begin(), vertices.end(), index);
            if (found == vertices.end() || *found != index)
                return {};
            faces.push_back(std::uint32_t(found - vertices.begin()));
        }
    }
    return faces;
}

// An empty mesh of the source's layout for the copies' vertices and faces; null when none is made
// (the copies then draw themselves).
ID3DXMesh* make_merged_mesh(ID3DXMesh& source, DWORD faces, DWORD vertices)
{
    IDirect3DDevice9* device = nullptr;
    if (FAILED(source.GetDevice(&device)))
        return nullptr;
    ID3DXMesh* mesh = nullptr;
    constexpr DWORD options = D3DXMESH_32BIT | D3DXMESH_IB_DYNAMIC;
    HRESULT result;
    if (source.GetFVF()) {
        result = D3DXCreateMeshFVF(faces, vertices, options, source.GetFVF(), device, &mesh);
    } else {
        D3DVERTEXELEMENT9 declaration[MAX_FVF_DECL_SIZE];
        source.GetDeclaration(declaration);
        result = D3DXCreateMesh(faces, vertices, options, declaration, device, &mesh);
    }
    device->Release();
    return SUCCEEDED(result) ? mesh : nullptr;
}

// Copy `copy`'s vertices of the subset, placed by `placement`, into the merged mesh.
void write_copy_vertices(merged_piece_t& piece, std::uint32_t copy, const D3DXMATRIX& placement)
{
    const ID3DXMesh& source = *piece.container->drawn_mesh();
    const std::size_t stride = source.GetNumBytesPerVertex();
    std::byte* out = piece.mesh->vertex_data() + std::size_t(copy) * piece.copy_vertices * stride;
    for (const std::uint32_t index : piece.subset->vertex_indices) {
        std::memcpy(out, source.vertex_data() + std::size_t(index) * stride, stride);
        for (const D3DVERTEXELEMENT9& element : source.elements()) {
            if (element.Usage != D3DDECLUSAGE_POSITION && element.Usage != D3DDECLUSAGE_NORMAL &&
                element.Usage != D3DDECLUSAGE_TANGENT && element.Usage != D3DDECLUSAGE_BINORMAL)
                continue;
            D3DXVECTOR3 value;
            std::memcpy(&value, out + element.Offset, sizeof value);
            if (element.Usage == D3DDECLUSAGE_POSITION)
                D3DXVec3TransformCoord(&value, &value, &placement);
            else
                D3DXVec3TransformNormal(&value, &value, &placement);
            std::memcpy(out + element.Offset, &value, sizeof value);
        }
        out += stride;
    }
    D3DXVec3TransformCoord(&piece.centres[copy], &piece.subset->centre, &placement);
}

// A wall's fade writes the alpha of its vertex colours into the mesh it is made of: the copies take
// it when it changed.
void take_wall_alpha(merged_piece_t& piece)
{
    const ID3DXMesh& source = *piece.container->drawn_mesh();
    const int colour = platform::d3dx::element_offset(source.elements(), D3DDECLUSAGE_COLOR, 0);
    if (!see_through_wall(*piece.subset) || colour < 0)
        return;
    const std::size_t stride = source.GetNumBytesPerVertex(), alpha = std::size_t(colour) + 3;
    const std::vector<std::uint32_t>& vertices = piece.subset->vertex_indices;
    const ID3DXMesh& merged = *piece.mesh;
    if (merged.vertex_data()[alpha] == source.vertex_data()[vertices[0] * stride + alpha])
        return;
    std::byte* out = piece.mesh->vertex_data() + alpha;
    for (std::size_t copy = 0; copy < piece.centres.size(); ++copy)
        for (const std::uint32_t index : vertices) {
            *out = source.vertex_data()[index * stride + alpha];
            out += stride;
        }
}

// Writes the collected copies' faces into the mesh, unless it holds them already.
void write_collected_faces(merged_piece_t& piece)
{
    if (piece.collected == piece.written)
        return;
    const std::size_t per_copy = piece.copy_indices.size();
    auto* out = reinterpret_cast<std::uint32_t*>(piece.mesh->index_data());
    for (const std::uint32_t copy : piece.collected) {
        const std::uint32_t base = copy * piece.copy_vertices;
        for (std::size_t i = 0; i < per_copy; ++i)
            out[i] = base + piece.copy_indices[i];
        out += per_copy;
    }
    piece.written = piece.collected;
}

} // namespace

merged_piece_t::merged_piece_t(merged_piece_t&& other) noexcept
    : frame(other.frame),
      container(other.container),
      subset(other.subset),
      mesh(std::exchange(other.mesh, nullptr)),
      copy_vertices(other.copy_vertices),
      copy_indices(std::move(other.copy_indices)),
      centres(std::move(other.centres)),
      collected(std::move(other.collected)),
      written(std::move(other.written)),
      first_collected(other.first_collected),
      nearest(other.nearest)
{
}

merged_piece_t::~merged_piece_t()
{
    if (mesh)
        mesh->Release();
}

merged_floor_t& merged_floor()
{
    // Never destroyed: its meshes are let go with the last field map, while the device lives.
    static merged_floor_t& floor = *new merged_floor_t;
    return floor;
}

void merged_floor_t::clear()
{
    // The models may be gone: their places are checked against the copies when asked.
    pieces_.clear();
    copies_.clear();
    touched_.clear();
    stale_ = true;
}

void merged_floor_t::refresh()
{
    if (stale_ && !CFieldMap::Registry().empty())
        rebuild();
}

void merged_floor_t::rebuild()
{
    stale_ = false;
    pieces_.clear();
    copies_.clear();
    std::vector<CModel*>& registry = model_layer().registry;
    // The models that merge, by mesh object, the meshes in the order of their first model.
    std::vector<std::vector<CModel*>> by_mesh;
    std::unordered_map<const D3DObject*, std::size_t> mesh_slots;
    for (CModel* model : registry) {
        model->merged_copy = -1;
        if (!model_merges(*model))
            continue;
        const auto [slot, added] = mesh_slots.try_emplace(model->mesh, by_mesh.size());
        if (added)
            by_mesh.emplace_back();
        by_mesh[slot->second].push_back(model);
    }
    for (const std::vector<CModel*>& models : by_mesh) {
        // A mesh placed once gains nothing.
        if (models.size() < 2)
            continue;
        const auto first_piece = std::uint32_t(pieces_.size());
        const auto copies = std::uint32_t(models.size());
        const bool made = each_container(models.front()->mesh->root, [&](d3d::frame_t* frame, D3DMesh* container) {
            std::vector<SModelSubset>* subsets = subsets_of(container);
            for (std::size_t i = 0; subsets && i < subsets->size(); ++i) {
                SModelSubset& subset = (*subsets)[i];
                if (!drawn_by_merged_floor(subset))
                    continue;
                merged_piece_t piece;
                piece.frame = frame;
                piece.container = container;
                piece.subset = &subset;
                piece.copy_vertices = std::uint32_t(subset.vertex_indices.size());
                piece.copy_indices = subset_faces(*container, subset);
                const auto faces = DWORD(piece.copy_indices.size() / 3 * copies);
                if (piece.copy_indices.empty() ||
                    !(piece.mesh = make_merged_mesh(*container->drawn_mesh(), faces, piece.copy_vertices * copies)))
                    return false;
                piece.centres.resize(copies);
                piece.collected.reserve(copies);
                piece.written.reserve(copies);
                pieces_.push_back(std::move(piece));
            }
            return true;
        });
        if (!made) {
            while (pieces_.size() > first_piece)
                pieces_.pop_back();
            continue;
        }
        const auto piece_count = std::uint32_t(pieces_.size()) - first_piece;
        for (std::uint32_t copy = 0; copy < copies; ++copy) {
            CModel* model = models[copy];
            model->PlaceFrames();
            for (std::uint32_t p = first_piece; p < first_piece + piece_count; ++p)
                write_copy_vertices(pieces_[p], copy, pieces_[p].frame->combined);
            model->merged_copy = std::int32_t(copies_.size());
            copies_.push_back({model, model->mesh, first_piece, piece_count, copy, model->local, model->world});
        }
    }
    touched_.clear();
    touched_.reserve(pieces_.size());
}

bool merged_floor_t::collect(CModel& model, int group, int layer, std::uint32_t mask, void* user,
                             const D3DXMATRIX& view)
{
    // The merged pieces hold every subset a draw of their group under a mask within theirs draws.
    const auto slot = std::size_t(model.merged_copy);
    if (group != merged_group || (mask & ~merged_mask) != 0 || model.merged_copy < 0 || slot >= copies_.size() || copies_[slot].model != &model)
        return false;
    const copy_t& copy = copies_[slot];
    if (copy.mesh != model.mesh || std::memcmp(&copy.local, &model.local, sizeof copy.local) != 0 ||
        std::memcmp(&copy.world, &model.world, sizeof copy.world) != 0) {
        // Moved since the floor was merged: it draws itself until the floor is merged again.
        stale_ = true;
        return false;
    }
    if (model.draw_hook && model.draw_hook(&model, 1, group, layer, mask, user, model.hook_value) != 0)
        return true;
    for (std::uint32_t p = copy.first_piece; p < copy.first_piece + copy.piece_count; ++p) {
        merged_piece_t& piece = pieces_[p];
        const SModelSubset& subset = *piece.subset;
        if (subset.group != group || subset.layer != layer || !(subset.mask & mask))
            continue;
        const float depth = ViewDepth(piece.centres[copy.copy], view);
        if (piece.collected.empty()) {
            touched_.push_back(p);
            piece.first_collected = &model;
            piece.nearest = depth;
        } else {
            piece.nearest = std::min(piece.nearest, depth);
        }
        piece.collected.push_back(copy.copy);
    }
    if (model.draw_hook)
        model.draw_hook(&model, 0, group, layer, mask, user, model.hook_value);
    return true;
}

void merged_floor_t::draw_collected(int group, int layer, std::uint32_t mask, void* user)
{
    if (touched_.empty())
        return;
    // Nearest first, equal depths in the pieces' own order (made mesh by mesh): a fixed order
    // without the sort buffer a stable sort would take.
    std::sort(touched_.begin(), touched_.end(), [this](std::uint32_t a, std::uint32_t b) {
        return pieces_[a].nearest < pieces_[b].nearest || (!(pieces_[b].nearest < pieces_[a].nearest) && a < b);
    });
    model_layer_t& state = model_layer();
    D3DXMATRIX identity;
    D3DXMatrixIdentity(&identity);
    for (const std::uint32_t p : touched_) {
        merged_piece_t& piece = pieces_[p];
        take_wall_alpha(piece);
        write_collected_faces(piece);
        // The vertices of the copies drawn, from the lowest to the highest.
        const auto [low, high] = std::minmax_element(piece.written.begin(), piece.written.end());
        const D3DXATTRIBUTERANGE range{DWORD(piece.subset->subset), 0,
                                       DWORD(piece.written.size() * piece.copy_indices.size() / 3),
                                       *low * piece.copy_vertices, (*high + 1 - *low) * piece.copy_vertices};
        piece.mesh->SetAttributeTable(&range, 1);
        state.group = group;
        state.layer = layer;
        state.mask = mask;
        state.user = user;
        D3D_SetTransform(D3DTS_WORLD, &identity);
        state.merged_mesh = piece.mesh;
        SModelSubset& subset = *piece.subset;
        if (!subset.draw || subset.draw(piece.first_collected, piece.frame, piece.container, &subset, user) == 0)
            DrawSubsetPlainly(piece.container, subset);
        state.merged_mesh = nullptr;
        piece.collected.clear();
    }
    touched_.clear();
}

} // namespace orvane::scene
