/*
 * Defines the shared mode flag, which starts as Mode I.
 */
#include "eraser/eraseglobals.h"

bool g_eraseSelfBuiltSelected = true;
