#include "bgremove/batch_result_preview.h"

Batch_result_preview::Batch_result_preview(QWidget* parent)
    : StdWidget(parent)
{
    connect(this, &Batch_result_preview::sCleanResult, this, &Batch_result_preview::onCleanResult);
    connect(this, &Batch_result_preview::sShowLimit, this, &Batch_result_preview::onShowLimit);
}

int Batch_result_preview::undispatchedCount() const { return 0; }
bool Batch_result_preview::isStartBlocked() const { return true; }

void Batch_result_preview::onBatchAddImages(QStringList) {}
void Batch_result_preview::onBatchRemoveInit(int, QString, bool) {}
void Batch_result_preview::onBatchRemoveResultChange(int, QString, QString, int, QString) {}
void Batch_result_preview::onBatchUseMode(bool) {}
void Batch_result_preview::onBatchStartClicked() {}
void Batch_result_preview::onBatchCancleClicked() {}
void Batch_result_preview::onBatchChangeBg(QString) {}
void Batch_result_preview::onBatchChangeColor(QString) {}
void Batch_result_preview::onBatchChangeSize(QSize) {}
void Batch_result_preview::onBatchExportImages() {}
void Batch_result_preview::onchangeExportState(int, bool, QString) {}
void Batch_result_preview::onShowLimit() {}
void Batch_result_preview::onReloadComplete() {}
void Batch_result_preview::onCheckedComplete(bool) {}
void Batch_result_preview::onFinishBatchChangeBg() {}
void Batch_result_preview::onReport() {}
void Batch_result_preview::onCloseThumbnail() {}
void Batch_result_preview::onCleanResult() {}
