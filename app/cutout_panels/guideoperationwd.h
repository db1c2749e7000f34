#ifndef CUTOUT_PANELS_GUIDEOPERATIONWD_H
#define CUTOUT_PANELS_GUIDEOPERATIONWD_H

#include <QPoint>
#include <QSize>
#include <QString>
#include <QVector>
#include <QWidget>

class QMovie;

namespace Ui {
class GuideOperationWd;
}

// The step-by-step guide over the work window: everything is dimmed but the
// current target, beside which a bubble with an arrow explains the step.
// Sides: 1 right of the target, 2 below, 3 left, 4 above.
class GuideOperationWd : public QWidget
{
    Q_OBJECT
public:
    GuideOperationWd(QWidget* parent, int value);
    ~GuideOperationWd() override;

    void setGuideWidgets(QVector<QWidget*> targets, QVector<int> arrowSides, QVector<double> ratios,
                         QVector<QString> gifPaths, int count);
    int currentStep() const { return m_current; }
    // The undimmed rectangle of the current step, in the guide's coordinates.
    QRect targetRect() const;

signals:
    void sclicked(int currpage);
    void sFinish();

private slots:
    void onBackBtnChecked();
    void onNextBtnChecked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void updatePage();
    void updatePosition();
    void paintArrow(QWidget* bubble);
    int currentSide() const;
    double currentRatio() const;

    Ui::GuideOperationWd* ui;
    QVector<int> m_arrowSides{1};
    QVector<double> m_ratios{0.75};
    int m_current = 0;
    QVector<QWidget*> m_targets;
    QMovie* m_movie = nullptr;
    QVector<QString> m_gifPaths;
    QPoint m_targetPos;
    QSize m_targetSize;
    int m_count = 0;
    QString m_plainTextStyle;
};

#endif // CUTOUT_PANELS_GUIDEOPERATIONWD_H
