#ifndef WBTEXTSTYLE_H
#define WBTEXTSTYLE_H

#include <QColor>
#include <QFont>
#include <QMetaType>
#include <QString>

// The style of a text watermark, exchanged between the board view and the
// add-watermark tool.
struct WbTextStyle {
    QString text;
    int pointSize = 20;
    QFont font = QFont(QStringLiteral("Arial"), 20);
    QColor color = Qt::black;
    int transparency = 0;
    bool isDefault = true;
    int align = 0;
    double reserved = 0;
};

Q_DECLARE_METATYPE(WbTextStyle)

#endif // WBTEXTSTYLE_H
