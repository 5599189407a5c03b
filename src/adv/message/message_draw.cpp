#include "adv/message/message_draw.h"

#include "adv/message/message_hooks.h"
#include "adv/message/message_window.h"
#include "adv/scenario/resource_categories.h"
#include "adv/scenario/scenario_state.h"
#include "adv/message/window_states.h"
#include "core/view_rect.h"
#include "device/d3d/app/d3d_app.h"
#include "device/d3d/draw/d3d_plane.h"
#include "foundation/files/path_table.h"

#include <string>

namespace orvane::adv {

namespace {

constexpr D3DCOLOR half_brightness = 0xFF808080;

// The window's own fade: the timer's share for a shown window, the rest for the others.
double own_fade(const message_slot_t& slot)
{
    const double f = message_globals().fadeTimer / window_fade_seconds;
    return slot.state == window_shown ? f : 1.0 - f;
}

bool has_text(const message_slot_t& slot)
{
    return slot.lineCount > 0;
}

void scale_to_screen(D3DPlane* plane)
{
    const float s = float(core::view_scale());
    plane->scale[0] = plane->flags & D3DPlane::mirrored ? -s : s;
    plane->scale[1] = s;
    plane->filter = s == 1.0f ? D3DTEXF_NONE : D3DTEXF_LINEAR;
    plane->flags |= D3DPlane::positions_changed;
}

int face_update(D3DPlane* plane, double, DWORD window)
{
    const message_slot_t& slot = message_slots()[window];
    const core::view_rect_t& screen = core::view_rect();
    const float s = float(core::view_scale());
    const float width = float(plane->width) * s;
    const float f = float(own_fade(slot));
    const float home = slot.faceOnRight ? float(screen.right) - width : float(screen.left);
    plane->position[0] = home + (slot.faceOnRight ? width * f : -width * f);
    plane->position[1] = float(window_back_bottom(int(window))) - float(plane->height) * s;
    plane->color = D3DCOLOR(255 * (1.0f - f)) << 24 | 0xFFFFFF;
    plane->flags |= D3DPlane::positions_changed | D3DPlane::replace_alpha;
    return 1;
}

D3DPlane* make_back_plane(int window, const message_slot_t& slot)
{
    D3DPlane* plane = nullptr;
    if (ask_hook(message_hooks().frame_exists, window)) {
        const std::string picture = slot.backName.empty() ? "MsgBack.png" : slot.backName;
        const char* path = resolve_resource_path(data_path_table, picture_category, picture.c_str());
        if (path && SUCCEEDED(D3D_CreatePlaneFromFile(path, &plane, true, 0, D3DFMT_UNKNOWN, D3DPOOL_MANAGED))) {
            plane->update_callback = WindowPlaneUpdate;
            plane->update_user = window_plane_user(window, plane_back_picture);
            scale_to_screen(plane);
            const core::view_rect_t& screen = core::view_rect();
            const bool placed = slot.backPoint != window_point_t{-1, -1};
            plane->position[0] = placed ? float(slot.backPoint.x) : float(screen.left);
            plane->position[1] = placed ? float(slot.backPoint.y)
                                        : float(window_back_bottom(window)) - float(plane->height) * float(core::view_scale());
            return plane;
        }
        if (plane)
            plane->Release();
        plane = nullptr;
    }
    // Without its picture the window stands on a strip of the window colour.
    plane = new D3DPlane;
    plane->SetName(window == 1 ? "UpperMSG BACK" : "MSG BACK");
    plane->update_callback = WindowPlaneUpdate;
    plane->update_user = window_plane_user(window, plane_back_strip);
    return plane;
}

void draw_background(int window, message_slot_t& slot)
{
    if (!slot.backName.empty() && slot.backName[0] == '*') {
        ReleasePlane(slot.backPlane);
        return;
    }
    if (!slot.backPlane) {
        slot.backPlane = make_back_plane(window, slot);
        slot.backPlane->Update(0);
    }
    slot.backPlane->Draw(true);
}

void draw_text_layers(int window, message_slot_t& slot)
{
    const D3DTEXTUREFILTERTYPE filter = message_globals().fadeTimer > 0 ? D3DTEXF_LINEAR : D3DTEXF_POINT;
    D3DPlane* planes[] = {slot.shadowPlane, slot.maskPlane, slot.wordPlane};
    const bool moved = text_draw_point_set();
    const message_globals_t& globals = message_globals();
    for (D3DPlane* plane : planes) {
        const float home[2] = {plane->position[0], plane->position[1]};
        if (moved) {
            const float shift = plane == slot.shadowPlane ? 2.0f : 0.0f;
            plane->position[0] = float(globals.textDrawPoint.x) + shift;
            plane->position[1] = float(globals.textDrawPoint.y) + shift;
            plane->flags |= D3DPlane::positions_changed;
        }
        const D3DCOLOR colour = plane->color;
        const bool dimmed = plane == slot.wordPlane && window != current_window_index();
        if (dimmed) {
            plane->color = half_brightness;
            plane->flags |= D3DPlane::replace_colour;
        }
        plane->filter = filter;
        plane->Draw(true);
        if (dimmed) {
            plane->color = colour;
            plane->flags |= D3DPlane::replace_colour;
        }
        if (moved) {
            plane->position[0] = home[0];
            plane->position[1] = home[1];
            plane->flags |= D3DPlane::positions_changed;
        }
    }
    if (slot.state == window_shown)
        run_hook(message_hooks().backlog_commit);
}

} // namespace

void SetFacePicture(const char* name)
{
    const int window = current_window_index();
    message_slot_t& slot = message_slots()[window];
    ReleasePlane(slot.facePlane);
    if (!name || name[0] == '*')
        return;
    const bool mirrored = scenario_state().faceMirror != 0;
    const std::string picture = std::string("face\\") + name;
    const char* path = resolve_resource_path(data_path_table, picture_category, picture.c_str());
    D3DPlane* plane = nullptr;
    if (!path || FAILED(D3D_CreatePlaneFromFile(path, &plane, true, mirrored ? DWORD(D3DPlane::mirrored) : DWORD(0),
                                                D3DFMT_UNKNOWN, D3DPOOL_MANAGED))) {
        if (plane)
            plane->Release();
        return;
    }
    slot.faceOnRight = mirrored;
    scale_to_screen(plane);
    plane->update_callback = face_update;
    plane->update_user = DWORD(window);
    slot.facePlane = plane;
    face_update(plane, 0, DWORD(window));
    if (!ask_hook(message_hooks().backlog_open))
        run_hook(message_hooks().backlog_set_face, std::string(name));
}

void DrawMessageWindows()
{
    IDirect3DDevice9* device = D3D_GetDevice();
    if (!device)
        return;
    D3D_SetRenderTarget(nullptr);
    device->SetRenderState(D3DRS_ALPHABLENDENABLE, TRUE);
    const int current = current_window_index();
    const int order[message_slot_count] = {1 - current, current};
    const bool dual = scenario_state().dualWindows != 0;
    const message_hooks_t& hooks = message_hooks();
    for (int window : order) {
        message_slot_t& slot = message_slots()[window];
        if (!(has_text(slot) || dual) || !slot.textTexture)
            continue;
        draw_background(window, slot);
        const int alpha = int(255 * (1.0 - own_fade(slot)));
        if (!(alpha == 0 && dual))
            run_hook(hooks.draw_frame, window, alpha);
    }
    DWORD filters[2] = {};
    device->GetSamplerState(0, D3DSAMP_MINFILTER, &filters[0]);
    device->GetSamplerState(0, D3DSAMP_MAGFILTER, &filters[1]);
    for (message_slot_t& slot : message_slots())
        if (has_text(slot) && slot.facePlane)
            slot.facePlane->Draw(true);
    device->SetSamplerState(0, D3DSAMP_MINFILTER, filters[0]);
    device->SetSamplerState(0, D3DSAMP_MAGFILTER, filters[1]);
    run_hook(hooks.draw_frame_buttons, float(1.0 - own_fade(current_slot())));
    for (int window : order) {
        message_slot_t& slot = message_slots()[window];
        if (has_text(slot) && slot.textTexture && slot.wordPlane)
            draw_text_layers(window, slot);
    }
}

} // namespace orvane::adv
