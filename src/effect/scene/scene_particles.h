#pragma once
// What the ambient scene spawns: the spawn interval and prewarm of each kind, and one particle
// of a kind around a look-at point, its random values drawn from the effects' own generator.
#include "effect/scene/scene_settings.h"
#include "effect/toolkit/billboard.h"

#include <cstdint>
#include <optional>

// The scene draws and ages its particles in this group's pass.
inline constexpr std::int32_t scene_group = 5;

// Swaying flakes, drifting motes, swaying streaks, and fast streaks in two colours.
bool is_scene_particle_kind(std::int32_t kind);
// Seconds between spawns of a kind from 0 to 4: its base interval divided by the rate (a rate
// of 0 gives an infinite interval).
double SceneSpawnInterval(std::int32_t kind, double rate);
// How many interval boundaries a step of dt ending at `time` crosses, truncating toward zero;
// 0 for an interval of 0 and for values that are not numbers.
double SceneSpawnCount(double time, double dt, double interval);
// The steps of 0.1 s a prewarm runs for a kind; 0 for other kinds.
int ScenePrewarmSteps(std::int32_t kind);

struct SSceneParticle {
    SBillboardDesc desc;
    double lifetime = 0;
    SVector3Tween position;
    SFloatTween alpha;
};

// The particle of the settings' kind; none for a kind outside 0 to 4.
std::optional<SSceneParticle> MakeSceneParticle(const SSceneInfo& info, const D3DXVECTOR3& lookAt);
