/*
 * Builds plane regions as closures that return a signed distance, each paired with a box that must
 * hold the region. Basic shapes measure the distance from their geometry, and the combining
 * functions derive new regions by offsetting distances or taking their minimum or maximum.
 * Closures capture by value, so a result doesn't depend on the shapes it was made from staying
 * alive. Distances need to stay close to true length near the edge, since the painter turns them
 * into pixel coverage, and it looks for pixels only around the box.
 */
#include "tools/art/Shape.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Vermora::Art
{
Vec operator+(Vec a, Vec b)
{
    return {a.x + b.x, a.y + b.y};
}

Vec operator-(Vec a, Vec b)
{
    return {a.x - b.x, a.y - b.y};
}

Vec operator*(Vec a, float k)
{
    return {a.x * k, a.y * k};
}

float Length(Vec v)
{
    return std::sqrt(v.x * v.x + v.y * v.y);
}

// A positive angle turns +x toward +y: a quarter turn takes (1, 0) to (0, 1).
Vec Rotate(Vec v, float angle)
{
    float c = std::cos(angle);
    float s = std::sin(angle);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

Vec Polar(Vec centre, float angle, float distance)
{
    return {centre.x + std::cos(angle) * distance, centre.y + std::sin(angle) * distance};
}

namespace
{
float Dot(Vec a, Vec b)
{
    return a.x * b.x + a.y * b.y;
}

Box Around(Vec centre, float radius)
{
    return {centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius};
}

Box Merge(const Box& a, const Box& b)
{
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}
} // namespace

Shape Circle(Vec centre, float radius)
{
    return {Around(centre, radius), [=](Vec p) { return Length(p - centre) - radius; }};
}

Shape Ellipse(Vec centre, float radiusX, float radiusY, float angle)
{
    float smaller = std::min(radiusX, radiusY);
    // A circle of the larger radius holds the ellipse at every angle, so the box needs no
    // trigonometry.
    return {Around(centre, std::max(radiusX, radiusY)), [=](Vec p)
            {
                // The point is turned back by the angle, so the rest can work along the ellipse's
                // own axes.
                Vec q = Rotate(p - centre, -angle);
                float k = Length({q.x / radiusX, q.y / radiusY});
                // First-order distance: exact on the axes, close enough elsewhere for shading.
                float gradient = Length({q.x / (radiusX * radiusX), q.y / (radiusY * radiusY)});
                // At the centre the gradient vanishes and can't be divided by; the nearest edge
                // there is one smaller radius away.
                if (gradient < 1e-6f)
                    return -smaller;
                // With radii 4 and 2 and q at (6, 0), k is 1.5 and the gradient 0.375, which gives
                // 1.5 * 0.5 / 0.375 = 2, the true distance.
                return k * (k - 1.0f) / gradient;
            }};
}

Shape Capsule(Vec a, Vec b, float ra, float rb)
{
    Box bounds = Merge(Around(a, ra), Around(b, rb));
    return {bounds, [=](Vec p)
            {
                Vec ab = b - a;
                // With both ends at one point, the floor avoids a division by zero and t stays 0,
                // leaving a circle of radius ra.
                float lengthSquared = std::max(Dot(ab, ab), 1e-6f);
                float t = std::clamp(Dot(p - a, ab) / lengthSquared, 0.0f, 1.0f);
                Vec closest = a + ab * t;
                // The radius is interpolated at the closest point of the axis: from 2 to 4, it is
                // 3 halfway along.
                return Length(p - closest) - (ra + (rb - ra) * t);
            }};
}

Shape Capsule(Vec a, Vec b, float radius)
{
    return Capsule(a, b, radius, radius);
}

Shape RoundBox(Vec centre, Vec half, float corner, float angle)
{
    // The half diagonal reaches the corners however the box is turned.
    float reach = Length(half);
    return {Around(centre, reach), [=](Vec p)
            {
                Vec q = Rotate(p - centre, -angle);
                // The box is inset by the corner radius, and subtracting it again at the end
                // rounds the corners. For half (4, 2), corner 1 and q (5, 0), d is (2, -1) and the
                // result 2 - 1 = 1.
                Vec d{std::fabs(q.x) - half.x + corner, std::fabs(q.y) - half.y + corner};
                Vec outside{std::max(d.x, 0.0f), std::max(d.y, 0.0f)};
                return Length(outside) + std::min(std::max(d.x, d.y), 0.0f) - corner;
            }};
}

Shape Polygon(std::vector<Vec> points)
{
    // The bounds start from the first point, so the list must not be empty. They are finished
    // before the closure takes the points over.
    Box bounds{points[0].x, points[0].y, points[0].x, points[0].y};
    for (const Vec& point : points)
        bounds = Merge(bounds, {point.x, point.y, point.x, point.y});
    return {bounds, [points = std::move(points)](Vec p)
            {
                float nearest = std::numeric_limits<float>::max();
                bool inside = false;
                for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++)
                {
                    Vec a = points[j];
                    Vec b = points[i];
                    Vec ab = b - a;
                    float t = std::clamp(Dot(p - a, ab) / std::max(Dot(ab, ab), 1e-6f), 0.0f, 1.0f);
                    nearest = std::min(nearest, Length(p - (a + ab * t)));
                    // Each edge crossed by a ray toward +x flips the side, so areas covered twice
                    // count as outside. Comparing with > on both ends counts a shared corner once
                    // and skips level edges, which would divide by zero.
                    if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) / (b.y - a.y) * ab.x)
                        inside = !inside;
                }
                return inside ? -nearest : nearest;
            }};
}

