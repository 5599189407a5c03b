#include "adv/text/outlined_text.h"

#include "device/d3d/app/d3d_app.h"

#include <algorithm>

namespace orvane::adv {

namespace {

constexpr D3DCOLOR outline_colour = 0x101010;
// The shadow and the outline take the glyphs as the font finds them, with the tags' own
// alpha and icons only advancing.
constexpr std::uint32_t effect_flags_cleared = 0x7;
constexpr std::uint32_t effect_flags_set = 0x300;

D3DCOLOR with_alpha(D3DCOLOR colour, int alpha)
{
    return D3DCOLOR(std::clamp(alpha, 0, 255)) << 24 | (colour & 0xFFFFFF);
}

} // namespace

void DrawOutlinedText(int x, int y, D3DFont* font, D3DCOLOR colour, D3DCOLOR* carried, const std::string& text,
                      int alpha)
{
    IDirect3DDevice9* device = D3D_GetDevice();
    if (!font || !device || text.empty())
        return;
    DWORD alpha_reference = 0;
    device->GetRenderState(D3DRS_ALPHAREF, &alpha_reference);
    device->SetRenderState(D3DRS_ALPHAREF, 1);
    const char* begin = text.data();
    const char* end = begin + text.size();
    const float fx = float(x), fy = float(y);
    const std::uint32_t effect_flags = (font->draw_flags & ~effect_flags_cleared) | effect_flags_set;
    const double share = double(alpha) / 255.0;
    const int shadow_alpha = alpha >= 255 ? 0xFF : alpha;
    const int outline_alpha = alpha >= 255 ? 0xFF : int(255 * share * share);
    font->Draw(fx + 2, fy + 2, nullptr, 0, begin, end, font->scale_x, font->scale_y, effect_flags,
               with_alpha(outline_colour, shadow_alpha), nullptr, nullptr, nullptr);
    const POINT outline[4] = {{0, 0}, {-1, -1}, {-1, 0}, {0, -1}};
    font->Draw(fx, fy, outline, 4, begin, end, font->scale_x, font->scale_y, effect_flags,
               with_alpha(outline_colour, outline_alpha), nullptr, nullptr, nullptr);
    const D3DCOLOR base = with_alpha(carried && *carried ? *carried : colour, alpha);
    D3DCOLOR at_end = base;
    font->Draw(fx, fy, nullptr, 0, begin, end, font->scale_x, font->scale_y, font->draw_flags, base, nullptr, &at_end,
               nullptr);
    if (carried)
        *carried = at_end;
    device->SetRenderState(D3DRS_ALPHAREF, alpha_reference);
}

} // namespace orvane::adv
