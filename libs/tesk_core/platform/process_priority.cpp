/*
 * Maps each priority to a nice value and applies it with setpriority; a lower value gets more
 * processor time, so High is -10 and Idle is 19.
 */
#include "platform/process_priority.h"

#include <sys/resource.h>

namespace {

int nice_value(ProcessPriority priority)
{
    switch (priority) {
    case ProcessPriority::Idle: return 19;
    case ProcessPriority::BelowNormal: return 10;
    case ProcessPriority::Normal: return 0;
    case ProcessPriority::AboveNormal: return -5;
    case ProcessPriority::High: return -10;
    }
    return 0;
}

} // namespace

bool set_process_priority(qint64 pid, ProcessPriority priority)
{
    // setpriority takes 0 as the calling process, so a zero pid would change this program instead.
    if (pid <= 0)
        return false;
    return setpriority(PRIO_PROCESS, static_cast<id_t>(pid), nice_value(priority)) == 0;
}

bool set_own_process_priority(ProcessPriority priority)
{
    return setpriority(PRIO_PROCESS, 0, nice_value(priority)) == 0;
}
