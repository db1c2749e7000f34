#ifndef TESK_WIDGETS_STDDELETEFILEQUESTIONDIALOG_H
#define TESK_WIDGETS_STDDELETEFILEQUESTIONDIALOG_H

#include "tesk_widgets_global.h"

#include <QDialog>
#include <QPoint>

class QPushButton;

namespace Ui {
class StdDeleteFileQuestionDialog;
}

// Delete confirmation with an "also delete the converted file" box. A plain
// frameless dialog of fixed width, dragged by any part of its surface.
// exec() returns Accepted for "Delete"; the caller then reads the box.
class TESK_WIDGETS_EXPORT StdDeleteFileQuestionDialog : public QDialog
{
    Q_OBJECT
public:
    explicit StdDeleteFileQuestionDialog(QWidget* parent = nullptr);
    ~StdDeleteFileQuestionDialog() override;

    bool isAlsoDeleteFile() const;
    void setAlsoDeleteFile(bool alsoDelete);
    void setDeleteFileCheckboxText(const QString& text);
    void setTitle(const QString& title);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    Ui::StdDeleteFileQuestionDialog* ui = nullptr;
    QPushButton* m_closeBtn = nullptr;
    QPoint m_pressPos;
    bool m_pressed = false;
    // Caller's texts survive a language change.
    QString m_customTitle;
    QString m_customCheckText;
};

#endif // TESK_WIDGETS_STDDELETEFILEQUESTIONDIALOG_H
