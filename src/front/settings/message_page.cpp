#include "front/settings/message_page.h"

#include "adv/text/message_font.h"
#include "app/window/balloon_tip.h"
#include "front/settings/edit_number.h"
#include "front/settings/font_offset.h"
#include "front/settings/font_offset_dialog.h"
#include "front/settings/message_font_chooser.h"
#include "front/settings/settings_dialog.h"
#include "front/settings/settings_page_reset.h"
#include "foundation/runtime/clock.h"
#include "foundation/settings/dword_settings.h"
#include "foundation/settings/registry.h"
#include "foundation/settings/settings.h"
#include "platform/gdiplus/logfont.h"
#include "platform/text/cp932.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

namespace orvane::front {

namespace {

using platform::text::utf8_to_cp932;

// The window's per-character delays, from speed 0 to 12.
constexpr std::array<std::int64_t, 13> text_delays = {115000, 95000, 80000, 65000, 50000, 40000, 30000,
                                                       20000,  15000, 10000, 5000,  2500,  0};
constexpr std::int64_t sample_pause = 500000;

// In the order the page stores them.
constexpr std::array<dword_setting_t, 10> stored_values = {
    dword_setting("MsgSkipUnseen"),
    dword_setting("MsgSkipLowCancel"),
    dword_setting("MsgUseRuby"),
    dword_setting("TextSpeed"),
    dword_setting("MsgAutoInterval"),
    dword_setting("MsgAutoUnit"),
    dword_setting("MsgAutoNoVoiceToSkip"),
    dword_setting("MsgAlreadyColor"),
    dword_setting("MsgBtnAutoHide"),
    dword_setting("WndColor"),
};

// The check boxes, read into their settings only as the page closes.
struct check_t {
    int control;
    const char* label; // UTF-8
    std::uint32_t settings_t::*value;
    const char* help; // UTF-8
};
constexpr std::array<check_t, 6> checks = {{
    {auto_skip_unvoiced_check, "台詞以外を読み飛ばす", &settings_t::msg_auto_no_voice_to_skip,
     "自動送りモードの時、音声のないメッセージを読み飛ばします。"},
    {skip_unseen_check, "未読メッセージも早送りする", &settings_t::msg_skip_unseen,
     "早送りモードの時、まだ読んでいないメッセージも早送りします。\r\nCtrlキーを押している時は、この設定にかかわらず早送りします。"},
    {skip_low_cancel_check, "早送りをできるだけ解除しない", &settings_t::msg_skip_low_cancel,
     "早送りモードをできるだけ解除しないようにします。"},
    {use_ruby_check, "ルビを表示する", &settings_t::msg_use_ruby,
     "難しい漢字にルビを振ります。\r\n次のメッセージから有効になります。"},
    {already_read_colour_check, "既読メッセージは色を変えて表示する", &settings_t::msg_already_color,
     "既に読んだことのあるメッセージを、いつもと違う色で表示します。\r\n次のメッセージから有効になります。"},
    {buttons_auto_hide_check, "ボタンを自動的に隠す", &settings_t::msg_btn_auto_hide,
     "メッセージウィンドウのボタンを、使っていないときに隠します。"},
}};

const char* const opacity_help = "メッセージウィンドウの透明度を調整します。";

struct page_state_t {
    std::array<bool, checks.size()> checked{};
    int auto_level = 2;
    std::string opacity_text; // code page 932
    text_sample_t sample;
    double last_tick = 0;
};

page_state_t& message_page_state()
{
    static page_state_t state;
    return state;
}

void message_help(platform::win::dialog_frame_t& frame, const char* utf8)
{
    app::balloon_tip(frame, utf8_to_cp932(utf8));
}

int window_alpha() { return settings.wnd_color_hsv[3]; }

void show_controls_from_settings()
{
    page_state_t& state = message_page_state();
    for (std::size_t at = 0; at < checks.size(); ++at)
        state.checked[at] = settings.*checks[at].value != 0;
    state.auto_level = auto_level_of_unit(settings.msg_auto_unit);
    state.opacity_text = std::to_string(window_alpha());
}

void draw_opacity(platform::win::dialog_frame_t& frame)
{
    page_state_t& state = message_page_state();
    int alpha = window_alpha();
    if (frame.slider(opacity_trackbar, utf8_to_cp932("透明度"), 0, 255, alpha)) {
        set_window_opacity(alpha);
        state.opacity_text = std::to_string(window_alpha());
    }
    message_help(frame, opacity_help);
    frame.same_line();
    if (frame.edit_text(opacity_edit, "##opacity", state.opacity_text)) {
        // Limited to three digits; anything else puts the value shown back.
        if (state.opacity_text.size() <= 3)
            if (const auto typed = edit_number<int>(state.opacity_text))
                set_window_opacity(*typed);
        state.opacity_text = std::to_string(window_alpha());
    }
    message_help(frame, opacity_help);
}

void draw_speeds(platform::win::dialog_frame_t& frame)
{
    page_state_t& state = message_page_state();
    const double now = query_clock();
    state.sample.advance(std::llround((now - state.last_tick) * 1e6), settings.text_speed);
    state.last_tick = now;

    int speed = static_cast<int>(std::min<std::uint32_t>(settings.text_speed, 12));
    if (frame.slider(text_speed_trackbar, utf8_to_cp932("遅い … 速い"), 0, 12, speed))
        settings.text_speed = static_cast<std::uint32_t>(speed);
    message_help(frame, "メッセージの表示速度を調整します。");
    frame.text(state.sample.text());

    if (frame.slider(auto_speed_trackbar, utf8_to_cp932(auto_levels[std::size_t(state.auto_level)].label), 0, 4,
                     state.auto_level)) {
        settings.msg_auto_unit = auto_levels[std::size_t(state.auto_level)].unit;
        settings.msg_auto_interval = auto_levels[std::size_t(state.auto_level)].interval;
    }
    message_help(frame, "自動送りモードの時、次のメッセージへ進める速さを調整します。");
}

} // namespace

int auto_level_of_unit(std::uint32_t unit)
{
    for (std::size_t level = 0; level < auto_levels.size(); ++level)
        if (auto_levels[level].unit <= unit)
            return static_cast<int>(level);
    return 2;
}

std::int64_t text_delay_microseconds(std::uint32_t text_speed)
{
    return text_delays[std::min<std::size_t>(text_speed, text_delays.size() - 1)];
}

void text_sample_t::restart()
{
    shown_ = 0;
    accumulated_ = 0;
}

void text_sample_t::advance(std::int64_t elapsed_microseconds, std::uint32_t text_speed)
{
    const std::int64_t delay = text_delay_microseconds(text_speed);
    if (delay == 0) {
        shown_ = characters;
        accumulated_ = 0;
        return;
    }
    accumulated_ += std::max<std::int64_t>(elapsed_microseconds, 0);
    while (shown_ < characters && accumulated_ >= delay) {
        ++shown_;
        accumulated_ -= delay;
    }
    if (shown_ == characters && accumulated_ >= sample_pause) {
        accumulated_ -= sample_pause;
        shown_ = 0;
    }
}

std::string text_sample_t::text() const
{
    // Fifteen two-byte characters.
    static const std::string whole = utf8_to_cp932("メッセージ表示のサンプルです。");
    return whole.substr(0, std::size_t(shown_) * 2);
}

void set_window_opacity(int alpha)
{
    alpha = std::clamp(alpha, 0, 255);
    if (alpha == window_alpha())
        return;
    settings.wnd_color_hsv[3] = alpha;
    // The message window reads the colour as it draws, and the dialog redraws the game behind it.
    settings.wnd_color = hsv_to_color(settings.wnd_color_hsv);
}

void open_message_page()
{
    show_controls_from_settings();
    message_page_state().sample.restart();
    message_page_state().last_tick = query_clock();
}

void draw_message_page(platform::win::dialog_frame_t& frame)
{
    page_state_t& state = message_page_state();
    draw_speeds(frame);
    for (std::size_t at = 0; at < checks.size(); ++at) {
        frame.check_box(checks[at].control, utf8_to_cp932(checks[at].label), state.checked[at]);
        message_help(frame, checks[at].help);
    }
    draw_opacity(frame);
    const std::string face(logfont_face_name(adv::message_font_setting().logfont));
    frame.text(face);
    frame.same_line();
    if (frame.button(message_font_button, utf8_to_cp932("変更")))
        change_message_font();
    message_help(frame, "メッセージウィンドウに表示する文字のフォントを変更します。\r\n表示する高さがおかしい場合、『縦方向の位置』を調整してください。\r\n次のメッセージから有効になります。");
    frame.same_line();
    if (frame.button(font_offset_button, utf8_to_cp932("調整")))
        run_font_offset_dialog();
    message_help(frame, "メッセージウィンドウに表示する文字の縦方向の位置を調整します。\r\n次のメッセージから有効になります。");
    frame.same_line();
    frame.text(std::to_string(font_offset_percent(face, true)));
    if (reset_page_confirmed(frame, reset_message_page_button))
        reset_message_page();
}

void close_message_page()
{
    for (std::size_t at = 0; at < checks.size(); ++at)
        settings.*checks[at].value = message_page_state().checked[at] ? 1 : 0;
    const settings_t defaults;
    for (const dword_setting_t& stored : stored_values)
        reg_store_dword("main", stored.name, settings.*stored.value, defaults.*stored.value);
    store_wnd_color_hsv();
}

void reset_message_page()
{
    const settings_t defaults;
    for (const dword_setting_t& stored : stored_values)
        settings.*stored.value = defaults.*stored.value;
    settings.wnd_color_hsv = defaults.wnd_color_hsv;
    show_controls_from_settings();
    reg_delete_value(settings_key::product, "main", "MessageFont");
    adv::load_message_font();
    for (const dword_setting_t& stored : stored_values)
        reg_delete_value(settings_key::product, "main", stored.name);
    reg_delete_value(settings_key::product, "main", "WndColorHSV");
}

void install_message_page()
{
    settings_page_t& message = settings_page(settings_tab_of_command(settings_command_message));
    message.open = open_message_page;
    message.draw = draw_message_page;
    message.close = close_message_page;
}

} // namespace orvane::front
