#ifndef REMOVEMARK_H
#define REMOVEMARK_H

#include <QMutex>
#include <QObject>
#include <QString>

#include "backends/toollimits.h"

// The current category of the image eraser with its size, file-size
// and model limits. GUI thread writes; the eraser worker reads a consistent
// copy through limits().
class RemoveMark : public QObject, public ToolLimits
{
    Q_OBJECT
public:
    // Any int is a category (an unnamed one gets the default row), so the
    // type is fixed: such values pass through the signal and stay valid.
    enum RemoveMarkHomeType : int {
        Watermark = 0,
        People = 1,
        Object = 2,
        Text = 3,
    };
    Q_ENUM(RemoveMarkHomeType)

    static RemoveMark* instance();

    // One row, taken under the lock, for readers off the GUI thread.
    ToolLimits limits() const;
    static ToolLimits limitsFor(int homeType);

public slots:
    void setHomeType(RemoveMark::RemoveMarkHomeType type);

signals:
    void sSetHomeType(RemoveMark::RemoveMarkHomeType type);

private:
    explicit RemoveMark(QObject* parent = nullptr);

    mutable QMutex m_mutex;
};

#endif // REMOVEMARK_H
