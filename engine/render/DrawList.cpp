#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>

#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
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

struct Context {
    std::size_t batch;  // kNoBatch outside canvases
    const gui::Camera* camera;
    float alpha;
    PixelRect clip;
    bool hidden;  // beneath a disabled canvas or one no camera shows
};

constexpr std::size_t kNoBatch = std::numeric_limits<std::size_t>::max();

// The camera a root canvas is seen through; false when it is not drawn at all.
bool CameraOf(const gui::Canvas& root, const gui::Camera*& camera) {
    camera = nullptr;
    switch (root.Mode()) {
        case gui::CanvasMode::ScreenOverlay: return true;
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
        return static_cast<int>(std::ceil(std::clamp(v - 0.5f, -1e8f, 1e8f)));
    };
    return {edge(minX), edge(minY), edge(maxX), edge(maxY)};
}

class Collector {
public:
    Collector(int width, int height) : width_(width), height_(height) {}

    void Walk(SceneObject& object, Context context) {
        if (!object.ActiveInHierarchy()) return;
        for (gui::Camera* camera : object.GetComponents<gui::Camera>())
            if (camera->IsEnabledSelf()) cameras_.push_back(camera);
        for (gui::Renderer* renderer : object.GetComponents<gui::Renderer>())
            if (renderer->IsEnabledSelf()) renderers_.push_back(renderer);
        if (gui::Canvas* canvas = object.GetComponent<gui::Canvas>(); canvas && !context.hidden) {
            if (!canvas->IsEnabledSelf()) context.hidden = true;
            if (canvas->IsRoot() && !CameraOf(*canvas, context.camera)) context.hidden = true;
            if (context.hidden) {
                context.batch = kNoBatch;
            } else if (canvas->IsRoot() || canvas->OverrideSorting()) {
                if (canvas->IsRoot()) {
                    context.alpha = 1;
                    context.clip = {0, 0, width_, height_};
                }
                context.batch = batches_.size();
                batches_.push_back({context.camera, canvas, nullptr, {}});
            }
        }
        if (context.batch == kNoBatch) {
            for (SceneObject* child : object.Children()) Walk(*child, context);
            return;
        }
        for (gui::CanvasGroup* group : object.GetComponents<gui::CanvasGroup>()) {
            if (!group->IsEnabledSelf()) continue;
            context.alpha = group->IgnoreParentGroups() ? group->Alpha() : context.alpha * group->Alpha();
        }
        for (gui::RectClipMask* mask : object.GetComponents<gui::RectClipMask>()) {
            if (!mask->IsEnabledSelf()) continue;
            if (const gui::LayoutRect* rect = gui::LayoutRect::Of(object))
                context.clip = context.clip.Intersect(ClipOf(*rect, context.camera, height_));
            break;
        }
        for (gui::Graphic* graphic : object.GetComponents<gui::Graphic>())
            if (graphic->IsEnabledSelf()) batches_[context.batch].items.push_back({graphic, context.alpha, context.clip});
        for (SceneObject* child : object.Children()) Walk(*child, context);
        if (const gui::Mask* mask = object.GetComponent<gui::Mask>(); mask && mask->MaskEnabled())
            batches_[context.batch].items.push_back({mask->GetGraphic(), context.alpha, context.clip, true});
    }

    std::vector<DrawBatch> Sorted() {
        std::stable_sort(cameras_.begin(), cameras_.end(),
                         [](const gui::Camera* a, const gui::Camera* b) { return a->Depth() < b->Depth(); });
        for (const gui::Camera* camera : cameras_)
            for (gui::Renderer* renderer : renderers_) batches_.push_back({camera, nullptr, renderer, {}});
        std::vector<std::size_t> order(batches_.size());
        for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
        // Each camera draws all it shows before the next one, by depth.
        auto cameraRank = [&](const gui::Camera* camera) {
            if (!camera) return cameras_.size();
            return static_cast<std::size_t>(std::find(cameras_.begin(), cameras_.end(), camera) - cameras_.begin());
        };
        auto key = [&](std::size_t i) {
            const DrawBatch& b = batches_[i];
            const std::string& layer = b.canvas ? b.canvas->SortingLayer() : b.renderer->SortingLayer();
            int sortingOrder = b.canvas ? b.canvas->SortingOrder() : b.renderer->SortingOrder();
            return std::make_tuple(cameraRank(b.camera), gui::SortingLayers::Order(layer), sortingOrder);
        };
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return key(a) < key(b); });
        std::vector<DrawBatch> sorted;
        sorted.reserve(order.size());
        for (std::size_t i : order)
            if (batches_[i].renderer || !batches_[i].items.empty()) sorted.push_back(std::move(batches_[i]));
        return sorted;
    }

private:
    int width_;
    int height_;
    std::vector<DrawBatch> batches_;
    std::vector<const gui::Camera*> cameras_;
    std::vector<gui::Renderer*> renderers_;
};

}  // namespace

std::vector<DrawBatch> DrawList::Collect(int frameWidth, int frameHeight) {
    Collector collector(frameWidth, frameHeight);
    Context outside{kNoBatch, nullptr, 1, {0, 0, frameWidth, frameHeight}, false};
    std::vector<Scene*> scenes = SceneManager::LoadedScenes();
    scenes.insert(scenes.begin(), &SceneManager::KeptScene());
    for (Scene* scene : scenes)
        for (SceneObject* root : scene->RootObjects()) collector.Walk(*root, outside);
    return collector.Sorted();
}

}  // namespace engine::render
