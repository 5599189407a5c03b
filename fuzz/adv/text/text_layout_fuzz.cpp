// Laying out text: any bytes, tags and escapes are laid out on a null device without reading
// past the text.
#include "adv/text/glyph_timeline.h"
#include "adv/message/message_window.h"
#include "adv/text/text_layout.h"
#include "core/view_rect.h"
#include "device/d3d/app/d3d_app.h"
#include "device/d3d/font/gdiplus_startup.h"
#include "platform/d3d9/present_parameters.h"

#include <cstdlib>
#include <string>

namespace {

bool start_device()
{
    orvane::platform::d3d9::set_backend(orvane::platform::d3d9::backend_t::null);
    if (!D3DApp::CreateDirect3D(false))
        return false;
    D3DPRESENT_PARAMETERS params =
        orvane::platform::d3d9::make_present_parameters({.width = 1280, .height = 720});
    if (FAILED(D3D_GetApp()->SetDevice(&params, D3DDEVTYPE_HAL)))
        return false;
    orvane::core::apply_letterbox(1280, 720);
    return D3D_StartupGdiplus();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool started = start_device();
    if (!started)
        std::abort();
    using namespace orvane::adv;
    message_slot_t& slot = current_slot();
    slot.namePoint = {300, 520};
    slot.textOrigin = {250, 560};
    // The first byte chooses the column count, whether a name plate comes first and the
    // reveal: the rest is the text.
    if (size > 0) {
        message_globals().textColumns = 1 + data[0] % 40;
        slot.speakerName = (data[0] & 0x80) ? "Rin" : "";
        ++data;
        --size;
    }
    const std::string text(reinterpret_cast<const char*>(data), size);
    LayOutText(text);
    DrawDueGlyphs(1e9);
    ClearMessageWindows();
    ClearGlyphEvents();
    return 0;
}
