#ifndef VIDEO_PAGES_REMOVEHOMEPAGE_H
#define VIDEO_PAGES_REMOVEHOMEPAGE_H

#include "video/pages/videohomepage.h"

// The video eraser's landing page. Dropped files must be videos of the
// listed formats.
class RemoveHomePage : public VideoHomePage
{
    Q_OBJECT
public:
    explicit RemoveHomePage(QWidget* parent = nullptr);
    ~RemoveHomePage() override;

    // The page made last; null before the first.
    static RemoveHomePage* instance();

protected:
    QString rememberedFolder() const override;
    void rememberFolder(const QString& folder) override;
    QString dialogFilter() const override;
    bool acceptsDrop(const QString& path) override;
    void applyTexts() override;
    void showEvent(QShowEvent* event) override;
};

#endif // VIDEO_PAGES_REMOVEHOMEPAGE_H
