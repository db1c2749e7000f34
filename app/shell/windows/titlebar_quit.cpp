// The quit path of the title bar's close button and the manual-service offer.
#include "shell/windows/titlebar.h"

#include "shell/settings/config.h"
#include "shell/windows/detailwindow.h"
#include "shell/settings/product.h"
#include "shell/windows/programquit.h"
#include "shell/windows/quitpath.h"
#include "shell/settings/runningstate.h"

#include "dialogs/questiondialog.h"
#include "ui/downloaderwd.h"
#include "utils.h"

#include <QCheckBox>

namespace {

// Downloads run only once the downloader page has been built.
DownloaderWd *downloaderPage()
{
    DetailWindow *work = DetailWindow::instance();
    if (!work || !work->isPageBuilt(DetailWindow::DownloaderIndex))
        return nullptr;
    return work->downloaderPage();
}

bool downloadsRunning()
{
    DownloaderWd *downloader = downloaderPage();
    return downloader && downloader->isFilesDownloading();
}

// Paused downloads keep their bytes on disk and go on from there next time.
void pauseDownloads()
{
    if (DownloaderWd *downloader = downloaderPage())
        downloader->pauseAll();
}

} // namespace

bool TitleBar::offerManualService()
{
    QString text = tr("The manual service offers a considerate solution for your needs. Do you want to try it?");
    if (text.contains(QLatin1String("%1")))
        text = text.arg(product::name());
    QuestionDialog question(text, window(), true);
    question.setNoButtonText(tr("No"));
    if (QCheckBox *box = question.getCheckBox()) {
        connect(box, &QCheckBox::clicked, this, [](bool ticked) { Config::instance()->setManualService(ticked); });
    }
    if (question.exec() != QDialog::Accepted)
        return false;
    openInBrowser(product::manualServiceUrl());
    return true;
}

// True when the user agreed to quit. An unsaved cut-out is asked about
// first; only then is the manual service offered, and taking it keeps the
// program open.
bool TitleBar::confirmQuit()
{
    const RunningState &state = *RunningState::instance();
    quit_path::Question ask = quit_path::questionFor(state);
    if (ask == quit_path::Question::None && downloadsRunning())
        ask = quit_path::Question::StillRunning;
    switch (ask) {
    case quit_path::Question::UnsavedCutout: {
        QuestionDialog question(tr("You have unsaved changes. Are you sure you want to leave?"), window(), false);
        if (question.exec() != QDialog::Accepted)
            return false;
        return !(quit_path::offersManualService(state, Config::instance()->getManualService()) && offerManualService());
    }
    case quit_path::Question::StillRunning: {
        QuestionDialog question(tr("The program is still running. Do you want to close it?"), window(), false);
        return question.exec() == QDialog::Accepted;
    }
    case quit_path::Question::None:
        break;
    }
    return true;
}

void TitleBar::quitAnswered()
{
    pauseDownloads();
    quit_program();
}

void TitleBar::onCloseBtnClicked()
{
    if (!confirmQuit())
        return;
    quitAnswered();
}
