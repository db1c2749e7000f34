#ifndef ERASER_ERASEGLOBALS_H
#define ERASER_ERASEGLOBALS_H

// True while the eraser's AI mode is Mode I (the self-hosted inpainting
// server); the marking page writes it, an erase's undo compares against it.
extern bool g_eraseSelfBuiltSelected;

#endif // ERASER_ERASEGLOBALS_H
