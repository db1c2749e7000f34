#ifndef VIDEO_VIDEOREMOVEPAGE_H
#define VIDEO_VIDEOREMOVEPAGE_H

#include <QWidget>

// The video eraser's container page in the work window. Its player and
// editing pages are not built yet: until then this is an empty page.
class VideoRemovePage : public QWidget
{
    Q_OBJECT
public:
    explicit VideoRemovePage(QWidget* parent = nullptr);

    // Back to the starting state:
    // stops the player, clears the regions, shows the home sub-page
    // and closes the source file.
    void cleanPage();
    // Keyboard focus to the player area.
    void focusPlayer();
};

#endif // VIDEO_VIDEOREMOVEPAGE_H
