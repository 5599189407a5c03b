#include "front/launcher/network_options.h"

#include "app/window/balloon_tip.h"
#include "app/online/update_check.h"
#include "foundation/settings/registry.h"
#include "foundation/settings/settings.h"
#include "front/launcher/account_controls.h"
#include "platform/text/cp932.h"

namespace orvane::front {

namespace {

constexpr std::uint32_t network_default = 1;

// The box's new state, stored unless it is the default and nothing is stored yet.
void store(const char* name, std::uint32_t& setting, bool checked)
{
    setting = checked ? 1 : 0;
    reg_store_dword("main", name, setting, network_default);
}

} // namespace

void draw_network_options(platform::win::dialog_frame_t& frame)
{
    using platform::text::utf8_to_cp932;
    bool connect = settings.connect_network != 0;
    if (frame.check_box(connect_network_check, utf8_to_cp932("インターネットに接続する(&N)"), connect))
        store("ConnectNetwork", settings.connect_network, connect);
    app::balloon_tip(frame, utf8_to_cp932("インターネットに接続してオンライン機能を使用します。"));

    frame.set_enabled(settings.connect_network != 0);
    bool auto_update = settings.auto_update != 0;
    const bool update_clicked =
        frame.check_box(auto_update_check, utf8_to_cp932("起動時にアップデートをチェックする(&U)"), auto_update);
    app::balloon_tip(frame, utf8_to_cp932("起動時に最新のアップデートがないかチェックします。"));
    frame.set_enabled(true);
    account_controls().draw(frame, settings.connect_network != 0);
    if (!update_clicked)
        return;
    store("AutoUpdate", settings.auto_update, auto_update);
    if (auto_update && app::check_for_update(nullptr) != 0)
        frame.end(IDCANCEL);
}

void reset_network_options()
{
    settings.connect_network = network_default;
    settings.auto_update = network_default;
    reg_write_dword("main", "ConnectNetwork", network_default);
    reg_write_dword("main", "AutoUpdate", network_default);
}

} // namespace orvane::front
