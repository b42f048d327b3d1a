#!/usr/bin/python3
"""Builds everything under assets/ into the folder that the game and its backend read."""

import argparse
import base64
import os
import re
import sys
import tomllib
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

import atlas
import sounds
import svg
from cache import ASSETS, AssetError, cached, install

HELP_CARD_SCALE = 1.2


def _within(folder, files):
    return {f"{folder}/{name}": path for name, path in files.items()}


def _folders(name):
    return sorted(path for path in (ASSETS / name).glob("*") if path.is_dir())


def _pictures(folder, sprites):
    """Where the pictures of one source folder go: a built-in atlas or a served pack."""
    files = atlas.build(sprites)
    if folder.parent.name == "atlases":
        return _within(f"Sprites/Atlas/{folder.name}", files)
    if folder.parent.name == "house_adverts":
        return {f"served/adverts/{folder.name}.pack": atlas.pack(files)}
    group = tomllib.loads((folder / "group.toml").read_text(encoding="utf-8"))["art_group"][0]
    if group["in_app"]:
        return _within(group["group_name"], files)
    return {f"served/packs/{group['group_name'].lower()}.pack": atlas.pack(files)}


def _content():
    """The backend's default content file: its settings, then the catalogue of every group."""
    sources = [*ASSETS.glob("served/content.toml"), *sorted(ASSETS.glob("collection/*/group.toml"))]
    text = "\n".join(path.read_text(encoding="utf-8") for path in sources)
    folder = cached([text], lambda to: (to / "content.toml").write_text(text, encoding="utf-8"))
    return {"served/content.toml": folder / "content.toml"}


def _help_page(sprites):
    """The help page with the cards drawn into its style sheet, so that it is one file."""
    rules = []
    for card in sprites:
        if re.fullmatch(r"card_\d+_\d", card.name):
            png = base64.b64encode(svg.rasterise(card, HELP_CARD_SCALE).read_bytes()).decode()
            rules.append(f".{card.name} {{ background-image: url(data:image/png;base64,{png}); }}")
    text = (ASSETS / "plain/help.html").read_text(encoding="utf-8")
    text = text.replace("/* card pictures */", "\n".join(rules))
    folder = cached([text], lambda to: (to / "help.html").write_text(text, encoding="utf-8"))
    return {"help.html": folder / "help.html"}


def build(out):
    folders = _folders("atlases") + _folders("collection") + _folders("house_adverts")
    sprites = {folder: atlas.sprites_in(folder) for folder in folders}
    files = _content()
    files.update((str(path.relative_to(ASSETS / "plain")), path)
                 for path in (ASSETS / "plain").rglob("*") if path.is_file())
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        audio = [pool.submit(job) for job in sounds.jobs()]
        everything = [sprite for group in sprites.values() for sprite in group]
        list(pool.map(lambda sprite: svg.rasterise(sprite, sprite.scale), everything))
        for made in [*pool.map(_pictures, folders, sprites.values()), *(a.result() for a in audio)]:
            files.update(made)
    files.update(_help_page(sprites[ASSETS / "atlases/Game"]))
    for icon in ASSETS.glob("icon.svg"):
        sprite = svg.load(icon)
        files["icon.png"] = svg.rasterise(sprite, 256 / sprite.size[0])
    install(files, out)


if __name__ == "__main__":
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("out", type=Path)
    try:
        build(parser.parse_args().out)
    except AssetError as error:
        sys.exit(f"assets: {error}")
