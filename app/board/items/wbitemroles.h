#ifndef WBITEMROLES_H
#define WBITEMROLES_H

#include <QGraphicsItem>

// Kind numbers returned by type() of the board's own item classes; the board
// compares these instead of casting.
namespace WbItemKind {
constexpr int Polygon = QGraphicsItem::UserType + 1;
constexpr int Pixmap = QGraphicsItem::UserType + 2;
constexpr int DelegateButton = QGraphicsItem::UserType + 4;
constexpr int Text = QGraphicsItem::UserType + 9;
constexpr int StrokesGroup = QGraphicsItem::UserType + 14;
constexpr int Group = QGraphicsItem::UserType + 18;
constexpr int SelectionFrame = QGraphicsItem::UserType + 23;
}

// Keys of QGraphicsItem::data used by the board.
namespace WbItemRole {
constexpr int LayerKind = 0;
constexpr int Locked = 1;
constexpr int Editable = 2;
constexpr int OwnZ = 3;
constexpr int ZLayer = 4;
constexpr int Uuid = 5;
constexpr int CanFlip = 6;
constexpr int CanRotate = 7;
constexpr int BackgroundAllowed = 8;
constexpr int BrushMode = 9;
}

// Values of the layer-kind role.
namespace WbLayerKind {
constexpr int Background = -2000;
constexpr int UserObject = -1000;
constexpr int Drawing = 0;
constexpr int Control = 2000;
}

#endif // WBITEMROLES_H
