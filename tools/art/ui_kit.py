"""The UI kit: buttons, panels, frames, controls and glyph icons with fixed names and sizes.

Stretchable pieces get a sidecar <name>.json with their 9-slice borders; their middle rows
and columns are plain so they stretch without smearing."""

import math

from .svg import Layer, Path, shade, light, outline_of, heart_path, star_points, smooth_points

INK = "#5a4360"
WHITE = "#ffffff"
PINK, BLUE, MINT, YELLOW, GREY = "#f79cbf", "#8fc3f0", "#8edcc0", "#f9d36e", "#c6c0cc"
JEWEL = "#5fc6e8"


# ---- shared shapes -------------------------------------------------------------------------

def pill(lay, x, y, w, h, colour, r=None, lip=5):
    """A raised button face: a darker lip below, the face, and a soft shine."""
    r = min(h / 2, r if r is not None else h / 2)
    lay.rect(x, y + lip, w, h - lip, r, fill=shade(colour, 0.3))
    lay.rect(x, y, w, h - lip, r, fill=lay.gradient([(0, light(colour, 0.25), 1), (1, colour, 1)]),
             stroke=outline_of(colour), sw=2)
    lay.rect(x + r * 0.6, y + 4, w - r * 1.2, (h - lip) * 0.28, (h - lip) * 0.14, fill=WHITE, opacity=0.45)


def jewel(lay, x, y, r, colour=JEWEL):
    """The jewel: a cut gem with a bright facet."""
    line = outline_of(colour)
    pts = [(x - r, y - r * 0.3), (x - r * 0.55, y - r * 0.85), (x + r * 0.55, y - r * 0.85), (x + r, y - r * 0.3),
           (x, y + r)]
    lay.poly(pts, fill=colour, stroke=line, sw=max(1.5, r * 0.1))
    lay.poly([(x - r, y - r * 0.3), (x + r, y - r * 0.3), (x, y + r)], fill=shade(colour, 0.12))
    lay.poly([(x - r * 0.55, y - r * 0.85), (x - r * 0.1, y - r * 0.3), (x - r * 0.5, y - r * 0.3)], fill=light(colour, 0.6))
    lay.poly([(x - r * 0.45, y - r * 0.3), (x + r * 0.45, y - r * 0.3), (x, y + r * 0.85)], fill=light(colour, 0.2))
    lay.poly(star_points(x + r * 0.5, y - r * 0.7, r * 0.35, r * 0.08, 4), fill=WHITE)


def gift(lay, x, y, s, colour, ribbon="#f2c75c"):
    line = outline_of(colour)
    lay.rect(x - s, y - s * 0.3, s * 2, s * 1.3, s * 0.12, fill=colour, stroke=line, sw=max(1.5, s * 0.06))
    lay.rect(x - s * 1.12, y - s * 0.7, s * 2.24, s * 0.5, s * 0.1, fill=light(colour, 0.2), stroke=line, sw=max(1.5, s * 0.06))
    lay.rect(x - s * 0.18, y - s * 0.7, s * 0.36, s * 1.7, 0, fill=ribbon)
    for side in (-1, 1):
        lay.poly(smooth_points([(x, y - s * 0.7), (x + side * s * 0.5, y - s * 1.2), (x + side * s * 0.7, y - s * 0.8)], 4),
                 fill=ribbon, stroke=outline_of(ribbon), sw=max(1.2, s * 0.05))


def dice(lay, x, y, s, colour=WHITE):
    line = outline_of("#d8c8e0")
    lay.rect(x - s, y - s, s * 2, s * 2, s * 0.35, fill=colour, stroke=line, sw=max(1.5, s * 0.08))
    for dx, dy in ((-0.5, -0.5), (0.5, 0.5), (0, 0), (0.5, -0.5), (-0.5, 0.5)):
        lay.circle(x + dx * s, y + dy * s, s * 0.17, fill=PINK if (dx, dy) == (0, 0) else INK)


# ---- glyph icons (80 x 80, drawn in ink with white and colour) ----------------------------

def glyph(draw):
    lay = Layer()
    draw(lay)
    return lay


def g_home(lay):
    lay.poly([(40, 12), (70, 38), (62, 38), (62, 68), (18, 68), (18, 38), (10, 38)], fill=WHITE, stroke=INK, sw=4)
    lay.rect(33, 46, 14, 22, 3, fill=PINK, stroke=INK, sw=3)


def g_gear(lay):
    pts = []
    for i in range(16):
        r = 32 if i % 2 == 0 else 25
        a = 2 * math.pi * i / 16
        pts.append((40 + r * math.cos(a), 40 + r * math.sin(a)))
    lay.poly(pts, fill=WHITE, stroke=INK, sw=4)
    lay.circle(40, 40, 10, fill=BLUE, stroke=INK, sw=3)


