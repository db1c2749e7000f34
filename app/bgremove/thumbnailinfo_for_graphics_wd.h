#ifndef BGREMOVE_THUMBNAILINFO_FOR_GRAPHICS_WD_H
#define BGREMOVE_THUMBNAILINFO_FOR_GRAPHICS_WD_H

#include <QWidget>

namespace Ui {
class Thumbnailinfo_for_graphics_wd;
}
class QLabel;
class QToolButton;

// The dark layer over a batch result cell: a failure with its one action
// button, or the percentage of an export.
class Thumbnailinfo_for_graphics_wd : public QWidget
{
    Q_OBJECT
public:
    explicit Thumbnailinfo_for_graphics_wd(QWidget* parent = nullptr);
    ~Thumbnailinfo_for_graphics_wd() override;

    // Layouts: 0 retry in Mode II, 1 retry in Mode I, 2 and 5 report,
    // 6 no portrait (re-upload).
    void setFailure(int code, int layout);
    void showProgress(int percent);

    int shownLayout() const { return m_layout; }
    int shownCode() const { return m_code; }
    QLabel* titleLabel() const;
    QToolButton* actionButton() const;

signals:
    void sTyrAgain(bool isClipMode, bool isStart, bool bSendSig);
    void sTyrAgain(bool isClipMode, bool isStart);
    void sReport();
    void sReUpload();

public slots:
    void onTryAgain();

protected:
    void changeEvent(QEvent* event) override;

private:
    void applyFailure();
    void setButtonText(const QString& text);

    Ui::Thumbnailinfo_for_graphics_wd* ui;
    int m_layout = 0;
    int m_code = 0;
};

#endif // BGREMOVE_THUMBNAILINFO_FOR_GRAPHICS_WD_H
