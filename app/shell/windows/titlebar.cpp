/*
 * Runs the caption bar: it loads the stored language, dresses the buttons with their pictures, and
 * turns clicks into signals for the window or into browser pages, dialogs and update checks. The
 * translator is shared through program_translator, and the account through User. A language change
 * comes back as a LanguageChange event, after which the texts set by code have to be put in again
 * over those from the form. The signed-in account is read afresh from User whenever the login
 * entry is drawn or clicked.
 */
#include "shell/windows/titlebar.h"

#include <QIcon>
#include "ui_titlebar.h"

#include "shell/settings/config.h"
#include "shell/settings/languages.h"
#include "shell/settings/product.h"
#include "shell/startup/programtranslator.h"
#include "shell/backendlink/system_facts.h"
#include "shell/backendlink/user.h"

#include "account/stdusercentermgr.h"
#include "dialogs/aboutdialog.h"
#include "dialogs/autoclosefloattip.h"
#include "dialogs/questiondialog.h"
#include "translation/teskTranslatorManage.h"
#include "upgrade/stdupgrademgr.h"
#include "utils.h"

#include <QAction>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QEvent>
#include <QFontMetrics>
#include <QPointer>
#include <QTranslator>
#include <QUrl>

#include <iterator>

namespace {
// The position in this list ties a name to its button: applyIcons() walks an array of buttons in
// the same order, so a name added or moved here needs the same change there.
const char *const kIconNames[] = {"feedback", "option", "min", "max", "restore", "close"};
const char kLogoFile[] = ":/image/logo/vantorix_logo.png";
// The signed-in account is elided to this width where "Login" stood.
constexpr int kAccountTextWidth = 240;
// Half the account popup's width with its shadow margins: it opens centred
// under the entry.
constexpr int kAccountPopupHalfWidth = 144;
// The popup's top edge lies this far above the entry's bottom edge.
constexpr int kAccountPopupRaise = 12;
} // namespace

TitleBar::TitleBar(QWidget *parent)
    : QWidget(parent), ui(new Ui::TitleBar)
{
    ui->setupUi(this);
    // Needs the form from setupUi(). It also retranslates the form, so the version, the title and
    // the tooltip styles are set after it.
    initButtons();

    showMaximizeButton();
    ui->label_version->setText(product::version());

    connect(ui->closeBtn, &QPushButton::clicked, this, &TitleBar::onCloseBtnClicked);
    connect(ui->maxBtn, &QPushButton::clicked, this, [this]() {
        // The buttons swap before the signal goes out, so a receiver may still correct them
        // through showMaximizeButton() or showRestoreButton().
        showRestoreButton();
        emit sMaxBtnClicked();
    });
    connect(ui->resBtn, &QPushButton::clicked, this, [this]() {
        showMaximizeButton();
        emit sRestoreBtnClicked();
    });
    connect(ui->minBtn, &QPushButton::clicked, this, &TitleBar::sMinBtnClicked);
    connect(ui->optionBtn, &QPushButton::clicked, this, &TitleBar::onOptionBtnClicked);
    connect(ui->feedbackBtn, &QPushButton::clicked, this, &TitleBar::onOptionOpenHelpCenter);
    connect(ui->loginBtn, &QPushButton::clicked, this, &TitleBar::onAccountBtnClicked);
    // Signing in or out while the bar exists reaches the entry here; the direct call at the end of
    // the constructor covers a user who is signed in already.
    connect(User::instance(), &User::sUserInfoUpdate, this, &TitleBar::onUserLogin);

    ui->label_title->setText(product::name());
    ui->label_logo->setPixmap(resource_pixmap(QLatin1String(kLogoFile)));
    ui->label_logo->setScaledContents(true);

    // The tooltip rules are appended, because setStyleSheet() replaces the whole sheet and would
    // drop the button's own look.
    for (QPushButton *button : {static_cast<QPushButton *>(ui->feedbackBtn), static_cast<QPushButton *>(ui->optionBtn),
                                static_cast<QPushButton *>(ui->minBtn), static_cast<QPushButton *>(ui->maxBtn),
                                static_cast<QPushButton *>(ui->closeBtn), ui->loginBtn})
        button->setStyleSheet(button->styleSheet() + tooltip_stylesheet());

    onUserLogin();
}

