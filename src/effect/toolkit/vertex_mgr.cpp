#include "effect/toolkit/vertex_mgr.h"

#include "device/d3d/app/d3d_app.h"
#include "device/d3d/app/d3d_failure.h"
#include "device/d3d/resources/d3d_texture.h"
#include "effect/registry/state_guards.h"
#include "effect/toolkit/effect_assets.h"
#include "foundation/log/log.h"

std::array<CVertexMgr*, particle_group_count> VertexMgrTable{};
alignas(16) std::byte EffectVertexBuffer[effect_batch_vertices * effect_vertex_size_limit];
std::uint32_t EffectVertexCount = 0;

namespace {

constexpr std::array<std::uint16_t, effect_batch_quads * 6> quad_indices()
{
    std::array<std::uint16_t, effect_batch_quads * 6> indices{};
    constexpr std::uint16_t pattern[6] = {0, 1, 2, 2, 1, 3};
    for (std::size_t quad = 0; quad < effect_batch_quads; ++quad)
        for (std::size_t k = 0; k < 6; ++k)
            indices[quad * 6 + k] = std::uint16_t(quad * 4 + pattern[k]);
    return indices;
}

// Groups 1 and 2 go to the end of the registry, the others into a free slot.
constexpr std::int32_t manager_register_mode = 5;

bool drawable(const CBillboard* particle)
{
    return particle && particle->age >= 0 && (particle->drawMask & EffectDrawMask) != 0;
}

} // namespace

const std::array<std::uint16_t, effect_batch_quads * 6> QuadIndexList = quad_indices();

CVertexMgr::CVertexMgr(std::int32_t group) : CEffect(group, -1, -1, 0.0, manager_register_mode)
{
    VertexMgrTable[std::size_t(group)] = this;
}

CVertexMgr::~CVertexMgr()
{
    for (CBillboard* particle : particles) {
        if (!particle)
            continue;
        // An owner-held particle outlives its batch as a particle in none.
        if (particle->flags & particle_owner_held)
            particle->flags &= ~particle_registered;
        else
            delete particle;
    }
    if (VertexMgrTable[std::size_t(group)] == this)
        VertexMgrTable[std::size_t(group)] = nullptr;
}

std::int32_t CVertexMgr::AppendParticle(CBillboard* particle)
{
    particles.push_back(particle);
    return std::int32_t(particles.size() - 1);
}

bool CVertexMgr::any_left() const
{
    return !particles.empty() && particles.size() != freeIndices.size();
}

void CVertexMgr::finish(std::size_t index)
{
    CBillboard* particle = particles[index];
    particle->flags &= ~particle_registered;
    particles[index] = nullptr;
    freeIndices.push_back(std::int32_t(index));
    if (particle->flags & particle_owner_held)
        particle->flags |= particle_started;
    else
        delete particle;
}

bool CVertexMgr::Update(double dt)
{
    // The array is read anew for every entry: an update may register particles.
    for (std::size_t i = 0; i < particles.size(); ++i) {
        CBillboard* particle = particles[i];
        if (!particle)
            continue;
        const double step = dt * particle->timeScale;
        const bool concerned = (particle->updateMask & EffectUpdateMask) != 0;
        if (particle->age < 0) {
            // A start delay runs down only in the passes that move the particle, as an effect's
            // does: a second pass for other classes in the same frame would start it early, and a
            // paused frame would start it at all.
            if (!concerned)
                continue;
            particle->age += step;
            if (particle->age < 0)
                continue;
        }
        // The first update, and every pass that does not concern the particle, get 0.
        const bool moves = (particle->flags & particle_started) && concerned;
        const double passed = moves ? step : 0.0;
        particle->age += passed;
        if (particle->Update(passed))
            particle->flags |= particle_started;
        else
            finish(i);
    }
    return any_left();
}

