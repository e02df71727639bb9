"""The outlines of the ten digits.

Digits stand in a box 116 wide and 200 high centred on the hinge (x -58 to 58, y -100
to 100). They are drawn with an elliptical pen, wider than high, so upright strokes
come out heavier than level ones; bowls are superellipses.
"""

from outline_geometry import arc, bezier, joined, line, loop, polygon, stroke

PEN = (15.0, 12.5)
ROUND = 2.45  # the superellipse exponent of the bowls

TOP = -100 + PEN[1]
BOTTOM = 100 - PEN[1]
LEFT = -58 + PEN[0]
RIGHT = 58 - PEN[0]


def bowl(cy, a, b, start=0, end=360):
    return arc(0, cy, a, b, ROUND, start, end)


def digit_0():
    return [loop(bowl(0, RIGHT, BOTTOM), PEN)]


def digit_1():
    return [polygon([(-2, -100), (27, -100), (27, 100), (-2, 100), (-2, -58),
                     (-25, -45), (-25, -73)])]


def digit_2():
    top = bowl(-45.5, RIGHT - 1, 42, 196, 380)
    end, before = top[-1], top[-2]
    dx, dy = end[0] - before[0], end[1] - before[1]
    reach = 22 / (dx * dx + dy * dy) ** 0.5
    spine = bezier(end, (end[0] + dx * reach, end[1] + dy * reach),
                   (LEFT + 5, 52), (LEFT + 0.5, BOTTOM))
    return [stroke(joined(top, spine), PEN), stroke(line((-58, BOTTOM), (58, BOTTOM)), PEN)]


WAIST = -15  # the middle stroke of 3 and 8 lies wholly above the hinge


def upper_bowl(a, start=0, end=360):
    half = (WAIST - TOP) / 2
    return bowl(TOP + half, a, half, start, end)


def lower_bowl(a, start=0, end=360):
    half = (BOTTOM - WAIST) / 2
    return bowl(WAIST + half, a, half, start, end)


def digit_3():
    upper = upper_bowl(RIGHT - 5, 200, 450)
    lower = lower_bowl(RIGHT, 270, 520)
    return [stroke(upper, PEN), stroke(lower, PEN), stroke(line((-16, WAIST), (0, WAIST)), PEN)]


def digit_4():
    outer = [(7, -100), (39, -100), (39, 26), (58, 26), (58, 52), (39, 52), (39, 100),
             (9, 100), (9, 52), (-58, 52), (-58, 28)]
    counter = [(9, -50), (9, 26), (-24, 26)]
    return [polygon(outer) + polygon(counter)]


def digit_5():
    stem = LEFT - 2
    shoulder = -7.5
    bowl_centre, half_height = (BOTTOM + shoulder) / 2, (BOTTOM - shoulder) / 2
    bar = line((stem, TOP), (RIGHT + 8, TOP))
    upright = line((stem, -100), (stem, shoulder + PEN[1]))
    lower = joined(line((stem, shoulder), (4, shoulder)),
                   arc(4, bowl_centre, RIGHT - 4, half_height, ROUND, 270, 515))
    return [stroke(bar, PEN), stroke(upright, PEN), stroke(lower, PEN)]


def digit_6():
    lower = bowl(38, RIGHT, 49.5)
    sweep = joined(line((LEFT, 38), (LEFT, 0)), bowl(0, RIGHT, BOTTOM, 180, 322))
    return [loop(lower, PEN), stroke(sweep, PEN)]


def digit_9():
    return [[contour.turned() for contour in group] for group in digit_6()]


def digit_7():
    return [polygon([(-58, -100), (58, -100), (58, -76), (-4, 100), (-36, 100),
                     (24, -74), (-58, -74)])]


def digit_8():
    return [loop(upper_bowl(RIGHT - 6), PEN), loop(lower_bowl(RIGHT), PEN)]


DIGITS = [digit_0, digit_1, digit_2, digit_3, digit_4, digit_5, digit_6, digit_7,
          digit_8, digit_9]
