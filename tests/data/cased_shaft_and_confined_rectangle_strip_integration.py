#!/usr/bin/env python3
"""Independent strain-compatibility check of a drilled shaft with a permanent
steel casing and of a confined rectangular section (tests/test_cased_and_confined_sections.cpp).

Cased shaft: casing 36 in outside, wall 0.5 in, Fy 36 ksi, E 29000 ksi;
concrete f'c 4 ksi fills the casing; 12 bars of 1 in2 (1.128 in), fy 60 ksi,
Es 29000 ksi, on a circle with 3 in cover inside the casing: radius
(35 - 1.128)/2 - 3 = 13.936 in, the first bar on the axis of no bending.
The circle is cut into N strips whose areas are exact differences of circular
segments; the casing is the outer circle less the inner one, the concrete the
inner circle; each bar is a point at its centre displacing the concrete there.

Cased shaft with an H core: the same shaft with a casing wall of 0.375 in
(bars on the radius (35.25 - 1.128)/2 - 3 = 14.061 in) around a 10 x 10 H
(flanges and web 0.5 in, Fy 50 ksi, E 29000 ksi) centred in it, bent about
its strong axis (depth along the bending) or its weak axis (flange width
along the bending); the H's area in each strip is the exact overlap of its
rectangles with the strip and is taken from the concrete.

Cased shaft with a pipe core: the same 0.375 in casing and bars around a
pipe 12.75 in by 0.5 in (Fy 36 ksi, E 29000 ksi) centred in it, filled with
the shaft's concrete or empty; the pipe's outer circle is taken from the
concrete inside the casing.  The concrete in the pipe follows the parabola
past its peak as far as 2 eps0 and is crushed (0.001 ksi) beyond.

Confined rectangle: 30 in deep (in the direction of bending) by 24 in wide,
f'c 4 ksi, 10 bars of 1 in2 on the perimeter of a 3 x 4 grid with 2.5 in
cover (rows 11.936 in above and below mid-depth with 3 bars each, two rows at
+-3.978667 in with 2 bars each); hoops of 2 bars of 0.5 in (0.2 in2), fy 60
ksi, at 4 in, 3 legs across the width and 4 across the depth.  The core is
the rectangle inside the cover, (24 - 5) by (30 - 5) in; core and cover are
gross of the bars, which displace no concrete.  Mander's constants from the
hoops (no strain hardening: eps_su = 0.09):
  bc = 24 + 0.5 - 5 = 19.5, dc = 30 + 0.5 - 5 = 25.5, s'/2 = (4 - 2 x 0.5)/2,
  ke = (1 - (2 (3 + 4)/6)/3/4) (1 - 1.5/bc) (1 - 1.5/dc) / (1 - 10/(bc dc)),
  rho_s = 2 x 0.2/4 x (3/bc + 4/dc), f'l = 0.5 fyh rho_s ke, x = f'l/f'c,
  f'cc = f'c (2.254 sqrt(1 + 7.94 x) - 1.254 - 2 x),
  eps_cc = 0.002 (1 + 5 (f'cc/f'c - 1)), r = Ec / (Ec - f'cc/eps_cc),
  eps_cu = 1.4 rho_s fyh 0.09 / f'cc + 0.004.

The laws (the ordinary concrete, its tension branch and the cracking rule are
those of tests/data/shaft_strip_integration.py, imported from it):
  ordinary and cover concrete  parabola to f'c at eps0 = 1.7 f'c/Ec, straight
                               line to 0.85 f'c at 0.0038, 0.001 beyond;
  tension                      the mirrored parabola; none at all once the
                               extreme tension fibre passes the cracking strain;
  confined core                Mander: f'cc x r / (r - 1 + x^r), x = eps/eps_cc;
  casing, core and bars        elastic-perfectly plastic.
For a curvature phi the neutral-axis depth c balances the thrust (bisection);
moments about mid-depth.  Units kips and inches.
Run: python3 tests/data/cased_shaft_and_confined_rectangle_strip_integration.py
(a few minutes)

Results with 4000 strips (the numbers the tests hold; c is the depth of the
neutral axis below the compression face):
  cased shaft, P = 0, at the curvatures of the section's points:
    point 1,  phi = 6.25e-7:    M = 372.161 in-kips (EI = 5.95458e8 kip-in2), c = 18.0000 in
    point 30, phi = 1.875e-5:   M = 7135.430 in-kips, c = 14.0412 in
    point 60, phi = 5.0625e-5:  M = 19002.329 in-kips, c = 14.2108 in
    point 90, phi = 1.29375e-4: M = 31866.415 in-kips, c = 12.7617 in
    Mn at 0.003 = 34590.22 in-kips (c = 11.5752 in)
  cased shaft, P = 1500 kips: Mn at 0.003 = 39866.55 in-kips (c = 18.5581 in)
  cased shaft with an H core, P = 100 kips:
                          strong axis                   weak axis
    point 30 (1.875e-5)   M = 6562.569, c = 15.5600     M = 6469.386, c = 15.5490
    point 90 (1.29375e-4) M = 29650.250, c = 13.7899    M = 29001.336, c = 13.7850
    Mn at 0.003           33343.97 (c = 13.3268)        32625.05 (c = 13.4883)
  cased shaft with a pipe core, P = 100 kips:
                          filled                        empty
    point 1  (6.25e-7)    M = 343.833, c = 44.1855      M = 341.238, c = 46.3121
    point 30 (1.875e-5)   M = 6641.628, c = 15.6563     M = 6639.311, c = 15.7032
    point 90 (1.29375e-4) M = 30375.492, c = 14.0555    M = 30376.102, c = 14.0738
    Mn at 0.003           33398.76 (c = 13.3832)        33397.38 (c = 13.3946)
  confined rectangle, P = 0 (f'cc = 7.38969 ksi, eps_cc = 0.0104742,
  r = 1.243323, eps_cu = 0.0357870):
    point 1,  phi = 1.25e-6:    M = 308.475 in-kips (EI = 2.46780e8 kip-in2)
    point 20, phi = 3.25e-5:    M = 1818.918 in-kips
    Mn at 0.003 = 7560.69 in-kips (c = 4.5680 in)
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from shaft_strip_integration import EPS0, EPS_CR, FC, ordinary, seg, tension  # noqa: E402  (f'c 4 ksi)

ES, FY = 29000.0, 60.0
EC = 57.0 * math.sqrt(1000.0 * FC)
N = 4000


def clip(e, E, fy):
    return max(-fy, min(fy, E * e))


class Section:
    """Strips (depth below the compression face, {law: area}) and point bars
    (depth, area); `laws` maps a law name to its stress function; bars
    displace the concrete of law `displaced` (None: no displacement);
    `steel` maps the steel parts among the strips' laws to (E, Fy)."""

    def __init__(self, depth, strips, bars, laws, displaced, top_limit, steel=None):
        self.depth, self.strips, self.bars, self.laws = depth, strips, bars, laws
        self.displaced, self.top_limit = displaced, top_limit
        self.steel = steel if steel is not None else {"casing": (ES, 36.0)}

    def forces(self, phi, c):
        cracked = phi * (c - self.depth) < EPS_CR

        def concrete(law, e):
            if e > 0.0:
                return self.laws[law](e)
            t = None if cracked else tension(e)
            return 0.0 if t is None else t

        P = M = 0.0
        for depth, areas in self.strips:
            e = phi * (c - depth)
            arm = self.depth / 2.0 - depth
            for law, a in areas.items():
                s = clip(e, *self.steel[law]) if law in self.steel else concrete(law, e)
                P += s * a
                M += s * a * arm
        for depth, a in self.bars:
            e = phi * (c - depth)
            s = clip(e, ES, FY) - (concrete(self.displaced, e) if self.displaced else 0.0)
            P += s * a
            M += s * a * (self.depth / 2.0 - depth)
        return P, M

    def solve(self, phi, thrust):
        lo, hi = 1e-6, min(1e4 * self.depth, self.top_limit / phi)
        for _ in range(90):
            c = 0.5 * (lo + hi)
            if self.forces(phi, c)[0] > thrust:
                hi = c
            else:
                lo = c
        return c, self.forces(phi, c)[1]

    def at_top_strain(self, eps, thrust):
        lo, hi = 1e-7, 0.01
        for _ in range(60):
            phi = math.sqrt(lo * hi)
            c, M = self.solve(phi, thrust)
            if phi * c > eps:
                hi = phi
            else:
                lo = phi
        return phi, c, M


