/*
 * Encodes form fields into a body and turns request options into a POST carrying it.
 */
#include "engine/io/WebForm.h"

#include "engine/io/UrlEscape.h"

namespace engine::io {

std::string WebForm::Encode() const {
    std::string body;
    for (const auto& [name, value] : fields_) {
        // Empty only before the first field, since even a nameless field adds its "=".
        if (!body.empty()) body += '&';
        body += UrlEscape::Escape(name);
        body += '=';
        body += UrlEscape::Escape(value);
    }
    return body;
}

void WebForm::ApplyTo(WebRequestOptions& options) const {
    options.method = HttpMethod::Post;
    options.body = Encode();
    options.headers.push_back("Content-Type: " + std::string(ContentType));
}

}  // namespace engine::io
