#include "scene/efftest/efftest_input.h"

#include "platform/dinput/dik.h"

namespace pellis {

bool efftest_input_t::shift() const
{
    return key(DIK_LSHIFT) || key(DIK_RSHIFT);
}

bool efftest_input_t::ctrl() const
{
    return key(DIK_LCONTROL) || key(DIK_RCONTROL);
}

} // namespace pellis
