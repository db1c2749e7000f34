/*
 * Stands in for the page around a board, so a test can check which slots were called, in what
 * order and with which values. The page owns one host widget, which turns its resize events into a
 * signal. Each slot appends its own name to a shared call log, some with arguments, and two also
 * keep their value in a separate list.
 */
#ifndef BOARDTESTPAGE_H
#define BOARDTESTPAGE_H

#include <QPointF>
#include <QResizeEvent>
#include <QStringList>
#include <QWidget>

// The child a board settles in; it reports its resizes like the pages' own widgets.
class BoardHostWidget : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;
signals:
    // The event is valid only while the signal is being delivered, so connect directly, not
    // queued.
    void resized(QResizeEvent* event);
protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        emit resized(event);
    }
};

// A page with the slots the cut-out workspace and the add-watermark tool
// offer a board; every call is written down in order.
class BoardTestPage : public QWidget
{
    Q_OBJECT
public:
    explicit BoardTestPage(const QString& boardName, QSize size = QSize(800, 600))
    {
        // No layout ties the two sizes together: resizing the page later leaves the host as it is.
        resize(size);
        host = new BoardHostWidget(this);
        host->setObjectName(boardName);
        host->resize(size);
    }
    // The anchor and word boundary match the whole slot name and ignore logged arguments:
    // "onshowLoading" counts both "onshowLoading 1" and "onshowLoading 0", while "onCrop" does not
    // count "onCropOK". Case matters, which keeps onExportProgress and onexportProgress apart.
    int count(const QString& name) const { return calls.filter(QRegExp("^" + QRegExp::escape(name) + "\\b")).size(); }

    BoardHostWidget* host = nullptr;
    QStringList calls;
    QStringList zoomTexts;
    // Entry n belongs to the nth "onAddImageComplete" in calls.
    QList<int> addResults;

signals:
    void parentSizeChange();

public slots:
    void onhideLoading() { calls << "onhideLoading"; }
    void onshowLoading(bool bNew) { calls << QStringLiteral("onshowLoading %1").arg(bNew); }
    void onAddImageComplete(int state) { calls << "onAddImageComplete"; addResults << state; }
    void onReloadEditImg() { calls << "onReloadEditImg"; }
    void onImageBoardRateString(QString zoom) { calls << "onImageBoardRateString"; zoomTexts << zoom; }
    void onchangeExportState(int retCode, bool, QString) { calls << QStringLiteral("onchangeExportState %1").arg(retCode); }
    void onBoardWheel(double, QPointF) { calls << "onBoardWheel"; }
    void onHandScroll(QPointF, QPointF) { calls << "onHandScroll"; }
    void onShiftHandScroll(int value) { calls << QStringLiteral("onShiftHandScroll %1").arg(value); }
    void onMergeChanged() { calls << "onMergeChanged"; }
    void onExportProgress(int) { calls << "onExportProgress"; }
    void onActiveTextItemChange() { calls << "onActiveTextItemChange"; }
    void onActiveImageItemChange() { calls << "onActiveImageItemChange"; }
    void onActiveNull() { calls << "onActiveNull"; }
    void onexportProgress(int) { calls << "onexportProgress"; }
    void onitemClose() { calls << "onitemClose"; }
    void onClickedIndexItem(int index, bool bPressed) { calls << QStringLiteral("onClickedIndexItem %1 %2").arg(index).arg(bPressed); }
    void onReplaceIndexItem(int sindex, int bindex) { calls << QStringLiteral("onReplaceIndexItem %1 %2").arg(sindex).arg(bindex); }
    void onCropOK() { calls << "onCropOK"; }
    void onCropCancle() { calls << "onCropCancle"; }
};

#endif // BOARDTESTPAGE_H
