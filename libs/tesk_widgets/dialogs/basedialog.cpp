/*
 * Builds a frameless dialog as nested widgets: a translucent window, a box that paints the shadow,
 * and inside it the caption above the content frame. Mouse presses start either a stretch or a
 * drag, moves carry it out from values stored at the press, and a release or loss of focus ends
 * it. Sizes are worked out from the content outwards, adding the margins and the caption if shown.
 * Caption visibility therefore has to be settled before the height, size and corner radius are
 * set. Each show also fits the window to its screen, after first lowering the content frame's
 * minimum where that is too large.
 */
#include "basedialog.h"

#include "dialogkeys.h"
#include "framelessgeometry.h"

#include "media/image_utils.h"

#include <QCoreApplication>
#include <QCursor>
#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <qdrawutil.h>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStringList>
#include <QVBoxLayout>

namespace {

const char kShadowFile[] = ":/image/main_window_shadow.png";
const char kLogoFile[] = ":/image/app_logo@2x.png";
const char kCloseFile[] = ":/image/close.png";

// The dialog's white box and shadow: the shadow picture's 20-pixel border
// stretched round the box. Drawn here rather than through a style-sheet
// border image, which Qt decodes again at every styling pass and only
// after all its image-format plug-ins are loaded. Like a styled
// background, it is not drawn while the widget is told to have none.
class ShadowBox : public QWidget
{
public:
    explicit ShadowBox(QWidget* parent)
        : QWidget(parent)
        , m_picture(QPixmap::fromImage(picture()))
    {
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        // A missing picture leaves the margin fully transparent and does not stop the dialog from
        // working.
        if (testAttribute(Qt::WA_NoSystemBackground) || m_picture.isNull())
            return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        const int m = BaseDialog::ShadowMargin;
        const QMargins border(m, m, m, m);
        // Source and target borders are both 20 pixels, so the corners are copied at their own
        // size and only the edges and the middle stretch with the dialog.
        qDrawBorderPixmap(&painter, rect(), border, m_picture, m_picture.rect(), border);
    }

private:
    static QImage picture()
    {
        // A function-local static is initialised once even if several threads arrive together. It
        // holds a QImage because a pixmap is tied to the GUI application's lifetime.
        static const QImage decoded = resource_pixmap(QLatin1String(kShadowFile)).toImage();
        return decoded;
    }

    QPixmap m_picture;
};

QScreen* screenUnderCursor()
{
    // screenAt gives null when the cursor is at a point no screen covers, hence the fallback. The
    // result can still be null if there is no screen, so the caller tests it.
    QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    return screen ? screen : QGuiApplication::primaryScreen();
}

} // namespace

