/*
 * Declares the single object that holds the stylus tool, the pen settings and a count of exports
 * for the whole process. Tool changes and index changes are announced by signals, whereas the
 * plain setters for width, brush mode, colours and board controller store the value silently, so
 * readers have to ask again.
 */
#ifndef WBDRAWINGCONTROLLER_H
#define WBDRAWINGCONTROLLER_H

#include <QMutex>
#include <QObject>
#include <QString>

class WbBoardController;

// The process-wide stylus tool and brush settings every board reads.
class WbDrawingController : public QObject
{
    Q_OBJECT
public:
    // Tools travel through the signals and slots as plain int, so these numbers are what receivers
    // compare with.
    enum StylusTool {
        Pen = 0,
        Eraser = 1,
        Marker = 2,
        Selector = 3,
        Play = 4,
        Hand = 5,
        ZoomIn = 6,
        ZoomOut = 7,
        Pointer = 8,
        Line = 9,
        Text = 10,
        Capture = 11,
        FrameSelect = 12,
        CircleSelect = 13,
        MattingCrop = 14,
        MattingCropMode = 15,
    };

    static WbDrawingController* instance();

    // Not const, because the first read may turn the unset tool into Selector.
    int currentStylusTool();
    bool isPaintTool();
    double penWidthForTool();
    int previousPaintTool() const { return m_previousPaintTool; }
    int brushMode() const { return m_brushMode; }
    QString fillColorName() const { return m_fillColorName; }
    QString outlineColorName() const { return m_outlineColorName; }
    int penColorMode() const { return m_penColorMode; }
    int penWidth() const { return m_penWidth; }
    WbBoardController* boardController() const { return m_boardController; }
    int exportCount();

    void setPenWidth(int width) { m_penWidth = width; }
    void setBrushMode(int mode) { m_brushMode = mode; }
    void setPenColors(const QString& fill, const QString& outline, int mode);
    void setBoardController(WbBoardController* board) { m_boardController = board; }
    void increaseExportCount();
    void decreaseExportCount();
    void resetExportCount();

    static bool isPaintToolNumber(int tool);

public slots:
    void setStylusTool(int tool);
    void setLineWidthIndex(int index);
    void setColorIndex(int index);
    void setEraserWidthIndex(int index);

private slots:
    void penToolSelected(bool checked);
    void eraserToolSelected(bool checked);
    void markerToolSelected(bool checked);
    void selectorToolSelected(bool checked);
    void playToolSelected(bool checked);
    void handToolSelected(bool checked);
    void zoomInToolSelected(bool checked);
    void zoomOutToolSelected(bool checked);
    void pointerToolSelected(bool checked);
    void lineToolSelected(bool checked);
    void textToolSelected(bool checked);
    void captureToolSelected(bool checked);

signals:
    // previousTool is -1 when the tool had not been settled before the change.
    void stylusToolChanged(int tool, int previousTool = -1);
    void colorPaletteChanged();
    void lineWidthIndexChanged(int index);
    void colorIndexChanged(int index);

private:
    WbDrawingController() = default;
    void ensureTool();
    void selectIfChecked(bool checked, int tool);
    static bool isRememberedPaintTool(int tool);

    // -1 means no tool has been chosen or read yet.
    int m_stylusTool = -1;
    // Stays -1 until a pen, marker or line tool has been left for another one.
    int m_previousPaintTool = -1;
    // Borrowed: this class stores and returns the pointer but does not delete it.
    WbBoardController* m_boardController = nullptr;
    int m_penWidth = 20;
    QString m_fillColorName;
    QString m_outlineColorName;
    int m_penColorMode = 1;
    int m_brushMode = 0;
    // Guards m_exportCount alone, so the count may be changed from several threads.
    QMutex m_exportMutex;
    int m_exportCount = 0;
};

#endif // WBDRAWINGCONTROLLER_H
