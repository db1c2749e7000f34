/*
 * A set of free functions for widgets and pictures: fitting text to a width, saving and
 * transforming images, adding shadows and badges, placing windows and wiring controls. They keep
 * no state of their own between calls, apart from a one-time type registration. Objects they
 * create are parented to the widget passed in and go away with it. The longest path is saving,
 * where a picture is written to a temporary neighbour, synced and only then given its final name.
 */
#include "shell/widgets/shell_utils.h"

#include "backends/imagemagickapi.h"
#include "dialogs/basedialog.h"
#include "widgets/stdlineedit.h"
#include "utils.h"
#include "platform/own_file.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBuffer>
#include <QEventTransition>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QImageWriter>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QSignalTransition>
#include <QState>
#include <QStateMachine>
#include <QTemporaryDir>
#include <QStyleOptionToolButton>
#include <QTextLayout>
#include <QToolButton>
#include <QWidget>

#include <unistd.h>

Q_DECLARE_METATYPE(QPointer<QStateMachine>)

QString wrap_text_to_width(const QString& text, const QFont& font, int width)
{
    QString result;
    QTextLayout layout(text, font);
    layout.beginLayout();
    int position = 0;
    while (position < text.size()) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        const int end = line.textStart() + line.textLength();
        if (end <= position) // a line that takes nothing would loop forever
            break;
        QString piece = text.mid(position, end - position);
        // The blank at which a line was broken is dropped, since the newline takes its place. The
        // last line keeps its end until the final trim, which also removes the extra newline.
        if (end != text.size() && piece.endsWith(QLatin1Char(' ')))
            piece.chop(1);
        result += piece + QLatin1Char('\n');
        position = end;
    }
    layout.endLayout();
    return result.trimmed();
}

// Leaves words that fit alone and cuts longer ones by summing character widths. With width 50 and
// characters 20 wide, the sum reaches 60 at the third, so "abcdef" is cut after "abc" and the sum
// starts again at 0.
QString break_long_words(const QString& text, const QFont& font, int width)
{
    const QFontMetrics metrics(font);
    QString result;
    for (const QString& word : text.split(QLatin1Char(' '))) {
        if (metrics.horizontalAdvance(word) <= width) {
            result += word + QLatin1Char(' ');
            continue;
        }
        int sum = 0;
        for (const QChar c : word) {
            result += c;
            sum += metrics.horizontalAdvance(c);
            if (sum > width) {
                result += QStringLiteral("\n-");
                sum = 0;
            }
        }
        result += QLatin1Char(' ');
    }
    result = result.trimmed();
    // When the last cut falls right after the final character, as after "f" in "abcdef", a lone
    // hyphen is left on a new line. It goes together with its newline.
    if (result.endsWith(QLatin1Char('-'))) {
        result.chop(1);
        result = result.trimmed();
    }
    return result;
}

// Asks the style for the size of a button with empty contents, which leaves just the frame and
// padding, and subtracts that from the width. A button 100 wide with a minimum of 120 and a frame
// of 16 has 104 left. The result is negative if the frame is wider than the button.
int tool_button_text_room(const QToolButton* button)
{
    QStyleOptionToolButton option;
    option.initFrom(button);
    option.toolButtonStyle = button->toolButtonStyle();
    option.subControls = QStyle::SC_ToolButton;
    const QSize frame =
        button->style()->sizeFromContents(QStyle::CT_ToolButton, &option, QSize(0, 0), button);
    return qMax(button->width(), button->minimumWidth()) - frame.width();
}

namespace {
// Writes the picture in the format named by suffix into file's descriptor.
bool write_image(const QString& suffix, const QImage& image, const OwnFile& file)
{
    // The descriptor stays open when this QFile goes, because the caller still has to sync it and
    // move the file.
    QFile out;
    if (!out.open(file.descriptor(), QIODevice::WriteOnly, QFileDevice::DontCloseHandle))
        return false;
    const QString format = suffix.toLower();
    // These two formats go through ImageMagick: the picture is saved as PNG in a temporary
    // directory, converted to a file with the wanted extension, and the bytes are copied into the
    // target. The directory is deleted with temp on every return.
    if (format == QLatin1String("svg") || format == QLatin1String("bmp")) {
        QTemporaryDir temp;
        if (!temp.isValid())
            return false;
        const QString png = temp.filePath(QStringLiteral("tmp.png"));
        const QString converted = temp.filePath(QStringLiteral("tmp.") + format);
        if (!image.save(png, "PNG"))
            return false;
        const bool ok = imageMagickApi().convertImage(png.toUtf8().constData(), converted.toUtf8().constData());
        QFile source(converted);
        if (!ok || !source.open(QIODevice::ReadOnly))
            return false;
        const QByteArray bytes = source.readAll();
        // A short write counts as failure, and the flush empties QFile's buffer so that the
        // caller's fsync covers all the bytes.
        return out.write(bytes) == bytes.size() && out.flush();
    }
    QImageWriter writer(&out, suffix.toLatin1());
    return writer.write(image) && out.flush();
}
} // namespace

