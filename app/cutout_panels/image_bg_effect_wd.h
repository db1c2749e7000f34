#ifndef CUTOUT_PANELS_IMAGE_BG_EFFECT_WD_H
#define CUTOUT_PANELS_IMAGE_BG_EFFECT_WD_H

#include <QWidget>

// The effects side panel of the cut-out working page. Only its interface is
// here yet: the shadow, sharpen and lighting groups come later.
class Image_bg_effect_wd : public QWidget
{
    Q_OBJECT
public:
    explicit Image_bg_effect_wd(QWidget* parent = nullptr);

    void setShadowOpened(bool opened);
    void updateSharpenSoftenWd(bool opened);
    void updateLightingWd(bool opened);
    void resetToDefaults();

    int m_distance = 20;
    int m_blur = 30;
    int m_opacity = 128;
    int m_angle = 315;
    int m_sharpen = 20;
    int m_soften = 0;
    int m_brightness = 0;
    int m_contrast = 0;

signals:
    void sclicked(bool bChecked);
    void sSharpenSoftenClicked(bool bChecked);
    void sLightingClicked(bool bChecked);
};

#endif // CUTOUT_PANELS_IMAGE_BG_EFFECT_WD_H
