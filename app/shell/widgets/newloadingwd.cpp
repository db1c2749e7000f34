/*
 * Shows a small frameless box with a spinner and a text, whose course depends on the type number.
 * Type 0 plays a simulated upload on a timer and then enters a processing view with a delayed
 * Cancel link and, if offered, a boost button. Types 1 and 2 show a message; types 3 and 4 show a
 * percentage fed through onUploadProgress(). The label's content is remembered as a kind plus its
 * values, so applyLabelText() can build it again after a language change. Cancel and boost are
 * only passed on as signals.
 */
#include "shell/widgets/newloadingwd.h"

#include "shell/widgets/shell_utils.h"

#include "widgets/stdloading.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRandomGenerator>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// One set shared by all boxes. It is read when a timer starts, so a change does not reach timers
// already running.
NewLoadingWd::Intervals& current_intervals()
{
    static NewLoadingWd::Intervals intervals;
    return intervals;
}

const char kDarkPanel[] = "QWidget#backgroundWd{ background-color: rgba(0, 0, 0, 0.8); border-radius: 8px;}";

} // namespace

void NewLoadingWd::setIntervals(const Intervals& intervals) { current_intervals() = intervals; }
NewLoadingWd::Intervals NewLoadingWd::intervals() { return current_intervals(); }

NewLoadingWd::NewLoadingWd(QWidget* parent, int type, bool boostOffered, const QString& srcPath, const QString& text)
    : QWidget(parent)
    , m_srcPath(srcPath)
    , m_type(type)
    , m_callerText(text)
{
    // Has to come first: everything below works on the widgets it makes.
    buildForm();
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setGeometry(0, 0, 274, 116);
    m_stacked->setMaximumHeight(148);
    m_noteWidget->hide();

    switch (type) {
    case 0:
        showPercentView();
        // Only remembered for now. showPercentView() has hidden the button, and
        // enterProcessingView() brings it back once the upload is over.
        m_boostOffered = boostOffered;
        m_uploadTimer = new QTimer(this);
        connect(m_uploadTimer, &QTimer::timeout, this, &NewLoadingWd::onUploadTick);
        m_uploadTimer->start(current_intervals().uploadTick);
        break;
    case 1:
    case 2:
        m_spinner->setType(Loading_Rotate);
        m_spinner->start();
        m_boostWidget->hide();
        useDarkPanel();
        m_background->setMaximumHeight(116);
        if (type == 1) {
            m_labelKind = LabelKind::UploadMessage;
            applyLabelText();
        } else {
            m_labelKind = LabelKind::CallerMessage;
            applyLabelText();
            // Hidden before adjustSize(), so the empty label takes no part in the size.
            if (text.isEmpty())
                m_label->hide();
            adjustSize();
        }
        center_widget(this, parentWidget(), false);
        break;
    case 3:
        showPercentView();
        break;
    case 4:
        showPercentView();
        useDarkPanel();
        // Type 4 starts with the note on GPU memory and changes to the one on memory usage after
        // the noteSwap interval.
        m_noteKind = 1;
        applyNoteText();
        m_noteWidget->show();
        m_boostWidget->hide();
        m_background->setMaximumHeight(160);
        m_stacked->setMaximumHeight(160);
        // With this as context, the swap is dropped if the box is deleted before it is due.
        QTimer::singleShot(current_intervals().noteSwap, this, [this] {
            m_noteKind = 2;
            applyNoteText();
        });
        break;
    default:
        break;
    }
}

