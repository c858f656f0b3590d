"""Reading the game tables for the names of sprites, prefabs and sounds they reference.

Tables are "|"-separated with CR LF line ends and a header line naming the columns; the art
only reads the columns below, by name, so column order may change freely."""

import os
from dataclasses import dataclass, field

SPRITE_COLUMNS = ("IconFileName", "m_BackSpriteName", "m_FrontSpriteName", "ShopImageName", "m_FileName")
# a job's picture is a prefab (a small scene object); a store's picture is a sprite
PREFAB_COLUMNS = {"ResourceFileName": None, "m_ImageFileName": "ALB"}
SOUND_COLUMN = "m_SoundFileName"


@dataclass
class References:
    tables: dict = field(default_factory=dict)  # table name -> list of row dicts
    sprites: dict = field(default_factory=dict)  # name -> (table, row)
    prefabs: dict = field(default_factory=dict)
    sounds: dict = field(default_factory=dict)  # name -> row

    def rows(self, table):
        return self.tables.get(table, [])


def read_table(path):
    with open(path, "rb") as f:
        text = f.read().decode("utf-8")
    lines = text.split("\r\n")
    header = lines[0].split("|")
    rows = []
    for line in lines[1:]:
        fields = line.split("|")
        if len(fields) < 2 or not fields[0] or not fields[1]:
            continue
        rows.append(dict(zip(header, fields)))
    return rows


def references(folder):
    refs = References()
    if not os.path.isdir(folder):
        return refs
    for fn in sorted(os.listdir(folder)):
        if not fn.endswith(".txt"):
            continue
        table = fn[:-4].rstrip("0123456789")
        rows = read_table(os.path.join(folder, fn))
        refs.tables[table] = rows
        for row in rows:
            for col in SPRITE_COLUMNS:
                if row.get(col):
                    refs.sprites.setdefault(row[col], (table, row))
            for col, only in PREFAB_COLUMNS.items():
                if row.get(col) and (only is None or only == table):
                    refs.prefabs.setdefault(row[col], (table, row))
            if table != "ALB" and row.get("m_ImageFileName"):
                refs.sprites.setdefault(row["m_ImageFileName"], (table, row))
            if row.get(SOUND_COLUMN):
                refs.sounds.setdefault(row[SOUND_COLUMN], row)
    return refs


def check(out, refs):
    """Every name a table references must have been written."""
    missing = [n for n in refs.sprites if not out.has_sprite(n)]
    missing += [n for n in refs.prefabs if not out.has_prefab(n)]
    missing += [n for n in refs.sounds if os.path.normpath("content/sounds/%s.wav" % n) not in out.written]
    if missing:
        raise SystemExit("the tables reference art that was not made: " + ", ".join(sorted(missing)))
