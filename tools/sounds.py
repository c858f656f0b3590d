"""The sound table: every clip the client plays by name, with its kind and volume.

The clip files carry the same names (the sound generator makes one for each row).
"""

from dataclasses import dataclass


@dataclass(frozen=True)
class Sound:
    name: str
    music: bool   # looped on the music player; otherwise a one-shot effect
    volume: float


SOUNDS = [
    Sound("Casual Theme #5", True, 0.6),   # title
    Sound("Lobby Theme", True, 0.6),       # lobby and dress-up room
    # "Battle" picks one of these five at random: music for the live-battle show.
    Sound("Battle01", True, 0.7),
    Sound("Battle02", True, 0.7),
    Sound("Battle03", True, 0.7),
    Sound("Battle04", True, 0.7),
    Sound("Battle05", True, 0.7),
    Sound("a2", False, 0.8),    # cosplay match falls
    Sound("a9", False, 0.8),    # cosplay match rises
    Sound("a10", False, 0.6),   # battle jewel lands
    Sound("a11", False, 0.7),   # jewel lands on the currency panel
    Sound("a12", False, 1.0),   # live battle won
    Sound("a13", False, 1.0),   # camera shutter
    Sound("a14", False, 0.8),   # saved costume deleted
]
