#ifndef CUTOUT_PANELS_STDPLAINTXTSEARCHWD_H
#define CUTOUT_PANELS_STDPLAINTXTSEARCHWD_H

#include <QString>
#include <QVariant>
#include <QWidget>

// The "Custom Background" prompt box of the cut-out working page. Only its
// interface is here yet: the prompt and its generated results come later.
class StdPlainTxtSearchWd : public QWidget
{
    Q_OBJECT
public:
    explicit StdPlainTxtSearchWd(QWidget* parent = nullptr);

    // Drops pending generations, the prompt and the results; emits nothing.
    void clearAll();

    // The image the prompt works on; written by the working page.
    QString sourcePath;

signals:
    void sPlainTxtItemClicked(QVariant var);
    void sGenBtnProcessing(bool bProcess);
};

#endif // CUTOUT_PANELS_STDPLAINTXTSEARCHWD_H
