#include "adv/scenario/scenario_input.h"

#include "device/input/di_application.h"
#include "platform/dinput/dik.h"

#include <algorithm>

namespace orvane::adv {

namespace {

bool key_held(std::uint8_t code)
{
    const DIApplication* input = DIApplication::current();
    return input && (input->keys[code] & 0x80);
}

} // namespace

std::uint16_t KEY_REPEAT::Update(double dt, std::uint16_t pressed)
{
    if (pressed == key && timer > 0)
        timer = std::max(0.0, timer - dt);
    if (pressed != key) {
        timer = 0;
        first = true;
    }
    if (pressed == 0 || timer > 0) {
        first = timer == 0;
        key = pressed;
        return 0;
    }
    const DIApplication* input = DIApplication::current();
    timer = input ? (first ? input->repeatDelay : input->repeatInterval) : 0;
    first = timer == 0;
    key = pressed;
    return pressed;
}

bool IsLeftKeyDown()
{
    return key_held(DIK_LEFT) || key_held(DIK_NUMPAD4);
}

bool IsRightKeyDown()
{
    return key_held(DIK_RIGHT) || key_held(DIK_NUMPAD6);
}

std::int32_t& scenario_nesting()
{
    static std::int32_t count = 0;
    return count;
}

void SCENARIO_NEST_GUARD::Raise()
{
    if (raised_)
        return;
    ++scenario_nesting();
    raised_ = true;
}

SCENARIO_NEST_GUARD::~SCENARIO_NEST_GUARD()
{
    if (raised_)
        --scenario_nesting();
    raised_ = false;
}

} // namespace orvane::adv
