#!/usr/bin/env python3
"""The beach's two magic-stone hiding places (their art is in stones.json, see stones.py)."""
import stones


def placements():
    return stones.placements("outdoor")