BaseDialog::BaseDialog(QWidget* parent, bool hasMargins)
    : QDialog(parent)
    , m_hasMargins(hasMargins)
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    // Without translucency the 20-pixel margin round the content would show as an opaque border
    // instead of a shadow.
    setAttribute(Qt::WA_TranslucentBackground);

    auto* outerLayout = new QVBoxLayout(this);
    outerLayout->setSpacing(0);
    outerLayout->setContentsMargins(0, 0, 0, 0);

    m_centralWidget = new ShadowBox(this);
    m_centralWidget->setObjectName(QStringLiteral("mainCentralWidget"));
    outerLayout->addWidget(m_centralWidget);

    m_centralLayout = new QVBoxLayout(m_centralWidget);
    m_centralLayout->setSpacing(0);
    const int margin = hasMargins ? ShadowMargin : 0;
    m_centralLayout->setContentsMargins(margin, margin, margin, margin);

    const int h = m_captionHeight;
    m_captionTitle = new QLabel(m_centralWidget);
    m_captionTitle->setObjectName(QStringLiteral("mainCaptionTitle"));
    m_captionTitle->setMinimumSize(0, h);
    m_captionTitle->setMaximumSize(QWIDGETSIZE_MAX, h);
    // Keeps the title text clear of the logo, which lies in the label's own layout. At height 30
    // the logo is at most 20 wide and starts at 10, so it ends at 30, and the text starts at 2 *
    // 30 / 3 + 16 = 36.
    m_captionTitle->setIndent(2 * h / 3 + 16);

    auto* captionLayout = new QHBoxLayout(m_captionTitle);
    captionLayout->setContentsMargins(10, 0, 6, 0);
    captionLayout->setSpacing(0);

    m_captionLogo = new QLabel(m_captionTitle);
    m_captionLogo->setPixmap(resource_pixmap(QLatin1String(kLogoFile)));
    m_captionLogo->setScaledContents(true);
    m_captionLogo->setMaximumSize(2 * h / 3, 2 * h / 3);
    captionLayout->addWidget(m_captionLogo);
    captionLayout->addStretch();

    m_captionCloseBtn = new QPushButton(m_captionTitle);
    m_captionCloseBtn->setObjectName(QStringLiteral("mainCaptionCloseBtn"));
    m_captionCloseBtn->setMaximumSize(2 * h / 3, 2 * h / 3);
    m_captionCloseBtn->setIcon(QIcon(resource_pixmap(QLatin1String(kCloseFile))));
    m_captionCloseBtn->setStyleSheet(QStringLiteral(
        "QPushButton#mainCaptionCloseBtn { border: 0px; background-color: rgba(255, 255, 255, 0);}"
        "QPushButton#mainCaptionCloseBtn:hover { background-color: #FF5555;}"));
    connect(m_captionCloseBtn, &QPushButton::clicked, this, &BaseDialog::onCaptionCloseBtnClick);
    captionLayout->addWidget(m_captionCloseBtn);

    m_centralLayout->addWidget(m_captionTitle);
    m_captionVisible = true;

    m_pMainFrame = new QFrame(m_centralWidget);
    m_pMainFrame->setObjectName(QStringLiteral("baseMainFrame"));
    m_pMainFrame->setFrameShape(QFrame::NoFrame);
    m_centralLayout->addWidget(m_pMainFrame);
    // Set on the dialog itself, where setBorderRadius reads it back as the base for the sheet it
    // puts on the inner box.
    setStyleSheet(QStringLiteral("QFrame#baseMainFrame{ background-color: #FFFFFF; border: 0; }"));
}

BaseDialog::~BaseDialog() = default;

void BaseDialog::prefetchPictures(int dialogs)
{
    // The shadow is decoded once per process.
    QStringList files{QLatin1String(kShadowFile)};
    // Logo and close picture are listed once per dialog because each constructor asks for both
    // again. Two dialogs give 1 + 2 * 2 = 5 entries.
    for (int i = 0; i < dialogs; ++i)
        files << QLatin1String(kLogoFile) << QLatin1String(kCloseFile);
    prefetch_resource_pixmaps(files);
}

int BaseDialog::marginSize() const
{
    // Both sides together: 40 with a shadow margin, so the value can be added directly to a width
    // or height.
    return m_hasMargins ? 2 * ShadowMargin : 0;
}

int BaseDialog::visibleCaptionHeight() const
{
    // Relies on the flag, not on isVisible(), which is false for every child until the dialog is
    // shown. The label's minimum and maximum heights are equal, so its height is right before the
    // first layout.
    return m_captionVisible ? m_captionTitle->height() : 0;
}

void BaseDialog::centerWindow(bool onScreen)
{
    QWidget* parentWindow = parentWidget() ? parentWidget()->window() : nullptr;
    // With onScreen false the dialog is centred over the parent's top-level window, in global
    // coordinates. A 400 x 300 dialog over an 800 x 600 parent at (100, 100) goes to (300, 250).
    // Without a parent the desktop size is used.
    if (!onScreen && parentWindow) {
        const QPoint origin = parentWindow->mapToGlobal(QPoint(0, 0));
        move(origin.x() + (parentWindow->width() - width()) / 2,
             origin.y() + (parentWindow->height() - height()) / 2);
    } else if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QSize desktop = screen->virtualSize();
        move((desktop.width() - width()) / 2, (desktop.height() - height()) / 2);
    }
    // A hidden dialog is left alone here, since showEvent fits it anyway.
    if (isVisible())
        fitToScreen();
}

void BaseDialog::enableCaptionCanDBClick(bool enable) { m_captionCanDBClick = enable; }
void BaseDialog::enableCaptionCanMove(bool enable) { m_captionCanMove = enable; }

