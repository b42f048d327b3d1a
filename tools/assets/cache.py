"""A content-addressed store that makes the asset build incremental."""

import hashlib
import os
import shutil
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
ASSETS = ROOT / "assets"
CACHE = Path(os.environ.get("KOIKOI_ASSET_CACHE", ROOT / "build" / "asset-cache"))


class AssetError(Exception):
    """A fault in an asset's source; the message names the file."""


def cached(inputs, make):
    """Returns the folder that `make(folder)` filled for these inputs, running it only once."""
    digest = hashlib.sha256()
    for item in inputs:
        data = item if isinstance(item, bytes) else str(item).encode()
        digest.update(len(data).to_bytes(8, "little") + data)
    folder = CACHE / digest.hexdigest()[:32]
    if not folder.is_dir():
        CACHE.mkdir(parents=True, exist_ok=True)
        with tempfile.TemporaryDirectory(dir=CACHE) as scratch:
            draft = Path(scratch) / "draft"
            draft.mkdir()
            make(draft)
            try:
                draft.rename(folder)
            except OSError:
                if not folder.is_dir():  # otherwise a parallel build made the same thing first
                    raise
    return folder


def install(files, out):
    """Makes `out` hold exactly `files` (relative name to source), touching only what differs."""
    for name, source in files.items():
        target = out / name
        if not target.exists() or target.read_bytes() != source.read_bytes():
            target.parent.mkdir(parents=True, exist_ok=True)
            shutil.copyfile(source, target)
    for path in list(out.rglob("*")):
        if path.is_file() and str(path.relative_to(out)) not in files:
            path.unlink()
