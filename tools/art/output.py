"""Writing sprites, sidecars and prefabs, and sweeping away files a run no longer makes."""

import json
import os

from .svg import document
from . import doll


def to_json(value, indent=0):
    """Readable JSON with short lists (positions, sizes) and components kept on one line."""
    pad = " " * indent
    if isinstance(value, dict) and "type" not in value:
        inner = ",\n".join("%s  %s: %s" % (pad, json.dumps(k), to_json(v, indent + 2)) for k, v in value.items())
        return "{\n%s\n%s}" % (inner, pad)
    if isinstance(value, list) and any(isinstance(v, dict) for v in value):
        inner = ",\n".join("%s  %s" % (pad, to_json(v, indent + 2)) for v in value)
        return "[\n%s\n%s]" % (inner, pad)
    return json.dumps(value, ensure_ascii=False)


class Output:
    """Writes generated files; with check=True it only compares them and lists what differs."""

    def __init__(self, root, check=False):
        self.root = root
        self.check = check
        self.written = set()
        self.differs = []

    def _write(self, rel, data):
        path = os.path.join(self.root, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        raw = data.encode("utf-8") if isinstance(data, str) else data
        old = None
        if os.path.exists(path):
            with open(path, "rb") as f:
                old = f.read()
        if old != raw:
            if self.check:
                self.differs.append(rel)
            else:
                with open(path, "wb") as f:
                    f.write(raw)
        self.written.add(os.path.normpath(rel))

    def has_sprite(self, name):
        return os.path.normpath("content/sprites/%s.svg" % name) in self.written

    def has_prefab(self, name):
        return os.path.normpath("content/prefabs/%s.json" % name) in self.written

    def sprite(self, name, layer, w, h, x0=0, y0=0, border=None):
        """A sprite of w x h pixels showing the layer's frame (x0, y0, w, h)."""
        self._write("content/sprites/%s.svg" % name, document(layer, x0, y0, w, h))
        if border is not None:
            self._write("content/sprites/%s.json" % name, json.dumps({"border": list(border)}) + "\n")

    def cropped(self, name, layer):
        """A sprite cut to the layer's own box; returns the box centre in doll canvas units."""
        x0, y0, w, h = layer.box.pixel_frame()
        self.sprite(name, layer, w, h, x0, y0)
        return x0 + w // 2, y0 + h // 2

    def prefab(self, name, children):
        node = {"name": name, "pos": [0, 0, 0], "children": children}
        self._write("content/prefabs/%s.json" % name, to_json(node) + "\n")

    def layered_prefab(self, name, layers, extra_children=()):
        """A prefab of cropped SpriteRenderer layers: (suffix, sorting order, layer) tuples,
        placed on the doll canvas (whose centre is the node origin, y up)."""
        children = []
        for suffix, order, layer in layers:
            if layer.box.empty():
                continue
            sprite = "%s_%s" % (name, suffix)
            cx, cy = self.cropped(sprite, layer)
            children.append({
                "name": suffix,
                "pos": [int(cx - doll.W // 2), int(doll.H // 2 - cy), 0],
                "components": [{"type": "SpriteRenderer", "sprite": sprite, "sortingOrder": order}],
            })
        children.extend(extra_children)
        self.prefab(name, children)

    def sound(self, name, data):
        self._write("content/sounds/%s.wav" % name, data)

    def text(self, rel, data):
        self._write(rel, data)

    def sweep(self, folders_and_exts):
        """Delete generated files of earlier runs that this run did not write."""
        removed = []
        for folder, exts in folders_and_exts:
            base = os.path.join(self.root, folder)
            if not os.path.isdir(base):
                continue
            for fn in sorted(os.listdir(base)):
                rel = os.path.normpath(os.path.join(folder, fn))
                if os.path.splitext(fn)[1] in exts and rel not in self.written:
                    if not self.check:
                        os.remove(os.path.join(self.root, rel))
                    removed.append(rel)
        return removed
