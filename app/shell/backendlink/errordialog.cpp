/*
 * Builds the failure dialogs and the support link they carry. The message text is chosen first,
 * from an error code or from free error information, and then goes into a message or question
 * dialog. One path also posts an error record and shows its dialog at once; the other only
 * prepares a dialog for the caller.
 */
#include "shell/backendlink/errordialog.h"

#include "dialogs/messagedialog.h"
#include "dialogs/questiondialog.h"
#include "shell/backendlink/user.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QObject>
#include <QUrl>

namespace {

// The message is rich text, so the code is escaped: "<b>" is shown as typed instead of switching
// to bold.
QString codeText(const QString &errorCode)
{
    return QObject::tr("Processing failed, please try again or contact <u>technical support</u>. "
                       "<font color='#FF5555'>[Error %1]</font>")
        .arg(errorCode.toHtmlEscaped());
}

QString sendText(const QString &errorInfo)
{
    return QObject::tr("Processing failed, please try again or send the error information to "
                       "technical support. <font color='#FF5555'>[%1]</font>")
        .arg(errorInfo.toHtmlEscaped());
}

QString sendOnlyText(const QString &errorInfo)
{
    return QObject::tr("Processing failed, please send the error information to technical support. "
                       "<font color='#FF5555'>[%1]</font>")
        .arg(errorInfo.toHtmlEscaped());
}

// An unset variable and one holding only blanks both fall back to the built-in mailbox.
QString supportMailbox()
{
    const QString configured = qEnvironmentVariable("VANTORIX_SUPPORT_EMAIL").trimmed();
    return configured.isEmpty() ? QStringLiteral("support@vantorix.com") : configured;
}

} // namespace

// Subject and body are already percent-encoded, as a mailto URL needs; new text must be encoded
// the same way.
QString support_mail_url()
{
    return QStringLiteral("mailto:") + supportMailbox()
           + QStringLiteral("?subject=Vantorix%20Techinical%20Support&body=Please%20describe%20your%20"
                            "problem%20and%20attach%20the%20screenshot%2C%20so%20we%20can%20help%20"
                            "you%20solve%20the%20problem.");
}

MessageDialog *show_error_dialog(const QString &errorCode, QWidget *parent)
{
    QJsonObject record;
    record.insert(QStringLiteral("ossUrl"), QStringLiteral("ossUrl"));
    record.insert(QStringLiteral("errorCode"), errorCode);
    record.insert(QStringLiteral("errorMessage"), QStringLiteral("errorMessage"));
    // The ticket returned here is dropped: the dialog does not wait for the record or depend on
    // its outcome.
    User::instance()->errorRecord(QJsonDocument(record).toJson());
    return MessageDialog::information(codeText(errorCode), QUrl(support_mail_url()), parent);
}

// infoOnly selects errorInfo as the shown detail, otherwise errorCode is shown. noText matters
// only for the question form, as the message form sets no such button.
BaseDialog *create_failure_dialog(const QString &errorCode, QWidget *parent, bool messageOnly,
                                  const QString &yesText, const QString &noText,
                                  const QString &errorInfo, bool infoOnly)
{
    if (messageOnly) {
        auto *dialog = new MessageDialog(infoOnly ? sendOnlyText(errorInfo) : codeText(errorCode), parent);
        // The dialog deletes itself on closing, so a caller that keeps the pointer longer needs a
        // QPointer.
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->setWindowModality(Qt::ApplicationModal);
        // Only the error-code text has the underlined support words, so only that form gets the
        // link.
        if (!infoOnly)
            dialog->setOpenExternalLink(QUrl(support_mail_url()));
        // An empty text leaves the dialog's own button caption in place.
        if (!yesText.isEmpty())
            dialog->setYesButtonText(yesText);
        return dialog;
    }
    auto *dialog = new QuestionDialog(infoOnly ? sendText(errorInfo) : codeText(errorCode), parent, false);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::ApplicationModal);
    if (!infoOnly)
        dialog->setSupportUrl(support_mail_url());
    if (!yesText.isEmpty())
        dialog->setYesButtonText(yesText);
    if (!noText.isEmpty())
        dialog->setNoButtonText(noText);
    return dialog;
}
