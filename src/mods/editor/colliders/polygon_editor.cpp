/*
 * Edits a polygon collider's points through dragged handles, typed coordinates, removal and taps
 * that add a point. Connect ties panel, preview and collider together, and GetData makes a row and
 * a handle for each point. A moved handle reaches the collider through SetCollider, whereas adding
 * or removing a point changes the collider first and then rebuilds rows and handles. The rows, the
 * handles and the collider's points share one order, so an index into one serves the others.
 */
#include "mods/editor/colliders/polygon_editor.h"

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "mods/editor/fields.h"
#include "mods/editor/mod_menu_global_settings.h"

namespace jovra {

namespace {

constexpr std::size_t kFewestPoints = 3;
/// A handle that is nearer to its point than this has not been moved.
constexpr float kUnmoved = 0.00005f;

} // namespace

void PolygonColliderPreviewResizer::Drag(Object& point) {
    point.SetPosition(ModEditor::mainCamera->ScreenToWorld(Use<Input>().Pointer()));
}

void PolygonColliderPreviewResizer::Up() {
    // The collider is written only here. During the drag just the handle moves, and OnLateFrame
    // brings the line and the numbers along.
    colliderSettings->SetValue();
}

void PolygonColliderPreviewResizer::FollowObject() {
    Owner().SetPosition(polygonCollider->Owner().Position());
}

void PolygonColliderPreviewResizer::OnFrame() {
    // Both are set by Connect; until then there is nothing to follow.
    if (!polygonCollider || !colliderSettings) return;
    ColliderPreview::OnFrame();
    FollowObject();
}

void PolygonColliderPreviewResizer::OnLateFrame() {
    std::vector<Vec2> outline;
    outline.reserve(lockObjects.size());
    for (const Ref<Object>& handle : lockObjects) outline.push_back(handle->Position());
    // Comparing with the drawn line keeps the number fields from being rewritten in frames where
    // no handle moved.
    if (outline == lineRenderer->points || !colliderSettings) return;
    lineRenderer->points = std::move(outline);
    colliderSettings->ShowPoints(); // Panning changes the world coordinates too.
}

void PolygonPoint::GetValue() {
    setting->GetValue(*this);
}

void PolygonPoint::RemovePoint() {
    setting->RemovePoint(*this);
}

void SetPolygonColliderSettings::Connect(const Ref<Collider>& collider, const Ref<ColliderPreview>& colliderPreview) {
    preview = colliderPreview.As<PolygonColliderPreviewResizer>();
    preview->polygonCollider = polygonCollider = collider.As<PolygonCollider>();
    preview->colliderSettings = *this;
    GetData();
}

void SetPolygonColliderSettings::GetData() {
    // The lists are emptied as their old contents are destroyed, so the new entries start at index
    // 0 and stay in step with the points.
    for (const Ref<PolygonPoint>& row : std::exchange(pointsSettings, {})) Destroy(row->Owner());
    for (const Ref<Object>& handle : std::exchange(points, {})) Destroy(handle);

    // The handles become children of the preview, so moving it after they are placed would carry
    // them off their points.
    preview->FollowObject();
    int number = 0;
    for (const Vec2& point : polygonCollider->Points()) {
        PolygonPoint& row = *Clone(pointSettingsPrefab, container).Get<PolygonPoint>();
        row.SetText(++number);
        row.setting = *this;
        pointsSettings.emplace_back(row);

        Object& handle = AddHandle(preview->Owner(), std::to_string(number));
        // Points are stored relative to the collider's offset, which is added before going to
        // world space; ToCollider reverses both steps.
        handle.SetPosition(polygonCollider->Owner().PointToWorld(point + polygonCollider->Offset()));
        points.emplace_back(handle);
    }
    // The preview draws its line through these handles and hides them when locked, so it needs the
    // new list after each rebuild.
    preview->lockObjects = points;
    ShowPoints();
}

void SetPolygonColliderSettings::SetValue() {
    ShowPoints();
    SetCollider();
}

void SetPolygonColliderSettings::ShowPoints() {
    for (std::size_t i = 0; i < points.size(); ++i)
        ShowPoint(*pointsSettings[i]->inputFieldX, *pointsSettings[i]->inputFieldY, points[i]->Position());
}

void SetPolygonColliderSettings::SetCollider() {
    std::vector<Vec2> outline = polygonCollider->Points();
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 handle = ToCollider(points.at(i)->Position());
        // Going to world space and back is not exact. A point whose handle is 0.00003 away keeps
        // its stored value, while one 0.01 away is replaced, so editing one point leaves the
        // others untouched.
        if (Distance(handle, outline[i]) > kUnmoved) outline[i] = Tidy(handle);
    }
    polygonCollider->SetPoints(std::move(outline));
}

