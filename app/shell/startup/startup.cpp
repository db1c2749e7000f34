#include "shell/startup/startup.h"

#include "shell/settings/config.h"
#include "shell/settings/database.h"
#include "shell/windows/detailwindow.h"
#include "shell/startup/crashnotice.h"
#include "shell/startup/filelogger.h"
#include "shell/startup/settingswarning.h"
#include "shell/settings/firstrun.h"
#include "shell/windows/mainwindow.h"
#include "shell/windows/titlebar.h"
#include "shell/settings/product.h"
#include "shell/settings/runningstate.h"
#include "shell/settings/storagepath.h"
#include "shell/backendlink/system_facts.h"
#include "shell/backendlink/user.h"

#include "backends/teskimgprocessor.h"
#include "video/export/exportjournal.h"

#include "analytics/ganalytics.h"
#include "crash/minidump.h"
#include "dialogs/basedialog.h"
#include "engine/downloadersetting.h"
#include "engine/teskmobileutil.h"
#include "gl/shared_gl_context.h"
#include "http/http.h"
#include "platform/preload_library.h"
#include "platform/system_fonts.h"
#include "service_secrets.h"
#include "translation/teskTranslatorManage.h"
#include "utils.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QFontDatabase>
#include <QFutureWatcher>
#include <QImageReader>
#include <QMetaObject>
#include <QPixmapCache>
#include <QPointer>
#include <QPropertyAnimation>
#include <QScreen>
#include <QSharedMemory>
#include <QStyleFactory>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <QtConcurrent>

#include <unistd.h>

#include <algorithm>

bool g_firstRun = false;

namespace {

const char kStressTestArgument[] = "stubb";
const int kHomeWindowDelayMs = 10;
const char kBgRemoveArgument[] = "bgremove";

// Our temporary folders carry QTemporaryDir's default name: the
// application name, "-" and six characters.
bool isOwnTempDirName(const QString &name, const QString &appName)
{
    const QString prefix = appName + QLatin1Char('-');
    return name.size() == prefix.size() + 6 && name.startsWith(prefix);
}

// Warm-up work of our own (system fonts, image plug-ins) runs beside the
// global pool, so the start-up tasks never queue behind it on two cores.
QThreadPool *warm_up_pool()
{
    static QThreadPool pool;
    return &pool;
}

// Runs onDone on the GUI thread when the task has finished, unless context
// is gone by then; the watcher goes away by itself. A task that is already
// done still reports it.
template <typename Done>
QFuture<void> runWatched(QFuture<void> task, QObject *context, Done onDone)
{
    auto *watcher = new QFutureWatcher<void>();
    QObject::connect(watcher, &QFutureWatcher<void>::finished, context, onDone);
    QObject::connect(watcher, &QFutureWatcher<void>::finished, watcher, &QObject::deleteLater);
    watcher->setFuture(task);
    return task;
}

void prime_image_readers()
{
    // The readers' list of plug-ins, made from the files alone, so a picture
    // read by its format (our own resources) never waits for it.
    QBuffer nothing;
    QImageReader primer(&nothing, QByteArrayLiteral("png"));
    primer.setAutoDetectImageFormat(false);
    primer.canRead();
}

void load_image_plugins()
{
    // glibc's loader lock is not fair: plug-ins loaded back to back would
    // keep the GUI thread's own loads (the work window's pages) waiting until
    // the last one is in. A short pause between them lets those through.
    for (const QString &path : QCoreApplication::libraryPaths()) {
        const QDir folder(path + QStringLiteral("/imageformats"));
        for (const QString &name : folder.entryList({QStringLiteral("*.so")}, QDir::Files)) {
            // Only the library, past Qt's book of libraries: the readers
            // may load the same plug-in on another thread meanwhile, and a
            // plug-in object made here would belong to this pool thread.
            platform::preload_library(folder.filePath(name));
            QThread::usleep(300);
        }
    }
    // The readers' own list of them, built once here; the readers make the
    // plug-in objects for the GUI thread.
    QImageReader::supportedImageFormats();
}

void prefetch_window_pictures()
{
    // The work window's and the home window's dialog pictures, and the home
    // window's title bar: decoded here while the GUI thread opens the
    // libraries and the settings.
    BaseDialog::prefetchPictures(2);
    TitleBar::prefetchPictures();
}

QFuture<void> start_image_reader_primer()
{
    return QtConcurrent::run(warm_up_pool(), [] {
        prime_image_readers();
        prefetch_window_pictures();
    });
}

QFuture<void> start_image_plugin_load()
{
    return QtConcurrent::run(warm_up_pool(), load_image_plugins);
}

void fill_font_database()
{
    // Filled before our fonts are added: a font added to a filled database
    // joins it, while one added to an empty database empties it again, so
    // the first text laid out (on the GUI thread) would fill it and read
    // every font added so far a second time. Constructing one fills it.
    QFontDatabase database;
}

} // namespace

