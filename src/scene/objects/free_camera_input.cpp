#include "scene/objects/free_camera_input.h"

#include "device/d3d/app/d3d_app.h"
#include "device/input/di_application.h"
#include "platform/dinput/dik.h"
#include "platform/dinput/input_devices.h"
#include "platform/win/window.h"
#include "scene/objects/object.h"

#include <cmath>
#include <numbers>

namespace pellis {
namespace {

using orvane::graphic::raw_camera_t;

constexpr double degree = std::numbers::pi / 180;
constexpr int stick_dead_zone = 500;
constexpr int key_deflection = 1000;
constexpr int layout_width = 1280, layout_height = 720;

bool held(const DIApplication& input, std::uint8_t key)
{
    return (input.keys[key] & 0x80) != 0;
}

bool button_down(const DIMOUSESTATE2& mouse, int button)
{
    return (mouse.rgbButtons[button] & 0x80) != 0;
}

// The camera's yaw as the view matrix holds it.
float view_yaw()
{
    const D3DApp* app = D3D_GetApp();
    return app ? std::atan2(app->view._31, app->view._11) : 0.0f;
}

// The vector turned by the camera's yaw, flat on the ground.
D3DXVECTOR3 turned_by_camera(const D3DXVECTOR3& v)
{
    D3DXMATRIX turn;
    D3DXMatrixRotationY(&turn, -view_yaw());
    D3DXVECTOR3 out;
    D3DXVec3TransformNormal(&out, &v, &turn);
    out.y = 0;
    return out;
}

bool camera_changed(const raw_camera_t& before, const raw_camera_t& after)
{
    return before.values != after.values;
}

void* input_window()
{
    const DIApplication* input = DIApplication::current();
    return input ? input->window : nullptr;
}

RECT client_rect()
{
    RECT client{0, 0, 0, 0};
    if (void* window = input_window())
        GetClientRect(static_cast<HWND>(window), &client);
    return client;
}

bool full_screen_on_first_adapter()
{
    const D3DApp* app = D3D_GetApp();
    return app && app->device && !app->present_params.Windowed && app->adapter == 0;
}

} // namespace

bool IsMouseIdle()
{
    const DIApplication* input = DIApplication::current();
    if (!input || !(input->devices & DEVICE_MOUSE))
        return true;
    if (input->mouse.lZ != 0)
        return false;
    for (int button = 0; button < 8; ++button)
        if (button_down(input->mouse, button))
            return false;
    return true;
}

std::pair<int, int>* GetStickDirection(std::pair<int, int>& out)
{
    const DIApplication* input = DIApplication::current();
    int x = 0, y = 0;
    if (input) {
        x = input->padState.stickX;
        y = input->padState.stickY;
        if (std::abs(x) < stick_dead_zone && std::abs(y) < stick_dead_zone)
            x = y = 0;
        struct key_step_t {
            std::uint8_t key;
            int dx, dy;
        };
        static constexpr key_step_t steps[] = {
            {DIK_DOWN, 0, 1},     {DIK_UP, 0, -1},       {DIK_RIGHT, 1, 0},    {DIK_LEFT, -1, 0},
            {DIK_NUMPAD8, 0, -1}, {DIK_NUMPAD9, 1, -1},  {DIK_NUMPAD6, 1, 0},  {DIK_NUMPAD3, 1, 1},
            {DIK_NUMPAD2, 0, 1},  {DIK_NUMPAD1, -1, 1},  {DIK_NUMPAD4, -1, 0}, {DIK_NUMPAD7, -1, -1},
            {DIK_NUMPAD5, 0, 1},
        };
        for (const key_step_t& step : steps)
            if (held(*input, step.key)) {
                x += step.dx * key_deflection;
                y += step.dy * key_deflection;
            }
    }
    if (x == 0 && y == 0)
        return nullptr;
    out = {x, y};
    return &out;
}

D3DXVECTOR3 StickToWorld(int x, int y)
{
    if (x == 0 && y == 0)
        return D3DXVECTOR3(0, 0, 0);
    const float pitch = field_setting().camera[raw_camera_t::pitch];
    D3DXVECTOR3 v(float(x), 0.0f, -std::trunc(std::tan(pitch) * float(y)));
    D3DXVec3Normalize(&v, &v);
    return turned_by_camera(v);
}

std::pair<int, int> PointerPosition()
{
    const auto client = orvane::platform::dinput::pointer_position();
    if (!full_screen_on_first_adapter())
        return {client.x, client.y};
    const RECT area = client_rect();
    const int width = area.right - area.left, height = area.bottom - area.top;
    if (width <= 0 || height <= 0)
        return {client.x, client.y};
    return {client.x * layout_width / width, client.y * layout_height / height};
}

D3DXVECTOR3 GetPointerDirection(const D3DXVECTOR3& from)
{
    const D3DApp* app = D3D_GetApp();
    if (!app)
        return D3DXVECTOR3(0, 0, 0);
    D3DXMATRIX identity;
    D3DXMatrixIdentity(&identity);
    D3DXVECTOR3 screen;
    D3DXVec3Project(&screen, &from, &app->viewport, &app->projection, &app->view, &identity);
    const auto [x, y] = PointerPosition();
    D3DXVECTOR3 v(float(x) - screen.x, 0.0f, screen.y - float(y));
    D3DXVec3Normalize(&v, &v);
    return turned_by_camera(v);
}

bool DragFieldCamera(field_drag_state_t& state, double dt)
{
    raw_camera_t& camera = field_setting().camera;
    const raw_camera_t before = camera;
    const DIApplication* input = DIApplication::current();
    if (input) {
        const DIMOUSESTATE2 &now = input->mouse, &was = input->prevMouse;
        const auto [x, y] = PointerPosition();
        const auto client = orvane::platform::dinput::pointer_position();
        const RECT area = client_rect();
        const bool inside = client.x >= area.left && client.x < area.right && client.y >= area.top &&
                            client.y < area.bottom;
        if ((input->mousePresses & 0x7) != 0 && inside) {
            state.dragging = true;
            state.last_x = x;
            state.last_y = y;
        }
        const bool right_released = button_down(was, 1) && !button_down(now, 1);
        if (right_released || !(button_down(now, 0) || button_down(now, 1) || button_down(now, 2)))
            state.dragging = false;
        if (state.dragging) {
            if (button_down(now, 1) && !button_down(now, 0)) {
                const int dx = x - state.last_x, dy = y - state.last_y;
                state.last_x = x;
                state.last_y = y;
                camera[raw_camera_t::yaw] += float(dx * degree * 0.25);
                camera[raw_camera_t::pitch] += float(dy * degree * 0.125);
            }
            if (button_down(now, 2) || (button_down(now, 0) && button_down(now, 1))) {
                const int dy = y - state.last_y;
                state.last_x = x;
                state.last_y = y;
                camera[raw_camera_t::distance] += float(dy * degree * 64);
            }
        }
        if (now.lZ < 0)
            state.wheel_rest += 5;
        else if (now.lZ > 0)
            state.wheel_rest -= 5;
    }
    if (state.wheel_rest != 0) {
        const float step = float(dt * 100);
        if (step > std::fabs(state.wheel_rest)) {
            camera[raw_camera_t::distance] += state.wheel_rest;
            state.wheel_rest = 0;
        } else {
            const float signed_step = state.wheel_rest > 0 ? step : -step;
            camera[raw_camera_t::distance] += signed_step;
            state.wheel_rest -= signed_step;
        }
    }
    return camera_changed(before, camera);
}

bool KeyFieldCamera(double dt, bool turn, bool zoom)
{
    raw_camera_t& camera = field_setting().camera;
    const raw_camera_t before = camera;
    const DIApplication* input = DIApplication::current();
    if (input && turn) {
        const float tilt = float(dt * 0.4363323), swing = float(dt * std::numbers::pi / 2);
        if (held(*input, DIK_DOWN))
            camera[raw_camera_t::pitch] -= tilt;
        if (held(*input, DIK_UP))
            camera[raw_camera_t::pitch] += tilt;
        if (held(*input, DIK_RIGHT))
            camera[raw_camera_t::yaw] -= swing;
        if (held(*input, DIK_LEFT))
            camera[raw_camera_t::yaw] += swing;
    }
    if (input && zoom) {
        if (held(*input, DIK_PRIOR))
            camera[raw_camera_t::distance] -= float(dt * 100);
        if (held(*input, DIK_NEXT))
            camera[raw_camera_t::distance] += float(dt * 100);
    }
    return camera_changed(before, camera);
}

} // namespace pellis
