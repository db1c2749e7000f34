// The quit path of the title bar's close button and the manual-service offer.
#include "shell/windows/titlebar.h"

#include "shell/settings/config.h"
#include "shell/settings/product.h"
#include "shell/windows/programquit.h"
#include "shell/windows/quitpath.h"
#include "shell/settings/runningstate.h"

#include "dialogs/questiondialog.h"
#include "utils.h"

#include <QCheckBox>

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
    open_url(product::manualServiceUrl());
    return true;
}

void TitleBar::onCloseBtnClicked()
{
    switch (quit_path::questionFor(*RunningState::instance(), Config::instance()->getManualService())) {
    case quit_path::Question::ManualService:
        if (offerManualService())
            return;
        break;
    case quit_path::Question::StillRunning: {
        QuestionDialog question(tr("The program is still running. Do you want to close it?"), window(), false);
        if (question.exec() != QDialog::Accepted)
            return;
        break;
    }
    case quit_path::Question::None:
        break;
    }

    quit_program();
}