def shaft_curvature(k):
    """Curvature of point k of a 36 in section: steps of 6.25e-7 to point 39,
    twice that to point 79, eight times beyond."""
    step = 6.25e-7
    return step * (k if k < 40 else 39 + 2 * (k - 39) if k < 80 else 119 + 8 * (k - 79))


def h_core(axis, bf, d, tf, tw):
    """The H as rectangles (lowest y, highest y, width across) about its
    centre, y in the direction of bending: the strong axis has the depth d
    along y (two flanges bf wide, the web between them), the weak axis the
    flange width bf along y (two flanges tf wide side by side, crossed at
    mid-height by the web, which fills the width d between them)."""
    if axis == "strong":
        return [(d / 2 - tf, d / 2, bf), (-d / 2, -d / 2 + tf, bf), (-d / 2 + tf, d / 2 - tf, tw)]
    return [(-bf / 2, bf / 2, 2 * tf), (-tw / 2, tw / 2, d - 2 * tf)]


def filling(e):
    """Concrete filling a pipe core in compression: the parabola continued
    past its peak as far as 2 eps0 (0.0037726 for f'c 4 ksi), crushed
    (0.001 ksi) beyond."""
    if e <= min(0.0038, 2 * EPS0):
        x = e / EPS0
        return FC * (2 * x - x * x)
    return 0.001


