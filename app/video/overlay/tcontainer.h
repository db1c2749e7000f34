#ifndef VIDEO_OVERLAY_TCONTAINER_H
#define VIDEO_OVERLAY_TCONTAINER_H

#include "shell/settings/shapetype.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPolygonF>
#include <QVector>
#include <QWidget>

class QPainter;

// One movable item over a letterboxed picture: a region to erase (rectangle
// or polygon), a text or an image watermark. It keeps its widget geometry in
// display pixels and the same rectangle in source pixels. The hosting surface
// paints it through draw(); the item itself only handles input.
class TContainer : public QWidget
{
    Q_OBJECT
public:
    // Rectangle region.
    TContainer(QWidget* parent, int id, QPoint pos, QSize size, QSize sourceFrame, QSize displayFrame);
    // Polygon region; points in global screen coordinates.
    TContainer(QWidget* parent, int id, const QVector<QPoint>& points, QPoint pos, QSize size,
               QSize sourceFrame, QSize displayFrame);
    // Text watermark.
    TContainer(QWidget* parent, int id, const QString& text, const QFont& font, int fontSize,
               QSize sourceFrame, QSize displayFrame);
    // Image watermark.
    TContainer(QWidget* parent, int id, const QString& imagePath, QSize sourceFrame, QSize displayFrame);
    // A parentless copy (undo snapshots of the image eraser).
    TContainer(const TContainer& other);
    ~TContainer() override;

    TContainer& operator=(const TContainer&) = delete;

    void draw(QPainter* painter);
    QRect sourceRect(bool clamp) const;
    QPolygonF scaledPolygon() const;
    // Source pixels of an image item and the picture loaded for that size.
    QRect imageSourceRect(QImage* loaded = nullptr) const;
    void mapToSource(QPoint pos, QSize size, QSize sourceFrame, QSize displayFrame);
    void updateDisplaySize(QSize displayFrame);
    void activate();
    void clearFocusMark();
    void setFilled(bool on) { filled = on; }
    void setDeleteSelf(bool on) { deleteSelf = on; }
    void relayoutText();

    // The image as an overlay record would carry it: a text item that was
    // never painted renders its text now.
    QImage overlayImage() const;

    bool isFocused() const { return focused; }
    bool isFilled() const { return filled; }
    bool isResizable() const { return resizable; }
    int dragZone() const { return dragMode; }
    int itemTransparency() const { return transparency; }
    QString itemText() const { return text; }
    QFont itemFont() const { return font; }
    int itemFontSize() const { return fontSize; }
    QColor itemColor() const { return color; }
    QString itemImagePath() const { return imagePath; }
    QImage itemImage() const { return image; }
    double sourceScale() const { return scale; }
    QPoint sourcePosition() const { return sourcePos; }
    QSize sourceItemSize() const { return sourceSize; }
    QSize sourceFrameSize() const { return sourceFrame; }
    QSize displayFrameSize() const { return displayFrame; }
    QPoint lastMappedPos() const { return mappedPos; }
    QSize lastMappedSize() const { return mappedSize; }
    QVector<QPoint> globalPoints() const { return points; }
    QVector<QPoint> surfacePoints() const { return parentPoints; }

    // Hit test at a point in the surface's coordinates: sets the drag zone and
    // the cursor; -1 for the close button, 0 otherwise.
    int hitTest(const QPoint& surfacePoint, bool pressed);

    static void resetCascade();

    int itemId = 0;
    ShapeType shapeType = ShapeRectangle;
    QPoint recordedPos;
    QSize recordedSize;
    QSize recordedSourceFrame;
    QSize recordedDisplayFrame;

public slots:
    void on_Controls_Opacity(int nId, int nOpacity);
    void on_Controls_Text(int nId, QString text);
    void on_Controls_Font(int nId, QFont font);
    void on_Controls_FontSize(int nId, int nFontSize);
    void on_Controls_FontColor(int nId, QColor color);

signals:
    void sFocusTextEdit(int nId);
    void sDeleteMe(TContainer*);
    void sNoNeedDelete(TContainer*);
    void sWidgetValue(int nId, ShapeType nType, double scaled, int opacity);
    void sResize(int nId, QPoint p, QSize sz, QSize vsz, QSize ssz);
    void sMovePos(int nId, QPoint p);
    // Its text, font, size, colour or opacity was changed from the panel.
    void sEdited();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void init(QWidget* parent, int id, QSize sourceFrame, QSize displayFrame);
    void recordGeometry(QPoint pos, QSize size);
    void connectControls();
    void placeCentred(QSize displaySize);
    void mapPolygonPoints();
    void shiftPolygon();
    void rescalePolygon(double oldK, int oldOffset, bool oldHorizontal);
    QSize paintedSize() const;
    QSize laidOutTextSize() const;
    void layoutText(bool keepInPicture);
    QRect surfaceRect() const;
    QRect keepingRect() const;
    QPoint placeInside(const QRect& area) const;
    void renderText();
    QImage textImage() const;
    void requestDelete();
    void repaintSurface();
    void dragMove(const QPoint& globalPos);
    void dragResize(const QPoint& globalPos, const QPoint& localPos);
    void applyKeyGeometry(const QRect& geometry);
    void publish();

    int dragMode = 0;
    QPoint pressOffset;
    bool focused = false;
    bool filled = false;
    QWidget* owner = nullptr;
    bool resizable = false;
    QSize sourceFrame;
    QSize displayFrame;
    QPoint sourcePos;
    QSize sourceSize;
    double scale = 1.0;
    QVector<QPoint> points;
    QVector<QPoint> localPoints;
    QVector<QPoint> parentPoints;
    int transparency = 0;
    QString text;
    QFont font;
    int fontSize = 0;
    QColor color = Qt::black;
    QString imagePath;
    int scalePercent = 100;
    QImage image;
    int hitResult = 0;
    bool deleteSelf = true;
    QSize mappedSize;
    QPoint mappedPos;
    bool changed = false;
    QPoint lastPos;
    QSize lastSize;
    QSize lastSourceFrame;
    QSize lastDisplayFrame;
};

#endif // VIDEO_OVERLAY_TCONTAINER_H
