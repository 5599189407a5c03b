#include "adv/message/scenario_message_port.h"

#include "adv/menu/choice_menu.h"
#include "adv/save/game_save.h"
#include "adv/message/message_commands.h"
#include "adv/message/message_draw.h"
#include "adv/text/message_font.h"
#include "adv/message/message_window.h"
#include "adv/save/save_snapshot.h"
#include "adv/layers/scenario_layers.h"
#include "adv/menu/scenario_links.h"
#include "adv/save/scenario_progress.h"
#include "adv/scenario/scenario_state.h"
#include "adv/scenario/scenario_update.h"
#include "data/record/scenario_globals.h"
#include "device/d3d/resources/d3d_texture.h"
#include "foundation/files/file_find.h"
#include "foundation/log/log.h"
#include "foundation/runtime/clock.h"
#include "foundation/settings/face_shift.h"
#include "foundation/settings/settings.h"
#include "script/message_port.h"
#include "script/script_stack.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orvane::adv {

namespace {

constexpr int branch_label_count = 16;

std::string text_or_empty(const char* text)
{
    return text ? text : "";
}

// Waits and page waits a new wait replaces.
void reset_waits(scenario_state_t& state)
{
    state.waitMs = 0;
    state.clickWait = 0;
    state.strictWaitUntil = 0;
    state.strictWaitState = 0;
}

// The wait a script asks for: none while effects are off or a replay runs.
double effective_wait(double seconds)
{
    return !settings.adv_effect_enable || scenario_progress().replayActive ? 0.0 : seconds;
}

class scenario_message_port_t final : public script::message_port {
public:
    bool include(const char* script_name) override
    {
        return script::script_host() && script_name && script::LoadScript(script_name);
    }

    bool text(const char* text) override { return QueueText(text); }

    void font(double scale, int weight, bool italic, bool underline, bool strike_out, const char* face, int red,
              int green, int blue) override
    {
        message_slot_t& slot = current_slot();
        const std::string face_name = text_or_empty(face);
        const MESSAGE_FONT_DESC& builtin = default_message_font();
        MESSAGE_FONT_DESC desc = face_name.empty() ? message_font_setting() : builtin;
        if (!face_name.empty()) {
            std::memset(desc.logfont.lfFaceName, 0, sizeof desc.logfont.lfFaceName);
            std::strncpy(desc.logfont.lfFaceName, face_name.c_str(), sizeof desc.logfont.lfFaceName - 1);
        }
        slot.followsFontSetting = face_name.empty() ? 1 : 0;
        if (weight >= 0)
            desc.logfont.lfWeight = weight;
        desc.logfont.lfHeight = static_cast<LONG>(static_cast<float>(message_cell_size()) * static_cast<float>(scale));
        desc.logfont.lfItalic = italic;
        desc.logfont.lfUnderline = underline;
        desc.logfont.lfStrikeOut = strike_out;
        desc.baseline_shift = reg_read_font_real(
            std::string_view(desc.logfont.lfFaceName, strnlen(desc.logfont.lfFaceName, sizeof desc.logfont.lfFaceName)),
            true);
        desc.flags = desc.logfont.lfWeight == builtin.logfont.lfWeight && !(builtin.flags & 3) ? 4 : 3;
        slot.fontDesc = desc;
        if (slot.font)
            slot.font->Release();
        slot.font = CreateMessageFont(desc);
        slot.textColor = 0xFF000000 | std::uint32_t(red & 0xFF) << 16 | std::uint32_t(green & 0xFF) << 8 |
                         std::uint32_t(blue & 0xFF);
    }

    void frame(const char* frame_picture, const char* text_area_picture, bool force) override
    {
        SetWindowFrame(frame_picture, text_area_picture, force);
    }

    void name(const char* name) override { SetSpeakerName(name); }

    void page(int page_id, double wait_seconds, bool mark_read) override { EndPage(page_id, wait_seconds, mark_read); }

    void setbgcolor(int red, int green, int blue) override
    {
        scenario_state().backgroundColor =
            0xFF000000 | std::uint32_t(red & 0xFF) << 16 | std::uint32_t(green & 0xFF) << 8 | std::uint32_t(blue & 0xFF);
    }

    void face(const char* face) override { SetFacePicture(face); }

    void skip(double seconds) override
    {
        if (scenario_progress().replayActive)
            scenario_state().skippedSeconds += seconds;
        else
            UpdateLayers(seconds);
        UpdateScenarioEffects(seconds);
        UpdateProcessBelow(seconds);
    }

    int wait(const char* target, double seconds, bool snapshot) override
    {
        if (snapshot)
            save_snapshot().text.clear();
        scenario_state_t& state = scenario_state();
        reset_waits(state);
        if (!text_or_empty(target).empty()) {
            save_snapshot().waitRequested = true;
            return LayerWaitAnswer(text_or_empty(target));
        }
        state.waitMs = state.skipActive ? 1 : whole_ms(effective_wait(seconds));
        if (scenario_progress().replayActive)
            state.skippedSeconds += state.waitMs / 1000.0;
        return 0;
    }

