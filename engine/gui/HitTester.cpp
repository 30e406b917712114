/*
 * Finds the graphics under a screen point and returns them topmost first. Constructing a HitTest
 * gathers what it needs of each canvas; Run then sends every enabled graphic that takes hits
 * through Consider, which finds its canvas, maps the point into its rectangle and asks groups,
 * filters and the graphic itself. The survivors are sorted by their canvas's key, then by
 * hierarchy position. A HitTest holds raw pointers into the scene and lives for a single query.
 */
#include "engine/gui/HitTester.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>
#include <utility>

#include "engine/gui/Camera.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/CanvasGroup.h"
#include "engine/gui/Graphic.h"
#include "engine/gui/GuiFrame.h"
#include "engine/gui/HitFilter.h"
#include "engine/gui/LayoutRect.h"
#include "engine/gui/PointerHitTarget.h"
#include "engine/gui/SortingLayers.h"
#include "engine/gui/VecMath.h"

namespace engine::gui {
namespace {

// Compared field by field in the order of Tie(), larger values first. An overlay canvas of order 0
// therefore comes ahead of a camera canvas of order 100, since order counts only when overlay,
// depth and layer are equal.
struct SortKey {
    bool overlay = false;
    float cameraDepth = 0;
    int layer = 0;
    int order = 0;
    int root = 0;  // later-enabled hit targets first among equal sorting

    auto Tie() const { return std::tie(overlay, cameraDepth, layer, order, root); }
};

// What a hit test needs of one canvas, worked out once per test.
struct CanvasInfo {
    // The fields from sorting onwards are filled in only when takesHits is true, so that flag must
    // be checked before they are used.
    const SceneObject* object = nullptr;
    Canvas* canvas = nullptr;
    bool takesHits = false;  // enabled, with an enabled hit target, inside enabled canvases only
    Canvas* sorting = nullptr;
    Camera* camera = nullptr;
    Ray ray;
    SortKey key;
};

struct Candidate {
    HitResult hit;
    SortKey key;
    std::vector<std::size_t> path;  // sibling indices from the sorting canvas down: drawing order
};

// The world placement of an object whose chain of parents has no rotation: a scale and an offset.
// Screens are nearly always built this way, which spares recomputing every graphic's full
// transform; any rotation falls back to the transform's own maths.
struct FlatPlacement {
    // A local point p lies at scale * p + offset in the space reached so far.
    Vec3 scale{1, 1, 1};
    Vec3 offset;

    // This placement seen from one level further up.
    FlatPlacement Under(const Transform& parent) const {
        // A scale of 2 and offset of 10 under a parent with scale 3 at position 5 become scale 6
        // and offset 35: local 1 is 12 below the parent, and 3 * 12 + 5 = 41 = 6 * 1 + 35.
        return {Scale(parent.LocalScale(), scale), Scale(parent.LocalScale(), offset) + parent.LocalPosition()};
    }
};

// Climbs to the top of the scene without stopping at canvases, so a filter above a nested canvas
// still applies. HitFilter is not a Component, hence the dynamic_cast to find it.
bool FiltersAccept(const SceneObject& object, Vec2 point, const Camera* camera) {
    for (const SceneObject* o = &object; o; o = o->Parent())
        for (Component* component : o->Components())
            if (auto* filter = dynamic_cast<HitFilter*>(component);
                filter && component->IsActiveAndEnabled() && !filter->AcceptsHit(point, camera))
                return false;
    return true;
}

// Collected from the object upwards and then reversed, so that comparing two paths starts at the
// topmost level. The ancestor itself gives an empty path.
std::vector<std::size_t> PathFrom(const SceneObject& ancestor, const SceneObject& object) {
    std::vector<std::size_t> path;
    for (const SceneObject* o = &object; o && o != &ancestor; o = o->Parent()) path.push_back(o->SiblingIndex());
    std::reverse(path.begin(), path.end());
    return path;
}

class HitTest {
public:
    explicit HitTest(Vec2 point) : point_(point) { CollectCanvases(); }

    std::vector<HitResult> Run() {
        std::vector<Candidate> candidates;
        for (Graphic* graphic : GuiFrame::EnabledGraphics())
            if (graphic->IsHitTarget()) Consider(*graphic, candidates);
        std::sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
            if (a.key.Tie() != b.key.Tie()) return a.key.Tie() > b.key.Tie();
            // Later siblings and descendants are drawn on top, so the greater path comes first:
            // {2} precedes {1, 5}, and {1, 0} precedes its parent {1}.
            return a.path > b.path;
        });
        std::vector<HitResult> hits;
        hits.reserve(candidates.size());
        for (Candidate& candidate : candidates) hits.push_back(std::move(candidate.hit));
        return hits;
    }

private:
    void CollectCanvases() {
        std::vector<Canvas*> targets;
        for (PointerHitTarget* target : PointerHitTarget::AllEnabled())
            if (Canvas* canvas = target->GetComponent<Canvas>()) targets.push_back(canvas);
        // Canvases that take no hits are recorded as well. Consider then stops at such a canvas
        // and rejects the graphic, instead of crediting it to a canvas further up.
        for (Canvas* canvas : GuiFrame::Canvases()) {
            CanvasInfo info;
            info.object = &canvas->Owner();
            info.canvas = canvas;
            auto target = std::find(targets.begin(), targets.end(), canvas);
            if (target != targets.end() && VisibleUpToSorting(*canvas)) {
                info.takesHits = true;
                info.sorting = &canvas->SortingCanvas();
                info.camera = info.sorting->EventCamera();
                info.ray = ScreenRay(info.camera, point_);
                // A canvas without an event camera sorts as an overlay, whatever its root's mode.
                info.key.overlay = info.sorting->RootCanvas().Mode() == CanvasMode::ScreenOverlay || !info.camera;
                info.key.cameraDepth = info.camera ? info.camera->Depth() : 0;
                info.key.layer = SortingLayers::Order(info.sorting->SortingLayer());
                info.key.order = info.sorting->SortingOrder();
                info.key.root = static_cast<int>(target - targets.begin());
            }
            canvases_.push_back(info);
        }
        // Ordered by object address only for the binary search in CanvasOf; it has no bearing on
        // the order of hits.
        std::sort(canvases_.begin(), canvases_.end(),
                  [](const CanvasInfo& a, const CanvasInfo& b) { return a.object < b.object; });
    }

