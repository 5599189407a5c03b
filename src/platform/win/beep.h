#pragma once
// MessageBeep: a short tone on the default sound output, for refused input in the dialogs.
#include "platform/win/messages.h"

#include <cstddef>

// Sounds the tone (any type sounds the same one); silent where there is no sound output or no
// display anybody sees. Always answers TRUE.
BOOL MessageBeep(UINT type);

namespace orvane::platform::win {

// Beeps asked for since the start, sounded or not.
std::size_t beeps_asked();

} // namespace orvane::platform::win
