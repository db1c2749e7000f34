#ifndef VIDEO_PROPERTIES_IMAGEPROPERTYPAGE_H
#define VIDEO_PROPERTIES_IMAGEPROPERTYPAGE_H

#include <QWidget>

namespace Ui {
class ImagePropertyPage;
}

// Transparency of an image watermark, sent for the video items and the board.
class ImagePropertyPage : public QWidget
{
    Q_OBJECT
public:
    explicit ImagePropertyPage(QWidget* parent = nullptr);
    ~ImagePropertyPage() override;

    // Shows a value; like a user's move it sends the signals when the slider moves.
    void setOpacity(int nOpacity);

signals:
    void sOpacity(int nOpacity);
    void sChangeOpacity(int nOpacity);

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void onSliderValueChanged(int position);

private:
    Ui::ImagePropertyPage* ui;
};

#endif // VIDEO_PROPERTIES_IMAGEPROPERTYPAGE_H
