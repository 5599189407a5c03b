#include "platform/d3dx/xfile_mesh.h"

#include "platform/d3dx/xfile_errors.h"

#include <algorithm>
#include <cstring>
#include <numeric>
#include <unordered_map>

namespace orvane::platform::d3dx::xfile {
namespace {

struct face_list_t {
    std::vector<DWORD> sizes;   // corners of each face
    std::vector<DWORD> corners; // all corners, face after face
};

// nFaces; faces[] as MeshFace records; every index below `limit`.
bool read_faces(data_reader_t& reader, DWORD limit, face_list_t& out)
{
    std::uint32_t count;
    if (!reader.u32(count) || count > reader.left() / 4)
        return false;
    out.sizes.resize(count);
    for (DWORD& size : out.sizes) {
        if (!reader.u32(size) || size < 3 || size > reader.left() / 4)
            return false;
        for (DWORD i = 0; i < size; ++i) {
            std::uint32_t index;
            if (!reader.u32(index) || index >= limit)
                return false;
            out.corners.push_back(index);
        }
    }
    return true;
}

bool read_vectors(data_reader_t& reader, std::vector<D3DXVECTOR3>& out)
{
    std::uint32_t count;
    if (!reader.u32(count) || count > reader.left() / 12)
        return false;
    out.resize(count);
    return reader.floats(&out[0].x, std::size_t(count) * 3);
}

struct source_mesh_t {
    std::vector<D3DXVECTOR3> positions;
    face_list_t faces;
    std::vector<D3DXVECTOR3> normals;
    face_list_t normal_faces;
    std::vector<D3DXVECTOR2> texcoords;
    std::vector<D3DCOLOR> colours;
    bool has_colours = false;
    std::vector<DWORD> face_materials;
    std::vector<const data_object_t*> materials;
    std::vector<const data_object_t*> skin_weights;
};

DWORD colour_of(const float* rgba)
{
    const auto channel = [](float value) { return DWORD(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return D3DCOLOR_ARGB(channel(rgba[3]), channel(rgba[0]), channel(rgba[1]), channel(rgba[2]));
}

const char* read_children(const data_object_t& object, const document_t& document, source_mesh_t& source,
                          std::vector<const data_object_t*>& others)
{
    const DWORD vertex_count = static_cast<DWORD>(source.positions.size());
    for (const data_object_t& child : object.children) {
        data_reader_t reader(child.data);
        if (child.reference) {
            others.push_back(&child);
        } else if (child.is("MeshNormals")) {
            if (!read_vectors(reader, source.normals) ||
                !read_faces(reader, static_cast<DWORD>(source.normals.size()), source.normal_faces) ||
                source.normal_faces.sizes != source.faces.sizes)
                return "mesh normals do not match the faces";
        } else if (child.is("MeshTextureCoords")) {
            std::uint32_t count;
            if (!reader.u32(count) || count != vertex_count || count > reader.left() / 8)
                return "texture coordinates do not match the vertices";
            source.texcoords.resize(count);
            if (!reader.floats(&source.texcoords[0].x, std::size_t(count) * 2))
                return "texture coordinates are truncated";
        } else if (child.is("MeshVertexColors")) {
            std::uint32_t count;
            if (!reader.u32(count) || count > reader.left() / 20)
                return "vertex colours are truncated";
            source.colours.assign(vertex_count, 0xFFFFFFFF);
            source.has_colours = true;
            for (std::uint32_t i = 0; i < count; ++i) {
                std::uint32_t index;
                float rgba[4];
                if (!reader.u32(index) || !reader.floats(rgba, 4) || index >= vertex_count)
                    return "vertex colour names a missing vertex";
                source.colours[index] = colour_of(rgba);
            }
        } else if (child.is("MeshMaterialList")) {
            std::uint32_t material_count, face_count;
            if (!reader.u32(material_count) || !reader.u32(face_count) || face_count > reader.left() / 4)
                return "material list is truncated";
            source.face_materials.resize(face_count);
            for (DWORD& index : source.face_materials)
                if (!reader.u32(index) || index >= material_count)
                    return "material list names a missing material";
            for (const data_object_t& material : child.children) {
                const data_object_t* found = &material;
                if (material.reference) {
                    found = find_named(document, "Material", material.name);
                    if (!found)
                        return "material list refers to a missing material";
                }
                if (found->is("Material"))
                    source.materials.push_back(found);
            }
            if (source.materials.size() < material_count)
                return "material list has fewer materials than it counts";
            source.materials.resize(material_count);
        } else if (child.is("SkinWeights")) {
            source.skin_weights.push_back(&child);
        } else if (child.is("XSkinMeshHeader") || child.is("VertexDuplicationIndices") || child.is("MeshFaceWraps")) {
            // Derived data: the loader works it out itself.
        } else {
            others.push_back(&child);
        }
    }
    return nullptr;
}

D3DXMATERIAL material_of(const data_object_t& object, std::string& texture)
{
    D3DXMATERIAL material{};
    data_reader_t reader(object.data);
    float values[11] = {};
    reader.floats(values, 11); // the template guarantees them
    material.MatD3D.Diffuse = {values[0], values[1], values[2], values[3]};
    material.MatD3D.Power = values[4];
    material.MatD3D.Specular = {values[5], values[6], values[7], 1.0f};
    material.MatD3D.Emissive = {values[8], values[9], values[10], 1.0f};
    for (const data_object_t& child : object.children)
        if (child.is("TextureFilename")) {
            data_reader_t name(child.data);
            name.string(texture);
        }
    return material;
}

} // namespace

mesh_parts_t::~mesh_parts_t()
{
    if (mesh)
        mesh->Release();
    if (skin)
        skin->Release();
}

const data_object_t* find_named(const document_t& document, std::string_view type, std::string_view name)
{
    for (const data_object_t& object : document.objects)
        if (object.is(type) && object.name == name)
            return &object;
    return nullptr;
}

HRESULT build_mesh(const data_object_t& object, const document_t& document, DWORD options,
                   IDirect3DDevice9* device, mesh_parts_t& out, const char*& reason)
{
    source_mesh_t source;
    data_reader_t reader(object.data);
    if (!read_vectors(reader, source.positions) ||
        !read_faces(reader, static_cast<DWORD>(source.positions.size()), source.faces)) {
        reason = "mesh faces name missing vertices";
        return D3DXFERR_BADVALUE;
    }
    if (source.faces.sizes.empty()) {
        reason = "mesh has no faces";
        return D3DXFERR_BADVALUE;
    }
    if (const char* failure = read_children(object, document, source, out.other_children)) {
        reason = failure;
        return D3DXFERR_BADVALUE;
    }
    const bool normals = !source.normals.empty();

    // One vertex per position; a corner whose normal differs from the one its position got
    // first gets a vertex of its own.
    std::vector<DWORD> origin(source.positions.size());
    std::iota(origin.begin(), origin.end(), 0u);
    std::vector<DWORD> vertex_normal(source.positions.size(), 0xFFFFFFFF);
    std::unordered_map<std::uint64_t, DWORD> split;
    std::vector<DWORD> corner_vertex(source.faces.corners.size());
    for (std::size_t c = 0; c < source.faces.corners.size(); ++c) {
        const DWORD position = source.faces.corners[c];
        corner_vertex[c] = position;
        if (!normals)
            continue;
        const DWORD normal = source.normal_faces.corners[c];
        if (vertex_normal[position] == 0xFFFFFFFF || vertex_normal[position] == normal) {
            vertex_normal[position] = normal;
            continue;
        }
        const std::uint64_t key = std::uint64_t(position) << 32 | normal;
        auto [at, added] = split.try_emplace(key, static_cast<DWORD>(origin.size()));
        if (added) {
            origin.push_back(position);
            vertex_normal.push_back(normal);
        }
        corner_vertex[c] = at->second;
    }
    const DWORD vertex_count = static_cast<DWORD>(origin.size());

    // Faces as fans of triangles, each remembering the face it came from.
    std::vector<DWORD> triangles;
    std::vector<DWORD> triangle_face;
    std::size_t first_corner = 0;
    for (DWORD face = 0; face < source.faces.sizes.size(); ++face) {
        const DWORD size = source.faces.sizes[face];
        for (DWORD i = 1; i + 1 < size; ++i) {
            triangles.insert(triangles.end(), {corner_vertex[first_corner], corner_vertex[first_corner + i],
                                               corner_vertex[first_corner + i + 1]});
            triangle_face.push_back(face);
        }
        first_corner += size;
    }
    const DWORD triangle_count = static_cast<DWORD>(triangle_face.size());
    const auto attribute_of = [&](DWORD face) -> DWORD {
        if (source.face_materials.empty())
            return 0;
        // A short list repeats its last entry for the remaining faces.
        return source.face_materials[std::min<std::size_t>(face, source.face_materials.size() - 1)];
    };
    std::vector<DWORD> order(triangle_count);
    std::iota(order.begin(), order.end(), 0u);
    std::stable_sort(order.begin(), order.end(), [&](DWORD a, DWORD b) {
        return attribute_of(triangle_face[a]) < attribute_of(triangle_face[b]);
    });

    DWORD fvf = D3DFVF_XYZ;
    if (normals)
        fvf |= D3DFVF_NORMAL;
    if (source.has_colours)
        fvf |= D3DFVF_DIFFUSE;
    if (!source.texcoords.empty())
        fvf |= D3DFVF_TEX1;
    if (vertex_count > 0xFFFF)
        options |= D3DXMESH_32BIT;
    if (const HRESULT result = D3DXCreateMeshFVF(triangle_count, vertex_count, options, fvf, device, &out.mesh);
        FAILED(result)) {
        reason = "mesh cannot be made";
        return result;
    }
    const DWORD stride = out.mesh->GetNumBytesPerVertex();
    std::byte* vertices = out.mesh->vertex_data();
    for (DWORD v = 0; v < vertex_count; ++v) {
        std::byte* vertex = vertices + std::size_t(v) * stride;
        std::memcpy(vertex, &source.positions[origin[v]], 12);
        std::size_t at = 12;
        if (normals) {
            const D3DXVECTOR3 normal = vertex_normal[v] == 0xFFFFFFFF ? D3DXVECTOR3() : source.normals[vertex_normal[v]];
            std::memcpy(vertex + at, &normal, 12);
            at += 12;
        }
        if (source.has_colours) {
            std::memcpy(vertex + at, &source.colours[origin[v]], 4);
            at += 4;
        }
        if (!source.texcoords.empty())
            std::memcpy(vertex + at, &source.texcoords[origin[v]], 8);
    }
    void* index_memory;
    out.mesh->LockIndexBuffer(0, &index_memory);
    DWORD* attributes;
    out.mesh->LockAttributeBuffer(0, &attributes);
    std::vector<D3DXATTRIBUTERANGE> table;
    DWORD highest = 0;
    for (DWORD i = 0; i < triangle_count; ++i) {
        const DWORD attribute = attribute_of(triangle_face[order[i]]);
        attributes[i] = attribute;
        if (table.empty() || table.back().AttribId != attribute) {
            if (!table.empty())
                table.back().VertexCount = highest + 1 - table.back().VertexStart;
            table.push_back({attribute, i, 0, 0xFFFFFFFF, 0});
            highest = 0;
        }
        D3DXATTRIBUTERANGE& range = table.back();
        ++range.FaceCount;
        for (int corner = 0; corner < 3; ++corner) {
            const DWORD index = triangles[std::size_t(order[i]) * 3 + corner];
            if (options & D3DXMESH_32BIT)
                static_cast<DWORD*>(index_memory)[std::size_t(i) * 3 + corner] = index;
            else
                static_cast<WORD*>(index_memory)[std::size_t(i) * 3 + corner] = static_cast<WORD>(index);
            range.VertexStart = std::min(range.VertexStart, index);
            highest = std::max(highest, index);
        }
    }
    table.back().VertexCount = highest + 1 - table.back().VertexStart;
    out.mesh->SetAttributeTable(table.data(), static_cast<DWORD>(table.size()));
    out.adjacency.assign(std::size_t(triangle_count) * 3, 0xFFFFFFFF);

    // Materials: the listed ones, or one grey default.
    if (source.materials.empty()) {
        D3DXMATERIAL grey{};
        grey.MatD3D.Diffuse = {0.5f, 0.5f, 0.5f, 1.0f};
        out.materials.push_back(grey);
        out.texture_names.emplace_back();
    } else {
        out.texture_names.resize(source.materials.size());
        for (std::size_t i = 0; i < source.materials.size(); ++i)
            out.materials.push_back(material_of(*source.materials[i], out.texture_names[i]));
    }
    for (std::size_t i = 0; i < out.materials.size(); ++i)
        out.materials[i].pTextureFilename = out.texture_names[i].empty() ? nullptr : out.texture_names[i].data();

    if (!source.skin_weights.empty()) {
        // Original vertex -> every vertex made from it.
        std::vector<std::vector<DWORD>> made_from(source.positions.size());
        for (DWORD v = 0; v < vertex_count; ++v)
            made_from[origin[v]].push_back(v);
        D3DXCreateSkinInfoFVF(vertex_count, fvf, static_cast<DWORD>(source.skin_weights.size()), &out.skin);
        for (DWORD bone = 0; bone < source.skin_weights.size(); ++bone) {
            data_reader_t weights(source.skin_weights[bone]->data);
            std::string name;
            std::uint32_t count;
            if (!weights.string(name) || !weights.u32(count) || count > weights.left() / 8) {
                reason = "skin weights are truncated";
                return D3DXFERR_BADVALUE;
            }
            std::vector<DWORD> indices(count);
            std::vector<float> values(count);
            for (DWORD& index : indices)
                if (!weights.u32(index) || index >= source.positions.size()) {
                    reason = "skin weights name a missing vertex";
                    return D3DXFERR_BADVALUE;
                }
            D3DXMATRIX offset;
            if (!weights.floats(values.data(), count) || !weights.floats(&offset._11, 16)) {
                reason = "skin weights are truncated";
                return D3DXFERR_BADVALUE;
            }
            std::vector<DWORD> expanded_indices;
            std::vector<float> expanded_weights;
            for (DWORD i = 0; i < count; ++i)
                for (DWORD v : made_from[indices[i]]) {
                    expanded_indices.push_back(v);
                    expanded_weights.push_back(values[i]);
                }
            out.skin->SetBoneName(bone, name.c_str());
            out.skin->SetBoneOffsetMatrix(bone, &offset);
            out.skin->SetBoneInfluence(bone, static_cast<DWORD>(expanded_indices.size()), expanded_indices.data(),
                                       expanded_weights.data());
        }
    }
    return S_OK;
}

} // namespace orvane::platform::d3dx::xfile
