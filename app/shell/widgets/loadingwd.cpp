/*
 * Lays a spinner in a dark panel over an area and scales both with the cover's width. A resize
 * sets maximum sizes and leaves the fitting to the layouts. The panel is never moved directly:
 * placeBox() changes the outer layout's margins instead. It runs on each show, each resize and
 * each call of centreOn(), and reads the target's position anew every time.
 */
#include "shell/widgets/loadingwd.h"

#include "widgets/stdloading.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QRegularExpression>
#include <QResizeEvent>

LoadingWd::LoadingWd(QWidget* parent)
    : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("LoadingWd"));
    resize(334, 123);
    setStyleSheet(QString());
    setWindowTitle(tr("Loading"));

    auto* layout = new QHBoxLayout(this);
    layout->setObjectName(QStringLiteral("horizontalLayout_2"));
    layout->setSpacing(6);
    layout->setContentsMargins(0, 0, 0, 0);

    m_background = new QWidget(this);
    m_background->setObjectName(QStringLiteral("backgroundWd"));
    m_background->setAttribute(Qt::WA_StyledBackground);
    m_background->setMaximumSize(260, 108);
    // The selector names the object, so the spinner inside does not take over the panel's
    // background.
    m_background->setStyleSheet(
        QStringLiteral("QWidget#backgroundWd{background-color: rgba(0, 0, 0, 85); border-radius: 16px;}"));
    layout->addWidget(m_background);

    auto* inner = new QHBoxLayout(m_background);
    inner->setObjectName(QStringLiteral("horizontalLayout1"));
    inner->setSpacing(0);
    inner->setContentsMargins(0, 0, 0, 0);

    m_spinner = new StdLoading(m_background);
    m_spinner->setObjectName(QStringLiteral("loadingGif"));
    m_spinner->setMaximumSize(40, 40);
    m_spinner->setStyleSheet(QStringLiteral("background-color: none;"));
    inner->addWidget(m_spinner);

    m_spinner->start();
}

void LoadingWd::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        setWindowTitle(tr("Loading"));
    QWidget::changeEvent(event);
}

void LoadingWd::resizeEvent(QResizeEvent* event)
{
    // A cover 1000 wide gives a panel of at most 300 by 124 and a spinner of 45.
    const int panelWidth = int(event->size().width() * 0.3);
    const int panelHeight = int(panelWidth * 0.415);
    m_background->setMaximumSize(panelWidth, panelHeight);

    QString sheet = m_background->styleSheet();
    // Half of 32 is the 16px the sheet starts with, so below that height the radius has to shrink.
    // A cover 200 wide gives a panel height of 24 and a radius of 12px.
    static const QRegularExpression radius(QStringLiteral("border-radius:\\s*(\\d+)px;"));
    // A small panel gets half its height as radius; a larger size later keeps it.
    if (panelHeight < 32 && radius.match(sheet).hasMatch())
        sheet.replace(radius, QStringLiteral("border-radius: %1px;").arg(int(panelHeight * 0.03125 * 16)));
    m_background->setStyleSheet(sheet);

    const int spinnerSide = int(panelHeight * 0.37);
    m_spinner->setMaximumSize(spinnerSide, spinnerSide);
    placeBox();
    QWidget::resizeEvent(event);
}

void LoadingWd::showEvent(QShowEvent* event)
{
    placeBox();
    QWidget::showEvent(event);
}

void LoadingWd::centreOn(QWidget* target)
{
    m_centreTarget = target;
    placeBox();
}

// The layout centres the box in what its margins leave: margins that make
// that area centred on the target put the box there.
void LoadingWd::placeBox()
{
    // The target pointer clears itself when the widget is destroyed; the margins then stay as they
    // were.
    if (!m_centreTarget || !layout())
        return;
    // Both corners are taken in the window's coordinates, and their difference is the target's
    // place within the cover. The target therefore need not be a child of the cover, but must be
    // in the same window.
    const QRect target(m_centreTarget->mapTo(window(), QPoint(0, 0)) - mapTo(window(), QPoint(0, 0)),
                       m_centreTarget->size());
    const QPoint centre = target.center();
    // The distance to the nearer edge is the widest half that fits on both sides. With a cover 800
    // wide and a centre at x 300 it is 300, so the margins are 0 and 200 and the area left, 0 to
    // 600, is centred on 300.
    const int halfWidth = qBound(0, qMin(centre.x(), width() - centre.x()), width() / 2);
    const int halfHeight = qBound(0, qMin(centre.y(), height() - centre.y()), height() / 2);
    layout()->setContentsMargins(qMax(0, centre.x() - halfWidth), qMax(0, centre.y() - halfHeight),
                                 qMax(0, width() - centre.x() - halfWidth),
                                 qMax(0, height() - centre.y() - halfHeight));
}
