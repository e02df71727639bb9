"""Outlines from centre lines: curves sampled densely, stroked with an elliptical pen,
then written at an even step along their length.

Points are (x, y) with y downwards. Angles of the superellipses are in degrees, 0 at
the right, 90 at the bottom, 270 at the top.
"""

import math

DENSE = 0.05  # spacing of the dense samples, in glyph units


def superellipse(cx, cy, a, b, exponent, degrees):
    t = math.radians(degrees)
    c, s = math.cos(t), math.sin(t)
    power = 2.0 / exponent
    return (cx + a * math.copysign(abs(c) ** power, c),
            cy + b * math.copysign(abs(s) ** power, s))


def sampled(point_at, count):
    return [point_at(i / count) for i in range(count + 1)]


def dense_count(point_at):
    """Enough samples that neighbours lie about DENSE apart."""
    rough = sampled(point_at, 64)
    length = sum(math.dist(p, q) for p, q in zip(rough, rough[1:]))
    return max(8, math.ceil(length / DENSE))


def arc(cx, cy, a, b, exponent, start, end):
    """The superellipse from angle start to end (end < start runs backwards)."""
    def point_at(u):
        return superellipse(cx, cy, a, b, exponent, start + (end - start) * u)
    return sampled(point_at, dense_count(point_at))


def line(p, q):
    def point_at(u):
        return (p[0] + (q[0] - p[0]) * u, p[1] + (q[1] - p[1]) * u)
    return sampled(point_at, dense_count(point_at))


def bezier(p0, p1, p2, p3):
    def point_at(u):
        v = 1 - u
        return tuple(v * v * v * a + 3 * v * v * u * b + 3 * v * u * u * c + u * u * u * d
                     for a, b, c, d in zip(p0, p1, p2, p3))
    return sampled(point_at, dense_count(point_at))


def joined(*pieces):
    """One centre line from pieces that meet end to start."""
    points = list(pieces[0])
    for piece in pieces[1:]:
        points.extend(piece[1:])
    return points


def pen_offset(direction, pen):
    """Where the edge of an elliptical pen lies left of a stroke going in direction."""
    half_x, half_y = pen
    nx, ny = direction[1], -direction[0]
    scale = math.hypot(half_x * nx, half_y * ny)
    return (half_x * half_x * nx / scale, half_y * half_y * ny / scale)


def directions(points, closed):
    count = len(points)
    result = []
    for i in range(count):
        if closed:
            before, after = points[i - 1], points[(i + 1) % count]
        else:
            before, after = points[max(i - 1, 0)], points[min(i + 1, count - 1)]
        dx, dy = after[0] - before[0], after[1] - before[1]
        length = math.hypot(dx, dy)
        result.append((dx / length, dy / length))
    return result


def stroke_sides(points, pen, closed):
    left, right = [], []
    for p, direction in zip(points, directions(points, closed)):
        ox, oy = pen_offset(direction, pen)
        left.append((p[0] + ox, p[1] + oy))
        right.append((p[0] - ox, p[1] - oy))
    return left, right


class Contour:
    """A closed outline: its points and the indices of its sharp corners."""

    def __init__(self, points, corners=()):
        self.points = points
        self.corners = sorted(set(corners))

    def area(self):
        pts = self.points
        return 0.5 * sum(p[0] * q[1] - q[0] * p[1] for p, q in zip(pts, pts[1:] + pts[:1]))

    def moved(self, dx, dy):
        return Contour([(x + dx, y + dy) for x, y in self.points], self.corners)

    def narrowed(self, factor):
        return Contour([(x * factor, y) for x, y in self.points], self.corners)

    def turned(self):
        """The contour turned half round about the origin."""
        return Contour([(-x, -y) for x, y in self.points], self.corners)

    def reversed(self):
        last = len(self.points) - 1
        return Contour(self.points[::-1], [last - i for i in self.corners])


def stroke(points, pen):
    """The outline of an open stroke with square-cut ends."""
    left, right = stroke_sides(points, pen, closed=False)
    last = len(left) - 1
    return [Contour(left + right[::-1], [0, last, last + 1, 2 * last + 1])]


def loop(points, pen):
    """The two outlines of a closed stroke: outside and inside."""
    if math.dist(points[0], points[-1]) < 1e-9:
        points = points[:-1]
    left, right = stroke_sides(points, pen, closed=True)
    return [Contour(left), Contour(right)]


def polygon(points):
    return [Contour(list(points), range(len(points)))]


def filled(shapes):
    """The contours of the shapes, oriented for the nonzero fill rule: the largest
    contour of each shape clockwise on screen, its others (the holes: the inside of a
    loop, the counter of a 4) the other way round. Overlapping shapes then unite."""
    result = []
    for shape in shapes:
        ordered = sorted(shape, key=lambda c: -abs(c.area()))
        for index, contour in enumerate(ordered):
            hole = index > 0
            if (contour.area() > 0) == hole:
                contour = contour.reversed()
            result.append(contour)
    return result


def is_straight(points):
    (ax, ay), (bx, by) = points[0], points[-1]
    chord = math.hypot(bx - ax, by - ay)
    if chord == 0:
        return len(points) <= 2
    return all(abs((bx - ax) * (py - ay) - (by - ay) * (px - ax)) / chord < 1e-6
               for px, py in points)


def even_run(points, step):
    """The run from its first point up to its last at an even spacing near step; a
    straight run needs only its first point."""
    if is_straight(points):
        return [points[0]]
    lengths = [0.0]
    for p, q in zip(points, points[1:]):
        lengths.append(lengths[-1] + math.dist(p, q))
    total = lengths[-1]
    count = max(1, math.ceil(total / step - 1e-9))
    result, j = [], 0
    for k in range(count):
        target = total * k / count
        while lengths[j + 1] < target:
            j += 1
        span = lengths[j + 1] - lengths[j]
        u = 0.0 if span == 0 else (target - lengths[j]) / span
        p, q = points[j], points[j + 1]
        result.append((p[0] + (q[0] - p[0]) * u, p[1] + (q[1] - p[1]) * u))
    return result


def evened(contour, step):
    """The contour's points spaced evenly along it, its corners kept."""
    points = contour.points
    corners = contour.corners or [0]
    result = []
    for a, b in zip(corners, corners[1:] + [corners[0] + len(points)]):
        run = [points[i % len(points)] for i in range(a, b + 1)]
        result.extend(even_run(run, step))
    return result
