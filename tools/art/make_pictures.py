#!/usr/bin/env python3
"""Writes every picture of the programs as SVG: resources/pictures/ (the programs' own pictures)
and resources/product/bitmaps/ and icons/ (the product library's). All of them are drawn from the
shapes of glyphs.py and car.py with the palette of svg.py, so that one change of look reaches
the whole set. Run from the worktree root:  python3 tools/art/make_pictures.py
The written files are the sources that the build compiles in; this script is not part of it."""

import os
import sys

sys.dont_write_bytecode = True  # keep the worktree clean
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import car  # noqa: E402
import front  # noqa: E402
from glyphs import glyph  # noqa: E402
from svg import (BLUE, BLUE_DARK, GREYED, INK, NORMAL, RADIUS, STEEL_DARK, STROKE, document, gradient,  # noqa: E402
                 group, path, rect, text, translate)

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
PICTURES = os.path.join(ROOT, "resources", "pictures")
PRODUCT = os.path.join(ROOT, "resources", "product")
RESOLUTION = os.path.join(ROOT, "resources", "resolution")

# The resolution libraries and their screens. Each holds the front screens cut to what its screen
# shows between the tool bar and the status bar, and the category car scaled as the screen scales
# its buttons (by width and by height against 640 by 480).
RESOLUTIONS = [("ZOV640", 640, 480), ("ZOV800", 800, 600), ("ZOV1024", 1024, 768), ("ZOV1280S", 1280, 960),
               ("ZOV1280", 1280, 1024)]
BARS_HEIGHT = 93  # menu, tool and status bars

TOOL_W, TOOL_H = 50, 40  # images of the tool-bar buttons (58 by 48)
GLYPH = 32


def placed_glyph(name, palette, x, y, size, stroke_px):
    """A glyph scaled into a size-pixel square at x, y with outlines stroke_px wide."""
    scale = size / GLYPH
    return group(glyph(name, palette, stroke_px / scale), transform=translate(x, y, scale))


# Tool bars: the glyph alone on a clear ground, centred in 50 by 40; buttons that open a menu
# carry a small caret at the bottom right.
def tool_picture(glyph_name, title, popup=False):
    body = placed_glyph(glyph_name, NORMAL, (TOOL_W - GLYPH) / 2, (TOOL_H - GLYPH) / 2, GLYPH, STROKE)
    if popup:
        body += path("M43,32 H48 L45.5,35 Z", fill=STEEL_DARK)
    return document(TOOL_W, TOOL_H, body, title)


# Picture buttons: a light key drawn whole, so it reads the same on any desktop. States:
# U up, D pressed (sunk: darker face, inner shadow, content one pixel down and right), F focus
# (a blue ring inside the edge), X disabled (flat and grey), L latched (selected, blue-tinted and
# sunk) and LF latched with focus.
FACES = {
    "U": ("#fdfeff", "#e0e7ef", "#7a8ba1"),
    "F": ("#fdfeff", "#e0e7ef", "#7a8ba1"),
    "D": ("#c8d3df", "#e0e7ef", "#536882"),
    "X": ("#eef1f4", "#eef1f4", "#b7c0ca"),
    "L": ("#b9d0ec", "#d9e7f7", BLUE_DARK),
    "LF": ("#b9d0ec", "#d9e7f7", BLUE_DARK),
}


def key(w, h, state, content):
    """content(palette, text colour, dx, dy) draws what the key shows."""
    top, bottom, border = FACES[state]
    defs = gradient("face", top, bottom)
    parts = [rect(0.5, 0.5, w - 1, h - 1, fill="url(#face)", stroke=border, width=1, r=RADIUS)]
    sunk = state in ("D", "L", "LF")
    if sunk:
        parts.append(path(f"M{RADIUS},1.5 H{w - RADIUS}", stroke="#9fb0c3" if state == "D" else "#90afd6", width=1,
                          cap="butt"))
    palette = GREYED if state == "X" else NORMAL
    ink = GREYED.ink if state == "X" else (BLUE_DARK if state in ("L", "LF") else INK)
    shift = 1 if sunk else 0
    parts.append(content(palette, ink, shift, shift))
    if state in ("F", "LF"):
        parts.append(rect(3, 3, w - 6, h - 6, stroke=BLUE, width=2, r=RADIUS - 2))
    return defs, "".join(parts)


