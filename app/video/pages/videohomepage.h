#ifndef VIDEO_PAGES_VIDEOHOMEPAGE_H
#define VIDEO_PAGES_VIDEOHOMEPAGE_H

#include <QFrame>

namespace Ui {
class VideoHomePage;
}

// The landing page of a video tool: Home, a title, "+ Add file" in a dashed
// drop area and the supported formats. A file picked in the dialog or dropped
// on the page leaves through sOpenFile after its folder was remembered.
class VideoHomePage : public QFrame
{
    Q_OBJECT
public:
    ~VideoHomePage() override;

    // Remembers the file's folder, then hands the file on.
    void openFile(const QString& path);

    Ui::VideoHomePage* ui;

signals:
    void sOpenFile(QString fileName);

public slots:
    void onHomeBtnClicked();
    void on_pushButton_clicked();

protected:
    VideoHomePage(const char* pageName, const char* dropAreaName, QWidget* parent);

    // What differs between the tools.
    virtual QString rememberedFolder() const = 0;
    virtual void rememberFolder(const QString& folder) = 0;
    virtual QString dialogFilter() const = 0;
    virtual bool acceptsDrop(const QString& path) = 0;
    virtual void applyTexts() = 0;

    void changeEvent(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    void retranslate();
    // The page's window, for toasts.
    void toast(const QString& text);

private:
    void setDropAreaStyle(bool dragOver);
};

#endif // VIDEO_PAGES_VIDEOHOMEPAGE_H
