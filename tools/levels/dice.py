"""Random numbers that are the same on every machine and in every version of Python."""

import hashlib

MASK = (1 << 64) - 1


class Dice:
    """SplitMix64, seeded by any words and numbers."""

    def __init__(self, *seed):
        self.state = int.from_bytes(hashlib.sha1(" ".join(map(str, seed)).encode()).digest()[:8], "big")

    def below(self, count):
        self.state = (self.state + 0x9E3779B97F4A7C15) & MASK
        bits = (self.state ^ self.state >> 30) * 0xBF58476D1CE4E5B9 & MASK
        bits = (bits ^ bits >> 27) * 0x94D049BB133111EB & MASK
        return (bits ^ bits >> 31) % count

    def chance(self, percent):
        return self.below(100) < percent

    def choice(self, items):
        return items[self.below(len(items))]

    def shuffled(self, items):
        items = list(items)
        for last in range(len(items) - 1, 0, -1):
            other = self.below(last + 1)
            items[last], items[other] = items[other], items[last]
        return items