def cased_shaft(t=0.5, core=None, pipe=None):
    """The cased shaft above with a casing wall t; `core` is an H (the
    rectangles of h_core) centred in the shaft, its steel 50 ksi, E 29000 ksi,
    displacing the concrete inside the casing; `pipe` = (outside diameter,
    wall, filled) is a pipe core centred in the shaft instead, its steel 36
    ksi, E 29000 ksi, filled with concrete of the law `filling` or empty."""
    D, cover, bar_d = 36.0, 3.0, 1.128
    din = D - 2 * t
    h = D / N
    strips = []
    for i in range(N):
        outer = seg(D, (i + 1) * h) - seg(D, i * h)
        inner = seg(din, (i + 1) * h - t) - seg(din, i * h - t)
        top, bottom = D / 2 - i * h, D / 2 - (i + 1) * h
        steel = sum(w * max(0.0, min(hi, top) - max(lo, bottom)) for lo, hi, w in core or [])
        inside = 0.0
        if pipe:
            dc, tc, filled = pipe
            gap = (D - dc) / 2.0  # depth of the pipe's top below the compression face
            whole = seg(dc, (i + 1) * h - gap) - seg(dc, i * h - gap)
            bore = seg(dc - 2 * tc, (i + 1) * h - gap - tc) - seg(dc - 2 * tc, i * h - gap - tc)
            steel = whole - bore
            inside = bore if filled else 0.0
            strips.append(((i + 0.5) * h, {"concrete": inner - whole, "casing": outer - inner, "core": steel,
                                           "inside": inside}))
        else:
            strips.append(((i + 0.5) * h, {"concrete": inner - steel, "casing": outer - inner, "core": steel}))
    R = (din - bar_d) / 2.0 - cover
    bars = [(D / 2 - R * math.sin(2 * math.pi * k / 12), 1.0) for k in range(12)]
    return Section(D, strips, bars, {"concrete": ordinary, "inside": filling}, "concrete", 0.0038,
                   {"casing": (ES, 36.0), "core": (ES, 36.0 if pipe else 50.0)})


def mander_constants():
    fc, fyh, W, Dp, cover, dh, s, n, nx, ny, As = FC, 60.0, 24.0, 30.0, 2.5, 0.5, 4.0, 2, 3, 4, 10.0
    bc, dc = W + dh - 2 * cover, Dp + dh - 2 * cover
    half = (s - n * dh) / 2.0
    ke = (1 - (2 * (nx + ny) / 6) / nx / ny) * (1 - half / bc) * (1 - half / dc) / (1 - As / (bc * dc))
    rho = n * 0.2 / s * (nx / bc + ny / dc)
    x = 0.5 * fyh * rho * ke / fc
    fcc = fc * (2.254 * math.sqrt(1 + 7.94 * x) - 1.254 - 2 * x)
    eps_cc = 0.002 * (1 + 5 * (fcc / fc - 1))
    r = EC / (EC - fcc / eps_cc)
    eps_cu = 1.4 * rho * fyh * 0.09 / fcc + 0.004
    return fcc, eps_cc, r, eps_cu


