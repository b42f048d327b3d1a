/*
 * Gathers a frame's quads into few draw calls. `AddQuad` drops what lies outside the clip, asks
 * `BatchFor` for a batch and appends the four corners. Batches past `used` are leftovers that
 * later frames fill again.
 */
#include "engine/graphics.h"

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

/// How many batches a quad looks back over for one to join.
constexpr size_t kLookBack = 12;

}  // namespace

void DrawList::AddQuad(const Texture& texture, int level, const Rect& clip,
                       const Vertex (&quad)[4]) {
  Rect bounds{quad[0].position, quad[0].position};
  for (const Vertex& vertex : quad) bounds = bounds.Joined({vertex.position, vertex.position});
  if (!bounds.Overlaps(clip)) return;
  Batch& batch = BatchFor(texture, level, clip, bounds);
  batch.bounds = batch.bounds.Joined(bounds);
  batch.vertices.insert(batch.vertices.end(), std::begin(quad), std::end(quad));
}

Batch& DrawList::BatchFor(const Texture& texture, int level, const Rect& clip, const Rect& bounds) {
  // Looks from the newest batch backwards. With textures A, B, A, the third quad joins the first
  // batch unless it overlaps B's bounds; then it must stay above B and opens a new batch.
  for (size_t back = 1; back <= std::min(used, kLookBack); ++back) {
    Batch& batch = batches[used - back];
    if (batch.texture == &texture && batch.level == level && batch.clip == clip) return batch;
    if (batch.bounds.Overlaps(bounds)) break;
  }
  if (used == batches.size()) batches.emplace_back();
  Batch& batch = batches[used++];
  batch.texture = &texture;
  batch.level = level;
  batch.clip = clip;
  batch.bounds = bounds;
  // Clearing keeps the capacity, so a reused batch seldom allocates.
  batch.vertices.clear();
  return batch;
}

bool DrawList::operator==(const DrawList& other) const {
  // Bounds are left out because they follow from the vertices.
  return std::equal(begin(), end(), other.begin(), other.end(), [](const Batch& a, const Batch& b) {
    return a.texture == b.texture && a.level == b.level && a.clip == b.clip &&
           a.vertices.size() == b.vertices.size() &&
           std::memcmp(a.vertices.data(), b.vertices.data(), a.vertices.size() * sizeof(Vertex)) ==
               0;
  });
}

}  // namespace engine
