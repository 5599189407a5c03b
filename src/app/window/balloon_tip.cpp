#include "app/window/balloon_tip.h"

#include "foundation/settings/settings.h"

#include <algorithm>
#include <climits>

namespace orvane::app {

void balloon_tip(platform::win::dialog_frame_t& frame, std::string_view text)
{
    if (settings.balloon_enable != 0)
        frame.tooltip(text, static_cast<int>(std::min<std::uint32_t>(settings.balloon_time, INT_MAX)));
}

} // namespace orvane::app
