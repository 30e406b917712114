/*
 * Turns the scenes into a sorted list of batches to draw. Collect resets the shared Collector and
 * walks the kept scene and then the loaded ones; on the way down, a Context carries the camera,
 * alpha, clip and mask depth to the children. Graphics become items in the batch of their nearest
 * sorting canvas, while cameras and renderers are only gathered. Sorted then pairs these up and
 * orders the batches. The result points into the Collector and holds until the next Collect or a
 * reset.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <tuple>

#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/StaticReset.h"
#include "engine/gui/Camera.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/CanvasGroup.h"
#include "engine/gui/Graphic.h"
#include "engine/gui/LayoutRect.h"
#include "engine/gui/Mask.h"
#include "engine/gui/Renderer.h"
#include "engine/gui/RectClipMask.h"
#include "engine/gui/SortingLayers.h"
#include "engine/render/FrameMapping.h"

namespace engine::render {

namespace {

// What an object inherits from its ancestors. Walk takes it by value, so changes reach an object's
// descendants but not its siblings.
struct Context {
    std::size_t batch;  // kNoBatch outside canvases
    const gui::Camera* camera;
    float alpha;
    PixelRect clip;
    bool hidden;  // beneath a disabled canvas or one no camera shows
    int stencilDepth;  // the enabled stencil masks above, up to the sorting canvas
};

constexpr std::size_t kNoBatch = std::numeric_limits<std::size_t>::max();

// The camera a root canvas is seen through; false when it is not drawn at all.
bool CameraOf(const gui::Canvas& root, const gui::Camera*& camera) {
    camera = nullptr;
    switch (root.Mode()) {
        case gui::CanvasMode::ScreenOverlay: return true;
        // Without a camera set, this mode leaves camera null and the canvas is drawn like an
        // overlay; a world canvas falls back to the main camera and is not drawn if there is none.
        case gui::CanvasMode::CameraSpace: camera = root.WorldCamera(); break;
        case gui::CanvasMode::WorldSpace:
            camera = root.WorldCamera() ? root.WorldCamera() : gui::Camera::Main();
            if (!camera) return false;
            break;
    }
    return !camera || camera->IsActiveAndEnabled();
}

// The pixels whose centres lie inside a layout rectangle, as the frame sees it.
PixelRect ClipOf(const gui::LayoutRect& rect, const gui::Camera* camera, int frameHeight) {
    FrameMapping map = FrameMapping::Of(rect.Owner(), camera, frameHeight);
    // The corners may be rotated or scaled by the mapping, so the clip is the upright box around
    // them.
    float minX = std::numeric_limits<float>::max();
    float minY = minX;
    float maxX = -minX;
    float maxY = -minX;
    for (const Vec3& corner : rect.LocalCorners()) {
        Vec2 p = map(corner);
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    auto edge = [](float v) {
        // Pixel i has its centre at i + 0.5. A span from 2.3 to 5.5 gives 2 and 5, the end being
        // exclusive: pixels 2, 3 and 4 are in, and 5, whose centre lies right on the end, is out.
        return static_cast<int>(std::ceil(std::clamp(v - 0.5f, -1e8f, 1e8f)));
    };
    return {edge(minX), edge(minY), edge(maxX), edge(maxY)};
}

// What a frame's walk keeps between frames, so an unchanged screen allocates nothing.
class Collector {
public:
    void Begin(int width, int height) {
        width_ = width;
        height_ = height;
        // Only the items are cleared; the batches and their capacity stay for reuse. NewBatch
        // relies on finding them empty.
        for (std::size_t i = 0; i < used_; ++i) batches_[i].items.clear();
        used_ = 0;
        cameras_.clear();
        renderers_.clear();
    }

    void Walk(Scene& scene, const Context& context) {
        for (SceneObject* root : scene.Roots()) Walk(*root, context);
    }

    void Walk(SceneObject& object, Context context) {
        // An inactive object drops its whole subtree, cameras and renderers included.
        if (!object.ActiveInHierarchy()) return;
        gui::Canvas* canvas = nullptr;
        const gui::Mask* mask = nullptr;
        bool clips = false;
        // One pass over the components gathers what is needed before any graphic is added, so a
        // group or clip also applies to graphics that come before it on the same object.
        object.ForEachComponent([&](Component& component) {
            if (auto* camera = dynamic_cast<gui::Camera*>(&component)) {
                if (camera->IsEnabledSelf()) cameras_.push_back(camera);
            } else if (auto* renderer = dynamic_cast<gui::Renderer*>(&component)) {
                if (renderer->IsEnabledSelf()) renderers_.push_back(renderer);
            } else if (auto* c = dynamic_cast<gui::Canvas*>(&component)) {
                if (!canvas) canvas = c;
            } else if (auto* group = dynamic_cast<gui::CanvasGroup*>(&component)) {
                if (group->IsEnabledSelf())
                    context.alpha = group->IgnoreParentGroups() ? group->Alpha() : context.alpha * group->Alpha();
            } else if (auto* clip = dynamic_cast<gui::RectClipMask*>(&component)) {
                clips = clips || clip->IsEnabledSelf();
            } else if (auto* m = dynamic_cast<gui::Mask*>(&component)) {
                if (!mask) mask = m;
            }
        });
        // Once hidden, a subtree stays hidden: canvases further down are not looked at, though
        // cameras and renderers there are still gathered.
        if (canvas && !context.hidden) {
            if (!canvas->IsEnabledSelf()) context.hidden = true;
            if (canvas->IsRoot() && !CameraOf(*canvas, context.camera)) context.hidden = true;
            if (context.hidden) {
                context.batch = kNoBatch;
            } else if (canvas->IsRoot() || canvas->OverrideSorting()) {
                // A root canvas drops the clip it inherited. A nested canvas with its own sorting
                // keeps the clip, but counts stencil masks from 0 again, as its batch is drawn
                // apart from its parent's.
                if (canvas->IsRoot()) context.clip = {0, 0, width_, height_};
                context.stencilDepth = 0;
                context.batch = NewBatch(context.camera, canvas, nullptr);
            }
        }
        // There is no canvas to draw into here, but the children are still walked for canvases,
        // cameras and renderers.
        if (context.batch == kNoBatch) {
            for (SceneObject* child : object.Children()) Walk(*child, context);
            return;
        }
        // A root canvas starts its own groups; the groups on its object still count.
        if (canvas && canvas->IsRoot()) context.alpha = AlphaOfGroups(object);
        if (clips) {
            if (const gui::LayoutRect* rect = gui::LayoutRect::Of(object))
                context.clip = context.clip.Intersect(ClipOf(*rect, context.camera, height_));
        }
        // This reference must not be used after the children are walked: a canvas among them may
        // grow batches_ and move its elements. That is why the closing item below looks the batch
        // up again.
        std::vector<DrawItem>& items = batches_[context.batch].items;
        object.ForEachComponent([&](Component& component) {
            if (auto* graphic = dynamic_cast<gui::Graphic*>(&component); graphic && graphic->IsEnabledSelf())
                items.push_back({graphic, context.alpha, context.clip, false, context.stencilDepth});
        });
        const bool masking = mask && mask->MaskEnabled();
        Context inner = context;
        // Only the children are one level deeper; the mask's own graphic keeps the outer depth.
        // For an outermost mask the items run at depth 0, then 1 for the children, then 0 again
        // for the closing item, which must follow everything it masks.
        if (masking) ++inner.stencilDepth;
        for (SceneObject* child : object.Children()) Walk(*child, inner);
        if (masking)
            batches_[context.batch].items.push_back(
                {mask->GetGraphic(), context.alpha, context.clip, true, context.stencilDepth});
    }

    const std::vector<const DrawBatch*>& Sorted() {
        // The depth order has to be settled first, because cameraRank uses a camera's position in
        // this list.
        SortStable(cameras_, [](const gui::Camera* a, const gui::Camera* b) { return a->Depth() < b->Depth(); });
        // A renderer has no camera of its own, so it gets one batch for each gathered camera.
        for (const gui::Camera* camera : cameras_)
            for (gui::Renderer* renderer : renderers_) NewBatch(camera, nullptr, renderer);
        // Each camera draws all it shows before the next one, by depth; an overlay camera draws
        // among the overlay canvases.
        auto cameraRank = [&](const gui::Camera* camera) {
            // With two ordinary cameras the ranks are 0 and 1, and overlays get 2, after both. A
            // camera missing from the list also gets the list's size, as find returns the end.
            if (!camera || camera->Overlay()) return cameras_.size();
            return static_cast<std::size_t>(std::find(cameras_.begin(), cameras_.end(), camera) - cameras_.begin());
        };
        auto key = [&](const DrawBatch* b) {
            const std::string& layer = b->canvas ? b->canvas->SortingLayer() : b->renderer->SortingLayer();
            int sortingOrder = b->canvas ? b->canvas->SortingOrder() : b->renderer->SortingOrder();
            // Tuples compare from the left: camera first, then sorting layer, then order within
            // the layer. Batches equal in all three stay in the order they were made.
            return std::make_tuple(cameraRank(b->camera), gui::SortingLayers::Order(layer), sortingOrder);
        };
        // Pointers are taken only now that no more batches are added; earlier ones could dangle
        // when batches_ grows.
        sorted_.clear();
        for (std::size_t i = 0; i < used_; ++i)
            if (batches_[i].renderer || !batches_[i].items.empty()) sorted_.push_back(&batches_[i]);
        SortStable(sorted_, [&](const DrawBatch* a, const DrawBatch* b) { return key(a) < key(b); });
        return sorted_;
    }

private:
    // Returns an index, not a pointer, because a later call may move the batches.
    std::size_t NewBatch(const gui::Camera* camera, gui::Canvas* canvas, gui::Renderer* renderer) {
        if (used_ == batches_.size()) batches_.emplace_back();
        DrawBatch& batch = batches_[used_];
        batch.camera = camera;
        batch.canvas = canvas;
        batch.renderer = renderer;
        return used_++;
    }

    // The groups on one object, combined as a walk from outside them would.
    static float AlphaOfGroups(const SceneObject& object) {
        float alpha = 1;
        object.ForEachComponent([&](Component& component) {
            if (auto* group = dynamic_cast<gui::CanvasGroup*>(&component); group && group->IsEnabledSelf())
                alpha = group->IgnoreParentGroups() ? group->Alpha() : alpha * group->Alpha();
        });
        return alpha;
    }

    // An insertion sort: the lists are short, and std::stable_sort may take a buffer from the heap.
    template <class T, class Less>
    static void SortStable(std::vector<T>& list, Less less) {
        // Only a strictly smaller element moves forward, so equal ones keep their order.
        for (std::size_t i = 1; i < list.size(); ++i)
            for (std::size_t j = i; j > 0 && less(list[j], list[j - 1]); --j) std::swap(list[j], list[j - 1]);
    }

    int width_ = 0;
    int height_ = 0;
    std::vector<DrawBatch> batches_;  // the first used_ are this frame's
    std::size_t used_ = 0;
    std::vector<const DrawBatch*> sorted_;
    std::vector<const gui::Camera*> cameras_;
    std::vector<gui::Renderer*> renderers_;
    std::vector<Scene*> scenes_;

    friend class engine::render::DrawList;
};

// Made by the first Collect and kept between frames; dropping it frees the buffers and the
// pointers into the scenes.
std::unique_ptr<Collector> collector;

void ResetCollector() { collector.reset(); }
StaticReset resetCollector{&ResetCollector};

}  // namespace

const std::vector<const DrawBatch*>& DrawList::Collect(int frameWidth, int frameHeight) {
    if (!collector) collector = std::make_unique<Collector>();
    collector->Begin(frameWidth, frameHeight);
    Context outside{kNoBatch, nullptr, 1, {0, 0, frameWidth, frameHeight}, false, 0};
    // The kept scene goes first, so where sorting keys are equal its batches are drawn before
    // those of the loaded scenes.
    collector->Walk(SceneManager::KeptScene(), outside);
    SceneManager::LoadedScenes(collector->scenes_);
    for (Scene* scene : collector->scenes_) collector->Walk(*scene, outside);
    return collector->Sorted();
}

}  // namespace engine::render
