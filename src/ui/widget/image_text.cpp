#include "ui/widget/image_text.h"

#include <charconv>

namespace orvane::widget {

image_text_t::image_text_t(std::uint32_t font_id) : font_(charcode_table().find(font_id))
{
    if (font_)
        sheet_ = find_image(font_->image());
    set_align({-1, 1});
}

void image_text_t::set_value(int value) { assign(value_, value); }

void image_text_t::set_leading_glyph(int glyph) { assign(leading_glyph_, glyph); }

glyph_run_t image_text_t::glyphs() const
{
    glyph_run_t run;
    if (!font_)
        return run;
    if (leading_glyph_ >= 0 && leading_glyph_ < static_cast<int>(charcodeinf_t::code_count))
        run.glyph[run.count++] = leading_glyph_;
    char digits[12];
    const auto written = std::to_chars(digits, digits + sizeof digits, value_);
    for (const char* c = digits; c != written.ptr; ++c) {
        const int glyph = font_->glyph_of(*c);
        if (glyph >= 0)
            run.glyph[run.count++] = glyph;
    }
    return run;
}

float image_text_t::width() const
{
    if (!font_)
        return 0;
    const auto count = static_cast<float>(glyphs().size());
    return count > 0 ? ((count - 1) * static_cast<float>(font_->advance()) + static_cast<float>(font_->glyph_width())) *
                           scale_x()
                     : 0;
}

float image_text_t::height() const { return font_ ? static_cast<float>(font_->glyph_height()) * scale_y() : 0; }

void image_text_t::paint(menu2::state_scope_t& scope, const paint_t& paint)
{
    if (!font_ || !sheet_ || font_->columns() <= 0)
        return;
    float left = 0, top = 0;
    aligned_origin(width(), height(), left, top);
    const auto gw = static_cast<float>(font_->glyph_width()), gh = static_cast<float>(font_->glyph_height());
    const D3DCOLOR colour = menu2::with_opacity(this->colour(), paint.alpha);
    for (int glyph : glyphs()) {
        // The glyph's cell within the sheet image, as fractions of the image.
        const float cx = static_cast<float>(glyph % font_->columns()) * gw;
        const float cy = static_cast<float>(glyph / font_->columns()) * gh;
        const float sw = sheet_.source.width(), sh = sheet_.source.height();
        const menu2::frect_t cell{cx / sw, cy / sh, (cx + gw) / sw, (cy + gh) / sh};
        menu2::draw_texture(scope, sheet_.texture->plain_texture(),
                            paint.screen({left, top, left + gw * scale_x(), top + gh * scale_y()}), sheet_.uv(cell),
                            colour);
        left += static_cast<float>(font_->advance()) * scale_x();
    }
}

} // namespace orvane::widget