def key_picture(w, h, state, content, title):
    defs, body = key(w, h, state, content)
    return document(w, h, body, title, defs)


def glyph_content(name, w, h, size):
    def draw(palette, _ink, dx, dy):
        return placed_glyph(name, palette, (w - size) / 2 + dx, (h - size) / 2 + dy, size, 1.5)
    return draw


# Caption widths in Liberation Sans bold, for centring a glyph and its caption as one.
CAPTION_WIDTHS = {"PROM": 36}
CAPTION_GAP = 6


def labelled_content(name, label, w, h, size, font, below):
    """A glyph with a caption: below it (small keys) or to its right (wide keys; the pair is
    centred when the caption's width is known, else it starts at the left)."""
    def draw(palette, ink, dx, dy):
        if below:
            gx, gy = (w - size) / 2, 4
            return (placed_glyph(name, palette, gx + dx, gy + dy, size, 1.25) +
                    text(w / 2 + dx, h - 5.5 + dy, label, font, ink))
        gx, gy = 9, (h - size) / 2
        if label in CAPTION_WIDTHS:
            gx = round((w - size - CAPTION_GAP - CAPTION_WIDTHS[label]) / 2)
            return (placed_glyph(name, palette, gx + dx, gy + dy, size, 1.5) +
                    text(gx + size + CAPTION_GAP + dx, h / 2 + font * 0.36 + dy, label, font, ink, anchor="start"))
        return (placed_glyph(name, palette, gx + dx, gy + dy, size, 1.5) +
                text(gx + size + 7 + dx, h / 2 + font * 0.36 + dy, label, font, ink, anchor="start"))
    return draw


# Frames of the help buttons of the sections screen: the classic raised and pressed button in
# the exact greys that the screen swaps for the desktop's face, shadow and highlight, so that the
# help picture drawn into it sits on the desktop's own button.
FACE, SHADOW, HIGHLIGHT, BLACK = "#c0c0c0", "#808080", "#ffffff", "#000000"


def pixel_rect(x, y, w, h, colour):
    return rect(x, y, w, h, fill=colour, shape_rendering="crispEdges")


def frame_picture(w, h, pressed, title):
    parts = [pixel_rect(1, 1, w - 2, h - 2, FACE),
             pixel_rect(1, 0, w - 2, 1, BLACK), pixel_rect(1, h - 1, w - 2, 1, BLACK),
             pixel_rect(0, 1, 1, h - 2, BLACK), pixel_rect(w - 1, 1, 1, h - 2, BLACK)]
    if pressed:
        parts += [pixel_rect(1, 1, w - 2, 1, SHADOW), pixel_rect(1, 1, 1, h - 2, SHADOW)]
    else:
        parts += [pixel_rect(1, 1, w - 3, 1, HIGHLIGHT), pixel_rect(1, 1, 1, h - 3, HIGHLIGHT),
                  pixel_rect(w - 2, 1, 1, h - 2, SHADOW), pixel_rect(1, h - 2, w - 2, 1, SHADOW),
                  pixel_rect(w - 3, 2, 1, h - 4, SHADOW), pixel_rect(2, h - 3, w - 4, 1, SHADOW)]
    return document(w, h, "".join(parts), title)


# Main tool bar (bitmap 149): command, glyph, title, opens a menu.
MAIN_TOOLS = [
    (701, "door", "Exit"), (715, "home", "Home"), (716, "back", "Previous Screen"),
    (704, "car", "Select a Vehicle"), (717, "car", "Select a Vehicle"), (705, "wrench", "Repair Screen"),
    (123, "scantool", "Scan Tool"), (124, "print_wave", "Print Scan Tool Information"),
    (5, "products", "Other Products", True), (710, "setup", "Application Setup", True),
    (732, "bulb", "Lumenar", True), (703, "help", "Help", True), (32782, "print", "Print"),
    (32801, "print_chip", "Print PROM Information"), (728, "annotate", "Add Annotation"),
    (32900, "search", "Article Phrase Search"), (730, "link_back", "Back One Link"),
    (731, "link_origin", "Back to the First Link"),
]