void NewLoadingWd::buildForm()
{
    resize(274, 185);
    setStyleSheet(QString());
    setWindowTitle(tr("Loading"));

    auto* layout = new QHBoxLayout(this);
    layout->setObjectName(QStringLiteral("horizontalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);

    m_stacked = new QStackedWidget(this);
    m_stacked->setObjectName(QStringLiteral("stackedWd"));
    m_stacked->setMinimumSize(274, 116);
    m_stacked->setMaximumWidth(274);
    m_stacked->setStyleSheet(
        QStringLiteral("QWidget#backgroundWd{background-color: rgba(51, 51, 51, 1); border-radius: 8px;}"));
    layout->addWidget(m_stacked);

    m_background = new QWidget();
    m_background->setObjectName(QStringLiteral("backgroundWd"));
    m_background->setAttribute(Qt::WA_StyledBackground);
    m_stacked->addWidget(m_background);
    auto* column = new QVBoxLayout(m_background);
    column->setObjectName(QStringLiteral("verticalLayout"));
    column->setSpacing(0);
    column->setContentsMargins(0, 16, 0, 16);

    m_loadingWidget = new QWidget(m_background);
    m_loadingWidget->setObjectName(QStringLiteral("loadingWidget"));
    m_loadingWidget->setFixedHeight(24);
    auto* spinnerRow = new QHBoxLayout(m_loadingWidget);
    spinnerRow->setObjectName(QStringLiteral("horizontalLayout_3"));
    spinnerRow->setSpacing(0);
    spinnerRow->setContentsMargins(0, 0, 0, 0);
    m_spinner = new StdLoading(m_loadingWidget);
    m_spinner->setObjectName(QStringLiteral("loadingGif"));
    m_spinner->setFixedSize(24, 24);
    m_spinner->setStyleSheet(QStringLiteral("background-color: none;"));
    spinnerRow->addWidget(m_spinner, 0, Qt::AlignCenter);
    column->addWidget(m_loadingWidget);

    m_contentWidget = new QWidget(m_background);
    m_contentWidget->setObjectName(QStringLiteral("contentWidget"));
    m_contentWidget->setMinimumHeight(20);
    auto* contentRow = new QHBoxLayout(m_contentWidget);
    contentRow->setObjectName(QStringLiteral("horizontalLayout_2"));
    contentRow->setSpacing(0);
    contentRow->setContentsMargins(24, 12, 24, 12);
    m_label = new QLabel(m_contentWidget);
    m_label->setObjectName(QStringLiteral("label"));
    m_label->setMinimumHeight(20);
    m_label->setStyleSheet(QStringLiteral("color: #FFFFFF; font-size: 12px; font-weight: 400; line-height: 20px;"));
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setWordWrap(true);
    m_label->setTextFormat(Qt::RichText);
    m_label->setOpenExternalLinks(false);
    // With this flag alone links do not react; enterProcessingView() makes them clickable.
    m_label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_label->setText(hintText() + cancelAnchor());
    // The label holds no other link, so the address is not looked at. The click is passed on and
    // the box stays open.
    connect(m_label, &QLabel::linkActivated, this, &NewLoadingWd::sRemoveBgFileCancel);
    contentRow->addWidget(m_label);
    column->addWidget(m_contentWidget);

    m_boostWidget = new QWidget(m_background);
    m_boostWidget->setObjectName(QStringLiteral("boostWidget"));
    m_boostWidget->setFixedHeight(28);
    auto* boostRow = new QHBoxLayout(m_boostWidget);
    boostRow->setObjectName(QStringLiteral("horizontalLayout_4"));
    boostRow->setSpacing(0);
    boostRow->setContentsMargins(0, 0, 0, 0);
    m_boostBtn = new QPushButton(m_boostWidget);
    m_boostBtn->setObjectName(QStringLiteral("btn_boost"));
    m_boostBtn->setMinimumSize(128, 28);
    m_boostBtn->setFixedHeight(28);
    m_boostBtn->setStyleSheet(QStringLiteral(
        "QPushButton{background: #128CF1; border-radius: 4px; padding: 6px 16px; font-size: 12px; color: #FFFFFF; font-weight: 460;}"
        "QPushButton:hover{background: rgba(18, 140, 241, 0.8); border: 1px solid rgba(18, 140, 241, 0.8);}"
        "QPushButton:pressed{background: #1077CD;}"));
    m_boostBtn->setIcon(QIcon(QStringLiteral(":/image/bg_remove/quality.png")));
    m_boostBtn->setIconSize(QSize(16, 16));
    m_boostBtn->setText(tr(" Boost Speed"));
    connect(m_boostBtn, &QPushButton::clicked, this, &NewLoadingWd::onBoostClicked);
    // The stretches on both sides keep the button in the middle at its own width.
    boostRow->addStretch();
    boostRow->addWidget(m_boostBtn);
    boostRow->addStretch();
    column->addWidget(m_boostWidget);

    m_noteWidget = new QWidget(m_background);
    m_noteWidget->setObjectName(QStringLiteral("noteWidget"));
    auto* noteRow = new QHBoxLayout(m_noteWidget);
    noteRow->setObjectName(QStringLiteral("horizontalLayout_5"));
    noteRow->setSpacing(0);
    noteRow->setContentsMargins(24, 0, 24, 0);
    m_note = new QLabel(m_noteWidget);
    m_note->setObjectName(QStringLiteral("labNote"));
    m_note->setMinimumHeight(20);
    m_note->setStyleSheet(QStringLiteral("color: #FFFFFF; font-size: 10px; font-weight: 400; line-height: 18px;"));
    m_note->setAlignment(Qt::AlignCenter);
    m_note->setWordWrap(true);
    noteRow->addWidget(m_note);
    column->addWidget(m_noteWidget);
}

QString NewLoadingWd::cancelAnchor() const
{
    // onCancelTimeout() searches the label for the opening part of this tag, so the two must be
    // changed together.
    return QStringLiteral("<a href=\"cancel\"><span style=\" text-decoration: underline; color:#347efe;\">%1</span></a>")
        .arg(tr("Cancel"));
}

QString NewLoadingWd::hintText() const
{
    // The blank at the end separates the sentence from the Cancel link that may follow.
    return tr("If the file is too big, the process will take several minutes. ");
}

void NewLoadingWd::useDarkPanel()
{
    // Set on the panel itself, this sheet wins over the lighter rule for the same name that the
    // stacked widget hands down.
    m_background->setStyleSheet(QLatin1String(kDarkPanel));
}

void NewLoadingWd::showPercentView()
{
    m_spinner->setType(Loading_Rotate);
    m_spinner->start();
    m_boostWidget->hide();
    m_contentWidget->setMinimumHeight(20);
    m_background->setMaximumHeight(88);
    m_labelKind = LabelKind::Percent;
    m_shownPercent = 0;
    applyLabelText();
}

void NewLoadingWd::applyLabelText()
{
    switch (m_labelKind) {
    case LabelKind::Percent:
        // At 100 the upload is done but the work is not, so the number gives way to
        // "Processing...". Type 4 counts the processing itself and goes on to read "Processing
        // 100%".
        if (m_shownPercent == 100 && m_type != 4)
            m_label->setText(tr("Processing..."));
        else
            m_label->setText((m_type == 4 ? tr("Processing") : tr("Uploading")) + QLatin1Char(' ')
                             + QString::number(m_shownPercent) + QLatin1Char('%'));
        break;
    case LabelKind::UploadMessage:
        m_label->setText(tr("File uploading, please wait."));
        break;
    case LabelKind::CallerMessage:
        m_label->setText(m_callerText);
        break;
    case LabelKind::Hint:
        m_label->setText(hintText());
        break;
    case LabelKind::Boost:
        // While the button is offered the hint stays; without it the text says that things are
        // speeding up. Both carry the Cancel link at once.
        m_label->setText(m_boostOffered ? hintText() + cancelAnchor() : tr(" Speeding up... ") + cancelAnchor());
        break;
    }
}

void NewLoadingWd::applyNoteText()
{
    // Another kind leaves the note untouched, so changeEvent() can call this for every type.
    if (m_noteKind == 1)
        m_note->setText(tr("Note: Low GPU memory may cause the thumbnail to appear black, but don't worry - the final "
                           "export will be perfect."));
    else if (m_noteKind == 2)
        m_note->setText(tr("Note: High memory usage is slowing down the export process. Close other programs to speed "
                           "it up."));
}

void NewLoadingWd::onUploadTick()
{
    // Each tick adds 0 to 19, so five ticks from zero reach 95 at most, and it is the tick count
    // that ends the run.
    m_progress = qMin(100, m_progress + int(QRandomGenerator::global()->bounded(20)));
    // Kept so that a language change during the upload shows the same number again.
    m_shownPercent = m_progress;
    // The simulated upload never claims "Processing..." at 100.
    m_label->setText(tr("Uploading") + QLatin1Char(' ') + QString::number(m_progress) + QLatin1Char('%'));
    ++m_ticks;
    if (m_progress >= 100 || m_ticks >= 5) {
        m_progress = 0;
        m_ticks = 0;
        m_uploadTimer->stop();
        // Deleted later because this slot runs inside the timer's own signal. The null pointer
        // then tells skipUpload() that the upload is over.
        m_uploadTimer->deleteLater();
        m_uploadTimer = nullptr;
        enterProcessingView(m_boostOffered);
    }
}

void NewLoadingWd::skipUpload()
{
    // Without this, a call after the upload has ended would enter the processing view a second
    // time and make another cancel timer.
    if (!m_uploadTimer)
        return;
    m_uploadTimer->stop();
    delete m_uploadTimer;
    m_uploadTimer = nullptr;
    m_progress = 0;
    m_ticks = 0;
    enterProcessingView(m_boostOffered);
}

void NewLoadingWd::enterProcessingView(bool boostOffered)
{
    m_spinner->setType(Loading_Rotate);
    m_spinner->start();
    m_labelKind = LabelKind::Hint;
    applyLabelText();
    m_label->setTextInteractionFlags(Qt::TextBrowserInteraction);
    // Must follow the line above, because QLabel sets its own focus policy whenever the
    // interaction flags change.
    m_label->setFocusPolicy(Qt::NoFocus);

    // Stopped later but not deleted: a non-null pointer tells changeEvent() that the processing
    // view has begun.
    m_cancelTimer = new QTimer(this);
    m_cancelTimer->setInterval(current_intervals().cancelDelay);
    connect(m_cancelTimer, &QTimer::timeout, this, &NewLoadingWd::onCancelTimeout);
    m_cancelTimer->start();

    // With the button on offer, Cancel appears after cancelDelay and the button stays. Otherwise
    // the text changes to "Speeding up..." after boostHideDelay; that text already has its Cancel
    // link, so the timer is stopped.
    if (boostOffered) {
        m_boostWidget->show();
        m_background->setMaximumHeight(148);
    } else {
        QTimer::singleShot(current_intervals().boostHideDelay, this, [this] {
            m_cancelTimer->stop();
            setBoostVisible(false);
        });
    }
}

void NewLoadingWd::onCancelTimeout()
{
    // A QTimer repeats unless told otherwise, so this makes it fire once. The test below keeps a
    // second Cancel from being added.
    m_cancelTimer->stop();
    if (!m_label->text().contains(QLatin1String("<a href=\"cancel\">")))
        m_label->setText(m_label->text() + cancelAnchor());
}

void NewLoadingWd::onBoostClicked()
{
    // The timer exists only once the processing view has been entered.
    if (m_cancelTimer)
        m_cancelTimer->stop();
    // Only announces the click; the button and text change when setBoostVisible() is called.
    emit sRemoveBgFileBoost();
}

void NewLoadingWd::setBoostVisible(bool visible)
{
    // Set before applyLabelText(), which chooses between the two boost texts by it.
    m_boostOffered = visible;
    m_labelKind = LabelKind::Boost;
    if (visible) {
        m_contentWidget->setMinimumHeight(40);
        m_boostWidget->show();
        m_background->setMaximumHeight(148);
    } else {
        m_boostWidget->hide();
        m_contentWidget->setMinimumHeight(20);
        m_background->setMaximumHeight(88);
    }
    applyLabelText();
}

void NewLoadingWd::onUploadProgress(int percent)
{
    // Replaces whatever text was shown, and the number is taken as given: 42 reads "Uploading
    // 42%", or "Processing 42%" for type 4.
    m_labelKind = LabelKind::Percent;
    m_shownPercent = percent;
    applyLabelText();
}

void NewLoadingWd::showEvent(QShowEvent* event)
{
    // Centred again on each show, since the parent can have moved or changed size since
    // construction.
    center_widget(this, parentWidget(), false);
    QWidget::showEvent(event);
}

void NewLoadingWd::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        setWindowTitle(tr("Loading"));
        m_boostBtn->setText(tr(" Boost Speed"));
        // Also true after the timer has run out, when the label may already carry Cancel;
        // applyLabelText() with the plain hint would lose that link.
        if (m_cancelTimer) {
            // Rebuilds the label in the new language with Cancel at once.
            m_cancelTimer->stop();
            setBoostVisible(m_boostOffered);
        } else {
            applyLabelText();
        }
        applyNoteText();
    }
    QWidget::changeEvent(event);
}
