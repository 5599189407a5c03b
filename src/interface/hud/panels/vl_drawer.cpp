#include "interface/hud/panels/vl_drawer.h"

#include "ui/widget/boxes.h"
#include "ui/widget/gauges.h"
#include "ui/widget/image_text.h"

namespace orvane::Interface {

namespace {

std::shared_ptr<draw::has_children_t> make_layer()
{
    return std::make_shared<draw::has_children_t>(0, 0.0f);
}

// Makes the widget in the layer when asked to or when it is missing.
template <class Widget, class Make>
void renew(std::shared_ptr<Widget>& widget, draw::has_children_t& layer, bool rebuild, Make make)
{
    if (widget && !rebuild)
        return;
    widget = make();
    layer.children.add(widget);
}

} // namespace

vl_drawer_t::vl_drawer_t(std::weak_ptr<vl_drawer_t> self, core::core_t& core, int key, int level, bool show,
                         double hp_value, double max_hp_value)
    : movable_widgets_drawer_t(self, core, start), base_hp_drawer_t(valet_hp_images, valet_hp_gauge),
      frame_layer(make_layer()), face_layer(make_layer()), key(key), level_layer(make_layer()), level(level),
      hp_layer(make_layer()), unit_key(key)
{
    set_hp(hp_value, max_hp_value, true);
    for (const auto& layer : {frame_layer, face_layer, level_layer, hp_layer})
        children.add(layer);
    if (!show)
        return;
    update_face();
    update_level(false);
    update_hp(false);
}

void vl_drawer_t::update_face()
{
    frame = std::make_shared<widget::image_box_t>(images->frame_image);
    frame_layer->children.add(frame);
    face = make_face(key, 1.0);
    if (face)
        face_layer->children.add(face);
}

void vl_drawer_t::update_level(bool rebuild)
{
    if (!level_layer)
        return;
    renew(level_label, *level_layer, rebuild, [this] { return make_level_label(); });
    renew(level_text, *level_layer, rebuild, [this] { return make_level_text(); });
    level_text->set_value(level);
}

void vl_drawer_t::update_hp(bool rebuild)
{
    if (!hp_layer)
        return;
    renew(max_text, *hp_layer, rebuild, [this] { return make_max_text(); });
    renew(hp_text, *hp_layer, rebuild, [this] { return make_hp_text(); });
    renew(hp_frame, *hp_layer, rebuild, [this] { return make_hp_frame(); });
    renew(gauge, *hp_layer, rebuild, [this] { return make_gauge(); });
    show_hp_block(true);
}

void vl_drawer_t::place(int row, bool jump)
{
    if (!present || !owner)
        return;
    const float y = row_y(row);
    if (position.y < 0 && !jump)
        move({outside_x, y}, true, false);
    move({0, y}, jump, false);
    update_face();
    update_level(true);
    update_hp(true);
}

void vl_drawer_t::advance(const advancer::state_t& state)
{
    if (state.running)
        roll_hp(state.advance_dt);
    movable_widgets_drawer_t::advance(state);
}

} // namespace orvane::Interface