FIGURE_TOOLS = [
    (32787, "door", "Exit Figure View"), (32777, "zoom_out", "Zoom Out"), (32778, "zoom_in", "Zoom In"),
    (32779, "entire", "Entire Figure"), (32857, "enhance", "Enhance Image"), (32859, "pan", "Pan Window"),
    (32858, "grab", "Grab Figure"), (32780, "figure_prev", "Previous Figure"),
    (32781, "figure_next", "Next Figure"), (32782, "print", "Print"),
    (32860, "sliders", "Figure Display Settings"), (703, "help", "Help"),
]

ARTICLE_BUTTONS = [
    ("SRCHNXT", "search_next", "Search Again"), ("PREVART", "article_prev", "Previous Article"),
    ("NXTART", "article_next", "Next Article"), ("FIGBTN", "figure", "Article Figures"),
    ("TBLEBTN", "table", "Article Tables"), ("HEADBTN", "headings", "Article Headings"),
]
ARTICLE_W, ARTICLE_H = 60, 30

# Category screen's two picture buttons, by caption.
CATEGORY_KEYS = [("TOC", "book", "Contents"), ("TOP10", "star", "Top 10")]
CATEGORY_KEY_W, CATEGORY_KEY_H = 60, 40

PROM_W, PROM_H = 76, 30

# Vehicle screen's latching pairs: names of the up, down, focus, disabled and latched-focus
# pictures, glyph and caption.
TOGGLES = [
    (("REPAIRU", "REPAIRD", "REPAIRF", "REPAIRX", "PREPAIRF"), "wrench", "Repair"),
    (("ESTIMATEU", "ESTIMATED", "ESTIMATEF", "ESTIMATEX", "PESTIMATEF"), "tag", "Estimate"),
    (("IDB_BTN_TRCK_UP", "IDB_BTN_TRCK_DOWN", "IDB_BTN_TRCK_UP_FOCUS", "IDB_BTN_TRCK_DISABLED",
      "IDB_BTN_TRCK_DOWN_FOCUS"), "car", "By Vehicle"),
    (("IDB_BTN_EQP_UP", "IDB_BTN_EQP_DOWN", "IDB_BTN_EQP_UP_FOCUS", "IDB_BTN_EQP_DISABLED",
      "IDB_BTN_EQP_DOWN_FOCUS"), "factory", "By Maker"),
]
TOGGLE_W, TOGGLE_H = 120, 36

# Help-button frames: (pressed, normal) names and width.
HELP_FRAMES = [(("8008", "8009"), 40), (("275", "276"), 56), (("8011", "8010"), 72)]


# The category screen's car, a little larger than the car's own box so that it fills the space
# between the buttons of a 640 by 480 screen.
CATEGORY_CAR_SCALE = 1.15


def category_car(x_factor=1.0, y_factor=1.0):
    """The car at 640 by 480, or stretched by the factors of a larger screen (its viewBox stays
    that of 640 by 480, so the anchors keep their coordinates)."""
    scale = CATEGORY_CAR_SCALE
    look = car.Look(outline=INK, body="#fbfcfe", glass="#dbe8f6", tyre="#33475e", rim="#c8d3e0",
                    detail="#7b8ea6", width=2.5 / scale, internals=car.CATEGORY_PARTS)
    w, h = round(car.WIDTH * scale), round(car.HEIGHT * scale)
    return document(round(w * x_factor), round(h * y_factor), car.draw(look, scale=scale, anchors=True),
                    "Category screen car", view=f"0 0 {w} {h}")


# The note icons beside annotated article lines: the glyph alone, 32 by 32.
NOTE_ICONS = [("L_NOTE", "note", "Note"), ("M_IN_NOTE", "note_in", "Note received"),
              ("M_OUT_NOTE", "note_out", "Note to send")]


