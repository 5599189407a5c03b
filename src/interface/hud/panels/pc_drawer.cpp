#include "interface/hud/panels/pc_drawer.h"

#include "ui/widget/boxes.h"
#include "ui/widget/gauges.h"
#include "ui/widget/image_text.h"

namespace orvane::Interface {

pc_drawer_t::pc_drawer_t(std::weak_ptr<pc_drawer_t> self, core::core_t& core, int character, int level, bool show,
                         double hp_value, double max_hp_value)
    : movable_widgets_drawer_t(self, core, home), base_hp_drawer_t(player_hp_images, player_hp_gauge),
      frame(std::make_shared<widget::image_box_t>(images->frame_image)), face_layer(std::make_shared<draw::has_children_t>(0, 0.0f)),
      character(character), level_label(make_level_label()), level_text(make_level_text()), level(level)
{
    set_hp(hp_value, max_hp_value, true);
    hp_frame = make_hp_frame();
    max_text = make_max_text();
    gauge = make_gauge();
    hp_text = make_hp_text();
    for (const std::shared_ptr<draw::node_t>& child : std::initializer_list<std::shared_ptr<draw::node_t>>{
             frame, face_layer, level_text, level_label, hp_frame, gauge, max_text, hp_text})
        children.add(child);
    if (!show)
        return;
    reload_face();
    update_level();
    hp_text->set_value(hp.shown_integer());
    gauge->set_value(hp.shown_integer());
    update_hp();
}

void pc_drawer_t::reload_face()
{
    frame->set_opacity(1.0);
    if (!face_layer)
        return;
    face = make_face(character, 1.0);
    if (face)
        face_layer->children.add(face);
}

void pc_drawer_t::update_level()
{
    level_label->set_opacity(1.0);
    level_text->set_value(level);
    level_text->set_opacity(1.0);
}

void pc_drawer_t::update_hp()
{
    show_hp_block(false);
}

void pc_drawer_t::advance(const advancer::state_t& state)
{
    if (state.running)
        roll_hp(state.advance_dt);
    movable_widgets_drawer_t::advance(state);
}

} // namespace orvane::Interface
