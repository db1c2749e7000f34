#ifndef SHELL_CUSTOMSTYLE_H
#define SHELL_CUSTOMSTYLE_H

#include <QProxyStyle>

// For buttons with a corner badge: a title wrapped over two lines gets a
// text rectangle 14 px taller, so the second line clears the padding.
class CustomStyle : public QProxyStyle
{
public:
    explicit CustomStyle(QStyle* base = nullptr);

    // The rectangle drawItemText really draws text in.
    static QRect textRect(const QRect& rect, const QString& text);

    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& pal, bool enabled,
                      const QString& text, QPalette::ColorRole textRole = QPalette::NoRole) const override;
};

#endif // SHELL_CUSTOMSTYLE_H
