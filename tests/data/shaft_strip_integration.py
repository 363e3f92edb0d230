#!/usr/bin/env python3
"""Independent strain-compatibility check of the drilled shafts of the section
report tests (tests/test_section_reports.cpp, tests/test_elastoplastic_curve.cpp).

The circle of diameter D is cut into N horizontal strips whose areas are exact
differences of circular segments; a confined shaft splits each strip into the
confined core (a circle of diameter D - 2 cover) and the cover.  The laws:
  ordinary concrete   parabola to f'c at eps0 = 1.7 f'c / Ec (Ec = 57000
                      sqrt(f'c psi)), straight line to 0.85 f'c at 0.0038;
  tension             the mirrored parabola down to the modulus of rupture
                      fr = 7.5 sqrt(f'c psi), zero once a fibre has passed it;
  confined core       Mander: f'cc x r / (r - 1 + x^r), x = eps / eps_cc;
  bars                points at their centres, elastic-perfectly plastic,
                      displacing no concrete (as the sliced section does).
For a curvature phi the neutral-axis depth c balances the thrust (bisection);
the moment is taken about the centre of the circle.  Units kips and inches.
Run: python3 tests/data/shaft_strip_integration.py  (about half a minute)

Results with 4000 strips (the numbers the tests hold):
  confined P = 0:       Mn at 0.003 = 9791.27 in-kips (c = 7.3334 in)
  confined P = 1500:    Mn at 0.003 = 19752.81 in-kips (c = 18.1959 in)
  confined, phi = 6.25e-7 (first point): EI = 3.72253e8 kip-in2
  confined cracking:    M = 2389.92 in-kips at phi = 6.520358e-6
  unconfined P = 0:     Mn at 0.003 = 9807.84 in-kips (bars displacing no concrete)
  unconfined cracking:  M = 2427.11 in-kips at phi = 6.409462e-6
"""
import math

D, COVER, FC, FY, ES = 36.0, 3.0, 4.0, 60.0, 29000.0
BAR_R = (36.0 - 1.128) / 2.0 - 3.0
BARS = [(BAR_R * math.sin(2 * math.pi * k / 12), 1.0) for k in range(12)]  # (y, area)
EC = 57.0 * math.sqrt(1000.0 * FC)
EPS0 = 1.7 * FC / EC
FR = -7.5 * math.sqrt(1000.0 * FC) / 1000.0
EPS_CR = -(1.0 - math.sqrt(1.0 + FR / FC)) * EPS0
# Mander values of the #4 spiral at 3 in (see tests/test_section_materials.cpp).
FCC, EPS_CC, R_M, EPS_CU = 5.542949958404419, 0.005857374896011048, 1.3559364009101489, 0.015924762292958645

N = 4000


def seg(d, h):
    """Area of the part of a circle of diameter d within depth h of its top."""
    r = d / 2.0
    h = min(max(h, 0.0), d)
    return r * r * math.acos((r - h) / r) - (r - h) * math.sqrt(max(0.0, 2 * r * h - h * h))


def strips(confined):
    t = D / N
    out = []
    for i in range(N):
        a = seg(D, (i + 1) * t) - seg(D, i * t)
        core = 0.0
        if confined:
            dc = D - 2 * COVER
            core = seg(dc, (i + 1) * t - COVER) - seg(dc, i * t - COVER)
        out.append(((i + 0.5) * t, a - core, core))  # depth below the top, cover/ordinary, core
    return out


def ordinary(e):
    if e > 0.0038:
        return 0.001
    x = e / EPS0
    if x < 1:
        return FC * (2 * x - x * x)
    return FC - 0.15 * FC * (e - EPS0) / (0.0038 - EPS0)


def tension(e):
    x = abs(e) / EPS0
    t = -FC * (2 * x - x * x)
    return None if t < FR else t  # None: cracked


def mander(e):
    if e > EPS_CU:
        return 0.001
    x = e / EPS_CC
    return FCC * x * R_M / (R_M - 1 + x ** R_M)


def forces(phi, c, confined, s, uncracked=False):
    P = M = 0.0
    # Once the extreme tension fibre passes the cracking strain the concrete
    # carries no tension (the uncracked branch keeps it up to that strain).
    cracked = not uncracked and phi * (c - D) < EPS_CR
    for depth, a, core in s:
        e = phi * (c - depth)
        y = D / 2 - depth
        if e > 0:
            st = ordinary(e) * a + (mander(e) * core if confined else 0.0)
        else:
            t = None if cracked else tension(e)
            st = 0.0 if t is None else t * (a + core)
        P += st
        M += st * y
    for y, area in BARS:
        e = phi * (c - (D / 2 - y))
        f = max(-FY, min(FY, ES * e)) * area
        P += f
        M += f * y
    return P, M


def solve(phi, thrust, confined, s, uncracked=False):
    # Depths beyond the one that puts the compression face at 0.0038 would
    # crush the concrete: the neutral axis lies above it.
    lo, hi = 1e-6, min(1e4 * D, 0.0038 / phi)
    for _ in range(90):
        c = 0.5 * (lo + hi)
        P, M = forces(phi, c, confined, s, uncracked)
        if P > thrust:
            hi = c
        else:
            lo = c
    return c, M


def at_top_strain(eps, thrust, confined, s):
    """Moment with the compression face at strain eps (phi found by bisection)."""
    lo, hi = 1e-7, 0.01
    for _ in range(60):
        phi = math.sqrt(lo * hi)
        c, M = solve(phi, thrust, confined, s)
        if phi * c > eps:
            hi = phi
        else:
            lo = phi
    return phi, c, M


if __name__ == "__main__":
    for confined in (False, True):
        s = strips(confined)
        name = "confined" if confined else "unconfined"
        for thrust in (0.0, 1500.0):
            phi, c, M = at_top_strain(0.003, thrust, confined, s)
            print(f"{name} P = {thrust}: Mn at 0.003 = {M:.2f} in-kips (c = {c:.4f} in, phi = {phi:.6e})")
        c, M = solve(6.25e-7, 0.0, confined, s)
        print(f"{name} first point phi = 6.25e-7: EI = {M / 6.25e-7:.5e} kip-in2")
        # Cracking: the uncracked section with its extreme tension fibre at
        # the cracking strain.
        lo, hi = 1e-7, 1e-4
        for _ in range(60):
            phi = 0.5 * (lo + hi)
            c, M = solve(phi, 0.0, confined, s, uncracked=True)
            if phi * (c - D) < EPS_CR:
                hi = phi
            else:
                lo = phi
        c, M = solve(lo, 0.0, confined, s, uncracked=True)
        print(f"{name} cracking moment = {M:.2f} in-kips at phi = {lo:.6e} (c = {c:.4f} in)")
