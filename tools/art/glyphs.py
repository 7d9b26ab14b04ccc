"""The glyphs of the tool bars and picture buttons, each drawn in a 32 by 32 box with the colour
roles of a palette and an outline width s (2 for the tool bars). Shapes sit on whole units so that
2-unit outlines fall on whole pixels at the tool bars' own size."""

import math

from svg import circle, group, line, path, rect


def arrow(x1, x2, y, colour, s, bar=False):
    """A horizontal arrow from x1 to x2 (the head at x2); bar adds a stop line behind the head."""
    head = 4.5 if x2 > x1 else -4.5
    parts = [line(x1, y, x2, y, colour, s * 1.5),
             path(f"M{x2 - head},{y - 4.5} L{x2},{y} L{x2 - head},{y + 4.5}", stroke=colour, width=s * 1.5)]
    if bar:
        stop = x2 + (2.5 if x2 > x1 else -2.5)
        parts.append(line(stop, y - 5, stop, y + 5, colour, s * 1.5))
    return "".join(parts)


def door(p, s):
    return (rect(6, 4, 15, 25, fill=p.paper, stroke=p.ink, width=s, r=1) +
            path("M6,4 L14,7 V31 L6,29 Z", fill=p.blue, stroke=p.ink, width=s) +
            circle(11.5, 18, 1.3, fill=p.paper) +
            arrow(17, 29, 17, p.red, s))


def home(p, s):
    return (path("M8,15 V28 H24 V15", fill=p.paper, stroke=p.ink, width=s) +
            rect(13.5, 19, 5, 9, fill=p.blue, stroke=p.ink, width=s * 0.75) +
            rect(21, 6, 3, 6, fill=p.ink) +
            path("M3,16 L16,5 L29,16", stroke=p.amber_dark, width=s * 1.75))


def back(p, s):
    return (path("M7,12 H20 A8,8 0 0 1 20,28 H12", stroke=p.blue, width=s * 1.75) +
            path("M12,6 L6,12 L12,18", stroke=p.blue, width=s * 1.75))


def car(p, s):
    body = ("M3,22 V18.5 Q3,15.5 6,15 L10,14.3 L13.6,9.2 Q14.5,8 16,8 H22 Q23.6,8 24.5,9.4 L27.2,14.2 "
            "Q29,14.8 29,17.5 V22 Q29,23 28,23 H4 Q3,23 3,22 Z")
    return (path(body, fill=p.blue, stroke=p.ink, width=s * 0.9) +
            path("M14.8,10.2 H18.6 V14 H12.2 Z", fill=p.sky) +
            path("M20.4,10.2 H22.6 Q23.3,10.2 23.7,11 L25.3,14 H20.4 Z", fill=p.sky) +
            circle(9.5, 23, 3.6, fill=p.ink) + circle(9.5, 23, 1.4, fill=p.steel_light) +
            circle(22.5, 23, 3.6, fill=p.ink) + circle(22.5, 23, 1.4, fill=p.steel_light) +
            rect(4, 17.5, 2.5, 1.6, fill=p.amber_light))


def wrench_shape(p, s, cx, cy, angle, size=1.0, fill=None):
    d = ("M2.5,-6.54 V-1.5 H-2.5 V-6.54 A7,7 0 0 0 -2.5,6.54 V19 A2.5,2.5 0 0 0 2.5,19 "
         "V6.54 A7,7 0 0 0 2.5,-6.54 Z")
    return group(path(d, fill=fill or p.steel_light, stroke=p.ink, width=s / size),
                 transform=f"translate({cx} {cy}) rotate({angle}) scale({size})")


def wrench(p, s):
    return wrench_shape(p, s, 20.5, 10.5, 45, 1.12)


def screen_wave(p, s, x, y, w, h):
    """A small screen with a trace, as a scan tool shows its sensors."""
    pts = []
    for i in range(9):
        px = x + 1.5 + (w - 3) * i / 8
        py = y + h / 2 + math.sin(i * 1.3) * (h / 2 - 1.5)
        pts.append(f"{px:.2f},{py:.2f}")
    return (rect(x, y, w, h, fill=p.sky, stroke=p.ink, width=s * 0.6, r=1) +
            path("M" + " L".join(pts), stroke=p.green, width=s * 0.75))


