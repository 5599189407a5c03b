#include "adv/menu/menu_context.h"

#include "device/d3d/app/screen_projection.h"
#include "device/input/di_application.h"

namespace orvane::adv {

screen_size_t menu_screen_size()
{
    const D3DScreenSize size = D3D_ScreenSize();
    return {size.width, size.height};
}

int wheel_rest_value()
{
    const DIApplication* input = DIApplication::current();
    return input ? input->wheelRearm : 0;
}

MESSAGE_FONT_DESC menu_font_desc()
{
    MESSAGE_FONT_DESC desc = message_font_setting();
    desc.logfont.lfHeight = message_font_size();
    return desc;
}

} // namespace orvane::adv
