#include "ui/menu2/balloon.h"

#include "ui/menu2/font.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace orvane::menu2 {
namespace {

constexpr frect_t layout_canvas{0, 0, 1280, 720};
constexpr int tooltip_font_size = 16;

struct balloon_list_t {
    std::vector<CBalloon*> balloons; // null where one went during a walk
    int walk_depth = 0;
};

balloon_list_t& list()
{
    static balloon_list_t balloons;
    return balloons;
}

// Moves the rectangle inside the bounds, the top left corner winning when it does not fit.
frect_t pushed_inside(frect_t r, const frect_t& bounds)
{
    const float dx = std::max(0.0f, r.right - bounds.right), dy = std::max(0.0f, r.bottom - bounds.bottom);
    r = {r.left - dx, r.top - dy, r.right - dx, r.bottom - dy};
    const float ux = std::max(0.0f, bounds.left - r.left), uy = std::max(0.0f, bounds.top - r.top);
    return {r.left + ux, r.top + uy, r.right + ux, r.bottom + uy};
}

} // namespace

CBalloon* CBalloon::CreateBox(float x, float y, float inner_width, float inner_height, callback_t callback,
                              void* user, std::uint32_t flags)
{
    return create(x, y, inner_width, inner_height, callback, user, flags, false);
}

CBalloon* CBalloon::create(float x, float y, float inner_width, float inner_height, callback_t callback, void* user,
                           std::uint32_t flags, bool in_layout)
{
    auto* balloon = new CBalloon(callback, user);
    balloon->in_layout_ = in_layout;
    balloon->rows_ = flags & centred ? 2.0f : 1.0f;
    const float width = inner_width + 2 * border, height = inner_height + 2 * border * balloon->rows_;
    const float left = flags & centred ? x - width / 2 : x, top = flags & centred ? y - height / 2 : y;
    balloon->outer_ = {left, top, left + width, top + height};
    if (!(flags & keep_position)) {
        // Inside the layout, or inside its picture on the screen.
        const frect_t bounds = in_layout ? layout_canvas : placement_t::layout().apply(layout_canvas);
        balloon->outer_ = pushed_inside(balloon->outer_, bounds);
    }
    if (callback && callback(balloon, message_created, nullptr, user) != 0) {
        delete balloon;
        return nullptr;
    }
    list().balloons.push_back(balloon);
    return balloon;
}

CBalloon* CBalloon::CreateText(float x, float y, std::string_view text)
{
    std::shared_ptr<D3DFont> font = GetFont(font_request_t{2, tooltip_font_size, false, nullptr});
    if (!font)
        return nullptr;
    d3d::text_size_t size;
    font->MeasureText(&size, text.data(), text.data() + text.size(), 0, nullptr);
    CBalloon* balloon = create(x, y, static_cast<float>(size.cx), static_cast<float>(size.cy), &text_callback,
                               nullptr, 0, true);
    if (!balloon)
        return nullptr;
    balloon->text_ = text;
    balloon->font_ = std::move(font);
    return balloon;
}

int CBalloon::text_callback(CBalloon* balloon, int message, void* argument, void*)
{
    if (message == message_draw && balloon->font_) {
        const auto* at = static_cast<const point_t*>(argument);
        const POINT origin[] = {{0, 0}};
        D3DCOLOR current = 0;
        // Dark text on the light balloon, as faded as the balloon.
        const D3DCOLOR text = (balloon->colour & 0xFF000000) | (text_colour & 0x00FFFFFF);
        balloon->font_->Draw(at->x, at->y, origin, 1, balloon->text_.data(),
                             balloon->text_.data() + balloon->text_.size(), 1, 1, 0, text, nullptr, &current,
                             nullptr);
    }
    return 0;
}

void CBalloon::Destroy(CBalloon* balloon)
{
    if (!balloon)
        return;
    auto& balloons = list();
    auto found = std::find(balloons.balloons.begin(), balloons.balloons.end(), balloon);
    if (found != balloons.balloons.end()) {
        if (balloons.walk_depth > 0)
            *found = nullptr;
        else
            balloons.balloons.erase(found);
    }
    if (balloon->callback_)
        balloon->callback_(balloon, message_destroyed, nullptr, balloon->user_);
    delete balloon;
}

void CBalloon::ClearDrawnMarks()
{
    for (CBalloon* balloon : list().balloons)
        if (balloon)
            balloon->drawn_ = false;
}

void CBalloon::DrawAll()
{
    IDirect3DDevice9* device = draw_device();
    if (!device)
        return;
    auto& balloons = list();
    state_scope_t scope(device);
    scope.begin_2d(true);
    ++balloons.walk_depth;
    for (std::size_t i = 0; i < balloons.balloons.size(); ++i) {
        CBalloon* balloon = balloons.balloons[i];
        if (balloon && !(balloon->state & state_hidden))
            balloon->draw(scope);
    }
    if (--balloons.walk_depth == 0)
        std::erase(balloons.balloons, nullptr);
}

std::size_t CBalloon::Count()
{
    const auto& balloons = list().balloons;
    return static_cast<std::size_t>(std::count_if(balloons.begin(), balloons.end(), [](CBalloon* b) { return b; }));
}

std::vector<CBalloon*> CBalloon::Live()
{
    std::vector<CBalloon*> live;
    std::copy_if(list().balloons.begin(), list().balloons.end(), std::back_inserter(live), [](CBalloon* b) { return b; });
    return live;
}

bool CBalloon::IsLive(const CBalloon* balloon)
{
    const auto& balloons = list().balloons;
    return balloon != nullptr && std::find(balloons.begin(), balloons.end(), balloon) != balloons.end();
}

placement_t CBalloon::placement() const
{
    return in_layout_ ? placement_t::layout() : placement_t{};
}

frect_t CBalloon::ScreenRect() const
{
    return placement().apply(outer_);
}

void CBalloon::draw(state_scope_t& scope)
{
    const placement_t placement = this->placement();
    appearance_.colour = colour;
    appearance_.LayoutAndDraw(scope, placement.apply(outer_));
    if (callback_) {
        const point_t at = InnerOrigin();
        const frect_t inner = placement.apply({at.x, at.y, at.x, at.y});
        point_t origin{inner.left, inner.top};
        callback_(this, message_draw, &origin, user_);
    }
    drawn_ = true;
}

} // namespace orvane::menu2
