#ifndef TESK_COMPONENT_DOWNLOADER_DRAGGABLEDIALOG_H
#define TESK_COMPONENT_DOWNLOADER_DRAGGABLEDIALOG_H

#include "tesk_component_downloader_global.h"

#include <QDialog>
#include <QPoint>

// What the downloader's frameless dialogs share: dragged from anywhere,
// Return and Enter do not close them, Escape rejects.
class TESK_COMPONENT_DOWNLOADER_EXPORT DraggableDialog : public QDialog
{
    Q_OBJECT
public:
    explicit DraggableDialog(QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QPoint m_pressPos;
    bool m_dragging = false;
};

#endif // TESK_COMPONENT_DOWNLOADER_DRAGGABLEDIALOG_H
