"""The one car of the product's pictures: an invented five-door saloon seen from the left side,
facing left, in a 360 by 170 box (ground at y 160). The category screen shows it with its
working parts drawn through the body; the vehicle screen and the front screen show the body only.
ANCHORS are the points of the parts that the category screen's callout lines end on."""

from svg import circle, el, group, line, path, rect

WIDTH, HEIGHT = 360, 170
FRONT_WHEEL = (72, 130)
REAR_WHEEL = (282, 130)
TYRE, RIM, ARCH = 29, 19, 34

BODY = ("M14,140 C8,137 5,129 6,118 L8,104 C9,97 15,93.5 26,92 L112,80 C127,66 148,48 168,40 "
        "C176,37 184,36 196,36 L250,36 C266,36 277,41 290,52 L322,74 C337,76 347,80 350,88 L352,108 "
        "C353,121 351,133 344,138 L314.5,140 A34,34 0 1 0 249.5,140 L104.5,140 A34,34 0 1 0 39.5,140 Z")
FRONT_GLASS = "M131,80 C145,65 160,52 175,46 C182,43.5 190,43 204,43 L204,80 Z"
REAR_GLASS = "M212,43 L250,43 C262,43 270,47 281,57 L297,74.5 L212,80 Z"
WINDSCREEN = "M114,80 C129,66 149,49 168,41 L175,46 C160,52 145,65 131,80 Z"

# Callout ends, by the category each names (points on the part, car coordinates).
ANCHORS = {
    "cooling": (18, 113),
    "engine": (61, 96),
    "electrical": (103, 96),
    "drivetrain": (112, 124),
    "brakes": (84, 119),
    "steering": (147, 70),
    "heating": (144, 101),
    "interior": (193, 70),
    "body": (270, 42),
    "fuel": (240, 129),
    "suspension": (285, 92),
    "exhaust": (329, 146),
}
ANCHOR_RADIUS = 5


class Look:
    """Colours and widths of one use of the car."""

    def __init__(self, outline, body, glass, tyre, rim, detail, width=2.5, lamp="#f9d98f", tail="#cc4433",
                 internals=None):
        self.outline, self.body, self.glass, self.tyre, self.rim = outline, body, glass, tyre, rim
        self.detail, self.width, self.lamp, self.tail, self.internals = detail, width, lamp, tail, internals


def wheel(look, cx, cy, brake=None, ident=None):
    spokes = []
    for i in range(5):
        spokes.append(group(rect(-2.2, -RIM + 4, 4.4, RIM - 8, fill=look.detail, r=2),
                            transform=f"translate({cx} {cy}) rotate({i * 72 + 18})"))
    parts = [circle(cx, cy, TYRE, fill=look.tyre, stroke=look.outline, width=look.width, id=ident),
             circle(cx, cy, RIM, fill=look.rim, stroke=look.outline, width=look.width * 0.6)]
    if brake:
        parts.append(brake)
    parts += spokes
    parts.append(circle(cx, cy, 4, fill=look.detail, stroke=look.outline, width=look.width * 0.4))
    return "".join(parts)


def internals(c, w):
    """The working parts, drawn through the body: c holds the colours (line, fill, accent...)."""
    d = c["line"]
    engine = (rect(36, 99, 50, 27, fill=c["metal"], stroke=d, width=w, r=3) +
              rect(40, 91, 42, 9, fill=c["metal_light"], stroke=d, width=w, r=2) +
              "".join(line(46 + i * 10, 93.5, 46 + i * 10, 97.5, d, w * 0.8) for i in range(4)) +
              circle(32, 117, 5, fill=c["metal_light"], stroke=d, width=w) +
              line(32, 112, 44, 102, d, w * 0.7) + line(45, 108, 78, 108, d, w * 0.6) +
              line(45, 116, 78, 116, d, w * 0.6))
    radiator = (rect(14, 97, 8, 31, fill=c["glass"], stroke=d, width=w, r=1.5) +
                "".join(line(15, 101 + i * 4, 21, 101 + i * 4, d, w * 0.5) for i in range(7)))
    battery = (rect(94, 90, 18, 13, fill=c["dark"], stroke=d, width=w, r=1.5) +
               rect(97, 87.5, 3.5, 2.5, fill=c["accent"]) + rect(105.5, 87.5, 3.5, 2.5, fill=d))
    gearbox = path("M88,108 L101,106 L133,116 V131 L101,137 L88,134 Z", fill=c["metal"], stroke=d, width=w)
    gearbox += line(101, 106, 101, 137, d, w * 0.7)
    exhaust = (path("M100,136 C104,146 116,146 130,146 H316", stroke=d, width=w * 2.6, cap="butt") +
               path("M100,136 C104,146 116,146 130,146 H316", stroke=c["metal"], width=w * 1.4, cap="butt") +
               rect(316, 140, 27, 12, fill=c["metal"], stroke=d, width=w, r=5) +
               line(343, 147, 352, 147, d, w * 1.6))
    tank = rect(226, 120, 42, 18, fill=c["fuel"], stroke=d, width=w, r=5)
    steering = (line(147, 72, 126, 98, d, w * 1.4) +
                group(el("ellipse", cx=0, cy=0, rx=3.5, ry=11, fill="none", stroke=d, stroke_width=w * 1.6),
                      transform="translate(147 70) rotate(-32)"))
    fx, fy = ANCHORS["heating"]
    fan = [rect(fx - 10, fy - 9, 20, 18, fill=c["metal_light"], stroke=d, width=w, r=3),
           circle(fx, fy, 6.5, fill=c["glass"], stroke=d, width=w)]
    for angle in (0, 120, 240):
        fan.append(group(path("M0,0 C1.6,-2.6 5,-3.4 5.4,-0.8 Z", fill=d), transform=f"translate({fx} {fy}) rotate({angle})"))
    fan.append(line(121, 85, 168, 84, d, w * 0.8))
    seats = (path("M160,104 V96 Q160,94 162,94 H192 L198,57 Q199,53 202,54 L204,55 L198,102 Q197,104 194,104 Z",
                  fill=c["trim"], stroke=d, width=w) +
             path("M232,104 V96 Q232,94 234,94 H264 L271,62 Q272,58 275,59 L277,60 L270,102 Q269,104 266,104 Z",
                  fill=c["trim"], stroke=d, width=w))
    rod = "M284,84 L283,124"
    coil = "M279.5,88 " + " ".join(f"L{288.5 if i % 2 == 0 else 279.5},{90.5 + i * 2.5}" for i in range(8))
    suspension = (path(rod, stroke=d, width=w * 2.4) + path(rod, stroke=c["metal"], width=w) +
                  rect(280.5, 104, 6, 14, fill=c["metal"], stroke=d, width=w, r=1.5) +
                  path(coil, stroke=c["accent_dark"], width=w * 1.3))
    # Each part carries the name of its callout, so that a check can see a callout end on it.
    def part(name, content):
        return group(content, id=f"part-{name}")

    under = (part("exhaust", exhaust) + part("fuel", tank) + part("drivetrain", gearbox) + part("engine", engine) +
             part("cooling", radiator) + part("electrical", battery) + part("interior", seats) +
             part("heating", "".join(fan)) + part("steering", steering))
    return {"under": under, "over": part("suspension", suspension)}


