#pragma once
// The panel beside the shortcut registration that shows one player member's ten shortcut slots,
// with the slot being registered drawn as the registration would leave it.
#include "camp/viewers/base_viewer.h"
#include "data/record/record_sections.h"
#include "platform/d3d9/d3d9_types.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace orvane::widget {
class balloon_box_t;
class font_text_t;
} // namespace orvane::widget

namespace orvane::camp {

enum class shortcut_action_t { none, register_key, remove };

// A slot's line: its number and the name of what it holds ("empty" when nothing).
std::string shortcut_slot_line(int index, std::uint32_t id);

class shortcut_viewer_t : public base_viewer_t {
public:
    static constexpr draw::priority_id draw_priority = 0x7FFF8014;
    static constexpr float box_width = 240, box_height = 260;
    static constexpr D3DCOLOR heading_colour = 0xFF3F7F3F;
    static constexpr D3DCOLOR slot_colour = 0xFF000000;
    static constexpr D3DCOLOR changed_colour = 0xFFEB9358;

    struct line_t {
        std::string text;
        D3DCOLOR colour = slot_colour;
    };

    // Made by make_pre_shared: the member's slots, `slot` highlighted, the box's corner at (x, y).
    shortcut_viewer_t(std::weak_ptr<shortcut_viewer_t> self, system_t& system, std::int32_t member, int slot, float x,
                      float y);

    // Redraws the highlighted slot as `action` with `key` would leave it.
    void show_action(shortcut_action_t action, const data::shortcut_t& key);
    // Line 0 the heading, lines 1-10 the slots.
    const line_t& line(int index) const { return lines[std::size_t(index)]; }

    std::int32_t member;
    int slot;

private:
    void draw_line(int index);

    std::array<line_t, 11> lines;
    std::array<std::shared_ptr<widget::font_text_t>, 11> texts;
    std::shared_ptr<widget::balloon_box_t> box;
};

} // namespace orvane::camp
