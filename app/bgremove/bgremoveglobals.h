#ifndef BGREMOVE_BGREMOVEGLOBALS_H
#define BGREMOVE_BGREMOVEGLOBALS_H

// Process-wide values of the cut-out workspace, written by its working page
// on the GUI thread and read by its side panels.

// How far the current image has been refined: 0 plain cut-out, 1 the web
// cut-out was used, 2 a manual refinement was applied.
extern int g_refineLevel;
// Set when the batch results first switch to Mode II; never cleared.
extern bool g_batchClipModeEntered;

#endif // BGREMOVE_BGREMOVEGLOBALS_H
