#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/io/WebRequestOptions.h"

namespace engine::io {

// The fields of a form POST, sent form-encoded in the order they were added.
class WebForm {
public:
    static constexpr std::string_view ContentType = "application/x-www-form-urlencoded";

    void AddField(std::string name, std::string value) { fields_.emplace_back(std::move(name), std::move(value)); }
    const std::vector<std::pair<std::string, std::string>>& Fields() const { return fields_; }
    // "name=value&name=value" with both sides percent-encoded.
    std::string Encode() const;
    // Makes the options a POST of these fields.
    void ApplyTo(WebRequestOptions& options) const;

private:
    std::vector<std::pair<std::string, std::string>> fields_;
};

}  // namespace engine::io
