#ifndef AIGENBG_H
#define AIGENBG_H

#include <QMutex>
#include <QObject>
#include <QString>

#include "backends/toollimits.h"

// The limits of the generated-background feature; its home type is kept and
// signalled but no value changes a limit.
class AiGenBg : public QObject, public ToolLimits
{
    Q_OBJECT
public:
    // Any int is a category (an unnamed one gets the default row), so the
    // type is fixed: such values pass through the signal and stay valid.
    enum AiGenBgHomeType : int {
        General = 0,
    };
    Q_ENUM(AiGenBgHomeType)

    static AiGenBg* instance();

    ToolLimits limits() const;
    static ToolLimits limitsFor(int homeType);

public slots:
    void setHomeType(AiGenBg::AiGenBgHomeType type);

signals:
    void sSetHomeType(AiGenBg::AiGenBgHomeType type);

private:
    explicit AiGenBg(QObject* parent = nullptr);

    mutable QMutex m_mutex;
};

#endif // AIGENBG_H
