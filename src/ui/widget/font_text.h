#pragma once
// One text drawn with a menu font: colour and icon tags, an effect, alignment on the position.
#include "ui/widget/base.h"
#include "ui/widget/styled_text.h"

#include <string>

namespace orvane::widget {

class font_text_t : public base_t {
public:
    // A colour of -1 (0xFFFFFFFF) is white.
    explicit font_text_t(int size, float x = 0, float y = 0, D3DCOLOR colour = 0xFFFFFFFF, double opacity = 1.0);

    void set_text(std::string_view text);
    // Takes the text over without a copy.
    void take_text(std::string&& text);
    // Formats into a 4096-byte buffer; longer results are cut.
    void set_textf(const char* format, ...) __attribute__((format(printf, 2, 3)));
    const std::string& text() const { return text_; }

    void set_effect(int effect, D3DCOLOR colour);
    void set_draw_flags(std::uint32_t flags);
    void set_icons(std::shared_ptr<D3DFont_UserIcon> icons);

    int size() const { return size_; }
    // The text's size in layout units.
    d3d::text_size_t extent() const;

protected:
    void paint(menu2::state_scope_t& scope, const paint_t& paint) override;

private:
    text_style_t style() const;

    int size_;
    std::string text_;
    std::shared_ptr<D3DFont> font_;
    int effect_ = effect_none;
    D3DCOLOR effect_colour_ = 0xFF000000;
    std::uint32_t flags_ = 0;
    std::shared_ptr<D3DFont_UserIcon> icons_;
};

} // namespace orvane::widget
