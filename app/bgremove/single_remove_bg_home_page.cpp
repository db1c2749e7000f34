/*
 * Takes an image from the file dialog, a drop or a web address and passes one local path on by
 * signal. Local files go straight to handOverFile(). An address goes through fetchUrl(), which
 * checks it, looks for an earlier download and sends a HEAD request; its answer or first redirect
 * leads to downloadImage(), which fetches and stores the file. urlText and urlSuffix carry the
 * address and the suffix between these steps, and m_fetching stays set from start to end, so each
 * way out has to clear it along with the busy overlay. Title, samples and zone colour follow
 * RemoveBg's homeType.
 */
#include "bgremove/single_remove_bg_home_page.h"

#include "ui_single_remove_bg_home_page.h"

#include "backends/removebg.h"
#include "bgremove/imageurlrules.h"
#include "dialogs/autoclosefloattip.h"
#include "media/image_utils.h"
#include "shell/settings/config.h"
#include "shell/settings/imagesetting.h"
#include "shell/settings/product.h"
#include "shell/settings/storagepath.h"
#include "shell/widgets/newloadingwd.h"
#include "shell/widgets/openimageurlwd.h"
#include "shell/widgets/stdcustomfiledialog.h"
#include "shell/windows/detailwindow.h"
#include "start_folder.h"
#include "utils.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QDragEnterEvent>
#include <QEventLoop>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMimeData>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSaveFile>
#include <QTimer>
#include <QUrl>

namespace {

// Milliseconds, shared by all pages. It is read when a request starts, so a change does not affect
// a wait already running.
int g_fetchTimeoutMs = 30000;

const char kZoneStyle[] = "QWidget#widget{background: #EFF7FF;border: 2px dashed #D2E4F4;border-radius: 5px;}";
const char kZoneDragStyle[] = "QWidget#widget{background: #E9F4FD;border: 2px dashed #D2E4F4;border-radius: 5px;}";
const char kImageFilter[] = "(*.jpg *.jpeg *.png *.bmp *.webp *.tif *.tiff *.heic *.psd *.raw *.svg )";

bool isPlainBackgroundType(int homeType)
{
    return homeType == RemoveBg::ChangeBackground || homeType == RemoveBg::GenerateBackground;
}

// The result is a folder name in the resource path: IdPhoto gives "id", so its first sample is
// ":/image/samplegif/id/errSample.png". A new category needs a folder with the file names that
// updateSamples() asks for.
QString sampleCategory(int homeType)
{
    switch (homeType) {
    case RemoveBg::People:
        return QStringLiteral("people");
    case RemoveBg::Product:
        return QStringLiteral("product");
    case RemoveBg::LogoStamp:
        return QStringLiteral("logo");
    case RemoveBg::Signature:
        return QStringLiteral("sign");
    case RemoveBg::IdPhoto:
        return QStringLiteral("id");
    default:
        return QStringLiteral("general");
    }
}

QWidget* workWindow(QWidget* fallback)
{
    if (DetailWindow* work = DetailWindow::instance())
        return work;
    return fallback->window();
}

} // namespace

Single_remove_bg_home_page::Single_remove_bg_home_page(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::Single_remove_bg_home_page)
    , m_network(new QNetworkAccessManager(this))
{
    ui->setupUi(this);
    setAcceptDrops(true);
    // Key events reach only the widget with the focus; without this policy a click on the page
    // would not give it the focus that Ctrl+V needs.
    setFocusPolicy(Qt::StrongFocus);
    ui->labRight->installEventFilter(this);
    ui->labpageOnePngMore->installEventFilter(this);
    for (QLabel* label : {ui->label_4, ui->labRight, ui->labpageOnePngMore})
        connect(label, &QLabel::linkActivated, this, &Single_remove_bg_home_page::onLinkActivated);
    // Both calls read homeType as it is now. Nothing here listens for a change, so whoever changes
    // it later has to call both again.
    updateSamples();
    setTitle();
}

Single_remove_bg_home_page::~Single_remove_bg_home_page()
{
    // The QPointer is null if the overlay has already been deleted elsewhere, so it cannot be
    // deleted twice.
    delete m_loading.data();
    delete ui;
}

