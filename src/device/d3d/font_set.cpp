#include "device/d3d/font_set.h"

#include <cstring>

namespace orvane {

namespace {

d3d::font_descriptor_t make_member(std::uint8_t charset, std::uint8_t pitch_and_family,
                                   float baseline_shift, std::uint32_t flags, const char* face,
                                   bool bold, bool antialiased)
{
    d3d::font_descriptor_t member{};
    LOGFONTA& font = member.logfont;
    font.lfWeight = bold ? FW_BOLD : FW_NORMAL;
    font.lfCharSet = charset;
    font.lfQuality = antialiased ? ANTIALIASED_QUALITY : NONANTIALIASED_QUALITY;
    font.lfPitchAndFamily = pitch_and_family;
    if (face)
        std::strncpy(font.lfFaceName, face, sizeof font.lfFaceName - 1);
    member.baseline_shift = baseline_shift;
    member.flags = flags;
    return member;
}

} // namespace

font_set_t init_font_set(std::uint8_t charset, std::uint8_t pitch_and_family, float baseline_shift,
                         std::uint32_t flags, const char* face, const char* second_face)
{
    const char* plain_face = second_face ? second_face : face;
    font_set_t set;
    set.members[font_set_regular] =
        make_member(charset, pitch_and_family, baseline_shift, flags, face, false, true);
    set.members[font_set_bold] =
        make_member(charset, pitch_and_family, baseline_shift, flags, face, true, true);
    set.members[font_set_regular_plain] =
        make_member(charset, pitch_and_family, baseline_shift, flags, plain_face, false, false);
    set.members[font_set_bold_plain] =
        make_member(charset, pitch_and_family, baseline_shift, flags, plain_face, true, false);
    return set;
}

} // namespace orvane