def draw(look, x=0, y=0, scale=1.0, anchors=False):
    """The car as an SVG group placed at x, y with scale."""
    w = look.width
    brake = None
    if look.internals:
        c = look.internals
        fx, fy = FRONT_WHEEL
        brake = (circle(fx, fy, 14, fill=c["metal"], stroke=c["line"], width=w * 0.5) +
                 group(rect(-5, -16.5, 10, 7, fill=c["accent"], stroke=c["line"], width=w * 0.5, r=2),
                       transform=f"translate({fx} {fy}) rotate(45)"))
    parts = [path(BODY, fill=look.body)]
    parts.append(path(FRONT_GLASS, fill=look.glass))
    parts.append(path(REAR_GLASS, fill=look.glass))
    parts.append(path(WINDSCREEN, fill=look.glass))
    # Panel lines, lamps and handles, under the working parts that show through them.
    parts.append(path("M122,82 C116,98 110,108 108,124 L108,140", stroke=look.detail, width=w * 0.5))
    parts.append(path("M208,38 V140", stroke=look.detail, width=w * 0.5))
    parts.append(path("M292,75 L299,101", stroke=look.detail, width=w * 0.5))
    parts.append(path("M38,98 C120,92 240,89 341,86", stroke=look.detail, width=w * 0.5))
    parts.append(rect(186, 87, 12, 3.5, fill=look.detail, r=1.75))
    parts.append(rect(272, 85, 12, 3.5, fill=look.detail, r=1.75))
    parts.append(path("M9,122 H28 M8,128 H30", stroke=look.detail, width=w * 0.6))
    inside = internals(look.internals, w * 0.5) if look.internals else None
    if inside:
        parts.append(inside["under"])
    parts.append(path("M10,103 L27,95.5 L38,95 L31,104 Z", fill=look.lamp, stroke=look.outline, width=w * 0.5))
    parts.append(path("M342,85 L350,89 L351.5,103 L343,101 Z", fill=look.tail, stroke=look.outline, width=w * 0.5))
    parts.append(path("M126,80 L121,74 Q120,71 123,71 L130,72.5 Q132,73 131,75 Z", fill=look.detail))
    parts.append(path(BODY, stroke=look.outline, width=w))
    parts.append(path(FRONT_GLASS, stroke=look.outline, width=w * 0.6))
    parts.append(path(REAR_GLASS, stroke=look.outline, width=w * 0.6))
    named = bool(look.internals)
    parts.append(wheel(look, *FRONT_WHEEL, brake=brake and group(brake, id="part-brakes"),
                       ident="tyre-front" if named else None))
    parts.append(wheel(look, *REAR_WHEEL, ident="tyre-rear" if named else None))
    if inside:
        parts.append(inside["over"])
    transform = f"translate({x} {y})" + (f" scale({scale})" if scale != 1.0 else "")
    drawing = group(*parts, transform=transform)
    if anchors:
        # Unscaled, on whole pixels, so that a callout end can name the same point exactly.
        for name, (ax, ay) in anchor_points(x, y, scale).items():
            drawing += circle(ax, ay, ANCHOR_RADIUS, id=f"anchor-{name}", fill="none", stroke="none")
    return drawing


def anchor_points(x, y, scale):
    """The callout ends of the car drawn at x, y with scale, rounded to whole pixels."""
    return {name: (round(x + ax * scale), round(y + ay * scale)) for name, (ax, ay) in ANCHORS.items()}

# Colours of the working parts on the category screen.
CATEGORY_PARTS = {"line": "#4a6684", "metal": "#c8d3e0", "metal_light": "#e3e9f0", "glass": "#dbe8f6",
                  "dark": "#4a6684", "accent": "#cc4433", "accent_dark": "#b8731a", "fuel": "#f9d98f",
                  "trim": "#d5dde7"}
