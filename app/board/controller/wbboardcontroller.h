#ifndef WBBOARDCONTROLLER_H
#define WBBOARDCONTROLLER_H

#include "board/document/wbdocumentcontainer.h"

#include <QSize>
#include <QString>

// One editing board of a page: its scene, view, images and worker.
class WbBoardController : public WbDocumentContainer
{
    Q_OBJECT
public:
    WbBoardController(QObject* page, const QString& objectName, bool isSource = false);
    ~WbBoardController() override;

    int boardMode() const { return m_boardMode; }
    void setBoardMode(int mode) { m_boardMode = mode; }
    QString frameColor() const { return m_frameColor; }
    void setFrameColor(const QString& color) { m_frameColor = color; }
    int frameOption() const { return m_frameOption; }
    void setFrameOption(int option) { m_frameOption = option; }
    int delegateFlagsOn() const { return m_delegateFlagsOn; }
    void setDelegateFlagsOn(int flags) { m_delegateFlagsOn = flags; }
    int delegateFlagsOff() const { return m_delegateFlagsOff; }
    void setDelegateFlagsOff(int flags) { m_delegateFlagsOff = flags; }
    double getImageRatio() const { return m_imageRatio; }
    void setImageRatio(double ratio) { m_imageRatio = ratio; }
    double fitScale() const { return m_fitScale; }
    void setFitScale(double scale) { m_fitScale = scale; }
    double firstFitScale() const { return m_firstFitScale; }
    void setFirstFitScale(double scale) { m_firstFitScale = scale; }
    // The view's horizontal scale relative to the fit scale; 1 without a view.
    double relativeScale() const;
    bool isSource() const { return m_isSource; }
    QObject* page() const { return m_page; }

signals:
    void zoomChanged(qreal zoom);
    void sEfficientSize(QSize size);

private:
    QObject* m_page = nullptr;
    double m_fitScale = 1.0;
    double m_imageRatio = 0;
    int m_boardMode = 0;
    double m_firstFitScale = 0;
    QString m_frameColor;
    int m_frameOption = -1;
    int m_delegateFlagsOn = 0;
    int m_delegateFlagsOff = 0;
    bool m_isSource = false;
};

#endif // WBBOARDCONTROLLER_H
