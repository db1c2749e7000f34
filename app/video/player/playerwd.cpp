/*
 * A panel that shows the shared MPVPlayer with the watermark items laid over it, and keeps its
 * slider, time label and play button in step with playback. Opening a file resets the panel and
 * starts a probe; loadPaused then hands the file to the player, so openFile must come first. The
 * probe's answer gives picture size and duration, which place the item container over the picture.
 * Position reports from the player move the slider, and dragging the slider seeks the player;
 * pendingSeek joins the two, holding the slider against reports from before the seek.
 */
#include "video/player/playerwd.h"
#include "ui_playerwd.h"

#include "video/overlay/containerwd.h"
#include "analytics/ganalytics.h"
#include "dialogs/autoclosefloattip.h"
#include "media/mediaprobe.h"
#include "utils.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QTimer>

#include <algorithm>

namespace {

// Only a bound against a hung ffprobe: the probe runs beside the GUI.
constexpr int kProbeMsecs = 30000;
constexpr qint64 kStepMsecs = 5000;
// Long enough to read two sentences.
constexpr int kUnreadableTipMsecs = 5000;
// A seek no position report confirms within this time lets the slider follow again.
constexpr qint64 kSeekReleaseMsecs = 1000;

qint64 nowMsecs()
{
    return QDateTime::currentMSecsSinceEpoch();
}

} // namespace

PlayerWd::PlayerWd(QWidget* parent)
    : QFrame(parent)
    , ui(new Ui::PlayerWd)
    , probe(this, kProbeMsecs, [this](MediaProbe& facts, bool completed) { finishProbe(facts, completed && !facts.error()); })
{
    // Lets int64_t arguments of signals travel through queued connections, which look the type up
    // by name.
    qRegisterMetaType<int64_t>("int64_t");
    ui->setupUi(this);
    player = MPVPlayer::instance();
    player->hide();
    connect(player, &MPVPlayer::durationChanged, this, &PlayerWd::onVideoDurationChanged);
    connect(player, &MPVPlayer::stateChanged, this, &PlayerWd::onVideoStateChanged);
    connect(player, &MPVPlayer::positionChanged, this, &PlayerWd::onVideoPositionChanged);
    durationText = QStringLiteral("00:00:00");
    for (QPushButton* button : {ui->playPauseBtn, ui->fbBtn, ui->ffBtn})
        button->setStyleSheet(button->styleSheet() + tooltip_stylesheet());
    QTimer::singleShot(500, this, [this] { ui->playPauseBtn->setFocus(); });

    container = new ContainerWd(ui->frame);
    // The frame gets its real size from the layout only after the constructor, so the container is
    // fitted once the event loop runs.
    QTimer::singleShot(0, this, [this] { container->setGeometry(ui->frame->rect()); });
    connect(container, &ContainerWd::sWidgetCount, this, &PlayerWd::sWidgetCount);
    connect(container, &ContainerWd::sOpenFile, this, &PlayerWd::sOpenFile);
    connect(container, &ContainerWd::sItemsEdited, this, &PlayerWd::sItemsEdited);

    connect(ui->playSlider, &QSlider::sliderPressed, this, &PlayerWd::onVideoSliderPressed);
    connect(ui->playSlider, &QSlider::sliderReleased, this, &PlayerWd::onVideoSliderReleased);
    connect(ui->playSlider, &QSlider::sliderMoved, this, &PlayerWd::onVideoSliderMoved);
    connect(this, &PlayerWd::sSetSliderPosition, this, &PlayerWd::OnSetSliderPosition);
    connect(this, &PlayerWd::sSetVideoPosition, this, &PlayerWd::OnSetVideoPosition);
}

PlayerWd::~PlayerWd()
{
    // The player outlives every panel.
    if (player->parentWidget() == ui->frame)
        player->setParent(nullptr);
    delete ui;
}

