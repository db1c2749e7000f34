#ifndef SERVICES_DEEPAI_SERVICE_H
#define SERVICES_DEEPAI_SERVICE_H

class ServiceServer;

// DeepAI background remover: POST /api/background-remover with the header
// "api-key" (the DeepAI provider key) and the multipart part "image";
// answers {"id": .., "output_url": ".."}. Like the real service it returns
// the cut-out at a reduced size (half each side), so clients scale it back.
void registerDeepAiService(ServiceServer& server);

#endif // SERVICES_DEEPAI_SERVICE_H
