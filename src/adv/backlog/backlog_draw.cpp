// Drawing the backlog window: the dimmed scene with the four rows, cached in a texture the size
// of the view until the rows change, the highlight of the selection, the arrow buttons and the
// scroll bar, and the voice marks.
#include "adv/backlog/backlog.h"

#include "adv/backlog/backlog_window.h"
#include "adv/message/message_window.h"
#include "adv/text/outlined_text.h"
#include "adv/layers/scenario_layers.h"
#include "adv/text/speaker_names.h"
#include "adv/text/text_layers.h"
#include "adv/text/text_layout.h"
#include "core/sprite_port.h"
#include "core/view_rect.h"
#include "device/d3d/app/d3d_app.h"
#include "device/d3d/draw/d3d_plane.h"
#include "device/d3d/resources/d3d_texture.h"
#include "foundation/runtime/clock.h"
#include "platform/text/cp932.h"
#include "ui/menu2/screen_draw.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace orvane::adv {

namespace {

constexpr D3DCOLOR dimming_colour = 0x80000000;
constexpr D3DCOLOR highlight_colour = 0xC00000A0;
constexpr D3DCOLOR row_text_colour = 0xFFFFFFFF;
constexpr D3DCOLOR note_mark_colour = 0xFFFF00;
constexpr int cached_dimming_alpha = 0x80;
constexpr std::uint32_t looping_mark_flags = 25;

// Where the rows stand: the character cell, the line pitch, the row height and the left edge
// of a 28-column text centred in the view.
struct row_geometry_t {
    int cs = 0;
    int lh = 0;
    int rowHeight = 0;
    int x0 = 0;
    int top = 0;

    int row_y(int row) const { return top + (rowHeight - 4 * lh) / 2 + row * rowHeight; }
};

// The view's rows with the view's corner at `origin` (the screen, or the cached texture).
row_geometry_t row_geometry(POINT origin)
{
    const core::view_rect_t& view = core::view_rect();
    row_geometry_t g;
    g.cs = message_cell_size();
    g.lh = int(1.45 * g.cs);
    g.rowHeight = (view.bottom - view.top) / backlog_rows;
    g.x0 = origin.x + (view.right - view.left - standard_text_columns * g.cs) / 2;
    g.top = origin.y;
    return g;
}

POINT view_origin()
{
    return {core::view_rect().left, core::view_rect().top};
}

int clamp_alpha(double value)
{
    return std::clamp(int(value), 0, 255);
}

// A pre-transformed quad of one colour, its corners half a pixel up and left.
D3DPlane* make_quad_plane(const char* name, float left, float top, float right, float bottom, D3DCOLOR colour,
                          D3DPlane* plane = nullptr)
{
    if (!plane) {
        plane = new D3DPlane;
        plane->SetName(name);
    }
    const TVertex quad[4] = {{left - 0.5f, top - 0.5f, 0, 1, colour, 0, 0},
                             {right - 0.5f, top - 0.5f, 0, 1, colour, 0, 0},
                             {left - 0.5f, bottom - 0.5f, 0, 1, colour, 0, 0},
                             {right - 0.5f, bottom - 0.5f, 0, 1, colour, 0, 0}};
    if (FAILED(plane->CreateVB(D3DPT_TRIANGLESTRIP, TVERTEX_FVF, quad, 4, 0, D3DPOOL_MANAGED))) {
        plane->Release();
        return nullptr;
    }
    return plane;
}

// The font a record was written in: from the cache (made and kept when missing), else the
// current message font.
D3DFont* record_font(const CBacklogRecord& record)
{
    if (D3DFont* font = FindCachedFont(record.font))
        return font;
    if (D3DFont* font = CreateMessageFont(record.font)) {
        font_cache().push_back({font, record.font, query_clock()});
        return font;
    }
    return current_slot().font;
}

int font_height(const MESSAGE_FONT_DESC& desc, int cs)
{
    const int height = std::abs(int(desc.logfont.lfHeight));
    return height ? height : cs;
}

void draw_row(const CBacklogRecord& record, const row_geometry_t& g, int y, int alpha)
{
    const screen_glyph_drawer_t outlined = [alpha](int x, int gy, D3DFont* font, D3DCOLOR colour, const std::string& glyph) {
        DrawOutlinedText(x, gy, font, colour, nullptr, literal_markup(glyph), alpha);
    };
    if (!record.name.empty()) {
        const NAME_RECORD& entry = FindSpeakerName(record.name.c_str());
        const std::string plate = format_name_plate(entry, record.name.c_str());
        D3DFont* font = current_slot().font;
        D3DCOLOR colour = entry.colour;
        DrawTextLines(plate, outlined,
                      {font, font_height(current_slot().fontDesc, g.cs), standard_text_columns, g.x0 + g.cs * entry.indent,
                       y, 0, false},
                      colour);
    }
    D3DFont* font = record_font(record);
    const int height = font_height(record.font, g.cs);
    const int step = height + (g.lh - g.cs);
    int line_y = y + g.lh + int(4 * core::view_scale());
    D3DCOLOR colour = row_text_colour;
    for (const std::string& line : record.lines) {
        const int used = DrawTextLines(line, outlined, {font, height, standard_text_columns, g.x0 - g.cs, line_y, step, true},
                                       colour);
        line_y += used * step;
    }
}

// Text over the scene: blended by its alpha, no alpha test or depth, point sampling.
void set_row_states(menu2::state_scope_t& scope)
{
    scope.render(D3DRS_ALPHABLENDENABLE, TRUE);
    scope.render(D3DRS_SRCBLEND, D3DBLEND_SRCALPHA);
    scope.render(D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA);
    scope.render(D3DRS_SEPARATEALPHABLENDENABLE, FALSE);
    scope.render(D3DRS_ALPHATESTENABLE, FALSE);
    scope.render(D3DRS_ZENABLE, FALSE);
    scope.render(D3DRS_ZWRITEENABLE, FALSE);
    scope.sampler(D3DSAMP_MINFILTER, D3DTEXF_POINT);
    scope.sampler(D3DSAMP_MAGFILTER, D3DTEXF_POINT);
}

} // namespace