void SetPolygonColliderSettings::GetValue(const PolygonPoint& point) {
    const int index = IndexOf(pointsSettings, point);
    const std::optional<Vec2> typed = ReadPoint(*point.inputFieldX, *point.inputFieldY);
    // Input that does not give a point, or a row no longer in the list, changes nothing.
    if (index < 0 || !typed || !polygonCollider) return;
    points[static_cast<std::size_t>(index)]->SetPosition(*typed);
    SetCollider();
}

void SetPolygonColliderSettings::RemovePoint(const PolygonPoint& point) {
    const int index = IndexOf(pointsSettings, point);
    // A polygon of three points refuses to lose one.
    if (index < 0 || points.size() <= kFewestPoints) return;
    std::vector<Vec2> outline = polygonCollider->Points();
    outline.erase(outline.begin() + index);
    polygonCollider->SetPoints(std::move(outline));
    // This destroys every row, the one that asked for the removal included, so point must not be
    // used after it.
    GetData();
}

void SetPolygonColliderSettings::AddPoint() {
    addingPoint = true;
    BeginStageTaps("Tap the outline where the new point should go.");
}

void SetPolygonColliderSettings::ClosePointMenu() {
    Destroy(std::exchange(thisAddPoint, {}));
    finger_.Forget();
    // Stage taps end only if AddPoint had begun them, since this also runs on apply and on
    // destruction, when adding may be off.
    if (std::exchange(addingPoint, false)) EndStageTaps();
}

float SetPolygonColliderSettings::DistanceBetweenLineAndPoint(Vec2 startPos, Vec2 endPos, Vec2 point) {
    const float length = Distance(startPos, endPos);
    // Twice the triangle's area over its base: from (0, 0) to (4, 0), the point (2, 3) gives 12 /
    // 4 = 3. Ends that coincide would divide by zero, so the distance to that one place is used.
    return length > 0 ? std::abs(Cross(endPos - startPos, point - startPos)) / length : Distance(startPos, point);
}

void SetPolygonColliderSettings::OnStart() {
    ModEditor::onApplyEditor.Subscribe(*this, &SetPolygonColliderSettings::ClosePointMenu);
}

void SetPolygonColliderSettings::OnFrame() {
    if (!addingPoint) return;
    if (const std::optional<Touch> touch = finger_.Read()) FollowFinger(*touch);
}

void SetPolygonColliderSettings::OnDestroy() {
    // The marker is on the world canvas and would otherwise stay behind when the panel closes in
    // the middle of adding.
    ClosePointMenu();
}

Object& SetPolygonColliderSettings::AddHandle(Object& parent, std::string label) const {
    Object& handle = Clone(pointPrefab, parent);
    handle.Get<PointDrag>()->resizer = preview;
    handle.GetBelow<ui::Label>()->text = std::move(label);
    TintPreview(handle, preview->lineRenderer->startColor);
    return handle;
}

Vec2 SetPolygonColliderSettings::ToCollider(Vec2 world) const {
    // For an unturned, unscaled object at (5, 0) with offset (1, 0), world (8, 0) becomes (3, 0)
    // locally and (2, 0) as a point.
    return polygonCollider->Owner().PointToLocal(world) - polygonCollider->Offset();
}

void SetPolygonColliderSettings::FollowFinger(const Touch& touch) {
    // A touch taken away by the system adds nothing; the marker stays for the next one.
    if (touch.phase == TouchPhase::Canceled) return;

    const Vec2 place = polygonCollider->ClosestPoint(ModEditor::mainCamera->ScreenToWorld(touch.position));
    // Checked before the marker is made, so a tap that ends at once still adds its point.
    if (touch.phase == TouchPhase::Ended) {
        InsertPoint(place);
        return ClosePointMenu();
    }
    if (!thisAddPoint) thisAddPoint = AddHandle(*ModEditor::worldCanvas, "+");
    thisAddPoint->SetPosition(place);
}

void SetPolygonColliderSettings::InsertPoint(Vec2 world) {
    std::vector<Vec2> outline = polygonCollider->Points();
    const Vec2 point = ToCollider(world);

    // The closing edge wins ties, and after it the first.
    auto place = outline.end();
    // Inserting at the end puts the point between the last and the first. For the square (0, 0),
    // (4, 0), (4, 4), (0, 4) and the point (4, 2), the closing edge is 4 away, the first edge 2
    // and the second 0, so it goes in at index 2, between (4, 0) and (4, 4).
    if (!outline.empty()) {
        float best = DistanceBetweenLineAndPoint(outline.back(), outline.front(), point);
        for (auto next = outline.begin() + 1; next != outline.end(); ++next) {
            const float distance = DistanceBetweenLineAndPoint(*(next - 1), *next, point);
            if (distance >= best) continue;
            best = distance;
            place = next;
        }
    }
    outline.insert(place, Tidy(point));
    polygonCollider->SetPoints(std::move(outline));
    // The indices after the new point have shifted, so rows and handles are made afresh.
    GetData();
}

} // namespace jovra
