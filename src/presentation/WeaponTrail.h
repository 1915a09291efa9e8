// The swoosh behind a swung weapon: a ribbon between the weapon's base and tip, sampled as the
// weapon moves, smoothed with a Catmull-Rom spline over the last four samples, faded (and
// optionally widened) over a sample's life and rebuilt as one world-space mesh every frame.
// The attack clips' events start (Reset) and stop (End) its emission.
#pragma once

#include <vector>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Material.h"
#include "engine/Mesh.h"
#include "engine/Ref.h"

class WeaponTrail : public engine::MonoBehaviour {
public:
    struct Point {
        float timeCreated = 0.0f;
        engine::Vector3 basePosition;
        engine::Vector3 tipPosition;
    };

    bool _emit = true;
    bool _use = true;
    float _emitTime = 0.0f;
    engine::MaterialPtr _material;
    float _lifeTime = 1.0f;
    std::vector<engine::Color> _colors;
    std::vector<float> _sizes;
    float _minVertexDistance = 0.1f;
    float _maxVertexDistance = 10.0f;
    float _minVertexDistanceSqr = 0.0f;
    float _maxVertexDistanceSqr = 0.0f;
    float _maxAngle = 3.0f;
    bool _autoDestruct = false;
    int32_t subdivisions = 4;
    engine::Ref<engine::Transform> _start;
    engine::Ref<engine::Transform> _end;
    std::vector<Point> _points;
    std::vector<Point> _smoothedPoints;
    engine::Ref<engine::GameObject> _trailObject;
    engine::MeshPtr _trailMesh;
    engine::Vector3 _lastPosition;
    float etime = 0.0f;

    void Reset();
    void End() { _emit = false; }
    void set_Emit(bool value) { _emit = value; }
    void set_Use(bool value) { _use = value; }

    void Start() override;
    void OnDisable() override;
    void Update() override;
    // One frame of dt seconds at game time now.
    void Step(float dt, float now);

    // A uniform Catmull-Rom curve through four points with the end points as their own outer
    // neighbours: the first point, then subdivisions + 1 points for each of the three spans.
    static std::vector<engine::Vector3> CatmullRom(const engine::Vector3 (&p)[4], int32_t subdivisions);

private:
    void AddSample(float now);
    void MoveLast();
    void BuildMesh(float now);
};