def g_help(lay):
    lay.circle(40, 40, 30, fill=WHITE, stroke=INK, sw=4)
    lay.line([(30, 32), (34, 22), (46, 22), (50, 32), (40, 40), (40, 48)], INK, 6, smooth=True)
    lay.circle(40, 58, 4, fill=INK)


def g_heart(lay):
    lay.path(heart_path(40, 42, 26), fill=PINK, stroke=INK, sw=4)
    lay.ellipse(28, 32, 6, 4, fill=WHITE, opacity=0.8)


def g_star(lay):
    lay.poly(star_points(40, 42, 32, 14), fill=YELLOW, stroke=INK, sw=4)


def g_mail(lay):
    lay.rect(10, 20, 60, 42, 6, fill=WHITE, stroke=INK, sw=4)
    lay.line([(12, 24), (40, 44), (68, 24)], INK, 4)
    lay.path(heart_path(40, 50, 5), fill=PINK)


def g_gift(lay):
    gift(lay, 40, 44, 24, PINK)


def g_shop(lay):
    lay.poly([(16, 30), (64, 30), (60, 68), (20, 68)], fill=WHITE, stroke=INK, sw=4)
    lay.line([(28, 30), (28, 20), (40, 12), (52, 20), (52, 30)], INK, 4, smooth=True)
    lay.path(heart_path(40, 48, 8), fill=PINK)


def g_town(lay):
    lay.rect(10, 34, 26, 34, 2, fill=WHITE, stroke=INK, sw=3.5)
    lay.poly([(6, 36), (23, 18), (40, 36)], fill=PINK, stroke=INK, sw=3.5)
    lay.rect(42, 24, 28, 44, 2, fill=WHITE, stroke=INK, sw=3.5)
    lay.poly([(40, 26), (56, 10), (72, 26)], fill=BLUE, stroke=INK, sw=3.5)
    for x, y in ((18, 44), (50, 34), (60, 34), (50, 48), (60, 48)):
        lay.rect(x, y, 6, 7, 1, fill=YELLOW)


def g_camera(lay):
    lay.rect(8, 24, 64, 42, 8, fill=WHITE, stroke=INK, sw=4)
    lay.rect(26, 16, 22, 10, 3, fill=WHITE, stroke=INK, sw=3.5)
    lay.circle(40, 45, 13, fill=BLUE, stroke=INK, sw=4)
    lay.circle(36, 41, 4, fill=WHITE)
    lay.circle(62, 32, 3, fill=PINK)


def g_save(lay):
    lay.rect(12, 12, 56, 56, 6, fill=WHITE, stroke=INK, sw=4)
    lay.rect(22, 12, 34, 18, 2, fill=BLUE, stroke=INK, sw=3)
    lay.path(heart_path(40, 50, 9), fill=PINK, stroke=INK, sw=2.5)


def g_reset(lay):
    pts = [(40 + 24 * math.cos(a), 40 + 24 * math.sin(a)) for a in [math.radians(-60 + 300 * i / 20) for i in range(21)]]
    lay.line(pts, INK, 9)
    lay.line(pts, MINT, 4)
    lay.poly([(48, 8), (62, 22), (44, 28)], fill=INK)


def g_random(lay):
    dice(lay, 40, 40, 26)


def g_lock(lay):
    lay.line([(26, 36), (26, 24), (40, 12), (54, 24), (54, 36)], INK, 6, smooth=True)
    lay.rect(16, 34, 48, 36, 8, fill=YELLOW, stroke=INK, sw=4)
    lay.circle(40, 50, 5, fill=INK)
    lay.rect(38, 50, 4, 10, 1, fill=INK)


GLYPHS = {"ui_home": g_home, "ui_gear": g_gear, "ui_help": g_help, "ui_heart": g_heart, "ui_star": g_star,
          "ui_mail": g_mail, "ui_gift": g_gift, "ui_shop": g_shop, "ui_town": g_town, "ui_camera": g_camera,
          "ui_save": g_save, "ui_reset": g_reset, "ui_random": g_random, "ui_lock": g_lock}


# ---- the kit -------------------------------------------------------------------------------

def _button(colour):
    lay = Layer()
    pill(lay, 2, 2, 92, 68, colour, r=26)
    return lay


def _panel(fill, line, alpha=1.0):
    lay = Layer()
    lay.rect(2, 2, 92, 92, 26, fill=fill, stroke=line, sw=3, opacity=alpha)
    return lay


def _arrow(direction):
    lay = Layer()
    pts = [(22, 14), (52, 40), (22, 66)]
    rot = {"right": 0, "down": 90, "left": 180, "up": 270}[direction]
    a = math.radians(rot)

    def r(p):
        x, y = p[0] - 40, p[1] - 40
        return (40 + x * math.cos(a) - y * math.sin(a), 40 + x * math.sin(a) + y * math.cos(a))

    pts = [r(p) for p in pts]
    lay.line(pts, INK, 18)
    lay.line(pts, WHITE, 10)
    return lay


