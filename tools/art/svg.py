"""Small SVG building blocks shared by the picture scripts: the palette, number formatting,
elements and whole documents. Nothing here knows what a picture shows."""

# The palette of every picture. None of these is one of the three exact greys (192, 128, 255)
# that picture buttons swap for the desktop's button colours, so a picture looks the same under
# any desktop theme unless it means to follow it.
INK = "#1e3a5c"  # outlines and text
INK_SOFT = "#4a6684"
PAPER = "#f7f9fc"  # pages, light fills, light text
SKY = "#cfe0f4"  # glass, secondary fills
BLUE = "#2f6db5"  # the accent
BLUE_DARK = "#1f4f8a"
AMBER = "#eea229"
AMBER_LIGHT = "#f9d98f"
AMBER_DARK = "#b8731a"
RED = "#cc4433"
GREEN = "#2e8b57"
STEEL = "#8a9bb0"
STEEL_LIGHT = "#c8d3e0"
STEEL_DARK = "#5d708a"

# The same roles, greyed for disabled pictures.
DISABLED = {
    INK: "#8f99a4",
    INK_SOFT: "#a3acb6",
    PAPER: "#f1f3f5",
    SKY: "#dfe3e7",
    BLUE: "#a9b1ba",
    BLUE_DARK: "#98a1ab",
    AMBER: "#c4c9cf",
    AMBER_LIGHT: "#e2e5e8",
    AMBER_DARK: "#a8afb7",
    RED: "#b3b9c0",
    GREEN: "#b0b7be",
    STEEL: "#bcc3ca",
    STEEL_LIGHT: "#dde1e5",
    STEEL_DARK: "#a0a8b1",
}

# One stroke width for the 32-unit glyphs of the tool bars; smaller glyphs scale it.
STROKE = 2.0
# Corner radius of buttons and tiles.
RADIUS = 4
FONT = "Liberation Sans"


class Palette:
    """Colour roles; a disabled palette maps every role to its grey."""

    def __init__(self, disabled=False):
        self.disabled = disabled

    def __getattr__(self, role):
        colour = globals()[role.upper()]
        return DISABLED.get(colour, colour) if self.disabled else colour


NORMAL = Palette()
GREYED = Palette(disabled=True)


def num(value):
    text = f"{value:.2f}".rstrip("0").rstrip(".")
    return "0" if text == "-0" else text


def attrs(**kwargs):
    out = []
    for key, value in kwargs.items():
        if value is None:
            continue
        name = key.rstrip("_").replace("_", "-")
        out.append(f'{name}="{num(value) if isinstance(value, (int, float)) else value}"')
    return " ".join(out)


def el(tag, content=None, **kwargs):
    a = attrs(**kwargs)
    head = f"<{tag} {a}" if a else f"<{tag}"
    if content is None:
        return head + "/>"
    return f"{head}>{content}</{tag}>"


def group(*children, **kwargs):
    return el("g", "".join(children), **kwargs)


def translate(x, y, scale=1.0):
    return f"translate({num(x)} {num(y)})" + (f" scale({num(scale)})" if scale != 1.0 else "")


def line(x1, y1, x2, y2, stroke, width, cap="round"):
    return el("line", x1=x1, y1=y1, x2=x2, y2=y2, stroke=stroke, stroke_width=width, stroke_linecap=cap)


def path(d, fill="none", stroke=None, width=None, join="round", cap="round", **kwargs):
    return el("path", d=d, fill=fill, stroke=stroke, stroke_width=width,
              stroke_linejoin=join if stroke else None, stroke_linecap=cap if stroke else None, **kwargs)


def rect(x, y, w, h, fill="none", stroke=None, width=None, r=None, **kwargs):
    return el("rect", x=x, y=y, width=w, height=h, rx=r, ry=r, fill=fill, stroke=stroke,
              stroke_width=width, **kwargs)


def circle(cx, cy, r, fill="none", stroke=None, width=None, **kwargs):
    return el("circle", cx=cx, cy=cy, r=r, fill=fill, stroke=stroke, stroke_width=width, **kwargs)


def text(x, y, content, size, fill, weight="bold", anchor="middle", **kwargs):
    return el("text", content.replace("&", "&amp;"), x=x, y=y, font_family=FONT, font_size=size,
              font_weight=weight, text_anchor=anchor, fill=fill, **kwargs)


_OUTLINES = {}


def lettering(x, y, content, size, fill, weight="bold", **kwargs):
    """Text drawn as its outlines, the start of its baseline at x, y: a picture that must show
    before the fonts are loaded carries its lettering so. The outlines come from tools/art/outline
    (built with the project as text-outline; TEXT_OUTLINE names another build of it)."""
    import os
    import subprocess
    tool = os.environ.get("TEXT_OUTLINE") or os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "..", "build", "bin", "text-outline")
    key = (content, size, weight)
    if key not in _OUTLINES:
        css_weight = {"bold": 700, "normal": 400}.get(weight, weight)
        try:
            result = subprocess.run([tool, FONT, str(size), str(css_weight), content], check=True,
                                    capture_output=True, text=True)
        except (OSError, subprocess.CalledProcessError) as error:
            raise SystemExit(f"lettering needs the text-outline tool ({tool}): {error}")
        _OUTLINES[key] = result.stdout.strip()
    return path(_OUTLINES[key], fill=fill, transform=translate(x, y), **kwargs)


def gradient(ident, top, bottom, x2=0, y2=1):
    stops = el("stop", offset=0, stop_color=top) + el("stop", offset=1, stop_color=bottom)
    return el("linearGradient", stops, id=ident, x1=0, y1=0, x2=x2, y2=y2)


def document(width, height, body, title, defs="", view=None):
    view = view or f"0 0 {num(width)} {num(height)}"
    head = (f'<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
            f'width="{num(width)}" height="{num(height)}" viewBox="{view}">')
    parts = [head, el("title", title.replace("&", "&amp;"))]
    if defs:
        parts.append(el("defs", defs))
    parts.append(body)
    parts.append("</svg>")
    return "\n".join(parts) + "\n"
