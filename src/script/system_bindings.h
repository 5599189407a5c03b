#pragma once
// The system, screen, menu and text bindings.
#include <cstdint>

namespace orvane::script::api {

inline constexpr int layout_width = 1280;
inline constexpr int layout_height = 720;
inline constexpr int system_flag_count = 26;
// The main window's save and load commands, one per slot 0-110.
inline constexpr int save_slot_command = 40400;
inline constexpr int load_slot_command = 40200;
inline constexpr int last_save_slot = 110;

int ClientWidth();
int ClientHeight();
int ClientWidthBase();
int ClientHeightBase();
int VisualWidth();
int VisualHeight();
int GetVersion();
const char* GetLoginParam(const char* name);
bool IsEffectSkip();
bool IsHSceneSkip();
bool IsFullScreen();
void ResetSystemFlag(int n);
bool SetSystemFlag(int n, bool on);
bool GetSystemFlag(int n);
void SetMemory(const char* name);
void InitVar(bool flag);
void QuitGame(bool flag);
void FromStartScript();
bool SaveMenu(bool flag);
bool LoadMenu();
bool ImportMenu();
bool ExportMenu();
void SetImportSource(const char* name, const char* path, int a, int b);
bool ApplyImportData();
void ResetImportData();
bool IsAvailableImport();
bool IsAvailableExport();
void SaveGameFile(int slot, int mode);
void LoadGameFile(int slot, int mode);
void LoadGameData(int slot, bool flag);
void OpenConfig();
void ChangeScreen();
void RecordLog(const char* a, const char* b, const char* c, const char* d);
void Message(const char* text, bool flag, double y);
void SetEnterCursor(bool a, bool b, bool c);
int GetTextFontSizeBase();
int GetTextHeightBase();
int GetTextFontSize();
int GetTextHeight();
void SetTextDrawTime(double seconds);
void SetTextDrawPoint(double x, double y);
void SetTextColumn(int n);
int GetTextColumn();
int GetMsgLength(const char* text);
void SetMenuPos(float x, float y);
void SetMenuColor(int a, int r, int g, int b);
void SetMenuDefaultFrame(const char* name);
void SetCancelLabel(const char* label);
const char* GetCancelLabel();
bool IsCancelInput();
void DispDebugMsg(const char* text);
double GetTimer();

} // namespace orvane::script::api
