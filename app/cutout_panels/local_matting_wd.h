/*
 * Declares a panel that keeps its crop state in one flag, m_crop, and passes clicks on through
 * signals instead of acting on them. Callers read the flag with isCropActive(); the flag has no
 * public setter, so outside code can affect it only through the panel's own methods.
 */
#ifndef CUTOUT_PANELS_LOCAL_MATTING_WD_H
#define CUTOUT_PANELS_LOCAL_MATTING_WD_H

#include <QWidget>

class BubbleTipsWidget;
class CollapsibleSection;

namespace Ui {
class Local_Matting_wd;
}

// The "Selective Cutout" section: one "Start Crop" action whose state the
// panel shows; the working page runs the crop.
class Local_Matting_wd : public QWidget
{
    Q_OBJECT
public:
    explicit Local_Matting_wd(QWidget* parent = nullptr);
    ~Local_Matting_wd() override;

    void resetState();
    void setMachineRunning(bool run);
    void openArrowBtn();
    void closeArrowBtn();
    bool isCropActive() const { return m_crop; }
    BubbleTipsWidget* bubbleTip() const { return m_bubbleTip; }

signals:
    void sCropBtnClicked(bool bChecked);
    void sArrowBtnOpen(bool bOpen);
    void sPlayBtnClicked(bool bChecked);

public slots:
    void onArrowBtnClicked();

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void initTitleBar();
    void retranslateExtra();
    void updateCropState();
    void onCropHover(bool entered);
    void onCropClicked();
    void setTipIcon(const QString& path);

    Ui::Local_Matting_wd* ui;
    // Starts null, as m_section does, so code that runs before either is created can test it.
    BubbleTipsWidget* m_bubbleTip = nullptr;
    bool m_crop = false;
    CollapsibleSection* m_section = nullptr;
};

#endif // CUTOUT_PANELS_LOCAL_MATTING_WD_H