QFuture<void> start_system_font_config()
{
    return QtConcurrent::run(warm_up_pool(), load_system_font_config);
}

void setup_high_dpi()
{
    qputenv("QT_AUTO_SCREEN_SCALE_FACTOR", "1.5");
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "1");
    // Whole factors below x.75: fractional ones (1.04 on a 100-dpi screen)
    // lose one-pixel lines such as menu separators and leave a pixel column
    // of a maximised window uncovered on Linux screens.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::RoundPreferFloor);
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // Made once the home window is up: on an X display it loads the whole
    // OpenGL driver, which no part of the home window uses.
    shared_gl_context::reserve();
}

void setup_application()
{
    QCoreApplication::setApplicationName(product::name());
    QCoreApplication::setApplicationVersion(product::version());
    QGuiApplication::setDesktopSettingsAware(true);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    BaseDialog::keepWindowsOnScreen();
    start_debug_log();
}

void start_debug_log()
{
    // Before the settings are opened: what they report on the way (a damaged
    // file moved aside) belongs in the log too.
    if (QFileInfo(QCoreApplication::applicationDirPath() + QStringLiteral("/debug/")).isDir())
        install_file_logger(product::name());
}

QStringList app_font_resources()
{
    static const char *const kFonts[] = {
        "Poppins-Black.ttf",      "Poppins-BlackItalic.ttf",      "Poppins-Bold.ttf",
        "Poppins-BoldItalic.ttf", "Poppins-ExtraBold.ttf",        "Poppins-ExtraBoldItalic.ttf",
        "Poppins-ExtraLight.ttf", "Poppins-ExtraLightItalic.ttf", "Poppins-Italic.ttf",
        "Poppins-Light.ttf",      "Poppins-LightItalic.ttf",      "Poppins-Medium.ttf",
        "Poppins-MediumItalic.ttf", "Poppins-Regular.ttf",        "Poppins-SemiBold.ttf",
        "Poppins-SemiBoldItalic.ttf", "Poppins-Thin.ttf",         "Poppins-ThinItalic.ttf",
        "OpenSans-Regular.ttf",   "Inter-Bold.ttf",
    };
    QStringList fonts;
    for (const char *name : kFonts)
        fonts << QStringLiteral(":/font/") + QLatin1String(name);
    return fonts;
}

QStringList window_font_resources()
{
    // QSS weights 400, 460, 509, 600 and "bold", QFont::Light: Regular,
    // Medium, SemiBold, Bold and Light. A weight drawn before its font is
    // registered would keep a stand-in for good on the GUI thread.
    static const QStringList kDrawn = {
        QStringLiteral(":/font/Poppins-Bold.ttf"),     QStringLiteral(":/font/Poppins-Light.ttf"),
        QStringLiteral(":/font/Poppins-Medium.ttf"),   QStringLiteral(":/font/Poppins-Regular.ttf"),
        QStringLiteral(":/font/Poppins-SemiBold.ttf"), QStringLiteral(":/font/OpenSans-Regular.ttf"),
    };
    QStringList fonts = app_font_resources();
    fonts.erase(std::remove_if(fonts.begin(), fonts.end(), [](const QString &font) { return !kDrawn.contains(font); }),
                fonts.end());
    return fonts;
}

