#ifndef SHELL_NEWLOADINGWD_H
#define SHELL_NEWLOADINGWD_H

#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;
class QStackedWidget;
class QTimer;
class StdLoading;

// The progress overlay of the background-removal workspace, centred on its
// parent. Types: 0 simulated upload then processing (with Cancel after a
// while and an optional "Boost Speed"), 1 plain upload message, 2 the
// caller's message, 3 real upload progress, 4 real processing progress with
// memory notes.
class NewLoadingWd : public QWidget
{
    Q_OBJECT
public:
    // Timer intervals in ms; tests shorten them before building an overlay.
    struct Intervals
    {
        int uploadTick = 1000;
        int cancelDelay = 15000;
        int noteSwap = 6000;
        int boostHideDelay = 10;
    };
    static void setIntervals(const Intervals& intervals);
    static Intervals intervals();

    NewLoadingWd(QWidget* parent, int type, bool boostOffered, const QString& srcPath, const QString& text);

    void setBoostVisible(bool visible);
    // A job that uploads nothing: the processing view at once, without the
    // upload count (type 0 only).
    void skipUpload();
    int type() const { return m_type; }
    QString srcPath() const { return m_srcPath; }

signals:
    void sRemoveBgFileCancel();
    void sRemoveBgFileBoost();

public slots:
    void onUploadProgress(int percent);

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    enum class LabelKind { Percent, UploadMessage, CallerMessage, Hint, Boost };

    void buildForm();
    void showPercentView();
    void useDarkPanel();
    void onUploadTick();
    void enterProcessingView(bool boostOffered);
    void onCancelTimeout();
    void onBoostClicked();
    QString cancelAnchor() const;
    QString hintText() const;
    void applyLabelText();
    void applyNoteText();

    // Form
    QStackedWidget* m_stacked = nullptr;
    QWidget* m_background = nullptr;
    QWidget* m_loadingWidget = nullptr;
    StdLoading* m_spinner = nullptr;
    QWidget* m_contentWidget = nullptr;
    QLabel* m_label = nullptr;
    QWidget* m_boostWidget = nullptr;
    QPushButton* m_boostBtn = nullptr;
    QWidget* m_noteWidget = nullptr;
    QLabel* m_note = nullptr;

    bool m_boostOffered = false;
    QTimer* m_cancelTimer = nullptr;
    QString m_srcPath;
    int m_progress = 0;
    int m_ticks = 0;
    int m_type = 0;

    // What the label shows, so a language change can say it again.
    LabelKind m_labelKind = LabelKind::Percent;
    int m_shownPercent = 0;
    QString m_callerText;
    int m_noteKind = 0; // 0 none, 1 low GPU memory, 2 high memory usage
    QTimer* m_uploadTimer = nullptr;
};

#endif // SHELL_NEWLOADINGWD_H