    void strict_wait(double seconds, bool hold) override
    {
        scenario_state_t& state = scenario_state();
        reset_waits(state);
        const double wait = scenario_progress().replayActive ? 0.0 : std::max(0.0, effective_wait(seconds));
        // While skipping the wait ends at once.
        state.strictWaitUntil = wait > 0 && !state.skipActive ? query_clock() + wait : 0;
        state.strictWaitState = !hold ? 0 : (state.strictWaitUntil == 0 ? -1 : 1);
    }

    bool haslink(const char* name) override { return HasLink(text_or_empty(name)); }
    void clearlink() override { ClearLinks(); }
    void setlink(const char* name, int group, const char* l0, const char* l1, const char* l2, const char* l3,
                 const char* l4) override
    {
        SetLink(text_or_empty(name), group,
                {text_or_empty(l0), text_or_empty(l1), text_or_empty(l2), text_or_empty(l3), text_or_empty(l4)});
    }
    void startlink(bool cancelable, const char* point_to, const char* default_name) override
    {
        StartLink(cancelable, text_or_empty(point_to), text_or_empty(default_name));
    }
    void select(int default_row, bool cancelable, int select_id, const char* s1, const char* s2, const char* s3,
                const char* s4, const char* s5, const char* s6, const char* s7, const char* s8, const char* s9,
                const char* s10, const char* s11, const char* s12, const char* s13, const char* s14, const char* s15,
                const char* s16) override
    {
        const char* given[] = {s1, s2, s3, s4, s5, s6, s7, s8, s9, s10, s11, s12, s13, s14, s15, s16};
        std::vector<std::string_view> texts;
        for (const char* text : given)
            texts.emplace_back(text ? text : "");
        ShowChoice(default_row, cancelable, select_id, texts);
    }
    void param(const char* text, int value, const char* help) override
    {
        AddChoiceOption(text ? text : "", value, help ? help : "");
    }

    void branch(int index, const char* l1, const char* l2, const char* l3, const char* l4, const char* l5,
                const char* l6, const char* l7, const char* l8, const char* l9, const char* l10, const char* l11,
                const char* l12, const char* l13, const char* l14, const char* l15, const char* l16) override
    {
        const char* labels[branch_label_count] = {l1, l2, l3, l4, l5, l6, l7, l8, l9, l10, l11, l12, l13, l14, l15, l16};
        if (index < 0 || index >= branch_label_count) {
            log_printf("Branch(%d): error no. (%d)", branch_label_count, index);
            return;
        }
        script::JumpScript(text_or_empty(labels[index]));
    }

    void save(const char* label, const char* comment, bool flag) override { record_save_point(label, comment, flag); }

    script::label_text const* saved_label() override { return data::saved_label_buffer().data(); }

    void abort_save_point() override
    {
        scenario_progress_t& progress = scenario_progress();
        if (progress.replayActive && progress.pageCounter < progress.replayTargetPage)
            progress.pageCounter = progress.replayTargetPage;
    }

    bool is_exist_label(const char* script_name, const char* label) override
    {
        if (!script::script_host())
            return false;
        const std::string name = text_or_empty(script_name);
        std::optional<std::string> which;
        if (!name.empty() && name[0] != '*')
            which = name;
        return script::ScriptLabelExists(which, text_or_empty(label));
    }

    bool is_exist(const char* name, int kind) override
    {
        const std::string file = text_or_empty(name);
        switch (kind) {
        case 1: return find_first_file_any(std::string_view(file), nullptr, nullptr);
        case 2: return D3D_FindTexture(file.c_str(), true, D3DFMT_UNKNOWN) != nullptr;
        case 3: return FindLayerPlane(file) != nullptr;
        case 4: return FindLayerSprite(file) != nullptr;
        default: return false;
        }
    }

    void request_snapshot_for_save(bool force) override
    {
        save_snapshot_t& snapshot = save_snapshot();
        if (force)
            snapshot.snapshotArmed = true;
        RequestSaveSnapshot();
    }

    void snapshot_for_save(bool force) override
    {
        if (!force) {
            RequestSaveSnapshot();
            return;
        }
        save_snapshot_t& snapshot = save_snapshot();
        const bool hold = std::exchange(snapshot.snapshotHold, false);
        const bool blocked = std::exchange(snapshot.snapshotBlocked, false);
        snapshot.snapshotRequested = snapshot.snapshotArmed = true;
        CheckSnapshotReadiness();
        if (snapshot.snapshotRequested)
            TakeSaveSnapshot();
        snapshot.snapshotHold = hold;
        snapshot.snapshotBlocked = blocked;
    }
};

} // namespace

void install_message_port()
{
    static scenario_message_port_t port;
    script::ports::message.install(port);
}

} // namespace orvane::adv
