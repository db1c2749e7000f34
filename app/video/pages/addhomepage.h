#ifndef VIDEO_PAGES_ADDHOMEPAGE_H
#define VIDEO_PAGES_ADDHOMEPAGE_H

#include "video/pages/videohomepage.h"

// The add-watermark tool's landing page (videos and images). Every dropped
// file goes on; the tool's container tests it.
class AddHomePage : public VideoHomePage
{
    Q_OBJECT
public:
    explicit AddHomePage(QWidget* parent = nullptr);

protected:
    QString rememberedFolder() const override;
    void rememberFolder(const QString& folder) override;
    QString dialogFilter() const override;
    bool acceptsDrop(const QString& path) override;
    void applyTexts() override;
};

#endif // VIDEO_PAGES_ADDHOMEPAGE_H
