#pragma once
// The ambient scene: one effect that spawns particles of the settings' kind at a steady rate in a
// box around the look-at point of its own camera, ages and draws them, and never finishes; it
// lives until it is deleted (ClearEffects, SceneRelease, the dungeon's scene setup).
#include "effect/registry/effect.h"
#include "effect/scene/scene_particles.h"
#include "effect/toolkit/billboard.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

class D3DTexture;

// The particle flag bit the manager keeps as its alive bit.
inline constexpr std::uint32_t scene_particle_alive = 0x1;

class CSceneMgr : public CEffect {
public:
    // Group 5, update and draw mask bit 31 (update mask 2 under the overlay switch), registered in
    // a free slot; becomes the process-wide manager. Idle until Reset.
    CSceneMgr();
    // Releases the texture and clears the process-wide pointer.
    ~CSceneMgr() override;

    // Takes the settings' texture afresh (none when it does not load), enables updates and draws
    // and, with `prewarm`, runs the kind's prewarm steps of 0.1 s. Existing particles stay.
    void Reset(bool prewarm);
    // Under the scene camera: spawns for the interval boundaries the manager's time crossed, then
    // ages and updates every particle. Nothing for dt 0. Always true.
    bool Update(double dt) override;
    // Draws the alive particles under the scene camera. Always true.
    bool Draw() override;

    // Owned; null draws untextured.
    D3DTexture* texture = nullptr;
    // Entries whose alive bit is clear are taken again by the next spawn.
    std::vector<std::optional<CBillboard>> particles;
    bool updateEnabled = false;
    bool drawEnabled = false;

private:
    void Spawn(const D3DXVECTOR3& lookAt);
    void ReleaseTexture();
    void DrawParticles();
    void FlushVertices();

    static constexpr std::size_t vertex_capacity = 1024;
    std::array<BillboardVertex, vertex_capacity> vertices_;
    std::size_t vertexCount_ = 0;
};

// The running manager, or null.
extern CSceneMgr* SceneMgr;

// Makes the manager unless one runs, then resets it from the settings. Answers 1.
std::int32_t SceneExec(bool prewarm);
// Deletes the manager, if one runs.
void SceneRelease();
// Any manager deleted, then the kind with its default image, speed, size and rate, the camera
// turned to the angles (degrees) over `duration` seconds, made and prewarmed.
void SceneStart(std::int32_t kind, float speed, float size, double rate, const D3DXVECTOR3& angles, double duration);
// The dungeon's own scene: kind 4 with speed, size and rate 1, the camera at once at angles 0.
void SceneStartDefault();
