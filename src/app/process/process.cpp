#include "app/process/process.h"

#include <algorithm>

namespace {

std::vector<CProcess*>& stack()
{
    static std::vector<CProcess*> processes;
    return processes;
}

} // namespace

CProcess::CProcess(std::string name) : name(std::move(name))
{
    stack().push_back(this);
}

CProcess::~CProcess()
{
    auto& processes = stack();
    auto found = std::find(processes.begin(), processes.end(), this);
    if (found != processes.end())
        processes.erase(found);
}

void CProcess::Release()
{
    if (--refcount == 0)
        delete this;
}

std::vector<CProcess*>::const_iterator CProcess::Find(std::string_view name)
{
    const auto& processes = stack();
    auto found = std::find_if(processes.rbegin(), processes.rend(),
                              [&](const CProcess* process) { return process->name == name; });
    return found.base();
}

CProcess* CProcess::Topmost(std::string_view name)
{
    const auto above = Find(name);
    return above == stack().begin() ? nullptr : *(above - 1);
}

CProcess* CProcess::Top()
{
    return stack().empty() ? nullptr : stack().back();
}

CProcess* CProcess::BringToTop(CProcess* process)
{
    auto& processes = stack();
    auto found = std::find(processes.rbegin(), processes.rend(), process);
    if (process == nullptr || found == processes.rend())
        return nullptr;
    std::rotate(std::prev(found.base()), found.base(), processes.end());
    return processes.back();
}

bool CProcess::IsTop(const char* name)
{
    return !stack().empty() && stack().back()->is_named(name);
}

const std::vector<CProcess*>& CProcess::process_stack()
{
    return stack();
}