QPushButton* PlayerWd::playPauseBtn() const { return ui->playPauseBtn; }
QPushButton* PlayerWd::fbBtn() const { return ui->fbBtn; }
QPushButton* PlayerWd::ffBtn() const { return ui->ffBtn; }
ClickableSlider* PlayerWd::playSlider() const { return ui->playSlider; }
QLabel* PlayerWd::durationLabel() const { return ui->durationLabel; }
QWidget* PlayerWd::videoArea() const { return ui->videoPlayerWd; }

// 3725 seconds give 1 hour, 62 - 60 = 2 minutes and 5 seconds: "01:02:05". Two digits are a
// minimum, so 100 hours take three.
QString PlayerWd::format_play_time(qint64 seconds)
{
    const qint64 hours = seconds / 3600;
    const qint64 minutes = seconds / 60 - hours * 60;
    const qint64 secs = seconds % 60;
    return QStringLiteral("%1:%2:%3")
        .arg(hours, 2, 10, QLatin1Char('0'))
        .arg(minutes, 2, 10, QLatin1Char('0'))
        .arg(secs, 2, 10, QLatin1Char('0'));
}

// Resets the panel and starts the probe, but does not load the file; the caller follows with
// loadPaused. The old probe is dropped first, since its answer would put the earlier clip's size
// and duration into the fresh state.
void PlayerWd::openFile(const QString& file)
{
    probe.drop();
    container->clearItems();
    position = 0;
    pressPosition = 0;
    duration = 0;
    sliderPressed = false;
    sliderMoved = false;
    seekArmed = false;
    pendingSeek = -1;
    fileName.clear();
    durationText.clear();
    // Until the probe answers, nothing may be placed on the earlier clip's
    // size: what the user adds meanwhile waits for the new one.
    videoSize = QSize(0, 0);
    probedDuration = 0;
    probeFailed = false;
    fileConfirmed = false;
    forgetVideoSize();
    container->expectSource();
    player->ensureContext();
    fileName = file;
    GAnalytics::instance()->sendEvent(QStringLiteral("G_import_") + QFileInfo(file).suffix().toUpper());
    probe.start(file);
}

// Runs once the probe has ended; ok is false when it did not complete or reported an error. After
// a failure videoSize is still empty, so fitVideoArea leaves the container on the whole frame
// where forgetVideoSize put it.
void PlayerWd::finishProbe(const MediaProbe& facts, bool ok)
{
    if (ok) {
        applyProbe(facts);
    } else {
        forgetVideoSize();
        probeFailed = true;
        tellIfUnreadable();
    }
    // The surface lies on the picture before the waiting items are placed.
    fitVideoArea();
    if (ok)
        container->setSourceSize(videoSize);
    emit sVideoInfoLoaded(ok);
}

QString PlayerWd::unreadableVideoText()
{
    return tr("This video could not be read completely. It can still be played, "
              "but no watermark can be placed on it or exported.");
}

// The probe may fail before or after this call. Both paths end in tellIfUnreadable, which speaks
// once both facts are known.
void PlayerWd::confirmReadable()
{
    fileConfirmed = true;
    tellIfUnreadable();
}

// Without the picture's size no watermark can be placed: said, not left to
// a mark tool that silently does nothing.
void PlayerWd::tellIfUnreadable()
{
    if (!probeFailed || !fileConfirmed || !isVisible())
        return;
    // Cleared so that the message comes once for each failed probe. While the test above fails the
    // flag stays set, and a later call can still show it.
    probeFailed = false;
    AutoCloseFloatTip::message(window(), unreadableVideoText(), true, kUnreadableTipMsecs);
}

