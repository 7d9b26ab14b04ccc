"""The front screen and the programs' icons. The front screen is one large picture (1280 by
956) that the viewer shows cut around its centre point (640, 478): at 640 by 480 about x 320 to
960 and y 284 to 671 are seen, at 800 by 600 about x 240 to 1040 and y 255 to 700, and the whole
picture on the largest screens. Title, emblem and car therefore stand inside the smallest cut;
the backdrop runs to the edges. The icons share one tile, so the viewer's and the setup
program's read as a pair in a task bar."""

import car
from glyphs import gear_path
from svg import AMBER, PAPER, SKY, circle, document, el, gradient, group, lettering, line, path, rect

WIDTH, HEIGHT = 1280, 956
TITLE = "Varokin"
# The title row: the emblem, then the title with the subtitle under it, centred as a whole.
EMBLEM_X = 517
TEXT_X = 577
TITLE_Y = 386  # baseline of the title
TITLE_WIDTH = 217  # of the title in Liberation Sans bold, 60 px
SUBTITLE = "Repair Information"


def emblem(cx, cy, r, ring, hub, tail, cut):
    """The product mark: a wheel with a spanner reaching out of it; cut is the ground colour
    that opens the spanner's jaw."""
    parts = [el("line", x1=cx + r * 0.5, y1=cy + r * 0.5, x2=cx + r * 1.08, y2=cy + r * 1.08, stroke=tail,
                stroke_width=r * 0.34, stroke_linecap="round"),
             circle(cx + r * 1.08, cy + r * 1.08, r * 0.3, fill=tail),
             path(f"M{cx + r * 1.08},{cy + r * 1.08} L{cx + r * 1.5},{cy + r * 1.5}", stroke=cut,
                  width=r * 0.16, cap="butt"),
             circle(cx, cy, r * 0.86, fill="none", stroke=ring, width=r * 0.28),
             circle(cx, cy, r * 0.22, fill=hub)]
    for i in range(5):
        parts.append(group(el("rect", x=-r * 0.06, y=-r * 0.72, width=r * 0.12, height=r * 0.42, fill=ring),
                           transform=f"translate({cx} {cy}) rotate({i * 72})"))
    return "".join(parts)


def grid(colour, minor, major, minor_opacity, major_opacity):
    parts = []
    for x in range(0, WIDTH + 1, minor):
        is_major = x % major == 0
        if minor_opacity or is_major:
            parts.append(el("line", x1=x, y1=0, x2=x, y2=HEIGHT, stroke=colour, stroke_width=1,
                            stroke_opacity=major_opacity if is_major else minor_opacity))
    for y in range(478 % minor, HEIGHT + 1, minor):
        is_major = (y - 478) % major == 0
        if minor_opacity or is_major:
            parts.append(el("line", x1=0, y1=y, x2=WIDTH, y2=y, stroke=colour, stroke_width=1,
                            stroke_opacity=major_opacity if is_major else minor_opacity))
    return "".join(parts)


