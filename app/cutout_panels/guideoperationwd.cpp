/*
 * Runs a step-by-step guide as a dimmed layer over its parent, with a bubble pointing at the
 * current target widget. m_current selects the page and indexes the target, side, ratio and
 * animation lists. The buttons change it, updatePage refreshes the contents, and the following
 * repaint resizes the layer, places the bubble through updatePosition and cuts the target out of
 * the dimming. The bubble's arrow is painted from an event filter on tipWd.
 */
#include "cutout_panels/guideoperationwd.h"

#include "ui_guideoperationwd.h"

#include <QFile>
#include <QMovie>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QTimer>

namespace {

// Border left undimmed around the layer while the window is not maximized.
constexpr int kFrameMargin = 20;

} // namespace

GuideOperationWd::GuideOperationWd(QWidget* parent, int value)
    : QWidget(parent)
    , ui(new Ui::GuideOperationWd)
    , m_current(value)
{
    ui->setupUi(this);
    setMouseTracking(true);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground, true);
    setAttribute(Qt::WA_DeleteOnClose, true);
    connect(ui->backBtn, &QPushButton::clicked, this, &GuideOperationWd::onBackBtnChecked);
    connect(ui->nextBtn, &QPushButton::clicked, this, &GuideOperationWd::onNextBtnChecked);
    // Runs before m_movie exists; this works because the path list is still empty and updatePage
    // returns before touching the movie.
    updatePage();
    m_movie = new QMovie(this);
    ui->gifLab->setMovie(m_movie);
    ui->gifLab->setScaledContents(true);
    // Kept so that updatePage can restore it on pages without an animation.
    m_plainTextStyle = ui->txtWd->styleSheet();
    ui->tipWd->installEventFilter(this);
    hide();
}

GuideOperationWd::~GuideOperationWd()
{
    delete ui;
}

// The lists run parallel, one entry per page, while count alone sets the number of pages. A list
// that is too short is tolerated: the page then has no target or animation, or uses the default
// side or ratio.
void GuideOperationWd::setGuideWidgets(QVector<QWidget*> targets, QVector<int> arrowSides, QVector<double> ratios,
                                       QVector<QString> gifPaths, int count)
{
    m_current = 0;
    m_count = count;
    m_targets = targets;
    m_arrowSides = arrowSides;
    m_ratios = ratios;
    m_gifPaths = gifPaths;
    updatePage();
}

void GuideOperationWd::updatePage()
{
    // The strings are only marked for translation here and looked up by tr at use, so a language
    // change takes effect on the next updatePage.
    static const char* const titles[] = {
        QT_TR_NOOP("Choose proper AI mode"),
        QT_TR_NOOP("Manual refinement"),
        QT_TR_NOOP("Make the subject well-defined"),
        QT_TR_NOOP("Resort to manual service"),
    };
    static const char* const texts[] = {
        QT_TR_NOOP("Switch between different modes for optimal cutouts."),
        QT_TR_NOOP("Select the area to erase/restore with an appropriate tool."),
        QT_TR_NOOP("Crop image to delete unwanted part first."),
        QT_TR_NOOP("Share your needs with our Manual Service and get a solution."),
    };
    ui->backBtn->setVisible(m_current > 0);
    if (m_current >= 0 && m_current < 4) {
        ui->titleLab->setText(tr(titles[m_current]));
        ui->conentLab->setText(tr(texts[m_current]));
    }
    // With four pages, index 0 shows Next and 1/4, and index 3 shows Done and 4/4.
    ui->nextBtn->setText(m_current < m_count - 1 ? tr("Next") : tr("Done"));
    ui->pageLab->setText(QStringLiteral("%1/%2").arg(m_current + 1).arg(m_count));
    if (m_gifPaths.isEmpty())
        return;
    const QString gif = m_current >= 0 && m_current < m_gifPaths.size() ? m_gifPaths.at(m_current) : QString();
    // A missing file is treated like a page without an animation.
    if (!gif.isEmpty() && QFile::exists(gif)) {
        m_movie->stop();
        m_movie->setFileName(gif);
        m_movie->start();
        ui->txtWd->setStyleSheet(QStringLiteral("QWidget#txtWd{background-color: rgb(255, 255, 255); }"));
    } else {
        m_movie->stop();
        ui->txtWd->setStyleSheet(m_plainTextStyle);
    }
}

int GuideOperationWd::currentSide() const
{
    return m_current >= 0 && m_current < m_arrowSides.size() ? m_arrowSides.at(m_current) : 1;
}

double GuideOperationWd::currentRatio() const
{
    return m_current >= 0 && m_current < m_ratios.size() ? m_ratios.at(m_current) : 0.75;
}

QRect GuideOperationWd::targetRect() const
{
    // m_targetPos is in global coordinates, painting needs local ones.
    return QRect(mapFromGlobal(m_targetPos), m_targetSize);
}

