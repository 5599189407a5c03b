#pragma once
// The dialog body's controls drawn with Dear ImGui, for the modal dialogs and the windows that
// stay open beside the frame. Texts arrive in code page 932 and are drawn as UTF-8; presses
// come from the mouse and keys, or as the command a script or nobody pressed in the turn.
#include "platform/text/cp932.h"
#include "platform/win/dialog.h"
#include "platform/win/dialog_surface.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>

namespace orvane::platform::win {

// Labels keep the program's "(&Y)" accelerator marks; ImGui shows them without the '&'.
inline std::string shown_label(std::string_view cp932)
{
    std::string utf8 = text::cp932_to_utf8(cp932);
    std::string label;
    for (std::size_t at = 0; at < utf8.size(); ++at) {
        if (utf8[at] == '&' && at + 1 < utf8.size() && utf8[at + 1] != '&')
            continue;
        label += utf8[at];
    }
    return label;
}

inline std::string without_carriage_returns(std::string text)
{
    std::erase(text, '\r');
    return text;
}

// The text with its lines broken where they grow wider than `width`: at the last place that
// may break, after a blank or beside a character that is not ASCII (Japanese text has no
// blanks), else, in a word longer than the line, before the character that does not fit.
inline std::string wrapped_text(std::string_view utf8, float width)
{
    std::string out;
    std::size_t line_start = 0;
    std::size_t last_break = 0;
    float x = 0.0f;
    bool after_break_opportunity = false;
    for (std::size_t at = 0; at < utf8.size();) {
        std::size_t length = 1;
        while (at + length < utf8.size() && (static_cast<unsigned char>(utf8[at + length]) & 0xC0) == 0x80)
            ++length;
        const char first = utf8[at];
        if (first == '\n') {
            out.append(utf8.substr(line_start, at + 1 - line_start));
            at = line_start = last_break = at + 1;
            x = 0.0f;
            after_break_opportunity = false;
            continue;
        }
        const bool wide = length > 1;
        if (at > line_start && (after_break_opportunity || wide))
            last_break = at;
        const float advance = ImGui::CalcTextSize(utf8.data() + at, utf8.data() + at + length).x;
        if (first != ' ' && x + advance > width && at > line_start) {
            const std::size_t cut = last_break > line_start ? last_break : at;
            std::string_view line = utf8.substr(line_start, cut - line_start);
            while (!line.empty() && line.back() == ' ')
                line.remove_suffix(1);
            out.append(line).push_back('\n');
            line_start = cut;
            while (line_start < at && utf8[line_start] == ' ')
                ++line_start;
            x = ImGui::CalcTextSize(utf8.data() + line_start, utf8.data() + at).x;
        }
        x += advance;
        after_break_opportunity = first == ' ' || wide;
        at += length;
    }
    out.append(utf8.substr(line_start));
    return out;
}

class imgui_frame_t : public dialog_frame_t {
public:
    explicit imgui_frame_t(dialog_surface_t& surface) : surface_(surface) {}

    void start(std::optional<int> pressed, bool first, std::optional<std::string> typed = std::nullopt)
    {
        pressed_ = pressed;
        typed_ = std::move(typed);
        consumed_ = false;
        first_ = first;
        same_line_ = false;
        controls_ = 0; // a control keeps its id, and with it its scroll position, from turn to turn
    }
    // Closes what the body left open.
    void finish() { set_enabled(true); }
    bool first_turn() const override { return first_; }
    std::optional<int> pressed() const { return pressed_; }
    bool consumed() const { return consumed_; }
    std::optional<int> result() const { return result_; }
    const std::string& first_text() const { return first_text_; }

