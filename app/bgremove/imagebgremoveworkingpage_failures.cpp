// What the user is told when a cut-out fails, and the failure report.
#include "bgremove/imagebgremoveworkingpage.h"
#include "ui_imagebgremoveworkingpage.h"

#include "backends/removebg.h"
#include "bgremove/bgremoveglobals.h"
#include "shell/backendlink/errordialog.h"
#include "shell/backendlink/user.h"
#include "shell/settings/config.h"
#include "shell/windows/detailwindow.h"
#include "shell/windows/titlebar.h"

#include "account/stdusercentermgr.h"
#include "analytics/ganalytics.h"
#include "dialogs/autoclosefloattip.h"
#include "dialogs/messagedialog.h"
#include "dialogs/questiondialog.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QTimer>

#include <memory>

namespace {

// The result is recognised by two dynamic properties of the board widget, and one non-empty value
// is enough. A property that was never set reads as an empty string, so a fresh board has no
// result.
bool hasResult(const QWidget* board)
{
    return !board->property("PRO").toString().isEmpty() || !board->property("NORMAL").toString().isEmpty();
}

// A parent that is not a working page casts to null, and the timer then does nothing.
void resetLater(QWidget* parent)
{
    // Runs even when the dialog is gone; the page may not be.
    QPointer<ImageBgRemoveWorkingPage> page = qobject_cast<ImageBgRemoveWorkingPage*>(parent);
    QTimer::singleShot(40, [page]() {
        if (!page)
            return;
        g_refineLevel = 0;
        page->resetPage();
    });
}

// Tells the user, once the backend answered, whether it stored the report.
void confirmWhenStored(quint64 ticket, QWidget* parent)
{
    // The shared pointer lets the handler disconnect itself although its connection is known only
    // after connect() returns. The parent is the context, so an answer that comes after it is gone
    // shows no tip.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = QObject::connect(
        User::instance(), &User::sErrorRecordResult, parent, [connection, ticket, parent](quint64 done, bool ok) {
            // The signal is shared by all reports, so the answer to another ticket is passed over
            // and the handler keeps waiting for its own.
            if (done != ticket)
                return;
            QObject::disconnect(*connection);
            AutoCloseFloatTip::message(parent->window(),
                                       ok ? ImageBgRemoveWorkingPage::tr(
                                                "Submission successful. We have received your feedback.")
                                          : ImageBgRemoveWorkingPage::tr(
                                                "Submission failed. Please check your network and try again."),
                                       true, 2000);
        });
}

} // namespace

// Without a dialog and with kind 0, submitReport() never resets the page, so a report from the
// batch list leaves the list alone.
void ImageBgRemoveWorkingPage::onBatchReport(QString errorInfo)
{
    submitReport(nullptr, errorInfo, this, 0);
}

// A largeModelId of 10 outranks the model: modelId 17 with it gives the text about persons, while
// 17 with another largeModelId gives the one about vehicles. Models not listed get the general
// text.
QString ImageBgRemoveWorkingPage::noSubjectMessage(int modelId, int largeModelId)
{
    if (largeModelId == 10 || modelId == 2)
        return tr("Sorry, no person or gesture was detected. Please choose another photo.");
    switch (modelId) {
    case 17:
        return tr("Sorry, no vehicle was detected. Please choose another photo.");
    case 4:
        return tr("Sorry, no product was detected. Please choose another photo.");
    case 13:
        return tr("Sorry, no text, logo, or graphics was detected. Please choose another photo.");
    case 8:
        return tr("Sorry, no furniture was detected. Please choose another photo.");
    case 3:
        return tr("Sorry, no garment was detected. Please choose another photo.");
    case 7:
        return tr("Sorry, no food was detected. Please choose another photo.");
    case 1:
        return tr("Sorry, no animal was detected. Please choose another photo.");
    default:
        return tr("Sorry, no valid content was detected. Please choose another photo.");
    }
}

void ImageBgRemoveWorkingPage::showNoSubjectTip()
{
    const ToolLimits limits = RemoveBg::instance()->limits();
    MessageDialog::information(noSubjectMessage(limits.modelId, limits.largeModelId), window());
}

