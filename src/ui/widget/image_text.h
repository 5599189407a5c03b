#pragma once
// A number drawn with an image font: the glyphs of a "btChCode" row cut from its sheet image.
#include "ui/widget/base.h"
#include "ui/widget/image_rows.h"
#include "ui/widget/image_source.h"

#include <array>
#include <cstddef>

namespace orvane::widget {

// The glyphs of one number, held in place: a leading glyph, a sign and ten digits at the most.
struct glyph_run_t {
    std::array<int, 12> glyph{};
    std::size_t count = 0;

    const int* begin() const { return glyph.data(); }
    const int* end() const { return glyph.data() + count; }
    std::size_t size() const { return count; }
};

class image_text_t : public base_t {
public:
    explicit image_text_t(std::uint32_t font_id);

    void set_value(int value);
    // A glyph drawn in front of the digits (glyph 10 before the maximum HP); -1 for none.
    void set_leading_glyph(int glyph);
    int value() const { return value_; }

    // The glyphs drawn, leading glyph first; characters the font lacks are left out. Drawing
    // every frame allocates nothing.
    glyph_run_t glyphs() const;
    // Width and height in layout units.
    float width() const;
    float height() const;
    bool has_font() const { return font_ != nullptr; }

protected:
    void paint(menu2::state_scope_t& scope, const paint_t& paint) override;

private:
    const charcodeinf_t* font_ = nullptr;
    image_source_t sheet_;
    int value_ = 0;
    int leading_glyph_ = -1;
};

} // namespace orvane::widget