void GuideOperationWd::updatePosition()
{
    // Visibility is settled before adjustSize, since the animation label affects the size of the
    // bubble.
    ui->gifLab->setVisible(m_current == 1 || m_current == 2);
    ui->tipWd->adjustSize();
    const int w = ui->tipWd->width();
    const int h = ui->tipWd->height();
    QWidget* target = m_current >= 0 && m_current < m_targets.size() ? m_targets.at(m_current) : nullptr;
    // The previous target position and size stay in force, and the bubble is not moved.
    if (!target)
        return;
    QWidget* targetParent = target->parentWidget();
    // pos is relative to the parent, hence the mapping through it; a top-level widget's pos is
    // global already.
    m_targetPos = targetParent ? targetParent->mapToGlobal(target->pos()) : target->pos();
    m_targetSize = target->size();
    if (m_current == 0) {
        // The first page gets a wider cut-out: a target of 100 by 30 at (50, 50) becomes 114 by 40
        // at (43, 45).
        m_targetPos -= QPoint(7, 5);
        m_targetSize += QSize(14, 10);
    }
    const int tx = m_targetPos.x();
    const int ty = m_targetPos.y();
    const int tw = m_targetSize.width();
    const int th = m_targetSize.height();
    const double r = currentRatio();
    int x = 0;
    int y = 0;
    switch (currentSide()) {
    case 1: // right of the target, mirroring side 3
        x = tx + tw + 8;
        // Puts the point at ratio r of the bubble's height level with the same ratio of the
        // target's height. With h 200, th 40, r 0.75 and ty 300, y is 180; the arrow sits at 180 +
        // 150 = 330, which is also 300 + 30.
        y = static_cast<int>(ty - (h - th) * r);
        break;
    case 2:
        // Here the arrow meets the target's centre: tx 400, tw 80, w 300 and r 0.75 give x 215,
        // and 215 + 225 is 440.
        x = static_cast<int>(tx + tw / 2 - w * r);
        y = ty + th + 12;
        break;
    case 3:
        x = tx - w - 8;
        y = static_cast<int>(ty - (h - th) * r);
        break;
    default:
        x = static_cast<int>(tx + tw / 2 - w * r);
        y = ty - h;
        break;
    }
    ui->tipWd->move(mapFromGlobal(QPoint(x, y)));
    update();
}

// Uses the same side and ratio as updatePosition, which is what makes the arrow meet the target;
// change both together. The layout margins set its size: on side 1 with a left margin of 10, h 200
// and ratio 0.75, the corners are (0, 150), (10, 140) and (10, 160).
void GuideOperationWd::paintArrow(QWidget* bubble)
{
    const QMargins margins = ui->verticalLayout->contentsMargins();
    const double l = margins.left();
    const double rm = margins.right();
    const double w = bubble->width();
    const double h = bubble->height();
    const double r = currentRatio();
    QPolygonF triangle;
    switch (currentSide()) {
    case 1: // on the left edge
        triangle << QPointF(0, h * r) << QPointF(l, h * r - l) << QPointF(l, h * r + l);
        break;
    case 2:
        triangle << QPointF(w * r, l - rm) << QPointF(w * r - rm, l) << QPointF(w * r + rm, l);
        break;
    case 3:
        triangle << QPointF(w, h * r) << QPointF(w - rm, h * r - rm) << QPointF(w - rm, h * r + rm);
        break;
    default: // on the bottom edge
        triangle << QPointF(w * r, h) << QPointF(w * r - rm, h - margins.bottom())
                 << QPointF(w * r + rm, h - margins.bottom());
        break;
    }
    QPainter painter(bubble);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255));
    painter.drawPolygon(triangle);
}

bool GuideOperationWd::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->tipWd && event->type() == QEvent::Paint) {
        // The bubble paints itself first so that the arrow lands on top. Calling event directly
        // bypasses the filters and so does not recurse, and the cast is needed because event is
        // public in QObject but protected in QWidget. Returning true prevents a second paint.
        static_cast<QObject*>(ui->tipWd)->event(event);
        paintArrow(ui->tipWd);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Clicks on the dimmed area reach nothing below it.
void GuideOperationWd::mousePressEvent(QMouseEvent*)
{
}

// An empty override leaves the event accepted, where the base handler would pass it on to the
// parent.
void GuideOperationWd::mouseReleaseEvent(QMouseEvent*)
{
}

void GuideOperationWd::paintEvent(QPaintEvent*)
{
    QWidget* owner = parentWidget();
    if (owner && size() != owner->size())
        resize(owner->size());
    // Must come before targetRect is read below, since it refreshes the target's position and
    // size.
    updatePosition();
    const bool maximized = owner && owner->window()->isMaximized();
    // A window of 800 by 600 that is not maximized is dimmed from (20, 20) over 760 by 560.
    const QRect dim = maximized ? rect()
                                : QRect(kFrameMargin, kFrameMargin, width() - 2 * kFrameMargin,
                                        height() - 2 * kFrameMargin);
    QPainterPath area;
    area.addRect(dim);
    QPainterPath hole;
    hole.addRect(targetRect());
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.fillPath(area.subtracted(hole), QColor(0, 0, 0, 150));
}

void GuideOperationWd::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    QPointer<GuideOperationWd> self = this;
    // Measures the bubble again 100 ms after the resize. With this as context, the timer is
    // dropped if the widget is destroyed first.
    QTimer::singleShot(100, this, [self]() {
        if (!self)
            return;
        self->ui->tipWd->adjustSize();
        self->update();
    });
}

void GuideOperationWd::showEvent(QShowEvent* event)
{
    update();
    QWidget::showEvent(event);
}

void GuideOperationWd::onBackBtnChecked()
{
    if (m_current > 0)
        --m_current;
    updatePage();
    emit sclicked(m_current);
    // Paints at once, which also moves the bubble to the new page's target.
    repaint();
}

void GuideOperationWd::onNextBtnChecked()
{
    if (m_current < m_count - 1) {
        ++m_current;
    } else {
        // hide is not close, so WA_DeleteOnClose does not apply and the guide can be shown again
        // from its first page.
        hide();
        m_current = 0;
        // The lines below still use this object, so a slot must not delete it directly. Listeners
        // also receive sclicked(0) after this signal.
        emit sFinish();
    }
    updatePage();
    emit sclicked(m_current);
    repaint();
}

void GuideOperationWd::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        // retranslateUi writes the form's texts back, so the page's own texts have to follow it.
        updatePage();
        return;
    }
    QWidget::changeEvent(event);
}