    // The canvas and every canvas it draws within up to its sorting canvas are enabled.
    static bool VisibleUpToSorting(const Canvas& canvas) {
        for (const Canvas* c = &canvas; c; c = c->ParentCanvas()) {
            if (!c->IsActiveAndEnabled()) return false;
            // A canvas that overrides sorting is its own sorting canvas, so the state of canvases
            // above it is not checked.
            if (c->OverrideSorting()) break;
        }
        return true;
    }

    // Returns null for an object without a canvas. The pointer stays valid because canvases_ does
    // not change after construction.
    const CanvasInfo* CanvasOf(const SceneObject* object) const {
        auto found = std::lower_bound(canvases_.begin(), canvases_.end(), object,
                                      [](const CanvasInfo& info, const SceneObject* o) { return info.object < o; });
        return found != canvases_.end() && found->object == object ? &*found : nullptr;
    }

    void Consider(Graphic& graphic, std::vector<Candidate>& out) const {
        // One walk up finds the nearest canvas and, without rotations, the world placement.
        const CanvasInfo* canvas = nullptr;
        std::optional<FlatPlacement> placement = FlatPlacement{};
        for (const SceneObject* o = &graphic.Owner(); o; o = o->Parent()) {
            // The first canvas met is the nearest and is kept, but the walk goes on to the top
            // because the placement needs every parent.
            if (!canvas) canvas = CanvasOf(o);
            const Transform& t = o->GetTransform();
            // One rotation anywhere in the chain empties the placement for good, and PointOn then
            // uses the full transform.
            if (t.LocalEulerAngles() != Vec3{}) placement.reset();
            if (placement) placement = placement->Under(t);
        }
        if (!canvas || !canvas->takesHits) return;
        const LayoutRect* rect = graphic.Layout();
        if (!rect) return;
        std::optional<std::pair<Vec3, Vec2>> point = PointOn(graphic, *rect, *canvas, placement);
        // The rectangle is tested before groups and filters, which each walk up the parents, and
        // before AcceptsHit, which expects a point already inside it.
        if (!point || !rect->LocalRect().Contains(point->second)) return;
        SceneObject& object = graphic.Owner();
        if (!CanvasGroup::AllowHits(object) || !FiltersAccept(object, point_, canvas->camera) ||
            !graphic.AcceptsHit(point_, canvas->camera))
            return;
        Candidate candidate;
        candidate.hit.object = &object;
        candidate.hit.graphic = &graphic;
        candidate.hit.canvas = canvas->canvas;
        candidate.hit.eventCamera = canvas->camera;
        candidate.hit.worldPosition = point->first;
        candidate.key = canvas->key;
        candidate.path = PathFrom(canvas->sorting->Owner(), object);
        out.push_back(std::move(candidate));
    }

    // Where the pointer's ray meets the graphic's plane, in world and in local coordinates.
    std::optional<std::pair<Vec3, Vec2>> PointOn(const Graphic& graphic, const LayoutRect& rect,
                                                 const CanvasInfo& canvas,
                                                 const std::optional<FlatPlacement>& placement) const {
        // With a rotation in the chain, the layout rectangle finds the world point, and the
        // inverse transform brings it back into the graphic's space.
        if (!placement) {
            std::optional<Vec3> world = rect.ScreenToWorld(point_, canvas.camera);
            if (!world) return std::nullopt;
            return std::pair{*world, XY(graphic.Owner().GetTransform().InverseTransformPoint(*world))};
        }
        const Ray& ray = canvas.ray;
        // A ray that runs along the plane does not meet it at a single point, and a zero scale
        // would divide by zero below; both count as a miss.
        if (std::fabs(ray.direction.z) < 1e-12f || placement->scale.x == 0 || placement->scale.y == 0)
            return std::nullopt;
        // Without rotation the graphic lies in the plane z = offset.z. A ray from z = -10 with
        // direction z = 1 meets a plane at 0 at t = 10; a world x of 150 with offset 100 and scale
        // 2 is then local x 25.
        float t = (placement->offset.z - ray.origin.z) / ray.direction.z;
        Vec3 world = ray.origin + ray.direction * t;
        Vec2 local{(world.x - placement->offset.x) / placement->scale.x,
                   (world.y - placement->offset.y) / placement->scale.y};
        return std::pair{world, local};
    }

    Vec2 point_;
    std::vector<CanvasInfo> canvases_;  // sorted by object
};

}  // namespace

// The canvas data is gathered afresh on each call, so changes to the scene between calls are seen.
// A point that hits nothing gives an empty list.
std::vector<HitResult> HitTester::HitAll(Vec2 screenPoint) { return HitTest(screenPoint).Run(); }

}  // namespace engine::gui
