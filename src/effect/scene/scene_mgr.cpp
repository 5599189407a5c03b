#include "effect/scene/scene_mgr.h"

#include "device/d3d/app/d3d_app.h"
#include "device/d3d/app/d3d_failure.h"
#include "device/d3d/resources/d3d_texture.h"
#include "effect/scene/scene_camera.h"
#include "effect/scene/scene_settings.h"
#include "effect/toolkit/effect_assets.h"
#include "effect/toolkit/vertex_mgr.h"

#include <algorithm>

CSceneMgr* SceneMgr = nullptr;

namespace {

constexpr std::int32_t scene_mask = std::int32_t(0x80000000u);
constexpr std::int32_t free_slot_mode = 1;
constexpr double prewarm_step = 0.1;

D3DXVECTOR3 device_look_at()
{
    const D3DApp* app = D3D_GetApp();
    return app ? D3DXVECTOR3(app->look_at) : D3DXVECTOR3();
}

} // namespace

CSceneMgr::CSceneMgr() : CEffect(scene_group, scene_mask, scene_mask, 0.0, free_slot_mode)
{
    SceneMgr = this;
}

CSceneMgr::~CSceneMgr()
{
    ReleaseTexture();
    if (SceneMgr == this)
        SceneMgr = nullptr;
}

void CSceneMgr::ReleaseTexture()
{
    if (texture)
        texture->Release();
    texture = nullptr;
}

void CSceneMgr::Reset(bool prewarm)
{
    ReleaseTexture();
    const SSceneInfo& info = GetSceneInfo();
    if (!info.texture.empty())
        load_effect_texture(texture, info.texture.c_str());
    updateEnabled = true;
    drawEnabled = true;
    if (!prewarm)
        return;
    // The manager's time stays where it is, so every step spawns as for the 0.1 s before it.
    for (int step = ScenePrewarmSteps(info.kind); step > 0; --step)
        Update(prewarm_step);
}

void CSceneMgr::Spawn(const D3DXVECTOR3& lookAt)
{
    std::optional<SSceneParticle> made = MakeSceneParticle(GetSceneInfo(), lookAt);
    if (!made)
        return;
    std::optional<CBillboard>* entry = nullptr;
    for (std::optional<CBillboard>& candidate : particles)
        if (!candidate || !(candidate->flags & scene_particle_alive)) {
            entry = &candidate;
            break;
        }
    if (!entry)
        entry = &particles.emplace_back();
    CBillboard& particle = entry->emplace(made->desc, made->lifetime, scene_group);
    particle.positionTween = made->position;
    particle.alphaTween = made->alpha;
    particle.flags |= scene_particle_alive;
}

bool CSceneMgr::Update(double dt)
{
    if (!updateEnabled || dt == 0)
        return true;
    SSceneCamera& camera = GetSceneCamera();
    camera.time = std::min(camera.time + dt, camera.duration);
    scene_view_scope view;
    const SSceneInfo& info = GetSceneInfo();
    if (is_scene_particle_kind(info.kind)) {
        const double count = SceneSpawnCount(time, dt, SceneSpawnInterval(info.kind, info.rate));
        const D3DXVECTOR3 lookAt = device_look_at();
        for (double spawned = 0; spawned < count; ++spawned)
            Spawn(lookAt);
    }
    for (std::optional<CBillboard>& particle : particles) {
        if (!particle)
            continue;
        particle->age += dt;
        if (!particle->Update(dt))
            particle->flags &= ~scene_particle_alive;
    }
    return true;
}

bool CSceneMgr::Draw()
{
    if (!drawEnabled)
        return true;
    scene_view_scope view;
    IDirect3DDevice9* device = D3D_GetDevice();
    if (!device)
        return true;
    device->SetFVF(billboard_fvf);
    if (const HRESULT result = device->SetTexture(0, texture ? texture->texture : nullptr); FAILED(result))
        orvane::d3d::log_failure("D3D_SetTexture", result);
    DrawParticles();
    return true;
}

void CSceneMgr::DrawParticles()
{
    vertexCount_ = 0;
    for (std::optional<CBillboard>& particle : particles) {
        if (!particle || !(particle->flags & scene_particle_alive))
            continue;
        vertexCount_ += std::size_t(particle->BuildVertices(vertices_.data() + vertexCount_));
        if (vertexCount_ >= vertex_capacity)
            FlushVertices();
    }
    if (vertexCount_ != 0)
        FlushVertices();
}

void CSceneMgr::FlushVertices()
{
    // The quads' index pattern is the vertex batches' own list of 256 quads.
    if (IDirect3DDevice9* device = D3D_GetDevice())
        device->DrawIndexedPrimitiveUP(D3DPT_TRIANGLELIST, 0, UINT(vertexCount_), UINT(vertexCount_ / 2),
                                       QuadIndexList.data(), D3DFMT_INDEX16, vertices_.data(),
                                       sizeof(BillboardVertex));
    vertexCount_ = 0;
}

std::int32_t SceneExec(bool prewarm)
{
    if (!SceneMgr)
        new CSceneMgr();
    SceneMgr->Reset(prewarm);
    return 1;
}

void SceneRelease()
{
    delete SceneMgr;
}

void SceneStart(std::int32_t kind, float speed, float size, double rate, const D3DXVECTOR3& angles, double duration)
{
    SceneRelease();
    SceneSetInfo(kind, nullptr, speed, size, rate);
    SceneSetCamera(angles.x, angles.y, angles.z, duration);
    SceneExec(true);
}

void SceneStartDefault()
{
    SceneStart(4, 1.0f, 1.0f, 1.0, D3DXVECTOR3(0, 0, 0), 0);
}
