#pragma once
// Title, user icon and gallery bindings: what the script package calls for them. Until the system front end installs
// its own implementation, every member answers "not available" (a neutral value and one log line).
#include "platform/sys/win_types.h"
#include "script/binding_port.h"
#include "script/user_icon_info.h"
#include <string>

namespace orvane::script {

class title_port {
public:
    virtual ~title_port() = default;

    virtual BOOL LoadUserIcon(const char* /*sheet*/, int /*columns*/, int /*rows*/, int /*size*/) {
        return not_available<BOOL>("_LoadUserIcon");
    }
    virtual void ReleaseUserIcon() { return not_available<void>("_ReleaseUserIcon"); }
    virtual std::string GetUserIconPath() { return not_available<std::string>("_GetUserIconPath"); }
    virtual USERICONINF GetUserIconInfo() { return not_available<USERICONINF>("_GetUserIconInfo"); }
    virtual bool LoadTitleScranbleData(const char* /*file*/) { return not_available<bool>("LoadTitleScranbleData"); }
    virtual bool LoadTitleNameData(const char* /*file*/) { return not_available<bool>("LoadTitleNameData"); }
    virtual bool LoadTitleBalloonData(const char* /*file*/) { return not_available<bool>("LoadTitleBalloonData"); }
    virtual bool LoadTitlePageData(const char* /*file*/) { return not_available<bool>("LoadTitlePageData"); }
    virtual bool LoadTitleFlagData(int /*slot*/) { return not_available<bool>("LoadTitleFlagData"); }
    virtual void InitTitle() { return not_available<void>("InitTitle"); }
    virtual void ExitTitle() { return not_available<void>("ExitTitle"); }
    virtual void ExecTitle() { return not_available<void>("_ExecTitle"); }
    virtual void CaptureTitle() { return not_available<void>("CaptureTitle"); }
    virtual void InitMouse() { return not_available<void>("InitMouse"); }
    virtual void ActiveMouse() { return not_available<void>("ActiveMouse"); }
    virtual void BeginAddTitleItem() { return not_available<void>("BeginAddTitleItem"); }
    virtual void EndAddTitleItem() { return not_available<void>("EndAddTitleItem"); }
    virtual bool AddTitleItem(const char* /*name_format*/, int /*n*/, const char* /*file_format*/) {
        return not_available<bool>("_AddTitleItem");
    }
    virtual void CallVisual(int /*item*/, const char* /*a*/, const char* /*b*/, const char* /*c*/) {
        return not_available<void>("_CallVisual");
    }
    virtual void MeMenu(int /*item*/, const char* /*label1*/, const char* /*label2*/, const char* /*label3*/,
                        const char* /*label4*/, const char* /*label5*/, const char* /*label6*/, const char* /*label7*/,
                        const char* /*label8*/) {
        return not_available<void>("_MeMenu");
    }
    virtual void MeCall(int /*variant*/, const char* /*label*/) { return not_available<void>("_MeCall"); }
    virtual int GetSave99Flag(int /*item*/) { return not_available<int>("GetSave99Flag"); }
    virtual void SetSave99Flag(int /*item*/, int /*value*/) { return not_available<void>("SetSave99Flag"); }
    virtual bool CheckFlag(const char* /*file*/) { return not_available<bool>("CheckFlag"); }
    virtual bool SetFullCompFlag(bool /*save*/) { return not_available<bool>("SetFullCompFlag"); }
    virtual bool CheckFullCompFlag() { return not_available<bool>("CheckFullCompFlag"); }
    virtual void SetTitleMode(int /*mode*/) { return not_available<void>("SetTitleMode"); }
    virtual void SetTitlePageMax(int /*max*/) { return not_available<void>("SetTitlePageMax"); }
    virtual void SetTitlePage(int /*page*/) { return not_available<void>("SetTitlePage"); }
    virtual void BackTitlePage() { return not_available<void>("BackTitlePage"); }
    virtual void NextTitlePage() { return not_available<void>("NextTitlePage"); }
    virtual int GetTitleMode() { return not_available<int>("GetTitleMode"); }
    virtual int GetTitlePage() { return not_available<int>("GetTitlePage"); }
    virtual void InterruptSkip() { return not_available<void>("InterruptSkip"); }
};

namespace ports {
extern port_slot<title_port> title;
} // namespace ports

} // namespace orvane::script
