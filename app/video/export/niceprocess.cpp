/*
 * Runs in the forked child, so the parent's priority stays unchanged.
 */
#include "video/export/niceprocess.h"

#include "platform/process_priority.h"

void NiceProcess::setupChildProcess()
{
    set_own_process_priority(ProcessPriority::BelowNormal);
}
