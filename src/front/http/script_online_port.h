#pragma once
// The online members of the scripts' online port: the login state, requests to the information
// server, the text encoders, the version names, web pages and the update query. The effect
// test's members stay with the port installed before this one.
#include "script/online_port.h"

#include <functional>
#include <string>

namespace orvane::front {

class script_online_port_t final : public script::online_port {
public:
    // Hands an address to the desktop's browser; true when it was handed on.
    using opener_t = std::function<bool(const std::string& address)>;

    script_online_port_t(script::online_port& effect_test, opener_t opener);

    bool IsLogin() override;
    std::string RequestGameServer(const char* page, const char* extra) override;
    std::string EncodeBase64(const char* text, bool flag) override;
    std::string UrlEncode(const char* text) override;
    void ShowWebSite(int n, const char* address) override;
    std::string QueryName(int n) override;
    bool CheckUpdate() override;

    void EFFTEST_SetEnable(bool on) override;
    void EFFTEST_Release() override;
    bool EFFTEST_Create(const char* a, const char* b) override;
    bool EFFTEST_AddObject(const char* name, float n1, float n2, float n3, float n4, float n5, float n6, float n7,
                           float n8, float n9) override;
    void EFFTEST_Capture() override;
    bool EFFTEST_Begin() override;

private:
    script::online_port& effect_test_;
    opener_t opener_;
};

// Installs the online members over the port installed so far (the effect test's).
void install_script_online_port();

} // namespace orvane::front
