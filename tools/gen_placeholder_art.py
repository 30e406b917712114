#!/usr/bin/env python3
"""Generates the game's placeholder sprites under assets/Sprites/ and the item atlas assets/HallOneShop.json.

Every picture is drawn here from simple shapes, colours and labels; nothing is copied from anywhere.
The output is deterministic: running the script again rewrites the same bytes. Run it after adding
or changing an entry of SPRITES or ATLASES, and commit the PNG files with the change.

    tools/gen_placeholder_art.py            write every picture
    tools/gen_placeholder_art.py --check    exit 1 when a committed picture is missing or stale

A sprite PNG may carry a "sprite" text chunk (JSON: "border" [left, bottom, right, top] pixels kept
unstretched by a sliced image, "pivot", "pixelsPerUnit"); an atlas PNG carries an "atlas" chunk
("names", and "rects" as x, y, width, height per sprite measured from the picture's bottom-left
corner, optionally "borders" and "pivots").
"""

import functools
import json
import math
import struct
import sys
import zlib
from pathlib import Path

from generated_files import write_or_check

ASSETS_DIR = Path(__file__).resolve().parent.parent / "assets"
OUT_DIR = ASSETS_DIR / "Sprites"

# A 5 x 7 pixel font of our own for labels: one string per row, "#" for a set pixel.
FONT = {
    "A": [".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"],
    "B": ["####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."],
    "C": [".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."],
    "D": ["####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."],
    "E": ["#####", "#....", "#....", "####.", "#....", "#....", "#####"],
    "F": ["#####", "#....", "#....", "####.", "#....", "#....", "#...."],
    "G": [".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".####"],
    "H": ["#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"],
    "I": [".###.", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."],
    "J": ["..###", "...#.", "...#.", "...#.", "...#.", "#..#.", ".##.."],
    "K": ["#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"],
    "L": ["#....", "#....", "#....", "#....", "#....", "#....", "#####"],
    "M": ["#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"],
    "N": ["#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#", "#...#"],
    "O": [".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."],
    "P": ["####.", "#...#", "#...#", "####.", "#....", "#....", "#...."],
    "Q": [".###.", "#...#", "#...#", "#...#", "#.#.#", "#..#.", ".##.#"],
    "R": ["####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"],
    "S": [".####", "#....", "#....", ".###.", "....#", "....#", "####."],
    "T": ["#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."],
    "U": ["#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."],
    "V": ["#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."],
    "W": ["#...#", "#...#", "#...#", "#.#.#", "#.#.#", "#.#.#", ".#.#."],
    "X": ["#...#", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "#...#"],
    "Y": ["#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."],
    "Z": ["#####", "....#", "...#.", "..#..", ".#...", "#....", "#####"],
    "0": [".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."],
    "1": ["..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."],
    "2": [".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"],
    "3": ["####.", "....#", "....#", ".###.", "....#", "....#", "####."],
    "4": ["...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."],
    "5": ["#####", "#....", "####.", "....#", "....#", "#...#", ".###."],
    "6": [".###.", "#....", "#....", "####.", "#...#", "#...#", ".###."],
    "7": ["#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."],
    "8": [".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."],
    "9": [".###.", "#...#", "#...#", ".####", "....#", "....#", ".###."],
    "+": [".....", "..#..", "..#..", "#####", "..#..", "..#..", "....."],
    "-": [".....", ".....", ".....", "#####", ".....", ".....", "....."],
    " ": [".....", ".....", ".....", ".....", ".....", ".....", "....."],
}

SUPERSAMPLES = 4  # per axis, for anti-aliased edges
ITEM_SIZE = 64  # the item pictures of the shop and the kitchen buttons


class Picture:
    """RGBA pixels, row 0 at the top, straight alpha."""

    def __init__(self, width, height):
        self.width = width
        self.height = height
        self.pixels = [[(0, 0, 0, 0)] * width for _ in range(height)]

    def blend(self, x, y, color, coverage):
        if coverage <= 0 or not (0 <= x < self.width and 0 <= y < self.height):
            return
        r, g, b, a = color
        a = a * coverage
        dr, dg, db, da = self.pixels[y][x]
        out_a = a + da * (1 - a / 255)
        if out_a <= 0:
            return
        mix = lambda s, d: (s * a + d * da * (1 - a / 255)) / out_a
        self.pixels[y][x] = (round(mix(r, dr)), round(mix(g, dg)), round(mix(b, db)), round(out_a))

    def fill_shape(self, inside, color, box=None):
        """Fills the points for which inside(x, y) holds, anti-aliased by supersampling."""
        x0, y0, x1, y1 = box or (0, 0, self.width, self.height)
        n = SUPERSAMPLES
        for y in range(max(0, math.floor(y0)), min(self.height, math.ceil(y1))):
            for x in range(max(0, math.floor(x0)), min(self.width, math.ceil(x1))):
                hits = sum(1 for j in range(n) for i in range(n) if inside(x + (i + 0.5) / n, y + (j + 0.5) / n))
                self.blend(x, y, color, hits / (n * n))

    def rounded_rect(self, x0, y0, x1, y1, radius, color):
        def inside(px, py):
            cx = min(max(px, x0 + radius), x1 - radius)
            cy = min(max(py, y0 + radius), y1 - radius)
            return (px - cx) ** 2 + (py - cy) ** 2 <= radius * radius and x0 <= px <= x1 and y0 <= py <= y1
        self.fill_shape(inside, color, (x0, y0, x1, y1))

    def circle(self, cx, cy, radius, color):
        self.fill_shape(lambda px, py: (px - cx) ** 2 + (py - cy) ** 2 <= radius * radius, color,
                        (cx - radius, cy - radius, cx + radius, cy + radius))

    def polygon(self, points, color):
        def inside(px, py):
            crossings = 0
            for (ax, ay), (bx, by) in zip(points, points[1:] + points[:1]):
                if (ay <= py < by or by <= py < ay) and px < ax + (bx - ax) * (py - ay) / (by - ay):
                    crossings += 1
            return crossings % 2 == 1
        xs = [p[0] for p in points]
        ys = [p[1] for p in points]
        self.fill_shape(inside, color, (min(xs), min(ys), max(xs), max(ys)))

    def label(self, text, cx, cy, scale, color):
        """Writes text in the 5 x 7 font, centred on (cx, cy)."""
        width = (len(text) * 6 - 1) * scale
        left = round(cx - width / 2)
        top = round(cy - 7 * scale / 2)
        for k, char in enumerate(text.upper()):
            for row, bits in enumerate(FONT[char]):
                for column, bit in enumerate(bits):
                    if bit != "#":
                        continue
                    for dy in range(scale):
                        for dx in range(scale):
                            self.blend(left + (k * 6 + column) * scale + dx, top + row * scale + dy, color, 1)

    def paste(self, other, left, top):
        for y in range(other.height):
            for x in range(other.width):
                r, g, b, a = other.pixels[y][x]
                self.blend(left + x, top + y, (r, g, b, a), 1)


def shade(color, factor):
    r, g, b, a = color
    return (min(255, round(r * factor)), min(255, round(g * factor)), min(255, round(b * factor)), a)


def button(width, height, color, radius):
    """A rounded button with a darker rim and a light upper band."""
    p = Picture(width, height)
    p.rounded_rect(0, 0, width, height, radius, shade(color, 0.6))
    p.rounded_rect(2, 2, width - 2, height - 2, radius - 2, color)
    p.rounded_rect(4, 4, width - 4, height / 2, radius - 4, shade(color, 1.25))
    return p


def panel(size, color, radius):
    p = Picture(size, size)
    p.rounded_rect(0, 0, size, size, radius, shade(color, 0.55))
    p.rounded_rect(3, 3, size - 3, size - 3, radius - 3, color)
    return p


def bar(width, height, color):
    p = Picture(width, height)
    radius = height / 2
    p.rounded_rect(0, 0, width, height, radius, color)
    p.rounded_rect(2, 2, width - 2, height / 2, radius - 2, shade(color, 1.3))
    return p


def coin(size):
    p = Picture(size, size)
    c = size / 2
    p.circle(c, c, c, (176, 120, 20, 255))
    p.circle(c, c, c - 2, (246, 196, 48, 255))
    p.label("C", c, c, max(1, size // 14), (150, 96, 10, 255))
    return p


def diamond(size):
    p = Picture(size, size)
    c = size / 2
    p.polygon([(c, 1), (size - 2, c * 0.8), (c, size - 1), (2, c * 0.8)], (40, 120, 220, 255))
    p.polygon([(c, 4), (size - 6, c * 0.8), (c, c * 0.8)], (140, 200, 255, 255))
    return p


def star(size):
    p = Picture(size, size)
    c = size / 2
    points = []
    for k in range(10):
        radius = c - 1 if k % 2 == 0 else (c - 1) * 0.45
        angle = -math.pi / 2 + k * math.pi / 5
        points.append((c + radius * math.cos(angle), c + 1 + radius * math.sin(angle)))
    p.polygon(points, (250, 200, 40, 255))
    return p


def stamina(size):
    p = Picture(size, size)
    c = size / 2
    p.circle(c, c, c, (190, 40, 50, 255))
    p.polygon([(c + 2, 3), (c - 7, c + 2), (c - 1, c + 2), (c - 3, size - 3), (c + 7, c - 2), (c + 1, c - 2)],
              (255, 230, 120, 255))
    return p


def plate(size):
    p = Picture(size, size)
    c = size / 2
    p.circle(c, c, c - 1, (170, 170, 180, 255))
    p.circle(c, c, c - 3, (250, 250, 252, 255))
    p.circle(c, c, c * 0.62, (232, 232, 240, 255))
    return p


def dish(name, size):
    """A plate with a helping on it, coloured by the dish's name so neighbours tell apart."""
    p = plate(size)
    c = size / 2
    hue = zlib.crc32(name.encode("utf-8"))
    color = (90 + hue % 140, 70 + (hue >> 8) % 140, 40 + (hue >> 16) % 120, 255)
    p.circle(c, c, c * 0.5, shade(color, 0.7))
    p.circle(c, c - 1, c * 0.45, color)
    p.circle(c - c * 0.15, c - c * 0.18, c * 0.12, shade(color, 1.35))
    return p


def smile(size):
    p = Picture(size, size)
    c = size / 2
    p.circle(c, c, c - 1, (200, 140, 20, 255))
    p.circle(c, c, c - 3, (255, 214, 70, 255))
    for eye in (c * 0.65, c * 1.35):
        p.circle(eye, c * 0.75, c * 0.12, (90, 50, 10, 255))
    mouth = [(c + c * 0.55 * math.cos(a / 12 * math.pi), c * 1.1 + c * 0.45 * math.sin(a / 12 * math.pi))
             for a in range(13)]
    p.polygon(mouth, (90, 50, 10, 255))
    return p


def ring(size, color, width):
    """A ring for a radial timer fill."""
    p = Picture(size, size)
    c = size / 2
    inner, outer = (c - 1 - width) ** 2, (c - 1) ** 2
    p.fill_shape(lambda px, py: inner <= (px - c) ** 2 + (py - c) ** 2 <= outer, color)
    return p


def disc(size, color):
    p = Picture(size, size)
    c = size / 2
    p.circle(c, c, c - 1, shade(color, 0.6))
    p.circle(c, c, c - 4, color)
    return p


def griddle(size):
    p = Picture(size, size)
    c = size / 2
    p.circle(c, c, c - 1, (40, 40, 46, 255))
    p.circle(c, c, c - 6, (84, 84, 94, 255))
    p.circle(c - c * 0.3, c - c * 0.3, c * 0.2, (120, 120, 132, 255))
    return p


def food(size, color):
    """A round helping on the griddle: raw-and-cooking, cooked or burnt by its colour."""
    p = Picture(size, size)
    c = size / 2
    p.circle(c, c, c - 2, shade(color, 0.7))
    p.circle(c, c - 1, c - 5, color)
    p.circle(c - c * 0.25, c - c * 0.3, c * 0.18, shade(color, 1.3))
    return p


HALL_COLORS = {"Hall1": (230, 150, 60, 255), "Hall2": (90, 170, 90, 255), "Hall3": (70, 140, 210, 255),
               "Hall4": (190, 90, 170, 255)}


def cup_on(p, s, drink, ice=False):
    """A glass of a drink standing in the middle of the picture."""
    p.polygon([(s * 0.3, s * 0.2), (s * 0.7, s * 0.2), (s * 0.64, s * 0.8), (s * 0.36, s * 0.8)], (120, 140, 160, 255))
    p.polygon([(s * 0.33, s * 0.23), (s * 0.67, s * 0.23), (s * 0.615, s * 0.77), (s * 0.385, s * 0.77)],
              (225, 238, 248, 255))
    p.polygon([(s * 0.345, s * 0.36), (s * 0.655, s * 0.36), (s * 0.61, s * 0.76), (s * 0.39, s * 0.76)], drink)
    if ice:
        for x, y in ((0.42, 0.45), (0.53, 0.52)):
            p.rounded_rect(s * x, s * y, s * (x + 0.09), s * (y + 0.09), 1, (235, 245, 255, 220))
    p.rounded_rect(s * 0.56, s * 0.08, s * 0.6, s * 0.5, 1, (230, 70, 70, 255))


def griddle_on(p, s):
    p.circle(s * 0.5, s * 0.48, s * 0.36, (40, 40, 46, 255))
    p.circle(s * 0.5, s * 0.48, s * 0.3, (84, 84, 94, 255))
    p.circle(s * 0.39, s * 0.37, s * 0.07, (120, 120, 132, 255))


def tray_on(p, s):
    p.rounded_rect(s * 0.16, s * 0.2, s * 0.84, s * 0.76, s * 0.08, (130, 100, 75, 255))
    p.rounded_rect(s * 0.21, s * 0.25, s * 0.79, s * 0.71, s * 0.06, (210, 180, 145, 255))


def machine_on(p, s):
    p.rounded_rect(s * 0.22, s * 0.12, s * 0.78, s * 0.82, s * 0.08, (70, 100, 150, 255))
    p.rounded_rect(s * 0.27, s * 0.17, s * 0.73, s * 0.4, s * 0.05, (150, 200, 240, 255))
    p.rounded_rect(s * 0.46, s * 0.4, s * 0.54, s * 0.5, 1, (50, 60, 70, 255))
    p.polygon([(s * 0.4, s * 0.55), (s * 0.6, s * 0.55), (s * 0.57, s * 0.78), (s * 0.43, s * 0.78)], (225, 238, 248, 255))


def blob_on(p, s, color, radius=0.3, cy=0.48):
    """A round helping with a darker rim and a highlight."""
    p.circle(s * 0.5, s * cy, s * radius, shade(color, 0.7))
    p.circle(s * 0.5, s * (cy - 0.01), s * (radius - 0.04), color)
    p.circle(s * 0.42, s * (cy - 0.1), s * radius * 0.28, shade(color, 1.3))


def spread_on(p, s, color):
    """A topping in a little bowl."""
    p.polygon([(s * 0.18, s * 0.45), (s * 0.82, s * 0.45), (s * 0.7, s * 0.78), (s * 0.3, s * 0.78)], (235, 235, 240, 255))
    p.circle(s * 0.5, s * 0.45, s * 0.28, shade(color, 0.75))
    p.circle(s * 0.5, s * 0.43, s * 0.24, color)
    p.circle(s * 0.42, s * 0.37, s * 0.06, shade(color, 1.35))
    p.polygon([(s * 0.18, s * 0.47), (s * 0.82, s * 0.47), (s * 0.7, s * 0.78), (s * 0.3, s * 0.78)], (235, 235, 240, 255))


def bottle_on(p, s, color):
    p.rounded_rect(s * 0.44, s * 0.1, s * 0.56, s * 0.3, 1, shade(color, 0.6))
    p.rounded_rect(s * 0.32, s * 0.26, s * 0.68, s * 0.82, s * 0.1, color)
    p.rounded_rect(s * 0.36, s * 0.44, s * 0.64, s * 0.62, 2, (250, 245, 230, 255))
    p.rounded_rect(s * 0.37, s * 0.3, s * 0.42, s * 0.78, 1, shade(color, 1.35))


def cake_on(p, s):
    """A muffin: a paper case under a round top."""
    p.polygon([(s * 0.26, s * 0.5), (s * 0.74, s * 0.5), (s * 0.66, s * 0.8), (s * 0.34, s * 0.8)], (230, 120, 140, 255))
    for k in range(4):
        x = s * (0.36 + k * 0.09)
        p.rounded_rect(x, s * 0.53, x + s * 0.025, s * 0.78, 1, (200, 90, 110, 255))
    p.circle(s * 0.5, s * 0.44, s * 0.27, (170, 110, 60, 255))
    p.circle(s * 0.5, s * 0.42, s * 0.23, (214, 160, 95, 255))
    p.circle(s * 0.42, s * 0.35, s * 0.06, (240, 200, 140, 255))


def noodles_on(p, s):
    p.circle(s * 0.5, s * 0.42, s * 0.3, (240, 210, 120, 255))
    for k in range(4):
        y = s * (0.3 + k * 0.07)
        p.rounded_rect(s * 0.26, y, s * 0.74, y + s * 0.03, 1, (200, 160, 60, 255))
    p.polygon([(s * 0.14, s * 0.45), (s * 0.86, s * 0.45), (s * 0.72, s * 0.78), (s * 0.28, s * 0.78)], (200, 60, 50, 255))
    p.rounded_rect(s * 0.2, s * 0.5, s * 0.8, s * 0.54, 1, (250, 230, 220, 255))


def bun_on(p, s):
    p.circle(s * 0.5, s * 0.52, s * 0.3, (215, 205, 185, 255))
    p.circle(s * 0.5, s * 0.5, s * 0.27, (250, 245, 232, 255))
    for k in range(-1, 2):
        p.polygon([(s * 0.5, s * 0.3), (s * (0.5 + k * 0.12 - 0.02), s * 0.42), (s * (0.5 + k * 0.12 + 0.02), s * 0.42)],
                  (205, 195, 175, 255))


def pepper_on(p, s):
    p.rounded_rect(s * 0.47, s * 0.14, s * 0.53, s * 0.3, 1, (70, 120, 40, 255))
    p.circle(s * 0.42, s * 0.5, s * 0.17, (60, 150, 60, 255))
    p.circle(s * 0.58, s * 0.5, s * 0.17, (60, 150, 60, 255))
    p.polygon([(s * 0.3, s * 0.55), (s * 0.7, s * 0.55), (s * 0.5, s * 0.84)], (60, 150, 60, 255))
    p.circle(s * 0.4, s * 0.44, s * 0.05, (140, 210, 120, 255))


def sausage_on(p, s):
    p.rounded_rect(s * 0.14, s * 0.36, s * 0.86, s * 0.62, s * 0.13, (140, 60, 40, 255))
    p.rounded_rect(s * 0.17, s * 0.39, s * 0.83, s * 0.59, s * 0.1, (196, 90, 60, 255))
    p.rounded_rect(s * 0.25, s * 0.42, s * 0.7, s * 0.46, 1, (230, 140, 110, 255))


def fish_on(p, s):
    p.polygon([(s * 0.66, s * 0.48), (s * 0.88, s * 0.32), (s * 0.88, s * 0.66)], (110, 140, 170, 255))
    p.circle(s * 0.44, s * 0.48, s * 0.25, (110, 140, 170, 255))
    p.circle(s * 0.44, s * 0.5, s * 0.19, (170, 195, 215, 255))
    p.circle(s * 0.3, s * 0.42, s * 0.04, (30, 40, 50, 255))


def chips_on(p, s):
    for k, x in enumerate((0.33, 0.41, 0.49, 0.57, 0.65)):
        top = s * (0.16 + (k % 2) * 0.06)
        p.rounded_rect(s * (x - 0.035), top, s * (x + 0.035), s * 0.6, 1, (250, 205, 70, 255))
    p.polygon([(s * 0.24, s * 0.44), (s * 0.76, s * 0.44), (s * 0.68, s * 0.82), (s * 0.32, s * 0.82)], (210, 50, 50, 255))


def fryer_on(p, s):
    p.rounded_rect(s * 0.14, s * 0.3, s * 0.86, s * 0.82, s * 0.06, (120, 126, 134, 255))
    p.rounded_rect(s * 0.2, s * 0.36, s * 0.8, s * 0.56, s * 0.04, (240, 190, 60, 255))
    p.rounded_rect(s * 0.3, s * 0.18, s * 0.7, s * 0.44, s * 0.03, (70, 74, 80, 255))
    p.rounded_rect(s * 0.34, s * 0.22, s * 0.66, s * 0.4, s * 0.02, (180, 186, 192, 255))


def lemon_on(p, s):
    p.circle(s * 0.5, s * 0.5, s * 0.3, (230, 190, 30, 255))
    p.circle(s * 0.5, s * 0.5, s * 0.26, (255, 235, 110, 255))
    for k in range(6):
        angle = k * math.pi / 3
        p.polygon([(s * 0.5, s * 0.5), (s * (0.5 + 0.22 * math.cos(angle)), s * (0.5 + 0.22 * math.sin(angle))),
                   (s * (0.5 + 0.22 * math.cos(angle + 0.7)), s * (0.5 + 0.22 * math.sin(angle + 0.7)))],
                  (250, 215, 60, 255))


def leaf_on(p, s, color):
    p.polygon([(s * 0.5, s * 0.12), (s * 0.8, s * 0.4), (s * 0.72, s * 0.76), (s * 0.5, s * 0.86), (s * 0.28, s * 0.76),
               (s * 0.2, s * 0.4)], color)
    p.rounded_rect(s * 0.48, s * 0.24, s * 0.52, s * 0.84, 1, shade(color, 1.4))


def steak_on(p, s):
    p.polygon([(s * 0.2, s * 0.36), (s * 0.5, s * 0.22), (s * 0.82, s * 0.34), (s * 0.78, s * 0.66), (s * 0.44, s * 0.78),
               (s * 0.18, s * 0.62)], (110, 45, 30, 255))
    p.polygon([(s * 0.25, s * 0.38), (s * 0.5, s * 0.27), (s * 0.77, s * 0.37), (s * 0.73, s * 0.62), (s * 0.45, s * 0.72),
               (s * 0.23, s * 0.6)], (160, 70, 50, 255))
    p.rounded_rect(s * 0.32, s * 0.46, s * 0.68, s * 0.5, 1, (240, 210, 190, 255))


def grinder_on(p, s):
    p.rounded_rect(s * 0.36, s * 0.14, s * 0.64, s * 0.26, 2, (70, 50, 40, 255))
    p.rounded_rect(s * 0.33, s * 0.26, s * 0.67, s * 0.8, s * 0.08, (40, 36, 34, 255))
    for x, y in ((0.2, 0.72), (0.26, 0.82), (0.76, 0.76), (0.82, 0.66), (0.74, 0.86)):
        p.circle(s * x, s * y, s * 0.025, (30, 30, 30, 255))


def broccoli_on(p, s):
    p.rounded_rect(s * 0.44, s * 0.45, s * 0.56, s * 0.84, s * 0.04, (150, 190, 90, 255))
    for x, y, r in ((0.34, 0.42, 0.16), (0.66, 0.42, 0.16), (0.5, 0.3, 0.18)):
        p.circle(s * x, s * y, s * r, (40, 120, 50, 255))
        p.circle(s * x, s * (y - 0.02), s * (r - 0.04), (70, 160, 70, 255))


def tomato_on(p, s):
    p.circle(s * 0.5, s * 0.54, s * 0.3, (200, 40, 30, 255))
    p.circle(s * 0.5, s * 0.52, s * 0.26, (236, 70, 50, 255))
    p.circle(s * 0.4, s * 0.44, s * 0.06, (250, 150, 130, 255))
    p.polygon([(s * 0.36, s * 0.26), (s * 0.64, s * 0.26), (s * 0.5, s * 0.34)], (60, 140, 50, 255))
    p.rounded_rect(s * 0.48, s * 0.14, s * 0.52, s * 0.28, 1, (60, 140, 50, 255))


def egg_on(p, s):
    for x, y, r in ((0.42, 0.48, 0.2), (0.58, 0.44, 0.18), (0.55, 0.6, 0.17)):
        p.circle(s * x, s * y, s * r, (250, 250, 245, 255))
    p.circle(s * 0.5, s * 0.5, s * 0.12, (240, 170, 30, 255))
    p.circle(s * 0.47, s * 0.47, s * 0.04, (255, 220, 120, 255))


def counter_on(p, s):
    """A cake griddle with a pink cake on it."""
    p.rounded_rect(s * 0.14, s * 0.52, s * 0.86, s * 0.8, s * 0.06, (60, 60, 68, 255))
    p.circle(s * 0.5, s * 0.42, s * 0.22, (200, 120, 160, 255))
    p.circle(s * 0.5, s * 0.4, s * 0.18, (240, 170, 200, 255))
    p.circle(s * 0.5, s * 0.26, s * 0.05, (220, 30, 50, 255))


def sliced_cake_on(p, s):
    p.polygon([(s * 0.18, s * 0.5), (s * 0.78, s * 0.34), (s * 0.82, s * 0.72), (s * 0.2, s * 0.8)], (200, 120, 160, 255))
    p.polygon([(s * 0.18, s * 0.5), (s * 0.78, s * 0.34), (s * 0.8, s * 0.46), (s * 0.19, s * 0.6)], (250, 235, 240, 255))
    p.circle(s * 0.62, s * 0.32, s * 0.06, (220, 30, 50, 255))


# What each item of the item tables looks like, by its column name; line items carry their line's number.
ITEM_DRAWINGS = {
    "cake": cake_on,
    "plateCake": cake_on,
    "drink": lambda p, s: cup_on(p, s, (250, 160, 40, 255)),
    "tea": lambda p, s: cup_on(p, s, (150, 170, 70, 255)),
    "lemonade": lambda p, s: cup_on(p, s, (250, 230, 90, 255)),
    "icedTea": lambda p, s: cup_on(p, s, (170, 100, 50, 255), ice=True),
    "drinkMachine": machine_on,
    "griddle": griddle_on,
    "griddleLine1": griddle_on,
    "griddleLine2": griddle_on,
    "plate": lambda p, s: p.paste(plate(round(s * 0.76)), round(s * 0.12), round(s * 0.1)),
    "trayLine1": tray_on,
    "trayLine2": tray_on,
    "maple": lambda p, s: spread_on(p, s, (170, 90, 24, 255)),
    "mayonnaise": lambda p, s: spread_on(p, s, (250, 244, 210, 255)),
    "strawberryJam": lambda p, s: spread_on(p, s, (210, 40, 60, 255)),
    "cheese": lambda p, s: spread_on(p, s, (250, 210, 60, 255)),
    "sweetBean": lambda p, s: spread_on(p, s, (110, 60, 40, 255)),
    "bun": bun_on,
    "noodles": noodles_on,
    "peppers": pepper_on,
    "sausage": sausage_on,
    "basaFish": fish_on,
    "chips": chips_on,
    "chipsCooker": fryer_on,
    "mustard": lambda p, s: bottle_on(p, s, (230, 190, 30, 255)),
    "soySauce": lambda p, s: bottle_on(p, s, (70, 40, 30, 255)),
    "houseSauce": lambda p, s: bottle_on(p, s, (190, 70, 40, 255)),
    "lemon": lemon_on,
    "lettuce": lambda p, s: leaf_on(p, s, (100, 180, 70, 255)),
    "steak": steak_on,
    "blackPepper": grinder_on,
    "broccoli": broccoli_on,
    "tomato": tomato_on,
    "egg": egg_on,
    "cakeCounter": counter_on,
}
# Restaurant four's cake is the slice its counter serves, not restaurant one's muffin.
HALL_DRAWINGS = {("Hall4", "cake"): sliced_cake_on}


def shop_items():
    """Every picture of the item tables, restaurant by restaurant and level by level: name -> (restaurant,
    item column, level)."""
    tables = json.loads((ASSETS_DIR / "Tables" / "ItemLvPriceValueImgConfig.json").read_text(encoding="utf-8"))
    items = {}
    for hall in range(1, 5):
        table = tables[f"PictureShow_{hall}"]
        for row in table["Values"]:
            for column, name in zip(table["Columes"][1:], row[1:]):
                items.setdefault(name, (f"Hall{hall}", column, row[0]))
    return items


def item_drawing(hall, column):
    return HALL_DRAWINGS.get((hall, column)) or ITEM_DRAWINGS[column]


@functools.lru_cache(maxsize=None)
def hall_tile(hall, size):
    """The tile of a restaurant's colour that its items stand on."""
    p = Picture(size, size)
    color = HALL_COLORS[hall]
    p.rounded_rect(0, 0, size, size, size * 0.16, shade(color, 0.6))
    p.rounded_rect(2, 2, size - 2, size - 2, size * 0.14, color)
    p.rounded_rect(5, 5, size - 5, size - 12, size * 0.12, shade(color, 1.35))
    return p


@functools.lru_cache(maxsize=None)
def item_tile(hall, column, size):
    """An item on its restaurant's tile, its line's number in the corner for a line item."""
    p = Picture(size, size)
    p.paste(hall_tile(hall, size), 0, 0)
    item_drawing(hall, column)(p, size)
    if column[-5:-1] == "Line":
        p.circle(size * 0.2, size * 0.2, size * 0.13, (60, 60, 70, 255))
        p.label(column[-1], size * 0.2, size * 0.2, 1, (255, 255, 255, 255))
    return p


def shop_item(name, size):
    """An item of the restaurant tables as it looks at a level: the item on its restaurant's tile with one
    pip per level; the cake a plate shows is the cake alone."""
    hall, column, level = SHOP_ITEMS[name]
    if column == "plateCake":
        p = Picture(size, size)
        item_drawing(hall, column)(p, size)
        return p
    tile = item_tile(hall, column, size)
    p = Picture(size, size)
    p.paste(tile, 0, 0)
    for k in range(level):
        p.circle(size / 2 + (k - (level - 1) / 2) * size * 0.14, size - 7, size * 0.05, (255, 240, 160, 255))
    return p


def pause(size):
    """A round orange button with the two bars of a pause sign."""
    p = Picture(size, size)
    c = size / 2
    p.circle(c, c, c - 1, (170, 90, 20, 255))
    p.circle(c, c, c - 4, (240, 150, 40, 255))
    for left in (c * 0.62, c * 1.14):
        p.rounded_rect(left, c * 0.55, left + c * 0.24, c * 1.45, c * 0.08, (255, 250, 240, 255))
    return p


def person(size):
    """A customer's head and shoulders: how many customers are still to come."""
    p = Picture(size, size)
    c = size / 2
    p.circle(c, size * 0.33, size * 0.2, (250, 220, 180, 255))
    p.rounded_rect(size * 0.18, size * 0.58, size * 0.82, size - 2, size * 0.2, (70, 130, 200, 255))
    return p


def clock(size):
    """A clock face: seconds left in a timed level."""
    p = Picture(size, size)
    c = size / 2
    p.circle(c, c, c - 1, (60, 60, 70, 255))
    p.circle(c, c, c - 4, (250, 250, 245, 255))
    p.rounded_rect(c - 2, c * 0.45, c + 2, c + 2, 2, (60, 60, 70, 255))
    p.rounded_rect(c - 2, c - 2, c * 1.5, c + 2, 2, (60, 60, 70, 255))
    return p


def badge(size, color, mark):
    """A round side-goal badge with a letter."""
    p = Picture(size, size)
    c = size / 2
    p.circle(c, c, c - 1, shade(color, 0.6))
    p.circle(c, c, c - 4, color)
    if mark:
        p.label(mark, c, c, max(1, size // 14), (255, 255, 255, 255))
    return p


def bin_picture(size):
    """The kitchen's bin: a grey can with a lid."""
    p = Picture(size, size)
    p.rounded_rect(size * 0.2, size * 0.28, size * 0.8, size - 2, size * 0.08, (110, 116, 120, 255))
    p.rounded_rect(size * 0.12, size * 0.16, size * 0.88, size * 0.3, size * 0.06, (80, 86, 90, 255))
    for left in (0.34, 0.47, 0.6):
        p.rounded_rect(size * left, size * 0.38, size * (left + 0.06), size * 0.9, 2, (90, 96, 100, 255))
    return p


def candy(size):
    p = Picture(size, size)
    c = size / 2
    p.polygon([(2, c - 8), (c * 0.6, c), (2, c + 8)], (250, 120, 170, 255))
    p.polygon([(size - 2, c - 8), (c * 1.4, c), (size - 2, c + 8)], (250, 120, 170, 255))
    p.circle(c, c, c * 0.45, (230, 60, 120, 255))
    return p


def dessert(size):
    p = Picture(size, size)
    c = size / 2
    p.polygon([(c * 0.45, c), (c * 1.55, c), (c * 1.3, size - 3), (c * 0.7, size - 3)], (200, 150, 90, 255))
    p.circle(c, c * 0.8, c * 0.55, (255, 240, 250, 255))
    p.circle(c, c * 0.35, c * 0.14, (220, 30, 50, 255))
    return p


def heart(size, color):
    """Two lobes over a point: stamina, drawn filled or as the empty outline behind the fill."""
    p = Picture(size, size)
    c = size / 2
    lobe = size * 0.26
    for cx in (c - lobe * 0.9, c + lobe * 0.9):
        p.circle(cx, size * 0.36, lobe, color)
    p.polygon([(c - lobe * 1.85, size * 0.42), (c + lobe * 1.85, size * 0.42), (c, size - 4)], color)
    p.circle(c - lobe, size * 0.3, lobe * 0.3, shade(color, 1.3))
    return p


def piggy(size):
    """A pink piggy bank with a coin slot, seen from the side."""
    pink = (245, 160, 180, 255)
    p = Picture(size, size)
    c = size / 2
    for leg in (0.3, 0.62):
        p.rounded_rect(size * leg, size * 0.66, size * (leg + 0.1), size * 0.86, 3, shade(pink, 0.8))
    p.polygon([(size * 0.3, size * 0.3), (size * 0.38, size * 0.12), (size * 0.48, size * 0.28)], shade(pink, 0.8))
    p.circle(c, size * 0.5, size * 0.34, pink)
    p.rounded_rect(size * 0.8, size * 0.42, size * 0.94, size * 0.62, size * 0.05, shade(pink, 0.85))
    p.circle(size * 0.62, size * 0.4, size * 0.035, (60, 30, 40, 255))
    p.rounded_rect(size * 0.38, size * 0.2, size * 0.6, size * 0.25, 2, (120, 60, 80, 255))
    return p

def booster(kind, size):
    """The pictures of the boosters the kitchen's own pictures do not cover."""
    c = size / 2
    if kind == "SuperCooker":
        p = griddle(size)
        p.polygon([(c, size * 0.2), (c * 1.45, c * 0.7), (c * 1.3, c * 1.4), (c, size * 0.85), (c * 0.7, c * 1.4),
                   (c * 0.55, c * 0.7)], (90, 170, 240, 220))
        return p
    if kind == "DoubleIncome":
        p = coin(size)
        p.rounded_rect(c * 0.9, c * 1.1, size - 1, size - 1, size * 0.12, (220, 60, 60, 255))
        p.label("X2", c * 1.45, c * 1.55, max(1, size // 32), (255, 255, 255, 255))
        return p
    if kind == "QuickCook":
        p = Picture(size, size)
        p.circle(c, c, c - 1, (230, 120, 30, 255))
        p.polygon([(c * 1.15, size * 0.1), (c * 0.5, c * 1.1), (c * 0.95, c * 1.1), (c * 0.8, size * 0.9),
                   (c * 1.5, c * 0.85), (c * 1.05, c * 0.85)], (255, 240, 120, 255))
        return p
    if kind == "ExtraChance":
        return badge(size, (80, 170, 90, 255), "+1")
    if kind == "MoreTime":
        p = clock(size)
        p.label("+", c * 1.55, c * 0.4, max(1, size // 20), (60, 160, 60, 255))
        return p
    p = person(size)
    p.label("+3", c * 1.45, c * 0.35, max(1, size // 32), (60, 160, 60, 255))
    return p

def dish_paths():
    """The dish pictures' resource paths: the template paths of the UIAssetLoad asset under Food/."""
    paths = []
    for value in json.loads((ASSETS_DIR / "UIAssetLoad.json").read_text(encoding="utf-8")).values():
        for path in value if isinstance(value, list) else [value]:
            if path.startswith("Food/") and path not in paths:
                paths.append(path)
    return paths


# Single sprites: resource path under Sprites/ -> (drawing, sprite chunk or None).
SPRITES = {
    "UI/ButtonGreen": (lambda: button(96, 48, (80, 180, 70, 255), 14), {"border": [16, 16, 16, 16]}),
    "UI/ButtonOrange": (lambda: button(96, 48, (240, 150, 40, 255), 14), {"border": [16, 16, 16, 16]}),
    "UI/ButtonBlue": (lambda: button(96, 48, (60, 140, 220, 255), 14), {"border": [16, 16, 16, 16]}),
    "UI/Panel": (lambda: panel(64, (250, 236, 205, 255), 16), {"border": [20, 20, 20, 20]}),
    "UI/PanelDark": (lambda: panel(64, (70, 60, 80, 230), 16), {"border": [20, 20, 20, 20]}),
    "UI/BarFrame": (lambda: bar(64, 24, (60, 45, 40, 255)), {"border": [12, 12, 12, 12]}),
    "UI/BarFill": (lambda: bar(64, 24, (90, 200, 90, 255)), {"border": [12, 12, 12, 12]}),
    "UI/Reward/DiamondImg": (lambda: diamond(64), None),
    "UI/Reward/CoinImg": (lambda: coin(64), None),
    "UI/Reward/DishesImg": (lambda: dish("Dishes", 64), None),
    "UI/Reward/GoodImg": (lambda: smile(64), None),
    "UI/PauseBtn": (lambda: pause(64), None),
    # The lobby map's level buttons and their stars.
    "UI/Star": (lambda: star(48), None),
    "UI/LevelOpen": (lambda: disc(96, (240, 150, 40, 255)), None),
    "UI/LevelLocked": (lambda: disc(96, (150, 150, 160, 255)), None),
    # Stamina's heart, full and empty, and the piggy bank.
    "UI/Heart": (lambda: heart(128, (220, 50, 70, 255)), None),
    "UI/HeartEmpty": (lambda: heart(128, (200, 190, 190, 255)), None),
    "UI/PiggyBank": (lambda: piggy(160), None),
    # The booster shop's pictures (the candy and the dessert use the kitchen's).
    **{"UI/Boosters/" + kind: (lambda kind=kind: booster(kind, 96), None)
       for kind in ("SuperCooker", "DoubleIncome", "QuickCook", "ExtraChance", "MoreTime", "MoreGuests")},
}
SPRITES.update({path: (lambda name=path.rsplit("/", 1)[1]: dish(name, 64), None) for path in dish_paths()})
# The griddle's rings, at the paths the "Asset/AssetManager" asset names, their backgrounds and looks.
SPRITES.update({
    "CookingTimer": (lambda: ring(64, (80, 200, 80, 255), 9), None),
    "CookFinishTimer": (lambda: ring(64, (250, 210, 40, 255), 9), None),
    "Kitchen/TimerBgGreen": (lambda: ring(64, (30, 90, 40, 255), 9), None),
    "Kitchen/TimerBgRed": (lambda: ring(64, (150, 30, 30, 255), 9), None),
    "Kitchen/Griddle": (lambda: griddle(120), None),
    "Kitchen/FoodCooking": (lambda: food(80, (236, 214, 160, 255)), None),
    "Kitchen/FoodFinished": (lambda: food(80, (196, 130, 50, 255)), None),
    "Kitchen/FoodBlack": (lambda: food(80, (40, 32, 28, 255)), None),
})
# The level's top bar, bins and booster icons.
SPRITES.update({
    "Kitchen/Person": (lambda: person(64), None),
    "Kitchen/Timer": (lambda: clock(64), None),
    "Kitchen/GoalNone": (lambda: badge(64, (150, 150, 150, 255), None), None),
    "Kitchen/GoalPatience": (lambda: badge(64, (70, 130, 200, 255), "P"), None),
    "Kitchen/GoalRubbish": (lambda: badge(64, (110, 116, 120, 255), "R"), None),
    "Kitchen/GoalBlackFood": (lambda: badge(64, (60, 40, 30, 255), "B"), None),
    "Kitchen/Bin": (lambda: bin_picture(96), None),
    "Kitchen/MagicCandy": (lambda: candy(64), None),
    "Kitchen/MagicDessert": (lambda: dessert(64), None),
})
# Restaurant one's plates, toppings and drink machine.
SPRITES.update({
    "Kitchen/Plate": (lambda: plate(120), None),
    "Kitchen/Maple": (lambda: topping(96, (170, 90, 24, 235)), None),
    "Kitchen/Mayonnaise": (lambda: topping(96, (250, 244, 210, 235)), None),
    "Kitchen/StrawberryJam": (lambda: topping(80, (210, 40, 60, 240)), None),
    "Kitchen/Cheese": (lambda: topping(80, (250, 210, 60, 240)), None),
    "Kitchen/DrinkMachine": (lambda: button(200, 240, (110, 150, 200, 255), 20), None),
    "Kitchen/CupEmpty": (lambda: cup(56, 76, None), None),
    "Kitchen/CupFull": (lambda: cup(56, 76, (250, 160, 40, 255)), None),
})
# Restaurants two to four: trays, base items, dosings and the cookers' foods.
SPRITES.update({
    "Kitchen/Tray": (lambda: button(96, 96, (180, 150, 120, 255), 14), None),
    "Kitchen/Bun": (lambda: food(84, (222, 170, 100, 255)), None),
    "Kitchen/Lettuce": (lambda: topping(84, (110, 190, 80, 255)), None),
    "Kitchen/DosingRed": (lambda: topping(48, (200, 50, 40, 240)), None),
    "Kitchen/DosingGreen": (lambda: topping(48, (60, 160, 70, 240)), None),
    "Kitchen/DosingDark": (lambda: topping(48, (70, 45, 30, 240)), None),
    "Kitchen/DosingYellow": (lambda: topping(48, (240, 200, 40, 240)), None),
    "Kitchen/Chips": (lambda: food(36, (245, 200, 70, 255)), None),
    "Kitchen/Egg": (lambda: food(48, (250, 250, 240, 255)), None),
    "Kitchen/Cake": (lambda: food(36, (200, 120, 160, 255)), None),
})
# The icons of the achievement and daily-task rows, named by type number.
ACHIEVEMENT_ICONS = [str(n) for n in range(1, 16)]
TASK_ICONS = [str(n) for n in range(1, 8)]
SPRITES.update({"Achievement/" + n: (lambda n=n: badge(64, (200, 140, 40, 255), n), None) for n in ACHIEVEMENT_ICONS})
SPRITES.update({"Task/" + n: (lambda n=n: badge(64, (70, 150, 210, 255), n), None) for n in TASK_ICONS})
SHOP_ITEMS = shop_items()
SPRITES.update({"HallOneShop/" + name: (lambda name=name: shop_item(name, ITEM_SIZE), None) for name in SHOP_ITEMS})

# Atlases: resource path under Sprites/ -> (cell size, [(sprite name, drawing)]). Cells are laid out
# in one row, left to right.
ATLASES = {
    "UI/Icons": (32, [
        ("Coin", lambda: coin(32)),
        ("Diamond", lambda: diamond(32)),
        ("Star", lambda: star(32)),
        ("Stamina", lambda: stamina(32)),
    ]),
}


def topping(size, color):
    """A topping spread over a cake: a blob with a few drops round its edge."""
    p = Picture(size, size)
    c = size / 2
    p.circle(c, c, c * 0.62, shade(color, 0.75))
    p.circle(c, c - 1, c * 0.56, color)
    for k in range(6):
        angle = k * math.pi / 3 + 0.4
        p.circle(c + c * 0.62 * math.cos(angle), c + c * 0.62 * math.sin(angle), c * 0.14, color)
    p.circle(c - c * 0.2, c - c * 0.25, c * 0.12, shade(color, 1.35))
    return p


def cup(width, height, drink):
    """A glass: empty, or full of the drink's colour."""
    p = Picture(width, height)
    p.polygon([(2, 2), (width - 2, 2), (width - 8, height - 2), (8, height - 2)], (120, 140, 160, 255))
    p.polygon([(5, 5), (width - 5, 5), (width - 10, height - 5), (10, height - 5)], (225, 238, 248, 255))
    if drink:
        p.polygon([(7, height * 0.3), (width - 7, height * 0.3), (width - 11, height - 6), (11, height - 6)], drink)
        p.circle(width * 0.35, height * 0.45, width * 0.08, shade(drink, 1.4))
    return p


def png_bytes(picture, texts):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    raw = b"".join(b"\0" + bytes(channel for pixel in row for channel in pixel) for row in picture.pixels)
    header = struct.pack(">IIBBBBB", picture.width, picture.height, 8, 6, 0, 0, 0)
    body = chunk(b"IHDR", header)
    for keyword, text in texts.items():
        body += chunk(b"tEXt", keyword.encode("latin-1") + b"\0" + text.encode("latin-1"))
    body += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    return b"\x89PNG\r\n\x1a\n" + body


def pictures():
    """Every file to write: path -> bytes."""
    files = {}
    for path, (draw, sprite_chunk) in SPRITES.items():
        texts = {"sprite": json.dumps(sprite_chunk, separators=(",", ":"))} if sprite_chunk else {}
        files[OUT_DIR / (path + ".png")] = png_bytes(draw(), texts)
    for path, (cell, entries) in ATLASES.items():
        sheet = Picture(cell * len(entries), cell)
        names, rects = [], []
        for k, (name, draw) in enumerate(entries):
            sheet.paste(draw(), k * cell, 0)
            names.append(name)
            rects += [k * cell, 0, cell, cell]
        chunk = json.dumps({"names": names, "rects": rects}, separators=(",", ":"))
        files[OUT_DIR / (path + ".png")] = png_bytes(sheet, {"atlas": chunk})
    files[ASSETS_DIR / "HallOneShop.json"] = named_atlas("HallOneShop", SHOP_ITEMS)
    files[ASSETS_DIR / "Achievement.json"] = named_atlas("Achievement", ACHIEVEMENT_ICONS)
    files[ASSETS_DIR / "Task.json"] = named_atlas("Task", TASK_ICONS)
    return files


def named_atlas(folder, names):
    """An atlas asset: every picture of Sprites/<folder>/ under its own name."""
    sprites = ",\n".join(f'    "Sprites/{folder}/{name}"' for name in names)
    listed = ",\n".join(f'    "{name}"' for name in names)
    return f'{{\n  "Sprites": [\n{sprites}\n  ],\n  "SpriteNames": [\n{listed}\n  ]\n}}\n'.encode("utf-8")


def main(argv):
    check = "--check" in argv[1:]
    return write_or_check(pictures(), "gen_placeholder_art.py", check)

if __name__ == "__main__":
    sys.exit(main(sys.argv))
