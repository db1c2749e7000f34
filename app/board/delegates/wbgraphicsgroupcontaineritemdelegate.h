/*
 * Declares the group delegate, which leaves mouse events alone and adds one button with its slot
 * to the inherited controls.
 */
#ifndef WBGRAPHICSGROUPCONTAINERITEMDELEGATE_H
#define WBGRAPHICSGROUPCONTAINERITEMDELEGATE_H

#include "board/delegates/wbgraphicsitemdelegate.h"

class WbGraphicsGroupContainerItem;

// The delegate of a group: its frame, an ungroup button and a short menu.
class WbGraphicsGroupContainerItemDelegate : public WbGraphicsItemDelegate
{
    Q_OBJECT
public:
    // Contains all three KeepAspect bits (0x400, 0x10, 0x8) but not CloseButton (0x1000), so
    // placeButtons keeps the close button hidden.
    static constexpr unsigned GroupFeatures = 0x4F8;

    WbGraphicsGroupContainerItemDelegate(WbGraphicsGroupContainerItem* group, QObject* parent);

    // Bypasses the base handlers, so no frame gesture or selection starts from here.
    bool mousePressEvent(QGraphicsSceneMouseEvent*) override { return false; }
    bool mouseMoveEvent(QGraphicsSceneMouseEvent*) override { return false; }
    bool mouseReleaseEvent(QGraphicsSceneMouseEvent*) override { return false; }
    void fillContextMenu(QMenu* menu) override;
    DelegateButton* ungroupButton() const { return m_ungroupButton; }

public slots:
    void destroyGroup();

protected:
    void addExtraButtons() override;
    void forgetButtons() override;

private:
    DelegateButton* m_ungroupButton = nullptr;
};

#endif // WBGRAPHICSGROUPCONTAINERITEMDELEGATE_H
