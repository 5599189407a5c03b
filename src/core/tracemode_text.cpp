#include "core/ports.h"
#include "core/tracemode.h"
#include "core/view_rect.h"

#include <algorithm>

namespace orvane::tracemode {

void text_draw_t::show() { draws_.add(shared_from_this()); }

void text_draw_t::hide()
{
    draws_.remove(this);
    lines_.clear();
    height_ = 0;
    font_.reset();
}

void text_draw_t::add_supplier(std::weak_ptr<supplier_t> supplier)
{
    std::erase_if(suppliers_, [](const std::weak_ptr<supplier_t>& s) { return s.expired(); });
    suppliers_.push_back(std::move(supplier));
}

void text_draw_t::gather_lines()
{
    lines_.clear();
    for (const auto& weak : suppliers_) {
        const auto supplier = weak.lock();
        if (!supplier)
            continue;
        for (std::size_t index = 0;; ++index) {
            const char* text = supplier->line(index);
            if (!text)
                break;
            if (*text)
                lines_.push_back(text);
        }
    }
}

void text_draw_t::draw(graphic::context_t&)
{
    height_ = 0;
    if (suppliers_.empty())
        return;
    gather_lines();
    if (lines_.empty())
        return;

    const core::view_rect_t& view = core::view_rect();
    const auto bottom = static_cast<float>(view.bottom);
    const auto count = static_cast<float>(lines_.size());
    const float left = view.left - 0.5f, right = view.right - 0.5f;
    const float top = (bottom - line_pitch * count) - 1.5f;
    band_[0] = {left, top, 0, 1, band_colour};
    band_[1] = {right, top, 0, 1, band_colour};
    band_[2] = {right, bottom - 0.5f, 0, 1, band_colour};
    band_[3] = {left, bottom - 0.5f, 0, 1, band_colour};
    auto& port = core::draw_port();
    port.draw_debug_band(band_);

    if (!font_)
        font_ = port.make_debug_font();
    float y = bottom;
    for (std::size_t k = 0; k < lines_.size(); ++k) {
        y = bottom - line_pitch * float(k + 1);
        // Without a font only the text of this frame is lost.
        if (font_)
            font_->draw_line(float(view.left + 1), y, lines_[k]);
    }
    height_ = std::max(0, static_cast<std::int32_t>(bottom - y));
}

} // namespace orvane::tracemode
