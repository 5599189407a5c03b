#pragma once
// Online, developer and effect-test bindings: what the script package calls for them. Until the network front end, the
// developer tools and the effect test scene installs its own implementation, every member answers "not available" (a
// neutral value and one log line).
#include "script/binding_port.h"
#include <string>

namespace orvane::script {

class online_port {
public:
    virtual ~online_port() = default;

    virtual bool IsLogin() { return not_available<bool>("IsLogin"); }
    virtual std::string RequestGameServer(const char* /*a*/, const char* /*b*/) {
        return not_available<std::string>("_RequestGameServer");
    }
    virtual std::string EncodeBase64(const char* /*text*/, bool /*flag*/) {
        return not_available<std::string>("_EncodeBase64");
    }
    virtual std::string UrlEncode(const char* /*text*/) { return not_available<std::string>("_UrlEncode"); }
    virtual void ShowWebSite(int /*n*/, const char* /*address*/) { return not_available<void>("_ShowWebSite"); }
    virtual std::string QueryName(int /*n*/) { return not_available<std::string>("_QueryName"); }
    virtual bool CheckUpdate() { return not_available<bool>("CheckUpdate"); }
    virtual void EFFTEST_SetEnable(bool /*on*/) { return not_available<void>("EFFTEST_SetEnable"); }
    virtual void EFFTEST_Release() { return not_available<void>("EFFTEST_Release"); }
    virtual bool EFFTEST_Create(const char* /*a*/, const char* /*b*/) { return not_available<bool>("EFFTEST_Create"); }
    virtual bool EFFTEST_AddObject(const char* /*name*/, float /*n1*/, float /*n2*/, float /*n3*/, float /*n4*/,
                                   float /*n5*/, float /*n6*/, float /*n7*/, float /*n8*/, float /*n9*/) {
        return not_available<bool>("_EFFTEST_AddObject");
    }
    virtual void EFFTEST_Capture() { return not_available<void>("EFFTEST_Capture"); }
    virtual bool EFFTEST_Begin() { return not_available<bool>("EFFTEST_Begin"); }
};

namespace ports {
extern port_slot<online_port> online;
} // namespace ports

} // namespace orvane::script
