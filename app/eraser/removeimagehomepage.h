#ifndef ERASER_REMOVEIMAGEHOMEPAGE_H
#define ERASER_REMOVEIMAGEHOMEPAGE_H

#include "backends/removemark.h"

#include <QFrame>

namespace Ui {
class RemoveImageHomePage;
}

// The eraser's first page: the category title, "+ Add file" and a drop
// zone. It hands one image path on; the marking page checks it.
class RemoveImageHomePage : public QFrame
{
    Q_OBJECT
public:
    explicit RemoveImageHomePage(QWidget* parent = nullptr);
    ~RemoveImageHomePage() override;

    // "Image Files(*.jpg ... *.svg )" as the open dialog shows it.
    static QString dialogFilter();

signals:
    void sOpenFile(QString fileName);

public slots:
    void on_pushButton_clicked();
    void onHomeBtnClicked();
    void onSetHomeType(RemoveMark::RemoveMarkHomeType type);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void handOver(const QString& path);
    void retranslate();
    void setZoneHighlighted(bool highlighted);

    Ui::RemoveImageHomePage* ui;
};

#endif // ERASER_REMOVEIMAGEHOMEPAGE_H
