#!/usr/bin/env python3
"""Generates the game's placeholder sounds under assets/Audio/.

Every sound is synthesised here from tones, noise and envelopes; nothing is recorded or copied. The
files are small on purpose: mono, 8-bit, 11025 samples a second, and short (the music pieces are
loops of a few seconds). The output is deterministic: running the script again rewrites the same
bytes. Run it after adding or changing an entry of SOUNDS, and commit the WAV files with the change.

    tools/gen_placeholder_sounds.py            write every sound
    tools/gen_placeholder_sounds.py --check    exit 1 when a committed sound is missing or stale
"""

import io
import math
import sys
import wave
from pathlib import Path

from generated_files import write_or_check

OUT_DIR = Path(__file__).resolve().parent.parent / "assets" / "Audio"
RATE = 11025


def samples(seconds):
    return int(round(seconds * RATE))


class Noise:
    """A fixed linear congruential generator, so the noise is the same on every run and platform."""

    def __init__(self, seed):
        self.state = seed

    def next(self):
        self.state = (self.state * 1103515245 + 12345) % 2**31
        return self.state / 2**30 - 1.0


def note_hz(semitones_from_a4):
    return 440.0 * 2 ** (semitones_from_a4 / 12)


def tone(hz, seconds, shape="sine", attack=0.005, release=0.05, level=1.0):
    """One note with a linear attack and release, so notes join without clicks."""
    count = samples(seconds)
    out = []
    for i in range(count):
        phase = (hz * i / RATE) % 1.0
        if shape == "square":
            wave_value = 1.0 if phase < 0.5 else -1.0
        elif shape == "triangle":
            wave_value = 4 * abs(phase - 0.5) - 1
        else:
            wave_value = math.sin(2 * math.pi * phase)
        t = i / RATE
        envelope = min(1.0, t / attack if attack > 0 else 1.0, (seconds - t) / release if release > 0 else 1.0)
        out.append(wave_value * max(0.0, envelope) * level)
    return out


def sweep(start_hz, end_hz, seconds, decay):
    """A tone gliding from one pitch to another, fading exponentially."""
    out, phase = [], 0.0
    count = samples(seconds)
    for i in range(count):
        t = i / RATE
        hz = start_hz + (end_hz - start_hz) * i / count
        phase += hz / RATE
        fade = math.exp(-t * decay) * min(1.0, (seconds - t) / 0.01)
        out.append(math.sin(2 * math.pi * phase) * fade)
    return out


def noise(seconds, seed, smooth, edge=0.05, level=1.0):
    """Noise through a one-pole low-pass (smooth near 1 is darker), faded in and out at the edges."""
    source, out, last = Noise(seed), [], 0.0
    for i in range(samples(seconds)):
        last = smooth * last + (1 - smooth) * source.next()
        t = i / RATE
        out.append(last * level * min(1.0, t / edge, (seconds - t) / edge))
    return out


def mix(*tracks):
    length = max(len(track) for track in tracks)
    return [sum(track[i] for track in tracks if i < len(track)) for i in range(length)]


def sequence(notes, shape, beat, level):
    """Notes as (semitones from A4 or None for a rest, beats), one after another."""
    out = []
    for pitch, beats in notes:
        seconds = beats * beat
        out += [0.0] * samples(seconds) if pitch is None else tone(note_hz(pitch), seconds, shape, level=level)
    return out


def music(melody, bass, beat, shape):
    """A loop: a melody over a bass line of the same length, so the end meets the start."""
    return normalize(mix(sequence(melody, shape, beat, 0.5), sequence(bass, "triangle", beat, 0.6)), 0.7)


def arpeggio(pitches, step, shape, level=1.0):
    out = []
    for k, pitch in enumerate(pitches):
        last = k == len(pitches) - 1
        out += tone(note_hz(pitch), step * (3 if last else 1), shape, release=step * (2 if last else 0.5), level=level)
    return out


