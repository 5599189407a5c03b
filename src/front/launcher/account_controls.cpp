#include "front/launcher/account_controls.h"

#include "app/window/balloon_tip.h"
#include "app/online/info_server.h"
#include "app/online/login_params.h"
#include "foundation/log/log.h"
#include "foundation/settings/registry.h"
#include "front/launcher/account_record.h"
#include "platform/text/cp932.h"
#include "platform/win/message_box.h"

namespace orvane::front {

namespace {

using platform::text::utf8_to_cp932;

void tell(const std::string& text, const char* caption_utf8)
{
    MessageBox(nullptr, text.c_str(), utf8_to_cp932(caption_utf8).c_str(), MB_OK);
}

} // namespace

void account_controls_t::draw(platform::win::dialog_frame_t& frame, bool enabled)
{
    if (!filled_)
        fill_from_record();
    if (auto outcome = login_.take_outcome())
        show_login_outcome(*outcome);

    frame.set_enabled(enabled);
    frame.text(utf8_to_cp932("ユーザー名"));
    frame.edit_text(user_name_edit, {}, name_);
    const bool name_left = frame.edit_left();
    app::balloon_tip(frame, utf8_to_cp932("登録されたユーザー名を入力します。"));
    frame.text(utf8_to_cp932("パスワード"));
    frame.edit_password(password_edit, {}, password_);
    const bool password_left = frame.edit_left();
    app::balloon_tip(frame, utf8_to_cp932("登録されたパスワードを入力します。"));
    if (name_left || password_left)
        store_record();

    if (frame.button(clear_account_button, utf8_to_cp932("クリア")))
        clear_account();
    app::balloon_tip(frame, utf8_to_cp932("ログイン情報をクリアします"));
    frame.same_line();
    const bool running = login_.running();
    frame.set_enabled(enabled && !running);
    if (frame.button(login_test_button, utf8_to_cp932(running ? "ログイン中です…" : "ログインテスト")))
        login_.start();
    app::balloon_tip(frame, utf8_to_cp932("接続テストを行います。"));
    frame.set_enabled(true);
}

void account_controls_t::end_page()
{
    login_.join();
    zero_and_clear(name_);
    zero_and_clear(password_);
    filled_ = false;
}

void account_controls_t::fill_from_record()
{
    filled_ = true;
    std::string record = app::user_account();
    if (record.empty())
        return;
    auto fields = unpack_account_record(record);
    zero_and_clear(record);
    if (!fields) {
        // Nothing of the value itself: it may hold the account.
        log_puts("UserAccount: the stored account is unreadable; none is used.");
        app::set_user_account({});
        return;
    }
    name_ = std::move(fields->name);
    password_ = std::move(fields->password);
}

void account_controls_t::store_record()
{
    std::string record = pack_account_record({name_, password_});
    // A record the next start would refuse is not stored either.
    if (app::set_user_account(record))
        reg_write_value(settings_key::product, "main", "UserAccount", REG_BINARY, record.data(),
                        static_cast<std::uint32_t>(record.size()));
    zero_and_clear(record);
    app::clear_logged_in();
}

void account_controls_t::clear_account()
{
    if (MessageBox(nullptr, utf8_to_cp932("本当にクリアしても良いですか？").c_str(), utf8_to_cp932("確認").c_str(),
                   MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
        return;
    app::set_user_account({});
    reg_delete_value(settings_key::product, "main", "UserAccount");
    app::set_login_state({}, false);
    zero_and_clear(name_);
    zero_and_clear(password_);
}

void account_controls_t::show_login_outcome(const login_outcome_t& outcome)
{
    if (!outcome.connected) {
        tell(utf8_to_cp932("サーバーとの接続に失敗しました。\nネットワーク接続に異常がなければ\n"
                           "しばらく間を空けてから試してみてください。"),
             "エラー");
        return;
    }
    tell(outcome.message, outcome.code == login_success_code ? "ログインに成功しました" : "エラー");
}

account_controls_t& account_controls()
{
    static account_controls_t controls;
    return controls;
}

} // namespace orvane::front
