#!/usr/bin/python3
"""Renders contact sheets: of the deck, the prints and every atlas, or of the given SVG files."""

import argparse
import re
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from PIL import Image, ImageDraw

import atlas
import svg
from cache import ASSETS, ROOT, AssetError

FELT = "#1f4a3c"
GAP = 16


def sheet(sprites, scale, width, path, named=True):
    with ThreadPoolExecutor(4) as pool:
        files = list(pool.map(lambda sprite: svg.rasterise(sprite, scale), sprites))
    placed, x, y, right, bottom = [], GAP, GAP, 0, 0
    for sprite, file in zip(sprites, files):
        picture = Image.open(file).convert("RGBA")
        room = max(picture.width, 6 * len(sprite.name) if named else 0) + GAP
        if x > GAP and x + room > width:
            x, y = GAP, bottom
        placed.append((sprite.name, picture, x, y))
        x += room
        right, bottom = max(right, x), max(bottom, y + picture.height + GAP)
    canvas = Image.new("RGBA", (right, bottom), FELT)
    for name, picture, x, y in placed:
        canvas.alpha_composite(picture, (x, y))
        if named:
            ImageDraw.Draw(canvas).text((x, y + picture.height + 1), name, fill="#f6efdd")
    path.parent.mkdir(parents=True, exist_ok=True)
    canvas.convert("RGB").save(path)
    print(path)


def standard_sheets(out):
    faces = ASSETS.glob("atlases/Game/card_*_*.svg")
    in_order = sorted(faces, key=lambda path: [int(n) for n in re.findall(r"\d+", path.stem)])
    deck = [svg.load(path) for path in in_order]
    for scale, name in ((1, "deck.png"), (0.6, "deck_small.png")):
        sheet(deck, scale, GAP + 12 * (round(106 * scale) + GAP), out / name, named=False)
    prints = [svg.load(path) for path in sorted(ASSETS.glob("collection/*/*.svg"))]
    sheet(prints, 0.7, 2000, out / "prints.png")
    for folder in sorted(ASSETS.glob("atlases/*")):
        sheet(atlas.sprites_in(folder), 1, 2000, out / f"atlas_{folder.name}.png")


if __name__ == "__main__":
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("sources", nargs="*", type=Path, help="SVG files or atlas folders")
    parser.add_argument("--out", type=Path, help="the PNG to write, or the folder for all sheets")
    parser.add_argument("--scale", type=float, default=1)
    parser.add_argument("--width", type=int, default=1600)
    args = parser.parse_args()
    default = ROOT / "build" / "sheets"
    try:
        if args.sources:
            groups = (atlas.sprites_in(s) if s.is_dir() else [svg.load(s)] for s in args.sources)
            sheet(sum(groups, []), args.scale, args.width, args.out or default / "sheet.png")
        else:
            standard_sheets(args.out or default)
    except AssetError as error:
        sys.exit(f"assets: {error}")
