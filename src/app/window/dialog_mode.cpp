#include "app/window/dialog_mode.h"

#include "app/cursor/mouse_cursor.h"
#include "app/process/shell_state.h"
#include "foundation/log/error_text.h"
#include "foundation/log/log.h"
#include "foundation/types/installed_part.h"

namespace orvane::app {

std::int32_t dialog_depth = 0;
std::int32_t dialog_mode = 0;
std::int32_t dialog_mode_applied = 0;

dialog_mode_parts_t& dialog_mode_parts()
{
    static dialog_mode_parts_t parts;
    return parts;
}

void reset_dialog_mode()
{
    dialog_depth = 0;
    dialog_mode = 0;
    dialog_mode_applied = 0;
    dialog_mode_parts() = {};
}

namespace {

const char* on_text(bool on) { return on ? "true" : "false"; }

HRESULT apply_dialog_mode(bool on)
{
    dialog_mode = on ? 1 : 0;
    const HRESULT result = ask_or(dialog_mode_parts().set_device_dialog_mode, S_OK, on);
    dialog_mode_applied = dialog_mode;
    request_cursor(4);
    if (result < 0)
        log_printf("EnableDialogBox(%s): %s: %s", on_text(on), "error", hresult_text(result));
    else if (result == 1)
        log_printf("EnableDialogBox(%s): %s: %s", on_text(on), "warning", hresult_text(result));
    return result;
}

} // namespace

} // namespace orvane::app

HRESULT EnableDialogBox(bool on)
{
    using namespace orvane;
    using namespace orvane::app;
    const bool outermost = on ? dialog_depth++ == 0 : --dialog_depth == 0;
    if (!outermost) {
        log_printf("EnableDialogBox(%s): %s: %s", on ? "true" : "false", "warning", hresult_text(1));
        return 1;
    }
    if (on)
        paused = 1;
    else if (!(dialog_mode_parts().disguise_active && dialog_mode_parts().disguise_active()))
        paused = 0;
    return apply_dialog_mode(on);
}