def confined_rectangle():
    Dp, W, cover = 30.0, 24.0, 2.5
    fcc, eps_cc, r, eps_cu = mander_constants()

    def mander(e):
        if e > eps_cu:
            return 0.001
        x = e / eps_cc
        return fcc * x * r / (r - 1 + x ** r)

    h = Dp / N
    strips = []
    for i in range(N):
        top, bottom = i * h, (i + 1) * h
        core_h = max(0.0, min(bottom, Dp - cover) - max(top, cover))
        core = core_h * (W - 2 * cover)
        strips.append(((i + 0.5) * h, {"cover": W * h - core, "core": core}))
    y1, y2 = (Dp - 1.128) / 2 - cover, ((Dp - 1.128) / 2 - cover) / 3
    bars = [(Dp / 2 - y, a) for y, a in ((y1, 3.0), (y2, 2.0), (-y2, 2.0), (-y1, 3.0))]
    return Section(Dp, strips, bars, {"cover": ordinary, "core": mander}, None, min(eps_cu, 2 * eps_cc))


if __name__ == "__main__":
    shaft = cased_shaft()
    for k in (1, 30, 60, 90):
        phi = shaft_curvature(k)
        c, M = shaft.solve(phi, 0.0)
        print(f"cased shaft point {k}: phi = {phi:.6e}, M = {M:.3f} in-kips, EI = {M / phi:.6e}, c = {c:.4f} in")
    for thrust in (0.0, 1500.0):
        phi, c, M = shaft.at_top_strain(0.003, thrust)
        print(f"cased shaft P = {thrust}: Mn at 0.003 = {M:.2f} in-kips (c = {c:.4f} in, phi = {phi:.6e})")
    for axis in ("strong", "weak"):
        cored = cased_shaft(0.375, h_core(axis, 10.0, 10.0, 0.5, 0.5))
        for k in (30, 90):
            c, M = cored.solve(shaft_curvature(k), 100.0)
            print(f"cased shaft with H core, {axis} axis, P = 100, point {k}: M = {M:.3f} in-kips, c = {c:.4f} in")
        phi, c, M = cored.at_top_strain(0.003, 100.0)
        print(f"cased shaft with H core, {axis} axis, P = 100: Mn at 0.003 = {M:.2f} in-kips "
              f"(c = {c:.4f} in, phi = {phi:.6e})")
    for filled in (True, False):
        cored = cased_shaft(0.375, pipe=(12.75, 0.5, filled))
        name = "a filled" if filled else "an empty"
        for k in (1, 30, 90):
            c, M = cored.solve(shaft_curvature(k), 100.0)
            print(f"cased shaft with {name} pipe core, P = 100, point {k}: M = {M:.3f} in-kips, c = {c:.4f} in")
        phi, c, M = cored.at_top_strain(0.003, 100.0)
        print(f"cased shaft with {name} pipe core, P = 100: Mn at 0.003 = {M:.2f} in-kips "
              f"(c = {c:.4f} in, phi = {phi:.6e})")
    rect = confined_rectangle()
    print("Mander f'cc, eps_cc, r, eps_cu =", mander_constants())
    for k, phi in ((1, 1.25e-6), (20, (14 + 2 * 6) * 1.25e-6)):
        c, M = rect.solve(phi, 0.0)
        print(f"confined rectangle point {k}: phi = {phi:.6e}, M = {M:.3f} in-kips, EI = {M / phi:.6e}, c = {c:.4f} in")
    phi, c, M = rect.at_top_strain(0.003, 0.0)
    print(f"confined rectangle P = 0: Mn at 0.003 = {M:.2f} in-kips (c = {c:.4f} in, phi = {phi:.6e})")
