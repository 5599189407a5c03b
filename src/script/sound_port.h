#pragma once
// Scenario commands: music, sound, voice, registry and random draws: what the script package calls for them. Until the
// scenario engine installs its own implementation, every member answers "not available" (a neutral value and one log
// line). The rest of the program reaches the scenario's music through the same members (`playmusic`, `stopmusic`,
// `volume`), so that its tests can record the calls with a port of their own.
#include "script/binding_port.h"

#include <cstdint>

namespace orvane::script {

class sound_port {
public:
    virtual ~sound_port() = default;

    virtual void playmusic(int /*track*/, int /*mode*/, int /*volume*/) { return not_available<void>("_playmusic"); }
    virtual void stopmusic() { return not_available<void>("_stopmusic"); }
    virtual void playsound(const char* /*sound_file*/, const char* /*instance_name*/, int /*volume*/, int /*loop*/) {
        return not_available<void>("_playsound");
    }
    virtual void stopsound(const char* /*instance_name*/) { return not_available<void>("_stopsound"); }
    virtual void fadesound(const char* /*sound*/, int /*volume*/, double /*seconds*/) {
        return not_available<void>("_fadesound");
    }
    virtual void volume(int /*percent*/, double /*seconds*/) { return not_available<void>("_volume"); }
    // A flag word: read unsigned, so that 4294967295 is not -1.
    virtual std::uint32_t getregistry(const char* /*value_name*/) { return not_available<std::uint32_t>("_getregistry"); }
    virtual void setregistry(const char* /*value_name*/, int /*value*/) { return not_available<void>("_setregistry"); }
    virtual int random(int /*a*/, int /*b*/) { return not_available<int>("_random"); }
    virtual double frandom(double /*a*/, double /*b*/) { return not_available<double>("_frandom"); }
    virtual void clearlot() { return not_available<void>("_clearlot"); }
    virtual void setlot(int /*value*/, int /*weight*/) { return not_available<void>("_setlot"); }
    virtual int totallot() { return not_available<int>("_totallot"); }
    virtual int getlot() { return not_available<int>("_getlot"); }
    virtual bool playvoice(const char* /*voice*/, bool /*force*/) { return not_available<bool>("_playvoice"); }
    virtual void stopvoice() { return not_available<void>("_stopvoice"); }
    virtual double getvoicetime(const char* /*voice*/) { return not_available<double>("_getvoicetime"); }
    virtual bool is_onceplayvoice(const char* /*voice*/) { return not_available<bool>("_is_onceplayvoice"); }
    virtual int getvoicevolume(const char* /*speaker*/) { return not_available<int>("_getvoicevolume"); }
    virtual void fadevoice(int /*volume*/, double /*seconds*/) { return not_available<void>("_fadevoice"); }
    virtual void backvoice(int /*id*/, bool /*a*/, bool /*b*/, const char* /*voice1*/, int /*n1*/,
                           const char* /*voice2*/, int /*n2*/, const char* /*voice3*/, int /*n3*/,
                           const char* /*voice4*/, int /*n4*/, const char* /*voice5*/, int /*n5*/,
                           const char* /*voice6*/, int /*n6*/, const char* /*voice7*/, int /*n7*/,
                           const char* /*voice8*/, int /*n8*/, const char* /*voice9*/, int /*n9*/,
                           const char* /*voice10*/, int /*n10*/) {
        return not_available<void>("_backvoice");
    }
    virtual void stopbackvoice(int /*id*/) { return not_available<void>("_stopbackvoice"); }
};

namespace ports {
extern port_slot<sound_port> sound;
} // namespace ports

} // namespace orvane::script
