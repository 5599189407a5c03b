#pragma once
// The reset button every settings page has, with its question.
#include "platform/win/dialog.h"

namespace orvane::front {

// The button; true when it was pressed and the player answered yes to resetting the page.
bool reset_page_confirmed(platform::win::dialog_frame_t& frame, int button);

} // namespace orvane::front
