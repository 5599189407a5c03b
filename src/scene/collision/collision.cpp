#include "scene/collision/collision.h"
#include "scene/collision/collision_log.h"

#include "foundation/files/file_read.h"
#include "foundation/log/error_text.h"
#include "foundation/text/bounded_format.h"
#include "platform/d3dx/d3dx_load_mesh.h"

#include <algorithm>
#include <cmath>

namespace orvane::scene {
namespace {

std::vector<CCollision*>& registry()
{
    static std::vector<CCollision*> live;
    return live;
}

CCollision*& current()
{
    static CCollision* collision = nullptr;
    return collision;
}

} // namespace

void log_collision(const char* where, const char* what)
{
    debug_print("Collision: %s: %s\r\n", where, what);
}

const float collision_floor_threshold = static_cast<float>(std::cos(1.5707963705062866));

CCollision::CCollision()
{
    registry().push_back(this);
}

CCollision::~CCollision()
{
    auto& live = registry();
    live.erase(std::find(live.begin(), live.end(), this));
    if (current() == this)
        current() = live.empty() ? nullptr : live.back();
}

void CCollision::Release()
{
    if (references_ < 2)
        delete this;
    else
        --references_;
}

void CCollision::clear_marks()
{
    std::fill(marks_.begin(), marks_.end(), 0u);
}

bool CCollision::visited(std::size_t face) const
{
    return (marks_[face / 8] >> (face % 8)) & 1u;
}

void CCollision::mark_visited(std::size_t face)
{
    marks_[face / 8] |= 1u << (face % 8);
}

bool CCollision::edge_marked(std::size_t face, int edge) const
{
    return (marks_[face / 8] >> (8 * (edge + 1) + face % 8)) & 1u;
}

void CCollision::mark_edge(std::size_t face, int edge)
{
    marks_[face / 8] |= 1u << (8 * (edge + 1) + face % 8);
}

HRESULT Collision_Load(CCollision** out, const char* path)
{
    if (!out)
        return E_POINTER;
    *out = nullptr;
    std::uint32_t size = 0;
    const file_bytes data = read_whole_file_a(path ? path : "", &size);
    if (!data) {
        char text[4096];
        format_into_4k(text, "loading error. %s", path ? path : "");
        log_collision("Collision_Load: ", text);
        return E_FAIL;
    }
    return load_collision_from_x(out, data.get(), size, path);
}

HRESULT load_collision_from_x(CCollision** out, const void* data, std::uint32_t size, const char* name)
{
    if (!out)
        return E_POINTER;
    *out = nullptr;
    auto* collision = new CCollision;
    ID3DXBuffer* materials = nullptr;
    DWORD material_count = 0;
    ID3DXMesh* mesh = nullptr;
    HRESULT result = D3DXLoadMeshFromXInMemory(data, size, D3DXMESH_SYSTEMMEM, nullptr, nullptr, &materials, nullptr,
                                               &material_count, &mesh);
    if (SUCCEEDED(result)) {
        const auto* records = materials ? static_cast<const D3DXMATERIAL*>(materials->GetBufferPointer()) : nullptr;
        result = collision->SetCollisionFromMesh(mesh, materials, records, material_count);
    }
    if (SUCCEEDED(result)) {
        collision->name_ = name ? name : "";
        current() = collision;
        *out = collision;
    } else {
        collision->Release();
    }
    if (materials)
        materials->Release();
    if (mesh)
        mesh->Release();
    if (FAILED(result))
        log_collision("Collision_Load: ", hresult_text(result));
    return result;
}

CCollision* current_collision()
{
    return current();
}

const std::vector<CCollision*>& collision_registry()
{
    return registry();
}

} // namespace orvane::scene
