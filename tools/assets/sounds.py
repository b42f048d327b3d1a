"""Renders the music (assets/sounds/*.abc) and the effects (assets/sounds/effects.toml)."""

import re
import subprocess
import tempfile
import tomllib
from fractions import Fraction
from functools import partial
from pathlib import Path

from cache import ASSETS, AssetError, cached

SOURCES = ASSETS / "sounds"
SOUND_FONT = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3"
RATE = 44100
MUSIC_LEVEL = -28  # RMS over the whole loop, in dB
PEAK_CEILING = -3  # dB
HEADROOM = -20  # where a layer peaks before it is mixed
REVERB_TAIL = 5  # seconds
GENERAL_MIDI = {"celesta": 8, "glockenspiel": 9, "harp": 46, "shakuhachi": 77, "shamisen": 106,
                "koto": 107, "woodblock": 115, "taiko": 116}


def _run(*command):
    """Returns what the tool printed, which often is the only sign of a fault."""
    done = subprocess.run([str(word) for word in command], text=True, check=False,
                          stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    if done.returncode or re.search(r"^(Error|Warning)|error:|clipped", done.stdout, re.M):
        raise AssetError(f"{command[0]}: {done.stdout.strip()}")
    return done.stdout


def _sox(*arguments):
    return _run("sox", "-R", *arguments)  # -R: the same noise and dither every time


def _stat(name, wav, *effects):
    return float(re.search(rf"^{name} dB +(\S+)", _sox(wav, "-n", *effects, "stats"), re.M)[1])


def _mix(wavs, out, *effects):
    inputs = [word for wav in wavs for word in ("-v", 1, wav)]
    _sox(*(["-m"] if len(wavs) > 1 else []), *inputs, out, *effects)


def _gain(wav, wanted):
    """The sox effect that amplifies by `wanted` dB, or as nearly as the ceiling allows."""
    return "gain", min(wanted, PEAK_CEILING - _stat("Pk lev", wav))


def _play(score, wav):
    abc, midi = wav.with_suffix(".abc"), wav.with_suffix(".mid")
    abc.write_text(score, encoding="utf-8")
    _run("abc2midi", abc, "-o", midi)
    _run("fluidsynth", "-niq", "-R0", "-C0", "-g0.3", "-r", RATE, "-O", "float", "-F", wav,
         "-o", "synth.dynamic-sample-loading=1", "-o", "synth.default-soundfont=",
         "-o", "synth.lock-memory=0", SOUND_FONT, midi)


def _loop_samples(score):
    """The length of a score that is written out without repeats, in one metre and tempo."""
    bars = {voice.count("|") for voice in re.split(r"^V:", score, flags=re.M)[1:]}
    if len(bars) != 1:
        raise AssetError("the voices differ in their number of bars")
    metre = Fraction(re.search(r"^M:(.+)", score, re.M)[1])
    beat, per_minute = re.search(r"^Q:(.+)=(\d+)", score, re.M).groups()
    return round(bars.pop() * metre / Fraction(beat) * 60 / int(per_minute) * RATE)


def _music(score, scratch, out):
    dry, wet, tail, loop = (scratch / f"{name}.wav" for name in ("dry", "wet", "tail", "loop"))
    end = f"{_loop_samples(score)}s"
    _play(score, dry)
    # The treble cut softens the koto, whose upper partials would tire the ear.
    _sox(dry, wet, "highpass", 45, "treble", -6, 2500,
         "pad", 0, REVERB_TAIL, "reverb", 68, 55, 100, 100, 18, -3)
    # What still rings after the last bar belongs under the first.
    _sox(wet, tail, "trim", end)
    _mix([wet, tail], loop, "trim", 0, end)
    _sox(loop, "-C", 5, out, *_gain(loop, MUSIC_LEVEL - _stat("RMS lev", loop)))


def _layer(layer, wav):
    raw = wav.with_suffix(".raw.wav")
    if "play" in layer:
        _play(f"X:1\nM:none\nL:1/16\nQ:1/4=300\nK:C\n%%MIDI program {GENERAL_MIDI[layer['play']]}\n"
              f"%%MIDI chordattack 0\n%%MIDI beat 100 100 100 1\n{layer['notes']}\n", raw)
        shape = ["gain", "-n", HEADROOM, "silence", 1, "1s", "-60d"]
    else:
        attack, decay = layer.get("attack", 0.0005), layer["decay"]
        _sox("-r", RATE, "-n", "-e", "float", raw, "synth", attack + decay, *layer["synth"].split(),
             "gain", HEADROOM, "channels", 2)
        shape = ["fade", "q", attack, "fade", "l", 0, attack + decay, decay - 1 / RATE]
    _sox(raw, wav, *layer.get("filter", "").split(), *shape,
         "gain", "-n", HEADROOM + layer.get("db", 0), "pad", layer.get("at", 0))
    return wav


def _effect(recipe, scratch, out):
    layers = [_layer(layer, scratch / f"{i}.wav") for i, layer in enumerate(recipe["layers"])]
    mix, length = scratch / "mix.wav", recipe["length"]
    reverb = ["reverb", recipe["reverb"], 50, 70, 100, 5, -5] if "reverb" in recipe else []
    _mix(layers, mix, "highpass", 35, "silence", 1, "1s", "-66d", "pad", 0, length, *reverb,
         "fade", "h", 0, length, length / 3)
    # sox measures the loudest moment only once its window has settled, hence the padding.
    loudest = _stat("RMS Pk", mix, "pad", 0.5, 0.5)
    _sox("-D", mix, "-b", 16, "-e", "signed", out, *_gain(mix, recipe["level"] - loudest))


def _build(name, render, source):
    file = Path(name).name

    def make(folder):
        with tempfile.TemporaryDirectory() as scratch:
            render(source, Path(scratch), folder / file)

    try:
        return {name: cached([Path(__file__).read_bytes(), name, source], make) / file}
    except AssetError as error:
        raise AssetError(f"{name}: {error}") from error


def jobs():
    """One callable per sound; each returns a map from output name to the file in the cache."""
    effects = tomllib.loads((SOURCES / "effects.toml").read_text(encoding="utf-8"))
    return [
        *(partial(_build, f"Sounds/Bgm/{abc.stem}.ogg", _music, abc.read_text(encoding="utf-8"))
          for abc in sorted(SOURCES.glob("*.abc"))),
        *(partial(_build, f"Sounds/Se/{name}.wav", _effect, recipe)
          for name, recipe in effects.items()),
    ]
