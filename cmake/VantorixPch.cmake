# Precompiled Qt headers: a target parses the Qt headers its sources use
# once, not once per source file.
#
# vantorix_precompile_qt(<target> <module...>)   modules: CORE GUI WIDGETS NETWORK TEST
#
# The test programs share two precompiled headers instead of building one
# each: vantorix_test_pch_app for those that link the program's code (its
# libraries bring compile flags of their own, OpenMP among them) and
# vantorix_test_pch for the others; each is built like such a test.

set(VANTORIX_PCH_CORE
    <QObject> <QString> <QStringList> <QByteArray> <QList> <QVector> <QMap> <QHash> <QSet>
    <QVariant> <QPointer> <QSharedPointer> <QScopedPointer> <QTimer> <QEvent> <QDebug>
    <QCoreApplication> <QFile> <QFileInfo> <QDir> <QUrl> <QDateTime> <QRegularExpression>
    <QJsonDocument> <QJsonObject> <QJsonArray> <QMutex> <QMutexLocker> <QThread>
    <QElapsedTimer> <QStandardPaths> <QProcess> <QSettings> <QTemporaryDir>)
set(VANTORIX_PCH_GUI
    <QImage> <QPixmap> <QPainter> <QColor> <QFont> <QFontMetrics> <QIcon> <QMouseEvent>
    <QKeyEvent> <QScreen> <QTransform>)
set(VANTORIX_PCH_WIDGETS
    <QApplication> <QWidget> <QDialog> <QLabel> <QPushButton> <QLineEdit> <QStackedWidget>
    <QListWidget> <QVBoxLayout> <QHBoxLayout> <QScrollArea> <QGraphicsView> <QGraphicsScene>
    <QGraphicsItem>)
set(VANTORIX_PCH_NETWORK
    <QNetworkAccessManager> <QNetworkReply> <QNetworkRequest>)
# hang_bound.h comes last: it sets the bound of every QTRY_* in the tests.
set(VANTORIX_PCH_TEST
    <QtTest> <QSignalSpy> ${CMAKE_SOURCE_DIR}/tests/support/hang_bound.h)

function(vantorix_precompile_qt target)
    set(headers "")
    foreach(module ${ARGN})
        list(APPEND headers ${VANTORIX_PCH_${module}})
    endforeach()
    target_precompile_headers(${target} PRIVATE ${headers})
endfunction()

# Holders of the tests' precompiled headers: executables built and linked
# like the tests (see vantorix_add_test), so the header fits them.
function(vantorix_add_test_pch)
    set(source ${CMAKE_BINARY_DIR}/vantorix_test_pch.cpp)
    if(NOT EXISTS ${source})
        file(WRITE ${source} "int main() { return 0; }\n")
    endif()
    foreach(holder vantorix_test_pch vantorix_test_pch_app)
        add_executable(${holder} ${source})
        set_target_properties(${holder} PROPERTIES
            AUTOMOC OFF AUTOUIC OFF AUTORCC OFF
            RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/pch)
        vantorix_test_common(${holder})
        vantorix_precompile_qt(${holder} CORE GUI WIDGETS NETWORK TEST)
    endforeach()
    target_link_libraries(vantorix_test_pch_app PRIVATE vantorix_app_tests)
endfunction()
