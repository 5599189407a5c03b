#pragma once
// The rows and plugins the companion lists (youkon, youriki, build-up) share: which companions
// are listed and in which order, what a row shows, and the companion's status the balloon shows
// while the cursor rests on a row. Each list adds its own row (right-hand text, choice) and
// plugin (titles, row factory).
#include "camp/menus/lists/itemlike_data.h"
#include "camp/menus/lists/itemlike_plugin.h"
#include "camp/system/camp_system.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace orvane::camp {

class balloon_viewer_t;
class node_t;

// The status layouts of the three lists (what the status balloon underlines).
namespace valet_status_kind {
inline constexpr std::int32_t buildup = 1;
inline constexpr std::int32_t youkon = 2;
inline constexpr std::int32_t youriki = 3;
} // namespace valet_status_kind

class valetslike_menu_t {
public:
    class data_t;
    class plugin_t;
};

class base_valets_menu_t {
public:
    class data_t;
    class plugin_t;
};

// A companion row: the preview bookkeeping; what it shows is the concrete row's.
class valetslike_menu_t::data_t : public itemlike_data_t {
public:
    data_t(system_t& system, std::weak_ptr<node_t> owner, std::int32_t valet, std::int32_t status_kind);

    // Both show the row's preview into `holders` and keep weak copies of what `holders` holds.
    void show_details(holders_t& holders, int mode) const override;
    void on_focus(holders_t& holders) const override;
    // What the balloon shows for the row; nothing without a viewer.
    virtual void preview(holders_t& holders, balloon_viewer_t* viewer) const = 0;

    system_t* system;
    // Weak: the caller's holders keep the previews shown.
    mutable std::vector<std::weak_ptr<void>> preview_handles;
    // The list menu the row belongs to; rows never keep it alive.
    std::weak_ptr<node_t> owner;
    std::int32_t valet;
    std::int32_t status_kind;
};

// The concrete base of the companion rows: the companion's name, its bare level and its status.
class base_valets_menu_t::data_t : public valetslike_menu_t::data_t {
public:
    using valetslike_menu_t::data_t::data_t;

    row_key_t key() const override { return {std::uint32_t(valet), 0}; }
    string_t name() const override;
    // The level alone; empty for a companion the game record does not hold.
    string_t count_text() const override;
    void preview(holders_t& holders, balloon_viewer_t* viewer) const override;
};

// Companion plugins bring linked companions to common values before anything is listed.
class valetslike_menu_t::plugin_t : public itemlike_plugin_t {
public:
    explicit plugin_t(system_t& system);

    system_t* system;
};

class base_valets_menu_t::plugin_t : public valetslike_menu_t::plugin_t {
public:
    using valetslike_menu_t::plugin_t::plugin_t;

    text_id empty_text_id() override { return 189; }
    // One row per listed companion: excluded ones left out, by the unit row's sort key (the word
    // at offset 64; a companion without a unit row last), ties in ascending id.
    void fill(widget::menu::menu_t& list, itemlike_menu_t& menu) override;
    virtual std::shared_ptr<const itemlike_data_t> make_row(itemlike_menu_t& menu, std::int32_t valet) = 0;
};

// A companion list with a title and a caption of btText group 0, centred at the command rows'
// height, ending in a close row (the youriki and build-up lists).
class titled_valets_plugin_t : public base_valets_menu_t::plugin_t {
public:
    titled_valets_plugin_t(system_t& system, text_id title_id, text_id caption_id)
        : base_valets_menu_t::plugin_t(system), title_id(title_id), caption_id(caption_id)
    {
    }

    void adjust_position(list_position_t& position) override;
    string_t title() override;
    string_t caption() override;
    bool has_close_row() override { return true; }

    text_id title_id;
    text_id caption_id;
};

// The listed companions in list order.
std::vector<std::int32_t> listed_valets();

} // namespace orvane::camp
