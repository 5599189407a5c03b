#pragma once
// Accelerator tables: keys (with Alt, Ctrl, Shift) that become WM_COMMAND messages before the
// key message itself is dispatched.
#include "platform/win/messages.h"

#include <initializer_list>
#include <vector>

inline constexpr BYTE FVIRTKEY = 0x01;
inline constexpr BYTE FSHIFT = 0x04;
inline constexpr BYTE FCONTROL = 0x08;
inline constexpr BYTE FALT = 0x10;

struct ACCEL {
    BYTE fVirt; // FVIRTKEY with the modifiers that must be held (and no others)
    WORD key;   // virtual-key code
    WORD cmd;
};

using HACCEL = const std::vector<ACCEL>*;

// Sends WM_COMMAND (high word 1, low word the command) to the window for a key-down message
// that matches an entry; true when it did, and the key message is then not dispatched.
int TranslateAccelerator(HWND window, HACCEL table, const MSG* message);
