#ifndef BGREMOVE_REMOVEPAGE_H
#define BGREMOVE_REMOVEPAGE_H

#include <QMetaType>

// The side-panel pages of the background-removal working page.
enum RemovePage {
    RemovePageDefault = 0,
};

Q_DECLARE_METATYPE(RemovePage)

#endif // BGREMOVE_REMOVEPAGE_H
