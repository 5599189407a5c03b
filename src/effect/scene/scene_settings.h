#pragma once
// The ambient scene's settings and its camera: one process-wide record each, written by the
// scripts and the dungeon presentation whether or not a scene manager runs, and read by the
// manager at its next reset, update and draw.
#include <cstdint>
#include <string>

struct SSceneInfo {
    // Particle kind 0 to 4; any other value spawns nothing.
    std::int32_t kind = 5;
    float speed = 0;
    float size = 0;
    // The spawn interval is the kind's base interval divided by it.
    double rate = 0;
    // Effect image name; empty: untextured particles.
    std::string texture;
    // The spawn box around the look-at point: half extents in x and z, upper and lower edge in y.
    float halfWidth = 0;
    float top = 0;
    float halfDepth = 0;
    float bottom = 0;
};

// Yaw, pitch and roll in radians.
struct SSceneAngles {
    float yaw = 0;
    float pitch = 0;
    float roll = 0;
};

struct SSceneCamera {
    SSceneAngles fromAngles;
    SSceneAngles toAngles;
    // Seconds of the turn from fromAngles to toAngles; 0: at toAngles at once.
    double duration = 0;
    double time = 0;
    // Radians; 0 stands for the default of 60 degrees.
    float fov = 0;
};

SSceneInfo& GetSceneInfo();
SSceneCamera& GetSceneCamera();

// Degrees to radians in single precision, as every scene angle is converted.
inline constexpr float scene_degree = 0.017453292f;

// Kind, speed, size and rate; a kind from 0 to 4 also sets the box (50 each way, kind 1 only 20
// up and down). The texture is the name given, unless that is null, empty or begins with '*':
// then "firefly" for kind 1 and "ball_02" for every other kind.
void SceneSetInfo(std::int32_t kind, const char* texture, float speed, float size, double rate);
// The box: both half extents take halfWidth.
void SceneSetArea(float halfWidth, float top, float bottom);
// Angles in degrees. Duration 0 jumps to the new angles; otherwise the camera turns toward them
// from the previous target over `duration` seconds of the manager's updates.
void SceneSetCamera(float yawDegrees, float pitchDegrees, float rollDegrees, double duration);
// Degrees; 0 restores the default.
void SceneSetFov(float degrees);
// The field of view the scene is drawn with, the default for 0.
float SceneFieldOfView();
