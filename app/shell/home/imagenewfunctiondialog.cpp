/*
 * Runs a feedback form that posts one answer at a time and closes once it is accepted. The
 * constructor wires the signals, and a timer then builds the options and their group, so m_group
 * is null until the event loop has run. Choosing an option or typing sets a flag, and
 * updateSubmitButton derives the button's state from the flags. Submitting stores the reply, and
 * onRequestFinished decides by it whether the form closes or can be sent again.
 */
#include "shell/home/imagenewfunctiondialog.h"

#include "ui_imagenewfunctiondialog.h"

#include "shell/backendlink/feedbackclient.h"
#include "shell/home/feedbackform.h"
#include "shell/widgets/shell_utils.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QJsonObject>
#include <QMouseEvent>
#include <QNetworkReply>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QStyle>
#include <QSysInfo>
#include <QTimer>

namespace {
const char kPath[] = "/feedback/tarnelloAddModuleFeedback";
}

ImageNewFunctionDialog::ImageNewFunctionDialog(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::ImageNewFunctionDialog)
{
    ui->setupUi(this);
    // Without a title bar the window cannot be dragged by the system, so the mouse handlers at the
    // end move it.
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    // Closing also schedules the deletion, so a pointer to this dialog must not be used after that
    // unless it is guarded.
    setAttribute(Qt::WA_DeleteOnClose);

    add_card_shadow(ui->frame);

    // textEdit's textChanged reaches on_textEdit_textChanged through the form.
    connect(ui->submitBtn, &QPushButton::clicked, this, &ImageNewFunctionDialog::onSubmitBtnClicked);
    connect(ui->closeBtn, &QPushButton::clicked, this, &ImageNewFunctionDialog::onCloseBtnClicked);
    ui->textEdit->verticalScrollBar()->style()->polish(ui->textEdit->verticalScrollBar());

    // The validator refuses characters that cannot lead to an address, but a half-typed one may
    // stand in the field. The submit button does not depend on this field.
    ui->lineEdit->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[A-Za-z0-9._%+-]+@[A-Za-z0-9.-]+\\.[A-Za-z]{2,}")), ui->lineEdit));
    ui->lineEdit->setMaxLength(320);

    // The client is shared, so this signal also reports requests of other forms; onRequestFinished
    // sorts them out by the reply.
    connect(FeedbackClient::instance(), &FeedbackClient::sFinished, this, &ImageNewFunctionDialog::onRequestFinished);

    center_widget(this, parent ? parent->window() : nullptr, true);
    updateSubmitButton();

    // The option rows need the containers' real width, known once shown.
    QTimer::singleShot(0, this, [this] {
        initOptionButtons();
        initButtonGroup();
        QTimer::singleShot(0, this, [this] { adjustSize(); });
    });
}

ImageNewFunctionDialog::~ImageNewFunctionDialog()
{
    delete ui;
}

void ImageNewFunctionDialog::initOptionButtons()
{
    feedback_form::buildOptionRows(ui->widget_one, {tr("AI Image Enhancer"), tr("AI Photo Colorizer"),
                                                    tr("Image Compressor"), tr("Bulk Watermark Eraser"),
                                                    tr("Blur Background"), tr("AI Image Extender")});
}

void ImageNewFunctionDialog::initButtonGroup()
{
    m_group = feedback_form::groupOptions(this, {ui->widget_one});
    updateSubmitButton();
    feedback_form::setUpKeyboard(m_group, ui->textEdit, ui->lineEdit, ui->submitBtn);
    connect(m_group, &QButtonGroup::idClicked, this, &ImageNewFunctionDialog::onOptionClicked);
}

void ImageNewFunctionDialog::onOptionClicked(int)
{
    // Asks the whole group again, since a click may also have cleared an option.
    m_optionChosen = feedback_form::anyChecked(m_group);
    updateSubmitButton();
}

