// The backlog's arrow buttons and scroll bar, cut from the quarters of the image "frame4": the
// up arrow bottom right, the down arrow bottom left, the thumb top right.
#include "adv/backlog/backlog_window.h"

#include "adv/message/message_window.h"
#include "adv/menu/scenario_menu.h"
#include "core/view_rect.h"
#include "device/d3d/draw/d3d_plane.h"
#include "device/d3d/resources/d3d_texture.h"

#include <algorithm>

namespace orvane::adv {

namespace {

// The picture of the parts, or null; each use takes its own reference.
D3DTexture* load_parts()
{
    return LoadFramePicture("frame4");
}

// A plane showing `source` of the picture at (x, y), or null.
D3DPlane* make_part(D3DTexture* picture, const RECT& source, float x, float y, const char* name)
{
    D3DPlane* plane = nullptr;
    if (FAILED(D3D_CreatePlaneFromTexture(picture, &plane, &source))) {
        if (plane)
            plane->Release();
        return nullptr;
    }
    plane->SetName(name);
    plane->position[0] = x;
    plane->position[1] = y;
    plane->flags |= D3DPlane::positions_changed;
    return plane;
}

// A button's cell at the view's right edge; its quad is inset by a pixel on every side.
void make_button(CBacklogButton& button)
{
    D3DTexture* picture = load_parts();
    if (!picture)
        return;
    const LONG w = LONG(picture->image_width), h = LONG(picture->image_height);
    const core::view_rect_t& view = core::view_rect();
    const LONG left = view.right - w / 2;
    const LONG top = button.isUp ? view.top : view.bottom - h / 2;
    button.hit = {left, top, left + w / 2, top + h / 2};
    const LONG source_left = button.isUp ? w / 2 : 0;
    const RECT source{source_left + 1, h / 2 + 1, source_left + w / 2 - 1, h - 1};
    button.plane = make_part(picture, source, float(left + 1), float(top + 1), button.isUp ? "up button" : "down button");
    picture->Release();
}

void make_thumb(CBacklogScrollBar& bar)
{
    for (D3DPlane*& plane : bar.thumb)
        ReleasePlane(plane);
    bar.visible = false;
    D3DTexture* picture = load_parts();
    if (!picture)
        return;
    const LONG w = LONG(picture->image_width), h = LONG(picture->image_height);
    const LONG cap = h / 8;
    const core::view_rect_t& view = core::view_rect();
    bar.thumbX = view.right - w / 2 + 2;
    bar.thumbHeight = h / 2;
    bar.capHeight = cap;
    bar.trackTop = view.top + h / 2;
    bar.trackLength = view.bottom - view.top - 3 * (h / 2);
    bar.thumbHitRel = {bar.thumbX, -h / 4, bar.thumbX + w / 2, h / 2 + h / 4};
    bar.trackHit = {bar.thumbX, view.top + h / 4, bar.thumbX + w / 2, view.bottom - h / 4};
    const RECT sources[3] = {{w / 2, 0, w, cap}, {w / 2, cap, w, h / 2 - cap}, {w / 2, h / 2 - cap, w, h / 2}};
    const char* names[3] = {"scroll-bar thumb top", "scroll-bar thumb", "scroll-bar thumb bottom"};
    bool made = true;
    for (int i = 0; i < 3; ++i) {
        bar.thumb[std::size_t(i)] = make_part(picture, sources[i], float(bar.thumbX), 0, names[i]);
        made = made && bar.thumb[std::size_t(i)];
    }
    picture->Release();
    if (!made) {
        for (D3DPlane*& plane : bar.thumb)
            ReleasePlane(plane);
        return;
    }
    bar.visible = bar.trackLength > 0;
}

} // namespace

void DrawPlaneAtAlpha(D3DPlane* plane, int alpha)
{
    plane->color = D3DCOLOR(alpha) << 24 | (plane->color & 0xFFFFFF);
    plane->flags |= D3DPlane::replace_alpha;
    plane->Draw(true);
}

void ShowBacklogButton(CBacklogButton& button, bool visible)
{
    if (visible && !button.plane)
        make_button(button);
    button.visible = visible && button.plane;
}

void SetBacklogScrollBar(CBacklogWindow& window, int position, int maximum)
{
    CBacklogScrollBar& bar = window.scrollBar;
    if (maximum != bar.maximum) {
        make_thumb(bar);
        bar.maximum = maximum;
        bar.position = -1;
    }
    if (position != bar.position) {
        bar.position = position;
        PlaceBacklogThumb(bar);
    }
}

void PlaceBacklogThumb(CBacklogScrollBar& bar)
{
    if (!bar.visible || bar.maximum <= 0)
        return;
    const int y = bar.dragging() ? std::clamp(bar.dragAnchor + bar.dragOffset, bar.trackTop, bar.trackTop + bar.trackLength)
                                 : bar.trackTop + bar.position * bar.trackLength / bar.maximum;
    const int tops[3] = {y, y + bar.capHeight, y + bar.thumbHeight - bar.capHeight};
    for (int i = 0; i < 3; ++i) {
        D3DPlane* plane = bar.thumb[std::size_t(i)];
        plane->position[1] = float(tops[i]);
        plane->flags |= D3DPlane::positions_changed;
    }
    bar.thumbHit = {bar.thumbHitRel.left, bar.thumbHitRel.top + y, bar.thumbHitRel.right, bar.thumbHitRel.bottom + y};
}

void DrawBacklogParts(CBacklogWindow& window, int alpha)
{
    for (const CBacklogButton* button : {&window.upButton, &window.downButton})
        if (button->visible)
            DrawPlaneAtAlpha(button->plane, alpha);
    if (window.scrollBar.visible)
        for (D3DPlane* plane : window.scrollBar.thumb)
            DrawPlaneAtAlpha(plane, alpha);
}

} // namespace orvane::adv
