#include "front/staff_roll/staff_process.h"

#include "adv/layers/scenario_layers.h"
#include "core/view_rect.h"
#include "device/d3d/app/d3d_app.h"
#include "foundation/log/log.h"
#include "foundation/settings/registry.h"
#include "platform/dinput/dik.h"
#include "platform/dinput/input_devices.h"
#include "ui/menu2/screen_draw.h"

#include <algorithm>

namespace orvane::front {

namespace {

constexpr char staff_skip_value[] = "StaffSkip";
constexpr double fast_forward_ms_a_second = 10000; // ten seconds of roll a second
constexpr double fast_fade_factor = 10;

bool staff_key_down(std::uint8_t dik) { return (platform::dinput::key_states()[dik] & 0x80) != 0; }

bool fast_forward_held(const staff_roll_state_t& state)
{
    return state.skip_allowed != 0 && (staff_key_down(DIK_LCONTROL) || staff_key_down(DIK_RCONTROL));
}

bool skip_held(const staff_roll_state_t& state)
{
    const int right = platform::dinput::current_mouse_facts().swap_buttons ? 0 : 1;
    return state.skip_allowed != 0 && (staff_key_down(DIK_ESCAPE) || platform::dinput::mouse_button_down(right));
}

// The first roll a player ever sees runs whole: the value written here lets the next ones be
// skipped.
void read_staff_skip(staff_roll_state_t& state)
{
    std::uint32_t value = 0, size = 0;
    const bool read = reg_read_value("main", staff_skip_value, &value, sizeof value, &size) && size == sizeof value;
    if (read)
        state.skip_allowed = value;
    if (!read || value == 0)
        reg_write_dword("main", staff_skip_value, 1);
}

void clear_render_target(IDirect3DDevice9& device)
{
    const D3DApp* app = D3D_GetApp();
    D3DVIEWPORT9 kept{};
    device.GetViewport(&kept);
    const D3DVIEWPORT9 whole{0, 0, app->present_params.BackBufferWidth, app->present_params.BackBufferHeight, 0, 1};
    device.SetViewport(&whole);
    device.Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0xFF000000, 1.0f, 0);
    device.SetViewport(&kept);
}

} // namespace

staff_roll_state_t& staff_roll_state()
{
    static staff_roll_state_t state;
    return state;
}

CStaffProcess::CStaffProcess() : CProcess("Staffroll") {}

CStaffProcess::~CStaffProcess()
{
    staff_roll_state_t& state = staff_roll_state();
    state.rolls.clear();
    state.finished = false;
    state.fade_timer = staff_never;
    if (state.process == this)
        state.process = nullptr;
}

int CStaffProcess::Update(double elapsed)
{
    staff_roll_state_t& state = staff_roll_state();
    const bool fast = fast_forward_held(state);
    for (const auto& roll : state.rolls) {
        roll->add_frame_time(elapsed * 1000);
        if (fast)
            roll->add_offset(elapsed * fast_forward_ms_a_second);
    }
    if (state.fade_timer == staff_never) {
        if (!skip_held(state) && !state.finished)
            return 1;
        state.fade_timer = 0;
    }
    state.fade_timer += fast ? elapsed * fast_fade_factor : elapsed;
    if (state.fade_timer >= staff_fade_seconds) {
        // The scenario beneath goes on from the roll's last picture.
        adv::CaptureLayer(nullptr, nullptr, 1.0, 0);
        Release(); // ends this process
    }
    return 1;
}

int CStaffProcess::Draw()
{
    staff_roll_state_t& state = staff_roll_state();
    const D3DCOLOR background = state.dark_background ? 0x000000 : 0xFFFFFF;
    IDirect3DDevice9* device = D3D_GetDevice();
    std::unique_ptr<menu2::state_scope_t> scope;
    if (device) {
        scope = std::make_unique<menu2::state_scope_t>(device);
        scope->begin_2d(core::view_scale() == 1.0);
        scope->render(D3DRS_SPECULARENABLE, 0);
        clear_render_target(*device);
        D3D_ColorFill(static_cast<const RECT*>(nullptr), 0xFF000000 | background);
    }
    state.finished = true;
    for (const auto& roll : state.rolls)
        if (!roll->Draw(state.dark_background))
            state.finished = false;
    if (device && state.fade_timer != staff_never) {
        const double alpha = std::min(255.0, state.fade_timer * 255 * 0.25);
        D3D_ColorFill(static_cast<const RECT*>(nullptr), D3DCOLOR(alpha) << 24 | background);
    }
    if (skip_held(state))
        state.finished = true;
    return 1;
}

bool begin_staffroll(const char* name, bool dark_background)
{
    staff_roll_state_t& state = staff_roll_state();
    if (state.process) {
        log_printf("staffroll begin error(running)");
        return false;
    }
    state.process = new CStaffProcess(); // enters the process stack itself
    state.dark_background = dark_background;
    state.finished = false;
    state.fade_timer = staff_never;
    state.rolls.clear();
    read_staff_skip(state);
    auto roll = std::make_unique<CStaffRoll>(staff_roll_media());
    if (!roll->Load(name)) {
        log_printf("staffroll begin error(new CStaffRoll)");
        return false;
    }
    state.rolls.push_back(std::move(roll));
    return true;
}

} // namespace orvane::front