// Returns 0 on success and -1 on failure. savedPath is set only on success and may be null; read
// it rather than path, since the free name found can differ.
int save_image_to_file(const QString& suffix, const QImage& image, const QString& path, QString* savedPath)
{
    // Written beside the target under a hidden name of its own, then given
    // the first free name from path on: no half picture under the final name,
    // and a file another writer put there meanwhile is never replaced.
    OwnFile part = OwnFile::createBeside(path);
    if (!part.isValid())
        return -1;
    // The order matters: the data is on disk before the file takes its visible name. A failure at
    // any step removes the partial file.
    if (!write_image(suffix, image, part) || ::fsync(part.descriptor()) != 0 || !part.moveToFreeName(path)) {
        part.remove();
        return -1;
    }
    if (savedPath)
        *savedPath = part.path();
    return 0;
}

QByteArray image_to_base64(const QImage& image)
{
    // A null image gives an empty array, which callers can test for.
    if (image.isNull()) {
        qInfo("QImage is empty and cannot be converted to Base64");
        return QByteArray();
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toBase64();
}

QPixmap rotate_pixmap(const QPixmap& pixmap, double angle)
{
    // The result keeps the original size, so corners turned beyond its edges are cut off, and
    // uncovered areas stay transparent.
    QPixmap result(pixmap.size());
    result.fill(Qt::transparent);
    QPainter painter(&result);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    const QPointF centre = QRectF(pixmap.rect()).center();
    // Painter transforms apply to the drawing in reverse order: the centre moves to the origin,
    // the picture turns there, then it moves back. Without the two shifts it would turn about its
    // top left corner.
    painter.translate(centre);
    painter.rotate(angle);
    painter.translate(-centre);
    painter.drawPixmap(0, 0, pixmap);
    return result;
}

QPixmap pixmap_with_opacity(const QPixmap& pixmap, double opacity)
{
    QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    // DestinationIn keeps the picture's own pixels and scales them by the alpha of the fill, so
    // the black itself never shows. An opacity of 0.5 gives alpha 127; the value must lie between
    // 0 and 1.
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.fillRect(image.rect(), QColor(0, 0, 0, int(opacity * 255)));
    painter.end();
    return QPixmap::fromImage(image);
}

void add_card_shadow(QWidget* card)
{
    auto* shadow = new QGraphicsDropShadowEffect(card);
    shadow->setOffset(0, 0);
    shadow->setColor(QColor(38, 78, 119, 127));
    shadow->setBlurRadius(12);
    // The widget takes ownership of the effect and deletes the one it had before, so a card cannot
    // carry this shadow and another effect together.
    card->setGraphicsEffect(shadow);
}

void add_panel_shadow(QWidget* panel)
{
    auto* shadow = new QGraphicsDropShadowEffect(panel);
    shadow->setOffset(0, 0);
    shadow->setColor(QColor(0, 0, 0, 64));
    shadow->setBlurRadius(15);
    panel->setGraphicsEffect(shadow);
}

void center_widget(QWidget* widget, QWidget* reference, bool mapToGlobal)
{
    if (!widget)
        return;
    QPoint target;
    if (!reference) {
        // The desktop: the virtual geometry of all screens, already global.
        if (QScreen* screen = QGuiApplication::primaryScreen())
            target = screen->virtualGeometry().center();
    } else {
        // Global coordinates suit a top-level window; the local ones suit a widget that is a child
        // of reference.
        target = mapToGlobal ? reference->mapToGlobal(reference->rect().center()) : reference->rect().center();
    }
    // Moves by the widget's current size, so size it first. A 100 by 40 widget has its centre at
    // (49, 19), and a target of (400, 300) puts its corner at (351, 281).
    widget->move(target - widget->rect().center());
}

void add_corner_badge(QWidget* widget, const QString& imagePath, const QSize& badgeSize)
{
    if (!widget)
        return;
    auto* badge = new QLabel(widget);
    badge->setFixedSize(badgeSize);
    badge->setStyleSheet(QStringLiteral("border-image:url(%1);background:transparent;").arg(imagePath));
    auto* layout = new QHBoxLayout(widget);
    layout->setSpacing(0);
    // The margins push the badge into the top right corner: a 200 by 100 widget with a 20 by 20
    // badge gets 180 on the left and 80 below. They are worked out once, so the widget needs its
    // final size by now, and it must not have a layout already.
    layout->setContentsMargins(widget->width() - badgeSize.width(), 0, 0, widget->height() - badgeSize.height());
    layout->addWidget(badge);
}

void close_child_dialogs(QWidget* window)
{
    if (!window)
        window = QApplication::activeWindow();
    if (!window)
        return;
    // Only direct children are looked at. deleteLater puts the deletion off until the event loop
    // runs, so the list is not changed by it during the loop.
    for (QObject* child : window->children()) {
        if (auto* dialog = qobject_cast<BaseDialog*>(child)) {
            dialog->close();
            dialog->deleteLater();
        }
    }
}

void connect_line_edit_edited(QObject* lineEdit, QObject* context, std::function<void(const QString&)> edited,
                              std::function<void()> focusOut)
{
    auto* edit = qobject_cast<QLineEdit*>(lineEdit);
    if (!edit)
        return;
    // The connections end when the receiver is destroyed, so pass a context whenever the callbacks
    // capture something that can die before the edit.
    QObject* receiver = context ? context : edit;
    // textEdited fires for the user's typing but not for setText, so code can fill the field
    // without calling edited.
    if (edited)
        QObject::connect(edit, &QLineEdit::textEdited, receiver, std::move(edited));
    if (focusOut) {
        // A plain QLineEdit has no such signal, so focusOut is then dropped silently.
        if (auto* stdEdit = qobject_cast<StdLineEdit*>(edit))
            QObject::connect(stdEdit, &StdLineEdit::sStdLineEditFocusOut, receiver, std::move(focusOut));
    }
}

// Lets a state machine swap the button's icon according to hover and checked state. With
// noCheckedHover set, one state serves for checked with and without hover; it shows checkedHover,
// and the checked icon is not used.
void install_icon_state_machine(QAbstractButton* button, bool noCheckedHover, const QIcon& normal,
                                const QIcon& hover, const QIcon& checked, const QIcon& checkedHover)
{
    if (!button)
        return;
    // Registered once per process. The converter lets code that reads the "machine" property take
    // it as a plain QObject pointer.
    static const bool registered = [] {
        qRegisterMetaType<QPointer<QStateMachine>>("QPointer<QStateMachine>");
        QMetaType::registerConverter<QPointer<QStateMachine>, QObject*>(
            [](const QPointer<QStateMachine>& p) -> QObject* { return p.data(); });
        return true;
    }();
    Q_UNUSED(registered)

    button->setCheckable(true);
    // Without this attribute the button gets no HoverEnter or HoverLeave events, and the hover
    // transitions would never fire.
    button->setAttribute(Qt::WA_Hover);
    auto* machine = new QStateMachine(button);
    auto makeState = [machine, button](const QIcon& icon) {
        auto* state = new QState(machine);
        state->assignProperty(button, "icon", icon);
        return state;
    };
    QState* normalState = makeState(normal);
    QState* hoverState = makeState(hover);
    QState* checkedHoverState = makeState(checkedHover);
    QState* checkedState = noCheckedHover ? checkedHoverState : makeState(checked);

    auto onEvent = [button](QState* from, QEvent::Type type, QState* to) {
        auto* t = new QEventTransition(button, type);
        t->setTargetState(to);
        from->addTransition(t);
    };
    auto onToggled = [button](QState* from, QState* to) {
        from->addTransition(button, &QAbstractButton::toggled, to);
    };

    onEvent(normalState, QEvent::HoverEnter, hoverState);
    onEvent(hoverState, QEvent::HoverLeave, normalState);
    if (noCheckedHover) {
        onToggled(normalState, checkedHoverState);
        onToggled(hoverState, checkedHoverState);
        onToggled(checkedHoverState, normalState);
    } else {
        // Toggling keeps the hover half of the state and hovering keeps the checked half, so a
        // click under the pointer goes from hover to checked hover and back.
        onToggled(hoverState, checkedHoverState);
        onToggled(normalState, checkedState);
        onToggled(checkedState, normalState);
        onEvent(checkedState, QEvent::HoverEnter, checkedHoverState);
        onEvent(checkedHoverState, QEvent::HoverLeave, checkedState);
        onToggled(checkedHoverState, hoverState);
    }

    // The machine begins in the unchecked state whatever the button holds, so it expects an
    // unchecked button.
    machine->setInitialState(normalState);
    machine->start();
    // Held as a QPointer, so a reader finds null instead of a dangling pointer if the machine is
    // deleted before the button.
    button->setProperty("machine", QVariant::fromValue(QPointer<QStateMachine>(machine)));
}
