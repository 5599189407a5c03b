#pragma once
// The two modal boxes of the dungeon and the camp: a notice that closes on confirm or cancel,
// and a yes/no question. Each keeps itself alive in its core until it is answered, then removes
// itself and runs the caller's continuation.
#include "core/advancer.h"
#include "core/suicider.h"
#include "foundation/text/rc_string.h"
#include "foundation/types/pre_shared.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace orvane::core {
class core_t;
}
namespace orvane::widget::menu {
class menu_t;
}

namespace orvane::Interface {

class notice_msgbox_t : public suicider::node_t,
                        public suicider::has_on_suicide,
                        public advancer::node_t,
                        public pre_shared::enable_pre_shared_from_this<notice_msgbox_t> {
public:
    notice_msgbox_t(std::weak_ptr<notice_msgbox_t> self, core::core_t& core, const string_t& text,
                    const std::function<void()>& on_close, float offset);
    ~notice_msgbox_t() override;

    // Not sounded: "se001" when confirmed, else "se002"; then `on_close`. The core's teardown
    // neither sounds nor calls.
    void on_suicide(bool quiet) override;
    // Only a box without text advances: it closes silently at its first frame.
    void advance(const advancer::state_t& state) override;

    core::core_t& core;
    std::shared_ptr<widget::menu::menu_t> menu; // empty for an empty text
    bool answered = false;
    std::function<void()> on_close;

private:
    bool silent_ = false;
};

class query_msgbox_t : public suicider::node_t,
                       public suicider::has_on_suicide,
                       public pre_shared::enable_pre_shared_from_this<query_msgbox_t> {
public:
    query_msgbox_t(std::weak_ptr<query_msgbox_t> self, core::core_t& core, const string_t& question,
                   const string_t& first_choice, const std::function<void(bool)>& on_close, bool default_yes);
    ~query_msgbox_t() override;

    void on_suicide(bool quiet) override;

    core::core_t& core;
    std::shared_ptr<widget::menu::menu_t> menu;
    bool default_yes;
    bool answer = false;
    std::function<void(bool)> on_close;
};

// `offset` moves the box sideways in halves of the layout width.
std::shared_ptr<notice_msgbox_t> make_notice_msgbox(core::core_t& core, const string_t& text,
                                                    const std::function<void()>& on_close, float offset);
// An empty first choice shows the default yes text.
std::shared_ptr<query_msgbox_t> make_query_msgbox(core::core_t& core, const string_t& question,
                                                  const string_t& first_choice,
                                                  const std::function<void(bool)>& on_close, bool default_yes);
std::shared_ptr<query_msgbox_t> make_query_msgbox(core::core_t& core, const string_t& question,
                                                  const std::function<void(bool)>& on_close, bool default_yes);

// The notice's rows: split at line feeds, a carriage return before a line feed dropped, an
// empty text after the last line feed not a row.
std::vector<std::string_view> notice_lines(std::string_view text);

} // namespace orvane::Interface
