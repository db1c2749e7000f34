#include "cutout_panels/image_bg_effect_wd.h"

Image_bg_effect_wd::Image_bg_effect_wd(QWidget* parent)
    : QWidget(parent)
{
}

void Image_bg_effect_wd::setShadowOpened(bool) {}
void Image_bg_effect_wd::updateSharpenSoftenWd(bool) {}
void Image_bg_effect_wd::updateLightingWd(bool) {}
void Image_bg_effect_wd::resetToDefaults() {}
