#pragma once
#include "platform/sys/win_types.h"

// The Win32 error codes that more than one family of the layer answers with.
inline constexpr DWORD ERROR_SUCCESS = 0;
inline constexpr DWORD ERROR_INVALID_PARAMETER = 87;