QStringList later_font_resources()
{
    const QStringList first = window_font_resources();
    QStringList fonts = app_font_resources();
    fonts.erase(std::remove_if(fonts.begin(), fonts.end(), [&first](const QString &font) { return first.contains(font); }),
                fonts.end());
    return fonts;
}

void load_app_fonts(const QStringList &fonts)
{
    for (const QString &font : fonts) {
        if (QFileInfo::exists(font))
            loadFontFamilyFromFiles(font);
    }
}

void clear_temp_dirs()
{
    const QString appName = QCoreApplication::applicationName();
    if (appName.isEmpty())
        return;
    QDir temp(QDir::tempPath());
    const QFileInfoList entries =
        temp.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::NoSymLinks, QDir::Unsorted);
    const uint uid = ::getuid();
    for (const QFileInfo &entry : entries) {
        if (!isOwnTempDirName(entry.fileName(), appName))
            continue;
        if (entry.isSymLink() || !entry.isDir() || entry.ownerId() != uid)
            continue;
        QDir(entry.absoluteFilePath()).removeRecursively();
    }
}

void init_application()
{
    clear_temp_dirs();

    MiniDump::setAppName(product::name());
    MiniDump::setAppVersion(product::version());
    MiniDump::EnableAutoDump();

    QPixmapCache::setCacheLimit(0);

    QFile styleSheet(QStringLiteral(":/qss/quintavox.qss"));
    if (styleSheet.open(QIODevice::ReadOnly)) {
        qApp->setStyleSheet(QString::fromUtf8(styleSheet.readAll()));
        styleSheet.close();
    }

    QApplication::setFont(app_font());
}

