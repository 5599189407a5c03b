#pragma once
// Bindings with a fixed answer: editions, modes and devices this program does not have. They keep
// shared scripts working; the arguments are checked by the package and then ignored.
#include <string>

namespace orvane::script::fixed {

// Online, developer and effect-test bindings
inline bool IsDebug() { return false; }
inline bool IsLeague() { return false; }
inline void set_btlskipmode_id(int) {}
inline int get_btlskipmode_id() { return 0; }
inline std::string get_btlskipmode_text(int) { return ""; }
inline bool IsSkipBattle() { return false; }
inline bool IsSkipTrain() { return false; }
inline bool IsEntryRanking() { return false; }
inline int GetTessalin() { return 0; }
inline int GetLorvik() { return 1; }

// Scenario commands: pictures, layers, sprites and movies
inline bool waitmovie() { return false; }
inline void stopmovie() {}
inline void l2d_motion(const char*, const char*, int) {}
inline std::string l2d_motion_memo(const char*, const char*) { return ""; }
inline void l2d_express(const char*, const char*) {}
inline void l2d_speed(double, const char*) {}
inline void l2d_lipsync(bool, const char*) {}
inline void l2d_eyes(bool, const char*) {}
inline void l2d_touch(const char*, const char*, const char*, const char*) {}
inline void l2d_free(int, const char*, const char*, const char*) {}

// Title, user icon and gallery bindings
inline void CaptureVisual(int) {}

// Party, player and valet roster bindings
inline bool BTL_TestLatestValetLevel(int) { return false; }
inline void BTL_TestPoint(int, int, int, int) {}
inline bool BTL_SetBogy(int) { return false; }

// Youkon, youriki and shortcut bindings
inline void BTL_ActivateYouriki() {}
inline void BTL_InactivateYouriki() {}
inline bool BTL_IsDemoMode() { return false; }

// Unit and floor population bindings
inline bool BTL_AddRescuedItem(int, int, int) { return false; }

// Dungeon presentation, process, result and rescue bindings
inline int BTL_GetCurseRate() { return 0; }
inline void BTL_SetCurseRate(int) {}
inline int BTL_GetMutantRate() { return 0; }
inline void BTL_SetMutantRate(int) {}
inline int BTL_GetMutantLevel() { return 0; }
inline void BTL_SetMutantLevel(int) {}
inline int BTL_GetDebugCameraAtX() { return 0; }
inline int BTL_GetDebugCameraAtY() { return 0; }
inline int BTL_GetDebugCameraAtZ() { return 0; }
inline void BTL_SetDebugCameraAt(int, int, int) {}
inline bool BTL_RequestRescue(int) { return false; }
inline int BTL_GetRescueID() { return 0; }
inline int BTL_RescueIDtoEnemyRace(int) { return 0; }
inline int BTL_CanRescue() { return 0; }
inline bool BTL_SucceedRescue(int) { return false; }
inline bool BTL_IsSucceedRescue() { return false; }
inline std::string RequestGameServer(const char*, const char*) { return ""; }

} // namespace orvane::script::fixed
