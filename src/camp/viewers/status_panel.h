#pragma once
// The camp's status panel: the member the camp points at (name and portrait icon, difficulty,
// level, best level, experience to the next level), the four statistics, the three equipment
// slots and, when the game record asks for it, one extra line. Menus hold preview handles on
// it: an equipment preview shows how the statistics would change, an underline marks one
// statistic. The newest live handle is shown; releasing it falls back to the next older one.
#include "camp/system/camp_node.h"
#include "camp/system/viewers.h"
#include "camp/viewers/base_status_viewer.h"
#include "core/advancer.h"
#include "data/party/camp_io.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

class D3DFont_UserIcon;

namespace orvane::camp {

class status_panel_t : public base_status_viewer_t,
                       public status_viewer_t,
                       public on_switch_player_t,
                       public advancer::node_t {
public:
    static constexpr std::int32_t icon_image = 1013;
    static constexpr D3DCOLOR underline_colour = 0xFF6E69F1;
    // The underline: below the row's top, and its width in layout pixels.
    static constexpr float mark_drop = 10.0f;
    static constexpr float mark_width = 1.75f;
    // No statistic underlined.
    static constexpr std::int32_t no_row = 4;

    struct equipment_t {
        std::int32_t serial;
        equipment_preview_t preview;
    };

    class remarkable_t {
    public:
        remarkable_t(std::weak_ptr<status_panel_t> viewer, std::int32_t index) : viewer(std::move(viewer)), index(index) {}
        remarkable_t(const remarkable_t&) = delete;
        remarkable_t& operator=(const remarkable_t&) = delete;
        // The underline moves back to the next older live request, or goes.
        ~remarkable_t();

        std::weak_ptr<status_panel_t> viewer;
        std::int32_t index;
    };

    // Made by make_pre_shared only: builds the frame; the first refresh builds the lines.
    status_panel_t(std::weak_ptr<status_panel_t> self, system_t& system);
    ~status_panel_t() override;

    // The panel's rectangle: 36 pixels taller when the record asks for the extra line.
    static panel_rect_t rectangle();

    void refresh() override;
    void on_switch_player(std::int32_t member) override;
    // `compare` is handed to the preview; a positive `sign` marks a gain, a negative one a loss.
    std::shared_ptr<void> show_equipment(const data::item_t& slot, bool compare, std::int32_t sign) override;
    std::shared_ptr<remarkable_t> show_remarkable(std::int32_t index);
    void advance(const advancer::state_t& state) override;

    std::shared_ptr<D3DFont_UserIcon> icon_font;
    widgets_t header_widgets;
    widgets_t stats_widgets;
    bool registration_pending = true;
    std::int32_t shown_serial = 0;
    // Oldest first.
    std::deque<std::weak_ptr<equipment_t>> equipments;
    std::vector<std::weak_ptr<remarkable_t>> remarkables;

    // Counts equipment previews; every new panel starts it again.
    static inline std::int32_t equipment_serial = 0;

private:
    void register_listener();
    void rebuild_header(const member_status_t& status);
    void rebuild_stats();
    void add_stat_row(std::int32_t row, const equipment_preview_t& record, bool show, bool underlined);
    void add_equipment_rows(const equipment_preview_t& record);
    void add_mark_line(float y);
};

// Whether game variables 15 and 16 are both set: the panel then shows the extra line.
bool status_extra_line_shown();

} // namespace orvane::camp