TitleBar::~TitleBar()
{
    program_translator::release();
    delete ui;
}

void TitleBar::initButtons()
{
    applyIcons(QStringLiteral("_hover_main"));
    applyStoredLanguage();
}

QStringList TitleBar::iconFiles(const QString &hoverSuffix)
{
    QStringList files;
    for (const char *name : kIconNames) {
        const QString base = QStringLiteral(":/image/nav_%1").arg(QLatin1String(name));
        files << base + hoverSuffix + QStringLiteral("@2x.png") << base + QStringLiteral("@2x.png");
    }
    return files;
}

void TitleBar::prefetchPictures()
{
    // The suffix must stay the one initButtons() uses, otherwise the pictures decoded ahead are
    // not the ones the bar asks for.
    prefetch_resource_pixmaps(iconFiles(QStringLiteral("_hover_main")) << QLatin1String(kLogoFile));
}

void TitleBar::applyIcons(const QString &hoverSuffix)
{
    // In the order of kIconNames.
    StdButton *const buttons[] = {ui->feedbackBtn, ui->optionBtn, ui->minBtn, ui->maxBtn, ui->resBtn, ui->closeBtn};
    const QStringList files = iconFiles(hoverSuffix);
    for (int i = 0; i < int(std::size(buttons)); ++i) {
        const QPixmap hover = resource_pixmap(files.at(2 * i));
        const QPixmap normal = resource_pixmap(files.at(2 * i + 1));
        buttons[i]->setNormalIcon(normal);
        // The button only swaps icons on hover; the idle one must be shown now.
        buttons[i]->setIcon(QIcon(normal));
        buttons[i]->setHoverIcon(hover);
        buttons[i]->setPressedIcon(hover);
    }
}

// Exchanges the hover and pressed pictures only in effect: the idle files carry no suffix, so they
// come out the same as before.
void TitleBar::applyWorkWindowIcons()
{
    applyIcons(QStringLiteral("_hover"));
}

// Puts the language of the last session, or the default one, in force while the bar is being
// built. When the file cannot be loaded, the form keeps the texts setupUi() gave it.
void TitleBar::applyStoredLanguage()
{
    program_translator::ensure();
    Config *config = Config::instance();
    QString file = config->getLanguageFile();
    if (file.isEmpty()) {
        file = default_language_file();
        // Written back at once, so the next start finds a stored language and does not choose a
        // default again.
        config->setLanguageFile(file);
    }
    if (!program_translator::load(file))
        return;
    TeskTranslatorManage::Instance()->changeLanguage(language_code_from_qm(file));
    QCoreApplication::installTranslator(program_translator::get());
    ui->retranslateUi(this);
    // retranslateUi() puts the form's own texts back, so the product name has to follow it.
    ui->label_title->setText(product::name());
    // Qt posts the language change to the top-level windows; this delivers what is waiting before
    // the layout is touched.
    QCoreApplication::processEvents();
    ui->loginSpacer->changeSize(13, 1, QSizePolicy::Fixed, QSizePolicy::Fixed);
    // A layout does not notice that a spacer it already holds has changed size; without this the
    // old width stays in use.
    ui->horizontalLayout->invalidate();
}

QPushButton *TitleBar::optionButton() const
{
    return ui->optionBtn;
}

void TitleBar::showMaximizeButton()
{
    ui->maxBtn->show();
    ui->resBtn->hide();
}

void TitleBar::showRestoreButton()
{
    ui->maxBtn->hide();
    ui->resBtn->show();
}

// Set by code because the texts pass through format_tooltip_text(), which the form's own
// translation does not do. It therefore runs again after each LanguageChange and whenever the bar
// is shown.
void TitleBar::refreshToolTips()
{
    ui->minBtn->setToolTip(format_tooltip_text(tr("Minimize")));
    ui->maxBtn->setToolTip(format_tooltip_text(tr("Maximize")));
    ui->resBtn->setToolTip(format_tooltip_text(tr("Restore")));
    ui->closeBtn->setToolTip(format_tooltip_text(tr("Close")));
}

void TitleBar::showEvent(QShowEvent *event)
{
    refreshToolTips();
    QWidget::showEvent(event);
}

