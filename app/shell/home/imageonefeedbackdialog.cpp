/*
 * Runs a form with two questions, a free text and an email field, and sends them with the rate
 * given at construction. The constructor returns before the options exist; a timer builds them
 * once the event loop runs. A pending reply in m_reply doubles as the sending flag: it blocks a
 * second post and disables the submit button. When the answer arrives, onRequestFinished clears it
 * and closes the form on success.
 */
#include "shell/home/imageonefeedbackdialog.h"

#include "ui_imageonefeedbackdialog.h"

#include "shell/backendlink/feedbackclient.h"
#include "shell/home/feedbackform.h"
#include "shell/widgets/shell_utils.h"

#include <QButtonGroup>
#include <QJsonObject>
#include <QMouseEvent>
#include <QNetworkReply>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QSysInfo>
#include <QTimer>

namespace {
const char kPath[] = "/feedback/tarnelloAddFeedback";
}

ImageOneFeedbackDialog::ImageOneFeedbackDialog(QWidget* parent, const QString& rate)
    : QDialog(parent)
    , ui(new Ui::ImageOneFeedbackDialog)
    , m_rate(rate)
{
    ui->setupUi(this);
    // Frameless, so the mouse handlers below do the dragging.
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);

    add_card_shadow(ui->frame);

    // textEdit's textChanged reaches on_textEdit_textChanged through the form.
    connect(ui->submitBtn, &QPushButton::clicked, this, &ImageOneFeedbackDialog::onSubmitBtnClicked);
    connect(ui->closeBtn, &QPushButton::clicked, this, &ImageOneFeedbackDialog::onCloseBtnClicked);
    ui->textEdit->verticalScrollBar()->style()->polish(ui->textEdit->verticalScrollBar());

    // The signal comes from a client shared with other forms, so its handler has to compare
    // replies.
    connect(FeedbackClient::instance(), &FeedbackClient::sFinished, this, &ImageOneFeedbackDialog::onRequestFinished);

    // The opener lives on the work window; centre there.
    center_widget(this, parent ? parent->window() : nullptr, true);
    // Neither an option nor a text is there yet, so the button starts disabled.
    updateSubmitButton();

    // The options are built first, then grouped, and the size is adjusted a turn later, after the
    // layout has taken in the rows. Destroying the dialog cancels the pending timers.
    QTimer::singleShot(0, this, [this] {
        initOptionButtons();
        initButtonGroup();
        QTimer::singleShot(0, this, [this] { adjustSize(); });
    });
}

ImageOneFeedbackDialog::~ImageOneFeedbackDialog()
{
    delete ui;
}

void ImageOneFeedbackDialog::initOptionButtons()
{
    feedback_form::buildOptionRows(ui->widget_one,
                                   {tr("Exact as you wish"), tr("Unwanted background remained"), tr("Damaged cutout")});
    feedback_form::buildOptionRows(ui->widget_two,
                                   {tr("Smooth and efficient"), tr("Need helpful instructions"), tr("Cumbersome")});
}

void ImageOneFeedbackDialog::initButtonGroup()
{
    // One group spans both questions, so an answer to either is enough to enable the submit
    // button, and buildRequestBody reads both in one call.
    m_group = feedback_form::groupOptions(this, {ui->widget_one, ui->widget_two});
    updateSubmitButton();
    feedback_form::setUpKeyboard(m_group, ui->textEdit, ui->lineEdit, ui->submitBtn);
    connect(m_group, &QButtonGroup::idClicked, this, &ImageOneFeedbackDialog::onOptionClicked);
}

void ImageOneFeedbackDialog::onOptionClicked(int)
{
    // Read from the group, not assumed true, because a click can also leave nothing checked.
    m_optionChosen = feedback_form::anyChecked(m_group);
    updateSubmitButton();
}

void ImageOneFeedbackDialog::updateSubmitButton()
{
    // Sent once at a time: the answer decides whether the form goes.
    const bool enabled = (m_optionChosen || m_textEntered) && !m_reply;
    ui->submitBtn->setEnabled(enabled);
    ui->submitBtn->setStyleSheet(feedback_form::submitButtonStyle(enabled));
}

void ImageOneFeedbackDialog::on_textEdit_textChanged()
{
    // Deleting the whole text disables the button again, unless an option is chosen.
    m_textEntered = !ui->textEdit->toPlainText().isEmpty();
    updateSubmitButton();
    feedback_form::enforceLimit(ui->textEdit);
}

QByteArray ImageOneFeedbackDialog::buildRequestBody() const
{
    QJsonObject body;
    // The keys go out exactly as spelt: here they are capitalised except for email, unlike in the
    // other feedback form.
    body.insert(QStringLiteral("Product"), FeedbackClient::productText());
    body.insert(QStringLiteral("OsVersion"), QSysInfo::prettyProductName());
    body.insert(QStringLiteral("email"), ui->lineEdit->text());
    body.insert(QStringLiteral("Rate"), m_rate);
    // Before the timer has built the group there is nothing to ask, so empty text is sent.
    body.insert(QStringLiteral("Options"), m_group ? feedback_form::checkedOptionsText(m_group) : QString());
    body.insert(QStringLiteral("Description"), ui->textEdit->toPlainText());
    return FeedbackClient::encodeBody(body);
}

void ImageOneFeedbackDialog::onSubmitBtnClicked()
{
    if (m_reply)
        return;
    // The client owns the request, so it survives the dialog; the form
    // stays until the service has answered, so a feedback that does not
    // arrive keeps what the user wrote.
    m_reply = FeedbackClient::instance()->post(QString::fromLatin1(kPath), buildRequestBody(),
                                               tr("Thanks for your feedback."),
                                               tr("Network error, please check your network connection"), this,
                                               parentWidget());
    // Has to follow the assignment of m_reply, from which the button's state is derived.
    updateSubmitButton();
}

void ImageOneFeedbackDialog::onRequestFinished(QNetworkReply* reply, bool ok)
{
    // Answers to other forms' requests end here; m_reply is compared as an address and not
    // dereferenced.
    if (reply != m_reply)
        return;
    // Cleared before the update, so that after a failure the button works again and the kept text
    // can be sent once more.
    m_reply = nullptr;
    updateSubmitButton();
    // The user may have closed the form while the request was running; then there is nothing left
    // to close.
    if (ok && isVisible())
        close();
}

void ImageOneFeedbackDialog::onCloseBtnClicked()
{
    // Emitted before close(), so directly connected listeners run while the dialog is still open.
    // Unlike the other feedback form, this one closes even with a request pending.
    emit sCloseBtnClicked();
    close();
}

void ImageOneFeedbackDialog::mousePressEvent(QMouseEvent* event)
{
    m_dragAnchor = event->pos();
    m_pressed = true;
}

void ImageOneFeedbackDialog::mouseMoveEvent(QMouseEvent* event)
{
    if (m_pressed)
        move(pos() + event->pos() - m_dragAnchor);
}

void ImageOneFeedbackDialog::mouseReleaseEvent(QMouseEvent*)
{
    m_pressed = false;
}
