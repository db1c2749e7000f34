#include "loginwindow.h"
#include "ui_loginwindow.h"

#include "accountform.h"
#include "emaildomaincompleter.h"
#include "emailitem.h"
#include "stdusercentermgr.h"
#include "usercenter.h"

#include "widgets/stdlineedit.h"
#include "widgets/stdloading.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QListWidget>
#include <QTimer>
#include "widgets/childconnections.h"

namespace {

const QString kSuccess = QStringLiteral("00000");
const QString kDisconnection = QStringLiteral("Disconnection");

const char kEmailListStyle[] =
    "QListWidget{border: 1px solid #E9E9E8;outline: 0px;border-radius: 4px;background:  #FFFFFF;padding-top: "
    "4px;padding-bottom: 4px;show-decoration-selected:1;}"
    " QListWidget::item{padding-top:8px; padding-bottom:8px;background:#FFFFFF;}"
    "QListWidget::item:selected{border-radius:4px; background:#f7f7f7;}QListWidget::item:hover{border-radius:4px; "
    "background:#f7f7f7;}";
const char kEmailComboStyle[] =
    "QComboBox { background: #FFFFFF; border: 1px solid #E9E9E8; border-radius: 4px; padding-left: 12px; "
    "font-size: 14px; }"
    "QComboBox:focus { border: 1px solid #1897FF; }"
    "QComboBox::drop-down { border: none; width: 34px; }"
    "QComboBox::down-arrow { image: url(:/image/userCenter/dropdown.png); width: 16px; height: 16px; }"
    "QComboBox::down-arrow:on { image: url(:/image/userCenter/dropup.png); }";
const char kEmailItemStyle[] = "padding-left:12px;padding-right:9px;font-size: 14px;font-weight: 400;line-height: "
                               "18px;text-align: left; color:#5C5C5C;";

} // namespace

LoginWindow::LoginWindow(QWidget* parent)
    : BaseDialog(parent, true)
    , ui(new Ui::LoginWindow)
{
    account_form::setupFrame(this, m_pMainFrame, QStringLiteral("Login"), [this]() { ui->setupUi(m_pMainFrame); });
    setWindowTitle(tr("Log in"));

    StdUserCenterMgr* manager = StdUserCenterMgr::getInstance();
    ui->loginEmailLabel->hide();
    ui->loginPwdLabel->hide();
    ui->rememberCheck->setChecked(manager->getRememberUserLogin());
    m_spinner = account_form::createSpinner(this);

    m_emailEdit = new StdLineEdit(ui->loginEmailComboBox);
    ui->loginEmailComboBox->setLineEdit(m_emailEdit);
    ui->loginEmailComboBox->setEditable(true);
    auto* completer = new EmailDomainCompleter(m_emailEdit);
    m_emailEdit->setCompleter(completer);

    connect(ui->closeBtn, &QPushButton::clicked, this, &BaseDialog::onCaptionCloseBtnClick);
    connect(ui->loginPwdEye, &QPushButton::toggled, this, &LoginWindow::onPwdEyeToggle);
    connect(ui->loginForgetBtn, &QPushButton::clicked, this, &LoginWindow::onLoginForgetBtnClicked);
    connect(ui->loginSignupBtn, &QLabel::linkActivated, this, &LoginWindow::onLoginSignupBtnClicked);
    connect(ui->loginBtn, &QPushButton::clicked, this, &LoginWindow::onLoginBtnClicked);
    connect(ui->rememberCheck, &QCheckBox::toggled, this, &LoginWindow::onRememberCheckToggled);
    connect(m_emailEdit, &StdLineEdit::sStdLineEditFocusOut, this, &LoginWindow::onLoginEmailEditFocusOut);
    connect(ui->loginPwdEdit, &StdLineEdit::sStdLineEditFocusOut, this, &LoginWindow::onLoginPwdEditFocusOut);
    connect(m_emailEdit, &StdLineEdit::sStdLineEditFocusIn, this, &LoginWindow::onLoginEmailEditFocusIn);
    connect(ui->loginPwdEdit, &StdLineEdit::sStdLineEditFocusIn, this, &LoginWindow::onLoginPwdEditFocusIn);
    connect(m_emailEdit, &StdLineEdit::sEnter, this, &LoginWindow::onLoginPwdEditEnter);
    connect(ui->loginPwdEdit, &StdLineEdit::sEnter, this, &LoginWindow::onLoginPwdEditEnter);
    connect(ui->loginPwdEdit, &QLineEdit::textChanged, this, &LoginWindow::onLoginPwdEditEdited);
    connect(m_emailEdit, &QLineEdit::textEdited, this, &LoginWindow::onLoginEmailEdited);
    connect(m_emailEdit, &QLineEdit::textEdited, completer, &EmailDomainCompleter::onTextChanged);
    connect(ui->loginEmailComboBox, &stdComboBox::sigEnter, this, &LoginWindow::onShowEmailInfo);
    // A row chosen in the open list; Enter on a closed list keeps what was typed.
    connect(ui->loginEmailComboBox, QOverload<int>::of(&QComboBox::activated), this, [this] { m_rowChosen = true; });
    UserCenter* center = UserCenter::getInstance();
    connect(center, &UserCenter::sLoginResponse, this, &LoginWindow::onLoginFinished);
    connect(center, &UserCenter::sCheckEmailResponse, this, &LoginWindow::onCheckEmailFinished);
    account_form::hideWhenEdited(m_emailEdit, ui->loginEmailLabel);

    m_emailEdit->setPlaceholderText(tr("Email"));
    ui->loginEmailComboBox->setStyleSheet(QString::fromLatin1(kEmailComboStyle));
    account_form::setFieldColours({ui->loginEmailComboBox, m_emailEdit, ui->loginPwdEdit});
    m_savedComboStyle = ui->loginEmailComboBox->styleSheet();
    createEmailList();
    showLoginEmail(manager->getRememberUserAccount());
    account_form::closeOnEscape(this);
    account_form::chainKeyboardFocus({ui->loginEmailComboBox, ui->loginPwdEdit, ui->rememberCheck, ui->loginForgetBtn,
                                      ui->loginBtn, ui->loginSignupBtn});
}