void TitleBar::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // The order matters: this resets the form's texts, and the two calls after it restore the
        // formatted tooltips and the account name, which would otherwise stay overwritten.
        ui->retranslateUi(this);
        refreshToolTips();
        onUserLogin();
        return;
    }
    QWidget::changeEvent(event);
}

void TitleBar::onLoginBtnClicked()
{
    StdUserCenterMgr::getInstance()->openForLoginDialog();
}

void TitleBar::onAccountBtnClicked()
{
    if (User::signedInEmail().isEmpty()) {
        onLoginBtnClicked();
        return;
    }
    // Relative to the entry: for one 100 wide and 30 high, x is 50 - 144 = -94 and y is 30 - 12 =
    // 18, which centres the popup under it. mapToGlobal() then turns this into a screen position.
    const QPoint below(ui->loginBtn->width() / 2 - kAccountPopupHalfWidth,
                       ui->loginBtn->height() - kAccountPopupRaise);
    StdUserCenterMgr::getInstance()->openUcDialog(ui->loginBtn->mapToGlobal(below));
}

// Draws the account entry from the current sign-in state, so it can be called at any time: after a
// sign-in, a sign-out or a language change.
void TitleBar::onUserLogin()
{
    const QString account = User::signedInEmail();
    if (account.isEmpty()) {
        ui->loginBtn->setText(tr("Login"));
        // Clears the address of an account that has just signed out.
        ui->loginBtn->setToolTip(QString());
        return;
    }
    // A font from a style sheet takes effect only when the widget is polished; measured earlier,
    // the text would be shortened for the wrong font.
    ui->loginBtn->ensurePolished();
    ui->loginBtn->setText(QFontMetrics(ui->loginBtn->font()).elidedText(account, Qt::ElideMiddle, kAccountTextWidth));
    // The entry may show a shortened address, so the tooltip carries it in full.
    ui->loginBtn->setToolTip(format_tooltip_text(account));
}

void TitleBar::onOptionOpenHelpCenter()
{
    openInBrowser(product::guideUrl());
}

void TitleBar::openInBrowser(const QString &url)
{
    // Without a browser the desktop starts nothing; say so instead of
    // leaving the click without an answer.
    if (!QDesktopServices::openUrl(QUrl(url, QUrl::TolerantMode)))
        AutoCloseFloatTip::message(window(), tr("No web browser could be started. Please open %1 in a browser.").arg(url),
                                   false, 5000);
}

void TitleBar::onOptionCheckUpdate()
{
    StdUpgradeMgr::getInstance()->checkForUpdates();
}

void TitleBar::onOptionService()
{
    openInBrowser(product::manualServiceUrl());
}

void TitleBar::onOptionAbout()
{
    // On the heap, owned by the window: a window that goes while the box is
    // open takes the box along, which the guard sees. The box is deleted only
    // after its answer is read, so closing it through its update link keeps
    // that answer.
    QPointer<AboutDialog> about = new AboutDialog(window());
    about->setAppName(product::name());
    about->setAppVersion(product::version());
    about->setUpgradeDate(product::updateDate());
    about->setAppLogo(QPixmap(QStringLiteral(":/image/logo/vantorix_logo@2x.png")));
    // Runs its own event loop, in which the parent window and the box with it can be destroyed;
    // the guard is null then and nothing of the box may be read.
    about->exec();
    if (!about)
        return;
    // Copied out because the box is deleted before the update check starts.
    const bool checkUpdate = about->m_bCheckUpdate;
    delete about;
    if (checkUpdate)
        StdUpgradeMgr::getInstance()->checkForUpdates();
}

// Receives the chosen entry of the language menu, whose data holds the translation file to load.
void TitleBar::onChangeLanguage(QAction *action)
{
    if (!action)
        return;
    QTranslator *translator = program_translator::ensure();
    QCoreApplication::removeTranslator(translator);
    const QString file = action->data().toString();
    if (!program_translator::load(file))
        return;
    // Stored only after the file has loaded, so a failed choice does not replace the language kept
    // for the next start.
    Config::instance()->setLanguageFile(file);
    QCoreApplication::installTranslator(translator);
    ui->retranslateUi(this);
    TeskTranslatorManage::Instance()->changeLanguage(language_code_from_qm(file));
    QCoreApplication::processEvents();
}
