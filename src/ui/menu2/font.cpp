#include "ui/menu2/font.h"

#include "platform/text/cp932.h"
#include "ui/menu2/lock.h"
#include "ui/menu2/screen_draw.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace orvane::menu2 {
namespace {

const char* const face_names_utf8[] = {"ＭＳ ゴシック", "ＭＳ Ｐゴシック", "メイリオ"};

struct cached_font_t {
    font_request_t request;
    std::shared_ptr<D3DFont> font;
};

std::vector<cached_font_t>& cached_fonts()
{
    static std::vector<cached_font_t> fonts;
    return fonts;
}

std::shared_ptr<D3DFont> make_font(const font_request_t& request)
{
    const int kind = std::clamp(request.face_kind, 0, 2);
    d3d::font_descriptor_t desc;
    desc.logfont.lfHeight = std::max(request.size, 1);
    desc.logfont.lfWeight = request.bold ? FW_BOLD : FW_NORMAL;
    desc.logfont.lfCharSet = SHIFTJIS_CHARSET;
    const std::string face = platform::text::utf8_to_cp932(face_names_utf8[kind]);
    std::memcpy(desc.logfont.lfFaceName, face.data(), std::min(face.size(), sizeof desc.logfont.lfFaceName - 1));
    if (kind != 0)
        desc.flags = d3d::font_flag_proportional;
    D3DFont* font = nullptr;
    if (FAILED(D3D_CreateFont(&font, desc, 0))) {
        if (font)
            font->Release();
        return {};
    }
    return std::shared_ptr<D3DFont>(font, [](D3DFont* f) { f->Release(); });
}

} // namespace

std::shared_ptr<D3DFont> GetFont(const font_request_t& request)
{
    if (!draw_device())
        return {};
    lock_guard_t guard;
    auto& fonts = cached_fonts();
    auto found = std::find_if(fonts.begin(), fonts.end(), [&](const cached_font_t& c) { return c.request == request; });
    if (found != fonts.end())
        return found->font;
    auto font = make_font(request);
    if (font)
        fonts.push_back({request, font});
    return font;
}

std::shared_ptr<D3DFont> GetFont(int size, int variant) { return GetFont(font_request_t{0, size, variant == 1, nullptr}); }

std::shared_ptr<D3DFont> GetFont(int size, int face_kind, int bold, const void* owner, int /*flags*/, float /*spacing*/)
{
    return GetFont(font_request_t{face_kind, size, bold != 0, owner});
}

std::shared_ptr<D3DFont> GetFont(face_kind_t face_kind, int size, bool bold)
{
    return GetFont(font_request_t{face_kind.value, size, bold, nullptr});
}

void ReleaseFonts()
{
    lock_guard_t guard;
    cached_fonts().clear();
}

} // namespace orvane::menu2