LoginWindow::~LoginWindow()
{
    disconnect_children(this);
    delete ui;
}

void LoginWindow::createEmailList()
{
    m_emailList = new QListWidget(this);
    m_emailList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ui->loginEmailComboBox->setModel(m_emailList->model());
    ui->loginEmailComboBox->setView(m_emailList);
    ui->loginEmailComboBox->setMaxVisibleItems(7);
    m_emailList->setStyleSheet(QString::fromLatin1(kEmailListStyle));
    connect(m_emailList, &QListWidget::itemPressed, this, [this] {
        m_rowChosen = true;
        onShowEmailInfo();
    });
    for (const QString& email : StdUserCenterMgr::getInstance()->getAllLoginEmailList())
        addEmailItem(email);
    ui->loginEmailComboBox->setCurrentIndex(-1);
    updateEmailComboStyle();
}

void LoginWindow::showLoginEmail(QString email)
{
    StdUserCenterMgr* manager = StdUserCenterMgr::getInstance();
    m_emailEdit->setText(email);
    const QString remembered = manager->getRememberUserAccount();
    if (email != remembered)
        ui->loginPwdEdit->clear();
    else if (!email.isEmpty())
        ui->loginPwdEdit->setText(manager->getRememberUserPwd());
}

void LoginWindow::showMessage(QWidget* label, const QString& text)
{
    static_cast<QLabel*>(label)->setText(text);
    label->show();
}

bool LoginWindow::checkEmailValid(bool withRequest)
{
    const QString email = account_form::enteredEmail(m_emailEdit->text());
    const bool valid = account_form::isWellFormedEmail(email);
    if (valid) {
        if (withRequest) {
            m_askedEmail = email;
            UserCenter::getInstance()->checkEmail(email);
        }
        ui->loginEmailLabel->hide();
    } else {
        showMessage(ui->loginEmailLabel,
                    email.isEmpty() ? tr("Please enter your email.") : tr("Invalid email, please try again."));
    }
    adjustSize();
    return valid;
}

bool LoginWindow::checkPasswordValid()
{
    ui->loginPwdLabel->hide();
    const QString password = account_form::checkedPassword(ui->loginPwdEdit->text());
    const bool valid = account_form::isPasswordLengthValid(password);
    if (password.isEmpty())
        showMessage(ui->loginPwdLabel, tr("Please enter your password."));
    else if (!valid)
        showMessage(ui->loginPwdLabel, tr("The password length should be 6 to 18 characters."));
    adjustSize();
    return valid;
}