QFont app_font()
{
    // Linux has no Microsoft YaHei: its place goes to the CJK font that
    // scripts/deps.sh installs, so Chinese, Japanese and Korean texts show.
    const QString yaHei = QStringLiteral("Microsoft YaHei");
    if (QFont::substitutes(yaHei).isEmpty())
        QFont::insertSubstitutions(yaHei, {QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Noto Sans CJK JP"),
                                           QStringLiteral("Noto Sans CJK KR")});
    QFont font;
    font.setFamilies({QStringLiteral("Poppins"), yaHei});
    font.setPixelSize(12);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

void configure_downloader()
{
    Teskmobileutil *library = new Teskmobileutil(); // lives until the process ends
    library->CheckUpdateYoutbueDl(StoragePath::instance()->appDataPath() + QLatin1Char('"')
                                  + QCoreApplication::applicationDirPath() + QStringLiteral("/python3.zip"));
    QString server;
    QString credentials;
    if (system_proxy_server(server, credentials))
        library->SetProxyServer(server, credentials);
    DownloaderSetting::Instance()->setSupportedDownloadUrlType(DownloaderSetting::SingleSite);
}

void create_gui_thread_objects()
{
    Config::instance();
    User::instance();
    StoragePath::instance();
    RunningState::instance();
    TeskTranslatorManage::Instance();
    GAnalytics::instance();
}

bool has_stress_test_argument(int argc, char **argv, const QStringList &arguments)
{
    if (argc > 1 && argv && argv[1] && qstrcmp(argv[1], kStressTestArgument) == 0)
        return true;
    return arguments.mid(1).contains(QLatin1String(kStressTestArgument));
}

int bgremove_start_type(const QStringList &arguments)
{
    const QString word = QString::fromLatin1(kBgRemoveArgument);
    for (const QString &argument : arguments.mid(1)) {
        if (argument == word)
            return RemoveBg::General;
        if (argument.startsWith(word + QLatin1Char('='))) {
            bool ok = false;
            const int type = argument.mid(word.size() + 1).toInt(&ok);
            return ok && type >= RemoveBg::General && type <= RemoveBg::GenerateBackground ? type : RemoveBg::General;
        }
    }
    return -1;
}

void init_services(int argc, char **argv, const std::function<void()> &windowsMayStart)
{
    Config *config = Config::instance();
    StoragePath *paths = StoragePath::instance();

    // Before the binding is handed the cache folder, so it never points at
    // a folder that is about to go.
    if (config->isAppExit())
        QDir(paths->cachePath()).removeRecursively();

    TeskImgProcessor *processor = new TeskImgProcessor(); // deleted by shut_down
    if (QCoreApplication *app = QCoreApplication::instance())
        processor->moveToThread(app->thread());

    QString clientId = config->getGaClientId();
    if (clientId.isEmpty()) {
        g_firstRun = true;
        clientId = get_device_id();
        config->setGaClientId(clientId);
        qInfo("[init_services] first run on this machine");
    }

    GAnalytics *analytics = GAnalytics::instance();
    analytics->setClientID(clientId);
    analytics->setMeasurementId(service_secret(TeskSecret::AnalyticsMeasurementId));
    analytics->setApiSecret(service_secret(TeskSecret::AnalyticsApiSecret));
    analytics->enable(true);
    analytics->setSendInterval(3000);
    analytics->setLogLevel(GAnalytics::Debug);

    if (QCoreApplication *app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, [] { apply_core_language(); }, Qt::QueuedConnection);

    if (has_stress_test_argument(argc, argv, QCoreApplication::arguments())) {
        RunningState::instance()->stubMode = true;
        qInfo("[init_services] stress-test mode");
    }
    if (windowsMayStart)
        windowsMayStart();
}

void mark_run_in_progress()
{
    Config::instance()->setAppExit(false);

    // Side files and locks of exports that a killed run left behind.
    if (const int removed = ExportJournal::removeLeftovers())
        qInfo("[init_services] removed %d files of unfinished video exports", removed);
}

void apply_core_language()
{
    TeskTranslatorManage::Instance()->changeLanguage(StoragePath::instance()->languageCode(QString()));
}

void create_detail_window(QSharedMemory **memory)
{
    // Its title bar and page stack are built once the home window is shown.
    DetailWindow *work = new DetailWindow(nullptr, DetailWindow::ContentsLater); // deleted by shut_down
    work->setSharedMemory(*memory);
    work->hide();
}

void show_main_window(QSharedMemory **memory, const QElapsedTimer &startClock)
{
    MainWindow *home = new MainWindow(); // deleted by shut_down
    home->setSharedMemory(*memory);

    auto *fadeIn = new QPropertyAnimation(home, "windowOpacity", home);
    fadeIn->setStartValue(0.0);
    fadeIn->setEndValue(1.0);
    fadeIn->setDuration(200);
    QObject::connect(fadeIn, &QPropertyAnimation::finished, fadeIn, &QObject::deleteLater);
    fadeIn->start();

    home->show();
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        const QSize available = screen->availableSize();
        home->move((available.width() - home->width()) / 2, (available.height() - home->height()) / 2);
    }
    qInfo().noquote() << "start app time:" << startClock.elapsed() << "ms";
    shared_gl_context::prepareInBackground();
    const int bgRemoveType = bgremove_start_type(QCoreApplication::arguments());
    if (bgRemoveType >= 0) {
        QTimer::singleShot(0, home, [home, bgRemoveType]() {
            qInfo("[show_main_window] background remover, home type %d", bgRemoveType);
            home->gotoImageRemoveBgPage(static_cast<RemoveBg::RemoveBgHomeType>(bgRemoveType));
        });
    }
    if (DetailWindow *work = DetailWindow::instance()) {
        // Two turns: the title bar and page stack, then the downloader page.
        QTimer::singleShot(0, work, [work]() { work->ensureContents(); });
        QTimer::singleShot(0, work, &DetailWindow::prepareDownloaderPage);
    }
    warn_if_settings_not_kept(*DataBase::instance(), home);
    notice_last_crash(MiniDump::reportFolder(), home);
}

