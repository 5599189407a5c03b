#include "front/settings/settings_page_reset.h"

#include "platform/text/cp932.h"
#include "platform/win/message_box.h"

namespace orvane::front {

bool reset_page_confirmed(platform::win::dialog_frame_t& frame, int button)
{
    using platform::text::utf8_to_cp932;
    if (!frame.button(button, utf8_to_cp932("このページを初期設定に戻す")))
        return false;
    // No is the default: a stray Enter keeps the settings.
    return MessageBox(nullptr, utf8_to_cp932("このページの設定を全て初期設定に戻しますか？").c_str(),
                      utf8_to_cp932("確認").c_str(), MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES;
}

} // namespace orvane::front
