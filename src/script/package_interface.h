#pragma once
// Everything the generated script package calls, under the short names its package files use.
// Included by the generated code only.
#include "script/ambient_port.h"
#include "script/battle_flow_port.h"
#include "script/fixed_answers.h"
#include "script/floor_port.h"
#include "script/game_value_bindings.h"
#include "script/item_list_port.h"
#include "script/message_port.h"
#include "script/online_port.h"
#include "script/picture_port.h"
#include "script/roster_port.h"
#include "script/selected_item_port.h"
#include "script/sound_port.h"
#include "script/system_bindings.h"
#include "script/title_port.h"
#include "script/unit_port.h"
#include "script/user_icon_info.h"
#include "script/variable_bindings.h"
#include "script/youkon_port.h"

#include <limits>

namespace orvane::script::named_values {
inline constexpr int EFFTEST_H = 1;
inline constexpr int EFFRSL_NONE = 0;
inline constexpr int EFFRSL_MENU = 1;
inline constexpr int EFFRSL_EVENT = 2;
inline constexpr int EFFRSL_DEBUG = 99;
inline constexpr int TAG_Map = -1;
inline constexpr int TAG_Player = -10;
inline constexpr int TAG_Camera = -20;
inline constexpr double QuietNaN = std::numeric_limits<double>::quiet_NaN();
} // namespace orvane::script::named_values

using namespace orvane::script::named_values;
using orvane::script::label_text;
using orvane::script::USERICONINF;
namespace api = orvane::script::api;
namespace fixed = orvane::script::fixed;
namespace ports = orvane::script::ports;
