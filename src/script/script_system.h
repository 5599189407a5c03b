#pragma once
#include "app/process/process.h"
#include "script/script_host.h"

#include <cstdint>
#include <functional>
#include <string>

namespace orvane::script {

// Brings the script host up when it is not: the Lua state, the scenario side's event callback,
// the global script "_global", then its "reload" and, once per process, "init". False only
// when no Lua state could be made.
bool init_script_system();

// Runs work that replaces the Lua state (loading a game) where no script code runs: at once when
// none runs, otherwise after the scenario process's current script step.
void run_outside_scripts(std::function<void()> work);

// The host's event callback: one scenario process per script stack entry.
int ScriptProcessCallback(ScriptHost& host, int event, bool ok, std::intptr_t user);

// The script name of the global script.
inline constexpr char global_script_name[] = "_global";

} // namespace orvane::script

// The scenario process of one script stack entry.
class CScriptProcess : public CProcess {
public:
    CScriptProcess();

    // Runs the scenario's frame (or, without the scenario engine, one script step).
    int Update(double elapsed) override;
    int Draw() override;
    int OnMessage(const void* window, std::uint32_t message, std::uintptr_t wparam, std::intptr_t lparam) override;

    std::string cancel_label;
    std::uint8_t cancel_input = 0;
};
