#pragma once
// MessageBox on the modal dialogs: the same nested loop, scripted answers and records
// (platform/win/dialog.h). Texts are code page 932.
#include "platform/win/dialog.h"

inline constexpr UINT MB_OK = 0x0;
inline constexpr UINT MB_OKCANCEL = 0x1;
inline constexpr UINT MB_ABORTRETRYIGNORE = 0x2;
inline constexpr UINT MB_YESNOCANCEL = 0x3;
inline constexpr UINT MB_YESNO = 0x4;
inline constexpr UINT MB_RETRYCANCEL = 0x5;
inline constexpr UINT MB_ICONERROR = 0x10;
inline constexpr UINT MB_ICONQUESTION = 0x20;
inline constexpr UINT MB_ICONWARNING = 0x30;
inline constexpr UINT MB_ICONINFORMATION = 0x40;
inline constexpr UINT MB_DEFBUTTON1 = 0x000;
inline constexpr UINT MB_DEFBUTTON2 = 0x100;
inline constexpr UINT MB_DEFBUTTON3 = 0x200;

// The pressed button (IDOK, IDYES, ...). Esc answers IDCANCEL where a cancel button exists and
// IDOK for a box with OK alone; a Yes/No or Abort/Retry/Ignore box cannot be cancelled.
int MessageBox(HWND owner, const char* text, const char* caption, UINT type);
