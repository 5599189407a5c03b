#include "adv/backlog/backlog.h"

#include "adv/backlog/backlog_lines.h"
#include "adv/backlog/backlog_window.h"
#include "adv/message/button_bar.h"
#include "adv/message/message_hooks.h"
#include "adv/message/message_window.h"
#include "adv/scenario/scenario_state.h"
#include "app/window/window_services.h"
#include "foundation/log/log.h"
#include "script/binding_values.h"
#include "platform/text/cp932.h"

#include <algorithm>

namespace orvane::adv {

namespace {

// A line with a character other than the full-width space, space, tab, CR and LF.
bool has_content(const std::string& line)
{
    for (std::size_t i = 0; i < line.size(); ++i) {
        const auto byte = static_cast<unsigned char>(line[i]);
        if (platform::text::is_lead_byte(byte) && i + 1 < line.size()) {
            if (byte != 0x81 || static_cast<unsigned char>(line[i + 1]) != 0x40)
                return true;
            ++i;
        } else if (byte != ' ' && byte != '\t' && byte != '\r' && byte != '\n') {
            return true;
        }
    }
    return false;
}

bool qualifies(const CBacklogRecord& record)
{
    return !record.voices.empty() || std::any_of(record.lines.begin(), record.lines.end(), has_content);
}

void dump_record(const CBacklogRecord& record)
{
    log_printf(" name  : %s", record.name.c_str());
    if (!record.face.empty())
        log_printf(" face  : %s", record.face.c_str());
    for (const std::string& voice : record.voices)
        log_printf(" voice : %s", voice.c_str());
    for (std::size_t i = 0; i < record.lines.size(); ++i)
        log_printf(i == 0 ? " msg   : %s" : "         %s", record.lines[i].c_str());
}

} // namespace

CBacklog::CBacklog() = default;
CBacklog::~CBacklog() = default;

void CBacklog::AddMessage(const char* text, const char* name, const char* voice, const char* face)
{
    CBacklogRecord shown = std::move(pending);
    pending = {};
    if (!IsOpen()) {
        pending.name = script::text_or_empty(name);
        pending.face = script::text_or_empty(face);
        AddVoice(voice);
        pending.font = current_slot().fontDesc;
        MakeBacklogLines(text, pending.lines);
    }
    Commit();
    pending = std::move(shown);
}

void CBacklog::AddVoice(const char* name)
{
    if (!IsOpen())
        pending.voices.emplace_back(script::text_or_empty(name));
}

void CBacklog::Commit()
{
    if (!IsOpen() && !scenario_state().recordSuppressed && qualifies(pending))
        records.push_back(std::move(pending));
    pending = {};
    pending.font = current_slot().fontDesc;
}

void CBacklog::Dump() const
{
    if (records.empty()) {
        log_printf("%s", "<none>");
        return;
    }
    if (IsOpen() && window->rows[3] >= 0) {
        for (int row = 0; row < backlog_rows && window->rows[std::size_t(row)] >= 0; ++row) {
            log_printf("<back %d>", row);
            dump_record(records[std::size_t(window->rows[std::size_t(row)])]);
        }
        log_printf("%s", "<new>");
    }
    dump_record(records.back());
}

void CBacklog::Clear()
{
    window.reset();
    records.clear();
    pending = {};
}

CBacklog& GetBacklog()
{
    static CBacklog backlog;
    return backlog;
}

void install_backlog()
{
    message_hooks_t& hooks = message_hooks();
    hooks.backlog_add_line = [](const std::string& name, const std::string& text) {
        CBacklogRecord& pending = GetBacklog().pending;
        if (!name.empty())
            pending.name = name;
        pending.lines.push_back(text);
    };
    hooks.backlog_set_font = [](const MESSAGE_FONT_DESC& font) { GetBacklog().pending.font = font; };
    hooks.backlog_set_face = [](const std::string& face) { GetBacklog().pending.face = face; };
    hooks.backlog_commit = [] { GetBacklog().Commit(); };
    hooks.backlog_dump = [] { GetBacklog().Dump(); };
    hooks.backlog_add_message = [](const std::string& text, const std::string& name) {
        GetBacklog().AddMessage(text.c_str(), name.c_str(), nullptr, nullptr);
    };
    hooks.backlog_open = [] { return GetBacklog().IsOpen(); };
    hooks.backlog_exists = [] { return GetBacklog().WindowExists(); };
    hooks.backlog_close = [] { GetBacklog().Close(); };
    hooks.open_backlog_view = [] { OpenBacklogFromScript(); };
    hooks.backlog_update = [](const POINT& pointer, double& seconds, bool& handled) {
        GetBacklog().Update(pointer, seconds, handled);
    };
    hooks.backlog_draw = [] { GetBacklog().Draw(); };
    app::window_services_t& services = app::window_services();
    services.open_backlog = [] { OpenBacklogFromScript(); };
    services.can_open_backlog = [] { return !GetBacklog().records.empty(); };
}

backlog_voices_t& backlog_voices()
{
    static backlog_voices_t voices;
    return voices;
}

} // namespace orvane::adv
