#pragma once
#include "platform/sys/win_types.h"

// The calling thread's last error code, as the Windows-shaped calls of the layer leave it.
DWORD GetLastError();
void SetLastError(DWORD code);