def scantool(p, s):
    return (path("M16,29 C16,32 27,31 28,25", stroke=p.ink, width=s) +
            rect(24.5, 20, 7, 5, fill=p.steel_light, stroke=p.ink, width=s * 0.75, r=1) +
            rect(6, 3, 18, 26, fill=p.ink_soft, stroke=p.ink, width=s, r=3) +
            screen_wave(p, s, 9, 6, 12, 10) +
            circle(11.5, 21, 1.6, fill=p.amber) + circle(18.5, 21, 1.6, fill=p.paper) +
            rect(12, 25, 6, 1.5, fill=p.steel_light))


def printer(p, s, page):
    """A printer; page draws on the printed sheet (x 9 to 23, y 19 to 30)."""
    return (rect(9, 3, 14, 10, fill=p.paper, stroke=p.ink, width=s, r=1) +
            rect(3, 11, 26, 13, fill=p.steel_light, stroke=p.ink, width=s, r=3) +
            circle(24.5, 15.5, 1.3, fill=p.green) +
            rect(8, 19, 16, 12, fill=p.paper, stroke=p.ink, width=s, r=1) + page)


def print_text(p, s):
    return printer(p, s, line(11.5, 23.5, 20.5, 23.5, p.steel, s * 0.75) +
                   line(11.5, 27, 18, 27, p.steel, s * 0.75))


def print_wave(p, s):
    pts = " L".join(f"{11 + i * 1.25:.2f},{25 + math.sin(i * 1.1) * 2.6:.2f}" for i in range(9))
    return printer(p, s, path("M" + pts, stroke=p.green, width=s * 0.75))


def chip_shape(p, s, x, y, size):
    """A chip of size by size units, pins on two sides."""
    pins = []
    count = 3
    for i in range(count):
        py = y + size * (i + 1) / (count + 1)
        pins.append(line(x - size * 0.22, py, x, py, p.steel_dark, s * 0.75, cap="butt"))
        pins.append(line(x + size, py, x + size * 1.22, py, p.steel_dark, s * 0.75, cap="butt"))
    return ("".join(pins) +
            rect(x, y, size, size, fill=p.ink_soft, stroke=p.ink, width=s * 0.75, r=size * 0.12) +
            circle(x + size * 0.25, y + size * 0.25, size * 0.09, fill=p.steel_light))


def print_chip(p, s):
    return printer(p, s, chip_shape(p, s * 0.6, 13.5, 21.5, 5))


def products(p, s):
    tiles = [(5, 5, p.blue), (17, 5, p.amber), (5, 17, p.green), (17, 17, p.red)]
    return "".join(rect(x, y, 10, 10, fill=c, stroke=p.ink, width=s * 0.75, r=2.5) for x, y, c in tiles)


def gear_path(cx, cy, outer, inner, teeth):
    pts = []
    for i in range(teeth * 4):
        a = 2 * math.pi * i / (teeth * 4) - math.pi / 2 + math.pi / (teeth * 4)
        r = outer if i % 4 in (1, 2) else inner
        pts.append(f"{cx + r * math.cos(a):.2f},{cy + r * math.sin(a):.2f}")
    return "M" + " L".join(pts) + " Z"


def setup(p, s):
    return (path(gear_path(16, 16, 13.5, 10, 8), fill=p.steel_light, stroke=p.ink, width=s) +
            circle(16, 16, 4.5, fill=p.paper, stroke=p.ink, width=s))


def bulb(p, s):
    rays = []
    for angle in (-150, -115, -65, -30):
        a = math.radians(angle)
        rays.append(line(16 + 11 * math.cos(a), 12 + 11 * math.sin(a), 16 + 14.5 * math.cos(a),
                         12 + 14.5 * math.sin(a), p.amber_dark, s * 0.9))
    return ("".join(rays) +
            path("M12,21 C12,17 8,15.5 8,11.5 A8,8 0 0 1 24,11.5 C24,15.5 20,17 20,21 Z",
                 fill=p.amber_light, stroke=p.ink, width=s) +
            rect(12, 21, 8, 7, fill=p.steel_light, stroke=p.ink, width=s, r=1.5) +
            line(12.5, 24.5, 19.5, 24.5, p.ink, s * 0.6) +
            path("M14,16 Q16,12 18,16", stroke=p.amber_dark, width=s * 0.75))


