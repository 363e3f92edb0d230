#!/usr/bin/env python3
"""Independent strain-compatibility check of the square prestressed pile of
tests/test_hardening_checks.cpp (tests/section_analysis_fixture.h:
Fill_Prestressed_Square_Record).

14 in square, f'c = 6 ksi, eight 0.153 in2 PCI 270 strands of 0.5 in at
(+-4.5, +-4.5), (0, +-4.5), (+-4.5, 0); strand modulus Es = 28000 ksi;
200 kips of prestress with 20 % loss, Pe = 160 kips.  Bending about x: three
strands 2.5 in, two 7.0 in and three 11.5 in above the tension face.

The laws:
  concrete   parabola to f'c at eps0 = 1.7 f'c / Ec (Ec = 57000 sqrt(f'c psi)),
             straight line to 0.85 f'c at 0.0038; no tension (at both states
             below the tension face is either decompressed or cracked);
  strands    PCI 270: 28500 e' for |e'| <= 0.0086, 270 - 0.04 / (|e'| - 0.007)
             beyond, with e' = e + eps_s and the strand prestrain
             eps_s = -Pe / (As Es);
  prestress  the concrete's compression comes from the equilibrium of the
             section (the strain e of a fibre is its whole strain); the
             concrete prestrain eps_c = Pe / (Ac Ec) only shifts the printed
             compression-face strain, so the capacity "at 0.003" is taken
             where the compression-face strain is 0.003 - eps_c.
  strands as the sliced section holds them: each strand's area lies on its
             equivalent circle (diameter sqrt(4 A / pi) = 0.4414 in) measured
             from the top of its 0.5 in nominal circle, so its centroid is
             0.25 - 0.2207 = 0.0293 in above the strand's centre; the strands
             displace the concrete at their level.
For a curvature phi the neutral-axis depth c balances the thrust (zero
axial load, bisection); moments about mid-depth.  Units kips and inches.
Run: python3 tests/data/prestressed_square_strip_integration.py (seconds)

Results with 20000 strips (the numbers the test holds):
  decompression (zero strain at the tension face):
      phi = 2.32852e-5 / in, M = 365.50 in-kips
  capacity at a compression-face strain of 0.003 - eps_c (eps_c = 1.8605e-4):
      M = 1569.31 in-kips (c = 3.7912 in)
  the other convention, 0.003 itself: M = 1583.53 in-kips (0.9 % higher)
"""
import math

D, FC, APS, FPU_LAW_E, ES = 14.0, 6.0, 0.153, 28500.0, 28000.0
EC = 57.0 * math.sqrt(1000.0 * FC)
EPS0 = 1.7 * FC / EC
PE = (1.0 - 0.2) * 200.0
AS = 8 * APS
AC = D * D - AS
EPS_C = PE / (AC * EC)
EPS_S = -PE / (AS * ES)
DE = math.sqrt(4.0 * APS / math.pi)
LIFT = 0.25 - DE / 2.0
# (depth below the compression face, number of strands)
STRANDS = [(D - h - LIFT, n) for h, n in ((2.5, 3), (7.0, 2), (11.5, 3))]
N = 20000


def concrete(e):
    if e <= 0.0:
        return 0.0
    if e <= 0.0038:
        x = e / EPS0
        return FC * (2.0 * x - x * x) if x < 1.0 else FC - 0.15 * FC * (e - EPS0) / (0.0038 - EPS0)
    return 0.001


def strand(e):
    ep = e + EPS_S
    if abs(ep) <= 0.0086:
        return FPU_LAW_E * ep
    return math.copysign(270.0 - 0.04 / (abs(ep) - 0.007), ep)


def force_and_moment(phi, c):
    f = m = 0.0
    dy = D / N
    for i in range(N):
        y = (i + 0.5) * dy
        s = concrete(phi * (c - y))
        f += s * D * dy
        m += s * D * dy * (D / 2.0 - y)
    for y, n in STRANDS:
        e = phi * (c - y)
        s = strand(e) - concrete(e)
        f += s * n * APS
        m += s * n * APS * (D / 2.0 - y)
    return f, m


def bisect(lo, hi, force_of):
    for _ in range(100):
        mid = 0.5 * (lo + hi)
        if force_of(mid) > 0.0:
            hi = mid
        else:
            lo = mid
    return 0.5 * (lo + hi)


def at_top_strain(top):
    c = bisect(0.5, 60.0, lambda c: force_and_moment(top / c, c)[0])
    return c, force_and_moment(top / c, c)[1]


def main():
    phi = bisect(1e-7, 1e-3, lambda p: force_and_moment(p, D)[0])
    print("eps_c = %.5e, eps_s = %.5e" % (EPS_C, EPS_S))
    print("decompression: phi = %.5e / in, M = %.2f in-kips" % (phi, force_and_moment(phi, D)[1]))
    for top in (0.003 - EPS_C, 0.003):
        c, m = at_top_strain(top)
        print("compression-face strain %.6f: M = %.2f in-kips (c = %.4f in)" % (top, m, c))


if __name__ == "__main__":
    main()
