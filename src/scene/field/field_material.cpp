// The material hook of field loads: each subset's block, group, flags and callbacks, and what
// the load context learns of the field's features and water.
#include "scene/field/field_material.h"

#include "device/d3d/app/d3d_app.h"
#include "device/d3d/resources/file_name_part.h"
#include "platform/d3d9/formats.h"
#include "scene/field/field_material_textures.h"
#include "scene/field/field_subset_draw.h"
#include "scene/field/mesh_boxes.h"
#include "scene/field/model.h"
#include "scene/field/shader_caps.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace orvane::scene {

namespace {

using block_t = SMaterialExtendBlock;

// Only the shaders draw these.
constexpr std::uint32_t pixel_shader_flags = block_t::reflection | block_t::normal_map | block_t::cube_map |
                                             block_t::water_second_value | field_feature::shadow_caster |
                                             field_feature::shadow_receiver;
constexpr std::uint32_t vertex_shader_flags =
    block_t::reflection | block_t::normal_map | block_t::cube_map | block_t::water_second_value;
// Reported to the load context as they are.
constexpr std::uint32_t reported_flags =
    block_t::reflection | block_t::second_layer | block_t::bump | block_t::normal_map | block_t::cube_map;

// The block of the material's name, else of its texture's file name, else none.
const block_t* find_block(const CXFileExtend* extension, const D3DMesh& container, DWORD material)
{
    if (!extension)
        return nullptr;
    if (material < container.material_names.size())
        if (const block_t* block = extension->FindBlock(block_t::by_material, container.material_names[material].c_str()))
            return block;
    const char* texture = container.pMaterials[material].pTextureFilename;
    if (!texture)
        return nullptr;
    const std::string file(d3d::file_name_part(texture));
    return extension->FindBlock(block_t::by_texture, file.c_str());
}

// Step 4: the kind's callbacks and features; the first kind that applies.
void choose_callbacks(SModelSubset& subset, SFieldMaterialExtend& extension, const D3DMesh& container,
                      SFieldLoadContext& context)
{
    const std::uint32_t mask = subset.mask;
    subset.draw = &DrawFieldSubset;
    if (mask & block_t::see_through) {
        context.features |= field_feature::see_through;
        subset.update = &UpdateSeeThroughSubset;
        subset.draw = &DrawSeeThroughSubset;
        extension.material_alpha = container.pMaterials[subset.subset].MatD3D.Diffuse.a;
    } else if (mask & block_t::pocket) {
        context.features |= field_feature::pocket;
        subset.group = 1;
    } else if (mask & block_t::clip) {
        context.features |= field_feature::clip;
        subset.group = 1;
        subset.draw = &DrawClipSubset;
    } else if (mask & block_t::water_surface) {
        context.features |= field_feature::water;
        if ((mask & block_t::water_second_value) && (mask & block_t::normal_map))
            context.features |= field_feature::under_water;
    }
    context.features |= mask & reported_flags;
    if (subset.group == 1 && (extension.zenable == 0 || extension.zwrite == 0))
        context.floor_without_depth = true;
}

// Step 12: the second layer's coordinates, the first ones scaled.
void write_second_coordinates(ID3DXMesh* mesh, const SModelSubset& subset, const SCommonMaterialExtend& settings)
{
    const int first = D3D_FindDeclElement(mesh, D3DDECLUSAGE_TEXCOORD, 0);
    const int second = D3D_FindDeclElement(mesh, D3DDECLUSAGE_TEXCOORD, 1);
    void* data = nullptr;
    if (first < 0 || second < 0 || FAILED(mesh->LockVertexBuffer(0, &data)))
        return;
    auto* bytes = static_cast<std::byte*>(data);
    for (const std::uint32_t v : subset.vertex_indices) {
        if (v >= mesh->GetNumVertices())
            continue;
        std::byte* vertex = bytes + std::size_t(v) * mesh->GetNumBytesPerVertex();
        float uv[2];
        std::memcpy(uv, vertex + first, sizeof uv);
        uv[0] *= settings.multi_scale_u;
        uv[1] *= settings.multi_scale_v;
        std::memcpy(vertex + second, uv, sizeof uv);
    }
    mesh->UnlockVertexBuffer();
}

// Step 11: the vertex colours of the drawn mesh as loaded.
void save_bump_colours(ID3DXMesh* mesh, SFieldMaterialExtend& extension)
{
    const int colour = D3D_FindDeclElement(mesh, D3DDECLUSAGE_COLOR, 0);
    void* data = nullptr;
    if (colour < 0 || FAILED(mesh->LockVertexBuffer(D3DLOCK_READONLY, &data)))
        return;
    extension.bump_colours.resize(mesh->GetNumVertices());
    for (DWORD v = 0; v < mesh->GetNumVertices(); ++v)
        std::memcpy(&extension.bump_colours[v],
                    static_cast<const std::byte*>(data) + std::size_t(v) * mesh->GetNumBytesPerVertex() + colour, 4);
    mesh->UnlockVertexBuffer();
}

// Step 13: the subset's place in the water, and the most upward normal so far.
void add_water_geometry(D3DMesh* container, const SModelSubset& subset, SFieldLoadContext& context)
{
    const bool listed = std::any_of(container->attributes.begin(), container->attributes.end(),
                                    [&](const D3DXATTRIBUTERANGE& range) { return range.AttribId == DWORD(subset.subset); });
    if (listed) {
        context.water_sum_x += subset.centre.x;
        context.water_sum_z += subset.centre.z;
        D3DXVECTOR3 low, high;
        ComputeSubsetBox(container, subset.vertex_indices, &low, &high);
        context.water_low_y = std::min(context.water_low_y + subset.centre.y, low.y);
        ++context.water_subsets;
    }
    ID3DXMesh* mesh = container->drawn_mesh();
    const int normal = D3D_FindDeclElement(mesh, D3DDECLUSAGE_NORMAL, 0);
    void* data = nullptr;
    if (normal < 0 || FAILED(mesh->LockVertexBuffer(D3DLOCK_READONLY, &data)))
        return;
    for (const std::uint32_t v : subset.vertex_indices) {
        if (v >= mesh->GetNumVertices())
            continue;
        D3DXVECTOR3 n;
        std::memcpy(&n, static_cast<const std::byte*>(data) + std::size_t(v) * mesh->GetNumBytesPerVertex() + normal,
                    sizeof(D3DVECTOR));
        if (n.y > context.water_normal.y)
            context.water_normal = n;
    }
    mesh->UnlockVertexBuffer();
}

} // namespace

