/*
 * Holds back a web request until the user is signed in and the provider keys have been dealt with.
 * The closing of the Login window and the keys signal may come in either order; each handler
 * records its own event, and the later one calls release().
 */
#include "shell/backendlink/signingate.h"

#include "backends/teskimgprocessor.h"
#include "shell/settings/config.h"

#include "account/stdusercentermgr.h"
#include "dialogs/autoclosefloattip.h"

#include <QPointer>
#include <QWidget>

namespace {

constexpr int kNoticeMs = 3000;

// Without a processor there are no keys to wait for, so that counts as loaded.
bool keysLoaded()
{
    TeskImgProcessor *processor = TeskImgProcessor::instance();
    return !processor || !processor->serviceKey().isEmpty();
}

} // namespace

bool SignInGate::isSignedIn()
{
    return Config::instance()->isAutoLogin();
}

void SignInGate::run(QWidget *page, std::function<void()> request, std::function<void()> dropped)
{
    if (isSignedIn()) {
        request();
        return;
    }
    AutoCloseFloatTip::message(page->window(), tr("Mode II needs an account: please log in to continue."), false,
                               kNoticeMs);
    // Listens before the Login window opens: the keys may arrive while it
    // is still closing.
    // A child of the page: a page closed meanwhile takes its request along.
    QPointer<SignInGate> gate = new SignInGate(page, std::move(request), std::move(dropped));
    StdUserCenterMgr::getInstance()->openForLoginDialog();
    // The page may have been destroyed while the Login window was open, taking the gate with it;
    // the QPointer is then null.
    if (gate)
        gate->onLoginWindowClosed();
}

SignInGate::SignInGate(QWidget *page, std::function<void()> request, std::function<void()> dropped)
    : QObject(page), m_request(std::move(request)), m_dropped(std::move(dropped))
{
    connect(Config::instance(), &Config::sProviderKeysSettled, this, &SignInGate::onKeysSettled);
}

void SignInGate::onLoginWindowClosed()
{
    if (!isSignedIn()) {
        deleteLater();
        // Moved to a local first, so the callback stays alive even if it destroys the page and
        // this gate.
        const std::function<void()> dropped = std::move(m_dropped);
        m_dropped = nullptr;
        if (dropped)
            dropped();
        return;
    }
    m_loggedIn = true;
    if (m_keysSettled || keysLoaded())
        release();
}

void SignInGate::onKeysSettled()
{
    m_keysSettled = true;
    if (m_loggedIn)
        release();
}

void SignInGate::release()
{
    // deleteLater() acts only back in the event loop; until then another keys signal must not
    // release the request twice.
    disconnect(Config::instance(), nullptr, this, nullptr);
    const std::function<void()> request = std::move(m_request);
    m_request = nullptr;
    deleteLater();
    if (request)
        request();
}
