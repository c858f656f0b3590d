"""Sound clips, synthesised: short soft effects and looping chiptune-ish music.

22050 Hz mono 16-bit PCM. Every note has an attack and a release so nothing clicks, and each
clip is scaled to a fixed peak below full scale so nothing clips. Music loops cleanly: its
length is a whole number of bars and every note ends inside the loop."""

import array
import io
import math
import random
import sys
import wave
import zlib

RATE = 22050
PEAK = 0.72
TABLE = 2048


def _table(fn):
    return [fn(2 * math.pi * i / TABLE) for i in range(TABLE)]


WAVES = {
    "sine": _table(math.sin),
    "triangle": _table(lambda a: 2 / math.pi * math.asin(math.sin(a))),
    # a square with its sharpest harmonics left out, so leads stay round
    "square": _table(lambda a: sum(math.sin(k * a) / k for k in (1, 3, 5, 7)) * 0.9),
    "pulse": _table(lambda a: sum(math.sin(k * a) * math.sin(k * math.pi / 4) / k for k in range(1, 9)) * 0.9),
}


def midi(n):
    return 440.0 * 2 ** ((n - 69) / 12)


class Track:
    def __init__(self, seconds):
        self.buf = [0.0] * int(seconds * RATE)

    def tone(self, start, dur, freq, amp, wave_="triangle", attack=0.01, release=0.08, slide=0.0, vibrato=0.0):
        table = WAVES[wave_]
        i0 = int(start * RATE)
        n = min(int(dur * RATE), len(self.buf) - i0)  # notes end inside the clip, release and all
        if n <= 0:
            return
        rel = max(1, min(n // 2, int(release * RATE)))
        att = max(1, int(attack * RATE))
        phase = 0.0
        buf = self.buf
        for i in range(i0, i0 + n):
            k = i - i0
            env = min(1.0, k / att) * min(1.0, (n - k) / rel)
            f = freq * (1 + slide * k / n)
            if vibrato:
                f *= 1 + vibrato * math.sin(2 * math.pi * 5.5 * k / RATE)
            phase += f * TABLE / RATE
            buf[i] += amp * env * table[int(phase) % TABLE]

    def noise(self, start, dur, amp, rnd, decay=30.0, tone=0.0):
        i0 = int(start * RATE)
        n = min(int(dur * RATE), len(self.buf) - i0)
        last = 0.0
        for i in range(i0, i0 + n):
            k = (i - i0) / RATE
            # a one-pole filter softens the hiss; tone > 0 darkens it further
            last = last * tone + rnd.uniform(-1, 1) * (1 - tone)
            self.buf[i] += amp * last * math.exp(-decay * k) * min(1.0, (i - i0) / 30, (i0 + n - i) / 30)

    def wav(self):
        peak = max(1e-9, max(abs(v) for v in self.buf))
        k = PEAK / peak * 32767
        pcm = array.array("h", (int(round(v * k)) for v in self.buf))
        if sys.byteorder == "big":
            pcm.byteswap()
        raw = io.BytesIO()
        with wave.open(raw, "wb") as w:
            w.setnchannels(1)
            w.setsampwidth(2)
            w.setframerate(RATE)
            w.writeframes(pcm.tobytes())
        return raw.getvalue()


# ---- effects -------------------------------------------------------------------------------

def _notes(t, seq, step, wave_="triangle", amp=0.5, dur=None, release=0.1):
    for i, n in enumerate(seq):
        t.tone(i * step, dur or step * 1.6, midi(n), amp, wave_, release=release)


def fx_fall(rnd):
    t = Track(0.36)
    _notes(t, [76, 72], 0.12, "triangle", 0.5, 0.2)
    return t


def fx_rise(rnd):
    t = Track(0.42)
    _notes(t, [72, 76, 79], 0.1, "triangle", 0.5, 0.2)
    return t


def fx_coin(rnd, high=False):
    t = Track(0.32 if not high else 0.2)
    base = 83 if not high else 88
    t.tone(0.0, 0.08, midi(base), 0.35, "square", release=0.04)
    t.tone(0.06, 0.24 if not high else 0.13, midi(base + 5), 0.35, "square", release=0.15)
    t.tone(0.06, 0.24 if not high else 0.13, midi(base + 17), 0.1, "sine", release=0.15)
    return t


def fx_fanfare(rnd):
    t = Track(1.1)
    for i, n in enumerate((72, 76, 79)):
        t.tone(i * 0.11, 0.14, midi(n), 0.35, "pulse", release=0.05)
    for n in (72, 76, 79, 84):
        t.tone(0.36, 0.7, midi(n), 0.22, "pulse", release=0.4, vibrato=0.004)
    t.tone(0.36, 0.7, midi(48), 0.3, "triangle", release=0.4)
    for i in range(6):
        t.tone(0.4 + i * 0.09, 0.12, midi(96 + (i % 3) * 2), 0.06, "sine", release=0.08)
    return t


def fx_shutter(rnd):
    t = Track(0.28)
    t.noise(0.0, 0.05, 0.6, rnd, decay=60, tone=0.3)
    t.noise(0.09, 0.12, 0.5, rnd, decay=40, tone=0.5)
    t.tone(0.0, 0.03, midi(96), 0.2, "sine", release=0.02)
    return t


def fx_poof(rnd):
    t = Track(0.45)
    t.tone(0.0, 0.38, midi(79), 0.4, "triangle", release=0.2, slide=-0.55)
    t.noise(0.0, 0.4, 0.25, rnd, decay=9, tone=0.7)
    return t


def fx_click(rnd):
    t = Track(0.12)
    t.tone(0.0, 0.06, midi(84), 0.5, "triangle", attack=0.002, release=0.04)
    t.noise(0.0, 0.03, 0.15, rnd, decay=120, tone=0.2)
    return t


def fx_sparkle(rnd):
    t = Track(0.7)
    for i in range(6):
        t.tone(i * 0.07, 0.25, midi(88 + (0, 4, 7, 12, 7, 16)[i]), 0.22, "sine", release=0.2)
    return t


def fx_pop(rnd):
    t = Track(0.18)
    t.tone(0.0, 0.15, midi(70), 0.5, "sine", attack=0.003, release=0.1, slide=0.8)
    return t


def fx_heart(rnd):
    t = Track(0.5)
    for i, n in enumerate((79, 84)):
        t.tone(i * 0.12, 0.3, midi(n), 0.3, "pulse", release=0.2, vibrato=0.006)
    return t


EFFECTS = {"a2": fx_fall, "a9": fx_rise, "a10": lambda r: fx_coin(r, True), "a11": fx_coin, "a12": fx_fanfare,
           "a13": fx_shutter, "a14": fx_poof}
SPARE_EFFECTS = [fx_click, fx_sparkle, fx_pop, fx_heart, fx_coin]


# ---- music ---------------------------------------------------------------------------------

MAJOR = [0, 2, 4, 5, 7, 9, 11]
PROGRESSIONS = [[0, 5, 3, 4], [0, 3, 4, 0], [0, 4, 5, 3], [5, 3, 0, 4], [0, 2, 3, 4]]


def chord(root, degree):
    return [root + MAJOR[(degree + k) % 7] + 12 * ((degree + k) // 7) for k in (0, 2, 4)]


def music(name, bpm, bars, root, progression, lead="square", swing=0.0, drums=True):
    rnd = random.Random(zlib.crc32(name.encode()))
    beat = 60.0 / bpm
    t = Track(bars * 4 * beat)
    scale = [root + 12 + o * 12 + s for o in range(2) for s in MAJOR]
    prev = rnd.randrange(len(scale))
    motif = [rnd.choice((1, 1, 0.5, 0.5, 2)) for _ in range(6)]
    for bar in range(bars):
        degree = progression[bar % len(progression)]
        notes = chord(root, degree)
        t0 = bar * 4 * beat
        last = bar == bars - 1
        # pad: the chord held softly
        for n in notes:
            t.tone(t0, 4 * beat * 0.96, midi(n + 12), 0.05, "triangle", attack=0.08, release=0.3)
        # bass: root and fifth walking on the beats
        for b in range(4):
            n = notes[0] - 12 + (7 if b == 2 else 0)
            t.tone(t0 + b * beat, beat * 0.8, midi(n), 0.22, "triangle", release=0.06)
        # melody: steps along the scale, landing on chord tones on strong beats
        pos = 0.0
        k = 0
        while pos < 4 - 1e-6:
            d = min(motif[(bar + k) % len(motif)], 4 - pos)
            if last and pos >= 2:
                d = 4 - pos
            strong = abs(pos - round(pos)) < 1e-6 and int(pos) % 2 == 0
            if strong:
                targets = [i for i, n in enumerate(scale) if (n - root) % 12 in [(c - root) % 12 for c in notes]]
                prev = min(targets, key=lambda i: abs(i - prev) + rnd.random())
            else:
                prev = max(0, min(len(scale) - 1, prev + rnd.choice((-2, -1, -1, 1, 1, 2))))
            if rnd.random() > 0.12 or strong:
                off = swing * beat if (pos * 2) % 2 == 1 else 0.0
                t.tone(t0 + pos * beat + off, d * beat * 0.9, midi(scale[prev]), 0.16, lead, release=0.05,
                       vibrato=0.003)
            pos += d
            k += 1
        if drums:
            drum = random.Random(bar)
            for b in range(4):
                tb = t0 + b * beat
                if b % 2 == 0:
                    t.tone(tb, 0.12, 110, 0.3, "sine", attack=0.002, release=0.08, slide=-0.6)
                else:
                    t.noise(tb, 0.1, 0.12, drum, decay=30, tone=0.4)
                t.noise(tb + beat / 2, 0.04, 0.05, drum, decay=90, tone=0.1)
    return t


MUSIC = {
    "Casual Theme #5": dict(bpm=112, bars=12, root=60, progression=PROGRESSIONS[0], lead="square", swing=0.08),
    "Lobby Theme": dict(bpm=100, bars=8, root=65, progression=PROGRESSIONS[1], lead="pulse", drums=True),
    "Battle01": dict(bpm=144, bars=16, root=62, progression=PROGRESSIONS[2], lead="square"),
    "Battle02": dict(bpm=150, bars=16, root=57, progression=PROGRESSIONS[3], lead="pulse"),
    "Battle03": dict(bpm=138, bars=14, root=64, progression=PROGRESSIONS[4], lead="square"),
    "Battle04": dict(bpm=156, bars=16, root=60, progression=PROGRESSIONS[0], lead="pulse"),
    "Battle05": dict(bpm=146, bars=16, root=67, progression=PROGRESSIONS[1], lead="square"),
}
SPEC_EFFECTS = ["a2", "a9", "a10", "a11", "a12", "a13", "a14"]


def clip(name, is_music):
    if name in MUSIC:
        return music(name, **MUSIC[name])
    if is_music:
        h = zlib.crc32(name.encode())
        return music(name, bpm=104 + h % 40, bars=10, root=57 + h % 10, progression=PROGRESSIONS[h % len(PROGRESSIONS)])
    rnd = random.Random(zlib.crc32(name.encode()))
    if name in EFFECTS:
        return EFFECTS[name](rnd)
    return SPARE_EFFECTS[zlib.crc32(name.encode()) % len(SPARE_EFFECTS)](rnd)


def write(out, table_sounds):
    """Every clip the code plays by name and every clip the sound table lists."""
    names = {n: True for n in MUSIC}
    names.update({n: False for n in SPEC_EFFECTS})
    for n, row in table_sounds.items():
        names[n] = row.get("m_isBGM") == "1"
    for n in sorted(names):
        out.sound(n, clip(n, names[n]).wav())
