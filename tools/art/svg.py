"""SVG building blocks shared by every drawing: colours, boxes, paths, tubes and layers.

Everything written here must load through nanosvg: plain shapes, paths and gradients only (no
text, use, filters, masks, clip paths or CSS classes). Gradients use percent coordinates.
"""

import hashlib
import math

OUTLINE_INK = (74, 52, 72)  # the plum every outline leans towards


# ---- colours -------------------------------------------------------------------------------

def rgb(hexcol):
    h = hexcol.lstrip("#")
    return tuple(int(h[i:i + 2], 16) for i in (0, 2, 4))


def hexc(c):
    return "#%02x%02x%02x" % tuple(max(0, min(255, int(round(v)))) for v in c[:3])


def mix(a, b, t):
    """Blend two colours (hex or tuples); t = 0 gives a, 1 gives b."""
    ca = rgb(a) if isinstance(a, str) else a
    cb = rgb(b) if isinstance(b, str) else b
    return hexc(tuple(ca[i] + (cb[i] - ca[i]) * t for i in range(3)))


def shade(c, t=0.18):
    return mix(c, OUTLINE_INK, t)


def light(c, t=0.45):
    return mix(c, (255, 255, 255), t)


def outline_of(c):
    return mix(c, OUTLINE_INK, 0.55)


def luminance(c):
    r, g, b = rgb(c)
    return 0.299 * r + 0.587 * g + 0.114 * b


# ---- numbers and boxes ---------------------------------------------------------------------

def num(v):
    s = "%.1f" % v
    if s.endswith(".0"):
        s = s[:-2]
    return "0" if s == "-0" else s


class Box:
    def __init__(self):
        self.x0 = self.y0 = math.inf
        self.x1 = self.y1 = -math.inf

    def add(self, x, y, r=0.0):
        self.x0 = min(self.x0, x - r)
        self.y0 = min(self.y0, y - r)
        self.x1 = max(self.x1, x + r)
        self.y1 = max(self.y1, y + r)

    def union(self, other):
        if not other.empty():
            self.add(other.x0, other.y0)
            self.add(other.x1, other.y1)

    def empty(self):
        return self.x0 > self.x1

    def pixel_frame(self, pad=2):
        """An integer frame around the box with even width and height, so its centre is whole."""
        x0 = math.floor(self.x0 - pad)
        y0 = math.floor(self.y0 - pad)
        w = math.ceil(self.x1 + pad) - x0
        h = math.ceil(self.y1 + pad) - y0
        return x0, y0, w + (w & 1), h + (h & 1)


# ---- paths ---------------------------------------------------------------------------------

class Path:
    """Absolute path commands; the box follows every point, control points included."""

    def __init__(self):
        self.parts = []
        self.points = []

    def _p(self, *xy):
        for i in range(0, len(xy), 2):
            self.points.append((xy[i], xy[i + 1]))
        return " ".join(num(v) for v in xy)

    def M(self, x, y):
        self.parts.append("M" + self._p(x, y))
        return self

    def L(self, x, y):
        self.parts.append("L" + self._p(x, y))
        return self

    def Q(self, cx, cy, x, y):
        self.parts.append("Q" + self._p(cx, cy, x, y))
        return self

    def C(self, c1x, c1y, c2x, c2y, x, y):
        self.parts.append("C" + self._p(c1x, c1y, c2x, c2y, x, y))
        return self

    def Z(self):
        self.parts.append("Z")
        return self

    def d(self):
        return "".join(self.parts)


def poly_path(points, closed=True):
    p = Path()
    for i, (x, y) in enumerate(points):
        (p.M if i == 0 else p.L)(x, y)
    return p.Z() if closed else p


def smooth_path(points, closed=True, corners=()):
    """A Catmull-Rom curve through the points; indices in `corners` keep a sharp corner."""
    n = len(points)
    p = Path().M(*points[0])

    def tangent(i):
        if i in corners or (not closed and (i == 0 or i == n - 1)):
            return (0.0, 0.0)
        a = points[(i - 1) % n]
        b = points[(i + 1) % n]
        return ((b[0] - a[0]) / 6.0, (b[1] - a[1]) / 6.0)

    last = n if closed else n - 1
    for i in range(last):
        a = points[i]
        b = points[(i + 1) % n]
        ta, tb = tangent(i), tangent((i + 1) % n)
        p.C(a[0] + ta[0], a[1] + ta[1], b[0] - tb[0], b[1] - tb[1], b[0], b[1])
    return p.Z() if closed else p


def mirror_x(points, cx):
    return [(2 * cx - x, y) for (x, y) in points]