void BaseDialog::enableStretch(bool enable)
{
    m_stretchEnabled = enable;
    // Edge cursors need move events without a pressed button.
    setAttribute(Qt::WA_MouseTracking, enable);
    // Tracking is set per widget and is not inherited, so this reaches only the children that
    // exist now. Call it after the form has been built, or moves over later widgets will not
    // update the edge cursor.
    const auto children = findChildren<QWidget*>();
    for (QWidget* child : children)
        child->setAttribute(Qt::WA_MouseTracking, enable);
}

QRect BaseDialog::frameGeometry() const
{
    const int margin = m_hasMargins ? ShadowMargin : 0;
    return QRect(geometry().topLeft() + QPoint(margin, margin), m_pMainFrame->size());
}

bool BaseDialog::getNoUseMaskLayer() const { return m_bNoUseMaskLayer; }

void BaseDialog::maximizedOrNormalWindow()
{
    // Maximised, the shadow margin is dropped so that the content reaches the screen edges; going
    // back restores it before the window shrinks.
    if (isMaximized()) {
        const int margin = m_hasMargins ? ShadowMargin : 0;
        m_centralLayout->setContentsMargins(margin, margin, margin, margin);
        showNormal();
        // A restored window whose top lies above the desktop is brought down, so that its caption
        // can still be grabbed.
        if (geometry().y() < 0)
            move(x(), 0);
        return;
    }
    m_centralLayout->setContentsMargins(0, 0, 0, 0);
    showMaximized();
    // The window is frameless, so its size is set explicitly to the available area, which leaves
    // out task bars and docks. The screen chosen is the one the cursor is on.
    if (QScreen* screen = screenUnderCursor())
        setGeometry(screen->availableGeometry());
}

void BaseDialog::minimizedWindow() { showMinimized(); }
// QDialog treats a close as a rejection, so exec() returns Rejected. This path stays open even
// when the Escape key is being swallowed.
void BaseDialog::onCaptionCloseBtnClick() { close(); }

void BaseDialog::setBorderRadius(int radius)
{
    m_borderRadius = radius;
    m_centralWidget->setAttribute(Qt::WA_TranslucentBackground);
    QString sheet = styleSheet();
    // With a caption the rounding is split: the caption takes the top corners and the frame the
    // bottom ones. Without it the frame takes all four. The choice is made at this moment, so
    // showCaption has to be called first.
    if (m_captionVisible) {
        sheet += QStringLiteral("QFrame#baseMainFrame{ border-bottom-left-radius: %1px; border-bottom-right-radius: %1px; } ").arg(radius);
        m_captionTitle->setStyleSheet(m_captionTitle->styleSheet()
                                      + QStringLiteral("QLabel#mainCaptionTitle { border-top-left-radius: %1px; border-top-right-radius: %1px; } ").arg(radius));
    } else {
        sheet += QStringLiteral("QFrame#baseMainFrame{ border-radius: %1px; }").arg(radius);
    }
    m_centralWidget->setStyleSheet(sheet);
}

// Switching this off stops the whole move handler, so edge stretching and the edge cursors cease
// along with dragging.
void BaseDialog::setCanMove(bool canMove) { m_canMove = canMove; }

void BaseDialog::setCaptionHeight(int h)
{
    m_captionHeight = h;
    // The stored height still sets the depth of the drag and double-click zones when the caption
    // is hidden; only the widgets are left untouched.
    if (!m_captionVisible)
        return;
    updateCaptionStyleSheet();
    m_captionTitle->setMinimumSize(0, h);
    m_captionTitle->setMaximumSize(QWIDGETSIZE_MAX, h);
    m_captionTitle->setIndent(2 * h / 3 + 16);
    m_captionLogo->setMinimumSize(2 * h / 3, 2 * h / 3);
    m_captionLogo->setMaximumSize(2 * h / 3, 2 * h / 3);
    m_captionCloseBtn->setIcon(QIcon(resource_pixmap(QStringLiteral(":/image/nav_close.png"))));
    m_captionCloseBtn->setIconSize(QSize(h / 3, h / 3));
    m_captionCloseBtn->setMinimumSize(2 * h / 3, 2 * h / 3);
    m_captionCloseBtn->setMaximumSize(2 * h / 3, 2 * h / 3);
}

