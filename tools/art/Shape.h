#pragma once

#include <functional>
#include <vector>

namespace Vermora::Art
{
struct Vec
{
    float x = 0.0f;
    float y = 0.0f;
};

Vec operator+(Vec a, Vec b);
Vec operator-(Vec a, Vec b);
Vec operator*(Vec a, float k);
float Length(Vec v);
Vec Rotate(Vec v, float angle);
// The point at the angle (radians, 0 along +x, y down) and distance from the centre.
Vec Polar(Vec centre, float angle, float distance);

struct Box
{
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
};

// A region by its signed distance (negative inside), with a box that holds it.
struct Shape
{
    Box bounds;
    std::function<float(Vec)> distance;
};

Shape Circle(Vec centre, float radius);
Shape Ellipse(Vec centre, float radiusX, float radiusY, float angle = 0.0f);
// A stroke from a to b whose radius goes from ra to rb (round ends).
Shape Capsule(Vec a, Vec b, float ra, float rb);
Shape Capsule(Vec a, Vec b, float radius);
Shape RoundBox(Vec centre, Vec half, float corner, float angle = 0.0f);
Shape Polygon(std::vector<Vec> points);
Shape Ring(Vec centre, float radius, float width);
// A chain of strokes through the points, tapering from the first radius to the last.
Shape Stroke(const std::vector<Vec>& points, float firstRadius, float lastRadius);

Shape Grow(const Shape& shape, float amount);
Shape Union(std::vector<Shape> shapes);
Shape Subtract(const Shape& shape, const Shape& cut);
Shape Intersect(const Shape& shape, const Shape& clip);
} // namespace Vermora::Art
