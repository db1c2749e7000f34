#ifndef ALIGNTEXTBUTTON_H
#define ALIGNTEXTBUTTON_H

#include "board/delegates/delegatebutton.h"

class QSvgRenderer;

// The paragraph-alignment button of a text item: left, centre, right or
// mixed (a selection spanning several paragraphs).
class AlignTextButton : public DelegateButton
{
public:
    enum Kind { Left = 0, Center = 1, Right = 2, Mixed = 3 };

    AlignTextButton(const QString& svgFile, QGraphicsItem* item, QGraphicsItem* parent,
                    Qt::WindowFrameSection section);

    void setRenderer(int kind, QSvgRenderer* renderer);
    void setKind(int kind);
    int kind() const { return m_kind; }
    int nextKind() const;
    bool isSingleBlock() const { return m_singleBlock; }
    void setSingleBlock(bool single) { m_singleBlock = single; }

private:
    QSvgRenderer* m_renderers[4] = {nullptr, nullptr, nullptr, nullptr};
    int m_kind = Left;
    bool m_singleBlock = true;
};

#endif // ALIGNTEXTBUTTON_H