void LoginWindow::onLoginBtnClicked()
{
    // One login at a time: the layer blocks the mouse, this blocks the keys.
    if (m_loginPending)
        return;
    if (!checkEmailValid(false) || !checkPasswordValid())
        return;
    const QString email = account_form::enteredEmail(m_emailEdit->text());
    const QString password = ui->loginPwdEdit->text().simplified();
    m_loginPending = true;
    // Waiting from the moment the request leaves: Escape or a click a moment
    // later must not drop the window while the answer is still coming.
    account_form::setWaiting(this, m_spinner, true);
    m_pendingPassword = password;
    UserCenter::getInstance()->login(email, password);
}

void LoginWindow::onLoginPwdEditEnter()
{
    QTimer::singleShot(10, this, [this] {
        const QString text = m_emailEdit->text();
        if (!findEmailItem(text)) {
            addEmailItem(text);
            if (m_emailList->count() == 1)
                showLoginEmail(text);
        }
        updateEmailComboStyle();
    });
    if (QCompleter* completer = m_emailEdit->completer())
        completer->popup()->hide();
    onLoginBtnClicked();
}

void LoginWindow::onLoginFinished(QString errCode)
{
    m_closeAfterLogin = false;
    QTimer::singleShot(10, this, [this] {
        m_loginPending = false;
        account_form::setWaiting(this, m_spinner, false);
        if (m_closeAfterLogin)
            close();
    });
    if (errCode != kSuccess) {
        showMessage(ui->loginPwdLabel, errCode == kDisconnection ? tr("Network error. Please try again.")
                                                                 : tr("Incorrect email address or password."));
        adjustSize();
        return;
    }
    // Set first: the window closes 10 ms from now whatever keeping the
    // values below costs the host.
    m_closeAfterLogin = true;
    StdUserCenterMgr* manager = StdUserCenterMgr::getInstance();
    const bool remember = ui->rememberCheck->isChecked();
    manager->setRememberUserLogin(remember);
    manager->setRememberUserPwd(remember ? m_pendingPassword : QString());
    manager->setWebPwd(m_pendingPassword);
}

void LoginWindow::onCheckEmailFinished(QString errCode, QString errString)
{
    if (!account_form::stillHolds(m_emailEdit, m_askedEmail))
        return;
    if (errCode != kSuccess) {
        showMessage(ui->loginEmailLabel, errCode == kDisconnection ? tr("Network error. Please try again.") : errString);
    } else if (errString.toInt() != 0) {
        ui->loginEmailLabel->hide();
    } else {
        showMessage(ui->loginEmailLabel, tr("Email is not registered. Please sign up first."));
    }
    adjustSize();
}

void LoginWindow::onLoginEmailEditFocusIn()
{
    ui->loginEmailLabel->hide();
}

void LoginWindow::onLoginEmailEditFocusOut()
{
    if (m_emailEdit->hasFocus())
        return;
    account_form::checkLeftField(m_emailEdit, [this] { checkEmailValid(true); });
}

void LoginWindow::onLoginPwdEditFocusIn()
{
    ui->loginPwdLabel->hide();
}

void LoginWindow::onLoginPwdEditFocusOut()
{
    account_form::checkLeftField(ui->loginPwdEdit, [this] { checkPasswordValid(); });
}

void LoginWindow::onLoginPwdEditEdited(const QString& text)
{
    if (text.size() > account_form::kMaxPasswordLength)
        checkPasswordValid();
    else if (ui->loginPwdEdit->hasFocus())
        ui->loginPwdLabel->hide();
}

void LoginWindow::onPwdEyeToggle(bool toggled)
{
    ui->loginPwdEdit->setEchoMode(toggled ? QLineEdit::Normal : QLineEdit::Password);
}

void LoginWindow::onRememberCheckToggled(bool bToggled)
{
    StdUserCenterMgr::getInstance()->setRememberUserLogin(bToggled);
}

