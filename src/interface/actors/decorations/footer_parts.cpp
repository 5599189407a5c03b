// The widgets of a footer's parts: the text (a name or the HP number) and the HP gauge in its
// frame, with their images by footer kind.
#include "interface/actors/decorations/footer.h"

#include "foundation/log/logstream.h"
#include "ui/widget/font_text.h"
#include "ui/widget/gauges.h"
#include "ui/widget/image_rows.h"

#include <set>

namespace orvane::Interface {

namespace {

// Drawn in this order among a footer's children: the frame, the gauge over it, the text on top.
constexpr draw::priority_id frame_layer = 0;
constexpr draw::priority_id gauge_layer = 1;
constexpr draw::priority_id text_layer = 2;

constexpr int name_size = 15;
constexpr int number_size = 12;
constexpr float number_drop = 3.75f;
constexpr std::uint32_t alternate_step = 5;

struct hp_images_t {
    std::uint32_t frame;
    std::uint32_t gauge;
};

hp_images_t hp_images(int kind, bool alternate)
{
    hp_images_t images{1214, 1224};
    switch (kind) {
    case 8: images = {1215, 1225}; break;
    case 9:
    case 10:
    case 11: images = {1216, 1226}; break;
    case 12: images = {1213, 1223}; break;
    case 13: images = {1212, 1222}; break;
    default: break;
    }
    if (alternate) {
        images.frame += alternate_step;
        images.gauge += alternate_step;
    }
    return images;
}

// An image the table lacks draws nothing; it is named once in the log (a missing picture file
// is the file layer's to name).
void check_image(std::uint32_t id)
{
    static std::set<std::uint32_t> named;
    if (!orvane::image_table().find(id) && named.insert(id).second)
        logstream::instance() << "Interface::footer_t: image " << id << " not found" << log_endl;
}

// Centred under the footer's point, so that the gauge sits beneath the centred text.
constexpr widget::align_t centred{0, 0};

} // namespace

bool footer_t::text_t::update(footer_t& footer, int kind)
{
    if (kind == 0) {
        clear();
        return false;
    }
    bool made = false;
    if (!widget) {
        widget = number ? std::make_shared<widget::font_text_t>(number_size, 0.0f, number_drop)
                        : std::make_shared<widget::font_text_t>(name_size, 0.0f, 0.0f);
        widget->set_effect(widget::effect_outline, 0xFF000000);
        widget->set_align({0, -1});
        widget->set_priority(text_layer, 0.0f);
        footer.children.add(widget);
        made = true;
    }
    widget->set_text(text.view());
    widget->set_colour(D3DCOLOR(colour));
    return made;
}

void footer_t::hp_t::clear()
{
    gauge.reset();
    frame.reset();
}

bool footer_t::hp_t::update(footer_t& footer, int kind)
{
    if (kind == 0) {
        clear();
        return false;
    }
    bool made = false;
    const hp_images_t images = hp_images(kind, alternate);
    if (!frame) {
        frame = std::make_shared<widget::image_box_t>(images.frame);
        check_image(images.frame);
        frame->set_align(centred);
        frame->set_priority(frame_layer, 0.0f);
        footer.children.add(frame);
        made = true;
    }
    if (!gauge) {
        gauge = std::make_shared<widget::image_gauge_t>(images.gauge, widget::side_right, 0.0f, 0.0f, 1.0f, 1.0);
        check_image(images.gauge);
        gauge->set_align(centred);
        gauge->set_range(0.0, 100.0);
        gauge->set_priority(gauge_layer, 0.0f);
        footer.children.add(gauge);
        made = true;
    }
    gauge->set_value(double(percent.shown_integer()));
    return made;
}

void footer_t::hp_t::advance(const advancer::state_t& state)
{
    if (state.running && percent.advance(state.dt))
        dirty = true;
}

} // namespace orvane::Interface
