#include "foundation/log/error_text.h"

#include "foundation/runtime/locks.h"

#include <array>
#include <cstdio>

namespace orvane {

namespace {

struct error_name_t {
    std::uint32_t code;
    const char* name;
};

// The result codes the program's platform calls answer, with the values of their SDK headers.
constexpr error_name_t error_names[] = {
    {0x00000000, "success"},
    {0x0876086F, "D3DOK_NOAUTOGEN"},
    {0x08760875, "S_NOT_RESIDENT"},
    {0x08760876, "S_RESIDENT_IN_SHARED_MEMORY"},
    {0x08760877, "S_PRESENT_MODE_CHANGED"},
    {0x08760878, "S_PRESENT_OCCLUDED"},
    {0x80004001, "E_NOTIMPL"},
    {0x80004002, "E_NOINTERFACE"},
    {0x80004005, "E_FAIL"},
    {0x8007000E, "E_OUTOFMEMORY"},
    {0x80070057, "E_INVALIDARG"},
    {0x8876017C, "D3DERR_OUTOFVIDEOMEMORY"},
    {0x8876021C, "D3DERR_WASSTILLDRAWING"},
    {0x88760384, "D3DXFERR_BADOBJECT"},
    {0x88760385, "D3DXFERR_BADVALUE"},
    {0x88760386, "D3DXFERR_BADTYPE"},
    {0x88760387, "D3DXFERR_NOTFOUND"},
    {0x88760388, "D3DXFERR_NOTDONEYET"},
    {0x88760389, "D3DXFERR_FILENOTFOUND"},
    {0x8876038A, "D3DXFERR_RESOURCENOTFOUND"},
    {0x8876038B, "D3DXFERR_BADRESOURCE"},
    {0x8876038C, "D3DXFERR_BADFILETYPE"},
    {0x8876038D, "D3DXFERR_BADFILEVERSION"},
    {0x8876038E, "D3DXFERR_BADFILEFLOATSIZE"},
    {0x8876038F, "D3DXFERR_BADFILE"},
    {0x88760390, "D3DXFERR_PARSEERROR"},
    {0x88760391, "D3DXFERR_BADARRAYSIZE"},
    {0x88760392, "D3DXFERR_BADDATAREFERENCE"},
    {0x88760393, "D3DXFERR_NOMOREOBJECTS"},
    {0x88760394, "D3DXFERR_NOMOREDATA"},
    {0x88760395, "D3DXFERR_BADCACHEFILE"},
    {0x88760818, "D3DERR_WRONGTEXTUREFORMAT"},
    {0x88760819, "D3DERR_UNSUPPORTEDCOLOROPERATION"},
    {0x8876081A, "D3DERR_UNSUPPORTEDCOLORARG"},
    {0x8876081B, "D3DERR_UNSUPPORTEDALPHAOPERATION"},
    {0x8876081C, "D3DERR_UNSUPPORTEDALPHAARG"},
    {0x8876081D, "D3DERR_TOOMANYOPERATIONS"},
    {0x8876081E, "D3DERR_CONFLICTINGTEXTUREFILTER"},
    {0x8876081F, "D3DERR_UNSUPPORTEDFACTORVALUE"},
    {0x88760821, "D3DERR_CONFLICTINGRENDERSTATE"},
    {0x88760822, "D3DERR_UNSUPPORTEDTEXTUREFILTER"},
    {0x88760826, "D3DERR_CONFLICTINGTEXTUREPALETTE"},
    {0x88760827, "D3DERR_DRIVERINTERNALERROR"},
    {0x88760866, "D3DERR_NOTFOUND"},
    {0x88760867, "D3DERR_MOREDATA"},
    {0x88760868, "D3DERR_DEVICELOST"},
    {0x88760869, "D3DERR_DEVICENOTRESET"},
    {0x8876086A, "D3DERR_NOTAVAILABLE"},
    {0x8876086B, "D3DERR_INVALIDDEVICE"},
    {0x8876086C, "D3DERR_INVALIDCALL"},
    {0x8876086D, "D3DERR_DRIVERINVALIDCALL"},
    {0x88760870, "D3DERR_DEVICEREMOVED"},
    {0x88760874, "D3DERR_DEVICEHUNG"},
    {0x8876087B, "D3DERR_UNSUPPORTEDOVERLAY"},
    {0x8876087C, "D3DERR_UNSUPPORTEDOVERLAYFORMAT"},
    {0x8876087D, "D3DERR_CANNOTPROTECTCONTENT"},
    {0x8876087E, "D3DERR_UNSUPPORTEDCRYPTO"},
    {0x88760884, "D3DERR_PRESENT_STATISTICS_DISJOINT"},
    {0x88760B54, "D3DXERR_CANNOTMODIFYINDEXBUFFER"},
    {0x88760B55, "D3DXERR_INVALIDMESH"},
    {0x88760B56, "D3DXERR_CANNOTATTRSORT"},
    {0x88760B57, "D3DXERR_SKINNINGNOTSUPPORTED"},
    {0x88760B58, "D3DXERR_TOOMANYINFLUENCES"},
    {0x88760B59, "D3DXERR_INVALIDDATA"},
    {0x88760B5A, "D3DXERR_LOADEDMESHASNODATA"},
    {0x88760B5B, "D3DXERR_DUPLICATENAMEDFRAGMENT"},
    {0x88760B5C, "D3DXERR_CANNOTREMOVELASTITEM"},
};

constexpr std::size_t ring_size = 16;

} // namespace

const char* format_error_text(std::string& text, std::int32_t code)
{
    // No system message table here: the symbolic name, else the number.
    for (const auto& entry : error_names) {
        if (entry.code == static_cast<std::uint32_t>(code)) {
            text = entry.name;
            return text.c_str();
        }
    }
    char number[16];
    std::snprintf(number, sizeof number, "0x%08x", static_cast<std::uint32_t>(code));
    text = number;
    return text.c_str();
}

const char* hresult_text(std::int32_t code)
{
    static CRITICAL_SECTION ring_lock;
    critical_section_guard_t guard(&ring_lock);
    static std::array<std::string, ring_size> ring;
    static std::size_t index = 0;
    index = (index + 1) % ring_size;
    return format_error_text(ring[index], code);
}

} // namespace orvane
