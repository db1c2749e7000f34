#ifndef BGREMOVE_THUMBNAILINFO_WD_H
#define BGREMOVE_THUMBNAILINFO_WD_H

#include "bgremove/thumbnailinfo.h"

#include <QWidget>

namespace Ui {
class ThumbnailInfo_wd;
}

// The dark overlay of an import tile: its close button and its name, or
// the message of an invalid image.
class ThumbnailInfo_wd : public QWidget
{
    Q_OBJECT
public:
    explicit ThumbnailInfo_wd(QWidget* parent = nullptr);
    ~ThumbnailInfo_wd() override;

    void setInfo(const ThumbnailInfo& info);
    ThumbnailInfo info() const { return m_info; }
    void setIndex(int index) { m_index = index; }
    int index() const { return m_index; }
    void setInfoVisible(bool visible);

    // Names over 56 characters keep their first 28 and last 22 around "******".
    static QString shortName(const QString& name);

signals:
    void sCloseThumbnail(int nindex);

private slots:
    void onCloseClicked();

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    Ui::ThumbnailInfo_wd* ui;
    int m_index = -1;
    ThumbnailInfo m_info;
};

#endif // BGREMOVE_THUMBNAILINFO_WD_H
