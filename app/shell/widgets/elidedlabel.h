#ifndef SHELL_ELIDEDLABEL_H
#define SHELL_ELIDEDLABEL_H

#include <QLabel>

// A one-line label that, when its row leaves it less room than its text
// needs, shows the text cut with "…" and the whole text as its tool tip,
// instead of a text clipped mid-letter.
class ElidedLabel : public QLabel
{
    Q_OBJECT
public:
    explicit ElidedLabel(QWidget* parent = nullptr);

    QSize minimumSizeHint() const override;
    // True while the text is shown cut.
    bool isElided() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    QString shownText() const;
};

#endif // SHELL_ELIDEDLABEL_H
