/*
 * Answers the website addresses the program links to with small fixed HTML pages. Registration
 * turns each row of the table into finished HTML and gives it to that path's GET handler, so
 * requests share no changing state and a new page needs only a new row.
 */
#include "website_pages.h"

#include "core/service_server.h"

#include <string>

namespace {

// Title and text go into the HTML unescaped, so a '<' or '&' in them has to be written as an
// entity.
struct Page {
    const char* path;
    const char* title;
    const char* text;
};

// The paths the program opens in the browser.
const Page kPages[] = {
    {"/pro-watermark-remover/guide/", "Vantorix help centre",
     "Guides for erasing watermarks and objects, removing backgrounds and working with videos."},
    {"/background-remover/manual-services/", "Vantorix manual service",
     "Send us the pictures you need cut out by hand; we answer by e-mail."},
    {"/account", "Your Vantorix account", "Your plan, devices and sign-in details."},
    {"/recommendations-for-better-cutout-result/", "Recommendations for a better cut-out",
     "Choose a photo with a sharp subject, good lighting and a background that stands apart from the subject."},
    {"/contact/", "Contact Vantorix", "Write to us with your question and a screenshot; we help you solve it."},
    {"/pro-watermark-remover/download-win/", "Download Vantorix for Windows", "The latest Vantorix installer."},
    {"/pro-watermark-remover/download-mac/", "Download Vantorix for macOS", "The latest Vantorix installer."},
};

std::string pageHtml(const Page& page)
{
    // Starting from a std::string makes each + a string append; two bare literals cannot be added.
    return std::string("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>") + page.title
        + "</title></head>\n<body style=\"font-family: sans-serif; margin: 3em;\"><h1>" + page.title + "</h1>\n<p>"
        + page.text + "</p>\n<p><small>Served by vantorix-services, the local stand-in for the website."
        + "</small></p></body></html>\n";
}

} // namespace

void registerWebsitePages(ServiceServer& server)
{
    for (const Page& page : kPages) {
        const std::string html = pageHtml(page);
        // Captured by value: html ends with each turn of the loop, while the handler lives on in
        // the server.
        server.get(page.path, [html](const httplib::Request&, httplib::Response& response) {
            response.set_content(html, "text/html; charset=utf-8");
        });
    }
}
