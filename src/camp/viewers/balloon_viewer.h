#pragma once
// The camp's help balloon: the framed box at the foot of the screen that explains what the
// cursor rests on. Menus keep it shown with `show`, put their own text in it with `begin` and the
// adders (the newest live content is shown; releasing it falls back to the previous one), and
// make it translucent over a blurred backdrop with `make_backdrop`. Each answer is a handle that
// works while it lives.
#include "camp/viewers/base_viewer.h"
#include "camp/viewers/valet_previews.h"
#include "core/advancer.h"
#include "data/items/item_slot.h"
#include "data/record/record_sections.h"
#include "data/rules/stat_blocks.h"
#include "data/tables/row_layouts.h"
#include "foundation/text/rc_string.h"

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

class D3DFont_UserIcon;

namespace orvane::widget {
class balloon_box_t;
}

namespace orvane::camp {

class balloon_viewer_t : public base_viewer_t, public advancer::node_t {
public:
    static constexpr std::int32_t advance_order = 0x7FFFFFFB;
    static constexpr draw::priority_id draw_priority = 0x7FFF8010;
    static constexpr std::int32_t icon_image = 1013;
    // The balloon's place in the 1280 x 720 layout.
    static constexpr float width = 896, height = 144, left = 192, top = 560;
    // How fast the box's opacity follows the backdrops, per second.
    static constexpr double fade_rate = 2.0;
    // Advances between a content becoming the newest and its widgets being built.
    static constexpr std::int32_t rebuild_delay = 2;
    // Backdrop levels this close share one opacity request.
    static constexpr double level_tolerance = 0.01;
    static constexpr std::int32_t backdrop_level_config = 217, alternate_backdrop_level_config = 218;

    class part_t {
    public:
        virtual ~part_t() = default;
        virtual void build(draw::has_children_t& root, std::vector<std::shared_ptr<void>>& widgets,
                           const balloon_viewer_t& viewer) const = 0;
    };
    class text_part_t;
    class under_line_part_t;
    class sheer_t;
    class bokeh_t;

    using parts_t = std::vector<std::shared_ptr<part_t>>;
    struct content_entry_t {
        parts_t parts;
        std::weak_ptr<int> handle;
        std::int32_t generation = 0;
    };
    // What `begin` hands out: the handle keeps the content, the adders fill `parts` (null when
    // the content has no entry, and then they do nothing).
    struct content_t {
        std::shared_ptr<int> handle;
        parts_t* parts = nullptr;
    };

    // Made by make_pre_shared only: adds itself to the camp's draws and advancers, hidden.
    balloon_viewer_t(std::weak_ptr<balloon_viewer_t> self, system_t& system);
    ~balloon_viewer_t() override;

    // Keeps the balloon shown; a second call while a handle lives answers the same handle.
    virtual std::shared_ptr<void> show();
    // The translucent look over a blurred backdrop (btConfig 217, or 218 for `alternate`).
    virtual std::shared_ptr<void> make_backdrop(bool alternate);
    // The heading (element 0) and the body (element 1) of btText group 0 entry `id`.
    virtual std::shared_ptr<void> show_text(std::int32_t id);
    virtual std::shared_ptr<void> show_texts(const string_t& heading, const string_t& body, bool heading_markup,
                                             bool body_markup);
    // Item and skill contents (balloon_contents.cpp).
    // A category's help text (btText 0/`id`), with the item's own lines for ids 112 to 114.
    virtual std::shared_ptr<void> show_item_text(std::int32_t id, const data::item_t& slot);
    // The item's name, description, values and passive names; a non-zero `compare` is a change
    // of the value shown as a gain or a loss.
    virtual std::shared_ptr<void> show_passives(const data::item_t& slot, std::int32_t compare);
    // The skill's name, shortcut slots, description, effect list and note; `row` may be null.
    virtual std::shared_ptr<void> show_skill(std::int32_t id, const data::shortcut_t& key, const info::skillinf_t* row);
    // The companion's status (valet_status.cpp): name, shortcut slots (with `key`), resistances,
    // youkon total, youriki, levels, statistics and passive list. `level_override` previews the
    // best level raised by `level_delta`; the previews show a pending youkon or youriki change;
    // `underline` 1, 2 or 3 underlines the level, the youkon total or the youriki. Empty for a
    // companion the game record does not hold.
    virtual std::shared_ptr<void> show_valet_status(std::int32_t valet, std::int32_t level_delta, bool level_override,
                                                    const data::shortcut_t* key, bool with_figure,
                                                    const youkon_preview_t& youkon, const youriki_preview_t& youriki,
                                                    std::int32_t underline);
    // The unit's statistics at the level with the entries' passives and the youkon lines its
    // companion record holds now.
    virtual data::stat_block_t valet_stats(const info::unitinf_t& row, std::int32_t level,
                                           std::span<const info::master_entry_t* const> entries) const;
    // The current member's shortcut slots holding the key (empty without a game-state interface).
    std::string shortcut_note(const data::shortcut_t& key) const;
    // The value line of equipment (with `compare` as in show_passives) and its modifiers at line
    // 13; answers the line after it (13 when nothing was added).
    std::int32_t add_value_lines(const content_t& content, const data::item_t& slot, std::int32_t compare);
    // The skill's effects on the right, one per line, equal neighbours counted.
    void add_effect_lines(const content_t& content, const info::skillinf_t& row, bool plain);

