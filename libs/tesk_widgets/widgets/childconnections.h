#ifndef TESK_WIDGETS_CHILDCONNECTIONS_H
#define TESK_WIDGETS_CHILDCONNECTIONS_H

#include "tesk_widgets_global.h"

class QObject;

// Ends every connection from owner's children, at any depth, to owner itself
// (its slots and the lambdas connected with owner as their context). A
// widget's destructor calls it before freeing its own parts: the base
// destructor still hides, unfocuses and deletes the children, and their
// focus-out, leave, hide and destroyed signals would otherwise reach a widget
// whose own part is already gone.
TESK_WIDGETS_EXPORT void disconnect_children(QObject* owner);

#endif // TESK_WIDGETS_CHILDCONNECTIONS_H
