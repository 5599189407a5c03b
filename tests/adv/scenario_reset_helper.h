#pragma once
// Every scenario global the message window uses, back at its start between tests.
#include "adv/message/button_bar.h"
#include "adv/text/glyph_timeline.h"
#include "adv/message/message_frame.h"
#include "adv/message/message_hooks.h"
#include "adv/message/message_window.h"
#include "adv/menu/scenario_links.h"
#include "adv/save/scenario_progress.h"
#include "adv/scenario/scenario_state.h"
#include "adv/message/waiting_indicator.h"

namespace orvane::test {

inline void reset_message_scenario()
{
    adv::ClearMessageWindows();
    adv::ClearGlyphEvents();
    adv::message_globals() = {};
    adv::frame_globals() = {};
    adv::button_bar() = {};
    adv::waiting_indicator() = {};
    adv::message_hooks() = {};
    adv::scenario_state() = {};
    adv::scenario_progress() = {};
    adv::link_state() = {};
    adv::save_snapshot().text.clear();
}

} // namespace orvane::test
