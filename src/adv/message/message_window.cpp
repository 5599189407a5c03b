#include "adv/message/message_window.h"

#include "adv/message/message_frame.h"
#include "adv/menu/scenario_links.h"
#include "adv/scenario/scenario_state.h"
#include "adv/text/text_layers.h"
#include "adv/message/waiting_indicator.h"
#include "device/d3d/draw/d3d_plane.h"

namespace orvane::adv {

namespace {

std::array<message_slot_t, message_slot_count> make_slots()
{
    std::array<message_slot_t, message_slot_count> slots;
    for (message_slot_t& slot : slots)
        slot.fontDesc = message_font_setting();
    return slots;
}

void release_font(D3DFont*& font)
{
    if (font)
        font->Release();
    font = nullptr;
}

} // namespace

void ReleasePlane(D3DPlane*& plane)
{
    if (plane)
        plane->Release();
    plane = nullptr;
}

std::array<message_slot_t, message_slot_count>& message_slots()
{
    static std::array<message_slot_t, message_slot_count> slots = make_slots();
    return slots;
}

message_globals_t& message_globals()
{
    static message_globals_t globals;
    return globals;
}

int current_window_index()
{
    return scenario_state().currentWindow == 1 ? 1 : 0;
}

message_slot_t& current_slot()
{
    return message_slots()[current_window_index()];
}

const char* window_layer_name(int window)
{
    return window == 1 ? "UpperMSG" : "MSG";
}

void ResetMessageSlot(message_slot_t& slot)
{
    release_font(slot.font);
    release_font(slot.rubyFont);
    ReleasePlane(slot.backPlane);
    ReleasePlane(slot.facePlane);
    ReleaseTextLayers(slot);
    slot = message_slot_t{};
    slot.fontDesc = message_font_setting();
    slot.fontDesc.logfont.lfHeight = message_cell_size();
}

void ClearMessageWindows()
{
    for (message_slot_t& slot : message_slots())
        ResetMessageSlot(slot);
    ClearLinks();
    ReleaseMessageFrames();
    DestroyWaitingSprite();
    scenario_state().faceMirror = 0;
}

bool text_draw_point_set()
{
    return message_globals().textDrawPoint.x != text_draw_point_unset;
}

} // namespace orvane::adv
