#ifndef SERVICES_FEEDBACK_SERVICE_H
#define SERVICES_FEEDBACK_SERVICE_H

class ServiceServer;

// Feedback posts: POST /feedback/tarnelloAddFeedback (result feedback) and
// POST /feedback/tarnelloAddModuleFeedback (wished-for features).
void registerFeedbackService(ServiceServer& server);

#endif // SERVICES_FEEDBACK_SERVICE_H
