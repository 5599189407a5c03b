#include "front/launcher/pad_selection.h"

#include "app/window/balloon_tip.h"
#include "app/startup/pad_settings.h"
#include "foundation/settings/registry.h"
#include "platform/text/cp932.h"

#include <algorithm>
#include <cstdio>

namespace orvane::front {

namespace {

using platform::text::utf8_to_cp932;

pad_group_t& group_state()
{
    static pad_group_t state;
    return state;
}

std::vector<xinput_pad_t> list_xinput_pads()
{
    std::vector<xinput_pad_t> pads;
    for (std::uint32_t port = 0; port < XUSER_MAX_COUNT; ++port) {
        xinput_pad_t pad;
        pad.port = port;
        const std::uint32_t answer = XInputGetCapabilities(port, XINPUT_FLAG_GAMEPAD, &pad.capabilities);
        if (answer != ERROR_SUCCESS && answer != ERROR_DEVICE_NOT_CONNECTED)
            continue;
        pad.connected = answer == ERROR_SUCCESS;
        pads.push_back(pad);
    }
    return pads;
}

struct direct_input_listing_t {
    IDirectInput8A* direct_input;
    std::vector<direct_input_pad_t>& pads;
};

// A device whose joystick id cannot be read is left out.
int add_direct_input_pad(const DIDEVICEINSTANCEA* instance, void* context)
{
    auto& listing = *static_cast<direct_input_listing_t*>(context);
    IDirectInputDevice8A* device = nullptr;
    if (FAILED(listing.direct_input->CreateDevice(instance->guidInstance, &device, nullptr)) || !device)
        return DIENUM_CONTINUE;
    DIPROPDWORD joystick_id{};
    joystick_id.diph = {sizeof(DIPROPDWORD), sizeof(DIPROPHEADER), 0, DIPH_DEVICE};
    if (SUCCEEDED(device->GetProperty(DIPROP::JOYSTICKID, &joystick_id.diph)))
        listing.pads.push_back({*instance, joystick_id.dwData});
    device->Release();
    return DIENUM_CONTINUE;
}

// Without DirectInput only the XInput ports are listed.
std::vector<direct_input_pad_t> list_direct_input_pads()
{
    std::vector<direct_input_pad_t> pads;
    IDirectInput8A* direct_input = nullptr;
    if (FAILED(DirectInput8Create(nullptr, DIRECTINPUT_VERSION, &direct_input, nullptr)) || !direct_input)
        return pads;
    direct_input_listing_t listing{direct_input, pads};
    direct_input->EnumDevices(DI8DEVCLASS_GAMECTRL, add_direct_input_pad, &listing, DIEDFL_ATTACHEDONLY);
    direct_input->Release();
    std::stable_sort(pads.begin(), pads.end(),
                     [](const direct_input_pad_t& a, const direct_input_pad_t& b) { return a.joystick_id < b.joystick_id; });
    return pads;
}

std::string xinput_item_text(const xinput_pad_t& pad)
{
    char text[64];
    std::snprintf(text, sizeof text, "XInput: Port %u　%s", unsigned(pad.port + 1), pad.connected ? "接続中" : "");
    return utf8_to_cp932(text);
}

bool names_stored_pad(const pad_item_t& item, const pad_group_t& state, const app::pad_identity_t& identity)
{
    using kind = app::pad_identity_kind;
    if (item.source == pad_item_t::source_t::xinput)
        return identity.kind == kind::xinput_port && state.xinput_pads[item.index].port == identity.port;
    if (item.source == pad_item_t::source_t::direct_input)
        return identity.kind == kind::instance && state.direct_input_pads[item.index].instance.guidInstance == identity.instance;
    return false;
}

void list_pads(pad_group_t& state)
{
    store_pad_state(0);
    state.xinput_pads = list_xinput_pads();
    state.direct_input_pads = list_direct_input_pads();
    for (std::size_t at = 0; at < state.xinput_pads.size(); ++at)
        state.items.push_back({pad_item_t::source_t::xinput, at, xinput_item_text(state.xinput_pads[at])});
    for (std::size_t at = 0; at < state.direct_input_pads.size(); ++at)
        state.items.push_back({pad_item_t::source_t::direct_input, at, state.direct_input_pads[at].instance.tszInstanceName});
    const app::pad_identity_t identity = app::read_pad_identity(true);
    const auto stored = std::find_if(state.items.begin(), state.items.end(),
                                     [&](const pad_item_t& item) { return names_stored_pad(item, state, identity); });
    if (stored != state.items.end()) {
        state.selected = static_cast<int>(stored - state.items.begin());
    } else {
        state.items.push_back({pad_item_t::source_t::placeholder, 0, utf8_to_cp932("選択してください")});
        state.selected = static_cast<int>(state.items.size() - 1);
    }
    state.list_enabled = true;
    reg_write_dword("main", "PadState", 1);
}

} // namespace

const pad_group_t& pad_group() { return group_state(); }

void fill_pad_controls()
{
    pad_group_t& state = group_state();
    const app::pad_settings_t stored = app::read_pad_settings();
    state = pad_group_t{};
    state.enabled = stored.enabled;
    state.chosen = stored.chosen;
    if (state.enabled && state.chosen)
        list_pads(state);
}

void store_pad_state(std::uint32_t chosen) { reg_store_dword("main", "PadState", chosen, 0); }

void store_pad_identity(const pad_item_t& item)
{
    const pad_group_t& state = group_state();
    if (item.source == pad_item_t::source_t::xinput) {
        const std::uint32_t port = state.xinput_pads[item.index].port;
        reg_write_value(settings_key::product, "main", "PadIdentity", REG_DWORD, &port, sizeof port);
    } else if (item.source == pad_item_t::source_t::direct_input) {
        const GUID& instance = state.direct_input_pads[item.index].instance.guidInstance;
        reg_write_value(settings_key::product, "main", "PadIdentity", REG_BINARY, &instance, sizeof instance);
    }
}

void draw_pad_group(platform::win::dialog_frame_t& frame)
{
    pad_group_t& state = group_state();
    if (frame.first_turn())
        fill_pad_controls();
    const std::string choose_tip = utf8_to_cp932("使用するゲームパッドを選択します。");

    bool enabled = state.enabled;
    if (frame.check_box(pad_enable_check, utf8_to_cp932("ゲームパッドを使用する(&P)"), enabled)) {
        reg_store_dword("main", "PadEnable", enabled ? 1 : 0, 1);
        fill_pad_controls();
    }
    app::balloon_tip(frame, utf8_to_cp932("ゲームパッドで操作できるようにします。"));

    frame.set_enabled(state.enabled);
    int choice = state.chosen ? 1 : 0;
    if (frame.combo(pad_choice_combo, "##choice", {utf8_to_cp932("自動"), utf8_to_cp932("選ぶ")}, choice)) {
        store_pad_state(static_cast<std::uint32_t>(choice));
        fill_pad_controls();
    }
    app::balloon_tip(frame, choose_tip);

    frame.set_enabled(state.list_enabled);
    std::vector<std::string> texts;
    for (const pad_item_t& item : state.items)
        texts.push_back(item.text);
    int selected = state.selected;
    if (frame.combo(pad_device_combo, "##device", texts, selected)) {
        state.selected = selected;
        store_pad_identity(state.items[static_cast<std::size_t>(selected)]);
    }
    app::balloon_tip(frame, choose_tip);
    frame.set_enabled(true);
}

void reset_pad_group()
{
    for (const char* name : {"PadEnable", "PadState", "PadIdentity"})
        reg_delete_value(settings_key::product, "main", name);
    fill_pad_controls();
}

} // namespace orvane::front
