#ifndef CUTOUT_PANELS_AI_RECOGNITION_WD_H
#define CUTOUT_PANELS_AI_RECOGNITION_WD_H

#include <QWidget>

class BubbleTipsWidget;
class CollapsibleSection;
class QButtonGroup;

namespace Ui {
class Ai_recognition_wd;
}

// Chooses between the two AI modes. The cut-out variant is a collapsible
// section with two text buttons; setEraseMode turns it into the eraser's
// fixed block with two tiles.
class Ai_recognition_wd : public QWidget
{
    Q_OBJECT
public:
    enum Ai_API_TYPE {
        API_TYPE_GENERAL = 1,
        API_TYPE_CLIP = 2,
    };
    Q_ENUM(Ai_API_TYPE)

    explicit Ai_recognition_wd(QWidget* parent = nullptr);
    ~Ai_recognition_wd() override;

    int getApiType() const { return m_apiType; }
    int getLastApiType() const { return m_lastApiType; }
    QWidget* getBtnWidget() const;
    // Shows the mode without emitting or touching the last mode; 0 shows none.
    void setApiType(int type);
    void setEraseMode();
    bool isEraseMode() const { return !m_cutoutVariant; }
    void setMachineRunning(bool run);
    void openArrowBtn();
    void closeArrowBtn();
    void setSingleMode(bool single);
    bool isSingleMode() const { return m_singleMode; }
    void resetApiType();
    BubbleTipsWidget* bubbleTip() const { return m_bubbleTip; }

signals:
    void sclicked();
    void sArrowBtnOpen(bool bOpen);

public slots:
    void onArrowBtnClicked();

protected:
    void changeEvent(QEvent* event) override;

private:
    void initTitleBar();
    void initEraseButtons();
    void setEraseButtonTexts();
    void initButtonGroup();
    void retranslateExtra();
    void onModeClicked(int id);

    Ui::Ai_recognition_wd* ui;
    int m_apiType = API_TYPE_GENERAL;
    int m_lastApiType = API_TYPE_GENERAL;
    QButtonGroup* m_modeGroup = nullptr;
    BubbleTipsWidget* m_bubbleTip = nullptr;
    bool m_cutoutVariant = true;
    bool m_singleMode = true;
    CollapsibleSection* m_section = nullptr;
};

Q_DECLARE_METATYPE(Ai_recognition_wd::Ai_API_TYPE)

#endif // CUTOUT_PANELS_AI_RECOGNITION_WD_H
