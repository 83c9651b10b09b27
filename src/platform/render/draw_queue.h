#pragma once

#include <functional>
#include <span>
#include <vector>

#include "platform/render/asset_cache.h"
#include "platform/render/depth_grid.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/view.h"

namespace kessfall {

class Renderer;

/// A material as one renderer uses it.
struct Surface : Material {
  /// `replacement`, if there is one, takes the place of the material's texture.
  explicit Surface(const Material& material, const Asset<Texture>& replacement = nullptr) : Material(material) {
    if (replacement) texture = replacement;
  }

  bool lit = true;      ///< Otherwise it shows only its glow.
  bool stains = false;  ///< Darkens what is behind it by its colour, and so takes on that surface's light.
  bool onTop = false;   ///< Nothing hides it; it must be blended.

  bool IsBlended() const { return stains || blend == Blend::kAlpha || blend == Blend::kAdditive; }
};

/// What is looked up and measured once for a mesh.
struct MeshLayout {
  struct Part {
    Asset<Material> material;
    Bounds bounds;
    std::vector<uint32_t> walls;  ///< Where the indices of each triangle start that is large enough to hide things.
  };

  explicit MeshLayout(const Mesh& mesh);

  std::vector<Part> parts;  ///< One for each sub-mesh.
  Asset<Texture> lightMap;
};

using MeshLayouts = AssetCache<Mesh, MeshLayout>;

/// One draw call.
struct DrawItem {
  Surface surface;
  const Renderer* renderer = nullptr;
  Mat4 matrix{1};
  Bounds bounds;     ///< In the world.
  Bounds litBounds;  ///< What lights are chosen for: the whole object, so that its parts match.
  Asset<Mesh> mesh;  ///< None for quads.
  Asset<Texture> lightMap;
  int firstVertex = -1;  ///< Among the queue's vertices, or -1 to use the mesh's own.
  uint32_t firstIndex = 0;
  uint32_t indexCount = 0;
  std::span<const uint32_t> walls;
  bool queueIndices = false;        ///< `firstIndex` counts among the queue's indices, not the mesh's own.
  Region region{Vec2(0), Vec2(1)};  ///< Outside of this it is hidden.
  float distance = 0;               ///< What it is sorted by.

  bool IsMirrored() const { return glm::determinant(Mat3(matrix)) < 0; }
};

/// Gathers what one view shows, and puts it in the order to draw it in. It needs no graphics device.
class DrawQueue {
 public:
  using SurfaceOf = std::function<Surface(const SubMesh& subMesh, const Material& own)>;

  /// So that their vertices can be counted in 16 bits.
  static constexpr size_t kMostQuads = 4096;

  /// Beyond `fogDistance`, whatever fog covers is left out.
  DrawQueue(const View& view, float fogDistance, MeshLayouts& layouts)
      : view_(view), fogDistance_(fogDistance), layouts_(layouts) {}

  /// A queue that leaves nothing out, and takes a sample from a renderer that has nothing to show yet.
  static DrawQueue ForRehearsal(MeshLayouts& layouts);

  bool IsRehearsal() const { return rehearsal_; }
  const View& CurrentView() const { return view_; }
  bool Sees(const Bounds& bounds) const { return rehearsal_ || view_.Sees(bounds); }
  /// In view, and not lost in the fog.
  bool Shows(const Surface& surface, const Bounds& bounds) const;

  /// Each skin matrix takes a bone's vertices from where they were built to where they are; with none, the mesh stays
  /// as built. Gives the vertices as posed, which hold until more is added.
  std::span<const Vertex> AddMesh(const Renderer& renderer, const Asset<Mesh>& mesh, std::span<const Mat4> skinMatrices,
                                  const SurfaceOf& surfaceOf);
  /// Four corners for each quad, clockwise, in the world.
  void AddQuads(const Renderer& renderer, const Surface& surface, std::span<const Vertex> corners);
  void RemoveItemsThatShow(const Asset<Texture>& texture);

  /// Takes out what the large triangles of solid meshes hide, unless a mesh is posed; of light-mapped meshes, triangle
  /// by triangle.
  void CullHidden();
  /// Solid things from front to back, which spares shading what they hide, then blended things from back to front.
  void Sort();
  const std::vector<DrawItem>& Items() const { return items_; }
  /// The two halves of `Items`, once sorted.
  std::span<const DrawItem> SolidItems() const;
  std::span<const DrawItem> BlendedItems() const { return std::span(items_).subspan(SolidItems().size()); }
  /// The vertices made for this picture: quads and posed meshes.
  const std::vector<Vertex>& Vertices() const { return vertices_; }
  /// The triangles that `CullHidden` has kept.
  const std::vector<uint32_t>& Indices() const { return indices_; }

 private:
  /// Some of a light-mapped item's triangles, and those of them that may be seen.
  struct TriangleRun {
    size_t item = 0;
    uint32_t firstIndex = 0;
    uint32_t endIndex = 0;
    Region region;
    std::vector<uint32_t> kept;
  };

  void KeepVisibleTriangles(TriangleRun& run, const DepthGrid& grid) const;
  float FarthestFor(const Surface& surface) const { return surface.fogged ? fogDistance_ : kInfinity; }
  /// Appends the posed vertices, and gives their bounds.
  Bounds Pose(const Mesh& mesh, std::span<const Mat4> skinMatrices);

  View view_;
  float fogDistance_;
  MeshLayouts& layouts_;
  bool rehearsal_ = false;
  std::vector<DrawItem> items_;
  std::vector<Vertex> vertices_;
  std::vector<uint32_t> indices_;
};

}  // namespace kessfall
