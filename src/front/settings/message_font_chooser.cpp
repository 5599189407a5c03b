#include "front/settings/message_font_chooser.h"

#include "adv/text/message_font.h"
#include "front/settings/message_font_choice.h"
#include "platform/gdiplus/face_lookup.h"
#include "platform/text/cp932.h"
#include "platform/win/beep.h"
#include "platform/win/message_box.h"
#include "platform/win/window.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>

namespace orvane::front {

namespace {

using platform::gdiplus::face_family_t;
using platform::text::utf8_to_cp932;

struct chooser_state_t {
    std::vector<face_family_t> faces;
    int face = -1;
    std::vector<const platform::gdiplus::face_style_t*> styles; // the upright ones of the face
    int style = -1;
};

void offer_styles(chooser_state_t& state, std::string_view previous)
{
    state.styles.clear();
    if (state.face >= 0)
        for (const auto& style : state.faces[std::size_t(state.face)].styles)
            if (!style.slanted && !is_slanted_style_name(style.name))
                state.styles.push_back(&style);
    std::vector<std::string> names;
    for (const auto* style : state.styles)
        names.push_back(style->name);
    state.style = reselect_style(names, previous);
}

void start_chooser(chooser_state_t& state, const LOGFONTA& start)
{
    // A Japanese system face is shown as the family that stands in for it.
    const std::string face = utf8_to_cp932(platform::gdiplus::substitute_family(
        platform::text::cp932_to_utf8(logfont_face_name(start))));
    for (auto& family : platform::gdiplus::list_scalable_faces())
        if (family.name.size() < sizeof start.lfFaceName)
            state.faces.push_back(std::move(family));
    const auto found = std::find_if(state.faces.begin(), state.faces.end(),
                                    [&](const face_family_t& f) { return f.name == face; });
    state.face = found == state.faces.end() ? -1 : int(found - state.faces.begin());
    offer_styles(state, "");
    // The style nearest the start's weight.
    int nearest = -1;
    for (std::size_t at = 0; at < state.styles.size(); ++at)
        if (nearest < 0 || std::abs(state.styles[at]->weight - start.lfWeight) <
                               std::abs(state.styles[std::size_t(nearest)]->weight - start.lfWeight))
            nearest = int(at);
    state.style = nearest;
}

std::vector<std::string> face_names(const chooser_state_t& state)
{
    std::vector<std::string> names;
    for (const auto& family : state.faces)
        names.push_back(family.name);
    return names;
}

std::vector<std::string> style_names(const chooser_state_t& state)
{
    std::vector<std::string> names;
    for (const auto* style : state.styles)
        names.push_back(style->name);
    return names;
}

} // namespace

bool is_slanted_style_name(std::string_view name_cp932)
{
    static const std::string slanted[] = {utf8_to_cp932("斜体"), utf8_to_cp932("イタリック"), "italic", "Italic",
                                          "ITALIC", "oblique", "Oblique", "OBLIQUE"};
    return std::any_of(std::begin(slanted), std::end(slanted),
                       [&](const std::string& word) { return name_cp932.find(word) != std::string_view::npos; });
}

int reselect_style(const std::vector<std::string>& styles, std::string_view previous)
{
    const auto exact = std::find(styles.begin(), styles.end(), previous);
    if (exact != styles.end())
        return int(exact - styles.begin());
    if (previous.empty())
        return -1;
    const auto begins = std::find_if(styles.begin(), styles.end(),
                                     [&](const std::string& s) { return s.starts_with(previous); });
    return begins == styles.end() ? -1 : int(begins - styles.begin());
}

std::optional<LOGFONTA> choose_message_font(const LOGFONTA& start)
{
    auto state = std::make_shared<chooser_state_t>();
    platform::win::dialog_t dialog;
    dialog.title = utf8_to_cp932("フォント");
    dialog.body = [state, &start](platform::win::dialog_frame_t& frame) {
        if (frame.first_turn())
            start_chooser(*state, start);
        const std::string previous =
            state->style >= 0 ? state->styles[std::size_t(state->style)]->name : std::string();
        if (frame.combo(font_face_combo, utf8_to_cp932("フォント名"), face_names(*state), state->face))
            offer_styles(*state, previous);
        frame.combo(font_style_combo, utf8_to_cp932("スタイル"), style_names(*state), state->style);
        frame.set_enabled(state->face >= 0 && state->style >= 0);
        if (frame.button(IDOK, "OK"))
            frame.end(IDOK);
        frame.set_enabled(true);
        frame.same_line();
        if (frame.button(IDCANCEL, utf8_to_cp932("キャンセル")))
            frame.end(IDCANCEL);
    };
    if (platform::win::run_modal_dialog(platform::win::early_window(), dialog) != IDOK || state->face < 0 ||
        state->style < 0)
        return std::nullopt;
    LOGFONTA chosen = start;
    const std::string& face = state->faces[std::size_t(state->face)].name;
    std::memset(chosen.lfFaceName, 0, sizeof chosen.lfFaceName);
    std::memcpy(chosen.lfFaceName, face.data(), face.size());
    chosen.lfWeight = state->styles[std::size_t(state->style)]->weight;
    return chosen;
}

void change_message_font()
{
    try {
        // The built-in font's record at the chooser's size, with the current face and weight.
        LOGFONTA start = adv::default_message_font().logfont;
        const LOGFONTA& current = adv::message_font_setting().logfont;
        start.lfHeight = 22;
        start.lfWeight = current.lfWeight;
        std::memcpy(start.lfFaceName, current.lfFaceName, sizeof start.lfFaceName);
        start.lfFaceName[sizeof start.lfFaceName - 1] = '\0';
        if (const auto chosen = choose_message_font(start))
            apply_chosen_message_font(*chosen);
    } catch (const std::exception&) {
        MessageBeep(MB_ICONERROR);
    }
}

} // namespace orvane::front
