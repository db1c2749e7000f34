/*
 * Offers an update that is consistent with itself: a JSON description and the installer it
 * describes, next to a redirect for moved downloads. The installer's bytes are built once, and the
 * default sha256 and size are computed from those same bytes, so a client that verifies its
 * download finds them matching. The description is process-wide state behind a mutex: a control
 * POST merges members into it, both JSON addresses read it, and a server reset puts the defaults
 * back.
 */
#include "update_service.h"

#include "core/byte_serving.h"
#include "core/json_http.h"
#include "core/service_server.h"

#include <QCryptographicHash>

#include <cstring>
#include <mutex>

namespace {

// Exact length of the finished installer, 524288 bytes; it must stay larger than the script and
// one padding line together.
constexpr size_t kInstallerSize = 512 * 1024;

// The installer served for updates: a shell script that installs nothing
// and only records, beside itself, that it was started. Padded with
// comment lines so a download shows progress.
const std::string& installer()
{
    // Built on first use, once even when threads race for it, and kept until exit, so pointers
    // into it stay valid.
    static const std::string bytes = [] {
        std::string script = "#!/bin/sh\n"
                             "# Vantorix installer (local build): installs nothing, only records that it ran.\n"
                             "dir=$(cd \"$(dirname \"$0\")\" && pwd) || exit 1\n"
                             "date -u +%Y-%m-%dT%H:%M:%SZ > \"$dir/vantorix-installer-ran\"\n"
                             "exit 0\n";
        const std::string line = "# ............................................................................\n";
        // Stops while at least one byte is still free, so the subtraction below cannot wrap
        // around.
        while (script.size() + line.size() < kInstallerSize)
            script += line;
        // The rest becomes one shorter comment: with 10 bytes left, nine '#' and the closing
        // newline.
        script.append(kInstallerSize - script.size() - 1, '#');
        script += '\n';
        return script;
    }();
    return bytes;
}

QString installerSha256()
{
    const std::string& bytes = installer();
    // fromRawData wraps the bytes without copying them, which holds because installer() outlives
    // the hash.
    return QString::fromLatin1(
        QCryptographicHash::hash(QByteArray::fromRawData(bytes.data(), int(bytes.size())), QCryptographicHash::Sha256)
            .toHex());
}

void serveInstaller(ServiceServer& server, const httplib::Request& request, httplib::Response& response)
{
    // The reader captures nothing, so it may run after this function has returned; it checks no
    // bounds and relies on offset + size staying within the length given here.
    serveBytes(
        server, request, response, installer().size(),
        [](size_t offset, char* out, size_t size) { std::memcpy(out, installer().data() + offset, size); },
        "application/octet-stream");
}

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
        // Held over the whole loop, so a reader sees all of the changes or none. {"version":
        // "9.0"} alone leaves sha256 and size as they were; an unknown name is added and stays
        // until reset().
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
        // The size goes in as a double, JSON's number type in Qt, which holds 524288 exactly.
        return QJsonObject{{QStringLiteral("forceUpdate"), false},
                           {QStringLiteral("version"), QStringLiteral(VANTORIX_RELEASE_VERSION)},
                           {QStringLiteral("date"), QStringLiteral("2025-03-21")},
                           {QStringLiteral("remark"), QStringLiteral("<p>Bug fixes and improvements.</p>")},
                           {QStringLiteral("sha256"), installerSha256()},
                           {QStringLiteral("size"), double(installer().size())}};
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
    server.get("/download-software/vantorix-win.exe",
               [&server](const httplib::Request& request, httplib::Response& response) {
                   serveInstaller(server, request, response);
               });
    // A moved download: answers 302 to the address in "to".
    server.get("/download-software/moved", [](const httplib::Request& request, httplib::Response& response) {
        if (!request.has_param("to")) {
            replyError(response, 400, QStringLiteral("to= is missing"));
            return;
        }
        response.status = 302;
        response.set_header("Location", request.get_param_value("to"));
    });
    server.post("/__control/update", [](const httplib::Request& request, httplib::Response& response) {
        QJsonObject changes;
        // The body is parsed completely before anything changes, so a refused one leaves the
        // description as it was.
        if (!parseJsonObject(request, &changes)) {
            replyError(response, 400, QStringLiteral("body must be a JSON object"));
            return;
        }
        description().change(changes);
        replyJson(response, QJsonObject{{QStringLiteral("ok"), true}});
    });
    server.onReset([] { description().reset(); });
}
