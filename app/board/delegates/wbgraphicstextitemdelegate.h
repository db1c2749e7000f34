/*
 * Declares the state behind the text styling: a snapshot of cursor and HTML, the size step, and
 * pointers to the buttons and the menu action. The pointers start null, so methods that may run
 * before these objects exist test them first.
 */
#ifndef WBGRAPHICSTEXTITEMDELEGATE_H
#define WBGRAPHICSTEXTITEMDELEGATE_H

#include "board/delegates/wbgraphicsitemdelegate.h"

#include <QString>

class AlignTextButton;
class WbGraphicsTextItem;

// The delegate of a text item: resize-mode frame, the "Editable" switch,
// and the text styling operations (font, colour, size steps, alignment).
class WbGraphicsTextItemDelegate : public WbGraphicsItemDelegate
{
    Q_OBJECT
public:
    // Feature bits handed to the base delegate. Going by the bits the frame tests, this value has
    // corners (0x4000), edges (0x800) and rotation (0x4) set, but not the stretch handle (0x2000).
    static constexpr unsigned TextFeatures = 0x5EFF;

    WbGraphicsTextItemDelegate(WbGraphicsTextItem* item, QObject* parent);
    ~WbGraphicsTextItemDelegate() override;

    void ensureControls() override;
    void fillContextMenu(QMenu* menu) override;
    QVariant itemChange(QGraphicsItem::GraphicsItemChange change, const QVariant& value) override;
    bool keyPressEvent(QKeyEvent* event) override;
    bool keyReleaseEvent(QKeyEvent* event) override;
    bool mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

    qreal minimumWidth();
    void takeSnapshot();
    QString snapshotHtml() const { return m_snapshotHtml; }
    QAction* editableAction() const { return m_editableAction; }
    // The nine font families the font dialog offers.
    static QStringList offeredFontFamilies();
    static QStringList trimFamilies(const QStringList& families);

public slots:
    void remove(bool canUndo, bool forceDelete) override;
    // The qualified name matters: a plain remove(canUndo) would call this same overload without
    // end.
    void remove(bool canUndo) { WbGraphicsItemDelegate::remove(canUndo); }
    void contentsChanged();
    virtual void setEditable(bool editable);
    void pickFont();
    void pickColor();
    void increaseSize();
    void decreaseSize();
    void alignButtonProcess();

protected:
    void forgetButtons() override;

private:
    WbGraphicsTextItem* textItem() const;
    void changeSize(int step);
    void updateAlignButtonState();
    bool hasView() const;
    void reselect();

    DelegateButton* m_editingButtons[4] = {nullptr, nullptr, nullptr, nullptr};
    AlignTextButton* m_alignButton = nullptr;
    QAction* m_editableAction = nullptr;
    // Position, anchor and HTML belong together and are written by takeSnapshot() in one go.
    int m_snapshotPosition = 0;
    int m_snapshotAnchor = 0;
    QString m_snapshotHtml;
    // Points added or taken away per size step.
    int m_sizeStep = 5;
};

#endif // WBGRAPHICSTEXTITEMDELEGATE_H