// This is shown only in single mode and away from the home page. Retry starts the same kind of
// process again, Report goes to submitReport(), and closing the dialog may reset the page. With
// reportOnly set there is no Retry.
void ImageBgRemoveWorkingPage::showNetworkError(int errorCode, QString errorInfo, bool reportOnly, int kind)
{
    if (!isSingleMode() || ui->stackedWidget->currentWidget() == ui->imageBgRemoveHomePage)
        return;
    const QString yesText = reportOnly ? tr("Report") : tr("Retry");
    const QString noText = reportOnly ? QString() : tr("Report");
    // A status the server sent says the service failed; the network did its part.
    const bool serverFailed = errorCode >= 500 && errorCode < 600;
    // 503 is shown as a failure of the service with its number. 404, 600 or a negative code lies
    // outside 500 to 599 and is shown as a network error.
    const QString what = serverFailed ? tr("The service failed (error %1)").arg(errorCode) : QObject::tr("Network Error");
    BaseDialog* dialog =
        create_failure_dialog(QString::number(errorCode), window(), reportOnly, yesText, noText, what, true);
    // The type of the dialog returned decides which signals exist: a QuestionDialog offers both
    // Retry and Report, a MessageDialog only Report.
    if (auto* question = qobject_cast<QuestionDialog*>(dialog)) {
        question->setReportBtn(true);
        connect(question, &QDialog::accepted, this, [this, kind]() {
            GAnalytics::instance()->sendEvent(QStringLiteral("cutout_api_tryagain"));
            startProcess(kind);
        });
        connect(question, &QuestionDialog::repeortBtnClicked, this,
                [this, question, errorInfo, kind]() { submitReport(question, errorInfo, this, kind); });
    } else if (auto* message = qobject_cast<MessageDialog*>(dialog)) {
        message->setReportBtn(true);
        connect(message, &MessageDialog::repeortBtnClicked, this,
                [this, message, errorInfo, kind]() { submitReport(message, errorInfo, this, kind); });
    }
    // Closing the dialog resets the page only for kind 0, and only if there is no result to go
    // back to or a cut part was being worked on. A page with a finished result and no cut part
    // stays as it is.
    connect(dialog, &QDialog::rejected, this, [this, kind]() {
        if (kind != 0 || (hasResult(ui->board_wd) && !m_bCutPart))
            return;
        g_refineLevel = 0;
        resetPage();
    });
    dialog->show();
}

// A logged-out user is sent to the login first and must press Report again afterwards; nothing is
// sent or closed before that. When logged in, the dialog goes, the page may be reset, and the
// record is sent with a tip to follow.
void ImageBgRemoveWorkingPage::submitReport(QWidget* dialog, QString errorInfo, QWidget* parent, int kind)
{
    StdUserCenterMgr* account = StdUserCenterMgr::getInstance();
    if (!account->getOnline()) {
        // The connection lives as long as its context: the dialog if there is one, else the
        // parent. A login after that shows no tip.
        QObject* context = dialog ? static_cast<QObject*>(dialog) : parent;
        // Several clicks while logged out add several connections. The disconnect with a null slot
        // removes them together, so the user sees one tip.
        connect(account, &StdUserCenterMgr::sLoginSuccessful, context, [account, context, dialog, parent]() {
            // Once only: the next login has nothing to tell.
            disconnect(account, &StdUserCenterMgr::sLoginSuccessful, context, nullptr);
            const QString text = tr("You have successfully logged in, please click the report button again.");
            if (dialog)
                AutoCloseFloatTip::message2(dialog->window(), text, true, 2000);
            else
                AutoCloseFloatTip::message(parent->window(), text, true, 2000);
        });
        if (DetailWindow* work = DetailWindow::instance()) {
            if (work->titleBar())
                work->titleBar()->onLoginBtnClicked();
        }
        return;
    }

    // For another kind of parent this is null; then no record is sent and the ticket stays 0.
    auto* page = qobject_cast<ImageBgRemoveWorkingPage*>(parent);
    const bool noResult = page && (!hasResult(page->ui->board_wd) || page->m_bCutPart);
    // The dialog is deleted later because this runs from its own button signal, and deleting it at
    // once would destroy the sender in the middle of the call.
    if (dialog) {
        dialog->hide();
        dialog->deleteLater();
    }
    // Two cases reset the page: kind 0 reported from a dialog with no result to keep, and kind 2
    // with or without a dialog. The reset waits 40 ms, so the record below is sent first.
    if ((dialog && kind == 0 && noResult) || ((!dialog || kind != 0) && kind == 2))
        resetLater(parent);
    // Ticket 0 means that nothing was sent, for instance because errorInfo was empty, so there is
    // no answer to wait for.
    const quint64 ticket = page ? page->sendErrorRecord(errorInfo, true) : 0;
    if (ticket != 0)
        confirmWhenStored(ticket, parent);
}

// The ticket is dropped, so the user gets no tip about this report.
void ImageBgRemoveWorkingPage::reportFailure(QString errorInfo, bool withAccount)
{
    sendErrorRecord(errorInfo, withAccount);
}

// The fields are cut out of errorInfo by their tags: "<errorCode>500</errorCode>" gives an
// errorCode of "500". The return value is the ticket that sErrorRecordResult later carries back,
// or 0 if there was nothing to send.
quint64 ImageBgRemoveWorkingPage::sendErrorRecord(const QString& errorInfo, bool withAccount)
{
    if (errorInfo.isEmpty())
        return 0;
    QJsonObject record;
    record.insert(QStringLiteral("ossUrl"),
                  textBetween(errorInfo, QStringLiteral("<ossUrl>"), QStringLiteral("</ossUrl>")));
    record.insert(QStringLiteral("errorCode"),
                  textBetween(errorInfo, QStringLiteral("<errorCode>"), QStringLiteral("</errorCode>")));
    record.insert(QStringLiteral("errorMessage"),
                  textBetween(errorInfo, QStringLiteral("<errorMessage>"), QStringLiteral("</errorMessage>")));
    // The account's address goes along only when the caller asks for it.
    if (withAccount) {
        record.insert(QStringLiteral("email"), Config::instance()->getRememberLoginAccount());
        // The account answer carries no numeric id; the backend gets 0.
        record.insert(QStringLiteral("id"), 0);
    }
    return User::instance()->errorRecord(QJsonDocument(record).toJson(QJsonDocument::Indented));
}
