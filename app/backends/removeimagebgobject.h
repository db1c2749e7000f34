#ifndef REMOVEIMAGEBGOBJECT_H
#define REMOVEIMAGEBGOBJECT_H

#include <QObject>
#include <QString>

struct ToolLimits;
class CutoutPageLink;

// Starts every cut-out of the background-removal workspace off the GUI
// thread: prepares the input, picks the engine and model, starts the request
// and registers it with the page. Results go to the page directly (the local
// library's signal, or the web client's result queued to the page).
class RemoveImageBgObject : public QObject
{
    Q_OBJECT
public:
    explicit RemoveImageBgObject(QObject* parent = nullptr);
    // Runs on the worker thread: also releases that thread's network manager.
    ~RemoveImageBgObject() override;

    void setPage(CutoutPageLink* page) { m_page = page; }

    // Starts the request; returns the local callback id or the web request id.
    int removeBgFile(QString file, int maxWidth, int maxHeight, int maxFileSize, bool useClip);

    // The model for a file: the large one when its pixel size is unreadable
    // or above the limits, or the original file is larger than maxFileSize.
    static int chooseModel(const QString& original, const QString& input, const ToolLimits& limits);

public slots:
    void onRemoveBgFile(QString file, bool useClip);
    void onSaveRemoveBgFile(QString resultImageFilePath, QString fileName);

signals:
    void sSaveRemoveBgFileSuccess(QString fileName);

private:
    CutoutPageLink* m_page = nullptr;
};

#endif // REMOVEIMAGEBGOBJECT_H
