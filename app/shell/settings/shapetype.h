#ifndef SHELL_SHAPETYPE_H
#define SHELL_SHAPETYPE_H

#include <QMetaType>

// Kind of a movable overlay item of the video tools. It lives here because
// the shell's signal hub carries it.
enum ShapeType {
    ShapeRectangle = 0,
    ShapeText = 1,
    ShapeImage = 2,
    ShapePolygon = 3
};

Q_DECLARE_METATYPE(ShapeType)

#endif // SHELL_SHAPETYPE_H