void PlayerWd::applyProbe(const MediaProbe& facts)
{
    const int storedWidth = facts.videoWidth();
    const int storedHeight = facts.videoHeight();
    // A turned video (a phone's portrait clip) is shown, and exported, turned.
    const bool turned = facts.videoRotation() == 90 || facts.videoRotation() == 270;
    // A clip stored as 1920 x 1080 with a rotation of 90 is laid out as 1080 x 1920.
    videoSize = turned ? QSize(storedHeight, storedWidth) : QSize(storedWidth, storedHeight);
    // The probe gives seconds: 12.5 becomes 12500 ms and the label "00:00:12". Without a duration,
    // the one reported by the player is kept.
    const qint64 d = static_cast<qint64>(facts.getMediaInfo().file.duration * 1000);
    if (d > 0) {
        duration = d;
        probedDuration = d;
        durationText = format_play_time(d / 1000);
    }
    ui->playSlider->setValue(0);
    ui->playSlider->setMaximum(static_cast<int>(std::max<qint64>(d, 0)));
    // Uses the stored sides, not the turned ones; the test avoids a division by zero.
    if (storedHeight != 0)
        player->setVideoAspect(double(storedWidth) / storedHeight);
}

void PlayerWd::forgetVideoSize()
{
    // As on a fresh panel: no picture size, so no item lands on a frame
    // that is not there and nothing can be exported against it.
    container->setSourceSize(QSize());
    container->setGeometry(ui->frame->rect());
    ui->playSlider->setValue(0);
    ui->playSlider->setMaximum(0);
}

// Fits the container into the video area, keeping the picture's shape and centring it. In an area
// of 800 x 600, a 1600 x 800 picture is relatively wider, so it takes the full width and 400 of
// the height, starting 100 down. A 600 x 1200 picture takes the full height and 300 of the width,
// starting 250 in. With an empty size the old geometry stays.
void PlayerWd::fitVideoArea()
{
    if (videoSize.width() <= 0 || videoSize.height() <= 0)
        return;
    const QRect area = ui->videoPlayerWd->geometry();
    const int W = area.width();
    const int H = area.height();
    if (W <= 0 || H <= 0)
        return;
    const int w = videoSize.width();
    const int h = videoSize.height();
    int width = 0;
    int height = 0;
    if (double(W) / H < double(w) / h) {
        width = W;
        height = static_cast<int>(double(W) / w * h);
    } else {
        height = H;
        width = static_cast<int>(double(H) / h * w);
    }
    container->setGeometry(area.x() + (W - width) / 2, area.y() + (H - height) / 2, width, height);
}

void PlayerWd::ensurePlayer()
{
    player->ensureContext();
}

void PlayerWd::loadPaused()
{
    mediaLoaded = true;
    // Painted in its turn: an immediate repaint composes the whole window
    // through OpenGL, a stall of a fifth of a second or more.
    player->update();
    ui->playPauseBtn->setChecked(false);
    position = 0;
    if (player->canLoad()) {
        loadNow();
        return;
    }
    // Nothing goes to a video output before our renderer exists, which
    // may never come (no OpenGL context).
    if (loadWaiting)
        return;
    loadWaiting = connect(player, &MPVPlayer::initContext, this, [this] {
        // Disconnected at the first signal, because initContext comes again whenever the widget
        // gets a new OpenGL context. stopVideo may have cleared mediaLoaded meanwhile; then
        // nothing is loaded.
        disconnect(loadWaiting);
        loadWaiting = {};
        if (mediaLoaded)
            loadNow();
    });
}

// stopPlay comes first, as it clears the player's current file and would undo a setMedia before
// it.
void PlayerWd::loadNow()
{
    player->stopPlay();
    player->setMedia(fileName);
    player->pause();
    // Not a repeat of the one in loadPaused: on a visible panel stopPlay's stateChanged(Stopped)
    // has run onVideoStateChanged, which checks the button.
    ui->playPauseBtn->setChecked(false);
    position = 0;
}

void PlayerWd::stopVideo()
{
    onVideoPositionChanged(0);
    // Cleared after the position report, since that can call loadPaused, which sets it.
    mediaLoaded = false;
    player->stopPlay();
    player->update();
}

void PlayerWd::pause()
{
    player->pause();
}

// libmpv's shutdown follows; ensurePlayer or openFile brings the player back.
void PlayerWd::quitPlay()
{
    player->quitPlay();
}

void PlayerWd::clearItems()
{
    container->clearItems();
}

