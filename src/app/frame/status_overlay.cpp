#include "app/frame/status_overlay.h"

#include "device/d3d/font/d3dfont.h"
#include "device/d3d/font/font_environment.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace orvane::app {
namespace {

D3DFont* overlay_font = nullptr;

} // namespace

std::int32_t status_overlay_on = 0;

std::string status_overlay_text(const status_overlay_facts_t& facts)
{
    char text[512];
    std::snprintf(text, sizeof text, "FPS=%.02f%s\r\n%dx%d(%s:%dHz)\r\n%s(%s)\r\n(%ld,%ld)",
                  facts.fps_last_count / std::max(facts.fps_last_period, 0.01), facts.recording ? " REC" : "",
                  facts.screen_width, facts.screen_height, facts.full_screen ? "Full" : "Win",
                  static_cast<int>(facts.refresh_rate), facts.display_format.c_str(), facts.depth_format.c_str(),
                  facts.mouse_x, facts.mouse_y);
    return text;
}

int status_overlay_font_height(int screen_width)
{
    return static_cast<int>(std::max(std::sqrt(screen_width / 1280.0), 1.0) * 13);
}

void draw_status_overlay(const status_overlay_facts_t& facts)
{
    if (!status_overlay_on)
        return;
    IDirect3DDevice9* device = d3d::font_environment().device;
    if (!device)
        return;
    device->SetRenderState(D3DRS_ALPHABLENDENABLE, 1);
    device->SetRenderState(D3DRS_SRCBLEND, D3DBLEND_SRCALPHA);
    device->SetRenderState(D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA);
    if (!overlay_font) {
        LOGFONTA description = facts.default_font;
        description.lfHeight = status_overlay_font_height(facts.screen_width);
        D3DFont* font = nullptr;
        const HRESULT result = D3D_CreateFontFromLogfont(&font, description, 0, 0);
        if (FAILED(result)) {
            // Tried again next frame.
            if (font)
                font->Release();
            return;
        }
        overlay_font = font;
    }
    const std::string text = status_overlay_text(facts);
    const POINT origin{0, 0};
    const struct {
        LONG dx;
        D3DCOLOR colour;
    } passes[] = {{2, 0xFF000000}, {0, 0xFF00FF00}};
    for (const auto& pass : passes) {
        D3DCOLOR pending = 0, current = 0;
        overlay_font->Draw(static_cast<float>(facts.screen_rect.left + pass.dx),
                           static_cast<float>(facts.screen_rect.top + pass.dx), &origin, 1, text.data(),
                           text.data() + text.size(), 1.0f, 1.0f, 0, pass.colour, &pending, &current, nullptr);
    }
}

void forget_status_overlay_font() { overlay_font = nullptr; }

} // namespace orvane::app