def question_mark(colour, s, cx=16, cy=16, scale=1.0):
    d = "M-4.2,-4.6 Q-4.2,-9 0,-9 Q4.4,-9 4.4,-5 Q4.4,-2.4 1.6,-0.9 Q0,0 0,2.4 V3.2"
    return group(path(d, stroke=colour, width=s * 1.5) + circle(0, 8, s * 1.0, fill=colour),
                 transform=f"translate({cx} {cy}) scale({scale})")


def help_(p, s):
    return circle(16, 16, 13.5, fill=p.blue, stroke=p.ink, width=s) + question_mark(p.paper, s, 16, 16.5)


def pencil(p, s, x, y, angle, length):
    return group(rect(-2.5, 0, 5, length, fill=p.blue, stroke=p.ink, width=s * 0.75) +
                 path(f"M-2.5,{length} L0,{length + 5} L2.5,{length} Z", fill=p.amber_light, stroke=p.ink,
                      width=s * 0.75) +
                 rect(-2.5, -3, 5, 3, fill=p.steel_light, stroke=p.ink, width=s * 0.75),
                 transform=f"translate({x} {y}) rotate({angle})")


def annotate(p, s):
    return (path("M4,4 H24 V20 L18,27 H4 Z", fill=p.amber_light, stroke=p.ink, width=s) +
            path("M24,20 H18 V27", fill=p.amber, stroke=p.ink, width=s) +
            line(8, 10, 19, 10, p.amber_dark, s * 0.75) + line(8, 15, 17, 15, p.amber_dark, s * 0.75) +
            pencil(p, s, 27.5, 7, 35, 16))


# The note icons of annotated article lines: a note sheet, with an arrow in for a note received and
# an arrow out for a note to be sent.
def note(p, s):
    return (path("M5,3 H22 L27,8 V29 H5 Z", fill=p.amber_light, stroke=p.ink, width=s * 0.75) +
            path("M22,3 V8 H27", fill=p.amber, stroke=p.ink, width=s * 0.75) +
            line(9, 13, 22, 13, p.amber_dark, s * 0.75) + line(9, 18, 20, 18, p.amber_dark, s * 0.75) +
            line(9, 23, 18, 23, p.amber_dark, s * 0.75))


def note_in(p, s):
    return (path("M5,3 H22 L27,8 V29 H5 Z", fill=p.amber_light, stroke=p.ink, width=s * 0.75) +
            path("M22,3 V8 H27", fill=p.amber, stroke=p.ink, width=s * 0.75) +
            line(9, 13, 22, 13, p.amber_dark, s * 0.75) +
            path("M12,22 H23 M12,22 L16,18 M12,22 L16,26", stroke=p.green, width=s * 1.25))


def note_out(p, s):
    return (path("M5,3 H22 L27,8 V29 H5 Z", fill=p.amber_light, stroke=p.ink, width=s * 0.75) +
            path("M22,3 V8 H27", fill=p.amber, stroke=p.ink, width=s * 0.75) +
            line(9, 13, 22, 13, p.amber_dark, s * 0.75) +
            path("M10,22 H21 M21,22 L17,18 M21,22 L17,26", stroke=p.blue, width=s * 1.25))


def page(p, s, x=5, y=3, w=17, h=24, lines=4):
    parts = [path(f"M{x},{y} H{x + w - 5} L{x + w},{y + 5} V{y + h} H{x} Z", fill=p.paper, stroke=p.ink, width=s),
             path(f"M{x + w - 5},{y} V{y + 5} H{x + w}", stroke=p.ink, width=s * 0.75)]
    for i in range(lines):
        ly = y + 9 + i * 4
        parts.append(line(x + 3.5, ly, x + w - (3.5 if i % 2 == 0 else 6.5), ly, p.steel, s * 0.75))
    return "".join(parts)


def magnifier(p, s, cx, cy, r, sign=None):
    k = r * 0.72
    parts = [line(cx + k, cy + k, cx + r * 1.55, cy + r * 1.55, p.ink, s * 2.6),
             line(cx + k * 1.25, cy + k * 1.25, cx + r * 1.5, cy + r * 1.5, p.steel, s * 0.9),
             circle(cx, cy, r, fill=p.sky, stroke=p.ink, width=s * 1.2)]
    if sign:
        parts.append(line(cx - r * 0.5, cy, cx + r * 0.5, cy, p.blue, s * 1.2))
        if sign == "+":
            parts.append(line(cx, cy - r * 0.5, cx, cy + r * 0.5, p.blue, s * 1.2))
    return "".join(parts)