def write(out):
    s = out.sprite
    white = Layer()
    white.rect(0, 0, 8, 8, 0, fill=WHITE)
    s("ui_white", white, 8, 8)
    for name, colour in (("pink", PINK), ("blue", BLUE), ("mint", MINT), ("yellow", YELLOW), ("grey", GREY)):
        s("ui_btn_" + name, _button(colour), 96, 72, border=(32, 32, 28, 34))
    rnd = Layer()
    rnd.circle(48, 51, 44, fill=shade(PINK, 0.3))
    rnd.circle(48, 46, 44, fill=rnd.gradient([(0, light(PINK, 0.3), 1), (1, PINK, 1)]), stroke=outline_of(PINK), sw=2)
    rnd.ellipse(48, 22, 26, 9, fill=WHITE, opacity=0.45)
    s("ui_btn_round", rnd, 96, 96)
    s("ui_panel", _panel("#fffafc", "#e9cfe0"), 96, 96, border=(32, 32, 32, 32))
    s("ui_panel_dark", _panel("#4e3a58", "#2f2236", 0.88), 96, 96, border=(32, 32, 32, 32))
    frame = Layer()
    frame.rect(4, 4, 88, 88, 22, stroke="#e7a8c8", sw=6)
    frame.rect(11, 11, 74, 74, 16, stroke=WHITE, sw=2.5, opacity=0.9)
    s("ui_frame", frame, 96, 96, border=(30, 30, 30, 30))
    win = Layer()
    win.rect(3, 8, 194, 189, 40, fill="#e8b7d0")
    win.rect(3, 3, 194, 186, 40, fill=win.gradient([(0, "#fff6fa", 1), (1, "#fdeef5", 1)]), stroke="#dca4c2", sw=4)
    win.rect(14, 14, 172, 164, 30, stroke="#f6d8e7", sw=3)
    s("ui_window_bg", win, 200, 200, border=(60, 60, 60, 60))
    head = Layer()
    head.poly([(0, 20), (30, 20), (22, 40), (30, 60), (0, 60), (12, 40)], fill=shade(PINK, 0.2), stroke=outline_of(PINK), sw=2)
    head.poly([(320, 20), (290, 20), (298, 40), (290, 60), (320, 60), (308, 40)], fill=shade(PINK, 0.2),
              stroke=outline_of(PINK), sw=2)
    pill(head, 20, 8, 280, 64, PINK, r=18, lip=6)
    s("ui_header", head, 320, 80, border=(64, 64, 24, 24))
    close = Layer()
    close.circle(32, 33, 28, fill=shade(PINK, 0.3))
    close.circle(32, 30, 28, fill=PINK, stroke=outline_of(PINK), sw=2.5)
    close.line([(21, 19), (43, 41)], WHITE, 7)
    close.line([(43, 19), (21, 41)], WHITE, 7)
    s("ui_close", close, 64, 64)
    for d in ("left", "right", "up", "down"):
        s("ui_arrow_" + d, _arrow(d), 80, 80)
    check = Layer()
    check.line([(8, 26), (19, 38), (41, 10)], INK, 11)
    check.line([(8, 26), (19, 38), (41, 10)], MINT, 6)
    s("ui_check", check, 48, 48)
    box = Layer()
    box.rect(4, 4, 40, 40, 10, fill=WHITE, stroke="#cfa9c4", sw=3.5)
    s("ui_checkbox", box, 48, 48)
    for state, colour in (("on", MINT), ("off", GREY)):
        t = Layer()
        t.rect(2, 4, 92, 40, 20, fill=colour, stroke=outline_of(colour), sw=2.5)
        kx = 72 if state == "on" else 24
        t.circle(kx, 24, 16, fill=WHITE, stroke=outline_of(colour), sw=2)
        s("ui_toggle_" + state, t, 96, 48)
    for name, colour, w, h in (("ui_slider_bg", "#eadbe6", 200, 24), ("ui_slider_fill", PINK, 200, 24),
                               ("ui_gauge_bg", "#eadbe6", 200, 32), ("ui_gauge_fill", MINT, 200, 32),
                               ("ui_scroll_bg", "#eee2ea", 16, 96), ("ui_scroll_thumb", "#d4a6c4", 16, 64)):
        bar = Layer()
        r = min(w, h) / 2 - 1
        bar.rect(1, 1, w - 2, h - 2, r, fill=colour, stroke=outline_of(colour) if "bg" not in name else "#d8c0d0", sw=2)
        if "fill" in name:
            bar.rect(r, 3, w - 2 * r, (h - 2) * 0.3, (h - 2) * 0.15, fill=WHITE, opacity=0.45)
        b = int(r)  # leaves a plain middle to stretch
        s(name, bar, w, h, border=(b, b, b, b))
    thumb = Layer()
    thumb.circle(20, 21, 17, fill=shade(PINK, 0.3))
    thumb.circle(20, 19, 17, fill=WHITE, stroke=outline_of(PINK), sw=3)
    thumb.circle(20, 19, 7, fill=PINK)
    s("ui_slider_thumb", thumb, 40, 40)
    inp = Layer()
    inp.rect(2, 2, 196, 60, 20, fill=WHITE, stroke="#d8b8cc", sw=3)
    inp.rect(8, 8, 184, 12, 6, fill="#f6eef3")
    s("ui_input", inp, 200, 64, border=(24, 24, 24, 24))
    badge = Layer()
    badge.circle(20, 20, 17, fill="#f0506e", stroke=WHITE, sw=3)
    s("ui_badge", badge, 40, 40)
    tag = Layer()
    tag.poly([(18, 4), (116, 4), (116, 44), (18, 44), (2, 24)], fill=YELLOW, stroke=outline_of(YELLOW), sw=2.5)
    tag.circle(16, 24, 4, fill=WHITE, stroke=outline_of(YELLOW), sw=1.5)
    s("ui_price_tag", tag, 120, 48, border=(28, 20, 16, 16))
    ads = Layer()
    ads.rect(2, 2, 60, 36, 12, fill="#7f6cd8", stroke=outline_of("#7f6cd8"), sw=2)
    ads.poly([(25, 10), (43, 20), (25, 30)], fill=WHITE)
    s("ui_tag_ads", ads, 64, 40)
    pk = Layer()
    pk.rect(2, 2, 60, 36, 12, fill="#f08aa8", stroke=outline_of("#f08aa8"), sw=2)
    gift(pk, 32, 24, 9, WHITE, YELLOW)
    s("ui_tag_pack", pk, 64, 40)
    for name, draw in GLYPHS.items():
        s(name, glyph(draw), 80, 80)
    talk = Layer()
    talk.path(Path().M(36, 96).L(24, 118).L(62, 96).Z(), fill=WHITE, stroke="#d8b8cc", sw=3)
    talk.rect(3, 3, 234, 94, 30, fill=WHITE, stroke="#d8b8cc", sw=3)
    talk.path(Path().M(34, 94).L(26, 112).L(58, 94).Z(), fill=WHITE)
    s("ui_talk_box", talk, 240, 120, border=(40, 40, 32, 40))
    spin = Layer()
    for i in range(8):
        a = 2 * math.pi * i / 8
        spin.circle(32 + 22 * math.cos(a), 32 + 22 * math.sin(a), 3 + i * 0.6, fill=PINK, opacity=0.3 + i * 0.09)
    s("ui_loading", spin, 64, 64)
    toast = Layer()
    toast.rect(2, 2, 316, 60, 30, fill="#4e3a58", opacity=0.88)
    s("ui_toast_bg", toast, 320, 64, border=(32, 32, 30, 30))
    sp = Layer()
    sp.poly(star_points(16, 16, 15, 3.5, 4), fill=WHITE)
    sp.circle(16, 16, 4, fill=WHITE)
    s("fx_sparkle", sp, 32, 32)
    fh = Layer()
    fh.path(heart_path(16, 17, 12), fill=WHITE)
    s("fx_heart", fh, 32, 32)
    burst = Layer()
    burst.circle(64, 64, 40, fill=burst.gradient([(0, WHITE, 1), (1, "#fff0f8", 0)], radial=True))
    for i in range(12):
        a = 2 * math.pi * i / 12
        r0, r1 = 30, 60 if i % 2 == 0 else 48
        burst.line([(64 + r0 * math.cos(a), 64 + r0 * math.sin(a)), (64 + r1 * math.cos(a), 64 + r1 * math.sin(a))],
                   (YELLOW, PINK, BLUE)[i % 3], 5)
    for i in range(6):
        a = 2 * math.pi * (i + 0.5) / 6
        burst.poly(star_points(64 + 44 * math.cos(a), 64 + 44 * math.sin(a), 9, 2.5, 4), fill=WHITE)
    s("fx_change", burst, 128, 128)
    j = Layer()
    jewel(j, 32, 34, 26)
    s("ui_jewel", j, 64, 64)
    j2 = Layer()
    jewel(j2, 40, 42, 32)
    s("common_ruby2", j2, 80, 80)
    pile = Layer()
    for x, y, r, c in ((30, 62, 20, "#7ad0ee"), (66, 64, 20, "#f59ac0"), (48, 46, 26, JEWEL)):
        jewel(pile, x, y, r, c)
    for x, y in ((14, 24), (82, 30)):
        pile.poly(star_points(x, y, 8, 2, 4), fill=YELLOW)
    s("ui_reward_ruby", pile, 96, 96)
