#pragma once

#include "mods/editor/colliders/collider_editor.h"
#include "mods/editor/stage.h"

namespace jovra {

class LineRenderer;
class PolygonCollider;
class SetPolygonColliderSettings;

/// The outline through a polygon's handles, which are its children. It stays on the edited object as that glides.
class PolygonColliderPreviewResizer : public ColliderPreview {
public:
    Ref<SetPolygonColliderSettings> colliderSettings;
    Ref<PolygonCollider> polygonCollider;
    Ref<LineRenderer> lineRenderer;

    /// Puts a handle under the finger. The collider follows when that lifts.
    void Drag(Object& point);
    void Up();
    void FollowObject();

    void OnFrame() override;
    void OnLateFrame() override;
};

class PointDrag : public Component {
public:
    Ref<PolygonColliderPreviewResizer> resizer;

    void OnDrag() { resizer->Drag(Owner()); }
    void OnDragEnd() { resizer->Up(); }
};

/// The row of one point. Its fields hold world coordinates.
class PolygonPoint : public Component {
public:
    Ref<SetPolygonColliderSettings> setting;
    Ref<ui::Label> text;
    Ref<ui::TextField> inputFieldX;
    Ref<ui::TextField> inputFieldY;

    void GetValue();
    void RemovePoint();
    void SetText(int index) { text->text = "Point:" + std::to_string(index); }
};

/// Lists a polygon's points, with a row and a handle for each.
class SetPolygonColliderSettings : public ColliderPanel {
public:
    Ref<PolygonColliderPreviewResizer> preview;
    Ref<PolygonCollider> polygonCollider;
    std::vector<Ref<PolygonPoint>> pointsSettings;
    std::vector<Ref<Object>> points; ///< The handles.
    Ref<Object> pointSettingsPrefab;
    Ref<Object> pointPrefab;
    Ref<Object> container;
    bool addingPoint = false;
    Ref<Object> thisAddPoint; ///< Marks where the new point will go, from the first touch until one adds it.

    void Connect(const Ref<Collider>& collider, const Ref<ColliderPreview>& colliderPreview) override;

    /// Rebuilds the rows and handles from the collider.
    void GetData();
    /// From the handles to the fields and the collider.
    void SetValue();
    void ShowPoints();
    void SetCollider();

    /// Moves a point to the coordinates typed in its row.
    void GetValue(const PolygonPoint& point);
    /// Never leaves fewer than three.
    void RemovePoint(const PolygonPoint& point);
    /// The next tap on the stage adds a point to the nearest edge.
    void AddPoint();
    void ClosePointMenu();

    /// To the endless line through the two points; to the one point when they are equal.
    static float DistanceBetweenLineAndPoint(Vec2 startPos, Vec2 endPos, Vec2 point);

    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    Object& AddHandle(Object& parent, std::string label) const;
    Vec2 ToCollider(Vec2 world) const;
    void FollowFinger(const Touch& touch);
    void InsertPoint(Vec2 world);

    StageFinger finger_;
};

} // namespace jovra