void Single_remove_bg_home_page::setFetchTimeout(int msec)
{
    g_fetchTimeoutMs = msec;
}

int Single_remove_bg_home_page::fetchTimeout()
{
    return g_fetchTimeoutMs;
}

QString Single_remove_bg_home_page::titleFor(int homeType)
{
    switch (homeType) {
    case RemoveBg::People:
        return tr("Remove Background from People");
    case RemoveBg::Product:
        return tr("Remove Background from Product");
    case RemoveBg::LogoStamp:
        return tr("Remove Background from Logo/Stamp");
    case RemoveBg::Signature:
        return tr("Remove Background from Signature");
    case RemoveBg::IdPhoto:
        return tr("Remove Background from Passport/ID Photo");
    case RemoveBg::ChangeBackground:
        return tr("Change Image Background");
    case RemoveBg::GenerateBackground:
        return tr("Generate Image Background");
    default:
        return tr("Remove Background from Image");
    }
}

void Single_remove_bg_home_page::setTitle()
{
    ui->titleLabel->setText(titleFor(RemoveBg::instance()->homeType));
}

void Single_remove_bg_home_page::updateSamples()
{
    const int homeType = RemoveBg::instance()->homeType;
    // The two background types have no samples. Larger margins, 100 above and 184 below instead of
    // 24 and 0, take up the room of the hidden stack.
    if (isPlainBackgroundType(homeType)) {
        ui->verticalLayout_2->setContentsMargins(0, 100, 0, 184);
        setZoneStyle(false);
        ui->stackedWidget->hide();
        return;
    }
    ui->verticalLayout_2->setContentsMargins(0, 24, 0, 0);
    setZoneStyle(false);
    ui->stackedWidget->show();

    const QString category = sampleCategory(homeType);
    auto sample = [&category](const char* name) {
        return QPixmap(QStringLiteral(":/image/samplegif/%1/%2").arg(category, QLatin1String(name)));
    };
    // These two types show one wrong and right pair on pageOne; the others show two pairs on
    // pageTwo and so need the "2" pictures as well.
    if (homeType == RemoveBg::Product || homeType == RemoveBg::IdPhoto) {
        ui->stackedWidget->setCurrentWidget(ui->pageOne);
        ui->labpageOnePngNo->setPixmap(sample("errSample.png"));
        ui->labpageOnePngYes->setPixmap(sample("rigSample.png"));
    } else {
        ui->stackedWidget->setCurrentWidget(ui->pageTwo);
        ui->labPngLeftNo->setPixmap(sample("errSample.png"));
        ui->labPngLeftYes->setPixmap(sample("rigSample.png"));
        ui->labPngRightNo->setPixmap(sample("errSample2.png"));
        ui->labPngRightYes->setPixmap(sample("rigSample2.png"));
    }
    update();
}

void Single_remove_bg_home_page::setZoneStyle(bool dragOver)
{
    QString style = QString::fromLatin1(dragOver ? kZoneDragStyle : kZoneStyle);
    // The white zone is made by replacing the colour text, so "#EFF7FF" here must stay the same as
    // in kZoneStyle. The drag colour is left alone for all types.
    if (!dragOver && isPlainBackgroundType(RemoveBg::instance()->homeType))
        style.replace(QLatin1String("#EFF7FF"), QLatin1String("#FFFFFF"));
    ui->widget->setStyleSheet(style);
}

QString Single_remove_bg_home_page::startFolder() const
{
    return start_folder(ImageSetting::instance()->getOpenDir(), StoragePath::instance()->moviesPath());
}

// Connected by its name: setupUi() links on_<object>_<signal> slots, so renaming this method or
// the button breaks the link without a compile error.
void Single_remove_bg_home_page::on_pushButton_clicked()
{
    StdCustomFileDialog dialog(workWindow(this), QString(), QString(), QString());
    dialog.setWindowTitle(tr("Open File"));
    dialog.setDirectory(startFolder());
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(tr("Image Files") + QLatin1String(kImageFilter));
    // A drop on this page while the dialog is open ends the dialog with close(), which does not
    // count as Accepted. dropAccepted tells that case from a cancel.
    if (dialog.exec() != QDialog::Accepted && !dialog.dropAccepted)
        return;
    const QStringList files = dialog.selectedFiles();
    if (!files.isEmpty() && !files.first().isEmpty())
        handOverFile(files.first(), true);
}