QVector<ImageOverlayInfo> PlayerWd::overlayItems() const
{
    return container->overlayItems();
}

int PlayerWd::itemCount() const
{
    return container->itemCount();
}

QVector<QRect> PlayerWd::regionRects() const
{
    return container->regionRects();
}

void PlayerWd::addRegion()
{
    container->addRegion();
}

void PlayerWd::addTextItem()
{
    container->addTextItem();
}

void PlayerWd::addImageItem(const QString& path)
{
    container->addImageItem(path);
}

void PlayerWd::setRegionDrawingEnabled(bool on)
{
    container->regionDrawingEnabled = on;
}

void PlayerWd::updateTimeLabel(qint64 millisecond)
{
    const QString now = millisecond <= 0 ? QStringLiteral("00:00:00") : format_play_time(millisecond / 1000);
    ui->durationLabel->setText(now + QLatin1Char('/') + durationText);
}

// Takes an absolute position. The player lets events run during the seek, so members such as
// position may have changed when this returns.
void PlayerWd::seekTo(qint64 millisecond)
{
    player->seek(static_cast<int>(millisecond));
}

// The click has already toggled the button, so isChecked is the state the user wants.
void PlayerWd::on_playPauseBtn_clicked()
{
    if (!ui->playPauseBtn->isChecked()) {
        player->pause();
        return;
    }
    // At position 0 the file is loaded afresh, which also restarts a clip that stopPlay has
    // unloaded.
    if (position == 0)
        loadPaused();
    player->resume();
    // loadPaused unchecks the button, so it is checked again.
    ui->playPauseBtn->setChecked(true);
}

void PlayerWd::on_fbBtn_clicked()
{
    // Paused at the start, there is nothing to step from.
    if (!ui->playPauseBtn->isChecked() && position == 0)
        return;
    // Stops at the start: 3000 goes to 0, not to -2000.
    position = std::max<qint64>(position - kStepMsecs, 0);
    // The seek lets events run: a report may change position meanwhile.
    const qint64 target = position;
    seekTo(target);
    emit sSetSliderPosition(target);
}

void PlayerWd::on_ffBtn_clicked()
{
    if (!ui->playPauseBtn->isChecked() && position == 0)
        return;
    // Stops at the end: in a clip of 10000, a step from 7000 goes to 10000, not to 12000.
    position = std::min<qint64>(position + kStepMsecs, duration);
    const qint64 target = position;
    seekTo(target);
    emit sSetSliderPosition(target);
}

void PlayerWd::onContainerOpenFile(QString file)
{
    if (is_video_file(file)) {
        openFile(file);
        loadPaused();
        return;
    }
    AutoCloseFloatTip::message(window(), tr("The format is not supported."), true, 2000);
}

void PlayerWd::onVideoFileSize(int width, int height)
{
    container->sourceWidth = width;
    container->sourceHeight = height;
}

void PlayerWd::onVideoDurationChanged(int64_t d)
{
    // A duration of 0 or less would wipe out the one the probe found.
    if (d <= 0)
        return;
    duration = d;
    durationText = format_play_time(d / 1000);
}

void PlayerWd::onVideoStateChanged(MPVPlayer::PlayState state)
{
    if (!isVisible())
        return;
    if (state == MPVPlayer::EndOfFile) {
        // At the end the clip is loaded again, paused at its start, so the next click on play has
        // a file to resume.
        updateTimeLabel(0);
        ui->playSlider->setValue(0);
        loadPaused();
        ui->playPauseBtn->setChecked(false);
        return;
    }
    // Stopped counts as checked; loadNow, which stops the player before loading, unchecks the
    // button afterwards.
    ui->playPauseBtn->setChecked(state == MPVPlayer::Playing || state == MPVPlayer::Stopped);
}

