#pragma once

#include <memory>
#include <string>

#include "engine/core/MulticastDelegate.h"

namespace engine::gui {

// A font known by its name. The renderer reports when it rebuilt a font's glyph texture, so texts
// using the font can redraw. A listener that keeps a font it was told about keeps it weakly.
class Font : public std::enable_shared_from_this<Font> {
public:
    explicit Font(std::string name) : name_(std::move(name)) {}
    const std::string& Name() const { return name_; }

    static MulticastDelegate<void(const Font&)>& TextureRebuilt();

private:
    std::string name_;
};

}  // namespace engine::gui