    content_t begin();
    // Append the text's parts and answer the line after them (`line` when the content has none).
    std::int32_t add_text(const content_t& content, std::int32_t line, const string_t& text, bool split, bool markup,
                          double indent);
    std::int32_t add_right_text(const content_t& content, std::int32_t line, const string_t& text, double indent);
    std::int32_t add_text_parts(const content_t& content, std::int32_t line, std::int32_t halign, const string_t& text,
                                bool split, bool markup, double indent);
    void add_under_line(const content_t& content, std::int32_t line, float line_width, double x0, double x1);

    void advance(const advancer::state_t& state) override;

    double target_alpha = 1.0;
    bool show_pending = true;
    std::shared_ptr<D3DFont_UserIcon> icon_font;
    std::int32_t generation = 0;
    std::map<std::int32_t, content_entry_t> contents;
    std::int32_t shown_generation = 0;
    std::vector<std::shared_ptr<void>> widgets;
    std::int32_t rebuild_countdown = 0;
    std::shared_ptr<widget::balloon_box_t> box;
    bool in_dungeon = false;
    // The icon sheet of parts added from now on is the last one.
    std::vector<std::shared_ptr<D3DFont_UserIcon>> icon_fonts;

private:
    friend class sheer_t;
    void add_resistance_line(const content_t& content, std::int32_t unit);
    // The four statistics and a pending change's preview; the record's youkon is the same after.
    void add_statistics(const content_t& content, data::valet_record_t& record, const info::unitinf_t& row,
                        std::int32_t new_level, std::int32_t new_rank, const youkon_preview_t& youkon);
    void update_sheer();
    void fade_box(const advancer::state_t& state);
    void follow_contents();

    std::weak_ptr<void> current_show_;
    std::weak_ptr<bokeh_t> current_bokeh_;
    std::vector<std::weak_ptr<sheer_t>> sheers_;
};

class balloon_viewer_t::text_part_t : public part_t {
public:
    text_part_t(double indent, std::int32_t line, std::int32_t halign, string_t text, std::int32_t kind, bool markup,
                std::shared_ptr<D3DFont_UserIcon> icon_font);
    void build(draw::has_children_t& root, std::vector<std::shared_ptr<void>>& widgets,
               const balloon_viewer_t& viewer) const override;

    double indent;
    std::int32_t line;
    std::int32_t halign;
    string_t text;
    std::int32_t kind;
    std::uint32_t color = 0xFF000000;
    bool markup;
    std::shared_ptr<D3DFont_UserIcon> icon_font;
};

class balloon_viewer_t::under_line_part_t : public part_t {
public:
    under_line_part_t(double x0, double x1, std::int32_t line, float width) : x0(x0), x1(x1), line(line), width(width) {}
    void build(draw::has_children_t& root, std::vector<std::shared_ptr<void>>& widgets,
               const balloon_viewer_t& viewer) const override;

    double x0, x1;
    std::int32_t line;
    float width;
    std::uint32_t color = 0xFF4937EC;
};

// An opacity request of a backdrop; its end lets the previous request decide again.
class balloon_viewer_t::sheer_t {
public:
    sheer_t(std::weak_ptr<balloon_viewer_t> viewer, double level) : viewer(std::move(viewer)), level(level) {}
    ~sheer_t();
    std::weak_ptr<balloon_viewer_t> viewer;
    double level;
};

// The blurred backdrop of the box; its end switches the blur off.
class balloon_viewer_t::bokeh_t {
public:
    explicit bokeh_t(std::weak_ptr<widget::balloon_box_t> box) : box(std::move(box)) {}
    ~bokeh_t();
    std::weak_ptr<widget::balloon_box_t> box;
};

// The layout position of a text line: x from the indent (tens of pixels), y from the line
// (quarter lines), each in float rounded half away from zero.
float balloon_text_x(double indent);
float balloon_text_y(std::int32_t line);

// Installs the maker every facility makes its balloon with.
void install_balloon_viewer();

} // namespace orvane::camp
