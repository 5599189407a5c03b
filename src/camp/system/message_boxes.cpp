#include "camp/system/message_boxes.h"

#include "interface/hud/boxes/message_boxes.h"

namespace orvane::camp {

namespace {

message_box_port_t presentation_boxes;
message_box_port_t* installed_boxes = &presentation_boxes;

} // namespace

std::shared_ptr<void> message_box_port_t::notice(core::core_t& core, const string_t& text,
                                                 const std::function<void()>& on_close, float offset)
{
    return Interface::make_notice_msgbox(core, text, on_close, offset);
}

std::shared_ptr<void> message_box_port_t::query(core::core_t& core, const string_t& question, const string_t& yes_text,
                                                const std::function<void(bool)>& on_close, bool default_yes)
{
    return Interface::make_query_msgbox(core, question, yes_text, on_close, default_yes);
}

message_box_port_t& message_box_port()
{
    return *installed_boxes;
}

void install_message_box_port(message_box_port_t* port)
{
    installed_boxes = port ? port : &presentation_boxes;
}

} // namespace orvane::camp
