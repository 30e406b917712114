#include "engine/gui/HitTester.h"

#include <algorithm>
#include <tuple>
#include <unordered_set>

#include "engine/gui/Camera.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/CanvasGroup.h"
#include "engine/gui/Graphic.h"
#include "engine/gui/HitFilter.h"
#include "engine/gui/LayoutRect.h"
#include "engine/gui/PointerHitTarget.h"
#include "engine/gui/SortingLayers.h"

namespace engine::gui {
namespace {

struct SortKey {
    bool overlay;
    float cameraDepth;
    int layer;
    int order;
    int root;   // place of the sorting canvas in the order of discovery
    int depth;

    auto Tie() const { return std::tie(overlay, cameraDepth, layer, order, root, depth); }
};

struct Candidate {
    HitResult hit;
    SortKey key;
};

bool FiltersAccept(const SceneObject& object, Vec2 point, const Camera* camera) {
    for (const SceneObject* o = &object; o; o = o->Parent())
        for (Component* component : o->Components())
            if (auto* filter = dynamic_cast<HitFilter*>(component);
                filter && component->IsActiveAndEnabled() && !filter->AcceptsHit(point, camera))
                return false;
    return true;
}

// Walks one sorting canvas's tree in drawing order, collecting the graphics under the point.
class SortingCanvasWalk {
public:
    SortingCanvasWalk(Canvas& sorting, int rootIndex, const std::unordered_set<Canvas*>& hitCanvases,
                      Vec2 point, std::vector<Candidate>& out)
        : hitCanvases_(hitCanvases), point_(point), out_(out) {
        const Canvas& root = sorting.RootCanvas();
        camera_ = sorting.EventCamera();
        key_.overlay = root.Mode() == CanvasMode::ScreenOverlay || !camera_;
        key_.cameraDepth = camera_ ? camera_->Depth() : 0;
        key_.layer = SortingLayers::Order(sorting.SortingLayer());
        key_.order = sorting.SortingOrder();
        key_.root = rootIndex;
        Visit(sorting.Owner(), &sorting);
    }

private:
    void Visit(SceneObject& object, Canvas* canvas) {
        if (!object.ActiveInHierarchy()) return;
        for (Component* component : object.Components()) {
            auto* graphic = dynamic_cast<Graphic*>(component);
            if (!graphic || !graphic->IsActiveAndEnabled()) continue;
            ++depth_;
            Consider(*graphic, *canvas);
        }
        for (SceneObject* child : object.Children()) {
            Canvas* childCanvas = child->GetComponent<Canvas>();
            if (!childCanvas) {
                Visit(*child, canvas);
            } else if (childCanvas->Enabled() && !childCanvas->OverrideSorting()) {
                Visit(*child, childCanvas);
            }
        }
    }

    void Consider(Graphic& graphic, Canvas& canvas) {
        if (!graphic.IsHitTarget() || !hitCanvases_.contains(&canvas)) return;
        const LayoutRect* rect = graphic.Layout();
        if (!rect) return;
        std::optional<Vec3> world = rect->ScreenToWorld(point_, camera_);
        if (!world) return;
        Vec2 local = XY(graphic.Owner().GetTransform().InverseTransformPoint(*world));
        if (!rect->LocalRect().Contains(local)) return;
        SceneObject& object = graphic.Owner();
        if (!CanvasGroup::AllowHits(object) || !FiltersAccept(object, point_, camera_) ||
            !graphic.AcceptsHit(point_, camera_))
            return;
        Candidate candidate;
        candidate.hit.object = &object;
        candidate.hit.graphic = &graphic;
        candidate.hit.canvas = &canvas;
        candidate.hit.eventCamera = camera_;
        candidate.hit.worldPosition = *world;
        candidate.hit.depth = depth_;
        candidate.key = key_;
        candidate.key.depth = depth_;
        out_.push_back(candidate);
    }

    const std::unordered_set<Canvas*>& hitCanvases_;
    Vec2 point_;
    std::vector<Candidate>& out_;
    Camera* camera_ = nullptr;
    SortKey key_{};
    int depth_ = 0;
};

}  // namespace

std::vector<HitResult> HitTester::HitAll(Vec2 screenPoint) {
    std::unordered_set<Canvas*> hitCanvases;
    std::vector<Canvas*> sortingCanvases;
    for (PointerHitTarget* target : PointerHitTarget::AllEnabled()) {
        Canvas* canvas = target->GetComponent<Canvas>();
        if (!canvas || !canvas->IsActiveAndEnabled()) continue;
        hitCanvases.insert(canvas);
        Canvas* sorting = &canvas->SortingCanvas();
        if (std::find(sortingCanvases.begin(), sortingCanvases.end(), sorting) == sortingCanvases.end())
            sortingCanvases.push_back(sorting);
    }
    std::vector<Candidate> candidates;
    for (std::size_t i = 0; i < sortingCanvases.size(); ++i)
        SortingCanvasWalk(*sortingCanvases[i], static_cast<int>(i), hitCanvases, screenPoint, candidates);
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.key.Tie() > b.key.Tie(); });
    std::vector<HitResult> hits;
    hits.reserve(candidates.size());
    for (Candidate& candidate : candidates) hits.push_back(std::move(candidate.hit));
    return hits;
}

}  // namespace engine::gui
