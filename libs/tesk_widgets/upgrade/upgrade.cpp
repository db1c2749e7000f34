/*
 * Runs a version check from request to result. checkUpdate() fetches the JSON description from the
 * manager's address; onNetworkFinished() keeps its fields, compares versions and emits
 * sNeedUpgrade or sNotNeedUpgrade, whose slots open the matching dialog. A refused address, a
 * network error or unreadable JSON goes to onCheckFailed() instead. Two flags steer what the user
 * sees: m_bSilent turns a failure or "nothing newer" into a mere sFinishChech, and m_bCancelled
 * suppresses the answer of a check the user has closed.
 */
#include "upgrade.h"

#include "stdupgrademgr.h"
#include "upgrade10dlg.h"
#include "upgradeforce10dlg.h"
#include "upgradelatestversion.h"
#include "upgradenetfaildlg.h"

#include <http/trustedaddress.h>

#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaEnum>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>
#include <QWidget>

namespace {

// A description is a few hundred bytes; anything far bigger is not one.
constexpr qint64 kMaxDescriptionBytes = 1024 * 1024;

// The description decides what the user is offered to install, so it comes
// only over https, or from this machine.
bool isDescriptionAddress(const QUrl& url)
{
    return is_https_or_local(url);
}

} // namespace

Upgrade* Upgrade::getInstance()
{
    static Upgrade* engine = new Upgrade; // lives until the process ends
    return engine;
}

Upgrade::Upgrade()
    : m_watchdog(new QTimer(this))
{
    m_watchdog->setSingleShot(true);
    m_watchdog->setInterval(10000);
    // Limits the whole check. The transfer time-out only measures stretches without data, so a
    // slow trickle would not trip it.
    connect(m_watchdog, &QTimer::timeout, this, [this] {
        if (m_reply && m_reply->isRunning())
            m_reply->abort(); // ends through onNetworkFinished as a failure
    });
    connect(&m_networkManager, &QNetworkAccessManager::finished, this, &Upgrade::onNetworkFinished);
    // Direct connections run the slots inside the emit, so onNetworkFinished() returns only after
    // the result dialog has been closed.
    connect(this, &Upgrade::sNeedUpgrade, this, &Upgrade::onNeedUpgrade, Qt::DirectConnection);
    connect(this, &Upgrade::sNotNeedUpgrade, this, &Upgrade::onNotNeedUpgrade, Qt::DirectConnection);
}

void Upgrade::setTimeouts(int transferMs, int watchdogMs)
{
    m_transferTimeout = transferMs;
    m_watchdog->setInterval(watchdogMs);
}

void Upgrade::cancelCurrentCheck()
{
    m_bCancelled = true;
}

void Upgrade::checkUpdate()
{
    const QString url = StdUpgradeMgr::getInstance()->getServerVersionJsonUrlWin();
    qDebug().noquote() << "[checkUpdate] " + url;
    // A cancel belongs to the check it was made for.
    m_bCancelled = false;
    if (m_reply) {
        // Superseded: its answer, even the abort's, is no longer this check's.
        QNetworkReply* previous = m_reply.data();
        // Cleared before abort(), which can report the old reply as finished right away:
        // onNetworkFinished() then sees a reply that is not m_reply and only deletes it.
        m_reply.clear();
        disconnect(previous, nullptr, this, nullptr);
        previous->abort();
    }

    QNetworkRequest request(QUrl(url, QUrl::TolerantMode));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    request.setTransferTimeout(m_transferTimeout);
    m_bRequesting = true;
    if (!isDescriptionAddress(request.url())) {
        m_reply.clear();
        // Fails on the next turn of the event loop, not inside this call: the constructor of
        // UpgradeChecking calls checkUpdate(), and the failure dialog must not open while that
        // window is still being built.
        QTimer::singleShot(0, this, [this] {
            m_bRequesting = false;
            onCheckFailed();
        });
        return;
    }
    QNetworkReply* reply = m_networkManager.get(request);
    m_reply = reply;
    // Checked while the data arrives, so an oversized answer is cut off early; the abort then ends
    // in onCheckFailed() like any network error.
    connect(reply, &QNetworkReply::downloadProgress, this, [reply](qint64 received, qint64) {
        if (received > kMaxDescriptionBytes)
            reply->abort();
    });
    m_watchdog->start();
}

