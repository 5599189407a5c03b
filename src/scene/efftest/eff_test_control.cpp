// One control step of the effect test: the pointer mode, the idle test, the end of the test, the
// walk by mouse, stick or keys, the free camera, the special animations and the developer
// command.
#include "app/cursor/mouse_cursor.h"
#include "core/ports.h"
#include "device/sound/direct_sound.h"
#include "device/sound/services.h"
#include "device/sound/volume.h"
#include "platform/dinput/dik.h"
#include "platform/text/cp932.h"
#include "scene/collision/collision.h"
#include "scene/efftest/eff_test.h"
#include "scene/efftest/eff_test_process.h"
#include "scene/efftest/efftest_input.h"
#include "scene/objects/object.h"
#include "script/script_variables.h"

#include <array>
#include <cmath>
#include <string>

namespace pellis {
namespace {

constexpr int left_button = 0, right_button = 1;
constexpr int pad_end_button = 1;
constexpr int anchor_slack = 2;
constexpr int stick_rest = 499;
constexpr float walking_speed = 24.0f; // world units a second at speed factor 1
constexpr int sound_category = 9;
constexpr DWORD developer_sound_flags = 0x80;
constexpr std::string_view developer_word = "testmode";

constexpr std::array<const char*, 10> special_animations = {"ATTACK0_%d", "ATTACK10_%d", "CAST0_%d", "CAST1_%d",
                                                            "DAMAGE_%d",  "DEFENSE_%d",  "JUMP0_%d", "JUMP1_%d",
                                                            "FAINT_%d",   "BASIC_%d"};
constexpr std::uint8_t idle_keys[] = {DIK_UP,    DIK_DOWN,    DIK_LEFT,    DIK_RIGHT,   DIK_RETURN,  DIK_ESCAPE,
                                      DIK_BACK,  DIK_SPACE,   DIK_TAB,     DIK_NEXT,    DIK_PRIOR,   DIK_HOME,
                                      DIK_END,   DIK_NUMPAD1, DIK_NUMPAD2, DIK_NUMPAD3, DIK_NUMPAD4, DIK_NUMPAD5,
                                      DIK_NUMPAD6, DIK_NUMPAD7, DIK_NUMPAD8, DIK_NUMPAD9, DIK_NUMPADENTER};

bool input_idle(const efftest_input_t& in)
{
    if (!IsMouseIdle())
        return false;
    if (in.input && (in.input->devices & DEVICE_KEYBOARD))
        for (std::uint8_t key : idle_keys)
            if (in.key(key))
                return false;
    if (!in.has_pad())
        return true;
    const PadSample& pad = in.input->padState;
    if (std::abs(pad.stickX) > stick_rest || std::abs(pad.stickY) > stick_rest)
        return false;
    for (int button = 0; button < 128; ++button)
        if (in.pad(button))
            return false;
    return true;
}

// A sound of the sound folder at the sound-effect volume, once.
void play_test_sound(const char* name)
{
    if (!orvane::sound_device)
        return;
    const std::string path = orvane::resolve_sound_path(sound_category, name);
    const auto volume = LONG(orvane::scale_sound_attenuation(orvane::se_level) - 10000);
    orvane::sound_device->PlayWave(path.c_str(), volume, developer_sound_flags, 1.0f);
}

// The pattern with its "%d" written as the number.
std::string with_number(const char* pattern, int number)
{
    const std::string_view text = pattern;
    const auto at = text.rfind("%d");
    if (at == std::string_view::npos)
        return std::string(text);
    return std::string(text.substr(0, at)) + std::to_string(number) + std::string(text.substr(at + 2));
}

// The developer command typed into the window.
void developer_command()
{
    orvane::core::shell_port_t& shell = orvane::core::shell_port();
    const std::string_view typed = shell.typed_chars();
    if (typed.size() < developer_word.size() ||
        orvane::platform::text::compare_no_case(typed.substr(typed.size() - developer_word.size()), developer_word) != 0)
        return;
    shell.clear_typed_chars();
    bool& on = efftest_test_mode();
    on = !on;
    play_test_sound(on ? "se001" : "se002");
}

} // namespace

void CEffTest::ControlStep(double dt)
{
    const efftest_input_t in;
    const std::shared_ptr<CObject> walker_object = character.lock();
    const bool sprite = character_is_sprite();
    const std::int32_t requested = orvane::app::mouse_cursor().cursor_mode;
    std::int32_t mode = requested != 0 && IsMouseIdle() ? 1 : requested;

    idle = input_idle(in);
    if (wait_for_release) {
        if (!idle)
            return;
        wait_for_release = false;
    }
    const bool shift = in.shift(), ctrl = in.ctrl();
    if (in.button_pressed(right_button) || in.key_pressed(DIK_ESCAPE) || in.pad_pressed(pad_end_button)) {
        const auto [x, y] = PointerPosition();
        anchor_x = x;
        anchor_y = y;
    }
    if (in.button_released(right_button) || in.key_pressed(DIK_ESCAPE) || in.pad_pressed(pad_end_button)) {
        if (!in.button(left_button)) {
            const auto [x, y] = PointerPosition();
            if (std::abs(x - anchor_x) <= anchor_slack && std::abs(y - anchor_y) <= anchor_slack) {
                BringNamedToTop("Script");
                orvane::script::SetScriptVar("Result", 1);
                play_test_sound("se001");
            }
        }
        if (walker_object)
            walker_object->PlayAnimation(sprite ? "STAND_%d" : "STAND", true, 0);
        return;
    }
    if (requested != 0 && requested != 2)
        mode = 1;

    D3DXVECTOR3 movement(0, 0, 0), facing(0, 0, 0);
    if (!shift) {
        if (in.button(right_button))
            right_held = true;
        else if (!in.button(left_button))
            right_held = false;
        const D3DXVECTOR3 from = walker_object ? *walker_object->GetOffset() : D3DXVECTOR3(0, 0, 0);
        std::pair<int, int> stick;
        if (in.button(left_button) && !right_held) {
            movement = facing = GetPointerDirection(from);
        } else if (!in.button(left_button)) {
            const std::pair<int, int>* direction = GetStickDirection(stick);
            const D3DXVECTOR3 world = direction ? StickToWorld(direction->first, direction->second) : D3DXVECTOR3();
            if (direction && (world.x != 0 || world.z != 0)) {
                movement = facing = world;
                mode = 0;
            } else if (mode != 0 && in.input && in.input->mouse.lX != 0 && in.input->mouse.lY != 0) {
                facing = GetPointerDirection(from);
            }
        }
    }
    if (!ctrl) {
        const bool dragged = DragFieldCamera(drag, dt);
        const bool keyed = KeyFieldCamera(dt, shift, shift);
        if (dragged || keyed)
            movement = D3DXVECTOR3(0, 0, 0);
        if (keyed)
            mode = 0;
    }
    efftest_special_t& special = efftest_special();
    if (shift) {
        bool chosen = false;
        for (int digit = 0; digit < 10; ++digit)
            if (in.key_pressed(std::uint8_t(DIK_1 + digit))) {
                special.action = digit + 1;
                chosen = true;
            }
        if (chosen)
            special.loop = in.key(DIK_Z);
    }
    const bool walking = movement.x != 0 || movement.z != 0;
    if (walking && special.loop)
        special.action = 0;

    if (action_lock == 0 && walker_object) {
        if (walking) {
            movement = movement * float(speed_factor * walking_speed * dt);
            if (collision && !in.key(DIK_C)) {
                if (reground) {
                    collision->Place(&walker, walker_object->GetOffset());
                    reground = false;
                }
                collision->Move(&walker, &movement);
                walker_object->SetOffset(walker.position);
            } else {
                walker_object->SetOffset(*walker_object->GetOffset() + movement);
                if (collision)
                    reground = true;
            }
        }
        if (facing.x != 0 || facing.z != 0)
            walker_object->SetYaw(std::atan2(facing.x, facing.z));
    }
    if (action_lock == 0 && walker_object) {
        const char* animation = special.action != 0 ? special_animations[std::size_t(special.action - 1)]
                                : walking           ? (sprite ? "RUN_%d" : "RUN")
                                                    : (sprite ? "STAND_%d" : "STAND");
        const bool once = special.action != 0 && !special.loop;
        walker_object->PlayAnimation(animation, !once, 0);
        if (once) {
            action_lock = walker_object->GetAnimationLength(with_number(animation, 1).c_str());
            special.action = 0;
        }
    }
    orvane::app::request_cursor(mode);
    developer_command();
}

} // namespace pellis
