#ifndef BGREMOVE_BATCH_RESULT_PREVIEW_H
#define BGREMOVE_BATCH_RESULT_PREVIEW_H

#include "widgets/stdwidget.h"

#include <QSize>
#include <QString>
#include <QStringList>

// The batch result grid of the cut-out working page. Only its interface is
// here yet: the grid, its cells and its job queue come later.
class Batch_result_preview : public StdWidget
{
    Q_OBJECT
public:
    explicit Batch_result_preview(QWidget* parent = nullptr);

    // Cells added but not yet handed to a cut-out.
    int undispatchedCount() const;
    // Whether Start must stay disabled for the current selection.
    bool isStartBlocked() const;

public slots:
    void onBatchAddImages(QStringList files);
    void onBatchRemoveInit(int callBackId, QString srcPath, bool isInit);
    void onBatchRemoveResultChange(int callBackId, QString srcPath, QString resultPath, int res, QString errorInfo);
    void onBatchUseMode(bool bClipType);
    void onBatchStartClicked();
    void onBatchCancleClicked();
    void onBatchChangeBg(QString fileName);
    void onBatchChangeColor(QString color);
    void onBatchChangeSize(QSize size);
    void onBatchExportImages();
    void onchangeExportState(int retCode, bool bCancel, QString destPath);
    void onShowLimit();
    void onReloadComplete();
    void onCheckedComplete(bool bChecked);
    void onFinishBatchChangeBg();
    void onReport();
    void onCloseThumbnail();

signals:
    void sDoRemoveBg(QString srcPath);
    void sBatchTryAgain(QString srcPath);
    void sCompletedCount(int count, int err = 0);
    void sBatchTotalCount(int count);
    void sAllComplete(int count);
    void sCheckedNumber(int count);
    void sExportCompleteProgress(int precent);
    void sExportComplete();
    void sFinishBatchBg();
    void sReport(QString errInfo);
    void sReUpload();
    void sShowLimit();
    void sCleanResult();

private slots:
    void onCleanResult();
};

#endif // BGREMOVE_BATCH_RESULT_PREVIEW_H
