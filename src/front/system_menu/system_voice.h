#pragma once
// The script's hooks of the system menus: the function of the global table `system_voice`
// named by a system event ("pre_save", "post_load" ...).
namespace orvane::front {

// True when the script's function ran and answered true; otherwise the fallback sound (when
// given) plays and the answer is false.
bool run_system_voice(const char* event, const char* fallback_sound);

} // namespace orvane::front
