/*
 * Builds atlases from a JSON manifest of pages and sprites, found either in an asset folder or in
 * a ZIP pack. ReadManifest does the shared work and asks an OpenLevel for a reader of each picture
 * level, so the atlas holds functions that yield the bytes when called. For packs, ReadPack adds
 * size budgets and checks on the pictures, and a failure there is logged and gives null. Built-in
 * atlases are cached by path until UnloadUnusedAssets finds that only the cache holds them.
 */
#include "engine/atlas.h"

#include <zip.h>

#include <mutex>

#include <nlohmann/json.hpp>

#include "base/files.h"
#include "base/log.h"
#include "engine/machine.h"
#include "engine/runtime.h"

namespace engine {
namespace {

constexpr char kManifest[] = "atlas.json";
constexpr int kMaxPageSide = 4096;
// A page must list at least this many levels, and further ones are ignored.
constexpr size_t kMaxLevels = 4;
constexpr size_t kMaxManifestBytes = size_t{1} << 20;
// This limits the unpacked bytes of the manifest and all pictures of a pack together.
constexpr size_t kMaxPackBytes = size_t{64} << 20;
// Counts the pixels of every level. A page of 4096 by 4096 takes 16 + 4 + 1 + 0.25 = 21.25 Mi
// pixels with its four levels, so two such pages fit and a third does not.
constexpr int64_t kMaxPackPixels = int64_t{48} << 20;

struct LoadedAtlases {
  std::map<std::string, AtlasPtr> byPath;
};

/// Gives the reader of one level's file, whose picture has the given size.
using OpenLevel = std::function<std::function<std::string()>(const std::string&, int, int)>;

int Bounded(const nlohmann::json& value, int least, int most) {
  // The comparison is made on the JSON value, before it is narrowed to int, so a huge number
  // cannot wrap into the range. A fraction such as 8.0 is refused, and when `most` is below
  // `least` every value is.
  if (!value.is_number_integer() || value < least || value > most) {
    throw std::runtime_error("a number is out of range");
  }
  return value;
}

AtlasPtr ReadManifest(const std::string& text, const std::string& name, const OpenLevel& open) {
  const auto manifest = nlohmann::json::parse(text);
  const auto& pages = manifest.at("pages");
  auto atlas = std::make_shared<Atlas>();
  atlas->name = name;
  for (const auto& page : pages) {
    Texture& texture = atlas->pages.emplace_back();
    // With a least side of 8, the fourth level still has 8 >> 3 = 1 pixel, so no level shrinks to
    // nothing.
    texture.width = Bounded(page.at("width"), 8, kMaxPageSide);
    texture.height = Bounded(page.at("height"), 8, kMaxPageSide);
    for (size_t level = 0; level < kMaxLevels; ++level) {
      texture.levels.push_back(open(page.at("levels").at(level).get<std::string>(),
                                    texture.width >> level, texture.height >> level));
    }
  }
  for (const auto& [spriteName, sprite] : manifest.at("sprites").items()) {
    Atlas::Entry& entry = atlas->sprites[spriteName];
    // Without pages the upper bound is -1, so any sprite is refused before a page is looked up.
    entry.page = Bounded(sprite.at("page"), 0, static_cast<int>(pages.size()) - 1);
    entry.width = Bounded(sprite.at("width"), 1, kMaxPageSide);
    entry.height = Bounded(sprite.at("height"), 1, kMaxPageSide);
    for (size_t side = 0; side < entry.border.size(); ++side) {
      // Even sides are left and right, measured against the width; odd ones are top and bottom,
      // measured against the height.
      const int extent = side % 2 == 0 ? entry.width : entry.height;
      entry.border[side] = Bounded(sprite.at("border").at(side), 0, extent);
    }
    // The scale is in pixels per unit: a sprite 40 units wide at scale 2 takes 80 pixels, so from
    // x = 100 its source runs to 180.
    const int scale = Bounded(pages.at(entry.page).at("scale"), 1, 8);
    const int width = entry.width * scale, height = entry.height * scale;
    const Texture& page = atlas->pages[entry.page];
    // A sprite larger than its page makes the upper bound negative and is refused here, so
    // `source` always lies within the page.
    const Vec2 corner{Bounded(sprite.at("x"), 0, page.width - width),
                      Bounded(sprite.at("y"), 0, page.height - height)};
    entry.source = {corner, corner + Vec2{width, height}};
  }
  return atlas;
}

/// A ZIP archive that reads each file whole and checks it.
class Archive {
 public:
  /// Over bytes that must outlive it.
  explicit Archive(std::string_view bytes) {
    // The 0 leaves ownership of the bytes with the caller.
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
    zip.reset(source ? zip_open_from_source(source, ZIP_RDONLY, nullptr) : nullptr);
    if (zip) return;
    // The library takes over the source only when opening succeeds, so after a failure it must be
    // freed here.
    zip_source_free(source);
    throw std::runtime_error("not an archive");
  }

  /// Over a file, which stays open, so that replacing it on disk does not disturb the reader.
  explicit Archive(const std::string& path) {
    zip.reset(zip_open(path.c_str(), ZIP_RDONLY, nullptr));
    if (!zip) throw std::runtime_error("not an archive");
  }

