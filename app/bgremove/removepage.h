#ifndef BGREMOVE_REMOVEPAGE_H
#define BGREMOVE_REMOVEPAGE_H

#include <QMetaType>

// Side-panel pages of the background-removal working page; 0 is the page
// shown when nothing else is asked for.
enum RemovePage : int {
    RemovePageDefault = 0,
};

Q_DECLARE_METATYPE(RemovePage)

#endif // BGREMOVE_REMOVEPAGE_H
