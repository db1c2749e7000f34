/*
 * Declares the edit column as a facade over its three sections: the page reaches inner widgets
 * through getters and listens to signals relayed here. The arrow slots maintain the opened flags,
 * and those flags together with the mode decide which hint is shown.
 */
#ifndef CUTOUT_PANELS_IMAGE_BG_EDIT_WD_H
#define CUTOUT_PANELS_IMAGE_BG_EDIT_WD_H

#include "cutout_panels/emtoolbtn.h"

#include <QWidget>

class Ai_recognition_wd;
class Local_Matting_wd;
class QSlider;

namespace Ui {
class Image_bg_edit_wd;
}

// The working page's edit column: the guide button, the AI, Erase & Restore
// and Selective Cutout sections (at most one open), and a help hint chosen
// by what the user has tried so far.
class Image_bg_edit_wd : public QWidget
{
    Q_OBJECT
public:
    // Tells the listener of sPlayBtnClicked which section's play button was pressed.
    enum ImageEditPlay {
        PLAY_MANUALLY_EDIT = 0,
        PLAY_LOCAL_MATTING = 1,
    };
    Q_ENUM(ImageEditPlay)

    explicit Image_bg_edit_wd(QWidget* parent = nullptr);
    ~Image_bg_edit_wd() override;

    Ai_recognition_wd* getAiWd() const;
    QObject* getEditWd() const;
    Local_Matting_wd* getLocalMattingWd() const;
    QObject* getEraseBtn() const;
    QObject* getRestoreBtn() const;
    QObject* getPenSizeSlider() const;
    int getPenSize() const;
    QWidget* getUndoBtn() const;
    QWidget* getRedoBtn() const;
    QWidget* getResetBtn() const;

    bool isAnyWdEnabled() const;
    bool isAutoRecognition() const;
    // False while Selective Cutout is the open section, since that one is not tracked.
    bool isAiOrManOpened() const { return m_aiOpened || m_manOpened; }
    bool isManOpened() const { return m_manOpened; }
    bool isSingleMode() const { return m_singleMode; }

    void resetAndDisable(bool autoRecognition);
    void setWdsEnabled(bool enabled);
    void setToolType(int type);
    void setSingleMode(bool single);
    void updateMoreTips();
    // Wraps the guide text to the button's current width, so it has to run again after a change of
    // width, font or language.
    void updateGuideText();

signals:
    void sToolBtnClicked(EMTOOLBTN type, bool bEarser);
    void sManSwitchBtnClicked(bool bChecked);
    void sGuideBtnClicked();
    void sPlayBtnClicked(Image_bg_edit_wd::ImageEditPlay type);
    void sManSwitchBtnDisClicked();
    void sCropBtnClicked(bool bChecked);

public slots:
    void onAiArrowBtnOpen(bool bOpened);
    void onManArrowBtnOpen(bool bOpened);
    void onCropArrowBtnOpen(bool bOpened);
    void onLinkActivated(QString link);
    // Takes a zero-based page number and also detects the end of the guide from its sender.
    void onGuideOperation(int currpage);
    void onMergerChange();
    // Depends on sender(), so call it through a connection and not directly.
    void onPlayBtnAdjust(bool bChecked);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void onLinkHovered(const QString& link);
    QString hintText() const;

    // Owned; deleted in the destructor.
    Ui::Image_bg_edit_wd* ui;
    // At most one of these two is true, because each arrow slot that sets one clears the other.
    bool m_aiOpened = false;
    bool m_manOpened = false;
    bool m_singleMode = true;
};

// Lets the enum be stored in a QVariant.
Q_DECLARE_METATYPE(Image_bg_edit_wd::ImageEditPlay)

#endif // CUTOUT_PANELS_IMAGE_BG_EDIT_WD_H