// remember is true for files the user picked or dropped: their folder becomes the next start
// folder. Downloads pass false, so the download folder does not replace the user's own.
void Single_remove_bg_home_page::handOverFile(QString path, bool remember)
{
    if (remember)
        Config::instance()->setOpenImageDir(file_dir(path));
    emit sOpenSingleFile(path, remember);
}

void Single_remove_bg_home_page::dragEnterEvent(QDragEnterEvent* event)
{
    // Accepted first and taken back by ignore() below unless one entry is a folder or a supported
    // image. toLocalFile() is empty for a web address, so a dragged link does not pass.
    event->acceptProposedAction();
    setZoneStyle(true);
    const QList<QUrl> urls = event->mimeData()->hasUrls() ? event->mimeData()->urls() : QList<QUrl>();
    for (const QUrl& url : urls) {
        const QString path = url.toLocalFile();
        if (!path.isEmpty() && (QFileInfo(path).isDir() || is_supported_image_file(path)))
            return;
    }
    event->ignore();
}

void Single_remove_bg_home_page::dragLeaveEvent(QDragLeaveEvent* event)
{
    setZoneStyle(false);
    QWidget::dragLeaveEvent(event);
}

void Single_remove_bg_home_page::dropEvent(QDropEvent* event)
{
    setZoneStyle(false);
    const QList<QUrl> urls = event->mimeData()->hasUrls() ? event->mimeData()->urls() : QList<QUrl>();
    if (urls.isEmpty())
        return;
    const QString path = urls.first().toLocalFile();
    // With the file dialog open, the drop is only flagged and the dialog closed;
    // on_pushButton_clicked() then goes on from exec() and hands over the file. Handing it over
    // here too would open it twice.
    if (StdCustomFileDialog* dialog = StdCustomFileDialog::currentInstance()) {
        dialog->dropAccepted = !path.isEmpty();
        dialog->close();
        return;
    }
    if (!path.isEmpty())
        handOverFile(path, true);
}

void Single_remove_bg_home_page::keyPressEvent(QKeyEvent* event)
{
    // The modifiers must be exactly Ctrl, so Ctrl+Shift+V does not start a fetch. The text is not
    // checked here; fetchUrl() rejects what is not an address.
    if (event->modifiers() == Qt::ControlModifier && event->key() == Qt::Key_V) {
        urlText = QApplication::clipboard()->text();
        fetchUrl();
    }
    QWidget::keyPressEvent(event);
}

void Single_remove_bg_home_page::onLinkActivated(QString anchor)
{
    // The anchor is the href in the label's text: "#" asks for an address, "learnmore" opens the
    // help page, and others do nothing.
    if (anchor == QLatin1String("#")) {
        OpenImageUrlWd dialog(ui->single_image_wd);
        connect(&dialog, &OpenImageUrlWd::sDownloadUrl, this, [this](const QString& url) {
            urlText = url;
            // After the address dialog has closed, so the overlay is not under it.
            QTimer::singleShot(0, this, &Single_remove_bg_home_page::fetchUrl);
        });
        dialog.exec();
    } else if (anchor == QLatin1String("learnmore")) {
        open_url(product::websiteUrl(QStringLiteral("/recommendations-for-better-cutout-result/")));
    }
}

void Single_remove_bg_home_page::setBusy(bool busy)
{
    QWidget* work = workWindow(this);
    // The overlay is made on first use and kept for later fetches. If it has been deleted
    // meanwhile, the QPointer is null and a new one is made.
    if (busy && !m_loading) {
        m_loading = new NewLoadingWd(work, 1, false, QString(), QString());
        m_loading->hide();
    }
    if (m_loading)
        m_loading->setVisible(busy);
    // The window found may be a plain one, and only a BaseDialog has a mask layer, hence the cast.
    if (auto* dialog = qobject_cast<BaseDialog*>(work))
        dialog->setMaskLayer(busy, false);
}

