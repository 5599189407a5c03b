#pragma once
// Applying the face and weight the player chose for the message font.
#include "platform/gdiplus/logfont.h"

namespace orvane::front {

// Clears italic, underline and strike-out; the built-in face and weight delete `MessageFont`,
// any other choice is written as its 60 bytes. Then the message font is loaded again.
void apply_chosen_message_font(LOGFONTA chosen);

} // namespace orvane::front