  std::string Read(const std::string& name, size_t limit) {
    const std::lock_guard lock(reading);
    zip_stat_t stat;
    // The declared size is checked before the buffer is allocated, so an oversized entry costs no
    // memory.
    if (zip_stat(zip.get(), name.c_str(), 0, &stat) != 0 || stat.size > limit) {
      throw std::runtime_error("a file is missing or too large");
    }
    // Declared after the lock, so the file is closed before the lock is released.
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(
        zip_fopen(zip.get(), name.c_str(), 0), zip_fclose);
    std::string bytes(stat.size, '\0');
    char beyond = 0;  // reading past the end is what makes the library compare the checksum
    // The first read must fill the buffer. The second must give 0: a 1 means more data than
    // declared, and -1 an error such as a wrong checksum.
    if (!file || zip_fread(file.get(), bytes.data(), stat.size) != std::ssize(bytes) ||
        zip_fread(file.get(), &beyond, 1) != 0) {
      throw std::runtime_error("a file is damaged");
    }
    return bytes;
  }

 private:
  // Discarding closes the archive without writing anything back.
  std::unique_ptr<zip_t, void (*)(zip_t*)> zip{nullptr, zip_discard};
  /// The library's archives are not for several threads at once.
  std::mutex reading;
};

/// How a pack's pictures are kept once they have been checked. A pack kept in memory has just
/// arrived, and its pictures are decoded once; one on disk was decoded before it was written.
enum class Keep { InMemory, OnDisk };

AtlasPtr ReadPack(const std::shared_ptr<Archive>& archive, const std::string& name, Keep keep) {
  size_t bytes = 0;
  int64_t pixels = 0;
  const auto read = [&](const std::string& file, size_t limit) {
    // Each read may take only what is left of the budget, so `bytes` never passes kMaxPackBytes
    // and the subtraction cannot wrap.
    std::string content = archive->Read(file, std::min(limit, kMaxPackBytes - bytes));
    bytes += content.size();
    return content;
  };
  const auto open = [&](const std::string& file, int width, int height) {
    auto png = std::make_shared<const std::string>(read(file, kMaxPackBytes));
    pixels += width * height;
    // The pixel budget is tested first, so a picture beyond it is not decoded.
    if (pixels > kMaxPackPixels ||
        (keep == Keep::InMemory && !Provided<Host>().IsPicture(*png, width, height))) {
      throw std::runtime_error("a picture is damaged");
    }
    // The reader holds the picture itself and not the archive, which only borrows the caller's
    // bytes.
    if (keep == Keep::InMemory) return std::function<std::string()>([png] { return *png; });
    // Only the size is kept from the first read, which has checked the checksum. Sharing the
    // archive keeps the file open as long as any of these readers exists.
    return std::function<std::string()>([archive, file, name, size = png->size()] {
      try {
        return archive->Read(file, size);
      } catch (const std::exception& failure) {
        base::LogWarning("the picture pack '{}' has changed on disk: {}", name, failure.what());
        // The atlas has long been handed out by now, so a failure yields empty bytes, as the
        // readers of LoadAtlas do for a file they cannot read.
        return std::string();
      }
    });
  };
  return ReadManifest(read(kManifest, kMaxManifestBytes), name, open);
}

/// Runs `read`, logging why the pack cannot be read.
template <class Read>
AtlasPtr Guarded(const std::string& name, Read read) {
  try {
    return read();
  } catch (const std::exception& failure) {
    base::LogWarning("the picture pack '{}' cannot be read: {}", name, failure.what());
    return nullptr;
  }
}

}  // namespace

const Atlas::Entry* Atlas::Find(std::string_view spriteName) const {
  const auto found = sprites.find(spriteName);
  return found == sprites.end() ? nullptr : &found->second;
}

AtlasPtr LoadAtlas(const std::string& path) {
  // A reference into the cache, so the assignment below also stores the atlas. After a failure the
  // entry stays null, and the next call tries and logs again.
  AtlasPtr& atlas = Singleton<LoadedAtlases>().byPath[path];
  if (atlas) return atlas;
  const std::string folder = base::AssetFolder() + "/" + path + "/";
  const auto open = [&folder](const std::string& file, int, int) {
    // The full path is copied into the reader, because `folder` ends with this call while the
    // reader lives on in the atlas.
    return [file = folder + file] { return base::ReadFile(file).value_or(""); };
  };
  try {
    // A missing manifest makes value() throw, so it ends in the same log entry as a malformed one.
    atlas = ReadManifest(base::ReadFile(folder + kManifest).value(), path, open);
  } catch (const std::exception&) {
    base::LogError("there is no readable atlas '{}'", path);
  }
  return atlas;
}

bool HasAtlas(const std::string& path) {
  return base::FileExists(base::AssetFolder() + "/" + path + "/" + kManifest);
}

AtlasPtr DecodePack(std::string_view bytes, const std::string& name) {
  return Guarded(name,
                 [&] { return ReadPack(std::make_shared<Archive>(bytes), name, Keep::InMemory); });
}

AtlasPtr ReopenPack(const std::string& file, const std::string& name) {
  return Guarded(name,
                 [&] { return ReadPack(std::make_shared<Archive>(file), name, Keep::OnDisk); });
}

AtlasPtr Reissue(const Atlas& atlas) {
  auto copy = std::make_shared<Atlas>(atlas);
  // The copy took over `uploaded` along with the rest; without the reset both atlases would share
  // device copies.
  for (const Texture& page : copy->pages) page.uploaded.reset();
  return copy;
}

void UnloadUnusedAssets() {
  std::erase_if(Singleton<LoadedAtlases>().byPath,
                [](const auto& loaded) { return loaded.second.use_count() <= 1; });
}

}  // namespace engine
