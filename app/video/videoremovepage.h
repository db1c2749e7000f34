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
    void onOpenFile(QString fileName);

protected:
    void changeEvent(QEvent* event) override;

private:
    void onFileChecked(const QString& fileName, bool readable);

    QFile sourceFile;
    VideoFileCheck* fileCheck = nullptr;
};

#endif // VIDEO_VIDEOREMOVEPAGE_H