void Single_remove_bg_home_page::fetchUrl()
{
    // One address at a time: a paste during a fetch is dropped.
    if (m_fetching)
        return;
    // Set before the first check because showUrlError() and the early return below clear it again.
    // Past those, it stays set until downloadImage() is done.
    m_fetching = true;
    setBusy(true);
    const int matches = count_image_url_matches(urlText);
    if (matches == 0) {
        showUrlError(1);
        return;
    }
    // Text with words around a single address gets this far with 1 match, but fails as a whole
    // address and ends with reason 2, as two addresses do.
    if (matches > 1 || !is_fetchable_image_url(urlText)) {
        showUrlError(2);
        return;
    }
    // A name with a suffix fixes the target without asking the server.
    const QString known = knownTargetPath();
    if (!known.isEmpty() && QFileInfo::exists(known)) {
        setBusy(false);
        m_fetching = false;
        emit sOpenSingleFile(known, false);
        return;
    }
    QNetworkRequest request(QUrl(urlText.trimmed()));
    // Redirects are followed except from https to http. The first one is caught by
    // onHeadRedirected(), which ends the HEAD request.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    // A HEAD request that stalls for this long is aborted and still emits finished, so the fetch
    // cannot hang here.
    request.setTransferTimeout(g_fetchTimeoutMs);
    QNetworkReply* reply = m_network->head(request);
    connect(reply, &QNetworkReply::finished, this, &Single_remove_bg_home_page::onRequestHeadFinished);
    connect(reply, &QNetworkReply::redirected, this, &Single_remove_bg_home_page::onHeadRedirected);
}

void Single_remove_bg_home_page::showUrlError(int reason)
{
    setBusy(false);
    const QString text = reason == 1 ? tr("Invalid image URL, please use a valid URL.")
                                     : tr("Failed to download image from URL, please retry or use another one.");
    AutoCloseFloatTip::message(window(), text, true, 2000);
    m_fetching = false;
}

void Single_remove_bg_home_page::onHeadRedirected(const QUrl& target)
{
    // sender() is null when the slot is called directly instead of by a signal.
    auto* reply = qobject_cast<QNetworkReply*>(sender());
    if (!reply)
        return;
    urlText = target.toString();
    // No Content-Type of the target is known yet, so "jpeg" stands in; downloadImage() uses it
    // only if the target's name has no suffix.
    urlSuffix = QStringLiteral("jpeg");
    // Without this the reply's finished signal would also reach onRequestHeadFinished() and start
    // a second download.
    disconnect(reply, nullptr, this, nullptr);
    reply->deleteLater();
    downloadImage();
}

void Single_remove_bg_home_page::onRequestHeadFinished()
{
    auto* reply = qobject_cast<QNetworkReply*>(sender());
    if (!reply)
        return;
    QString suffix;
    // A failed HEAD request is not the end, since some servers refuse HEAD but answer GET. The
    // suffix then falls back to "jpeg" and the download is tried anyway.
    if (reply->error() == QNetworkReply::NoError && reply->hasRawHeader("Content-Type"))
        suffix = content_type_image_suffix(reply->rawHeader("Content-Type"));
    reply->deleteLater();
    urlSuffix = suffix.isEmpty() ? QStringLiteral("jpeg") : suffix;
    downloadImage();
}

QString Single_remove_bg_home_page::knownTargetPath() const
{
    // Only the path part of the address counts: "cat.png?w=200" gives "png". The query is still in
    // the hashed text, so another width gets another file.
    const QString suffix = QFileInfo(QUrl(urlText.trimmed()).fileName(QUrl::FullyDecoded)).suffix();
    return suffix.isEmpty() ? QString() : downloaded_image_path(downloaded_image_folder(), urlText, suffix);
}

