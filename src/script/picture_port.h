#pragma once
// Scenario commands: pictures, layers, sprites and movies: what the script package calls for them. Until the scenario
// engine installs its own implementation, every member answers "not available" (a neutral value and one log line).
#include "script/binding_port.h"
#include <string>

namespace orvane::script {

class picture_port {
public:
    virtual ~picture_port() = default;

    virtual void effect(int /*kind*/, double /*a*/, double /*b*/, int /*c*/, int /*d1*/, int /*d2*/, int /*d3*/,
                        const char* /*layer*/, double /*seconds*/, int /*e*/) {
        return not_available<void>("_effect");
    }
    virtual void layer(const char* /*picture*/, const char* /*layer*/, int /*alpha*/, int /*red*/, int /*green*/,
                       int /*blue*/, int /*priority*/, double /*width_or_x_scale*/, double /*height_or_y_scale*/) {
        return not_available<void>("_layer");
    }
    virtual void patch(const char* /*picture*/, const char* /*layer*/, int /*x*/, int /*y*/) {
        return not_available<void>("_patch");
    }
    virtual void sprite(const char* /*sprite_file*/, const char* /*layer*/, double /*x*/, double /*y*/,
                        const char* /*animation*/, bool /*flag*/) {
        return not_available<void>("_sprite");
    }
    virtual void rename(const char* /*layer*/, const char* /*new_name*/) { return not_available<void>("_rename"); }
    virtual void block_thumbnail(const char* /*layer*/, bool /*block*/) {
        return not_available<void>("_block_thumbnail");
    }
    virtual void trans(const char* /*layer*/, const char* /*rule*/, double /*seconds*/) {
        return not_available<void>("_trans");
    }
    virtual void stand(const char* /*picture*/, int /*mode*/, double /*a*/, int /*b*/) {
        return not_available<void>("_stand");
    }
    virtual void capture(const char* /*layer*/, const char* /*source*/, int /*priority*/, float /*scale*/,
                         double /*seconds*/) {
        return not_available<void>("_capture");
    }
    virtual void clear(const char* /*layer*/) { return not_available<void>("_clear"); }
    virtual void priority(const char* /*layer*/, int /*priority*/) { return not_available<void>("_priority"); }
    virtual void curtain(bool /*show*/, double /*seconds*/) { return not_available<void>("_curtain"); }
    virtual bool playmovie(const char* /*movie*/) { return not_available<bool>("_playmovie"); }
    virtual void l2d_layer(const char* /*model*/, const char* /*layer*/, int /*a*/) {
        return not_available<void>("_l2d_layer");
    }
    virtual void l2d_stand(const char* /*model*/, int /*mode*/, int /*a*/, double /*seconds*/) {
        return not_available<void>("_l2d_stand");
    }
};

namespace ports {
extern port_slot<picture_port> picture;
} // namespace ports

} // namespace orvane::script