Shape Ring(Vec centre, float radius, float width)
{
    // The band lies half its width to either side of the radius.
    return {Around(centre, radius + width), [=](Vec p) { return std::fabs(Length(p - centre) - radius) - width / 2; }};
}

Shape Stroke(const std::vector<Vec>& points, float firstRadius, float lastRadius)
{
    std::vector<Shape> pieces;
    // There is one segment fewer than points. At least two points are needed, because Union reads
    // its first piece.
    float steps = float(points.size() - 1);
    for (size_t i = 0; i + 1 < points.size(); ++i)
    {
        // Neighbouring pieces get the same radius at their shared point, so the taper has no
        // steps: from 4 to 1 over four points the radii are 4, 3, 2, 1.
        float r0 = firstRadius + (lastRadius - firstRadius) * float(i) / steps;
        float r1 = firstRadius + (lastRadius - firstRadius) * float(i + 1) / steps;
        pieces.push_back(Capsule(points[i], points[i + 1], r0, r1));
    }
    return Union(std::move(pieces));
}

Shape Grow(const Shape& shape, float amount)
{
    Box b = shape.bounds;
    // Subtracting the amount moves the zero line outward by it, and the box must widen equally or
    // the new rim would be cut off.
    return {{b.left - amount, b.top - amount, b.right + amount, b.bottom + amount},
            [distance = shape.distance, amount](Vec p) { return distance(p) - amount; }};
}

Shape Union(std::vector<Shape> shapes)
{
    // At least one shape is needed to start the bounds.
    Box bounds = shapes[0].bounds;
    for (const Shape& shape : shapes)
        bounds = Merge(bounds, shape.bounds);
    return {bounds, [shapes = std::move(shapes)](Vec p)
            {
                float nearest = std::numeric_limits<float>::max();
                for (const Shape& shape : shapes)
                    nearest = std::min(nearest, shape.distance(p));
                return nearest;
            }};
}

Shape Subtract(const Shape& shape, const Shape& cut)
{
    // Negating the cut's distance swaps its inside and outside, and the maximum is negative only
    // where both are. Cutting adds no area, so the first shape's box still holds the result.
    return {shape.bounds, [a = shape.distance, b = cut.distance](Vec p) { return std::max(a(p), -b(p)); }};
}

Shape Intersect(const Shape& shape, const Shape& clip)
{
    return {shape.bounds, [a = shape.distance, b = clip.distance](Vec p) { return std::max(a(p), b(p)); }};
}
} // namespace Vermora::Art