def zoom_in(p, s):
    return magnifier(p, s, 13, 13, 9, "+")


def zoom_out(p, s):
    return magnifier(p, s, 13, 13, 9, "-")


def search(p, s):
    return page(p, s, 3, 2, 17, 24) + magnifier(p, s, 19, 18, 6.5)


def search_next(p, s):
    return magnifier(p, s, 12, 12, 8) + arrow(17, 30, 27, p.blue, s)


def chain(p, s, cx, cy):
    link = (rect(-7.5, -3.5, 15, 7, stroke=p.ink, width=s * 2, r=3.5) +
            rect(-7.5, -3.5, 15, 7, stroke=p.steel_light, width=s * 0.8, r=3.5))
    return group(group(link, transform="translate(-4.5 0)") + group(link, transform="translate(4.5 0)"),
                 transform=f"translate({cx} {cy}) rotate(-35)")


def link_back(p, s):
    return chain(p, s, 19, 11) + arrow(17, 4, 25, p.blue, s)


def link_origin(p, s):
    return chain(p, s, 19, 11) + arrow(19, 7, 25, p.blue, s, bar=True)


def picture(p, s, x, y, w, h):
    """A framed picture: sky, sun and two hills."""
    return (rect(x, y, w, h, fill=p.paper, stroke=p.ink, width=s, r=1.5) +
            circle(x + w * 0.7, y + h * 0.32, h * 0.13, fill=p.amber) +
            path(f"M{x + 1},{y + h - 1} L{x + w * 0.34},{y + h * 0.42} L{x + w * 0.6},{y + h * 0.75} "
                 f"L{x + w * 0.74},{y + h * 0.58} L{x + w - 1},{y + h - 1} Z", fill=p.green) +
            rect(x, y, w, h, stroke=p.ink, width=s, r=1.5))


def figure(p, s):
    return picture(p, s, 4, 6, 24, 20)


def figure_step(p, s, forward):
    return picture(p, s, 5, 3, 22, 17) + (arrow(8, 26, 26, p.blue, s) if forward else arrow(24, 6, 26, p.blue, s))


def figure_prev(p, s):
    return figure_step(p, s, False)


def figure_next(p, s):
    return figure_step(p, s, True)


def entire_figure(p, s):
    corners = []
    for cx, cy, dx, dy in ((3, 3, 1, 1), (29, 3, -1, 1), (3, 29, 1, -1), (29, 29, -1, -1)):
        corners.append(path(f"M{cx},{cy + dy * 6} V{cy} H{cx + dx * 6}", stroke=p.blue, width=s * 1.25))
    return picture(p, s, 8, 9, 16, 14) + "".join(corners)


def enhance(p, s):
    star = ("M25,2 L26.4,5.6 L30,7 L26.4,8.4 L25,12 L23.6,8.4 L20,7 L23.6,5.6 Z")
    return (circle(15, 17, 11.5, fill=p.paper, stroke=p.ink, width=s) +
            path("M15,5.5 A11.5,11.5 0 0 1 15,28.5 Z", fill=p.blue, stroke=p.ink, width=s) +
            path(star, fill=p.amber, stroke=p.amber_dark, width=s * 0.5))


def pan_window(p, s):
    return (rect(3, 5, 26, 22, fill=p.paper, stroke=p.ink, width=s, r=2) +
            path("M5,25 L12,16 L17,21 L21,17 L27,25 Z", fill=p.sky) +
            rect(12, 10, 11, 9, fill=p.blue, fill_opacity=0.25, stroke=p.blue, width=s))


def grab(p, s):
    d = ("M11,29 Q7.5,27 6,22 L4.2,17.6 A2,2 0 0 1 7.8,16 L9,18.5 V9 A2,2 0 0 1 13,9 V15 V7 A2,2 0 0 1 17,7 "
         "V15 V8 A2,2 0 0 1 21,8 V15.5 V11 A2,2 0 0 1 25,11 V21 Q25,29 18,29 Z")
    return path(d, fill=p.paper, stroke=p.ink, width=s)


def sliders(p, s):
    parts = []
    for y, x, colour in ((8, 11, p.blue), (16, 21, p.amber), (24, 15, p.green)):
        parts.append(line(4, y, 28, y, p.steel, s * 1.25))
        parts.append(rect(x - 3, y - 4, 6, 8, fill=colour, stroke=p.ink, width=s * 0.75, r=1.5))
    return "".join(parts)


