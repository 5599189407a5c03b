#include "foundation/log.h"
#include "foundation/system_report.h"

int main()
{
    orvane::log_start();
    orvane::system_info();
    orvane::log_printf("ExecutePath: %s", orvane::execute_path().c_str());
    orvane::log_printf("LogPath: %s", orvane::log_file_path().c_str());
    return 0;
}
