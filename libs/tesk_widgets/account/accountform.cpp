#include "accountform.h"

#include "dialogs/basedialog.h"
#include "widgets/stdloading.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QRegularExpression>

namespace {

bool isActivationKey(int key)
{
    return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
}

// Space and Enter on a focused button or link label.
class KeyActivation : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (!isActivationKey(key->key()) || key->modifiers() != Qt::NoModifier)
            return false;
        if (auto* button = qobject_cast<QAbstractButton*>(watched)) {
            if (key->key() == Qt::Key_Space)
                return false; // the button's own handling clicks on release
            button->click();
            return true;
        }
        if (key->key() == Qt::Key_Space && qobject_cast<QLabel*>(watched)) {
            // A label opens its focused link on Enter only.
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QCoreApplication::sendEvent(watched, &enter);
            return true;
        }
        return false;
    }
};

void takeFocusByTab(QWidget* control, QObject* activation)
{
    if (auto* label = qobject_cast<QLabel*>(control)) {
        label->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
        label->setFocusPolicy(Qt::TabFocus);
        label->installEventFilter(activation);
    } else if (qobject_cast<QAbstractButton*>(control)) {
        control->setFocusPolicy(Qt::TabFocus);
        control->installEventFilter(activation);
    }
}

} // namespace

namespace account_form {

QString enteredEmail(const QString& text)
{
    return text.simplified().remove(QLatin1Char('"'));
}

bool isWellFormedEmail(const QString& email)
{
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(
        QStringLiteral("[A-Za-z0-9._%+-]+@[A-Za-z0-9.-]+\\.[A-Za-z]{2,}")));
    return pattern.match(email).hasMatch();
}

QString checkedPassword(const QString& text)
{
    return text.simplified().remove(QLatin1Char('"'));
}

bool isPasswordLengthValid(const QString& checked)
{
    return checked.size() >= kMinPasswordLength && checked.size() <= kMaxPasswordLength;
}

void setupFrame(BaseDialog* window, QFrame* mainFrame, const QString& captionText,
                const std::function<void()>& buildForm)
{
    window->showCaption(false);
    window->enableCaptionCanMove(true);
    window->setCaptionHeight(20);
    buildForm();
    window->useFrameSize();
    window->setCaptionText(captionText);
    window->setBorderRadius(8);
    window->setShadowEffect(mainFrame, 0.15);
    window->setNoUseMaskLayer(true);
}

StdLoading* createSpinner(BaseDialog* window)
{
    auto* spinner = new StdLoading(window);
    spinner->setType(Loading_Rotate);
    spinner->setMaximumSize(24, 24);
    spinner->resize(24, 24);
    spinner->move((window->width() - spinner->width()) / 2, (window->height() - spinner->height()) / 2);
    spinner->hide();
    return spinner;
}

void setWaiting(BaseDialog* window, StdLoading* spinner, bool waiting)
{
    window->setMaskLayer(waiting, waiting);
    if (waiting) {
        spinner->raise();
        spinner->show();
        spinner->start();
    } else {
        spinner->stop();
        spinner->hide();
    }
}

void detachChildren(QWidget* window)
{
    for (QObject* child : window->findChildren<QObject*>())
        child->disconnect(window);
}

void chainKeyboardFocus(const QList<QWidget*>& order)
{
    if (order.isEmpty())
        return;
    auto* activation = new KeyActivation(order.first()->window());
    for (QWidget* control : order)
        takeFocusByTab(control, activation);
    for (int i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order.at(i - 1), order.at(i));
}

} // namespace account_form
