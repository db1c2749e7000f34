/*
 * Defines the workspace's shared values once, each with its start value.
 */
#include "bgremove/bgremoveglobals.h"

int g_refineLevel = 0;
bool g_batchClipModeEntered = false;
