#ifndef SHELL_SHELL_UTILS_H
#define SHELL_SHELL_UTILS_H

#include <QByteArray>
#include <QFont>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

#include <functional>

class QAbstractButton;
class QObject;
class QToolButton;
class QWidget;

// Image, text and widget functions shared by the tool pages. None keeps state.

// Breaks text into lines of at most width pixels, "\n" between them.
QString wrap_text_to_width(const QString& text, const QFont& font, int width);
// Splits words wider than width; each continuation starts with "-".
QString break_long_words(const QString& text, const QFont& font, int width);
// The width a tool button's style leaves for its text (at least its minimum width).
int tool_button_text_room(const QToolButton* button);

// Writes image in the format named by suffix ("svg" and "bmp" go through
// MagickWand) under path, or the first free numbered name of it when path is
// taken by the time the picture is written: never a partial target, never
// over anything found there. 0 on success (savedPath, when given, receives
// the name written), -1 on failure.
int save_image_to_file(const QString& suffix, const QImage& image, const QString& path,
                       QString* savedPath = nullptr);
QByteArray image_to_base64(const QImage& image);

QPixmap rotate_pixmap(const QPixmap& pixmap, double angle);
QPixmap pixmap_with_opacity(const QPixmap& pixmap, double opacity);

// Centres widget on reference (the desktop when null); mapToGlobal for top-level widgets.
void center_widget(QWidget* widget, QWidget* reference, bool mapToGlobal);
// The dialog card's drop shadow: offset (0,0), rgb(38,78,119) at alpha 127, blur 12.
void add_card_shadow(QWidget* card);
// The soft grey shadow of a floating panel or pop-up list.
void add_panel_shadow(QWidget* panel);
void add_corner_badge(QWidget* widget, const QString& imagePath, const QSize& badgeSize);
// Closes and deletes the BaseDialog children of window (the active window when null).
void close_child_dialogs(QWidget* window = nullptr);
void connect_line_edit_edited(QObject* lineEdit, QObject* context, std::function<void(const QString&)> edited,
                              std::function<void()> focusOut);
// Swaps the button's icon on hover and check; the machine is kept in the
// button's "machine" property as a QPointer<QStateMachine>.
void install_icon_state_machine(QAbstractButton* button, bool noCheckedHover, const QIcon& normal,
                                const QIcon& hover, const QIcon& checked, const QIcon& checkedHover);

#endif // SHELL_SHELL_UTILS_H
