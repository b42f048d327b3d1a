"""Turns the caption table into lettered sprites."""

import functools
import math
import subprocess
import tomllib
from xml.sax.saxutils import escape

from PIL import ImageFont

import svg
from cache import ASSETS, AssetError


@functools.cache
def _font(family, size):
    command = ["fc-match", "--format=%{file}", family]
    return ImageFont.truetype(subprocess.check_output(command, text=True), size)


def _letter(name, text, style):
    """Lays the style's layers (attributes of a text element, back to front) over each other."""
    size, margin, spacing = style["size"], style["margin"], style.get("spacing", 0)
    lines = text.split("\\n")
    lengths = [
        _font(style["font"], size).getlength(line) + spacing * (len(line) - 1) for line in lines
    ]
    pitch = size * 1.15
    width = 2 * math.ceil(max(lengths) / 2 + margin)
    height = 2 * math.ceil((size + pitch * (len(lines) - 1)) / 2 + margin)
    baseline = margin + size * style.get("ascent", 0.87)
    body = "".join(
        f'<text x="{(width - length) / 2}" y="{baseline + pitch * row}" {layer}>'
        f"{escape(line)}</text>"
        for layer in style["layers"]
        for row, (line, length) in enumerate(zip(lines, lengths))
    )
    return svg.parse(
        name,
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
        f'viewBox="0 0 {width} {height}" font-family="{style["font"]}" font-size="{size}" '
        f'letter-spacing="{spacing}" stroke-linejoin="round">{body}</svg>',
        ASSETS,
    )


def sprites_of(atlas):
    """The captions that the table puts into this atlas."""
    styles = tomllib.loads((ASSETS / "caption_styles.toml").read_text(encoding="utf-8"))
    table = ASSETS / "captions.tsv"
    sprites = []
    for number, line in enumerate(table.read_text(encoding="utf-8").splitlines(), 1):
        if not line or line.startswith("#"):
            continue
        cells = line.split("\t")
        if len(cells) != 4 or cells[2] not in styles:
            raise AssetError(f"{table}:{number}: expected atlas, name, a known style and text")
        if cells[0] == atlas:
            sprites.append(_letter(cells[1], cells[3], styles[cells[2]]))
    return sprites
