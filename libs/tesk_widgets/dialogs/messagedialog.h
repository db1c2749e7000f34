#ifndef TESK_WIDGETS_MESSAGEDIALOG_H
#define TESK_WIDGETS_MESSAGEDIALOG_H

#include "basedialog.h"

#include <QUrl>

namespace Ui {
class MessageDialog;
}

// The information box: a message, a close button and one themed button.
// In report mode the button emits repeortBtnClicked() instead of accepting.
class TESK_WIDGETS_EXPORT MessageDialog : public BaseDialog
{
    Q_OBJECT
public:
    MessageDialog(const QString& text, QWidget* parent = nullptr);
    ~MessageDialog() override;

    // Shows the message as rich text with live links; a click on the text
    // opens `url`.
    void setOpenExternalLink(const QUrl& url);
    void setYesButtonText(const QString& text);
    void setReportBtn(bool report);

    // Non-blocking: the dialog deletes itself when closed.
    static MessageDialog* information(const QString& text, const QUrl& url, QWidget* parent);
    // Blocking.
    static void information(const QString& text, QWidget* parent);
    // Blocking; true when the button was pressed.
    static bool information(const QString& text, const QString& yesText, QWidget* parent);

signals:
    void repeortBtnClicked();

private:
    void scrollLongMessage();

    QUrl m_targetUrl;
    bool m_reportMode = false;
    Ui::MessageDialog* ui = nullptr;
};

#endif // TESK_WIDGETS_MESSAGEDIALOG_H
