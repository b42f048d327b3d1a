"""Reads sprite sources and rasterises them.

A sprite is one SVG file whose width and height are its size in units. Its root may carry
`data-scale` (pixels per unit, 2 by default) and `data-slice="left top right bottom"` (the borders
that a sliced sprite does not stretch). `<use href="../../motifs/pine.svg#pine-tuft"/>` draws a
shared motif, and `<image href="../Game/card_1_1.svg" .../>` another sprite.
"""

import base64
import re
import subprocess
from dataclasses import dataclass

from cache import AssetError, cached

MOTIF_LINK = re.compile(r'(href="|url\()([^"#()]+\.svg)#')
IMAGE_LINK = re.compile(r'href="([^"#:]+\.svg)"')
DEFINITIONS = re.compile(r"<defs>(.*)</defs>", re.S)
ROOT_TAG = re.compile(r"<svg\b[^>]*>")


@dataclass(frozen=True)
class Sprite:
    name: str
    text: str  # self-contained SVG

    def attribute(self, key, default=None):
        found = re.search(rf'\s{key}="([^"]*)"', ROOT_TAG.search(self.text).group())
        if not found and default is None:
            raise AssetError(f"{self.name}: the root element has no {key}")
        return found.group(1) if found else default

    @property
    def size(self):
        return int(self.attribute("width")), int(self.attribute("height"))

    @property
    def scale(self):
        return int(self.attribute("data-scale", "2"))

    @property
    def border(self):
        return [int(side) for side in self.attribute("data-slice", "0 0 0 0").split()]


def _read(path):
    try:
        return path.read_text(encoding="utf-8")
    except OSError as error:
        raise AssetError(f"{path}: {error.strerror}") from error


def _localise(text, folder, motifs):
    """Points motif links into this document and gathers the definitions that they need."""

    def localise_motif(link):
        path = (folder / link.group(2)).resolve()
        if path not in motifs:
            motifs[path] = ""  # marks the file as visited while its own links are followed
            found = DEFINITIONS.search(_read(path))
            if not found:
                raise AssetError(f"{path}: no <defs> element")
            motifs[path] = _localise(found.group(1), path.parent, motifs)
        return link.group(1) + "#"

    def embed_image(link):
        data = base64.b64encode(load(folder / link.group(1)).text.encode()).decode()
        return f'href="data:image/svg+xml;base64,{data}"'

    return IMAGE_LINK.sub(embed_image, MOTIF_LINK.sub(localise_motif, text))


def parse(name, text, folder):
    """Makes a sprite from SVG text whose links are relative to `folder`."""
    motifs = {}
    text = _localise(text, folder, motifs)
    if not ROOT_TAG.search(text):
        raise AssetError(f"{name}: not an SVG document")
    shared = f"<defs>{''.join(motifs.values())}</defs>"
    text = ROOT_TAG.sub(lambda root: root.group() + shared, text, count=1)
    known = set(re.findall(r'\sid="([^"]+)"', text))
    for wanted in re.findall(r'(?:href="|url\()#([^")]+)', text):
        if wanted not in known:
            raise AssetError(f"{name}: nothing has the id '{wanted}'")
    return Sprite(name, text)


def load(path):
    return parse(path.stem, _read(path), path.parent)


def rasterise(sprite, scale):
    """Returns the path of a PNG of the sprite at `scale` pixels per unit."""
    width, height = (str(max(1, round(side * scale))) for side in sprite.size)

    def make(folder):
        command = ["rsvg-convert", "-w", width, "-h", height, "-o", folder / "sprite.png"]
        result = subprocess.run(command, input=sprite.text.encode(), capture_output=True)
        if result.returncode != 0:
            raise AssetError(f"{sprite.name}: {result.stderr.decode().strip()}")

    return cached(["raster", sprite.text, width, height], make) / "sprite.png"
