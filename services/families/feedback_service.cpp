#include "feedback_service.h"

#include "backend_reply.h"
#include "core/service_server.h"

namespace {

void handleFeedback(const httplib::Request& request, httplib::Response& response)
{
    QJsonObject body;
    if (!parseJsonObject(request, &body)) {
        replyError(response, 400, QStringLiteral("body is not a JSON object"));
        return;
    }
    backend::reply(response, backend::kSuccess, QStringLiteral("success"));
}

} // namespace

void registerFeedbackService(ServiceServer& server)
{
    server.post("/feedback/tarnelloAddFeedback", handleFeedback);
    server.post("/feedback/tarnelloAddModuleFeedback", handleFeedback);
}
