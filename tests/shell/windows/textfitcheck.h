#ifndef TESTS_WINDOWS_TEXTFITCHECK_H
#define TESTS_WINDOWS_TEXTFITCHECK_H

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QStyleOptionToolButton>
#include <QTextDocument>
#include <QTextLayout>
#include <QToolButton>
#include <QWidget>
#include <QtMath>

#include "shell/widgets/elidedlabel.h"

// Finds texts that do not fit where they are drawn: a label or button whose
// text (measured in its own font) is larger than the rectangle it is drawn
// in, a text that reaches outside a parent (and is cut there), and a text
// with a widget drawn over it. Measures with font metrics against geometry,
// so it works offscreen.
class TextFitCheck
{
public:
    // Checks every visible label and button below root; returns one line per fault.
    // With a folder, each fault also leaves a picture of the widget's
    // surroundings there (set TEXTFIT_SHOTS to look at what was found).
    void setShotFolder(const QString &folder) { m_shotFolder = folder; }

    QStringList check(QWidget *root) const
    {
        QStringList faults;
        const auto found = [this, &faults](QWidget *widget, const QString &fault) {
            if (!faults.contains(fault))
                shoot(widget, fault);
            faults << fault;
        };
        QList<QWidget *> widgets = root->findChildren<QWidget *>();
        widgets.prepend(root);
        for (QWidget *widget : widgets) {
            if (!widget->isVisible() || ignored(widget))
                continue;
            const QString shape = shapeFault(widget);
            if (!shape.isEmpty()) {
                found(widget, describe(widget, textOf(widget)) + shape);
                continue;
            }
            Measure m;
            if (!measure(widget, &m))
                continue;
            const QString text = textOf(widget);
            // Across: the text stays in the contents (inside padding and border).
            // Down: its ink stays in the widget, which is where painting is cut.
            const bool tooWide = m.text.left() < m.area.left() - kSlack || m.text.right() > m.area.right() + kSlack;
            // Several lines need their whole line boxes: glyph ink alone lets
            // a third line pass that is cut at both ends. A label is cut at
            // its own edges, so there a last line's descenders go with any
            // overflow; a button's text may reach into its padding.
            const int lineSpacing = widget->fontMetrics().lineSpacing();
            const bool severalLines = m.text.height() > 1.5 * lineSpacing;
            const int boxSlack = qobject_cast<QLabel *>(widget) ? kSlack : lineSpacing / 4;
            const bool tooTall = m.ink.top() < -kSlack || m.ink.bottom() > widget->height() - 1 + kSlack
                                 || (severalLines && m.text.height() > widget->height() + boxSlack);
            if (tooWide || tooTall) {
                found(widget, describe(widget, text)
                                  + QStringLiteral(" needs %1x%2, has %3x%4")
                                        .arg(m.text.width()).arg(m.ink.height())
                                        .arg(m.area.width()).arg(widget->height()));
                continue;
            }
            const QRect drawn(m.text.left(), m.ink.top(), m.text.width(), m.ink.height());
            const QString cut = cutByAncestor(widget, drawn);
            if (!cut.isEmpty()) {
                found(widget, describe(widget, text) + QStringLiteral(" is cut by ") + cut);
                continue;
            }
            const QString cover = coveredBy(widget, drawn);
            if (!cover.isEmpty())
                found(widget, describe(widget, text) + QStringLiteral(" lies under ") + cover);
        }
        return faults;
    }

private:
    static constexpr int kSlack = 1;
    QString m_shotFolder;
    mutable QSet<QString> m_shot;

    // A picture of the widget with its parent and grandparent, once per fault.
    void shoot(QWidget *widget, const QString &fault) const
    {
        if (m_shotFolder.isEmpty() || m_shot.contains(fault))
            return;
        m_shot.insert(fault);
        QWidget *context = widget;
        for (int i = 0; i < 2 && context->parentWidget() && !context->isWindow(); ++i)
            context = context->parentWidget();
        QDir().mkpath(m_shotFolder);
        context->grab().save(QStringLiteral("%1/%2-%3.png")
                                 .arg(m_shotFolder)
                                 .arg(m_shot.size(), 3, 10, QLatin1Char('0'))
                                 .arg(nameOf(widget)));
    }

