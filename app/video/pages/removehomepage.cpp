/*
 * Fills in the video eraser's landing page on top of its base class: it keeps the folder in
 * Config, refuses drops by suffix and then by is_video_file, and sets its own texts again shortly
 * after each show.
 */
#include "video/pages/removehomepage.h"
#include "ui_videohomepage.h"

#include "shell/settings/config.h"
#include "utils.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

namespace {

// A QPointer turns null when the page is destroyed, so instance() never hands out a dangling
// pointer.
QPointer<RemoveHomePage> g_page;

const char* const kVideoSuffixes[] = {".mp4", ".mov", ".avi", ".webm", ".3gp", ".flv", ".rmvb", ".mkv"};

} // namespace

RemoveHomePage::RemoveHomePage(QWidget* parent)
    : VideoHomePage("RemoveHomePage", "centWd", parent)
{
    // Called here because a virtual call made in the base constructor would not reach this class's
    // override.
    applyTexts();
    g_page = this;
}

RemoveHomePage::~RemoveHomePage() = default;

RemoveHomePage* RemoveHomePage::instance()
{
    return g_page;
}

QString RemoveHomePage::rememberedFolder() const
{
    return Config::instance()->getOpenVideoDir();
}

void RemoveHomePage::rememberFolder(const QString& folder)
{
    Config::instance()->setOpenVideoDir(folder);
}

QString RemoveHomePage::dialogFilter() const
{
    return tr("Video Files (*.mp4 *.mov *.avi *.webm *.3gp *.flv *.rmvb *.mkv)");
}

bool RemoveHomePage::acceptsDrop(const QString& path)
{
    bool listed = false;
    for (const char* suffix : kVideoSuffixes)
        listed = listed || path.endsWith(QLatin1String(suffix), Qt::CaseInsensitive);
    if (!listed) {
        toast(tr("The format is not supported."));
        return false;
    }
    if (!is_video_file(path)) {
        toast(tr("Invalid file."));
        return false;
    }
    return true;
}

void RemoveHomePage::applyTexts()
{
    ui->titleLabel->setText(tr("Erase Watermark from \nVideo in 1 Click"));
    ui->label_9->setText(tr("MP4, MOV, AVI, MKV"));
}

void RemoveHomePage::showEvent(QShowEvent* event)
{
    VideoHomePage::showEvent(event);
    // With this as context object, the timer is dropped if the page dies within the 20 ms.
    QTimer::singleShot(20, this, [this] {
        retranslate();
        QCoreApplication::processEvents();
    });
}
