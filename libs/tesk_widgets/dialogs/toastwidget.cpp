/*
 * Builds a small frameless message that sizes and positions itself while it is being constructed,
 * then closes on a timer or a left click. The constructor lays out the icon and text in one of two
 * styles, starts the timer and finds a reference rectangle, which goes to placeCompact() or
 * placeStandard(). Painting uses only the stored background and border colours. Closing deletes
 * the object, so a toast has to be created with new, and a pointer to it must not be used after it
 * has closed.
 */
#include "toastwidget.h"

#include <QCursor>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>

#include <cmath>

ToastWidget::ToastWidget(const QString& text, const QPixmap& icon, const QColor& background, const QColor& border,
                         const QColor& textColor, int msec, QWidget* parent, bool compact)
    : QDialog(parent)
    , m_background(background)
    , m_border(border)
    , m_textColor(textColor)
    , m_timer(new QTimer(this))
{
    // A toast is never kept around once it has closed.
    setAttribute(Qt::WA_DeleteOnClose);

    auto* outerLayout = new QHBoxLayout(this);
    outerLayout->setContentsMargins(0, 0, 0, 0);
    auto* container = new QWidget(this);
    outerLayout->addWidget(container);
    auto* layout = new QHBoxLayout(container);
    layout->setSpacing(6);

    auto* iconLabel = new QLabel(container);
    iconLabel->setScaledContents(true);
    iconLabel->setPixmap(icon);
    auto* textLabel = new QLabel(text, container);

    if (compact) {
        iconLabel->setMaximumSize(16, 16);
        layout->addWidget(iconLabel);
        container->setObjectName(QStringLiteral("container"));
        container->setStyleSheet(QStringLiteral("QWidget#container{border: Mixed solid %1;}").arg(m_border.name()));
        textLabel->setStyleSheet(QStringLiteral("font-size: 12px;font-weight: 400; line-height: 16px;color:%1;")
                                     .arg(m_textColor.name()));
        layout->addWidget(textLabel);
        layout->setContentsMargins(12, 0, 12, 0);
        textLabel->setWordWrap(true);
    } else {
        iconLabel->setMaximumSize(32, 32);
        layout->addWidget(iconLabel, 0, Qt::AlignCenter);
        // QColor::name() gives "#rrggbb", so an alpha value in the text colour is lost here, while
        // paintEvent() uses its colours with their alpha.
        textLabel->setStyleSheet(QStringLiteral("font-size: 14px; color:%1;").arg(m_textColor.name()));
        layout->addWidget(textLabel, 1, Qt::AlignLeft | Qt::AlignVCenter);
        layout->setContentsMargins(24, 0, 24, 0);
    }

    // Neither flag contains Qt::Window, so a toast that has a parent turns from a dialog window
    // into a child widget, and move() then counts from the parent's top-left corner.
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_TranslucentBackground);

    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &QWidget::close);
    // The time runs from construction, not from the moment the toast is shown.
    m_timer->start(msec);

    if (icon.isNull()) {
        // Hidden before adjustSize() below, because a layout reserves no room for a hidden widget.
        iconLabel->hide();
        textLabel->setAlignment(Qt::AlignCenter);
    } else {
        textLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }

    adjustSize();
    if (!compact)
        setFixedHeight(StandardHeight);

    QRect reference;
    if (QWidget* native = nativeParentWidget()) {
        reference = native->geometry();
    } else {
        // screenAt() returns null when the cursor is on no screen, hence the second choice.
        QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
        if (!screen)
            screen = QGuiApplication::primaryScreen();
        if (screen)
            reference = screen->availableGeometry();
    }

    if (compact)
        placeCompact(reference, textLabel, text);
    else
        placeStandard(reference);
}

ToastWidget::~ToastWidget()
{
    m_timer->stop();
}

void ToastWidget::placeStandard(const QRect& reference)
{
    // For a native parent only the size of the reference matters: in an 800x600 parent a 200x42
    // toast goes to (300, 279).
    move((reference.width() - width()) / 2, (reference.height() - height()) / 2);
}

void ToastWidget::placeCompact(const QRect& reference, QLabel* textLabel, const QString& text)
{
    const int W = reference.width();
    const int H = reference.height();
    // Applies the style sheet's 12px font now; without it font() could still return the default
    // font and the text would be measured wrongly.
    textLabel->ensurePolished();
    const QFontMetrics metrics(textLabel->font());
    const int textWidth = metrics.horizontalAdvance(text);
    const int fontHeight = metrics.height();
    // This is the width from the constructor's adjustSize(), read before setFixedWidth() changes
    // it, and at least 1 because it is a divisor below.
    const int adjustedWidth = qMax(1, width());
    const int maxWidth = W - 98;

    // The 46 equals the side margins, icon and spacing of the compact layout: 12 + 16 + 6 + 12.
    setFixedWidth(qMin(textWidth + 46, maxWidth));
    const int lines = textWidth <= maxWidth ? 1 : static_cast<int>(std::ceil(double(textWidth) / adjustedWidth));
    setFixedHeight(lines * fontHeight + 6);

    // Must run while the toast still has its parent, since the mapping to screen coordinates
    // depends on it.
    const QPoint global = mapToGlobal(QPoint((W - width()) / 2, (H - height()) / 2));
    // Detach from the parent so the toast can sit above the parent's top edge.
    setParent(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    // The terms with H cancel out, which leaves the toast's bottom 6 pixels below the parent's top
    // edge. With H = 600 and a height of 22, the offset is 289 - 311 + 6 = -16, so the toast spans
    // -16 to 6.
    move(global.x(), global.y() - (H + height()) / 2 + 6);
}

void ToastWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        // Deletion after close() is deferred, so a timer left running could still call close() a
        // second time.
        m_timer->stop();
        close();
    }
}

void ToastWidget::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_background);
    painter.drawRoundedRect(rect(), 4, 4, Qt::AbsoluteSize);
    painter.setPen(QPen(m_border, 1, Qt::SolidLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(rect(), 4, 4, Qt::AbsoluteSize);
}
