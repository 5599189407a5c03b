#include "ui/widget/globals.h"

namespace orvane::widget {

D3DCOLOR default_row_colour = 0xFFFFFFFF;
bool frame_style_flag = false;

} // namespace orvane::widget
