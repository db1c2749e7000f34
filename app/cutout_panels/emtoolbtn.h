#ifndef CUTOUT_PANELS_EMTOOLBTN_H
#define CUTOUT_PANELS_EMTOOLBTN_H

#include <QMetaType>

// The hand-refinement tool; the values are the tool buttons' group ids.
enum EMTOOLBTN {
    TOOL_NONE = 0,
    TOOL_BRUSH = 1,
    TOOL_BOX = 2,
    TOOL_CIRCLE = 3,
    TOOL_SELECT = 4,
};
Q_DECLARE_METATYPE(EMTOOLBTN)

#endif // CUTOUT_PANELS_EMTOOLBTN_H
