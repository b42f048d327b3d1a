"""Packs sprites into atlas pages, each with its halved copies, and writes the manifest."""

import json
import zipfile
from dataclasses import dataclass, field
from pathlib import Path

from PIL import Image

import captions
import svg
from cache import AssetError, cached

PAGE_SIDE = {1: 2048, 2: 2048, 3: 4096}  # by scale; the whole deck shares one page and draw call
# A sprite with more pixels than this gets a page of its own, loaded only when it is shown.
SHARED_PAGE_LIMIT = 400_000
# Edge pixels repeated around each sprite, so that even the smallest copy never samples a neighbour.
GUTTER = 8
LEVELS = 4
MANIFEST = "atlas.json"


@dataclass
class Page:
    scale: int
    shared: bool
    placed: list = field(default_factory=list)  # (sprite, x, y)
    width: int = 0
    height: int = 0
    shelf_x: int = 0
    shelf_y: int = 0

    def place(self, sprite):
        """Puts the sprite on the open shelf or a new one; false when the page is full."""
        width, height = (
            -(-side * self.scale // GUTTER) * GUTTER + 2 * GUTTER for side in sprite.size
        )
        x, y = self.shelf_x, self.shelf_y
        if x + width > PAGE_SIDE[self.scale]:
            x, y = 0, self.height
        if self.placed and y + height > PAGE_SIDE[self.scale]:
            return False
        self.placed.append((sprite, x + GUTTER, y + GUTTER))
        self.shelf_x, self.shelf_y = x + width, y
        self.width, self.height = max(self.width, x + width), max(self.height, y + height)
        return True


def sprites_in(folder):
    sprites = [svg.load(path) for path in sorted(folder.glob("*.svg"))]
    sprites += captions.sprites_of(folder.name)
    names = [sprite.name for sprite in sprites]
    for name in names:
        if names.count(name) > 1:
            raise AssetError(f"{folder}: two sprites are named '{name}'")
    return sprites


def _paginate(sprites):
    pages = []
    for sprite in sorted(sprites, key=lambda sprite: (-sprite.size[1], sprite.name)):
        shared = sprite.size[0] * sprite.size[1] * sprite.scale**2 <= SHARED_PAGE_LIMIT
        candidates = (page for page in pages if page.shared and page.scale == sprite.scale)
        if not (shared and any(page.place(sprite) for page in candidates)):
            pages.append(Page(sprite.scale, shared))
            pages[-1].place(sprite)
    return pages


def _paste_with_gutter(canvas, picture, x, y):
    width, height = picture.size
    canvas.paste(picture, (x, y))
    for source, target in ((x, x - GUTTER), (x + width - 1, x + width)):
        column = canvas.crop((source, y, source + 1, y + height))
        canvas.paste(column.resize((GUTTER, height), Image.NEAREST), (target, y))
    for source, target in ((y, y - GUTTER), (y + height - 1, y + height)):
        row = canvas.crop((x - GUTTER, source, x + width + GUTTER, source + 1))
        canvas.paste(row.resize((row.width, GUTTER), Image.NEAREST), (x - GUTTER, target))


def _draw(page):
    """Returns a folder with the page at full size (0.png) and halved again and again."""

    def make(folder):
        canvas = Image.new("RGBA", (page.width, page.height))
        for sprite, x, y in page.placed:
            picture = Image.open(svg.rasterise(sprite, page.scale)).convert("RGBA")
            _paste_with_gutter(canvas, picture, x, y)
        if not page.shared and picture.getextrema()[3][0] == 255:
            canvas = canvas.convert("RGB")  # an opaque picture on its own needs no alpha
        for level in range(LEVELS):
            canvas.reduce(1 << level).save(folder / f"{level}.png", compress_level=7)

    placed = [(sprite.text, x, y) for sprite, x, y in page.placed]
    return cached([Path(__file__).read_bytes(), page.scale, placed], make)


def build(sprites):
    """Returns the atlas as a map from file name to the file's place in the cache."""
    files = {}
    manifest = {"pages": [], "sprites": {}}
    for index, page in enumerate(_paginate(sprites)):
        drawn = _draw(page)
        levels = {f"page{index}_{level}.png": drawn / f"{level}.png" for level in range(LEVELS)}
        files.update(levels)
        manifest["pages"].append(
            {"width": page.width, "height": page.height, "scale": page.scale, "levels": [*levels]}
        )
        for sprite, x, y in page.placed:
            width, height = sprite.size
            manifest["sprites"][sprite.name] = {
                "page": index, "x": x, "y": y,
                "width": width, "height": height, "border": sprite.border,
            }
    text = json.dumps(manifest, sort_keys=True)
    files[MANIFEST] = cached([text], lambda folder: (folder / MANIFEST).write_text(text)) / MANIFEST
    return files


def pack(files):
    """Returns the path of a picture pack: an atlas's files in one reproducible ZIP archive."""

    def make(folder):
        with zipfile.ZipFile(folder / "pack.zip", "w") as archive:
            for name, path in sorted(files.items()):
                archive.writestr(zipfile.ZipInfo(name), path.read_bytes())

    return cached(["pack", sorted(files.items())], make) / "pack.zip"
