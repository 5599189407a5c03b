#include "device/d3d/font/gdiplus_startup.h"

#include "device/d3d/font/gdiplus_font_cache.h"
#include "device/d3d/font/render_bitmap.h"
#include "foundation/log/log.h"
#include "platform/gdiplus/font.h"
#include "platform/sys/critical_section.h"

namespace orvane::d3d {
namespace {

CRITICAL_SECTION gdiplus_lock;
bool token = false;

} // namespace

bool gdiplus_running() { return token; }

const char* gdiplus_status_text(int status)
{
    static const char* const texts[] = {
        "Ok", "Generic Error", "Invalid Parameter", "Out Of Memory", "Object Busy",
        "Insufficient Buffer", "Not Implemented", "Win32 Error", "Wrong State", "Aborted",
        "File Not Found", "Value Overflow", "Access Denied", "Unknown Image Format",
        "Font Family Not Found", "Font Style Not Found", "Not True Type Font",
        "Unsupported Gdiplus Version", "Gdiplus Not Initialized", "Property Not Found",
        "Property Not Supported", "Profile Not Found",
    };
    if (status < 0 || status >= static_cast<int>(std::size(texts)))
        return "Unknown Status";
    return texts[status];
}

} // namespace orvane::d3d

using namespace orvane::d3d;

bool D3D_StartupGdiplus()
{
    EnterCriticalSection(&gdiplus_lock);
    bool started = false;
    if (!token) {
        const auto status = orvane::platform::gdiplus::startup();
        if (status == orvane::platform::gdiplus::status_t::ok) {
            token = true;
            started = true;
        } else {
            orvane::log_printf("%s: %s", "GDIPLUS::Initialize", gdiplus_status_text(static_cast<int>(status)));
        }
    }
    LeaveCriticalSection(&gdiplus_lock);
    return started;
}

void D3D_ShutdownGdiplus()
{
    EnterCriticalSection(&gdiplus_lock);
    release_gdiplus_fonts();
    release_render_bitmap();
    token = false;
    LeaveCriticalSection(&gdiplus_lock);
}
