/*
 * Gives the landing page of the add-watermark tool its own texts, file filter and remembered
 * folder, and lets every dropped path through for a later test.
 */
#include "video/pages/addhomepage.h"
#include "ui_videohomepage.h"

#include "shell/settings/config.h"

AddHomePage::AddHomePage(QWidget* parent)
    : VideoHomePage("AddHomePage", "widget", parent)
{
    // Called here as well because a virtual call made while the base constructor runs cannot reach
    // this override.
    applyTexts();
}

QString AddHomePage::rememberedFolder() const
{
    return Config::instance()->getOpenAddVideoDir();
}

void AddHomePage::rememberFolder(const QString& folder)
{
    Config::instance()->setOpenAddVideoDir(folder);
}

QString AddHomePage::dialogFilter() const
{
    return tr("Video/Image Files")
           + QStringLiteral("(*.mp4 *.mov *.avi *.webm *.3gp *.flv *.rmvb *.mkv *.png *.jpg *.jpeg *.webp *.bmp *.tif *.tiff)");
}

bool AddHomePage::acceptsDrop(const QString& /*path*/)
{
    return true;
}

void AddHomePage::applyTexts()
{
    ui->titleLabel->setText(tr("Add Watermark to Image or Video"));
    ui->label_9->setText(tr("PNG, JPEG, JPG, WebP, TIFF, BMP, MP4, MOV, AVI, MKV"));
}
