#ifndef VIDEO_VIDEOADDPAGE_H
#define VIDEO_VIDEOADDPAGE_H

#include <QWidget>

// The watermark adder's container page in the work window. Its player and
// editing pages are not built yet: until then this is an empty page.
class VideoAddPage : public QWidget
{
    Q_OBJECT
public:
    explicit VideoAddPage(QWidget* parent = nullptr);

    // Back to the starting state:
    // closes the file, stops and resets the player, clears the items
    // and the board, shows the home sub-page.
    void cleanPage();
    // Keyboard focus to the player area.
    void focusPlayer();
};

#endif // VIDEO_VIDEOADDPAGE_H