void PlayerWd::onVideoPositionChanged(int64_t pos)
{
    if (!isVisible())
        return;
    // A report of 0 from within the last second means the clip ran out: with a duration of 60000
    // and a last position of 59400, 600 ms were left. Clips of a second or less are left out, as
    // each of their positions would pass the test.
    if (pos == 0 && duration > 1000 && duration - position < 1000 && player->playState() == MPVPlayer::Playing) {
        ui->playPauseBtn->setChecked(false);
        updateTimeLabel(0);
        ui->playSlider->setValue(0);
        loadPaused();
    }
    // The handle belongs to the user while it is held; only position follows the player.
    if (sliderPressed) {
        position = pos;
        return;
    }
    if (pendingSeek == -1) {
        emit sSetSliderPosition(pos);
    } else {
        // After a drag, reports from before the seek may still arrive and would pull the slider
        // back. Forward from 10000 to 30000, 10400 is held off and 30020 accepted. Backward from
        // 10000 to 5000, the old 10100 also lies past the target, so only a report 50 to 200 ms
        // beyond it counts: 5080 passes. If none fits, the slider follows again a second after the
        // last move.
        const qint64 target = pendingSeek;
        const bool forwardDone = pos >= target && target >= pressPosition;
        const qint32 after = static_cast<qint32>(pos - target);
        const bool backwardDone = target < pressPosition && after >= 50 && after <= 200;
        const bool stale = nowMsecs() - pendingSeekSince > kSeekReleaseMsecs;
        if (forwardDone || backwardDone || stale) {
            emit sSetSliderPosition(pos);
            pendingSeek = -1;
        }
    }
    position = pos;
}

void PlayerWd::OnSetSliderPosition(int64_t millisecond)
{
    ui->playSlider->setValue(static_cast<int>(millisecond));
    updateTimeLabel(millisecond);
}

void PlayerWd::onVideoSliderPressed()
{
    // Kept to tell a forward drag from a backward one when the seek is confirmed.
    pressPosition = position;
    sliderPressed = true;
}

void PlayerWd::onVideoSliderMoved(int64_t millisecond)
{
    if (!isVisible())
        return;
    updateTimeLabel(millisecond);
    // Runs OnSetVideoPosition at once, which seeks only while seekArmed is set. A release arms one
    // such seek, so the first move of the next drag seeks and the moves after it wait for their
    // release.
    emit sSetVideoPosition(millisecond);
    sliderMoved = true;
    pendingSeek = millisecond;
    pendingSeekSince = nowMsecs();
}

void PlayerWd::OnSetVideoPosition(int64_t millisecond)
{
    if (!seekArmed)
        return;
    seekTo(millisecond);
    seekArmed = false;
}

void PlayerWd::onVideoSliderReleased()
{
    // Cleared before the seek, because position reports may arrive during it and must go through
    // the pendingSeek check.
    sliderPressed = false;
    seekArmed = true;
    // A press without a move seeks nothing. pendingSeek stays set after the seek, and
    // onVideoPositionChanged clears it once a report confirms the target or time runs out.
    if (sliderMoved && pendingSeek != -1) {
        seekTo(pendingSeek);
        sliderMoved = false;
    }
}

void PlayerWd::showEvent(QShowEvent* event)
{
    QFrame::showEvent(event);
    // The one player moves to whichever panel is shown. setParent hides a widget, so show must
    // follow; the container is raised last, or the player would cover the items.
    player->setParent(ui->frame);
    player->show();
    player->setGeometry(ui->frame->rect());
    container->show();
    container->raise();
}

void PlayerWd::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    // The delay gives the layout time to settle, so the final geometry is read.
    QTimer::singleShot(50, this, &PlayerWd::fitVideoArea);
    if (player->parentWidget() == ui->frame)
        QTimer::singleShot(50, this, [this] {
            // Asked again, as another panel may have taken the player during the delay.
            if (player->parentWidget() == ui->frame)
                player->setGeometry(ui->frame->rect());
        });
}

void PlayerWd::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        // retranslateUi puts the form's own text back into the label, so the running time is saved
        // and restored.
        const QString time = ui->durationLabel->text();
        ui->retranslateUi(this);
        ui->durationLabel->setText(time);
        return;
    }
    QFrame::changeEvent(event);
}
