#ifndef TESK_WIDGETS_MESSAGELABEL_H
#define TESK_WIDGETS_MESSAGELABEL_H

#include "widgets/stdlabel.h"

// The text of a message box. Plain text wraps at blanks as in any label, and
// a word too long for a line (a path, a long file name) is broken where the
// line ends instead of running past both edges. Rich text is drawn as QLabel
// draws it.
class MessageLabel : public StdLabel
{
    Q_OBJECT
public:
    explicit MessageLabel(QWidget* parent = nullptr);

    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool wrapsAnywhere() const;
    int textHeight(int width, QPainter* painter = nullptr, const QRect& box = QRect()) const;
};

#endif // TESK_WIDGETS_MESSAGELABEL_H
