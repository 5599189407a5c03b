#include "device/d3d/font/font_environment.h"

namespace orvane::d3d {

font_environment_t& font_environment()
{
    static font_environment_t environment;
    return environment;
}

} // namespace orvane::d3d
