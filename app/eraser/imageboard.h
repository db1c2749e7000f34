#ifndef ERASER_IMAGEBOARD_H
#define ERASER_IMAGEBOARD_H

#include "backends/busyserviceretry.h"
#include "eraser/eraserequest.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFrame>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QPointer>
#include <QTemporaryDir>
#include <QThread>

class ImagePainter;
class LoadingWd;
class QUndoStack;
class RemoveImageMarkObject;

// The eraser's canvas: shows one image with zoom and pan, keeps the mark
// layer exactly over it, turns drags into pans, rectangles and lassos, and
// runs erases through its worker thread.
class ImageBoard : public QFrame
{
    Q_OBJECT
public:
    enum ToolMode { HandTool = 0, BrushTool = 1, RectTool = 2, LassoTool = 3 };

    explicit ImageBoard(QWidget* parent = nullptr);
    ~ImageBoard() override;

    bool loadImage(QString path);
    bool reloadImage() { return loadImage(imageFile); }
    QString imagePath() const { return imageFile; }
    QImage currentImage() const { return image; }
    QSize imageSize() const { return QSize(imageWidth, imageHeight); }

    // False, sending nothing, when no marks are drawn.
    bool erase(bool useSelfBuilt);
    void exportTo(QString path);

    void fitToView();
    void zoomIn();
    void zoomOut();
    double zoom() const { return scale; }
    QPoint offset() const { return QPoint(offsetX, offsetY); }

    void setHandMode();
    void setBrushMode();
    void setRectMode();
    // Not offered by the page; kept for the free-form area drag.
    void setLassoMode();
    void setPenWidth(int width);
    int tool() const { return toolMode; }

    bool hasMarks() const;
    bool hasResultOnly() const;
    bool canReset() const;
    void clearMarks();
    void clearUndoStack();
    bool marksDrawn() const;
    bool touched() const;
    void clearTouched();
    void setResultShown(bool shown);

    ImagePainter* painter() const { return layer; }
    QUndoStack* undoStack() const;
    bool isUsingSelfBuilt() const { return useSelfBuilt; }
    bool isErasePending() const { return pendingCallbackId != kNoRequest; }
    bool isExportPending() const { return exportPending; }
    QRect imageRect() const;

    bool viewOnly = false;

signals:
    void sRateString(QString strRate);
    void sRemoveMarkOk();
    void sCreateSuccess(QString filePath);
    void sCreateFailed(int errorCode);
    // An export could not be written (unwritable folder, failing format).
    void sExportFailed(QString filePath);
    void sRemoveMark(EraseRequest request);
    void sSaveRemoveMarkFile(QImage image, QString filePath);
    void sPrepareSource(QImage image, QString pngFile, qint64 pngFileSize);

public slots:
    void onRemoverCallbackId(int callbackId);
    void onSaveRemoveMarkFileSuccess(QString filePath);
    void onSaveRemoveMarkFileFailed(QString filePath);
    void onUpdateRemoveWatermarkResult(int callbackId, int errorCode, QString resultImgfile);
    void onUseImage(QImage pix);
    // A result decoded by the worker, with its copy at the shown size.
    void onEraseResult(int callbackId, int errorCode, QString resultImgfile, QImage result, QImage shown);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    static constexpr int kNoRequest = 1; // web request ids are never positive

    void requestErase();
    // errorCode: the refusal that asked for fresh keys (429 or 401).
    void onNeedProviderKeys(int errorCode);
    void requestProviderKeys();
    void onRetryEraser();
    void onKeysFailed(const QString& invalidSecret, int retryKind);
    void eraseFailed(int errorCode);
    void finishPendingExport();
    void recenter();
    void zoomBy(bool in);
    void panTo(const QPoint& pos);
    void finishAreaDrag(const QPoint& globalRelease);
    void clearSpinner();
    void rememberPngSource();
    QString unchangedPngSource() const;
    // False for a result that is not the one awaited.
    bool takeResult(int callbackId);
    void applyResult(const QImage& result);
    // The picture's size on screen, in device pixels.
    QSize shownSize() const;
    // The picture scaled to its size on screen, made once per picture and zoom.
    const QImage& shownCopy();
    void logEraseTime();

    ImagePainter* layer = nullptr;
    QString imageFile;
    // The loaded file while `image` still shows its pixels untouched.
    QString pngSource;
    qint64 pngSourceSize = 0;
    QDateTime pngSourceModified;
    QImage image;
    QImage scaledImage;
    qint64 scaledImageKey = 0;
    int offsetX = 0;
    int offsetY = 0;
    int imageWidth = 0;
    int imageHeight = 0;
    double scale = 1.0;
    bool exportPending = false;
    QString exportPath;
    int toolMode = BrushTool;
    bool pressed = false;
    QPoint lastPos;
    QPoint pressPos;
    QPoint currentPos;
    QList<QPoint> lassoPoints;
    int pendingCallbackId = kNoRequest;
    QTemporaryDir scratchDir;
    QThread workerThread;
    RemoveImageMarkObject* worker = nullptr;
    QPointer<LoadingWd> spinner;
    QElapsedTimer eraseTimer;
    // From the click to the result on screen, for the service log.
    bool eraseTimeToLog = false;
    bool useSelfBuilt = true;
    bool waitingForKeys = false;
    bool keysRefreshed = false;
    int keyWaitCode = 0;
    BusyServiceRetry busyRetry;
};

#endif // ERASER_IMAGEBOARD_H
