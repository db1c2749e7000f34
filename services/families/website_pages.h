#ifndef SERVICES_WEBSITE_PAGES_H
#define SERVICES_WEBSITE_PAGES_H

class ServiceServer;

// The makers' website as far as the program links to it: the guide (help
// centre), the manual service, the account page, the contact page and the
// installer downloads each answer a small page, so every link works offline.
void registerWebsitePages(ServiceServer& server);

#endif // SERVICES_WEBSITE_PAGES_H