void ImageNewFunctionDialog::updateSubmitButton()
{
    // Sent once at a time: the answer decides whether the form goes.
    const bool enabled = (m_optionChosen || m_textEntered) && !m_submitted;
    ui->submitBtn->setEnabled(enabled);
    ui->submitBtn->setStyleSheet(feedback_form::submitButtonStyle(enabled));
}

void ImageNewFunctionDialog::on_textEdit_textChanged()
{
    // Spaces count as text here, because the content is not trimmed.
    m_textEntered = !ui->textEdit->toPlainText().isEmpty();
    updateSubmitButton();
    feedback_form::enforceLimit(ui->textEdit);
}

QByteArray ImageNewFunctionDialog::buildRequestBody() const
{
    // JSON keys are case-sensitive, and this form's spelling differs from that of the other
    // feedback form, so the two bodies are not interchangeable.
    QJsonObject body;
    body.insert(QStringLiteral("product"), FeedbackClient::productText());
    body.insert(QStringLiteral("osVersion"), QSysInfo::prettyProductName());
    body.insert(QStringLiteral("email"), ui->lineEdit->text());
    // The group is missing until the first timer has run; the options are then sent as empty text.
    body.insert(QStringLiteral("options"), m_group ? feedback_form::checkedOptionsText(m_group) : QString());
    body.insert(QStringLiteral("description"), ui->textEdit->toPlainText());
    return FeedbackClient::encodeBody(body);
}

void ImageNewFunctionDialog::onSubmitBtnClicked()
{
    if (m_submitted)
        return;
    // The client owns the request; the form stays until the verdict, so a
    // feedback that does not arrive keeps what the user wrote.
    m_reply = FeedbackClient::instance()->post(QString::fromLatin1(kPath), buildRequestBody(), tr("Thanks for your feedback."),
                                     tr("Network error, please check your network connection"), this,
                                     parentWidget());
    m_submitted = true;
    updateSubmitButton();
}

// Success closes the form, shown or hidden. A failure leaves a shown form open with its text and a
// working submit button, while a hidden one is closed, as nobody could send it again.
void ImageNewFunctionDialog::onRequestFinished(QNetworkReply* reply, bool ok)
{
    if (reply != m_reply)
        return;
    m_reply = nullptr;
    // Clearing m_submitted below enables the button again, and the deletion after close() comes
    // later; cutting the connection keeps an accepted answer from being sent twice.
    if (ok)
        disconnect(ui->submitBtn, &QPushButton::clicked, this, &ImageNewFunctionDialog::onSubmitBtnClicked);
    m_submitted = false;
    updateSubmitButton();
    // A form the user put away goes; a shown one stays after a failure.
    if (!m_closed && (ok || isHidden()))
        close();
}

void ImageNewFunctionDialog::onCloseBtnClicked()
{
    // While a request is under way the dialog hides and stays alive, so that onRequestFinished can
    // still close it.
    if (m_submitted) {
        hide();
        return;
    }
    if (!m_closed)
        close();
}

void ImageNewFunctionDialog::closeEvent(QCloseEvent* event)
{
    // The object outlives its close for a moment; this flag stops a late answer or click from
    // closing it again.
    m_closed = true;
    QDialog::closeEvent(event);
}

void ImageNewFunctionDialog::mousePressEvent(QMouseEvent* event)
{
    m_dragAnchor = event->pos();
    m_pressed = true;
}

void ImageNewFunctionDialog::mouseMoveEvent(QMouseEvent* event)
{
    // The anchor stays fixed because the window follows the pointer. Pressed at (30, 10) with the
    // window at (100, 100), a move to (35, 18) puts the window at (105, 108), and the pointer is
    // at (30, 10) in it again.
    if (m_pressed)
        move(pos() + event->pos() - m_dragAnchor);
}

void ImageNewFunctionDialog::mouseReleaseEvent(QMouseEvent*)
{
    m_pressed = false;
}
