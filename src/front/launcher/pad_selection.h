#pragma once
// The game-pad group of the launcher's settings page: whether pads are used, whether the
// program picks the pad itself, and which pad. Changes are stored at once; start-up opens the
// pad they name at the next start.
#include "platform/dinput/dinput.h"
#include "platform/dinput/xinput.h"
#include "platform/win/dialog.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orvane::front {

inline constexpr int pad_enable_check = 1283;
inline constexpr int pad_choice_combo = 1349; // "自動" (0) or "選ぶ" (1)
inline constexpr int pad_device_combo = 1343;

struct xinput_pad_t {
    XINPUT_CAPABILITIES capabilities{};
    std::uint32_t port = 0;
    bool connected = false;
};

struct direct_input_pad_t {
    DIDEVICEINSTANCEA instance{};
    std::uint32_t joystick_id = 0;
};

// One item of the device list: a pad of either list, or the placeholder asking for a choice.
struct pad_item_t {
    enum class source_t { placeholder, xinput, direct_input };
    source_t source = source_t::placeholder;
    std::size_t index = 0; // into its list
    std::string text;      // code page 932
};

// What the group shows; rebuilt by every refresh.
struct pad_group_t {
    bool enabled = true;
    bool chosen = false;
    std::vector<xinput_pad_t> xinput_pads;
    std::vector<direct_input_pad_t> direct_input_pads; // by joystick id
    std::vector<pad_item_t> items;                     // empty unless a pad is to be chosen
    int selected = -1;
    bool list_enabled = false;
};
const pad_group_t& pad_group();

// The group from the settings. With pads on and a chosen pad, the pads are listed: first
// `PadState` is stored as 0, so that a crash while listing leaves the automatic choice for the
// next start, and written as 1 once the list stands.
void fill_pad_controls();

// `PadState`, stored unless it is the default (0) and nothing is stored yet.
void store_pad_state(std::uint32_t chosen);
// Writes the item's pad as `PadIdentity`: a port as 4 bytes, an instance as 16; nothing for the
// placeholder.
void store_pad_identity(const pad_item_t& item);

// One turn of the group.
void draw_pad_group(platform::win::dialog_frame_t& frame);

// The page's reset: the three settings deleted, then a refresh.
void reset_pad_group();

} // namespace orvane::front