def symmetric(left_half, cx):
    """A closed outline from its left half (top to bottom); the right half is its mirror image."""
    right = mirror_x(left_half, cx)
    right.reverse()
    if right and abs(right[0][0] - left_half[-1][0]) < 1e-6 and abs(right[0][1] - left_half[-1][1]) < 1e-6:
        right = right[1:]
    if right and abs(right[-1][0] - left_half[0][0]) < 1e-6 and abs(right[-1][1] - left_half[0][1]) < 1e-6:
        right = right[:-1]
    return left_half + right


def circle_points(cx, cy, rx, ry, n=24, a0=0.0, a1=2 * math.pi):
    return [(cx + rx * math.cos(a0 + (a1 - a0) * i / n), cy + ry * math.sin(a0 + (a1 - a0) * i / n))
            for i in range(n + 1)]


def star_points(cx, cy, r_out, r_in, n=5, rot=-90.0):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + 180.0 * i / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def heart_path(cx, cy, s):
    """A heart of width about 2s centred on (cx, cy)."""
    return (Path().M(cx, cy + s * 0.95)
            .C(cx - s * 1.6, cy - s * 0.05, cx - s * 0.75, cy - s * 1.15, cx, cy - s * 0.45)
            .C(cx + s * 0.75, cy - s * 1.15, cx + s * 1.6, cy - s * 0.05, cx, cy + s * 0.95).Z())


# ---- tubes ---------------------------------------------------------------------------------

def _lerp(a, b, t):
    return a + (b - a) * t


def catmull(p0, p1, p2, p3, t):
    """A point of the Catmull-Rom segment p1..p2 (any number of coordinates)."""
    t2, t3 = t * t, t * t * t
    return tuple(0.5 * ((2 * p1[c]) + (-p0[c] + p2[c]) * t + (2 * p0[c] - 5 * p1[c] + 4 * p2[c] - p3[c]) * t2
                        + (-p0[c] + 3 * p1[c] - 3 * p2[c] + p3[c]) * t3) for c in range(len(p1)))


def smooth_points(pts, n=5):
    """Densify a closed smooth curve through the points (for outline-and-fill shapes)."""
    m = len(pts)
    return [catmull(pts[(i - 1) % m], pts[i], pts[(i + 1) % m], pts[(i + 2) % m], j / n)
            for i in range(m) for j in range(n)]


