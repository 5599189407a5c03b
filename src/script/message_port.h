#pragma once
// Scenario commands: message window and script flow: what the script package calls for them. Until the scenario engine
// installs its own implementation, every member answers "not available" (a neutral value and one log line).
#include "script/binding_port.h"

namespace orvane::script {

// The current save point's label, handed to scripts as an opaque user value of type "const".
using label_text = char;

class message_port {
public:
    virtual ~message_port() = default;

    virtual bool include(const char* /*script*/) { return not_available<bool>("_include"); }
    virtual bool text(const char* /*text*/) { return not_available<bool>("_text"); }
    virtual void font(double /*scale*/, int /*weight*/, bool /*italic*/, bool /*underline*/, bool /*strike_out*/,
                      const char* /*face*/, int /*red*/, int /*green*/, int /*blue*/) {
        return not_available<void>("_font");
    }
    virtual void frame(const char* /*frame_picture*/, const char* /*text_area_picture*/, bool /*force*/) {
        return not_available<void>("_frame");
    }
    virtual void name(const char* /*name*/) { return not_available<void>("_name"); }
    virtual void page(int /*page_id*/, double /*wait_seconds*/, bool /*mark_read*/) {
        return not_available<void>("_page");
    }
    virtual void setbgcolor(int /*red*/, int /*green*/, int /*blue*/) { return not_available<void>("_setbgcolor"); }
    virtual void face(const char* /*face*/) { return not_available<void>("_face"); }
    virtual void skip(double /*seconds*/) { return not_available<void>("_skip"); }
    virtual int wait(const char* /*target*/, double /*seconds*/, bool /*snapshot*/) {
        return not_available<int>("_wait");
    }
    virtual void strict_wait(double /*seconds*/, bool /*hold*/) { return not_available<void>("_strict_wait"); }
    // Links: sprites of the scene that act as the options of a choice.
    virtual bool haslink(const char* /*sprite*/) { return not_available<bool>("_haslink"); }
    virtual void clearlink() { return not_available<void>("_clearlink"); }
    virtual void setlink(const char* /*sprite*/, int /*group*/, const char* /*label_0*/, const char* /*label_1*/,
                         const char* /*label_2*/, const char* /*label_3*/, const char* /*label_4*/) {
        return not_available<void>("_setlink");
    }
    virtual void startlink(bool /*cancelable*/, const char* /*point_to*/, const char* /*default_name*/) {
        return not_available<void>("_startlink");
    }
    virtual void select(int /*default_row*/, bool /*cancelable*/, int /*select_id*/, const char* /*item1*/, const char* /*item2*/,
                        const char* /*item3*/, const char* /*item4*/, const char* /*item5*/, const char* /*item6*/,
                        const char* /*item7*/, const char* /*item8*/, const char* /*item9*/, const char* /*item10*/,
                        const char* /*item11*/, const char* /*item12*/, const char* /*item13*/, const char* /*item14*/,
                        const char* /*item15*/, const char* /*item16*/) {
        return not_available<void>("_select");
    }
    virtual void param(const char* /*text*/, int /*value*/, const char* /*help*/) {
        return not_available<void>("_param");
    }
    virtual void branch(int /*index*/, const char* /*label1*/, const char* /*label2*/, const char* /*label3*/,
                        const char* /*label4*/, const char* /*label5*/, const char* /*label6*/, const char* /*label7*/,
                        const char* /*label8*/, const char* /*label9*/, const char* /*label10*/,
                        const char* /*label11*/, const char* /*label12*/, const char* /*label13*/,
                        const char* /*label14*/, const char* /*label15*/, const char* /*label16*/) {
        return not_available<void>("_branch");
    }
    virtual void save(const char* /*label*/, const char* /*comment*/, bool /*flag*/) {
        return not_available<void>("_save");
    }
    virtual label_text const* saved_label() { return not_available<label_text const*>("_saved_label"); }
    virtual void abort_save_point() { return not_available<void>("_abort_save_point"); }
    virtual bool is_exist_label(const char* /*script*/, const char* /*label*/) {
        return not_available<bool>("_is_exist_label");
    }
    virtual bool is_exist(const char* /*name*/, int /*kind*/) { return not_available<bool>("_is_exist"); }
    virtual void request_snapshot_for_save(bool /*force*/) { return not_available<void>("_request_snapshot_for_save"); }
    virtual void snapshot_for_save(bool /*force*/) { return not_available<void>("_snapshot_for_save"); }
};

namespace ports {
extern port_slot<message_port> message;
} // namespace ports

} // namespace orvane::script