    // Texts the program itself cut: a word broken with a hyphen it put in
    // ("Backgroun\n-d"), or a fixed text shown with "…" in place of letters.
    static QString shapeFault(QWidget *widget)
    {
        if (auto *elided = qobject_cast<ElidedLabel *>(widget))
            return elided->isElided() ? QStringLiteral(" is elided") : QString();
        const QString text = textOf(widget);
        if (text.contains(QLatin1String("\n-")))
            return QStringLiteral(" is hyphenated inside a word");
        // A tool tip with the whole text is where a long user text may go on.
        if (text.contains(QChar(0x2026)) && widget->toolTip().isEmpty())
            return QStringLiteral(" is elided");
        return {};
    }

    static bool ignored(QWidget *widget)
    {
        // Qt's own item views and editors draw their texts elsewhere.
        for (QWidget *w = widget; w; w = w->parentWidget()) {
            const QByteArray name = w->metaObject()->className();
            if (name == "QComboBox" || name == "QCalendarWidget" || name == "QMenu")
                return true;
        }
        return false;
    }

    static QString textOf(QWidget *widget)
    {
        if (auto *label = qobject_cast<QLabel *>(widget))
            return label->text();
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            return button->text();
        // An empty field shows its placeholder.
        if (auto *edit = qobject_cast<QLineEdit *>(widget))
            return edit->text().isEmpty() ? edit->placeholderText() : QString();
        return {};
    }

    static QString nameOf(const QWidget *w)
    {
        return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
    }

    static QString describe(QWidget *widget, const QString &text)
    {
        QStringList path;
        for (QWidget *w = widget; w; w = w->parentWidget()) {
            path.prepend(nameOf(w));
            if (w->isWindow())
                break;
        }
        QString shown = text;
        shown.replace(QLatin1Char('\n'), QLatin1String("\\n"));
        return path.join(QLatin1Char('/')) + QStringLiteral(" \"") + shown + QLatin1Char('"');
    }

    // Where a text is drawn, in the widget's coordinates: its line boxes, the
    // ink of its glyphs (line boxes hold room that glyphs rarely use), and
    // the area the text has to stay within.
    struct Measure
    {
        QRect text;
        QRect ink;
        QRect area;
    };