class Tube:
    """A shape swept along a spine: sample points (x, y, half width). Garments, limbs, tails,
    skirts and stripes are all tubes, so one outline rule serves them all."""

    def __init__(self, spine):
        self.spine = spine

    @staticmethod
    def through(keys, step=5.0):
        """A smooth tube through key points (x, y, half width), sampled about every `step`."""
        pts = []
        n = len(keys)
        for i in range(n - 1):
            p0 = keys[max(i - 1, 0)]
            p1 = keys[i]
            p2 = keys[i + 1]
            p3 = keys[min(i + 2, n - 1)]
            seg = math.hypot(p2[0] - p1[0], p2[1] - p1[1])
            k = max(1, int(seg / step))
            for j in range(k):
                pts.append(catmull(p0, p1, p2, p3, j / k))
        pts.append(tuple(keys[-1]))
        return Tube(pts)

    def lengths(self):
        acc = [0.0]
        for a, b in zip(self.spine, self.spine[1:]):
            acc.append(acc[-1] + math.hypot(b[0] - a[0], b[1] - a[1]))
        return acc

    def at(self, t):
        """Spine point at fraction t of the length: (x, y, half width, normal x, normal y)."""
        acc = self.lengths()
        total = acc[-1] or 1.0
        s = max(0.0, min(1.0, t)) * total
        for i in range(1, len(acc)):
            if acc[i] >= s or i == len(acc) - 1:
                seg = (acc[i] - acc[i - 1]) or 1.0
                u = (s - acc[i - 1]) / seg
                a, b = self.spine[i - 1], self.spine[i]
                dx, dy = b[0] - a[0], b[1] - a[1]
                ln = math.hypot(dx, dy) or 1.0
                return (_lerp(a[0], b[0], u), _lerp(a[1], b[1], u), _lerp(a[2], b[2], u),
                        dy / ln, -dx / ln)
        raise AssertionError

    def sub(self, t0, t1, widen=0.0, scale=1.0):
        n = max(2, int(len(self.spine) * abs(t1 - t0)) + 2)
        return Tube([(lambda q: (q[0], q[1], q[2] * scale + widen))(self.at(_lerp(t0, t1, i / (n - 1))))
                     for i in range(n)])

    def widened(self, d, scale=1.0):
        return Tube([(x, y, w * scale + d) for (x, y, w) in self.spine])

    def side(self, f, t0=0.0, t1=1.0, n=None):
        """Points along the tube at lateral fraction f (-1 one edge, +1 the other)."""
        n = n or max(2, int(len(self.spine) * abs(t1 - t0)) + 2)
        out = []
        for i in range(n):
            x, y, w, nx, ny = self.at(_lerp(t0, t1, i / (n - 1)))
            out.append((x + nx * w * f, y + ny * w * f))
        return out

    def _normals(self):
        res = []
        n = len(self.spine)
        for i in range(n):
            a = self.spine[max(i - 1, 0)]
            b = self.spine[min(i + 1, n - 1)]
            dx, dy = b[0] - a[0], b[1] - a[1]
            ln = math.hypot(dx, dy) or 1.0
            res.append((dy / ln, -dx / ln))
        return res

    def outline(self, end_cap=None, start_cap=None):
        """Closed outline points. Caps: None (straight), ("bulge", d), ("scallop", n, d),
        ("zigzag", n, d), ("round",)."""
        norms = self._normals()
        left = [(x + nx * w, y + ny * w) for (x, y, w), (nx, ny) in zip(self.spine, norms)]
        right = [(x - nx * w, y - ny * w) for (x, y, w), (nx, ny) in zip(self.spine, norms)]
        pts = list(left)
        pts += self._cap(left[-1], right[-1], self.spine[-1], self.spine[-2], end_cap)
        pts += list(reversed(right))
        pts += self._cap(right[0], left[0], self.spine[0], self.spine[1], start_cap)
        return pts

    @staticmethod
    def _cap(a, b, tip, prev, cap):
        if not cap:
            return []
        dx, dy = tip[0] - prev[0], tip[1] - prev[1]
        ln = math.hypot(dx, dy) or 1.0
        ox, oy = dx / ln, dy / ln
        kind = cap[0]
        out = []
        if kind == "round":
            w = tip[2]
            for i in range(1, 12):
                ang = math.pi * i / 12
                # from a over the tip to b
                ax, ay = a[0] - tip[0], a[1] - tip[1]
                c, s = math.cos(ang), math.sin(ang)
                # rotate a->tip vector towards the outward direction
                px = tip[0] + ax * c + ox * w * s
                py = tip[1] + ay * c + oy * w * s
                out.append((px, py))
            return out
        if kind == "bulge":
            d = cap[1]
            for i in range(1, 10):
                t = i / 10
                bump = math.sin(math.pi * t) * d
                out.append((_lerp(a[0], b[0], t) + ox * bump, _lerp(a[1], b[1], t) + oy * bump))
            return out
        n, d = cap[1], cap[2]
        for i in range(n):
            if kind == "scallop":
                for j in range(1, 7):
                    t = (i + j / 6) / n
                    bump = math.sin(math.pi * j / 6) * d
                    out.append((_lerp(a[0], b[0], t) + ox * bump, _lerp(a[1], b[1], t) + oy * bump))
            else:  # zigzag
                t = (i + 0.5) / n
                out.append((_lerp(a[0], b[0], t) + ox * d, _lerp(a[1], b[1], t) + oy * d))
                t = (i + 1) / n
                if i < n - 1:
                    out.append((_lerp(a[0], b[0], t), _lerp(a[1], b[1], t)))
        return out

    def strip(self, f0, f1, t0=0.0, t1=1.0):
        """The band between lateral fractions f0 and f1 (vertical stripes, side shading)."""
        a = self.side(f0, t0, t1)
        b = self.side(f1, t0, t1)
        return a + list(reversed(b))


# ---- layers and documents ------------------------------------------------------------------

