#pragma once
#include "platform/win/dialog.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace orvane::test {

// Runs a dialog's body turn by turn without a window: the test presses commands and types into
// the edit fields; message boxes the body opens still go to the window layer's queue.
class scripted_frame_t : public platform::win::dialog_frame_t {
public:
    explicit scripted_frame_t(const platform::win::dialog_t& dialog) : dialog_(dialog) {}

    // The next turn types `text` into the edit field `control`, or into every one without it.
    void type(std::string text, std::optional<int> control = std::nullopt)
    {
        typed_ = std::move(text);
        typed_into_ = control;
    }
    // The pointer holds the trackbar `control` down from the next turn on, until released.
    void hold(int control) { held_control_ = control; }
    void release() { held_control_.reset(); }
    // The next turn moves the trackbar `control` to `position`.
    void slide(int control, int position) { slid_ = {control, position}; }
    // One turn, with `press` the command pressed in it.
    void turn(std::optional<int> press = std::nullopt)
    {
        press_ = press;
        enabled_ = true;
        texts.clear();
        dialog_.body(*this);
        typed_.reset();
        slid_.reset();
        ++turns_;
    }

    bool first_turn() const override { return turns_ == 0; }
    void text(std::string_view text) override { texts.emplace_back(text); }
    void text_box(std::string_view text, int) override { texts.emplace_back(text); }
    void picture(int control, int width, int height, const std::vector<std::uint32_t>& argb) override
    {
        pictures[control] = {width, height, argb};
    }
    bool button(int command, std::string_view) override { return take(command); }
    bool check_box(int command, std::string_view, bool& checked) override
    {
        last_control_ = command;
        if (!take(command))
            return false;
        checked = !checked;
        return true;
    }
    bool edit_text(int control, std::string_view, std::string& text) override
    {
        last_control_ = control;
        edit_left_ = false;
        if (!typed_ || (typed_into_ && *typed_into_ != control))
            return false;
        text = *typed_;
        edit_left_ = true; // typed and left in the same turn
        return true;
    }
    bool edit_left() const override { return edit_left_; }
    bool edit_box(int control, std::string& text, bool caret_to_end) override
    {
        caret_asked = caret_asked || caret_to_end;
        return edit_text(control, {}, text);
    }
    bool begin_menu_bar() override { return true; }
    void end_menu_bar() override {}
    bool command(int command) override { return take(command); }
    void progress(float fraction) override { last_progress = fraction; }
    void same_line() override {}
    void set_enabled(bool enabled) override { enabled_ = enabled; }
    bool menu_item(int command, std::string_view, bool, bool enabled) override { return enabled && take(command); }
    void separator() override {}
    bool begin_submenu(std::string_view, bool enabled) override { return enabled; }
    void end_submenu() override {}
    void tooltip(std::string_view text, int delay_ms) override { tips.emplace_back(std::string(text), delay_ms); }
    bool combo(int control, std::string_view, const std::vector<std::string>& items, int& selected) override
    {
        if (!take(control) || items.empty())
            return false;
        selected = (selected + 1) % static_cast<int>(items.size()); // a press picks the next item
        return true;
    }
    bool slider(int control, std::string_view, int minimum, int maximum, int& position) override
    {
        last_control_ = control;
        const int before = position;
        if (slid_ && slid_->first == control && enabled_)
            position = slid_->second;
        if (take(control))
            position = position >= maximum ? minimum : position + 1;
        return position != before;
    }
    bool up_down(int control, int minimum, int maximum, int& value) override
    {
        last_control_ = control;
        if (!take(control))
            return false;
        const int before = value;
        value = std::clamp(value + 1, minimum, std::max(minimum, maximum));
        return value != before;
    }
    bool held() const override { return enabled_ && held_control_ && *held_control_ == last_control_; }
    bool begin_tab_bar(int) override { return true; }
    bool tab(int command, std::string_view) override
    {
        if (take(command))
            shown_tab = command;
        return shown_tab == command;
    }
    void end_tab_bar() override {}
    void select_tab(int command) override { shown_tab = command; }
    void table(int, const std::vector<column_t>& columns, const std::vector<std::vector<std::string>>& rows) override
    {
        table_columns = columns;
        table_rows = rows;
    }
    void end(int value) override
    {
        if (!result)
            result = value;
    }

    struct picture_t {
        int width = 0, height = 0;
        std::vector<std::uint32_t> argb;
    };
    std::vector<std::string> texts; // this turn's texts
    std::map<int, picture_t> pictures; // the last picture drawn of each control
    std::optional<float> last_progress;
    bool caret_asked = false; // an edit box asked for its caret at the end
    std::optional<int> result;
    std::vector<std::pair<std::string, int>> tips; // text and delay of each tip asked for
    std::optional<int> shown_tab;
    std::vector<column_t> table_columns; // the last table drawn
    std::vector<std::vector<std::string>> table_rows;

private:
    bool take(int command)
    {
        if (!enabled_ || press_ != command)
            return false;
        press_.reset();
        return true;
    }

    const platform::win::dialog_t& dialog_;
    std::optional<int> press_;
    std::optional<std::string> typed_;
    std::optional<int> typed_into_;
    std::optional<std::pair<int, int>> slid_;
    std::optional<int> held_control_;
    int last_control_ = 0;
    bool enabled_ = true;
    bool edit_left_ = false;
    int turns_ = 0;
};

} // namespace orvane::test