def table(p, s):
    return (rect(3, 5, 26, 22, fill=p.paper, stroke=p.ink, width=s, r=1.5) +
            rect(4, 6, 24, 5, fill=p.sky) +
            line(3, 11, 29, 11, p.ink, s * 0.75, cap="butt") + line(3, 16.5, 29, 16.5, p.steel, s * 0.6) +
            line(3, 22, 29, 22, p.steel, s * 0.6) + line(12, 5, 12, 27, p.steel, s * 0.6) +
            line(20.5, 5, 20.5, 27, p.steel, s * 0.6) +
            rect(3, 5, 26, 22, stroke=p.ink, width=s, r=1.5))


def headings(p, s):
    return (line(4, 6, 19, 6, p.blue, s * 1.75) + line(9, 12, 28, 12, p.steel, s) +
            line(9, 16.5, 24, 16.5, p.steel, s) + line(4, 22.5, 19, 22.5, p.blue, s * 1.75) +
            line(9, 28, 27, 28, p.steel, s))


def doc_step(p, s, forward):
    x1, x2 = (8, 30) if forward else (24, 2)
    return page(p, s, 8, 1, 16, 20, 3) + arrow(x1, x2, 26, p.blue, s)


def article_prev(p, s):
    return doc_step(p, s, False)


def article_next(p, s):
    return doc_step(p, s, True)


def book(p, s):
    return (path("M16,8 C12,5.5 7,5 3,6 V26 C7,25 12,25.5 16,28 Z", fill=p.paper, stroke=p.ink, width=s) +
            path("M16,8 C20,5.5 25,5 29,6 V26 C25,25 20,25.5 16,28 Z", fill=p.sky, stroke=p.ink, width=s) +
            line(6.5, 11.5, 12.5, 12.5, p.steel, s * 0.7) + line(6.5, 16, 12.5, 17, p.steel, s * 0.7) +
            line(19.5, 12.5, 25.5, 11.5, p.steel, s * 0.7) + line(19.5, 17, 25.5, 16, p.steel, s * 0.7))


def star(p, s):
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        r = 14 if i % 2 == 0 else 6
        pts.append(f"{16 + r * math.cos(a):.2f},{17 + r * math.sin(a):.2f}")
    return path("M" + " L".join(pts) + " Z", fill=p.amber, stroke=p.amber_dark, width=s)


def chip(p, s):
    return chip_shape(p, s, 6, 6, 20)


def tag(p, s):
    return (path("M4,6 H15 L28,19 L19,28 L4,13 Z", fill=p.amber_light, stroke=p.ink, width=s) +
            circle(9.5, 11.5, 2.2, fill=p.paper, stroke=p.ink, width=s * 0.75) +
            line(14, 17, 21, 24, p.amber_dark, s * 0.75) + line(17, 14, 24, 21, p.amber_dark, s * 0.75))


def factory(p, s):
    return (path("M3,28 V14 L10,18 V14 L17,18 V14 L24,18 V5 H29 V28 Z", fill=p.steel_light, stroke=p.ink, width=s) +
            rect(7, 21, 4, 4, fill=p.sky) + rect(14, 21, 4, 4, fill=p.sky) + rect(21, 21, 4, 4, fill=p.amber_light))


GLYPHS = {
    "door": door, "home": home, "back": back, "car": car, "wrench": wrench, "scantool": scantool,
    "print": print_text, "print_wave": print_wave, "print_chip": print_chip, "products": products,
    "setup": setup, "bulb": bulb, "help": help_, "annotate": annotate, "search": search,
    "search_next": search_next, "zoom_in": zoom_in, "zoom_out": zoom_out, "link_back": link_back, "link_origin": link_origin, "figure": figure,
    "figure_prev": figure_prev, "figure_next": figure_next, "entire": entire_figure, "enhance": enhance,
    "pan": pan_window, "grab": grab, "sliders": sliders, "table": table, "headings": headings,
    "article_prev": article_prev, "article_next": article_next, "book": book, "star": star, "chip": chip,
    "tag": tag, "factory": factory, "note": note, "note_in": note_in, "note_out": note_out,
}


def glyph(name, palette, stroke):
    return GLYPHS[name](palette, stroke)