StartupTasks::StartupTasks(QSharedMemory **memory, const QElapsedTimer &startClock)
    : m_memory(memory), m_startClock(startClock)
{
}

void StartupTasks::startFonts(const QFuture<void> &systemFonts)
{
    QFuture<void> config = systemFonts;
    QObject *context = &m_context;
    auto fonts = [config, context]() mutable {
        config.waitForFinished();
        fill_font_database();
        // The home window waits only for the fonts it draws with.
        load_app_fonts(window_font_resources());
        QMetaObject::invokeMethod(context, &init_application, Qt::QueuedConnection);
    };
    // Reported after init_application, which was queued first.
    m_fonts = runWatched(QtConcurrent::run(fonts), &m_context, [this]() {
        // The home window's first text would pick and open the application
        // font on the GUI thread; done here, before its 10 ms are up.
        QFontMetrics(QApplication::font()).horizontalAdvance(product::name());
        taskDone(FontsDone);
    });
}

void StartupTasks::startImagePlugins()
{
    m_imageReaders = start_image_reader_primer();
}

void StartupTasks::startServices(int argc, char **argv)
{
    // Queued after the start-up language, so that runs first.
    auto windowsMayStart = [this]() {
        QMetaObject::invokeMethod(&m_context, [this]() { taskDone(ServicesDone); }, Qt::QueuedConnection);
    };
    m_services = QtConcurrent::run([argc, argv, windowsMayStart]() { init_services(argc, argv, windowsMayStart); });
}

void StartupTasks::queueWindows()
{
    taskDone(WindowsQueued);
    // Counted from here whatever the tasks do meanwhile; a coarse timer of a
    // few milliseconds may come one or two late.
    QTimer::singleShot(kHomeWindowDelayMs, Qt::PreciseTimer, &m_context, [this]() { taskDone(HomeDelayPassed); });
}

void StartupTasks::waitForFinished()
{
    m_fonts.waitForFinished();
    m_services.waitForFinished();
    m_runMark.waitForFinished();
    m_laterFonts.waitForFinished();
    m_imageReaders.waitForFinished();
    m_imagePlugins.waitForFinished();
}

void StartupTasks::taskDone(Step step)
{
    m_done |= step;
    QSharedMemory **memory = m_memory;
    // The work window needs the services' effects only: a style and font
    // applied after it restyle its few widgets, and its pages come after the
    // home window, so after the leftover temporary folders are gone.
    const int forWork = ServicesDone | WindowsQueued;
    if (!m_workQueued && (m_done & forWork) == forWork) {
        m_workQueued = true;
        QTimer::singleShot(0, [memory]() { create_detail_window(memory); });
    }
    if (m_homeQueued || m_done != (FontsDone | ServicesDone | WindowsQueued | HomeDelayPassed))
        return;
    m_homeQueued = true;
    const QElapsedTimer clock = m_startClock;
    // Queued, so a work window queued in this same turn still comes first.
    // What follows it starts from here rather than from a timer of its own:
    // the home window's title bar turns the event loop while it is built.
    QPointer<QObject> context(&m_context);
    QTimer::singleShot(0, [this, context, memory, clock]() {
        show_main_window(memory, clock);
        if (context)
            homeShown();
    });
}

void StartupTasks::homeShown()
{
    // Nothing on the way to the home window needs them, and loading them
    // meanwhile holds up the window's own plug-in and library loads.
    m_imagePlugins = start_image_plugin_load();
    m_runMark = QtConcurrent::run(mark_run_in_progress);
    m_laterFonts = QtConcurrent::run([]() { load_app_fonts(later_font_resources()); });
}

void shut_down(QSharedMemory *&memory)
{
    Config::instance()->setAppExit(true);
    Http::releaseNetworkAccessManager();
    User::instance()->releaseNetwork();
    delete memory;
    memory = nullptr;
    delete DetailWindow::instance();
    delete MainWindow::instance();
    delete TeskImgProcessor::instance();
    shared_gl_context::release();
    if (Teskmobileutil *library = Teskmobileutil::Instance())
        library->TerminationAll();
}