    void text(std::string_view cp932) override
    {
        const std::string utf8 = without_carriage_returns(text::cp932_to_utf8(cp932));
        remember(utf8);
        place();
        ImGui::TextUnformatted(utf8.c_str());
    }
    void text_box(std::string_view cp932, int lines) override
    {
        draw_text_box(cp932, lines, ImGui::GetStyleColorVec4(ImGuiCol_FrameBg), ImGui::GetStyleColorVec4(ImGuiCol_Text), 0.0f);
    }
    void styled_text_box(std::string_view cp932, int lines, const text_box_look_t& look) override
    {
        draw_text_box(cp932, lines, colour_of(look.background_rgb), colour_of(look.text_rgb), look.pixel_height);
    }
    void picture(int control, int width, int height, const std::vector<std::uint32_t>& argb) override
    {
        place();
        last_control_ = control;
        const ImVec2 size(static_cast<float>(width), static_cast<float>(height));
        if (void* texture = surface_.picture_texture(control, width, height, argb))
            ImGui::Image(static_cast<ImTextureID>(texture), size);
        else
            ImGui::Dummy(size);
    }
    bool button(int command, std::string_view label) override
    {
        const std::string utf8 = shown_label(label);
        surface_.want_text(utf8);
        place();
        last_control_ = command;
        ImGui::PushID(command);
        const bool clicked = ImGui::Button(utf8.c_str());
        ImGui::PopID();
        return clicked || take(command);
    }
    bool check_box(int command, std::string_view label, bool& checked) override
    {
        const std::string utf8 = shown_label(label);
        surface_.want_text(utf8);
        place();
        last_control_ = command;
        ImGui::PushID(command);
        bool changed = ImGui::Checkbox(utf8.c_str(), &checked);
        ImGui::PopID();
        if (take(command)) {
            checked = !checked;
            changed = true;
        }
        return changed;
    }
    bool edit_text(int control, std::string_view label, std::string& cp932) override
    {
        return edit_line(control, label, cp932, ImGuiInputTextFlags_None);
    }
    bool edit_password(int control, std::string_view label, std::string& cp932) override
    {
        return edit_line(control, label, cp932, ImGuiInputTextFlags_Password);
    }
    bool edit_left() const override { return edit_left_; }
    bool edit_line(int control, std::string_view label, std::string& cp932, ImGuiInputTextFlags flags)
    {
        const std::string label_utf8 = shown_label(label);
        const std::string given = text::cp932_to_utf8(cp932);
        std::string utf8 = given;
        surface_.want_text(label_utf8);
        surface_.want_text(utf8);
        place();
        utf8.resize(utf8.size() + 256); // room to type into
        last_control_ = control;
        const bool password = (flags & ImGuiInputTextFlags_Password) != 0;
        ImGui::PushID(control);
        // A field being typed into keeps its own copy of the text: a text the body put back after
        // the last keys goes into that copy, with the caret one character back.
        const auto shown = shown_texts_.find(control);
        rewrite_t rewrite{given.c_str(), !password && ImGui::GetActiveID() == ImGui::GetID(label_utf8.c_str()) &&
                                             shown != shown_texts_.end() && shown->second != given};
        const bool changed = ImGui::InputText(label_utf8.c_str(), utf8.data(), utf8.size(),
                                              flags | ImGuiInputTextFlags_CallbackAlways, rewrite_callback, &rewrite);
        edit_left_ = ImGui::IsItemDeactivated();
        ImGui::PopID();
        if (!password)
            shown_texts_[control] = utf8.c_str();
        if (changed)
            cp932 = text::utf8_to_cp932(utf8.c_str());
        if (password)
            std::fill(utf8.begin(), utf8.end(), '\0'); // no copy of a password outlives the turn
        if (take(control) && typed_) {
            edit_left_ = true;
            if (*typed_ != cp932) {
                cp932 = *typed_;
                return true;
            }
        }
        return changed;
    }
    void progress(float fraction) override
    {
        place();
        if (fraction >= 0.0f) {
            ImGui::ProgressBar(std::min(fraction, 1.0f), ImVec2(360.0f, 0.0f));
            return;
        }
        // No share to show: a band that keeps moving, so the dialog visibly works.
        const float phase = static_cast<float>(std::fmod(ImGui::GetTime(), 1.0));
        ImGui::ProgressBar(phase, ImVec2(360.0f, 0.0f), "");
    }
    void same_line() override { same_line_ = true; }
    void set_enabled(bool enabled) override
    {
        if (enabled == !disabled_)
            return;
        disabled_ = !enabled;
        if (disabled_)
            ImGui::BeginDisabled();
        else
            ImGui::EndDisabled();
    }
    bool menu_item(int command, std::string_view label, bool checked, bool enabled) override
    {
        // A tab parts the item's text from its key's name, shown at the right.
        const std::size_t tab = label.find('\t');
        const std::string utf8 = shown_label(label.substr(0, tab));
        const std::string key = tab == std::string_view::npos ? std::string() : shown_label(label.substr(tab + 1));
        surface_.want_text(utf8);
        surface_.want_text(key);
        ImGui::PushID(command);
        const bool clicked = ImGui::MenuItem(utf8.c_str(), key.empty() ? nullptr : key.c_str(), checked, enabled);
        ImGui::PopID();
        return enabled && (clicked || take(command));
    }
    void separator() override { ImGui::Separator(); }
    bool begin_submenu(std::string_view label, bool enabled) override
    {
        const std::string utf8 = shown_label(label);
        surface_.want_text(utf8);
        return ImGui::BeginMenu(utf8.c_str(), enabled);
    }
    void end_submenu() override { ImGui::EndMenu(); }
    void tooltip(std::string_view cp932, int delay_ms) override
    {
        if (!ImGui::IsItemHovered()) {
            hover_started_.erase(last_control_);
            return;
        }
        const double now = ImGui::GetTime();
        const double rested_ms = (now - hover_started_.try_emplace(last_control_, now).first->second) * 1000.0;
        if (rested_ms < delay_ms || rested_ms > delay_ms + longest_tip_ms)
            return;
        const std::string utf8 = without_carriage_returns(text::cp932_to_utf8(cp932));
        surface_.want_text(utf8);
        ImGui::BeginTooltip();
        ImGui::PushTextWrapPos(widest_tip);
        ImGui::TextUnformatted(utf8.c_str());
        ImGui::PopTextWrapPos();
        ImGui::EndTooltip();
    }
    bool combo(int control, std::string_view label, const std::vector<std::string>& items, int& selected) override
    {
        const std::string label_utf8 = shown_label(label);
        surface_.want_text(label_utf8);
        std::vector<std::string> shown_items;
        float widest = 0.0f;
        for (const auto& item : items) {
            shown_items.push_back(text::cp932_to_utf8(item));
            surface_.want_text(shown_items.back());
            widest = std::max(widest, ImGui::CalcTextSize(shown_items.back().c_str()).x);
        }
        place();
        last_control_ = control;
        ImGui::PushID(control);
        const bool valid = selected >= 0 && static_cast<std::size_t>(selected) < items.size();
        ImGui::SetNextWindowSizeConstraints(ImVec2(widest + ImGui::GetStyle().ScrollbarSize, 0.0f), ImVec2(FLT_MAX, FLT_MAX));
        bool changed = false;
        if (ImGui::BeginCombo(label_utf8.c_str(), valid ? shown_items[static_cast<std::size_t>(selected)].c_str() : "")) {
            for (std::size_t at = 0; at < shown_items.size(); ++at) {
                ImGui::PushID(static_cast<int>(at));
                if (ImGui::Selectable(shown_items[at].c_str(), static_cast<int>(at) == selected) &&
                    static_cast<int>(at) != selected) {
                    selected = static_cast<int>(at);
                    changed = true;
                }
                ImGui::PopID();
            }
            ImGui::EndCombo();
        }
        ImGui::PopID();
        if (take(control) && !items.empty()) {
            selected = (selected + 1) % static_cast<int>(items.size());
            changed = true;
        }
        return changed;
    }
    bool slider(int control, std::string_view label, int minimum, int maximum, int& position) override
    {
        const std::string utf8 = shown_label(label);
        surface_.want_text(utf8);
        place();
        last_control_ = control;
        ImGui::PushID(control);
        const int before = position;
        ImGui::SliderInt(utf8.c_str(), &position, minimum, maximum, "%d", ImGuiSliderFlags_AlwaysClamp);
        ImGui::PopID();
        if (take(control))
            position = position >= maximum ? minimum : position + 1;
        return position != before;
    }
    bool up_down(int control, int minimum, int maximum, int& value) override
    {
        place();
        last_control_ = control;
        ImGui::PushID(control);
        int step = ImGui::ArrowButton("##up", ImGuiDir_Up) ? 1 : 0;
        ImGui::SameLine(0.0f, 0.0f);
        step -= ImGui::ArrowButton("##down", ImGuiDir_Down) ? 1 : 0;
        ImGui::PopID();
        if (take(control))
            ++step;
        const int before = value;
        value = std::clamp(value + step, minimum, std::max(minimum, maximum));
        return value != before;
    }
    bool held() const override { return ImGui::IsItemActive(); }
    bool begin_tab_bar(int control) override
    {
        place();
        return ImGui::BeginTabBar(("##tabs" + std::to_string(control)).c_str());
    }
    bool tab(int command, std::string_view label) override
    {
        const std::string utf8 = shown_label(label);
        surface_.want_text(utf8);
        if (take(command))
            selecting_ = command;
        const ImGuiTabItemFlags flags = selecting_ == command ? ImGuiTabItemFlags_SetSelected : 0;
        ImGui::PushID(command);
        const bool shown = ImGui::BeginTabItem(utf8.c_str(), nullptr, flags);
        ImGui::PopID();
        if (shown)
            ImGui::EndTabItem();
        // The bar takes a selection in its next layout: the tab shown meanwhile is not reported.
        if (shown && selecting_ == command)
            selecting_.reset();
        return shown && !selecting_;
    }
    void end_tab_bar() override { ImGui::EndTabBar(); }
    void select_tab(int command) override { selecting_ = command; }
    void table(int control, const std::vector<column_t>& columns,
               const std::vector<std::vector<std::string>>& rows) override
    {
        place();
        const int count = static_cast<int>(columns.size());
        const ImGuiTableFlags flags = ImGuiTableFlags_Borders | ImGuiTableFlags_Resizable |
                                      ImGuiTableFlags_ScrollY | ImGuiTableFlags_SizingFixedFit;
        if (count == 0 || !ImGui::BeginTable(("##table" + std::to_string(control)).c_str(), count, flags, ImVec2(0.0f, -FLT_MIN)))
            return;
        ImGui::TableSetupScrollFreeze(0, 1);
        for (const column_t& column : columns) {
            const std::string label = text::cp932_to_utf8(column.label);
            surface_.want_text(label);
            ImGui::TableSetupColumn(label.c_str(), ImGuiTableColumnFlags_WidthFixed, column.width);
        }
        ImGui::TableHeadersRow();
        for (const auto& row : rows) {
            ImGui::TableNextRow();
            for (int column = 0; column < count && column < static_cast<int>(row.size()); ++column) {
                const std::string cell = text::cp932_to_utf8(row[static_cast<std::size_t>(column)]);
                surface_.want_text(cell);
                ImGui::TableSetColumnIndex(column);
                ImGui::TextUnformatted(cell.c_str());
            }
        }
        ImGui::EndTable();
    }
    bool edit_box(int control, std::string& cp932, bool caret_to_end) override
    {
        edit_box_state_t box{without_carriage_returns(text::cp932_to_utf8(cp932)), caret_pending_ || caret_to_end};
        surface_.want_text(box.utf8);
        place();
        last_control_ = control;
        ImGui::PushID(control);
        if (caret_to_end)
            ImGui::SetKeyboardFocusHere();
        const ImGuiInputTextFlags flags = ImGuiInputTextFlags_CallbackResize |
                                          (box.caret_pending ? ImGuiInputTextFlags_CallbackAlways : 0);
        const bool changed = ImGui::InputTextMultiline("##edit", box.utf8.data(), box.utf8.capacity() + 1,
                                                       ImVec2(-FLT_MIN, -FLT_MIN), flags, edit_box_callback, &box);
        ImGui::PopID();
        caret_pending_ = box.caret_pending; // the box gets the keys a turn after it asked for them
        box.utf8.resize(std::char_traits<char>::length(box.utf8.c_str()));
        if (changed)
            cp932 = text::utf8_to_cp932(box.utf8);
        if (take(control) && typed_ && *typed_ != cp932) {
            cp932 = *typed_;
            return true;
        }
        return changed;
    }
    bool begin_menu_bar() override { return ImGui::BeginMenuBar(); }
    void end_menu_bar() override { ImGui::EndMenuBar(); }
    bool command(int command) override { return take(command); }
    void end(int result) override
    {
        if (!result_)
            result_ = result;
    }

private:
    struct edit_box_state_t {
        std::string utf8;
        bool caret_pending = false;
    };
    // Grows the text as it is typed into, and puts the caret at the end once the box has the keys.
    static int edit_box_callback(ImGuiInputTextCallbackData* data)
    {
        auto* box = static_cast<edit_box_state_t*>(data->UserData);
        if (data->EventFlag == ImGuiInputTextFlags_CallbackResize) {
            box->utf8.resize(static_cast<std::size_t>(data->BufTextLen));
            data->Buf = box->utf8.data();
        } else if (data->EventFlag == ImGuiInputTextFlags_CallbackAlways) {
            data->CursorPos = data->SelectionStart = data->SelectionEnd = data->BufTextLen;
            box->caret_pending = false;
        }
        return 0;
    }

