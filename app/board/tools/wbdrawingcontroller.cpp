/*
 * Keeps the current stylus tool and brush settings in one shared object and reports changes by
 * signal. The tool slots lead to setStylusTool(), which records the last pen, marker or line tool
 * before switching; setLineWidthIndex() can also switch, straight to Pen. The tool starts unset
 * and becomes Selector when first read. The export counter has its own mutex, while the other
 * settings have no lock.
 */
#include "board/tools/wbdrawingcontroller.h"

#include <QMutexLocker>

WbDrawingController* WbDrawingController::instance()
{
    static WbDrawingController controller;
    return &controller;
}

bool WbDrawingController::isPaintToolNumber(int tool)
{
    return tool == Pen || tool == Marker || tool == Line || tool == FrameSelect
        || tool == CircleSelect;
}

// Narrower than isPaintToolNumber(): the frame and circle selection tools count as paint tools but
// are not offered as the tool to return to.
bool WbDrawingController::isRememberedPaintTool(int tool)
{
    return tool == Pen || tool == Marker || tool == Line;
}

// Settles the default silently; no stylusToolChanged() goes out for it.
void WbDrawingController::ensureTool()
{
    if (m_stylusTool == -1)
        m_stylusTool = Selector;
}

int WbDrawingController::currentStylusTool()
{
    ensureTool();
    return m_stylusTool;
}

bool WbDrawingController::isPaintTool()
{
    ensureTool();
    return isPaintToolNumber(m_stylusTool);
}

// With a pen width of 35, Pen gives 35.0 while Hand gives the fixed 20.0.
double WbDrawingController::penWidthForTool()
{
    ensureTool();
    return isPaintToolNumber(m_stylusTool) ? double(m_penWidth) : 20.0;
}

int WbDrawingController::exportCount()
{
    QMutexLocker lock(&m_exportMutex);
    return m_exportCount;
}

void WbDrawingController::setPenColors(const QString& fill, const QString& outline, int mode)
{
    m_fillColorName = fill;
    m_outlineColorName = outline;
    m_penColorMode = mode;
}

void WbDrawingController::increaseExportCount()
{
    QMutexLocker lock(&m_exportMutex);
    ++m_exportCount;
}

void WbDrawingController::decreaseExportCount()
{
    QMutexLocker lock(&m_exportMutex);
    --m_exportCount;
}

void WbDrawingController::resetExportCount()
{
    QMutexLocker lock(&m_exportMutex);
    m_exportCount = 0;
}

void WbDrawingController::setStylusTool(int tool)
{
    if (tool == m_stylusTool)
        return;
    const int old = m_stylusTool;
    // Going from Pen to Eraser to Hand leaves Pen remembered, because Eraser does not overwrite
    // it.
    if (isRememberedPaintTool(old))
        m_previousPaintTool = old;
    // The new tool is stored before the signals, so slots that ask for the current tool already
    // see it.
    m_stylusTool = tool;
    emit stylusToolChanged(tool, old);
    if (m_stylusTool != Selector)
        emit colorPaletteChanged();
}

void WbDrawingController::setLineWidthIndex(int index)
{
    ensureTool();
    const int tool = m_stylusTool;
    // Tools other than these four give way to Pen before the index is announced. The tool being
    // left is by this test not a remembered one, so m_previousPaintTool needs no update.
    if (tool != Pen && tool != Marker && tool != Selector && tool != Line) {
        m_stylusTool = Pen;
        emit stylusToolChanged(Pen, tool);
        emit colorPaletteChanged();
    }
    emit lineWidthIndexChanged(index);
}

void WbDrawingController::setColorIndex(int index)
{
    ensureTool();
    emit colorIndexChanged(index);
}

void WbDrawingController::setEraserWidthIndex(int index)
{
    Q_UNUSED(index)
    setStylusTool(Eraser);
}

// A slot called with false does nothing, so a button being unchecked cannot change the tool.
void WbDrawingController::selectIfChecked(bool checked, int tool)
{
    if (checked)
        setStylusTool(tool);
}

void WbDrawingController::penToolSelected(bool checked) { selectIfChecked(checked, Pen); }
void WbDrawingController::eraserToolSelected(bool checked) { selectIfChecked(checked, Eraser); }
void WbDrawingController::markerToolSelected(bool checked) { selectIfChecked(checked, Marker); }
void WbDrawingController::selectorToolSelected(bool checked) { selectIfChecked(checked, Selector); }
void WbDrawingController::playToolSelected(bool checked) { selectIfChecked(checked, Play); }
void WbDrawingController::handToolSelected(bool checked) { selectIfChecked(checked, Hand); }
void WbDrawingController::zoomInToolSelected(bool checked) { selectIfChecked(checked, ZoomIn); }
void WbDrawingController::zoomOutToolSelected(bool checked) { selectIfChecked(checked, ZoomOut); }
void WbDrawingController::pointerToolSelected(bool checked) { selectIfChecked(checked, Pointer); }
void WbDrawingController::lineToolSelected(bool checked) { selectIfChecked(checked, Line); }
void WbDrawingController::textToolSelected(bool checked) { selectIfChecked(checked, Text); }
void WbDrawingController::captureToolSelected(bool checked) { selectIfChecked(checked, Capture); }