void BaseDialog::setCaptionText(const QString& text) { m_captionTitle->setText(text); }

void BaseDialog::setHasMargins(bool hasMargins)
{
    const int margin = hasMargins ? ShadowMargin : 0;
    m_centralLayout->setContentsMargins(margin, margin, margin, margin);
}

void BaseDialog::setMaskLayer(bool show, bool transparent)
{
    // The layer belongs to no layout, so it is placed by hand each time it is shown, and it does
    // not follow a later resize. Being created after the caption and frame, it lies above both.
    if (!m_maskLayer)
        m_maskLayer = new QWidget(m_centralWidget);
    if (show) {
        const double alpha = transparent ? 0.0 : 0.5;
        m_maskLayer->setStyleSheet(QStringLiteral("background-color: rgba(16, 20, 23, %1); border-radius: %2px;")
                                       .arg(alpha, 0, 'g')
                                       .arg(m_borderRadius));
        if (isMaximized()) {
            m_maskLayer->move(0, 0);
            m_maskLayer->setFixedSize(size());
        } else {
            // Stays inside the shadow, so only the content is dimmed: a 440 x 340 window gets a
            // 400 x 300 layer at (20, 20). The maximised case above covers everything because the
            // margins are gone then.
            m_maskLayer->move(ShadowMargin, ShadowMargin);
            m_maskLayer->setFixedSize(size() - QSize(2 * ShadowMargin, 2 * ShadowMargin));
        }
    }
    m_maskLayer->setVisible(show);
}

void BaseDialog::setNeedESC(bool need) { m_needESC = need; }

void BaseDialog::setNoUseMaskLayer(bool noUse)
{
    m_bNoUseMaskLayer = noUse;
    // Sent on every call, even when the value is the same as before.
    emit myNoUseMaskLayerChanged();
}

void BaseDialog::setShadowEffect(QWidget* target, double opacity)
{
    if (!target)
        return;
    auto* effect = new QGraphicsDropShadowEffect(target);
    effect->setBlurRadius(20);
    // Opacity runs from 0 to 1 and is scaled to an alpha of 0 to 255, so 0.5 becomes 127. The
    // target takes ownership of the effect and deletes any earlier one.
    effect->setColor(QColor(0, 0, 0, static_cast<int>(opacity * 255)));
    effect->setOffset(0, 4);
    target->setGraphicsEffect(effect);
}

void BaseDialog::setTitleBarBackgroundColor(const QString& color)
{
    m_titleBarBackgroundColor = color;
    updateCaptionStyleSheet();
}

void BaseDialog::setTitleBarBackgroundCloseColor(const QString& color)
{
    m_titleBarBackgroundCloseColor = color;
    updateCaptionStyleSheet();
}

void BaseDialog::setTitleBarTextColor(const QString& color)
{
    m_titleBarTextColor = color;
    updateCaptionStyleSheet();
}

void BaseDialog::setWindowSize(int width, int height)
{
    const int m = marginSize();
    // Width and height describe the content alone. For 400 x 300 with margins and a 30-pixel
    // caption the window becomes 440 x 370; the origin given here is replaced by the centring that
    // follows.
    setGeometry(0, 0, width + m, height + m + visibleCaptionHeight());
    centerWindow(false);
}

void BaseDialog::showCaption(bool show)
{
    m_captionVisible = show;
    m_captionTitle->setVisible(show);
}

void BaseDialog::useFrameSize()
{
    const int m = marginSize();
    // Read before the window is resized, because the layout then resizes the frame too. The form
    // must already have given the frame its size.
    const QSize content = m_pMainFrame->size();
    setGeometry(QRect(geometry().topLeft(), QSize(content.width() + m, content.height() + m + visibleCaptionHeight())));
    centerWindow(false);
}

