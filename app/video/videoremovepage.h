#ifndef VIDEO_VIDEOREMOVEPAGE_H
#define VIDEO_VIDEOREMOVEPAGE_H

#include <QFile>
#include <QWidget>

class VideoFileCheck;

namespace Ui {
class VideoRemovePage;
}

// The video eraser's page in the work window: its landing page or its
// editing page, and the opening of the videos either of them picks.
class VideoRemovePage : public QWidget
{
    Q_OBJECT
public:
    explicit VideoRemovePage(QWidget* parent = nullptr);
    ~VideoRemovePage() override;

    // Back to the landing page with nothing loaded: stops the player, clears
    // the regions and closes the held file.
    void cleanPage();
    // Keyboard focus to the player's play/pause button.
    void focusPlayer();

    bool holdsFile() const { return sourceFile.isOpen(); }

    Ui::VideoRemovePage* ui;

public slots:
    // A video picked on the landing page: the editor shows it once ffmpeg
    // has read it; a refused file leaves the landing page.
    void onOpenFile(QString fileName);
    // A video picked to replace the one open: it replaces it only once
    // ffmpeg has read it, so a refused file leaves the open one as it was.
    void onReplaceFile(QString fileName);

protected:
    void changeEvent(QEvent* event) override;

private:
    void onFileChecked(const QString& fileName, bool readable);
    bool passesNameTest(const QString& fileName);
    void checkThenShow(const QString& fileName);
    void showFile(const QString& fileName);

    QFile sourceFile;
    VideoFileCheck* fileCheck = nullptr;
    // The file waiting for ffmpeg's verdict before the editor shows it.
    QString pendingFile;
};

#endif // VIDEO_VIDEOREMOVEPAGE_H
