#include "update_service.h"

#include "core/json_http.h"
#include "core/service_server.h"

#include <mutex>

namespace {

class Description
{
public:
    QJsonObject current() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_description;
    }

    // Members given in changes replace the current ones.
    void change(const QJsonObject& changes)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (auto it = changes.begin(); it != changes.end(); ++it)
            m_description.insert(it.key(), it.value());
    }

    void reset()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_description = initial();
    }

private:
    static QJsonObject initial()
    {
        return QJsonObject{{QStringLiteral("forceUpdate"), false},
                           {QStringLiteral("version"), QStringLiteral(VANTORIX_RELEASE_VERSION)},
                           {QStringLiteral("date"), QStringLiteral("2025-03-21")},
                           {QStringLiteral("remark"), QStringLiteral("<p>Bug fixes and improvements.</p>")}};
    }

    mutable std::mutex m_mutex;
    QJsonObject m_description = initial();
};

Description& description()
{
    static Description value;
    return value;
}

void serveDescription(const httplib::Request&, httplib::Response& response)
{
    replyJson(response, description().current());
}

} // namespace

void registerUpdateService(ServiceServer& server)
{
    server.get("/download-software/updates/vantorix-win.json", serveDescription);
    server.get("/download-software/updates/vantorix-mac.json", serveDescription);
    server.post("/__control/update", [](const httplib::Request& request, httplib::Response& response) {
        QJsonObject changes;
        if (!parseJsonObject(request, &changes)) {
            replyError(response, 400, QStringLiteral("body must be a JSON object"));
            return;
        }
        description().change(changes);
        replyJson(response, QJsonObject{{QStringLiteral("ok"), true}});
    });
    server.onReset([] { description().reset(); });
}
