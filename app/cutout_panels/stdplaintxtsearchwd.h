#ifndef CUTOUT_PANELS_STDPLAINTXTSEARCHWD_H
#define CUTOUT_PANELS_STDPLAINTXTSEARCHWD_H

#include <QMutex>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QVector>
#include <QWidget>

class BackgroundProducer;
class BubbleTipsWidget;
class PhotoListItem;
class QListWidget;
class QListWidgetItem;
struct PendingGeneration;

namespace Ui {
class StdPlainTxtSearchWd;
}

// The "Custom Background" box: a text prompt, a "Generate" button asking the
// attached producer for two backgrounds per press, and the result cells. It
// keeps the pending generations, shows their outcomes and failure dialogs,
// and hands a chosen finished image to the working page.
class StdPlainTxtSearchWd : public QWidget
{
    Q_OBJECT
public:
    explicit StdPlainTxtSearchWd(QWidget* parent = nullptr);
    ~StdPlainTxtSearchWd() override;

    // Drops pending generations, the prompt and the results; emits nothing.
    void clearAll();
    // Not owned. Without a producer "Generate" stays disabled.
    void setProducer(BackgroundProducer* producer);
    BackgroundProducer* producer() const;
    int pendingCount();

    // The image the prompt works on; written by the working page.
    QString sourcePath;

signals:
    void sPlainTxtItemClicked(QVariant var);
    void sGenBtnProcessing(bool bProcess);

public slots:
    void onPlainTextChange();
    void onClickedGenBtn();
    void DecidingReplaceBgResult(int errorCode, QString resultImgfile, QString errorInfo, int callbackid);
    void onItemSelected(PhotoListItem* item);

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void requestGeneration();
    void showFailure(PendingGeneration* pending, int errorCode, int callbackid);
    void retryGeneration(PendingGeneration* pending, int callbackid);
    void cancelGeneration(int callbackid);
    void finishIfIdle();
    void autoSelectResult(QListWidgetItem* item);
    QListWidgetItem* findResultItem(QListWidget* list, int callbackid) const;
    void removeResultRow(QListWidget* list, int row);
    void removeResultCell(int callbackid);
    void clearResultList();
    PendingGeneration* findPending(int callbackid);
    bool isPending(PendingGeneration* pending);
    void removePendingRequest(PendingGeneration* pending);
    void updateGenerateButton();
    void updateTexts();
    void fitListHeight();

    Ui::StdPlainTxtSearchWd* ui;
    BubbleTipsWidget* bubbleTips = nullptr;
    QString lastPrompt;
    QVector<PendingGeneration*> pendingRequests;
    QMutex mutex;
    PhotoListItem* selectedItem = nullptr;
    QPointer<BackgroundProducer> m_producer;
};

#endif // CUTOUT_PANELS_STDPLAINTXTSEARCHWD_H
