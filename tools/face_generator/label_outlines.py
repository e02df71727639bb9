"""The outlines of the AM and PM labels of the tab.

The letters stand 22 high, centred on the hinge, drawn like the digits: straight
strokes as polygons, the bowl of the P with an elliptical pen.
"""

from outline_geometry import arc, joined, line, polygon, stroke

LABEL_PEN = (2.2, 1.9)
NARROWING = 0.86


def letter_a():
    outer = [(-8.5, 11), (-2.6, -11), (2.6, -11), (8.5, 11), (4.3, 11), (3.1, 6.2),
             (-3.1, 6.2), (-4.3, 11)]
    counter = [(-2.1, 2.4), (2.1, 2.4), (0, -5.6)]
    return [polygon(outer) + polygon(counter)]


def letter_m():
    return [polygon([(-9, 11), (-9, -11), (-3.7, -11), (0, 1.5), (3.7, -11), (9, -11),
                     (9, 11), (5, 11), (5, -4), (1.8, 6.5), (-1.8, 6.5), (-5, -4),
                     (-5, 11)])]


def letter_p():
    stem = [(-8, -11), (-3.8, -11), (-3.8, 11), (-8, 11)]
    top, middle = -11 + LABEL_PEN[1], 3 - LABEL_PEN[1]
    centre, radius = (top + middle) / 2, (middle - top) / 2
    bowl_line = joined(line((-5, top), (1, top)),
                       arc(1, centre, 6.4, radius, 2.2, 270, 450),
                       line((1, middle), (-5, middle)))
    return [polygon(stem), stroke(bowl_line, LABEL_PEN)]


def label(*letters):
    """Letters side by side, a little narrower than drawn, centred on the tab."""
    placed = []
    for make, x in letters:
        placed += [[contour.narrowed(NARROWING).moved(x, 0) for contour in group]
                   for group in make()]
    return placed


def label_am():
    return label((letter_a, -8.3), (letter_m, 8.3))


def label_pm():
    return label((letter_p, -8), (letter_m, 8.3))


LABELS = [("label_AM", label_am), ("label_PM", label_pm)]
