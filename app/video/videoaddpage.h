#ifndef VIDEO_VIDEOADDPAGE_H
#define VIDEO_VIDEOADDPAGE_H

#include <QWidget>

namespace Ui {
class VideoAddPage;
}

// The watermark adder's page in the work window: its landing page or its
// marking page, and the opening of the videos and images the landing page
// picks.
class VideoAddPage : public QWidget
{
    Q_OBJECT
public:
    explicit VideoAddPage(QWidget* parent = nullptr);
    ~VideoAddPage() override;

    // Nothing to prepare: the current sub-page stays.
    void prepareHomePage();
    // Back to the starting state without asking: closes the file, stops and
    // resets the player, clears the items and the board, shows the landing page.
    void cleanPage();
    // Keyboard focus to the player's play/pause button.
    void focusPlayer();

    Ui::VideoAddPage* ui;

public slots:
    void on_addHomePage_sOpenFile(QString fileName);
    void onReturnToHome();

protected:
    void changeEvent(QEvent* event) override;
};

#endif // VIDEO_VIDEOADDPAGE_H