void DrawBacklogRows(const CBacklog& backlog, int alpha, POINT origin)
{
    IDirect3DDevice9* device = D3D_GetDevice();
    if (!device || !backlog.window)
        return;
    menu2::state_scope_t scope(device);
    set_row_states(scope);
    const row_geometry_t g = row_geometry(origin);
    for (int row = 0; row < backlog_rows; ++row) {
        const int index = backlog.window->rows[std::size_t(row)];
        if (index >= 0)
            draw_row(backlog.records[std::size_t(index)], g, g.row_y(row), alpha);
    }
}

namespace {

// The scene under the view, dimmed, with the rows: drawn into the message texture once.
void render_cache(const CBacklog& backlog)
{
    CBacklogWindow& w = *backlog.window;
    D3DTexture* texture = w.messagePlane->texture;
    const core::view_rect_t& view = core::view_rect();
    const RECT area{view.left, view.top, view.right, view.bottom};
    if (FAILED(RecaptureBackBuffer(*w.messagePlane, &area, D3DTEXF_POINT)))
        texture->ColorFill(nullptr, 0xFF000000);
    if (FAILED(D3D_SetRenderTarget(texture)))
        return;
    if (w.backPlane)
        DrawPlaneAtAlpha(w.backPlane, cached_dimming_alpha);
    DrawBacklogRows(backlog, 255, {0, 0});
    D3D_SetRenderTarget(nullptr);
    w.cacheValid = true;
}

void draw_cache(CBacklogWindow& w, int alpha)
{
    IDirect3DDevice9* device = D3D_GetDevice();
    device->SetRenderState(D3DRS_SEPARATEALPHABLENDENABLE, TRUE);
    device->SetRenderState(D3DRS_SRCBLENDALPHA, D3DBLEND_SRCCOLOR);
    device->SetRenderState(D3DRS_DESTBLENDALPHA, D3DBLEND_INVSRCCOLOR);
    device->SetRenderState(D3DRS_ALPHABLENDENABLE, TRUE);
    w.messagePlane->color = 0xFFFFFF;
    DrawPlaneAtAlpha(w.messagePlane, alpha);
    device->SetRenderState(D3DRS_SEPARATEALPHABLENDENABLE, FALSE);
}

void draw_highlight(CBacklogWindow& w, double f)
{
    if (w.selected < 0)
        return;
    if (w.highlightDirty || !w.highlightPlane) {
        const core::view_rect_t& view = core::view_rect();
        const int row_height = (view.bottom - view.top) / backlog_rows;
        const float top = float(view.top + w.selected * row_height);
        w.highlightPlane = make_quad_plane("BACK MSG HILIGHT", float(view.left), top, float(view.right),
                                           top + float(row_height), highlight_colour, w.highlightPlane);
        if (w.highlightPlane) {
            w.highlightPlane->dest_blend = D3DBLEND_ONE;
            w.highlightPlane->color = highlight_colour;
        }
        w.highlightDirty = false;
        w.highlightAlpha = -1;
    }
    if (!w.highlightPlane)
        return;
    const double value = f * 192;
    const int alpha = value < 1 ? 0 : std::min(int(value), 255);
    DrawPlaneAtAlpha(w.highlightPlane, alpha);
    w.highlightAlpha = alpha;
    IDirect3DDevice9* device = D3D_GetDevice();
    device->SetRenderState(D3DRS_SRCBLEND, D3DBLEND_SRCALPHA);
    device->SetRenderState(D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA);
}

void draw_voice_marks(CBacklog& backlog, const row_geometry_t& g, int alpha)
{
    CBacklogWindow& w = *backlog.window;
    if (!backlog.voiceSpriteFound)
        backlog.voiceSpriteFound = core::sprite_port().file_exists("voice");
    const double scale = core::view_scale();
    for (int row = 0; row < backlog_rows; ++row) {
        if (!backlog.RowHasVoice(row))
            continue;
        const int y = g.row_y(row) + g.lh;
        core::sprite_ptr& mark = w.voiceMarks[std::size_t(row)];
        if (*backlog.voiceSpriteFound && !mark) {
            mark = core::sprite_port().create("voice");
            if (mark)
                mark->play("VOICE", looping_mark_flags);
        }
        if (mark) {
            mark->x = float(g.x0 - g.cs);
            mark->y = float(y);
            mark->scale[0] = mark->scale[1] = float(scale);
            mark->filter = scale == 1 ? core::sprite_t::filter_point : core::sprite_t::filter_linear;
            mark->color = D3DCOLOR(alpha) << 24 | 0xFFFFFF;
            mark->draw();
            continue;
        }
        static const std::string note = platform::text::utf8_to_cp932("♪");
        if (D3DFont* font = current_slot().font)
            font->Draw(float(g.x0 - 3 * g.cs), float(y), nullptr, 0, note.data(), note.data() + note.size(),
                       font->scale_x, font->scale_y, 0, D3DCOLOR(alpha) << 24 | note_mark_colour, nullptr, nullptr,
                       nullptr);
    }
}

} // namespace

