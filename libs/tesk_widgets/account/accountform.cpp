#include "accountform.h"

#include "dialogs/basedialog.h"
#include "widgets/stdloading.h"

#include <QFrame>
#include <QRegularExpression>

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

} // namespace account_form