void BaseDialog::updateCaptionStyleSheet()
{
    // Replaces the caption's whole sheet, including corner rules added by setBorderRadius, so the
    // radius has to be set after heights and colours. The numbered placeholders are filled in
    // ascending order, whatever their place in the text. The font size is half the caption height.
    m_captionTitle->setStyleSheet(
        QStringLiteral("QLabel#mainCaptionTitle {color: %4; background-color: qlineargradient(spread:pad,x1:0,y1:0,x2:1,y2:0,stop:0 %1,stop:1 %2); font-size: %3px; }")
            .arg(m_titleBarBackgroundColor, m_titleBarBackgroundCloseColor)
            .arg(m_captionHeight / 2)
            .arg(m_titleBarTextColor));
}

void BaseDialog::mousePressEvent(QMouseEvent* event)
{
    if (!m_hasMargins) {
        QWidget::mousePressEvent(event);
        return;
    }
    // Stretching is tried first and wins over dragging where the top edge and the caption overlap.
    // The starting point and rectangle are kept so that each move is computed from them and
    // rounding or clamping cannot add up.
    if (m_stretchEnabled && event->button() == Qt::LeftButton) {
        const int edges = FramelessGeometry::edgesAt(geometry(), event->globalPos(),
                                                     FramelessGeometry::PressSideZoneWidth);
        if (edges != FramelessGeometry::EdgeNone) {
            m_stretching = true;
            m_stretchEdges = edges;
            m_pressPos = event->globalPos();
            m_pressGeometry = geometry();
        }
    }
    // Positions count from the outer edge of the shadow, so a 30-pixel caption reaches down to y =
    // 49.
    if (!m_stretching && !isMaximized() && m_captionCanMove && event->button() == Qt::LeftButton
        && event->pos().y() < m_captionHeight + ShadowMargin) {
        m_dragging = true;
        m_dragOffset = event->globalPos() - geometry().topLeft();
    }
    event->accept();
    QWidget::mousePressEvent(event);
}

void BaseDialog::mouseReleaseEvent(QMouseEvent* event)
{
    m_dragging = false;
    m_stretching = false;
    event->accept();
    QWidget::mouseReleaseEvent(event);
}

void BaseDialog::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (!m_hasMargins || !m_captionCanDBClick)
        return;
    // A maximised window has no shadow margin above its caption, so the zone is 30 deep there and
    // 50 otherwise, for a caption height of 30.
    const int zone = isMaximized() ? m_captionHeight : m_captionHeight + ShadowMargin;
    if (event->pos().y() < zone)
        maximizedOrNormalWindow();
}

void BaseDialog::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_canMove)
        return;
    if (!m_hasMargins) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    if (m_stretchEnabled && !isMaximized()) {
        // Runs on every move, with or without a button, to keep the cursor in step with the edge
        // beneath it. The zone width is separate from the one used for presses.
        const int zone = FramelessGeometry::edgesAt(geometry(), event->globalPos(),
                                                    FramelessGeometry::CursorSideZoneWidth);
        setCursor(FramelessGeometry::cursorForEdges(zone));
        if (m_stretching) {
            // The frame's minimum is widened by the margin on both sides, since the geometry being
            // stretched includes the shadow: 300 x 200 becomes 340 x 240.
            const QSize minimum(m_pMainFrame->minimumWidth() + 2 * ShadowMargin,
                                m_pMainFrame->minimumHeight() + 2 * ShadowMargin);
            setGeometry(FramelessGeometry::stretchedGeometry(m_pressGeometry, m_stretchEdges,
                                                             event->globalPos() - m_pressPos, minimum));
        }
    }
    if (m_captionCanMove && m_dragging) {
        int totalWidth = 0;
        const auto screens = QGuiApplication::screens();
        // Summing the widths lets a drag cross onto neighbouring screens: two screens 1920 wide
        // give 3840.
        for (const QScreen* screen : screens)
            totalWidth += screen->geometry().width();
        const QScreen* primary = QGuiApplication::primaryScreen();
        const int availableBottom = primary ? primary->availableGeometry().bottom() : 0;
        const QPoint target = FramelessGeometry::clampDragPosition(event->globalPos() - m_dragOffset,
                                                                   availableBottom, totalWidth);
        move(target);
        // If the window did not land on the target, the offset absorbs the difference. Landing 25
        // pixels lower reduces it by 25, so the next move continues from the real position instead
        // of jumping. Clamping alone leaves it unchanged, and the grabbed point meets the cursor
        // again on the way back.
        m_dragOffset += target - geometry().topLeft();
    }
    event->accept();
    QWidget::mouseMoveEvent(event);
}

