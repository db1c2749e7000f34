#ifndef SERVICES_FEEDBACK_SERVICE_H
#define SERVICES_FEEDBACK_SERVICE_H

class ServiceServer;

// Feedback posts: POST /feedback/tarnelloAddFeedback (result feedback) and
// POST /feedback/tarnelloAddModuleFeedback (wished-for features), and the
// downloader's problem report POST /feedback/addFeedback (a form; accepted
// reports are listed by GET /__control/problem-reports).
void registerFeedbackService(ServiceServer& server);

#endif // SERVICES_FEEDBACK_SERVICE_H
