#!/usr/bin/env python3
"""Composes and renders the two music loops (menu and level) and encodes them with oggenc.

Every note is written into a buffer of exactly the loop's length, and whatever rings past
the end wraps round to the start, so the loop point is seamless by construction.
Usage: make_music.py [output folder]   (needs oggenc from vorbis-tools)
"""
import array
import math
import os
import random
import subprocess
import sys
import tempfile
import wave

RATE = 44100
NOTE = {n: i for i, n in enumerate(["C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"])}
SCALE = [0, 2, 4, 7, 9]  # major pentatonic: nothing in it can clash with the chords


def midi(name, octave):
    return 12 * (octave + 1) + NOTE[name]


def freq(m):
    return 440.0 * 2 ** ((m - 69) / 12)


CHORDS = {  # root and triad as MIDI numbers around C4
    "C": [48, 60, 64, 67], "Am": [45, 57, 60, 64], "F": [41, 57, 60, 65], "G": [43, 55, 59, 62],
    "Em": [40, 55, 59, 64], "Dm": [38, 57, 62, 65],
}


class Mix:
    """A stereo loop buffer; writes past the end wrap to the start."""

    def __init__(self, seconds):
        self.n = int(round(seconds * RATE))
        self.left = array.array("f", bytes(4 * self.n))
        self.right = array.array("f", bytes(4 * self.n))

    def add(self, start, samples, gain, pan=0.0):
        gl, gr = gain * (1 - pan) / 2 ** 0.5, gain * (1 + pan) / 2 ** 0.5
        i0 = int(start * RATE)
        for k, v in enumerate(samples):
            j = (i0 + k) % self.n
            self.left[j] += v * gl
            self.right[j] += v * gr


def envelope(k, n, attack, release):
    a, r = int(attack * RATE) or 1, int(release * RATE) or 1
    return min(1.0, k / a) * min(1.0, (n - k) / r)


def tone(f, seconds, harmonics, attack=0.01, release=0.08, decay=0.0, vibrato=0.0):
    n = int(seconds * RATE)
    out = array.array("f", bytes(4 * n))
    w = 2 * math.pi * f / RATE
    for k in range(n):
        vib = 1 + vibrato * math.sin(2 * math.pi * 5.5 * k / RATE) * min(1.0, k / (0.2 * RATE))
        ph = w * k * vib
        s = sum(a * math.sin(h * ph) for h, a in harmonics)
        out[k] = s * envelope(k, n, attack, release) * math.exp(-decay * k / RATE)
    return out


def kick():
    n = int(0.28 * RATE)
    out, ph = array.array("f", bytes(4 * n)), 0.0
    for k in range(n):
        f = 45 + 90 * math.exp(-k / (0.03 * RATE))
        ph += 2 * math.pi * f / RATE
        out[k] = math.sin(ph) * math.exp(-k / (0.09 * RATE))
    return out


def noise_hit(seconds, tau, bright, body=0.0, seed=1):
    rng, n = random.Random(seed), int(seconds * RATE)
    out, prev = array.array("f", bytes(4 * n)), 0.0
    for k in range(n):
        x = rng.uniform(-1, 1)
        hp = x - prev if bright else (x + prev) / 2  # first-order high or low pass
        prev = x
        ring = body * math.sin(2 * math.pi * 190 * k / RATE)
        out[k] = (hp * 0.7 + ring) * math.exp(-k / (tau * RATE))
    return out


