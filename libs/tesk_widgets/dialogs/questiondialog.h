#ifndef TESK_WIDGETS_QUESTIONDIALOG_H
#define TESK_WIDGETS_QUESTIONDIALOG_H

#include "basedialog.h"

class QCheckBox;

namespace Ui {
class QuestionDialog;
}

// The yes/no confirmation. exec() returns Accepted only through "Yes".
// A "support" link in the (rich) text opens the caller's support address.
// The "Don't show this again" box is only shown; the caller keeps its state.
class TESK_WIDGETS_EXPORT QuestionDialog : public BaseDialog
{
    Q_OBJECT
public:
    QuestionDialog(const QString& text, QWidget* parent = nullptr, bool showCheckBox = false);
    ~QuestionDialog() override;

    QCheckBox* getCheckBox();
    void setYesButtonText(const QString& text);
    void setNoButtonText(const QString& text);
    void setSupportUrl(QString url);
    void setReportBtn(bool report);

    // True while a question dialog exists (cleared by any one closing).
    static bool bExist;

signals:
    void repeortBtnClicked();

private slots:
    void onLinkActivated(const QString& link);

private:
    void onCancelOrClose();

    Ui::QuestionDialog* ui = nullptr;
    bool m_reportMode = false;
    QString m_supportUrl;
};

#endif // TESK_WIDGETS_QUESTIONDIALOG_H