void CBacklog::Draw()
{
    if (!window)
        return;
    CBacklogWindow& w = *window;
    const double f = backlog_fade(w);
    if (!w.backPlane) {
        // With the cached texture the dimming is drawn only into it, from its own corner.
        const core::view_rect_t& view = core::view_rect();
        const POINT at = w.messagePlane ? POINT{0, 0} : view_origin();
        w.backPlane = make_quad_plane("BACK MSG BACK", float(at.x), float(at.y), float(at.x + view.right - view.left),
                                      float(at.y + view.bottom - view.top), dimming_colour);
    }
    if (!w.open && f <= 0) {
        window.reset();
        return;
    }
    IDirect3DDevice9* device = D3D_GetDevice();
    if (!device)
        return;
    EnsureSlotFont();
    const int alpha = clamp_alpha(f * 255);
    {
        menu2::state_scope_t scope(device);
        set_row_states(scope);
        if (w.messagePlane) {
            if (!w.cacheValid)
                render_cache(*this);
            draw_cache(w, alpha);
        } else {
            if (w.backPlane)
                DrawPlaneAtAlpha(w.backPlane, clamp_alpha(f * 128));
            DrawBacklogRows(*this, alpha, view_origin());
        }
        w.backAlpha = clamp_alpha(f * 128);
        draw_highlight(w, f);
        DrawBacklogParts(w, alpha);
        draw_voice_marks(*this, row_geometry(view_origin()), alpha);
    }
    device->SetRenderState(D3DRS_ALPHABLENDENABLE, TRUE);
}

} // namespace orvane::adv