def front_screen(full_colour, view=None):
    """The whole picture, or with view (x, y, width, height) the part of it that one screen size
    shows, as a picture of that size."""
    car_scale = 1.2
    car_x = 640 - car.WIDTH * car_scale / 2
    car_y = 448
    ground = car_y + 160 * car_scale
    if full_colour:
        defs = (el("radialGradient", el("stop", offset=0, stop_color="#27507e") +
                   el("stop", offset=0.55, stop_color="#16304f") + el("stop", offset=1, stop_color="#0a1626"),
                   id="sky", cx=640, cy=430, r=760, gradientUnits="userSpaceOnUse") +
                el("radialGradient", el("stop", offset=0, stop_color="#5b93d6", stop_opacity=0.45) +
                   el("stop", offset=1, stop_color="#5b93d6", stop_opacity=0),
                   id="glow", cx=640, cy=ground, r=330, gradientUnits="userSpaceOnUse",
                   gradientTransform=f"translate(0 {ground}) scale(1 0.12) translate(0 {-ground})") +
                gradient("rule", "#eea229", "#eea229"))
        backdrop = rect(0, 0, WIDTH, HEIGHT, fill="url(#sky)") + grid("#9cc3f0", 32, 160, 0.05, 0.1)
        glow = el("ellipse", cx=640, cy=ground, rx=330, ry=40, fill="url(#glow)")
        look = car.Look(outline="#b7d3f3", body="#1a3658", glass="#2c5283", tyre="#0c1828", rim="#23416a",
                        detail="#6f96c4", width=2.2 / car_scale * 1.1, lamp="#f9d98f", tail="#e0604f",
                        internals={"line": "#7fa6d6", "metal": "#24466f", "metal_light": "#2f5785",
                                   "glass": "#2c5283", "dark": "#16304f", "accent": "#e0604f",
                                   "accent_dark": "#eea229", "fuel": "#6b5a2e", "trim": "#24466f"})
        title_colour, sub_colour = PAPER, AMBER
        ring, hub, tail = PAPER, AMBER, AMBER
        tail_cut = "#16304f"
        shadow = lettering(TEXT_X + 2, TITLE_Y + 2, TITLE, 60, "#081320", fill_opacity=0.6)
    else:
        # The sixteen standard colours only, flat.
        defs = ""
        backdrop = rect(0, 0, WIDTH, HEIGHT, fill="#000080")
        glow = line(640 - 300, ground + 1, 640 + 300, ground + 1, "#0000ff", 3)
        look = car.Look(outline="#ffffff", body="#000080", glass="#008080", tyre="#000000", rim="#000080",
                        detail="#008080", width=2.2 / car_scale, lamp="#ffff00", tail="#ff0000",
                        internals={"line": "#00ffff", "metal": "#000080", "metal_light": "#000080",
                                   "glass": "#008080", "dark": "#000080", "accent": "#ff0000",
                                   "accent_dark": "#ffff00", "fuel": "#808000", "trim": "#000080"})
        title_colour, sub_colour = "#ffffff", "#ffff00"
        ring, hub, tail = "#ffffff", "#ffff00", "#ffff00"
        tail_cut = "#000080"
        shadow = ""
    title = (shadow + lettering(TEXT_X, TITLE_Y, TITLE, 60, title_colour) +
             rect(TEXT_X + 2, TITLE_Y + 14, TITLE_WIDTH - 2, 3, fill=sub_colour) +
             lettering(TEXT_X + 2, TITLE_Y + 42, SUBTITLE, 21, sub_colour))
    mark = emblem(EMBLEM_X, TITLE_Y - 20, 31, ring, hub, tail, tail_cut)
    body = backdrop + glow + car.draw(look, car_x, car_y, car_scale) + mark + title
    if view:
        x, y, w, h = view
        return document(w, h, body, f"{TITLE} front screen", defs, view=f"{x} {y} {w} {h}")
    return document(WIDTH, HEIGHT, body, f"{TITLE} front screen", defs)


ICON_SIZE = 64
ICON_GROUND = "#1d3d63"  # the tile's colour about its middle, for cuts through a mark


def icon(body, title):
    """A 64 by 64 icon: the rounded blue tile and the mark on it."""
    defs = gradient("tile", "#2c5a8f", "#142b47")
    tile = rect(2, 2, 60, 60, fill="url(#tile)", stroke="#0d1e33", width=1.5, r=13)
    return document(ICON_SIZE, ICON_SIZE, tile + body, title, defs)


def app_icon():
    return icon(emblem(29, 29, 17, PAPER, AMBER, AMBER, ICON_GROUND), f"{TITLE} application icon")


def setup_icon():
    """The setup program's mark: a workstation with the gear of setting up at its foot, in the
    viewer icon's colours. Edges lie on even units, so they fall on whole pixels at 32 and 16."""
    screen = (rect(10, 12, 38, 26, fill=ICON_GROUND, stroke=PAPER, width=4, r=3) +
              rect(16, 18, 26, 14, fill=SKY))
    stand = rect(24, 40, 10, 4, fill=PAPER) + rect(16, 44, 26, 4, fill=PAPER, r=2)
    gear = (path(gear_path(46, 44, 13, 9.5, 8), fill=AMBER, stroke=ICON_GROUND, width=2) +
            circle(46, 44, 4, fill=ICON_GROUND))
    return icon(screen + stand + gear, "Workstation setup icon")
