/*
 * Declares the effects panel with its values as public members, written by the panel and read by
 * the page after one of three group signals. The private row table links each value with its edit
 * and slider, so one set of handlers serves all the rows.
 */
#ifndef CUTOUT_PANELS_IMAGE_BG_EFFECT_WD_H
#define CUTOUT_PANELS_IMAGE_BG_EFFECT_WD_H

#include <QString>
#include <QWidget>

class QSlider;
class StdLineEdit;

namespace Ui {
class Image_bg_effect_wd;
}

// The effects side panel of the cut-out working page: shadow, sharpen and
// soften, lighting. It applies nothing itself; the page reads the values
// when a group signal arrives.
class Image_bg_effect_wd : public QWidget
{
    Q_OBJECT
public:
    explicit Image_bg_effect_wd(QWidget* parent = nullptr);
    ~Image_bg_effect_wd() override;

    // Returns switches, rows and group heights to their initial state. Once the panel is built,
    // rows whose slider moves emit their group signal.
    void resetToDefaults();
    void setShadowOpened(bool open);
    // Both follow their group's switch.
    void updateSharpenSoftenWd();
    void updateLightingWd();

private:
    Ui::Image_bg_effect_wd* ui;

public:
    // These initial values repeat the defaults in row(), which the constructor writes over them;
    // change both together. Opacity is an alpha of 0 to 255, not the percentage shown. Writing a
    // member from outside does not move its slider.
    int m_distance = 20;
    int m_blur = 30;
    int m_opacity = 128;
    int m_angle = 315;
    int m_sharpen = 20;
    int m_soften = 0;
    int m_brightness = 0;
    int m_contrast = 0;

signals:
    // In all three, true comes from a click on the group's switch and false from a slider move.
    void sclicked(bool isUse);
    void sSharpenSoftenClicked(bool isUse);
    void sLightingClicked(bool isUse);

public slots:
    void onDistanceEdited(QString text);
    void onDistanceEditFocusOut();
    void onAngleEdited(QString text);
    void onAngleEditFocusOut();
    void onBlurEdited(QString text);
    void onBlurEditFocusOut();
    void onOpacityEdited(QString text);
    void onOpacityEditFocusOut();
    void onSharpenEdited(QString text);
    void onSharpenEditFocusOut();
    void onSoftenEdited(QString text);
    void onSoftenEditFocusOut();
    void onBrightnessEdited(QString text);
    void onBrightnessEditFocusOut();
    void onContrastEdited(QString text);
    void onContrastEditFocusOut();

protected:
    void changeEvent(QEvent* event) override;

private:
    enum class Row { Distance, Angle, Blur, Opacity, Sharpen, Soften, Brightness, Contrast };
    // A view of one row; it owns nothing and is valid as long as the panel.
    struct RowInfo
    {
        StdLineEdit* edit;
        QSlider* slider;
        // Points at the public field that mirrors the slider's value.
        int* member;
        int minimum;
        int maximum;
        int defaultValue;
    };

    RowInfo row(Row which);
    static QList<Row> allRows();
    QString displayText(Row which, int value) const;
    void onSliderValue(Row which, int value);
    void emitGroupSignal(Row which, bool isUse);
    void onRowEdited(Row which, QString text);
    void onRowFocusOut(Row which);
    // A shown value of 0 turns the slider grey, any other value blue.
    static void setAccent(QSlider* slider, int shownValue);
    void setGroupOpen(QWidget* box, QWidget* controls, bool open, int openHeight);
};

#endif // CUTOUT_PANELS_IMAGE_BG_EFFECT_WD_H
