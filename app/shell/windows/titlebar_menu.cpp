// The option menu of the title bar: languages and the help entries.
#include "shell/windows/titlebar.h"
#include "ui_titlebar.h"

#include "shell/settings/languages.h"
#include "shell/startup/programtranslator.h"

#include <QActionGroup>
#include <QMenu>
#include <QTranslator>

// Builds the menu afresh on each click, so its texts follow the current language and the mark
// follows the loaded translator.
void TitleBar::onOptionBtnClicked()
{
    auto *menu = new QMenu(this);
    // Closing frees everything at once: the submenu, the group and the actions all hang below this
    // menu as children.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setObjectName(QStringLiteral("option_menu"));
    auto *languageMenu = new QMenu(tr("Language"), menu);
    languageMenu->setObjectName(QStringLiteral("option_menu"));

    auto *group = new QActionGroup(languageMenu);
    group->setExclusive(true);
    QTranslator *translator = program_translator::get();
    const QString current = translator ? translator->language() : QString();
    QList<QAction *> actions;
    for (const LanguageEntry &language : interface_languages()) {
        auto *action = new QAction(language.name, group);
        action->setCheckable(true);
        action->setData(language.file);
        // Appended before the match test, so the loop that clears icons covers this action too;
        // its own icon is set afterwards.
        actions.append(action);
        // A later match wins over an earlier one.
        if (!current.isEmpty() && current.contains(language.code)) {
            // The exclusive group unchecks an earlier match by itself, but its icon has to be
            // cleared by hand. If the codes were "zh" and "zh_TW" and the current language
            // "zh_TW", both would match and the later would keep the mark.
            for (QAction *earlier : actions)
                earlier->setIcon(QIcon());
            action->setChecked(true);
            action->setIcon(QIcon(QStringLiteral(":/image/limit/pro_feature_common_enabled.png")));
        }
    }
    for (int i = 0; i < actions.size(); ++i) {
        if (i > 0)
            languageMenu->addSeparator();
        languageMenu->addAction(actions.at(i));
    }
    connect(group, &QActionGroup::triggered, this, &TitleBar::onChangeLanguage);

    menu->addMenu(languageMenu);
    menu->addSeparator();
    menu->addAction(tr("Help Center"), this, &TitleBar::onOptionOpenHelpCenter);
    menu->addSeparator();
    menu->addAction(tr("Check for Updates"), this, &TitleBar::onOptionCheckUpdate);
    menu->addSeparator();
    menu->addAction(tr("Manual Service"), this, &TitleBar::onOptionService);
    menu->addSeparator();
    menu->addAction(tr("About Us"), this, &TitleBar::onOptionAbout);

    const QRect button = ui->optionBtn->geometry();
    // The menu opens 30 pixels below the button's bottom edge. popup() returns at once, which is
    // why the menu lives on the heap.
    menu->popup(ui->widget_2->mapToGlobal(button.bottomLeft() + QPoint(0, 30)));
}
