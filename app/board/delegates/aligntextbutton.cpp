/*
 * Shows the picture for one of four alignment kinds and works out which kind follows it;
 * nextKind() only answers, and setKind() makes the change.
 */
#include "board/delegates/aligntextbutton.h"

#include <QSvgRenderer>

AlignTextButton::AlignTextButton(const QString& svgFile, QGraphicsItem* item, QGraphicsItem* parent,
                                 Qt::WindowFrameSection section)
    : DelegateButton(svgFile, item, parent, section)
{
}

void AlignTextButton::setRenderer(int kind, QSvgRenderer* renderer)
{
    if (kind >= Left && kind <= Mixed)
        m_renderers[kind] = renderer;
}

void AlignTextButton::setKind(int kind)
{
    if (kind < Left || kind > Mixed)
        return;
    if (kind == Mixed && m_singleBlock)
        return;
    m_kind = kind;
    if (m_renderers[kind])
        setSharedRenderer(m_renderers[kind]);
}

int AlignTextButton::nextKind() const
{
    // A single block cycles Left, Center, Right, Left; otherwise Mixed comes after Right.
    const int last = m_singleBlock ? Right : Mixed;
    return m_kind >= last ? Left : m_kind + 1;
}
