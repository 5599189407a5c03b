#pragma once
// The account controls of the launcher's network group: the user name and password the
// information server's requests carry, a clear button and the login test. Usable only while the
// program may go online.
#include "front/launcher/login_test.h"
#include "platform/win/dialog.h"

#include <string>

namespace orvane::front {

inline constexpr int user_name_edit = 1290;
inline constexpr int password_edit = 1292;
inline constexpr int clear_account_button = 1293;
inline constexpr int login_test_button = 1294;

class account_controls_t {
public:
    ~account_controls_t() { end_page(); }

    // One turn of the controls; `enabled` while the network is allowed.
    void draw(platform::win::dialog_frame_t& frame, bool enabled);
    // The page goes: a running login test is waited for, and the edits are zeroed; the next
    // turn fills them from the stored account again.
    void end_page();

    const std::string& user_name() const { return name_; }
    bool login_running() const { return login_.running(); }

private:
    void fill_from_record();
    void store_record();
    void clear_account();
    void show_login_outcome(const login_outcome_t& outcome);

    std::string name_;
    std::string password_;
    bool filled_ = false;
    login_test_t login_;
};

// The launcher's one set of controls.
account_controls_t& account_controls();

} // namespace orvane::front
