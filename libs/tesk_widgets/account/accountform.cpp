#include "accountform.h"

#include "stdusercentermgr.h"

#include "dialogs/basedialog.h"
#include "widgets/stdloading.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPointer>
#include <QRegularExpression>

namespace {

// The address of the first link of a rich text.
QString firstLink(const QString& text)
{
    static const QRegularExpression href(QStringLiteral("href\\s*=\\s*[\"']([^\"']*)[\"']"));
    return href.match(text).captured(1);
}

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
        if (auto* label = qobject_cast<QLabel*>(watched)) {
            emit label->linkActivated(firstLink(label->text()));
            return true;
        }
        return false;
    }
};

// Keeps a field's text and hint colours: a style sheet set again later
// (the e-mail drop-down's is, as its rows come and go) polishes the field
// anew and would bring the style sheet's colours back.
class FieldColours : public QObject
{
public:
    using QObject::QObject;

    void apply(QWidget* field)
    {
        QPalette palette = field->palette();
        bool changed = false;
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            changed |= setColour(&palette, group, QPalette::Text, QColor(0x10, 0x14, 0x17));
            changed |= setColour(&palette, group, QPalette::PlaceholderText, QColor(0xBA, 0xBA, 0xBA, 128));
        }
        if (changed)
            field->setPalette(palette);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type == QEvent::Polish || type == QEvent::PaletteChange || type == QEvent::StyleChange)
            apply(static_cast<QWidget*>(watched));
        return false;
    }

private:
    static bool setColour(QPalette* palette, QPalette::ColorGroup group, QPalette::ColorRole role, const QColor& colour)
    {
        if (palette->color(group, role) == colour)
            return false;
        palette->setColor(group, role, colour);
        return true;
    }
};

// Runs a field's check when the last mouse button is released, before the
// release reaches the control that was pressed: the control has already
// taken the release's position, so its click lands however the message
// moves it, and the check runs before whatever the click starts, as it
// would have on the press.
class CheckOnRelease : public QObject
{
public:
    CheckOnRelease(QWidget* field, std::function<void()> check)
        : QObject(field)
        , m_field(field)
        , m_check(std::move(check))
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The window's own copy of the release comes first; the control's
        // is the one whose position is already fixed.
        if (event->type() != QEvent::MouseButtonRelease || !watched->isWidgetType()
            || QGuiApplication::mouseButtons() != Qt::NoButton)
            return false;
        qApp->removeEventFilter(this);
        deleteLater();
        if (!m_field->hasFocus() && m_field->isVisible())
            m_check();
        return false;
    }

private:
    QWidget* m_field;
    std::function<void()> m_check;
};

// Set on a window while its request is out.
const char kWaitingProperty[] = "accountRequestOut";

class EscapeCloses : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Escape || key->modifiers() != Qt::NoModifier)
            return false;
        // While the request is out the close button is covered; Escape
        // waits as well, so the answer reaches the window that asked.
        if (!watched->property(kWaitingProperty).toBool())
            static_cast<QWidget*>(watched)->close();
        return true;
    }
};

void takeFocusByTab(QWidget* control, QObject* activation)
{
    // A link label is one stop for Tab, as a button is; its link opens
    // through the filter rather than the label's own link navigation.
    if (qobject_cast<QLabel*>(control) || qobject_cast<QAbstractButton*>(control)) {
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

void setFieldColours(const QList<QWidget*>& fields)
{
    for (QWidget* field : fields) {
        auto* keeper = new FieldColours(field);
        field->installEventFilter(keeper);
        keeper->apply(field);
    }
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
    window->setProperty(kWaitingProperty, waiting);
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

void checkLeftField(QWidget* field, const std::function<void()>& check)
{
    if (QGuiApplication::mouseButtons() == Qt::NoButton)
        check();
    else
        new CheckOnRelease(field, check);
}

void hideWhenEdited(QLineEdit* field, QWidget* message)
{
    QObject::connect(field, &QLineEdit::textEdited, message, [message] {
        if (message->isHidden())
            return;
        message->hide();
        message->window()->adjustSize();
    });
}

bool stillHolds(const QLineEdit* field, const QString& askedEmail)
{
    return !askedEmail.isEmpty() && enteredEmail(field->text()) == askedEmail;
}

void closeOnEscape(QWidget* window)
{
    window->installEventFilter(new EscapeCloses(window));
}

bool handOver(QWidget* from, void (StdUserCenterMgr::*openNext)())
{
    QPointer<QWidget> alive(from);
    from->hide();
    emit(StdUserCenterMgr::getInstance()->*openNext)();
    return !alive.isNull();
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