std::uint32_t FilterMaterialFlags(std::uint32_t flags)
{
    if (!can_use_ps20())
        flags &= ~pixel_shader_flags;
    if (!can_use_vs20())
        flags &= ~vertex_shader_flags;
    if (!DepthHasStencil())
        flags &= ~std::uint32_t(block_t::pocket | block_t::clip);
    return flags;
}

HRESULT BindFieldMaterial(CModel* model, d3d::frame_t*, D3DMesh* container, SModelSubset* subset, void* user)
{
    // A mesh shared by several models is bound once.
    if (!container || !subset || !container->pMaterials || container->NumMaterials == 0 || subset->draw ||
        subset->owned || DWORD(subset->subset) >= container->NumMaterials)
        return S_OK;
    auto& context = *static_cast<SFieldLoadContext*>(user);
    const DWORD material = DWORD(subset->subset);
    static const block_t default_block;
    const block_t* found = find_block(context.extension, *container, material);
    const block_t& block = found ? *found : default_block;

    auto owned = std::make_unique<SFieldMaterialExtend>();
    SFieldMaterialExtend& extension = *owned;
    static_cast<SCommonMaterialExtend&>(extension) = block;
    subset->owned = std::move(owned);
    subset->group = block.blend;
    subset->layer = block.layer;
    subset->mask = FilterMaterialFlags(block.flags);

    choose_callbacks(*subset, extension, *container, context);
    // The extra textures lie beside the base texture, which lies beside the mesh.
    if (subset->mask & block_t::second_layer)
        load_second_layer(*container, material, extension);
    if (subset->mask & block_t::cube_map)
        load_cube_map(*container, extension);
    if (const std::string base_texture = container->texture_path(material);
        !extension.anime_frames.empty() && !base_texture.empty())
        load_animation_frames(base_texture, extension);
    extension.group = subset->group;

    if (!GrowFieldVertexFormat(container, subset->mask))
        subset->mask &= ~std::uint32_t(block_t::second_layer | block_t::normal_map);
    if ((subset->mask & block_t::bump) && extension.bump_colours.empty())
        save_bump_colours(container->drawn_mesh(), extension);
    if (subset->mask & block_t::second_layer) {
        write_second_coordinates(container->drawn_mesh(), *subset, extension);
        if (container->pSkinInfo && container->source_mesh != container->drawn_mesh())
            write_second_coordinates(container->source_mesh, *subset, extension);
    }
    if (subset->mask & (block_t::reflection | block_t::water_second_value)) {
        add_water_geometry(container, *subset, context);
        if (SModelBounds* bounds = model ? bounds_of(model->mesh) : nullptr) {
            bounds->water = true;
            bounds->water_wave =
                std::max({bounds->water_wave, std::fabs(extension.water[0]), std::fabs(extension.water[1])});
        }
    }
    if (subset->mask & block_t::see_through) {
        extension.box_kind = 2;
        if (FAILED(ComputeSubsetBox(container, subset->vertex_indices, &extension.box_minimum, &extension.box_maximum))) {
            subset->mask &= ~std::uint32_t(block_t::see_through);
            subset->draw = &DrawFieldSubset;
        }
    }
    return S_OK;
}

bool DepthHasStencil()
{
    const D3DApp* application = D3D_GetApp();
    return application &&
           platform::d3d9::format_info(application->present_params.AutoDepthStencilFormat).stencil_bits > 0;
}

} // namespace orvane::scene
