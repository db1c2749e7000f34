#ifndef CUTOUT_PANELS_IMAGE_SIZE_CHANGE_WD_H
#define CUTOUT_PANELS_IMAGE_SIZE_CHANGE_WD_H

#include "cutout_panels/imagesizepreset.h"

#include <QList>
#include <QSize>
#include <QString>
#include <QWidget>

class QAbstractButton;
class QLabel;
class QLineEdit;
class QRegularExpressionValidator;

namespace Ui {
class image_size_change_wd;
}

// The Resize panel of the cut-out working page: a custom width and height
// (px, or mm and inch at 300 dpi for ID photos) with an aspect lock, or a
// preset tile. Every accepted size leaves through sExportSizeChange.
class image_size_change_wd : public QWidget
{
    Q_OBJECT
public:
    enum Unit { UnitPx = 0, UnitMm = 1, UnitInch = 2 };

    explicit image_size_change_wd(QWidget* parent = nullptr);
    ~image_size_change_wd() override;

    void setImageSize(QSize size, bool reset);
    void setEditSize(QSize size);
    // The width and height the edits show (0 where one is empty).
    QSize editSize() const;
    void updateLockBtn();
    void clearPresetSelection();
    void showPageForHomeType();

    // value in unit from, converted to unit to and clamped to that unit's range.
    static float convertUnit(float value, int from, int to);

    QSize appliedSize;
    QSize imageSize {0, 0};
    // The usage event of the last size choice; the page sends and resets it.
    QString resizeEventName = QStringLiteral("default");
    // Written by the working page: true for one image, false in batch mode.
    bool singleMode = true;

signals:
    void sExportSizeChange(QSize size, bool bDefaultSize = false, bool bUseLocked = false);

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void onSizeBtn();
    void onApplyClicked();
    void onLockClicked();
    void onHeightChange(QString text);
    void onHeightEditFocusOut();
    void onWidthChange(QString text);
    void onWidthEditFocusOut();
    void onResetClicked();
    void onSizeSelect();
    void onCutstomBtnClicked(bool clicked);
    void onPresetBtnClicked(bool clicked);
    void onUnitIndexChange(int index);

private:
    void buildPresetCatalogue();
    void buildPresetTiles(QWidget* container, const QList<ImageSizePreset>& presets);
    void initPresetGroup(QLabel* caption, QAbstractButton* arrow, QWidget* container);
    void showPresetGroups();
    void fitPresetPage();
    void updateSizeTip(bool show);
    bool sizeTipShown() const;
    void checkSize(bool apply);
    void onEditChange(QLineEdit* edit, QLineEdit* other, const QString& text, bool isWidth);
    void onEditFocusOut(QLineEdit* edit);
    void setEditValue(QLineEdit* edit, float value);
    float pixelMinimum() const;
    float unitMinimum() const;
    float unitMaximum() const;

    Ui::image_size_change_wd* ui;
    QList<ImageSizePreset> commercePresets;
    QList<ImageSizePreset> socialMediaPresets;
    QList<ImageSizePreset> idPhotoPresets;
    QList<ImageSizePreset> signaturePresets;
    QWidget* selectedPreset = nullptr;
    int unit = UnitPx;
    QRegularExpressionValidator* intValidator = nullptr;
    QRegularExpressionValidator* decimalValidator = nullptr;
};

#endif // CUTOUT_PANELS_IMAGE_SIZE_CHANGE_WD_H
