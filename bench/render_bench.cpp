#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/support/AllocationCount.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/Camera.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/Image.h"
#include "engine/gui/LayoutRect.h"
#include "engine/gui/Mask.h"
#include "engine/gui/ParticleRenderer.h"
#include "engine/gui/ParticleSystem.h"
#include "engine/gui/RectClipMask.h"
#include "engine/gui/Screen.h"
#include "engine/gui/Text.h"
#include "engine/render/Fonts.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/ImageAssets.h"
#include "engine/render/SpriteAsset.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/UiShaders.h"
#include "engine/res/BuiltinResources.h"

namespace {

using engine::Vec2;
using engine::gui::Image;
using engine::gui::ImageType;

constexpr int kWidth = 750;
constexpr int kHeight = 1334;
constexpr int kRows = 25;  // cells of the list
constexpr int kWidgetsPerRow = 8;

std::shared_ptr<engine::gui::Sprite> Sprite(const std::string& path) {
    return engine::res::BuiltinResources::Load<engine::render::SpriteAsset>("Sprites/UI/" + path)->GetSprite();
}

std::shared_ptr<engine::gui::Sprite> Icon(const std::string& name) {
    return engine::res::BuiltinResources::Load<engine::render::SpriteAtlas>("Sprites/UI/Icons")->GetSprite(name);
}

engine::gui::LayoutRect& Rect(engine::SceneObject* parent, Vec2 position, Vec2 size) {
    auto* rect = engine::SceneObject::Create("Widget", parent)->AddComponent<engine::gui::LayoutRect>();
    rect->SetAnchors({0, 0}, {0, 0});
    rect->SetPivot({0, 0});
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return *rect;
}

Image& AddImage(engine::SceneObject* parent, Vec2 position, Vec2 size, std::shared_ptr<engine::gui::Sprite> sprite,
                ImageType type = ImageType::Simple) {
    auto* image = Rect(parent, position, size).Owner().AddComponent<Image>();
    image->SetSprite(std::move(sprite));
    image->SetType(type);
    return *image;
}

void AddText(engine::SceneObject* parent, Vec2 position, Vec2 size, std::string content, int fontSize) {
    auto* text = Rect(parent, position, size).Owner().AddComponent<engine::gui::Text>();
    text->SetContent(std::move(content));
    text->SetFontSize(fontSize);
    text->SetAlignment(engine::gui::TextAlignment::MiddleLeft);
}

// How the list of the screen is masked.
enum class Masking {
    None,
    Clip,     // a clip mask showing the upper half of the list
    Stencil,  // everything beneath a stencil mask shaped by the backdrop
};

// The object the list cells go under: the canvas itself, or a masking view.
engine::SceneObject* ListParent(engine::SceneObject* root, Masking masking) {
    if (masking == Masking::None) return root;
    if (masking == Masking::Clip) {
        engine::SceneObject* view = &Rect(root, {0, kHeight / 2.0f}, {kWidth, kHeight / 2.0f}).Owner();
        view->AddComponent<engine::gui::RectClipMask>();
        return view;
    }
    // The backdrop is the mask's shape.
    Image* backdrop = root->Children().front()->GetComponent<Image>();
    backdrop->Owner().AddComponent<engine::gui::Mask>();
    return &backdrop->Owner();
}

// What the screen is drawn with besides its widgets.
struct Extras {
    bool tiledBackdrop = false;  // the backdrop tiled instead of sliced
    int particles = 0;           // live particles of an effect seen through a camera
};

// An effect of that many live particles spread over the middle of the screen, through a camera of
// one unit per pixel; it draws beneath the screen canvas, as the game's effects behind a dialog do.
void AddParticles(engine::Engine& engine, int count) {
    auto* camera = engine::SceneObject::Create("Camera");
    camera->GetTransform().SetLocalPosition({0, 0, -10});
    camera->AddComponent<engine::gui::Camera>()->SetOrthographicSize(kHeight / 2.0f);
    auto* system = engine::SceneObject::Create("Effect")->AddComponent<engine::gui::ParticleSystem>();
    system->SetRate(0);
    system->SetBurst(count);
    system->SetMaxParticles(count);
    system->SetLifetime(1000);
    system->SetStartSpeed(300);
    system->SetSpread(360);
    system->SetStartSize(16);
    system->SetStartColor({1, 0.8f, 0.3f, 0.9f});
    system->SetEndColor({1, 0.8f, 0.3f, 0.9f});
    system->Owner().AddComponent<engine::gui::ParticleRenderer>();
    system->Play();
    for (int frame = 0; frame < 60; ++frame) engine.Step(1.0f / 60);
}

// A lobby-like screen: a full-screen backdrop, a top bar, list cells (panel, button, three icons,
// a bar and two labels each) and a footer of buttons up to the number of widgets. 25 cells and 300
// widgets fill one screen; more cells stack over the first, shifted right, so every widget draws.
int BuildScreen(Masking masking = Masking::None, int rows = kRows, int target = 300, bool tiled = false) {
    engine::SceneObject* canvas = engine::SceneObject::Create("Canvas");
    canvas->AddComponent<engine::gui::Canvas>();
    int widgets = 0;
    auto count = [&](auto&&) { ++widgets; };
    count(AddImage(canvas, {0, 0}, {kWidth, kHeight}, Sprite("PanelDark"), tiled ? ImageType::Tiled : ImageType::Sliced));
    engine::SceneObject* list = ListParent(canvas, masking);
    engine::SceneObject* root = masking == Masking::Stencil ? list : canvas;
    // The list's cells stand where they would without a view.
    Vec2 origin = masking == Masking::Clip ? Vec2{0, -kHeight / 2.0f} : Vec2{};
    count(AddImage(root, {0, kHeight - 100}, {kWidth, 100}, Sprite("Panel"), ImageType::Sliced));
    for (int row = 0; row < rows; ++row) {
        float y = kHeight - 150 - 46.0f * static_cast<float>(row % kRows);
        float x = 20 + 4.0f * static_cast<float>(row / kRows);
        Image& cell = AddImage(list, origin + Vec2{x, y}, {710, 44}, Sprite("Panel"), ImageType::Sliced);
        count(cell);
        engine::SceneObject* owner = &cell.Owner();
        count(AddImage(owner, {6, 6}, {32, 32}, Icon("Star")));
        count(AddImage(owner, {42, 6}, {32, 32}, Icon("Coin")));
        count(AddImage(owner, {78, 6}, {32, 32}, Icon("Diamond")));
        count(AddImage(owner, {560, 4}, {140, 36}, Sprite("ButtonGreen"), ImageType::Sliced));
        count(AddImage(owner, {400, 12}, {140, 20}, Sprite("BarFill"), ImageType::Sliced));
        AddText(owner, {120, 0}, {260, 44}, "Level " + std::to_string(row + 1) + " 第" + std::to_string(row + 1) + "关",
                22);
        AddText(owner, {580, 0}, {100, 44}, row % 2 ? "Play" : "开始", 22);
        widgets += 2;
    }
    while (widgets < target) {
        int i = widgets;
        count(AddImage(root, {static_cast<float>(10 + (i % 10) * 72), static_cast<float>(10 + (i / 10 % 3) * 60)},
                       {64, 56}, Sprite("ButtonOrange"), ImageType::Sliced));
    }
    return widgets;
}

void RenderScreen(benchmark::State& state, Masking masking, int rows = kRows, int target = 300, Extras extras = {}) {
    engine::EngineOptions options;
    options.clock = std::make_unique<engine::FakeClock>();
    engine::Engine engine(std::move(options));
    engine::gui::Screen::SetSize(kWidth, kHeight);
    engine::render::UiShaders::Register();
    engine::render::ImageAssets::Register();
    if (extras.particles > 0) AddParticles(engine, extras.particles);
    int widgets = BuildScreen(masking, rows, target, extras.tiledBackdrop);
    engine.Step(1.0f / 60);
    engine::render::FrameBuffer frame(kWidth, kHeight);
    engine::render::SceneRenderer::Render(frame);
    engine::render::GlyphCache* glyphs = engine::render::Fonts::GlyphsFor(nullptr);
    state.counters["first_frame_glyph_hit_rate"] = glyphs->HitRate();
    glyphs->ResetCounters();
    frame.Clear({0, 0, 0, 255});
    engine::render::SceneRenderer::Render(frame);  // settles what the first frames make once
    std::size_t before = bench_support::Allocations();
    for (auto _ : state) {
        frame.Clear({0, 0, 0, 255});
        engine::render::SceneRenderer::Render(frame);
        benchmark::DoNotOptimize(frame.Pixels().data());
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(bench_support::Allocations() - before) / static_cast<double>(state.iterations());
    state.counters["widgets"] = widgets;
    state.counters["texts"] = 2 * rows;
    state.counters["glyph_hit_rate"] = glyphs->HitRate();
}
void BM_RenderLobbyLikeScreen(benchmark::State& state) { RenderScreen(state, Masking::None); }
BENCHMARK(BM_RenderLobbyLikeScreen)->Unit(benchmark::kMillisecond);

// The same screen with half of the list clipped away by a clip mask: costs no more than drawing it all.
void BM_RenderScreenWithClippedList(benchmark::State& state) { RenderScreen(state, Masking::Clip); }
BENCHMARK(BM_RenderScreenWithClippedList)->Unit(benchmark::kMillisecond);

// The same screen beneath a full-screen stencil mask.
void BM_RenderScreenUnderStencilMask(benchmark::State& state) { RenderScreen(state, Masking::Stencil); }
BENCHMARK(BM_RenderScreenUnderStencilMask)->Unit(benchmark::kMillisecond);

// How the cost grows with the widgets: the argument is their number, a cell being eight of them.
void BM_RenderWidgets(benchmark::State& state) {
    const int widgets = static_cast<int>(state.range(0));
    RenderScreen(state, Masking::None, (widgets - 2) / kWidgetsPerRow, widgets);
}
BENCHMARK(BM_RenderWidgets)->Arg(100)->Arg(300)->Arg(1000)->Unit(benchmark::kMillisecond);

// The 300-widget screen on a tiled backdrop, with an effect of 200 live particles.
void BM_RenderScreenWithParticlesAndTiles(benchmark::State& state) {
    RenderScreen(state, Masking::None, kRows, 300, {.tiledBackdrop = true, .particles = 200});
    state.counters["particles"] = 200;
}
BENCHMARK(BM_RenderScreenWithParticlesAndTiles)->Unit(benchmark::kMillisecond);

}  // namespace
