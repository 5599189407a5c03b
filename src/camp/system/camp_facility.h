#pragma once
// The general camp: opened by the scenario (over it, with a blurred copy of the screen behind
// its menus) or from the dungeon (the dungeon keeps running beneath).
#include "camp/system/command_facility.h"
#include "core/draw_node.h"
#include "ui/menu2/bokeh.h"

#include <cstdint>
#include <memory>

namespace orvane::camp {

class camp_t : public static_youkon_facilitator_t,
               public draw::node_t,
               public std::enable_shared_from_this<camp_t> {
public:
    enum class opened_t { by_scenario, from_dungeon };

    // Makes every later list and frame wear the camp's skin.
    explicit camp_t(opened_t opened);
    // A camp the scenario opened tells it the exit code ("Result"); from the dungeon, nothing.
    ~camp_t() override;

    // Registers the backdrop outside the dungeon (once), then opens the command menu.
    void open_first_menu(system_t& system) override;
    bool uses_balloon() override { return false; }
    void fill_commands(io_t& io, bool flag, command_rows_t& menu) override;
    underfoot_t* pending_lists() override;
    void clear_pending_lists() override;

    void draw(graphic::context_t& context) override;

    // What the scenario learns when the camp ends: the player asked to save, to load or to end
    // the camp from its settings menu.
    static constexpr std::int32_t exit_save = 1;
    static constexpr std::int32_t exit_load = 2;
    static constexpr std::int32_t exit_end = 3;
    std::int32_t exit_code = 0;
    bool backdrop_registered = false;
    std::shared_ptr<menu2::CVirtual> blur;
    underfoot_t pending;
};

} // namespace orvane::camp