def normalize(track, peak):
    top = max(abs(value) for value in track) or 1.0
    return [value * peak / top for value in track]


def sizzle(seed, smooth, crackle_every):
    """Frying: dark noise with short crackles; the edges fade so it can be played again and again."""
    base = noise(1.2, seed, smooth, edge=0.08, level=0.5)
    crackles = Noise(seed + 1)
    for start in range(0, len(base) - 200, samples(crackle_every)):
        offset = int((crackles.next() + 1) * samples(crackle_every) / 3)
        for i in range(60):
            if start + offset + i < len(base):
                base[start + offset + i] += crackles.next() * math.exp(-i / 12)
    return normalize(base, 0.6)


# Pitches are semitones from A4 (0 = A4, 3 = C5, -9 = C4).
SOUNDS = {
    "btndown": lambda: normalize(sweep(1400, 900, 0.06, 60), 0.6),
    "BGM1": lambda: music(
        [(3, 1), (7, 1), (10, 1), (7, 1), (5, 1), (8, 1), (12, 1), (8, 1)],
        [(-21, 2), (-21, 2), (-16, 2), (-16, 2)], 0.3, "square"),
    "BGM2": lambda: music(
        [(0, 1), (4, 0.5), (7, 0.5), (9, 1), (7, 1), (4, 1), (2, 1), (4, 1), (None, 1)],
        [(-24, 2), (-19, 2), (-17, 2), (-24, 2)], 0.28, "triangle"),
    "BGM3": lambda: music(
        [(5, 0.5), (8, 0.5), (12, 1), (10, 0.5), (8, 0.5), (7, 1), (5, 1), (3, 1), (5, 2)],
        [(-19, 2), (-21, 2), (-23, 2), (-19, 2)], 0.32, "square"),
    "BGM4": lambda: music(
        [(2, 1), (5, 1), (9, 2), (7, 1), (5, 1), (4, 1), (2, 1)],
        [(-22, 2), (-17, 2), (-20, 2), (-15, 2)], 0.3, "triangle"),
    "kao1": lambda: sizzle(11, 0.6, 0.07),
    "kao2": lambda: sizzle(23, 0.75, 0.09),
    "DrinkMaking": lambda: normalize(mix(noise(1.2, 37, 0.85, edge=0.1, level=0.4), sweep(300, 700, 1.2, 0.5)), 0.6),
    "DrinkEnd": lambda: normalize(mix(tone(note_hz(15), 0.4, release=0.35), tone(note_hz(22), 0.4, release=0.3, level=0.5)), 0.6),
    "DrinkClick": lambda: normalize(sweep(600, 1500, 0.08, 40), 0.6),
    "FoodClick": lambda: normalize(mix(sweep(500, 200, 0.12, 30), noise(0.05, 41, 0.3, edge=0.01, level=0.3)), 0.6),
    "LevelComplete": lambda: normalize(arpeggio([3, 7, 10, 15], 0.12, "square"), 0.6),
    "LevelLose": lambda: normalize(arpeggio([3, 2, 1, -2], 0.18, "triangle"), 0.6),
    "get_diamond": lambda: normalize(mix(tone(note_hz(27), 0.1, release=0.08), tone(note_hz(34), 0.18, attack=0.05, release=0.1, level=0.6)), 0.5),
}


def wav_bytes(track):
    """8-bit unsigned mono PCM; values are clipped to [-1, 1]."""
    frames = bytes(max(0, min(255, int(round(128 + 127 * value)))) for value in track)
    buffer = io.BytesIO()
    with wave.open(buffer, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(1)
        out.setframerate(RATE)
        out.writeframes(frames)
    return buffer.getvalue()


def main(argv):
    check = "--check" in argv[1:]
    files = {OUT_DIR / (name + ".wav"): wav_bytes(make()) for name, make in SOUNDS.items()}
    return write_or_check(files, "gen_placeholder_sounds.py", check)

if __name__ == "__main__":
    sys.exit(main(sys.argv))