class Song:
    def __init__(self, bpm, progression, seed):
        self.beat = 60.0 / bpm
        self.progression = progression
        self.rng = random.Random(seed)
        self.mix = Mix(len(progression) * 4 * self.beat)
        self.cache = {}

    def note(self, key, make):
        if key not in self.cache:
            self.cache[key] = make()
        return self.cache[key]

    def pad(self, gain):
        for bar, chord in enumerate(self.progression):
            for m in CHORDS[chord][1:]:
                s = self.note(("pad", m), lambda m=m: tone(freq(m), 4 * self.beat, [(1, 1), (2, .3), (3, .12)],
                                                           attack=0.25, release=0.5))
                self.mix.add(bar * 4 * self.beat, s, gain, pan=(m % 3 - 1) * 0.4)

    def bass(self, gain, pattern):
        for bar, chord in enumerate(self.progression):
            root = CHORDS[chord][0]
            for beat, offset, length in pattern:
                m = root + offset
                s = self.note(("bass", m, length), lambda m=m, l=length: tone(
                    freq(m), l * self.beat, [(1, 1), (2, .35), (3, .1)], attack=0.005, release=0.06, decay=3))
                self.mix.add((bar * 4 + beat) * self.beat, s, gain)

    def arpeggio(self, gain):
        for bar, chord in enumerate(self.progression):
            tones = CHORDS[chord][1:] + [CHORDS[chord][1] + 12]
            for step in range(8):
                m = tones[[0, 1, 2, 3, 2, 1, 2, 3][step]] + 12
                s = self.note(("arp", m), lambda m=m: tone(freq(m), 0.5 * self.beat, [(1, 1), (3, .2)],
                                                           attack=0.003, release=0.05, decay=9))
                self.mix.add((bar * 4 + step * 0.5) * self.beat, s, gain, pan=0.45)

    def drums(self, gain, hats):
        k, sn = kick(), noise_hit(0.2, 0.05, True, body=0.5, seed=2)
        hat = noise_hit(0.06, 0.012, True, seed=3)
        for bar in range(len(self.progression)):
            t = bar * 4 * self.beat
            for b in (0, 2, 2.5) if bar % 4 == 3 else (0, 2):
                self.mix.add(t + b * self.beat, k, gain)
            for b in (1, 3):
                self.mix.add(t + b * self.beat, sn, gain * 0.55)
            for h in range(hats):
                self.mix.add(t + h * 4 / hats * self.beat, hat, gain * (0.35 if h % 2 else 0.22), pan=-0.3)

    def motif(self, chord):
        """One bar of melody: rhythm from a small set, pitches by step, chord tones on the beat."""
        rhythms = [[1, 1, 1, 1], [1.5, .5, 1, 1], [.5, .5, 1, .5, .5, 1], [2, 1, 1], [1, .5, .5, 2], [.5, .5, .5, .5, 2]]
        rhythm = self.rng.choice(rhythms)
        pitches, degree, t = [], self.rng.randrange(5, 10), 0.0
        for d in rhythm:
            degree = max(3, min(12, degree + self.rng.choice([-2, -1, -1, 1, 1, 2])))
            m = 60 + 12 * (degree // 5) + SCALE[degree % 5]
            if t == int(t):  # on the beat: lean to the nearest chord tone
                m = min((c + 12 * o for c in CHORDS[chord][1:] for o in (0, 1, 2)), key=lambda c: abs(c - m))
            pitches.append((t, d, m))
            t += d
        return pitches

    def melody(self, gain, form, voice):
        motifs = {}
        for bar, chord in enumerate(self.progression):
            section = form[bar % len(form)]
            key = (section, bar % 4, chord)
            if key not in motifs:
                motifs[key] = self.motif(chord)
            for t, d, m in motifs[key]:
                if section == "rest":
                    continue
                s = self.note(("mel", m, d), lambda m=m, d=d: tone(freq(m), d * self.beat * 0.95, voice,
                                                                   attack=0.01, release=0.07, vibrato=0.004))
                self.mix.add((bar * 4 + t) * self.beat, s, gain, pan=-0.15)


def master(mix, path):
    peak = max(max(abs(v) for v in mix.left), max(abs(v) for v in mix.right)) or 1.0
    g = 10 ** (-1.5 / 20) / peak
    frames = array.array("h")
    for l, r in zip(mix.left, mix.right):
        frames.append(int(l * g * 32767))
        frames.append(int(r * g * 32767))
    with wave.open(path, "wb") as w:
        w.setnchannels(2)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames.tobytes())


def menu():
    prog = ["C", "Am", "F", "G"] * 6 + ["F", "G", "Em", "Am"] * 2 + ["Dm", "G", "C", "C"]
    song = Song(96, prog, seed=11)  # 36 bars at 96 bpm: 90 s
    song.pad(0.10)
    song.bass(0.30, [(0, 0, 1.5), (2, 7, 1), (3, 12, 1)])
    song.drums(0.32, hats=8)
    song.melody(0.22, ["a", "a", "b", "a", "rest", "b", "a", "b"], [(1, 1), (2, .25), (3, .2), (5, .05)])
    return song.mix


def level():
    prog = ["F", "G", "Em", "Am"] * 4 + ["C", "G", "Am", "F"] * 4 + ["Dm", "G", "C", "C"] * 2 + ["F", "G", "Em", "Am"]
    song = Song(120, prog, seed=23)  # 44 bars at 120 bpm: 88 s
    song.pad(0.07)
    song.bass(0.32, [(0, 0, .5), (.5, 12, .5), (1.5, 0, .5), (2, 7, .5), (2.5, 12, .5), (3.5, 7, .5)])
    song.arpeggio(0.07)
    song.drums(0.36, hats=16)
    song.melody(0.2, ["a", "b", "a", "c", "rest", "c", "a", "b"], [(1, 1), (2, .5), (3, .3), (4, .15)])
    return song.mix


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "content", "music")
    os.makedirs(out, exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        for name, compose in (("menu", menu), ("level", level)):
            wav = os.path.join(tmp, name + ".wav")
            master(compose(), wav)
            target = os.path.join(out, name + ".ogg")
            subprocess.run(["oggenc", "-Q", "-q", "3", "-s", "1", "-o", target, wav], check=True)
            print(f"make_music: {target} ({os.path.getsize(target) / 1e6:.2f} MB)")


if __name__ == "__main__":
    main()
