/*
 * Keeps one Font object per name, and a single face with its glyph cache that serves them all.
 * GlyphsFor opens the face on demand; TrimGlyphs tells every named font when the cache was
 * emptied. All of it sits in one state object that a static reset replaces whole.
 */
#include "engine/render/Fonts.h"

#include <map>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/render/FontError.h"

namespace engine::render {

const Setting<std::string> kFontFileSetting{"fontFile", std::string(Fonts::kDefaultFile)};

namespace {

// The cache holds a reference to *face, so the two must be replaced together.
struct FontState {
    std::map<std::string, std::shared_ptr<gui::Font>, std::less<>> named;
    std::unique_ptr<FontFace> face;
    std::unique_ptr<GlyphCache> glyphs;
    bool failed = false;
};
FontState state;

void ResetFonts() { state = FontState{}; }
StaticReset resetFonts{&ResetFonts};

// The setting is read only while an engine runs; otherwise its default applies.
std::string FontFile() { return Engine::IsRunning() ? kFontFileSetting.Get() : kFontFileSetting.Default(); }

}  // namespace

std::shared_ptr<gui::Font> Fonts::Named(std::string_view name) {
    auto found = state.named.find(name);
    if (found != state.named.end()) return found->second;
    auto font = std::make_shared<gui::Font>(std::string(name));
    state.named.emplace(std::string(name), font);
    return font;
}

// The argument is ignored, as one face draws all fonts. A failure sticks until the state is reset,
// so the file is not tried again for each text.
GlyphCache* Fonts::GlyphsFor(const gui::Font*) {
    if (state.glyphs) return state.glyphs.get();
    if (state.failed) return nullptr;
    try {
        state.face = std::make_unique<FontFace>(FontFile());
        state.glyphs = std::make_unique<GlyphCache>(*state.face);
    } catch (const FontError& error) {
        state.failed = true;
        Log::Error(std::string(error.what()) + ": texts are not drawn");
        return nullptr;
    }
    return state.glyphs.get();
}

void Fonts::TrimGlyphs() {
    if (!state.glyphs || !state.glyphs->Trim()) return;
    // Every font draws from the one face, so every font's glyphs were rebuilt.
    for (const auto& [name, font] : state.named) gui::Font::TextureRebuilt().Invoke(*font);
}

}  // namespace engine::render