void CVertexMgr::take_batch_fields(const CBillboard& particle)
{
    batchTexture = particle.texture;
    batchDepthTest = particle.depthTest;
    batchFvf = particle.GetFVF();
    batchStride = particle.GetStride();
}

bool CVertexMgr::Draw()
{
    if (!any_left())
        return false;
    D3DSamplerStateGuard wrap_u(D3DSAMP_ADDRESSU, D3DTADDRESS_WRAP);
    D3DSamplerStateGuard wrap_v(D3DSAMP_ADDRESSV, D3DTADDRESS_WRAP);
    D3DStateGuard depth(D3DRS_ZENABLE, 0);
    D3DStateGuard lighting(D3DRS_LIGHTING, 0);
    D3DXMATRIX identity;
    D3DXMatrixIdentity(&identity);
    D3D_SetTransform(D3DTS_WORLD, &identity);
    EffectVertexCount = 0;

    std::size_t first = 0;
    while (first < particles.size() && !(particles[first] && (particles[first]->drawMask & EffectDrawMask) != 0))
        ++first;
    if (first == particles.size())
        return any_left();
    take_batch_fields(*particles[first]);
    for (std::size_t i = first; i < particles.size(); ++i) {
        CBillboard* particle = particles[i];
        if (!drawable(particle))
            continue;
        // Registered after the update walk: its first update comes here.
        if (!(particle->flags & particle_started)) {
            if (!particle->Update(0.0)) {
                finish(i);
                continue;
            }
            particle->flags |= particle_started;
        }
        if (particle->texture != batchTexture || particle->depthTest != batchDepthTest ||
            particle->GetFVF() != batchFvf || EffectVertexCount >= effect_batch_vertices) {
            if (EffectVertexCount != 0)
                Flush();
            take_batch_fields(*particle);
        }
        EffectVertexCount += std::uint32_t(
            particle->BuildVertices(EffectVertexBuffer + std::size_t(batchStride) * EffectVertexCount));
    }
    if (EffectVertexCount != 0)
        Flush();
    return any_left();
}

void CVertexMgr::Flush()
{
    if (IDirect3DDevice9* device = D3D_GetDevice()) {
        device->SetFVF(batchFvf);
        if (const HRESULT result = device->SetTexture(0, batchTexture ? batchTexture->texture : nullptr);
            FAILED(result))
            orvane::d3d::log_failure("D3D_SetTexture", result);
        device->SetRenderState(D3DRS_ZENABLE, batchDepthTest ? 1 : 0);
        device->DrawIndexedPrimitiveUP(D3DPT_TRIANGLELIST, 0, EffectVertexCount, EffectVertexCount / 2,
                                       QuadIndexList.data(), D3DFMT_INDEX16, EffectVertexBuffer, batchStride);
    }
    EffectVertexCount = 0;
}

CBillboard* register_effect_primitive(CBillboard* particle)
{
    if (!particle)
        return nullptr;
    if (particle->group < 0 || particle->group >= particle_group_count) {
        orvane::log_printf("register_effect_primitive: no batch for group %d", particle->group);
        if (!(particle->flags & particle_owner_held))
            delete particle;
        return nullptr;
    }
    CVertexMgr* manager = VertexMgrTable[std::size_t(particle->group)];
    if (!manager)
        manager = new CVertexMgr(particle->group);
    if (particle->flags & particle_registered)
        return particle;
    std::int32_t index;
    if (manager->freeIndices.empty()) {
        index = manager->AppendParticle(particle);
    } else {
        index = manager->freeIndices.back();
        manager->freeIndices.pop_back();
        manager->particles[std::size_t(index)] = particle;
    }
    particle->flags |= particle_registered;
    particle->index = index;
    return particle;
}

CBillboard* RegisterPrimitiveTextured(const char* textureName, CBillboard* particle)
{
    CBillboard* registered = register_effect_primitive(particle);
    if (registered)
        load_effect_texture(registered->texture, textureName);
    return registered;
}