void LoginWindow::onLoginEmailEdited(const QString& text)
{
    if (text.isEmpty()) {
        m_completionDone = false;
        m_lastTypedText.clear();
        ui->loginPwdEdit->clear();
        return;
    }
    QString entry;
    for (const QString& email : StdUserCenterMgr::getInstance()->getAllLoginEmailList()) {
        if (email.startsWith(text, Qt::CaseSensitive)) {
            entry = email;
            break;
        }
    }
    if (entry.isEmpty()) {
        ui->loginPwdEdit->clear();
        return;
    }
    if (!m_lastTypedText.isEmpty() && m_lastTypedText.size() < text.size() && text != entry)
        m_completionDone = false;
    if (!m_completionDone && text != entry) {
        m_completionDone = true;
        showLoginEmail(entry);
        m_emailEdit->setSelection(text.size(), entry.size() - text.size());
    } else {
        showLoginEmail(text);
    }
    m_lastTypedText = text;
}

void LoginWindow::addEmailItem(QString email)
{
    auto* row = new QListWidgetItem(m_emailList);
    // The row widget draws the address; the item keeps it as its text, so
    // the drop-down fills the field with it, but does not paint it.
    row->setText(email);
    row->setForeground(Qt::transparent);
    auto* item = new EmailItem(m_emailList);
    item->setStyleSheet(QString::fromLatin1(kEmailItemStyle));
    item->setEmail(email);
    connect(item, &EmailItem::signalRemoveEmail, this, &LoginWindow::onRemoveEmail);
    m_emailList->setItemWidget(row, item);
}

EmailItem* LoginWindow::findEmailItem(QString email)
{
    for (int i = m_emailList->count() - 1; i >= 0; --i) {
        auto* item = qobject_cast<EmailItem*>(m_emailList->itemWidget(m_emailList->item(i)));
        if (item && item->getEmail() == email)
            return item;
    }
    return nullptr;
}

void LoginWindow::updateEmailComboStyle()
{
    if (m_emailList->count() > 0) {
        ui->loginEmailComboBox->setStyleSheet(m_savedComboStyle);
    } else {
        QString style = ui->loginEmailComboBox->styleSheet();
        style.replace(QLatin1String("url(:/image/userCenter/dropdown.png)"), QLatin1String("none"));
        style.replace(QLatin1String("url(:/image/userCenter/dropup.png)"), QLatin1String("none"));
        ui->loginEmailComboBox->setStyleSheet(style);
    }
    QCoreApplication::processEvents();
}

void LoginWindow::onShowEmailInfo()
{
    if (!m_rowChosen)
        return;
    m_rowChosen = false;
    QListWidgetItem* row = m_emailList->currentItem();
    if (!row)
        return;
    if (auto* item = qobject_cast<EmailItem*>(m_emailList->itemWidget(row)))
        showLoginEmail(item->getEmail());
    ui->loginEmailComboBox->hidePopup();
}

void LoginWindow::onRemoveEmail(QString email)
{
    EmailItem* item = findEmailItem(email);
    if (!item)
        return;
    for (int i = 0; i < m_emailList->count(); ++i) {
        if (m_emailList->itemWidget(m_emailList->item(i)) == item) {
            m_emailList->removeItemWidget(m_emailList->item(i));
            delete m_emailList->takeItem(i);
            break;
        }
    }
    StdUserCenterMgr* manager = StdUserCenterMgr::getInstance();
    QStringList emails = manager->getAllLoginEmailList();
    if (emails.contains(email)) {
        emails.removeAll(email);
        if (email == manager->getRememberUserAccount()) {
            manager->setRememberUserAccount(QString());
            manager->setRememberUserPwd(QString());
            manager->setWebPwd(QString());
        }
        manager->setAllLoginEmailList(emails);
        emit manager->sDeleteEmailResponse(email);
    }
    if (m_emailList->count() > 0) {
        auto* last = qobject_cast<EmailItem*>(m_emailList->itemWidget(m_emailList->item(m_emailList->count() - 1)));
        showLoginEmail(last ? last->getEmail() : QString());
    } else {
        showLoginEmail(QString());
        ui->loginPwdEdit->clear();
    }
    updateEmailComboStyle();
    ui->loginEmailComboBox->hidePopup();
}

void LoginWindow::handOverTo(void (StdUserCenterMgr::*openNext)())
{
    if (account_form::handOver(this, openNext))
        close();
}

void LoginWindow::onLoginForgetBtnClicked()
{
    handOverTo(&StdUserCenterMgr::sOpenForgetPwdWin);
}

void LoginWindow::onLoginSignupBtnClicked()
{
    handOverTo(&StdUserCenterMgr::sOpenSignWin);
}

void LoginWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        return;
    }
    BaseDialog::changeEvent(event);
}
