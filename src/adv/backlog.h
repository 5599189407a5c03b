#pragma once
// The scenario's message history: every message the reader saw becomes a record, oldest first,
// with no limit. The message window fills a pending record while a message shows, and the
// scenario commits it once a frame; whole messages not shown in the window are added at once.
#include "adv/message_font.h"

#include <deque>
#include <string>
#include <vector>

namespace orvane::adv {

struct CBacklogRecord {
    std::string name; // empty: no name plate
    std::string face; // empty: none
    std::vector<std::string> voices; // in play order; an entry may be empty
    MESSAGE_FONT_DESC font{};
    std::vector<std::string> lines;
};

class CBacklog {
public:
    // One whole record for a message not shown in the message window (the choices, `_RecordLog`);
    // the pending record of the message shown is left as it was. Null texts count as empty.
    void AddMessage(const char* text, const char* name, const char* voice, const char* face);
    // A voice played with the pending message; null gives an empty entry.
    void AddVoice(const char* name);
    // The pending record joins the history when it has a voice or a line with more than blanks,
    // unless recording is suppressed (system flag 6); it is cleared in every case.
    void Commit();
    // The newest record in the log ("<none>" without one), one line per field.
    void Dump() const;
    // The scenario reset: history and pending record emptied.
    void Clear();

    std::deque<CBacklogRecord> records;
    CBacklogRecord pending;
};

CBacklog& GetBacklog();

// The record seams of the message window, the choice menu and the message box; start-up
// installs them once.
void install_backlog();

} // namespace orvane::adv