void Upgrade::onNetworkFinished(QNetworkReply* reply)
{
    reply->deleteLater();
    if (reply != m_reply)
        return; // replaced by a newer check
    // The state of the check is settled before any dialog opens, because the dialogs below block
    // in exec() and a new check may start meanwhile.
    m_reply.clear();
    m_watchdog->stop();
    m_bRequesting = false;

    if (reply->error() != QNetworkReply::NoError) {
        qDebug() << "QNetworkReply::NetworkError"
                 << QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(reply->error());
        onCheckFailed();
        return;
    }
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(reply->readAll(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject()) {
        onCheckFailed();
        return;
    }
    const QJsonObject description = doc.object();
    const QJsonValue force = description.value(QStringLiteral("forceUpdate"));
    // Only a JSON true forces the update; the text "true", the number 1 or a missing field counts
    // as false.
    m_bForceUpdate = force.isBool() && force.toBool();
    // Missing fields become empty strings. An empty version splits into one part, so against a
    // running "1.2.3" it is not newer.
    m_strVersion = description.value(QStringLiteral("version")).toString();
    m_strDate = description.value(QStringLiteral("date")).toString();
    m_strRemark = description.value(QStringLiteral("remark")).toString();
    // Brings the hex digits into one form, whatever spacing and letter case the description uses.
    m_strInstallerSha256 = description.value(QStringLiteral("sha256")).toString().trimmed().toLower();

    if (isNewerVersion(StdUpgradeMgr::getInstance()->getClientCurrentVersion()))
        emit sNeedUpgrade();
    else
        emit sNotNeedUpgrade();
}

// Common end of a check without a usable answer. A silent check leaves silent mode and reports
// false; a visible one closes the checking window before the failure dialog opens.
void Upgrade::onCheckFailed()
{
    StdUpgradeMgr* manager = StdUpgradeMgr::getInstance();
    const bool cancelled = takeCancelMark();
    if (m_bSilent) {
        m_bSilent = false;
        emit manager->sFinishChech(false);
        return;
    }
    emit sOverCheckdlg();
    if (cancelled)
        return; // the user closed the check; no message after that
    UpgradeNetFailDlg failed;
    failed.exec();
}

// Reads the mark and clears it, so that one cancel suppresses one result.
bool Upgrade::takeCancelMark()
{
    const bool cancelled = m_bCancelled;
    m_bCancelled = false;
    return cancelled;
}

bool Upgrade::isNewerVersion(const QString& current) const
{
    return isNewer(m_strVersion, current);
}

bool Upgrade::isNewer(const QString& offeredVersion, const QString& runningVersion)
{
    const QStringList offered = offeredVersion.split(QLatin1Char('.'));
    const QStringList running = runningVersion.split(QLatin1Char('.'));
    if (offered.size() != running.size())
        return false;
    // The first differing part decides: "1.10.0" against "1.9.0" compares 10 with 9 and is newer,
    // though as text it would sort lower. Equal versions fall through to false.
    for (int i = 0; i < offered.size(); ++i) {
        const int a = offered.at(i).toInt(); // not a number: 0
        const int b = running.at(i).toInt();
        if (a != b)
            return a > b;
    }
    return false;
}

void Upgrade::centerOnParent(QWidget* window) const
{
    QWidget* parent = StdUpgradeMgr::getInstance()->getShowDialogParent();
    if (!parent || !window)
        return;
    // A 400 x 300 window over an 800 x 600 parent at (100, 100) moves to (300, 250). The parent
    // should be a top-level window, since geometry() of a child is relative to its own parent.
    const QRect area = parent->geometry();
    window->move(area.topLeft()
                 + QPoint((area.width() - window->width()) / 2, (area.height() - window->height()) / 2));
}

void Upgrade::onNeedUpgrade()
{
    emit sOverCheckdlg();
    StdUpgradeMgr* manager = StdUpgradeMgr::getInstance();
    if (takeCancelMark()) {
        if (m_bSilent)
            emit manager->sFinishChech(false);
        return;
    }
    const bool silent = m_bSilent;
    if (m_bForceUpdate) {
        UpgradeForce10Dlg dialog;
        // Sent before exec(), which blocks until the dialog is closed; the listener would
        // otherwise wait for the user.
        if (silent)
            emit manager->sFinishChech(true);
        dialog.setVersion(m_strVersion);
        dialog.setReleaseNotes(m_strRemark);
        dialog.exec();
    } else {
        Upgrade10Dlg dialog;
        if (silent)
            emit manager->sFinishChech(true);
        dialog.setVersion(m_strVersion);
        dialog.setReleaseNotes(m_strRemark);
        dialog.exec();
    }
}

void Upgrade::onNotNeedUpgrade()
{
    emit sOverCheckdlg();
    StdUpgradeMgr* manager = StdUpgradeMgr::getInstance();
    // The mark is taken first so that it is cleared in either case. A pending first-show message
    // outweighs the cancel.
    if (takeCancelMark() && !manager->getFirstShowUpgradeSuccessDialog()) {
        if (m_bSilent)
            emit manager->sFinishChech(false);
        return;
    }
    const bool silent = m_bSilent;
    // Copied because the member is cleared before the dialog opens, while the signal below still
    // depends on it.
    if (silent) {
        m_bSilent = false;
        if (!manager->getFirstShowUpgradeSuccessDialog()) {
            emit manager->sFinishChech(false);
            return;
        }
    }
    // Cleared before the dialog, so the message is forced once only.
    manager->setFirstShowUpgradeSuccessDialog(false);
    UpgradeLatestVersion dialog;
    if (silent)
        emit manager->sFinishChech(true);
    dialog.setVersion(manager->getClientCurrentVersion());
    dialog.exec();
}
