#include "adv/backlog.h"

#include "adv/backlog_lines.h"
#include "adv/message_hooks.h"
#include "adv/message_window.h"
#include "adv/scenario_state.h"
#include "foundation/log.h"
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

void CBacklog::AddMessage(const char* text, const char* name, const char* voice, const char* face)
{
    CBacklogRecord shown = std::move(pending);
    pending = {};
    pending.name = script::text_or_empty(name);
    pending.face = script::text_or_empty(face);
    AddVoice(voice);
    pending.font = current_slot().fontDesc;
    MakeBacklogLines(text, pending.lines);
    Commit();
    pending = std::move(shown);
}

void CBacklog::AddVoice(const char* name) { pending.voices.emplace_back(script::text_or_empty(name)); }

void CBacklog::Commit()
{
    if (!scenario_state().recordSuppressed && qualifies(pending))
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
    dump_record(records.back());
}

void CBacklog::Clear()
{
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
}

} // namespace orvane::adv