def vehicle_picture():
    scale = 0.42
    look = car.Look(outline=INK, body="#f3f7fc", glass="#cfe0f4", tyre="#33475e", rim="#c8d3e0",
                    detail="#7b8ea6", width=2.5 / scale * 0.9)
    w, h = round(car.WIDTH * scale), round(car.HEIGHT * scale)
    return document(w, h, car.draw(look, scale=scale), "Vehicle screen picture")


def pictures():
    """Every picture: (folder, name, svg text)."""
    out = []
    for command, glyph_name, title, *popup in MAIN_TOOLS:
        out.append((PICTURES, f"149_{command}", tool_picture(glyph_name, title, bool(popup))))
    for command, glyph_name, title in FIGURE_TOOLS:
        out.append((PICTURES, f"FIGURETOOL_{command}", tool_picture(glyph_name, title)))
    for base, glyph_name, title in ARTICLE_BUTTONS:
        for state in "UDX":
            content = glyph_content(glyph_name, ARTICLE_W, ARTICLE_H, 24)
            out.append((PICTURES, base + state, key_picture(ARTICLE_W, ARTICLE_H, state, content, title)))
    for base, glyph_name, label in CATEGORY_KEYS:
        for state in "UDFX":
            content = labelled_content(glyph_name, label, CATEGORY_KEY_W, CATEGORY_KEY_H, 18, 10.5, True)
            out.append((PICTURES, base + state,
                        key_picture(CATEGORY_KEY_W, CATEGORY_KEY_H, state, content, label)))
    for state in "UDFX":
        content = labelled_content("chip", "PROM", PROM_W, PROM_H, 20, 12, False)
        out.append((PICTURES, "PROM" + state, key_picture(PROM_W, PROM_H, state, content, "PROM")))
    for names, glyph_name, label in TOGGLES:
        for name, state in zip(names, ("U", "L", "F", "X", "LF")):
            content = labelled_content(glyph_name, label, TOGGLE_W, TOGGLE_H, 22, 13, False)
            out.append((PICTURES, name, key_picture(TOGGLE_W, TOGGLE_H, state, content, label)))
    for (pressed, normal), width in HELP_FRAMES:
        out.append((PICTURES, pressed, frame_picture(width, 40, True, "Help button, pressed")))
        out.append((PICTURES, normal, frame_picture(width, 40, False, "Help button")))
    for name, glyph_name, title in NOTE_ICONS:
        out.append((PICTURES, name, document(GLYPH, GLYPH, placed_glyph(glyph_name, NORMAL, 0, 0, GLYPH, STROKE),
                                             title)))
    out.append((PICTURES, "131", vehicle_picture()))
    out.append((PICTURES, "CATEGORY_CAR", category_car()))
    out.append((PICTURES, "DRAVLIN_ICON", front.setup_icon()))
    bitmaps = os.path.join(PRODUCT, "bitmaps")
    out.append((bitmaps, "front_screen_256", front.front_screen(full_colour=True)))
    out.append((bitmaps, "front_screen_16", front.front_screen(full_colour=False)))
    out.append((os.path.join(PRODUCT, "icons"), "IDI_APP_ICON", front.app_icon()))
    for library, width, height in RESOLUTIONS:
        folder = os.path.join(RESOLUTION, library, "bitmaps")
        shown = height - BARS_HEIGHT
        view = (640 - width // 2, 478 - shown // 2, width, shown)
        out.append((folder, "front_screen_256", front.front_screen(True, view)))
        out.append((folder, "front_screen_16", front.front_screen(False, view)))
        out.append((folder, "CATEGORY_CAR", category_car(width / 640, height / 480)))
    return out


def main():
    written = 0
    for folder, name, svg in pictures():
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, name + ".svg"), "w", encoding="utf-8", newline="\n") as f:
            f.write(svg)
        written += 1
    print(f"{written} pictures written")
    if len(sys.argv) == 3:
        # Where the callout ends lie on a screen that shows the car at this offset.
        offset_x, offset_y = int(sys.argv[1]), int(sys.argv[2])
        for name, (x, y) in car.anchor_points(0, 0, CATEGORY_CAR_SCALE).items():
            print(f"{name:14} picture {x:3},{y:3}  screen {x + offset_x:3},{y + offset_y:3}")


if __name__ == "__main__":
    main()