void Single_remove_bg_home_page::downloadImage()
{
    const QString fileName = QUrl(urlText.trimmed()).fileName(QUrl::FullyDecoded);
    const QString nameSuffix = QFileInfo(fileName).suffix();
    const QString folder = downloaded_image_folder();
    const QString path = downloaded_image_path(folder, urlText, nameSuffix.isEmpty() ? urlSuffix : nameSuffix);
    // Checked again because the path may only be known now, after a redirect or once the server
    // has named the type.
    if (QFileInfo::exists(path)) {
        setBusy(false);
        m_fetching = false;
        emit sOpenSingleFile(path, false);
        return;
    }

    // Larger files would be refused by the working page anyway.
    const qint64 maxBytes = RemoveBg::instance()->maxFileSize;
    QPointer<QNetworkReply> reply = m_network->get(QNetworkRequest(QUrl(urlText.trimmed())));
    bool tooLarge = false;
    auto checkSize = [&reply, &tooLarge, maxBytes](qint64 bytes) {
        // A limit of 0 or less means no limit. tooLarge is set before abort(), which can emit
        // signals that lead back here.
        if (maxBytes > 0 && bytes > maxBytes && reply && !tooLarge) {
            tooLarge = true;
            reply->abort();
        }
    };
    // The announced length stops a large file before its body arrives. A missing header reads as 0
    // and passes, so the received bytes are checked as well.
    connect(reply, &QNetworkReply::metaDataChanged, this, [&reply, &checkSize]() {
        if (reply)
            checkSize(reply->header(QNetworkRequest::ContentLengthHeader).toLongLong());
    });
    connect(reply, &QNetworkReply::downloadProgress, this, [&checkSize](qint64 received, qint64) {
        checkSize(received);
    });
    // The local loop keeps the window alive while this method waits. Other events run meanwhile,
    // so m_fetching must still be set, and the reply is held by a QPointer in case it is deleted.
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // This limits the whole download, however steadily data comes in, unlike the transfer timeout
    // of the HEAD request, which limits a stall.
    timer.start(g_fetchTimeoutMs);
    // If the reply has already finished, its signal is past and the loop would sit until the timer
    // fires.
    if (!reply->isFinished())
        loop.exec();

    bool ok = false;
    QByteArray body;
    if (reply && reply->isFinished()) {
        body = reply->readAll();
        const qint64 length = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
        // The body counts as complete only if the server gave a length and exactly that many bytes
        // came: 900 of 1000 bytes fail, and so does an answer without a length.
        ok = !tooLarge && reply->error() == QNetworkReply::NoError && length > 0 && body.size() == length;
    }
    if (reply) {
        // The lambdas refer to local variables of this method, so they must be cut off before
        // abort() can emit and before the method returns.
        disconnect(reply, nullptr, this, nullptr);
        reply->abort();
        reply->deleteLater();
    }
    setBusy(false);
    m_fetching = false;
    if (!ok) {
        AutoCloseFloatTip::message(window(), tr("Failed to download image from URL, please retry or use another one."),
                                   true, 2000);
        return;
    }
    if (!QFileInfo::exists(path)) {
        // A temporary name, renamed when complete: no half image under the final name.
        QDir().mkpath(folder);
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(body) != body.size() || !file.commit())
            return;
    }
    handOverFile(path, false);
}

bool Single_remove_bg_home_page::eventFilter(QObject* watched, QEvent* event)
{
    auto* label = qobject_cast<QLabel*>(watched);
    // QLabel changes its cursor when the mouse enters or leaves a link, and that stands in for a
    // hover event: a hand removes the underline, any other shape brings it back after 10 ms.
    if (event->type() == QEvent::CursorChange && (label == ui->labRight || label == ui->labpageOnePngMore)) {
        if (label->cursor().shape() == Qt::PointingHandCursor) {
            label->setText(label->text().replace(QLatin1String("underline"), QLatin1String("none")));
        } else {
            QPointer<QLabel> target = label;
            QTimer::singleShot(10, this, [target]() {
                if (target)
                    target->setText(target->text().replace(QLatin1String("none"), QLatin1String("underline")));
            });
        }
    }
    return QWidget::eventFilter(watched, event);
}

void Single_remove_bg_home_page::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        // This writes the form's own texts again, so the title for the current type has to be set
        // after it.
        ui->retranslateUi(this);
        setTitle();
    }
    QWidget::changeEvent(event);
}