def _attrs(**kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        key = k.rstrip("_").replace("_", "-")
        out.append('%s="%s"' % (key, num(v) if isinstance(v, float) else v))
    return " ".join(out)


class Layer:
    """An ordered list of SVG elements in one coordinate space, with their bounding box."""

    def __init__(self):
        self.items = []
        self.defs = {}
        self.box = Box()

    def _style(self, fill, stroke, sw, opacity, join="round"):
        return _attrs(fill=fill if fill else "none", stroke=stroke,
                      stroke_width=(float(sw) if stroke else None),
                      stroke_linejoin=(join if stroke else None),
                      stroke_linecap=("round" if stroke else None),
                      opacity=(float(opacity) if opacity < 1 else None))

    def _grow(self, pts, sw):
        for x, y in pts:
            self.box.add(x, y, sw / 2.0 + 0.5)

    def path(self, path, fill=None, stroke=None, sw=0.0, opacity=1.0, fill_rule=None):
        self.items.append('<path d="%s" %s%s/>' % (
            path.d(), self._style(fill, stroke, sw, opacity),
            ' fill-rule="%s"' % fill_rule if fill_rule else ""))
        self._grow(path.points, sw if stroke else 0)
        return self

    def poly(self, pts, fill=None, stroke=None, sw=0.0, opacity=1.0, smooth=False, corners=()):
        p = smooth_path(pts, True, corners) if smooth else poly_path(pts)
        return self.path(p, fill, stroke, sw, opacity)

    def line(self, pts, stroke, sw, opacity=1.0, smooth=False):
        p = smooth_path(pts, False) if smooth else poly_path(pts, closed=False)
        return self.path(p, None, stroke, sw, opacity)

    def ellipse(self, cx, cy, rx, ry, fill=None, stroke=None, sw=0.0, opacity=1.0):
        self.items.append('<ellipse %s %s/>' % (
            _attrs(cx=float(cx), cy=float(cy), rx=float(rx), ry=float(ry)),
            self._style(fill, stroke, sw, opacity)))
        pad = sw / 2.0 if stroke else 0.0
        self.box.add(cx - rx, cy - ry, pad + 0.5)
        self.box.add(cx + rx, cy + ry, pad + 0.5)
        return self

    def circle(self, cx, cy, r, fill=None, stroke=None, sw=0.0, opacity=1.0):
        return self.ellipse(cx, cy, r, r, fill, stroke, sw, opacity)

    def rect(self, x, y, w, h, rx=0.0, fill=None, stroke=None, sw=0.0, opacity=1.0):
        self.items.append('<rect %s %s/>' % (
            _attrs(x=float(x), y=float(y), width=float(w), height=float(h),
                   rx=(float(rx) if rx else None)),
            self._style(fill, stroke, sw, opacity)))
        pad = sw / 2.0 if stroke else 0.0
        self.box.add(x, y, pad + 0.5)
        self.box.add(x + w, y + h, pad + 0.5)
        return self

    def gradient(self, stops, vertical=True, radial=False):
        """A gradient fill reference; stops are (offset 0..1, colour, opacity)."""
        stop_xml = "".join('<stop offset="%d%%" stop-color="%s"%s/>' % (
            round(o * 100), c, (' stop-opacity="%s"' % num(a)) if a < 1 else "") for o, c, a in stops)
        if radial:
            head = '<radialGradient id="{id}" cx="50%" cy="50%" r="50%">'
            tail = "</radialGradient>"
        else:
            head = ('<linearGradient id="{id}" x1="0%" y1="0%" x2="0%" y2="100%">' if vertical else
                    '<linearGradient id="{id}" x1="0%" y1="0%" x2="100%" y2="0%">')
            tail = "</linearGradient>"
        body = head + stop_xml + tail
        gid = "g" + hashlib.sha1(body.encode()).hexdigest()[:8]
        self.defs[gid] = body.replace("{id}", gid)
        return "url(#%s)" % gid

    def group(self, other, transform=None):
        """Append another layer's elements, optionally inside a transform."""
        self.defs.update(other.defs)
        body = "".join(other.items)
        if transform:
            self.items.append('<g transform="%s">%s</g>' % (transform, body))
        else:
            self.items.append(body)
        return self

    def extend(self, other):
        self.group(other)
        self.box.union(other.box)
        return self


def fit_transform(box, x, y, w, h, most=math.inf):
    """The transform that scales the box into the rectangle (x, y, w, h), centred, and its scale."""
    k = min(w / max(box.x1 - box.x0, 1.0), h / max(box.y1 - box.y0, 1.0), most)
    cx, cy = (box.x0 + box.x1) / 2, (box.y0 + box.y1) / 2
    return ("translate(%s %s) scale(%.4f) translate(%s %s)" % (num(x + w / 2), num(y + h / 2), k, num(-cx), num(-cy)),
            k)


def document(layer, x0, y0, w, h, out_w=None, out_h=None):
    """The SVG text of a layer seen through the frame (x0, y0, w, h)."""
    defs = "".join(layer.defs[k] for k in sorted(layer.defs))
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="%s %s %s %s">'
            '%s%s</svg>\n' % (out_w or w, out_h or h, num(x0), num(y0), num(w), num(h),
                              ("<defs>%s</defs>" % defs) if defs else "", "".join(layer.items)))


# ---- outlined shapes -----------------------------------------------------------------------

def outlined(layer, shapes, fill, sw=2.5, line=None):
    """Draw several point lists as one silhouette: every outline first, then every fill, so
    overlapping pieces merge without seams. `fill` may be a gradient reference."""
    line = line or outline_of(fill if fill.startswith("#") else "#c0a0b0")
    for pts in shapes:
        layer.poly(pts, fill=line, stroke=line, sw=sw * 2)
    for pts in shapes:
        layer.poly(pts, fill=fill)
    return layer
