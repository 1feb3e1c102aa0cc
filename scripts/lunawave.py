#!/usr/bin/env python3
"""Speaks the atlas recordings at build time: one wave file for every
feature of the description files zoom/crateri.lun and zoom/marimont.lun and
one for every topic of datilun.txt and motilun.txt, with Debian's espeak-ng
Italian voice, stored by sox as 8-bit PCM wave files at 11 025 Hz, mono.
Standard library only, besides the two programs.

    lunawave.py --data DATA_DIR --out LUNAWAVE_DIR --espeak ESPEAK --sox SOX [--stamp FILE]

DATA_DIR is the program folder of the source tree (it holds the topic files
and ORVO_4_0_1). The output folder is emptied first so that it holds exactly
the recordings named by the texts.

The voice speaks at 22 050 Hz, 16 bits. Half the rate keeps everything below
5.5 kHz, where the voice has 99 % of its energy, and 8 bits
put the noise some 27 dB below the speech; the pauses stay silent (no dither
in digital silence). That is a quarter of the size, and every player of wave
files plays it."""

import argparse
import concurrent.futures
import re
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

from atlas_topics import TOPICS, wave_name  # noqa: E402

RECORD_BYTES = 72
ENCODING = "cp1252"
WORKERS = 4
SPEED_WPM = 150
# The stored form of a recording: rate, bits and encoding for sox, and the
# effects on the way there (the loudest peak at -1 dB, so that the 8 bits are
# used, and dither switched off in silence).
STORED = ["-r", "11025", "-b", "8", "-e", "unsigned-integer", "-c", "1"]
EFFECTS = ["rate", "gain", "-n", "-1", "dither", "-a"]


def records(path):
    raw = path.read_bytes()
    return [raw[i:i + RECORD_BYTES].decode(ENCODING) for i in range(0, len(raw), RECORD_BYTES)]


def groups(recs, name_of, length_of):
    """(header name, description) of every group of a description file."""
    r = 0
    while r < len(recs):
        n = length_of(recs[r])
        text = "".join(" " + recs[k] for k in range(r + 1, r + n))
        yield name_of(recs[r]), text
        r += n


def feature_file_name(name):
    return name.strip()[:20].strip().replace(" ", "").replace(".", "")


def spoken(text):
    """What the voice reads: abbreviations written out."""
    t = re.sub(r"\s+", " ", text).strip()
    t = t.replace("a.C.", "avanti Cristo").replace("d.C.", "dopo Cristo")
    t = t.replace("(?-", "(").replace("-?)", ")").replace("?", "")
    return t


def jobs(data):
    zoom = data / "ORVO_4_0_1" / "zoom"
    out = []
    for name, text in groups(records(zoom / "crateri.lun"), lambda h: h[:65].strip(),
                             lambda h: int(h[67:69])):
        out.append((feature_file_name(name), name.strip() + ". " + text))
    for name, text in groups(records(zoom / "marimont.lun"), lambda h: h[25:69].strip(),
                             lambda h: int(h[69:72])):
        out.append((feature_file_name(name), name.strip() + ". " + text))
    for title, file, first, last in TOPICS:
        lines = (data / file).read_bytes().decode(ENCODING).split("\r\n")[first - 1:last]
        out.append((wave_name(lines), "\n".join(lines)))
    return out


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--data", type=Path, required=True)
    ap.add_argument("--out", type=Path, required=True)
    ap.add_argument("--espeak", required=True)
    ap.add_argument("--sox", required=True)
    ap.add_argument("--stamp", type=Path)
    a = ap.parse_args()

    todo = jobs(a.data)
    names = [n for n, _ in todo]
    if len(set(names)) != len(names):
        sys.exit("lunawave: two recordings would share one file name")
    if a.out.exists():
        shutil.rmtree(a.out)
    a.out.mkdir(parents=True)

    with tempfile.TemporaryDirectory() as tmp:
        def speak(job):
            name, text = job
            stem = Path(tmp) / str(abs(hash(name)))
            src, voice = stem.with_suffix(".txt"), stem.with_suffix(".wav")
            src.write_text(spoken(text), encoding="utf-8")
            subprocess.run([a.espeak, "-v", "it", "-s", str(SPEED_WPM), "-b", "1",
                            "-f", str(src), "-w", str(voice)],
                           check=True, stdout=subprocess.DEVNULL)
            subprocess.run([a.sox, str(voice), *STORED, str(a.out / (name + ".wav")), *EFFECTS],
                           check=True)
            voice.unlink()
        with concurrent.futures.ThreadPoolExecutor(WORKERS) as pool:
            list(pool.map(speak, todo))
    if a.stamp:
        a.stamp.write_text(f"{len(todo)}\n")
    print(f"lunawave: {len(todo)} recordings")


if __name__ == "__main__":
    main()