    // The ink of one line relative to the top of its line box, and the box's
    // height. Painted for real, so glyphs from a fallback font (CJK) count
    // as they are drawn.
    static QRectF lineInk(const QFont &font, const QString &line, qreal *lineHeight)
    {
        QTextLayout layout(line, font);
        layout.beginLayout();
        QTextLine textLine = layout.createLine();
        textLine.setLineWidth(1e6);
        layout.endLayout();
        *lineHeight = textLine.height();
        const int h = qCeil(textLine.height());
        QImage image(qCeil(textLine.naturalTextWidth()) + 8, 3 * h, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            layout.draw(&painter, QPointF(4, h));
        }
        int top = -1;
        int bottom = -1;
        for (int y = 0; y < image.height(); ++y) {
            const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                if (qAlpha(row[x]) > 64) {
                    if (top < 0)
                        top = y;
                    bottom = y;
                    break;
                }
            }
        }
        if (top < 0)
            return {};
        return QRectF(0, top - h, image.width(), bottom - top + 1);
    }

    // The ink of lines laid out in box, first line at its top, last at its bottom.
    static QRect inkOf(const QFont &font, const QString &text, const QRect &box)
    {
        const QStringList lines = text.split(QLatin1Char('\n'));
        qreal firstHeight = 0;
        qreal lastHeight = 0;
        const QRectF first = lineInk(font, lines.first(), &firstHeight);
        const QRectF last = lineInk(font, lines.last(), &lastHeight);
        if (first.isNull() || last.isNull())
            return box;
        const int top = box.top() + qFloor(first.top());
        const int bottom = qCeil(box.bottom() + 1 - lastHeight + last.bottom()) - 1;
        return QRect(QPoint(box.left(), top), QPoint(box.right(), bottom));
    }

    static bool measure(QWidget *widget, Measure *m)
    {
        if (auto *label = qobject_cast<QLabel *>(widget))
            return measureLabel(label, m);
        if (auto *tool = qobject_cast<QToolButton *>(widget))
            return measureToolButton(tool, m);
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            return measureButton(button, m);
        if (auto *edit = qobject_cast<QLineEdit *>(widget))
            return measurePlaceholder(edit, m);
        return false;
    }

    // The placeholder of an empty field, in the room the style and the
    // field's text margins leave it (an icon inside takes its room there).
    static bool measurePlaceholder(QLineEdit *edit, Measure *m)
    {
        const QString text = textOf(edit);
        if (text.trimmed().isEmpty())
            return false;
        QStyleOptionFrame option;
        option.initFrom(edit);
        option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
        m->area = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit).marginsRemoved(edit->textMargins());
        const QSize size(edit->fontMetrics().horizontalAdvance(text), edit->fontMetrics().height());
        m->text = QStyle::alignedRect(edit->layoutDirection(), QStyle::visualAlignment(edit->layoutDirection(), edit->alignment()),
                                      size, m->area);
        m->ink = inkOf(edit->font(), text, m->text);
        return true;
    }

    static bool isRichText(const QLabel *label)
    {
        return label->textFormat() == Qt::RichText
               || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
    }

    static QRect labelContents(const QLabel *label)
    {
        const int margin = label->margin();
        QRect cr = label->contentsRect().adjusted(margin, margin, -margin, -margin);
        int indent = label->indent();
        if (indent < 0 && label->frameWidth() > 0)
            indent = label->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2;
        if (indent > 0) {
            const Qt::Alignment align = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
            if (align & Qt::AlignLeft)
                cr.setLeft(cr.left() + indent);
            if (align & Qt::AlignRight)
                cr.setRight(cr.right() - indent);
            if (align & Qt::AlignTop)
                cr.setTop(cr.top() + indent);
            if (align & Qt::AlignBottom)
                cr.setBottom(cr.bottom() - indent);
        }
        return cr;
    }

    static bool measureLabel(QLabel *label, Measure *m)
    {
        const QString text = label->text();
        // An eliding label shows what fits with "…" (and the rest as its tool tip).
        if (text.trimmed().isEmpty() || !label->pixmap(Qt::ReturnByValue).isNull() || label->inherits("ElidedLabel"))
            return false;
        m->area = labelContents(label);
        if (isRichText(label)) {
            QTextDocument doc;
            doc.setDefaultFont(label->font());
            doc.setDocumentMargin(0);
            doc.setHtml(text);
            if (label->wordWrap())
                doc.setTextWidth(m->area.width());
            const QSize size(qCeil(doc.idealWidth()), qCeil(doc.size().height()));
            m->text = QStyle::alignedRect(label->layoutDirection(), label->alignment(), size, m->area);
            m->ink = m->text;
            return true;
        }
        int flags = int(label->alignment()) | Qt::TextExpandTabs;
        if (label->wordWrap())
            flags |= Qt::TextWordWrap;
        const QFontMetrics fm = label->fontMetrics();
        m->text = fm.boundingRect(m->area, flags, text);
        m->ink = inkOf(label->font(), text, m->text);
        return true;
    }

    static Qt::Alignment buttonAlignment(const QAbstractButton *button)
    {
        // A style sheet's text-align moves the text; Qt reads no other source for it.
        static const QRegularExpression left(QStringLiteral("text-align\\s*:\\s*left"));
        for (const QWidget *w = button; w; w = w->parentWidget()) {
            if (left.match(w->styleSheet()).hasMatch())
                return Qt::AlignLeft | Qt::AlignVCenter;
        }
        return Qt::AlignCenter;
    }

    static bool measureButton(QAbstractButton *button, Measure *m)
    {
        const QString text = button->text();
        if (text.trimmed().isEmpty())
            return false;
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = text;
        option.icon = button->icon();
        option.iconSize = button->iconSize();
        QStyle::SubElement element = QStyle::SE_PushButtonContents;
        Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter;
        if (qobject_cast<QCheckBox *>(button)) {
            element = QStyle::SE_CheckBoxContents;
        } else if (qobject_cast<QRadioButton *>(button)) {
            element = QStyle::SE_RadioButtonContents;
        } else {
            align = buttonAlignment(button);
            if (auto *push = qobject_cast<QPushButton *>(button)) {
                if (push->isFlat())
                    option.features |= QStyleOptionButton::Flat;
                if (push->menu())
                    option.features |= QStyleOptionButton::HasMenu;
            }
        }
        m->area = button->style()->subElementRect(element, &option, button);
        const QFontMetrics fm = button->fontMetrics();
        const QSize textSize = fm.size(Qt::TextShowMnemonic, text);
        int width = textSize.width();
        const bool iconBeside = !button->icon().isNull() && element == QStyle::SE_PushButtonContents;
        if (iconBeside)
            width += button->iconSize().width() + 4;
        m->text = QStyle::alignedRect(button->layoutDirection(), align, QSize(width, textSize.height()), m->area);
        if (iconBeside)
            m->text.setLeft(m->text.left() + button->iconSize().width() + 4);
        m->ink = inkOf(button->font(), text, m->text);
        return true;
    }

    static bool measureToolButton(QToolButton *button, Measure *m)
    {
        const QString text = button->text();
        // An icon-only button shows its text when it has no icon.
        const bool hasIcon = !button->icon().isNull();
        if (text.trimmed().isEmpty() || (hasIcon && button->toolButtonStyle() == Qt::ToolButtonIconOnly))
            return false;
        // The frame the style puts around empty contents is what the text cannot use.
        QStyleOptionToolButton option;
        option.initFrom(button);
        option.toolButtonStyle = button->toolButtonStyle();
        option.subControls = QStyle::SC_ToolButton;
        const QSize frame = button->style()->sizeFromContents(QStyle::CT_ToolButton, &option, QSize(0, 0), button);
        m->area = button->rect().adjusted(frame.width() / 2, frame.height() / 2, -(frame.width() - frame.width() / 2),
                                          -(frame.height() - frame.height() / 2));
        const QFontMetrics fm = button->fontMetrics();
        const QSize textSize = fm.size(Qt::TextShowMnemonic, text);
        // Under an icon the text sits at the bottom; without one, in the middle.
        const bool underIcon = hasIcon && button->toolButtonStyle() != Qt::ToolButtonTextOnly;
        const Qt::Alignment align = underIcon ? Qt::AlignHCenter | Qt::AlignBottom : Qt::AlignCenter;
        m->text = QStyle::alignedRect(button->layoutDirection(), align, textSize, m->area);
        m->ink = inkOf(button->font(), text, m->text);
        return true;
    }

    // The first ancestor (up to the window or a scroll area's viewport,
    // whose contents may be larger) that the text reaches outside of.
    static QString cutByAncestor(QWidget *widget, const QRect &textRect)
    {
        QRect rect = textRect.adjusted(kSlack, kSlack, -kSlack, -kSlack);
        for (QWidget *w = widget; w && !w->isWindow(); w = w->parentWidget()) {
            QWidget *parent = w->parentWidget();
            rect.translate(w->pos());
            if (!parent)
                break;
            if (auto *area = qobject_cast<QAbstractScrollArea *>(parent->parentWidget())) {
                if (area->viewport() == parent)
                    break;
            }
            if (!parent->rect().contains(rect))
                return nameOf(parent);
        }
        return {};
    }

    // A visible widget drawn over the text: a child of the widget itself or
    // a later sibling (siblings paint in creation order).
    static QString coveredBy(QWidget *widget, const QRect &textRect)
    {
        for (QWidget *child : widget->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
            if (child->isVisible() && child->geometry().intersects(textRect))
                return nameOf(child);
        }
        QWidget *parent = widget->parentWidget();
        if (!parent || widget->isWindow())
            return {};
        const QRect inParent = textRect.translated(widget->pos());
        const QObjectList siblings = parent->children();
        for (int i = siblings.indexOf(widget) + 1; i < siblings.size(); ++i) {
            auto *sibling = qobject_cast<QWidget *>(siblings.at(i));
            if (sibling && sibling->isVisible() && !sibling->isWindow() && sibling->geometry().intersects(inParent))
                return nameOf(sibling);
        }
        return {};
    }
};

#endif // TESTS_WINDOWS_TEXTFITCHECK_H
