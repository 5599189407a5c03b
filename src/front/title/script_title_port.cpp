#include "front/title/script_title_port.h"

#include "adv/scenario/game_start.h"
#include "adv/scenario/resource_categories.h"
#include "adv/save/scenario_progress.h"
#include "device/d3d/font/d3dfont.h"
#include "foundation/files/data_file.h"
#include "foundation/files/path_table.h"
#include "foundation/log/log.h"
#include "front/title/title_draw.h"
#include "front/title/title_flags.h"
#include "front/title/title_me_menu.h"
#include "front/title/title_process.h"
#include "front/title/title_state.h"
#include "script/script_files.h"
#include "script/script_stack.h"
#include "script/title_port.h"

#include <cstdio>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orvane::front {

namespace {

// The file as the data category names it ("data\<file>.dat").
std::optional<file_bytes_t> read_title_data(const char* file) { return read_data_file(file != nullptr ? file : ""); }

// A script's file-name format with the number: one "%d" (with flags and width) takes it and "%%"
// is a percent sign; any other conversion is refused, so a format never reads arguments it was
// not given.
std::optional<std::string> format_with_number(const char* format, int n)
{
    std::string out;
    bool used = false;
    for (const char* p = format != nullptr ? format : ""; *p != '\0'; ++p) {
        if (*p != '%') {
            out += *p;
            continue;
        }
        if (p[1] == '%') {
            out += '%';
            ++p;
            continue;
        }
        const char* spec = p + 1;
        while (*spec == '0' || *spec == '-' || *spec == '+' || *spec == ' ')
            ++spec;
        while (*spec >= '0' && *spec <= '9')
            ++spec;
        if (*spec != 'd' || used || spec - p > 8)
            return std::nullopt;
        char conversion[16], number[64];
        std::snprintf(conversion, sizeof conversion, "%.*s", int(spec - p + 1), p);
        std::snprintf(number, sizeof number, conversion, n);
        out += number;
        used = true;
        p = spec;
    }
    return out;
}

// The gallery's script and the label it falls back to.
constexpr const char* gallery_script = "title_cg";
constexpr const char* gallery_default_label = "normal";

class script_title_port_t final : public script::title_port {
public:
    BOOL LoadUserIcon(const char* sheet, int columns, int rows, int size) override
    {
        if (sheet == nullptr || *sheet == '\0') {
            D3D_ClearDefaultUserIcon();
            return FALSE;
        }
        return D3D_SetDefaultUserIcon(resolve_data_name(adv::picture_category, sheet).c_str(), columns, rows, size);
    }
    void ReleaseUserIcon() override { D3D_ClearDefaultUserIcon(); }
    std::string GetUserIconPath() override { return d3d::describe_default_user_icon().path; }
    script::USERICONINF GetUserIconInfo() override
    {
        const d3d::user_icon_description_t sheet = d3d::describe_default_user_icon();
        return {sheet.columns, sheet.rows, sheet.size};
    }
    bool LoadTitleScranbleData(const char* file) override
    {
        const auto bytes = read_title_data(file);
        if (!bytes || !load_title_key(*bytes)) {
            log_printf("Title: LoadScranbleCode error.");
            return false;
        }
        return true;
    }
    bool LoadTitleNameData(const char* file) override
    {
        const auto bytes = read_title_data(file);
        if (!bytes || bytes->size() < title_name_record_size) {
            log_printf("Title: LoadName error.");
            return false;
        }
        load_title_names(*bytes);
        return true;
    }
    bool LoadTitlePageData(const char* file) override
    {
        const auto bytes = read_title_data(file);
        if (!load_title_pages(bytes ? std::span<const std::uint8_t>(*bytes) : std::span<const std::uint8_t>())) {
            log_printf("Title: LoadPage error.");
            return false;
        }
        return true;
    }
    bool LoadTitleFlagData(int slot) override { return load_title_flags(slot); }
    int GetSave99Flag(int item) override { return title_entry_bits(item); }
    void SetSave99Flag(int item, int value) override { set_title_entry_bits(item, value); }
    bool SetFullCompFlag(bool save) override { return front::SetFullCompFlag(save); }
    bool CheckFullCompFlag() override { return front::CheckFullCompFlag(); }
    bool CheckFlag(const char* file) override { return FindFlag(file != nullptr ? file : ""); }
    bool LoadTitleBalloonData(const char* file) override { return load_title_balloons(file); }
    void InitTitle() override { InitTitleData(); }
    void ExitTitle() override
    {
        if (title_state_t* state = title_state())
            state->end_requested = true;
    }
    void ExecTitle() override { exec_title(); }
    void CaptureTitle() override { capture_title(); }
    void BeginAddTitleItem() override
    {
        if (title_state_t* state = title_state())
            state->batch_start = state->items.size();
    }
    void EndAddTitleItem() override
    {
        end_title_item_batch();
        release_title_balloon();
    }
    bool AddTitleItem(const char* name_format, int n, const char* file_format) override
    {
        title_state_t* state = title_state();
        if (state == nullptr)
            return false;
        std::optional<std::string> definitions(name_format != nullptr ? name_format : "");
        std::optional<std::string> animations(file_format != nullptr ? file_format : "");
        if (n >= 0) {
            definitions = format_with_number(name_format, n);
            animations = format_with_number(file_format, n);
        }
        if (!definitions || !animations || !add_title_items(state->items, definitions->c_str(), animations->c_str())) {
            log_printf("Title: AddItem error.");
            return false;
        }
        return true;
    }
    void InitMouse() override
    {
        if (title_state_t* state = title_state())
            reset_title_hits(*state);
    }
    void ActiveMouse() override { wake_title_process(); }
    void MeMenu(int item, const char* label1, const char* label2, const char* label3, const char* label4,
                const char* label5, const char* label6, const char* label7, const char* label8) override
    {
        open_me_menu(item, {label1, label2, label3, label4, label5, label6, label7, label8});
    }
    void MeCall(int variant, const char* label) override { call_me_variant(variant, label); }
    void CallVisual(int item, const char*, const char*, const char*) override
    {
        const title_flags_t& flags = title_flags();
        if (item < 0 || std::size_t(item) >= flags.names.size())
            return;
        release_title_balloon();
        // Scripts are loaded and kept on the stack by their resolved file names.
        const std::string script = script::script_file_path(gallery_script);
        if (!script::ScriptLabelExists(script, gallery_default_label))
            return;
        const std::vector<std::string_view> files = title_entry_names(flags.names[std::size_t(item)]);
        std::string label = files.empty() ? std::string() : std::string(files.front());
        if (label.empty() || !script::ScriptLabelExists(script, label))
            label = gallery_default_label;
        adv::CallScriptLabel(script, label);
    }
    void SetTitleMode(int mode) override { title_pages().mode = mode; }
    void SetTitlePageMax(int last_page) override { set_title_page_max(last_page); }
    void SetTitlePage(int page) override { set_title_page(page); }
    int GetTitleMode() override { return title_pages().mode; }
    int GetTitlePage() override { return current_title_page(); }
    void InterruptSkip() override { adv::scenario_progress().replayStop = true; }
    void BackTitlePage() override { step_title_page(-1); }
    void NextTitlePage() override { step_title_page(1); }
};

} // namespace

void install_script_title_port()
{
    static script_title_port_t port;
    script::ports::title.install(port);
}

} // namespace orvane::front
