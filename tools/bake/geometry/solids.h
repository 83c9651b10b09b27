// The shapes that props are made of.
#pragma once

#include <vector>

#include "bake/geometry/shape.h"

namespace kessfall::bake {

/// Centred. `bevel` cuts every edge, and `taper` scales the top along x and z.
Shape Box(const Vec3& size, float bevel = 0, const Vec2& taper = Vec2(1));

/// Turns a profile of (radius, y) points about the y axis. The outside is on the right of the way from each point to
/// the next, so a solid runs from bottom to top. An `arc` under 360 degrees is centred on +z.
Shape Lathe(const std::vector<Vec2>& profile, int sides, float arc = 360);
/// Centred, along y. `taper` scales the top.
Shape Cylinder(float radius, float height, int sides, float bevel = 0, float taper = 1);
Shape Sphere(float radius, int sides);

/// An outline in the xy plane that doesn't cross itself, made `depth` thick about z = 0.
Shape Extrusion(std::vector<Vec2> outline, float depth, float bevel = 0);

/// A tube through `points`, closed at both ends.
Shape Pipe(const std::vector<Vec3>& points, float radius, int sides);
/// The path with its corners rounded, starting up to `reach` before each.
std::vector<Vec3> Rounded(const std::vector<Vec3>& path, float reach);
/// The path with each stretch hanging `sag` lower at its middle.
std::vector<Vec3> Sagging(const std::vector<Vec3>& path, float sag);

/// A centred rectangle facing +z that shows the part (left, top, right, bottom) of its texture.
Shape Picture(const Vec2& size, const Vec4& region = {0, 0, 1, 1});

}  // namespace kessfall::bake
