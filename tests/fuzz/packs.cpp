// Picture packs. An input that begins as an archive does is taken as it is. Any other is a
// manifest, perhaps followed by a picture, and is packed here, so that no checksum shields the
// readers.

#include <fmt/core.h>

#include "base/digest.h"
#include "base/text.h"
#include "desktop/desktop_host.h"
#include "desktop/picture.h"
#include "engine/atlas.h"
#include "engine/scenes.h"
#include "fuzz/launch.h"
#include "fuzz/target.h"
#include "toolkit/painter.h"
#include "toolkit/sprite.h"

namespace fuzz {
namespace {

using Files = std::map<std::string, std::string>;
using toolkit::Sprite;

// Each number takes `size` bytes, lowest first, and higher bytes are dropped: 258 in 2 bytes is 2,
// 1.
std::string LittleEndian(std::initializer_list<size_t> numbers, int size) {
  std::string bytes;
  for (const size_t number : numbers) {
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(number >> 8 * i);
  }
  return bytes;
}

/// Without compression.
std::string Zip(const Files& files) {
  std::string entries, directory;
  for (const auto& [name, bytes] : files) {
    // The part that an entry's own header and its directory record have in common. The size stands
    // twice, packed and unpacked, since the bytes are stored as they are.
    const std::string header = LittleEndian({10, 0, 0, 0, 33}, 2) +
                               LittleEndian({base::Crc32(bytes), bytes.size(), bytes.size()}, 4) +
                               LittleEndian({name.size(), 0}, 2);
    // Must come before the entry is appended: entries.size() is still the offset at which this
    // file's header will start.
    directory += "PK\1\2" + LittleEndian({10}, 2) + header + LittleEndian({0, 0, 0}, 2) +
                 LittleEndian({0, entries.size()}, 4) + name;
    entries += "PK\3\4" + header + name + bytes;
  }
  // The directory follows the entries, so its offset is the length of all entries.
  return entries + directory + "PK\5\6" + LittleEndian({0, 0, files.size(), files.size()}, 2) +
         LittleEndian({directory.size(), entries.size()}, 4) + LittleEndian({0}, 2);
}

/// Blank squares, each named by its side.
const Files& Squares() {
  // Built and encoded once, as every input that is packed here needs them.
  static const Files squares = [] {
    Files files;
    for (const int side : {16, 8, 4, 2, 1}) {
      const desktop::Picture picture(
          SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_RGBA32));
      files[fmt::format("{}.png", side)] = desktop::EncodePng(*picture);
    }
    return files;
  }();
  return squares;
}

std::string Pack(std::string_view input) {
  const auto pieces = Pieces(input);
  // A copy, because the pieces replace files in it. Pieces gives at least one piece, so the
  // manifest is always there, if perhaps empty. A second piece takes the place of 8.png, which
  // both pages of the seeds' manifest use; further pieces are ignored.
  Files files = Squares();
  files["atlas.json"] = pieces[0];
  if (pieces.size() > 1) files["8.png"] = pieces[1];
  return Zip(files);
}

// Paints the sprite once in each of three ways, at a size that differs from those in the seeds, so
// that stretching and tiling have work to do. The batches gather in `list` for RunPack to check.
void Draw(const engine::AtlasPtr& pack, const std::string& name, engine::DrawList& list) {
  auto& sprite = engine::PersistentRoot().AddChild("Picture").Add<Sprite>();
  sprite.SetAtlas(pack);
  sprite.SetSpriteName(name);
  sprite.SetSize(12, 12);
  toolkit::Painter painter(list, {}, {{-100, -100}, {100, 100}}, 1);
  for (const auto type : {Sprite::Type::Simple, Sprite::Type::Sliced, Sprite::Type::Tiled}) {
    sprite.type = type;
    sprite.Paint(painter);
  }
}

}  // namespace

void RunPack(std::string_view input) {
  Launch launch;
  launch.runtime.Provide<engine::Host>(std::make_shared<desktop::DesktopHost>("device", nullptr));
  // A null pack means that the input was refused, which is a proper end and no fault.
  const auto pack = engine::DecodePack(input.starts_with("PK") ? input : Pack(input), "pack");
  if (!pack) return;

  engine::DrawList list;
  for (const auto& [name, entry] : pack->sprites) Draw(pack, name, list);
  for (const engine::Batch& batch : list) {
    // Levels are decoded only here, and only those that a batch uses. A batch that names a level
    // its texture lacks makes at() throw, which counts as a fault too.
    Require(desktop::DecodePng(batch.texture->levels.at(batch.level)()) != nullptr, "pages decode");
    for (const engine::Vertex& vertex : batch.vertices) {
      const engine::Vec2 uv = vertex.uv;
      Require(std::min(uv.x, uv.y) >= 0 && std::max(uv.x, uv.y) <= 1,
              "sprites are cut from their page");
    }
  }
}

Inputs PackSeeds() {
  const std::string manifest = R"({"pages":[
{"width":16,"height":16,"scale":2,"levels":["16.png","8.png","4.png","2.png"]},
{"width":8,"height":8,"scale":1,"levels":["8.png","4.png","2.png","1.png"]}],"sprites":{
"a":{"page":0,"x":2,"y":4,"width":5,"height":6,"border":[1,2,1,0]},
"b":{"page":1,"x":0,"y":0,"width":8,"height":8,"border":[0,0,0,0]}}})";
  // The third seed is an archive already and so skips Pack in RunPack. In the last, a border of 9
  // is more than either side of sprite b, which is 8 by 8.
  return {manifest, manifest + kBreak + Squares().at("8.png"), Pack(manifest),
          // These two must be refused: a sprite, and a sprite's border, reach beyond the page.
          base::ReplaceAll(manifest, R"("x":2)", R"("x":7)"),
          base::ReplaceAll(manifest, "[0,0,0,0]", "[9,0,0,0]")};
}

}  // namespace fuzz
