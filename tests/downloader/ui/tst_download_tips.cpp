// Toasts, the paste bubble and the guide.
#include "uitestsupport.h"

#include "engine/downloadersetting.h"
#include "ui/downloadguidewd.h"
#include "ui/downloadtip.h"
#include "ui/downloadtipwithcheck.h"
#include "ui/pastetips.h"

#include "widgets/stdwidget.h"

#include <QEvent>
#include <QPushButton>
#include <QScreen>

// Checks the small helper windows of the downloader: where a toast sits and how long it stays,
// what its check button emits, which hint the paste bubble shows, and that clicks on the guide ask
// for a paste. Each test builds its own widgets, but the site setting and the paste signal belong
// to shared instances, so the bubble test sets the former before it builds a bubble and puts it
// back at the end.
class TestDownloadTips : public QObject
{
    Q_OBJECT
public:
    explicit TestDownloadTips(ShellTestEnv &) {}

private slots:
    void toastSitsBottomRight()
    {
        DownloadTip tip;
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        // QRect::right() is the last column inside the area, not the one after it. With an area
        // from 0 to 1919 and a toast 300 wide, x is 1619 and the toast's last column is 1918.
        QCOMPARE(tip.pos(), QPoint(area.right() - tip.width(), area.bottom() - tip.height()));
        QCOMPARE(tip.hideDelay(), 5000);
    }

    void toastHidesAfterTheLastShowing()
    {
        DownloadTip tip;
        tip.setHideDelay(400);
        tip.setTipText(QStringLiteral("Task added to download queue."));
        QElapsedTimer clock;
        clock.start();
        tip.show();
        QTest::qWait(200);
        tip.show(); // already visible: no new show event, the first time counts
        QTRY_VERIFY_WITH_TIMEOUT(tip.isHidden(), 60000);
        // Well short of the five seconds of the default delay.
        QVERIFY2(clock.elapsed() < 4500, qPrintable(QString::number(clock.elapsed())));

        // Closed and shown again: a fresh showing with its own time.
        tip.show();
        tip.onCloseClicked();
        QVERIFY(tip.isHidden());
        tip.show();
        QVERIFY(tip.isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(tip.isHidden(), 60000);
    }

    void checkButtonOpensDownloaded()
    {
        DownloadTipWithCheck tip;
        QSignalSpy open(&tip, &DownloadTipWithCheck::sOpenDownloaded);
        tip.show();
        QTest::mouseClick(tip.findChild<QPushButton *>(QStringLiteral("downloadtips_checkBtn")), Qt::LeftButton);
        QCOMPARE(open.count(), 1);
        QVERIFY(tip.isHidden());
    }

    void pasteBubbleKeepsSingleSiteTextAcrossLanguageChange()
    {
        DownloaderSetting::Instance()->setSupportedDownloadUrlType(DownloaderSetting::SingleSite);
        PasteTips bubble;
        const QString tiktok = QStringLiteral("Copy a TikTok link, and then click \"Paste Link\" to download.");
        QCOMPARE(bubble.hintText(), tiktok);
        QEvent change(QEvent::LanguageChange);
        // sendEvent() delivers before it returns, so the text can be compared on the next line.
        QApplication::sendEvent(&bubble, &change);
        QCOMPARE(bubble.hintText(), tiktok);

        DownloaderSetting::Instance()->setSupportedDownloadUrlType(DownloaderSetting::AllSupportedSites);
        // A second bubble is built after the setting changed, so this checks the text chosen at
        // construction and not an update of the first bubble.
        PasteTips general;
        QCOMPARE(general.hintText(), QStringLiteral("Copy a music or video link, and click \"Paste Link\" to paste."));
        DownloaderSetting::Instance()->setSupportedDownloadUrlType(DownloaderSetting::SingleSite);
    }

    void guideClickPastes()
    {
        DownloadGuideWd guide;
        guide.resize(935, 481);
        guide.show();
        // The guide's clicks are seen as a signal of the shared data manager, so the spy sits
        // there and not on the guide.
        QSignalSpy paste(DownloaderDataManage::Instance(), &DownloaderDataManage::sPasteLinkClicked);
        QTest::mouseClick(guide.findChild<StdWidget *>(QStringLiteral("widget_guide")), Qt::LeftButton, {}, QPoint(20, 20));
        QCOMPARE(paste.count(), 1);
        // The label lies on the guide and has to pass for it: the spy keeps counting, so the
        // second click brings the total to 2.
        QTest::mouseClick(guide.findChild<QLabel *>(QStringLiteral("label_step")), Qt::LeftButton);
        QCOMPARE(paste.count(), 2);
    }
};

DOWNLOADER_UI_TEST_MAIN(TestDownloadTips)
#include "tst_download_tips.moc"
