#ifndef REMOVEBG_H
#define REMOVEBG_H

#include <QMutex>
#include <QObject>
#include <QString>

#include "backends/toollimits.h"

// The current category of the background remover with its size, file-size
// and model limits. GUI thread writes; the cut-out worker reads a consistent
// copy through limits().
class RemoveBg : public QObject, public ToolLimits
{
    Q_OBJECT
public:
    // Any int is a category (an unnamed one gets the default row), so the
    // type is fixed: such values pass through the signal and stay valid.
    enum RemoveBgHomeType : int {
        General = 0,
        People = 1,
        Product = 2,
        LogoStamp = 3,
        Signature = 4,
        IdPhoto = 5,
        Animal = 6,
        Furniture = 7,
        Clothes = 8,
        Food = 9,
        Car = 10,
        GeneralSmall = 11,
        ChangeBackground = 12,
        GenerateBackground = 13,
    };
    Q_ENUM(RemoveBgHomeType)

    static RemoveBg* instance();

    // One row, taken under the lock, for readers off the GUI thread.
    ToolLimits limits() const;
    static ToolLimits limitsFor(int homeType);

public slots:
    void setHomeType(RemoveBg::RemoveBgHomeType type);

signals:
    void sSetHomeType(RemoveBg::RemoveBgHomeType type);

private:
    explicit RemoveBg(QObject* parent = nullptr);

    mutable QMutex m_mutex;
};

#endif // REMOVEBG_H
