#pragma once
// The base of a scene run by a process: its name, and the pointer and camera-drag state its
// control keeps between steps.
#include "scene/objects/free_camera_input.h"

#include <cstdint>
#include <string>

namespace pellis {

class CGameMain {
public:
    explicit CGameMain(std::string scene_name) : name(std::move(scene_name)) {}
    CGameMain(const CGameMain&) = delete;
    CGameMain& operator=(const CGameMain&) = delete;
    virtual ~CGameMain() = default;

    virtual void Begin() {}
    virtual void Update(double dt) = 0;
    virtual void Draw() = 0;
    // 1: not handled.
    virtual int OnMessage(const void* /*window*/, std::uint32_t /*message*/, std::uintptr_t /*wparam*/,
                          std::intptr_t /*lparam*/)
    {
        return 1;
    }
    virtual void Prepare() {}
    virtual void OnActivate() {}
    virtual void Idle() {}

    std::string name;
    // The mouse drag and wheel zoom of the free camera.
    field_drag_state_t drag;
    // The pointer when the right button, Escape or pad button 1 was last pressed; -1 none.
    int anchor_x = -1, anchor_y = -1;
    bool right_held = false;
    // No input was active at the last control step.
    bool idle = false;
    // Input is ignored until it is idle once.
    bool wait_for_release = false;
};

} // namespace pellis