    struct rewrite_t {
        const char* text; // UTF-8
        bool pending = false;
    };
    static bool continuation_byte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }
    static int rewrite_callback(ImGuiInputTextCallbackData* data)
    {
        auto* rewrite = static_cast<rewrite_t*>(data->UserData);
        if (!rewrite->pending)
            return 0;
        rewrite->pending = false;
        int caret = data->CursorPos;
        while (caret > 0 && continuation_byte(data->Buf[--caret])) {
        }
        data->DeleteChars(0, data->BufTextLen);
        data->InsertChars(0, rewrite->text);
        caret = std::min(caret, data->BufTextLen);
        while (caret > 0 && continuation_byte(data->Buf[caret]))
            --caret;
        data->CursorPos = data->SelectionStart = data->SelectionEnd = caret;
        return 0;
    }

    static ImVec4 colour_of(std::uint32_t rgb)
    {
        return ImVec4(float(rgb >> 16 & 0xFF) / 255.0f, float(rgb >> 8 & 0xFF) / 255.0f, float(rgb & 0xFF) / 255.0f, 1.0f);
    }
    void draw_text_box(std::string_view cp932, int lines, ImVec4 background, ImVec4 colour, float pixel_height)
    {
        std::string utf8 = without_carriage_returns(text::cp932_to_utf8(cp932));
        remember(utf8);
        place();
        ImGui::PushID(static_cast<int>(++controls_));
        const float scale = pixel_height > 0.0f ? pixel_height / ImGui::GetFontSize() : 1.0f;
        const float height = ImGui::GetTextLineHeightWithSpacing() * scale * static_cast<float>(lines);
        ImGui::PushStyleColor(ImGuiCol_ChildBg, background);
        ImGui::PushStyleColor(ImGuiCol_Text, colour);
        ImGui::BeginChild("##box", ImVec2(text_box_width, height), true);
        ImGui::SetWindowFontScale(scale);
        // At the box's right edge, left of its scroll bar.
        ImGui::TextUnformatted(wrapped_text(utf8, ImGui::GetContentRegionAvail().x).c_str());
        ImGui::EndChild();
        ImGui::PopStyleColor(2);
        ImGui::PopID();
    }
    // A greyed control takes its press and does nothing with it, so the dialog stays.
    bool take(int command)
    {
        if (consumed_ || pressed_ != command)
            return false;
        consumed_ = true;
        return !disabled_;
    }
    void remember(const std::string& utf8)
    {
        surface_.want_text(utf8);
        if (!first_)
            return;
        if (!first_text_.empty())
            first_text_ += '\n';
        first_text_ += utf8;
    }
    void place()
    {
        if (std::exchange(same_line_, false))
            ImGui::SameLine();
    }

    static constexpr double longest_tip_ms = 32767.0;
    static constexpr float text_box_width = 560.0f;
    static constexpr float widest_tip = 1280.0f;

    dialog_surface_t& surface_;
    std::map<int, double> hover_started_;
    std::map<int, std::string> shown_texts_; // UTF-8, what each edit field showed after the last turn
    int last_control_ = 0;
    std::optional<int> pressed_;
    std::optional<std::string> typed_; // code page 932
    std::optional<int> result_;
    std::optional<int> selecting_;
    bool consumed_ = false;
    bool first_ = true;
    bool same_line_ = false;
    bool edit_left_ = false;
    bool disabled_ = false;
    bool caret_pending_ = false;
    unsigned controls_ = 0;
    std::string first_text_;
};

} // namespace orvane::platform::win