void BaseDialog::keyPressEvent(QKeyEvent* event)
{
    // Despite its name the flag governs Return and Enter as well. QDialog would reject on Escape
    // and press the default button on the other two; returning early prevents both.
    if (!m_needESC) {
        switch (event->key()) {
        case Qt::Key_Escape:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return;
        default:
            break;
        }
    }
    QDialog::keyPressEvent(event);
}

void BaseDialog::showEvent(QShowEvent* event)
{
    // The subclass's form exists by now.
    if (!m_needESC)
        keep_return_from_buttons(this);
    fitToScreen();
    QDialog::showEvent(event);
}

void BaseDialog::fitToScreen()
{
    if (!isWindow() || QGuiApplication::platformName() == QLatin1String("offscreen"))
        return;
    QScreen* screen = QGuiApplication::screenAt(geometry().center());
    if (!screen)
        screen = this->screen();
    if (!screen)
        return;
    // The form's minimum sits on the content frame: it gives way first, so
    // the window's own minimum can follow.
    const QSize chrome(marginSize(), marginSize() + visibleCaptionHeight());
    // With 1366 x 768 available and chrome of 40 x 70 the frame may take 1326 x 698. A minimum of
    // 1000 x 800 is then cut to 1000 x 698, changing only the side that is too large. The lower
    // bound of zero keeps a tiny screen from giving negative sizes.
    const QSize frameRoom = (screen->availableGeometry().size() - chrome).expandedTo(QSize(0, 0));
    if (m_pMainFrame->minimumWidth() > frameRoom.width() || m_pMainFrame->minimumHeight() > frameRoom.height())
        m_pMainFrame->setMinimumSize(m_pMainFrame->minimumSize().boundedTo(frameRoom));
    fitWindowToScreen(this);
}

namespace {

class ScreenFitter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // An application-wide filter sees the event before the window does, and passing it on
        // leaves normal showing intact. Child widgets get show events too, hence the isWindow
        // test.
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            if (widget->isWindow())
                BaseDialog::fitWindowToScreen(widget);
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void BaseDialog::keepWindowsOnScreen()
{
    // The application owns the filter and the QPointer clears itself when that is destroyed, so a
    // later application object can get a new one. Repeated calls add nothing, and a call before
    // the application exists has no effect.
    static QPointer<ScreenFitter> fitter;
    if (fitter || !qApp)
        return;
    fitter = new ScreenFitter(qApp);
    qApp->installEventFilter(fitter);
}

void BaseDialog::fitWindowToScreen(QWidget* window)
{
    // The offscreen platform's made-up 800 x 600 screen is nobody's desktop.
    if (!window || !window->isWindow() || QGuiApplication::platformName() == QLatin1String("offscreen"))
        return;
    QScreen* screen = QGuiApplication::screenAt(window->geometry().center());
    if (!screen)
        screen = window->screen();
    if (!screen)
        return;
    const FramelessGeometry::Fit fit =
        FramelessGeometry::fitIntoArea(window->geometry(), window->minimumSize(), screen->availableGeometry());
    // Size limits are changed before the geometry, because Qt would otherwise hold the new size to
    // the old minimum. The maximum is only ever raised here, to keep it from falling below the
    // minimum.
    if (fit.minimum != window->minimumSize())
        window->setMinimumSize(fit.minimum);
    if (window->maximumWidth() < fit.minimum.width() || window->maximumHeight() < fit.minimum.height())
        window->setMaximumSize(window->maximumSize().expandedTo(fit.minimum));
    if (fit.geometry != window->geometry())
        window->setGeometry(fit.geometry);
}

void BaseDialog::focusOutEvent(QFocusEvent* event)
{
    // The button release may go to another window once focus is lost; without this the dialog
    // would keep following the cursor.
    m_stretching = false;
    m_dragging = false;
    QWidget::focusOutEvent(event);
}
