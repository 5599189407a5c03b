#include "platform/d3d9/present_parameters.h"

namespace orvane::platform::d3d9 {

D3DPRESENT_PARAMETERS make_present_parameters(const present_choice_t& choice)
{
    D3DPRESENT_PARAMETERS params{};
    params.BackBufferWidth = choice.width;
    params.BackBufferHeight = choice.height;
    params.BackBufferFormat = choice.format;
    params.BackBufferCount = 1;
    params.SwapEffect = D3DSWAPEFFECT_DISCARD;
    params.hDeviceWindow = choice.window;
    params.Windowed = choice.windowed;
    params.EnableAutoDepthStencil = choice.depth_stencil;
    params.AutoDepthStencilFormat = choice.depth_stencil ? D3DFMT_D24S8 : D3DFMT_UNKNOWN;
    params.PresentationInterval = choice.interval;
    return params;
}

} // namespace orvane::platform::d3d9
