/*
 * Describes a page whose wide tiles and More Tools items are held as plain entries, each bundling
 * its texts, its pictures or styles and the function to run. A choice leaves the page as a signal,
 * and several signals carry a type or flag so that the receiver can tell variants of one tool
 * apart.
 */
#ifndef SHELL_HOMEPAGE_H
#define SHELL_HOMEPAGE_H

#include "backends/removebg.h"
#include "backends/removemark.h"
#include "bgremove/removepage.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

class ImageNewFunctionDialog;
class QPushButton;

namespace Ui {
class HomePage;
}

// The home window's content: the erase panel, the wide tiles and More Tools.
// It only announces the chosen tool; the home window does the navigation.
class HomePage : public QWidget
{
    Q_OBJECT
public:
    // The button pointer is null until it is set, and copies of an entry share it without keeping
    // the button alive.
    struct MoreToolEntry
    {
        QString title;
        QString sourceTitle;
        QString icon;
        QString hoverIcon;
        QString badge;
        // Calling an empty std::function throws, so an entry needs an action before it can be run.
        std::function<void()> action;
        QPushButton* button = nullptr;
    };

    struct SecondTileEntry
    {
        QString title;
        QString sourceTitle;
        QString picture;
        QString buttonStyle;
        QString normalStyle;
        QString hoverStyle;
        std::function<void()> action;
    };

    explicit HomePage(QWidget* parent = nullptr);
    ~HomePage() override;

    // This is the page's own list, not a copy, so the reference must not outlive the page.
    const QList<MoreToolEntry>& moreToolEntries() const { return m_moreTools; }

signals:
    void sVideoRemoveMark();
    void sVideoAddMark(bool bVideo);
    void sImageRemoveBg(RemoveBg::RemoveBgHomeType removeBgType);
    void sImageRemoveMark(RemoveMark::RemoveMarkHomeType eraseType);
    void sRemoveBgPageType(RemovePage type);
    void sDownloadTiktok();

private slots:
    void onVideoEraserBtn();
    void onTiktokEraserBtn();
    void onAddWaterMarkBtn_Image();
    void onAddWaterMarkBtn_Video();
    void onEnhancerBtn();
    void onReplaceUnwantedItemsBtn();
    void onAIPhotoColorizerBtn();

protected:
    void changeEvent(QEvent* event) override;

private:
    void deferredSetup();
    void connectEraseTiles();
    void buildMoreTools();
    void fillMoreToolEntries();
    void buildSecondTiles();
    void fillSecondTileEntries();
    void retranslateTiles();
    void onEraseGeneral();
    void openRequestDialog();

    Ui::HomePage* ui;
    QList<SecondTileEntry> m_secondTiles;
    QList<MoreToolEntry> m_moreTools;
    // Turns null by itself once the dialog is deleted, which follows its close because it sets
    // WA_DeleteOnClose.
    QPointer<ImageNewFunctionDialog> m_requestDialog;
};

#endif // SHELL_HOMEPAGE_H
