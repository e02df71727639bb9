"""Small writers for the SVG text: numbers, path data and tags."""


def number(value, places=2):
    """A coordinate in its shortest form at the given decimal places: 12.5, -3, 0."""
    text = f"{round(value, places):.{places}f}"
    if "." in text:
        text = text.rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def contour_data(points):
    """One closed subpath: M x,y L x,y x,y ... Z."""
    pairs = [f"{number(x)},{number(y)}" for x, y in points]
    return "M" + pairs[0] + "L" + " ".join(pairs[1:]) + "Z"


def path_data(contours):
    return "".join(contour_data(contour) for contour in contours)


def escaped(text):
    """The text as it stands inside a double-quoted attribute."""
    return (str(text).replace("&", "&amp;").replace("<", "&lt;")
            .replace(">", "&gt;").replace('"', "&quot;"))


def tag(name, attributes=(), children=None):
    """An element: self-closing without children, else wrapping the children's text."""
    head = "<" + name + "".join(f' {key}="{escaped(value)}"' for key, value in attributes)
    if children is None:
        return head + "/>"
    return head + ">" + "".join(children) + "</" + name + ">"
