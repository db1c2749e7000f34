#ifndef TESK_WIDGETS_EMAILITEM_H
#define TESK_WIDGETS_EMAILITEM_H

#include <QString>
#include <QWidget>

class QLabel;
class QToolButton;

// One row of the login window's e-mail drop-down: the address and a button
// that removes it.
class EmailItem : public QWidget
{
    Q_OBJECT
public:
    explicit EmailItem(QWidget* parent = nullptr);

    void setEmail(QString email);
    QString getEmail() const;

signals:
    void signalShowEmailInfo(QString emailName);
    void signalRemoveEmail(QString emailName);

public slots:
    void onRemoveEmail();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QLabel* m_label;
    QToolButton* m_removeBtn;
    QString m_email;
    bool m_pressed = false;
};

#endif // TESK_WIDGETS_EMAILITEM_H
