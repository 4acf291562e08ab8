#pragma once
// The four corners of a floor-area figure: their order along the boundary
// and the shape they make (rectangle, trapezoid, general quadrilateral), and
// the points its sign stands on.

#include "kernel/geometry/points.h"

#include <array>
#include <cstdint>

using FourCorners = std::array<Tpointdbl, 4>;

// The corner angles of the figure P1 P2 P3 P4 taken in this order, each 0
// to 180 degrees.
std::array<double, 4> CornerAngles(const FourCorners& p);

// Zyunban_Kakutei: the first of the orders (P1, P2, P3, P4), (P1, P3, P4,
// P2), (P1, P4, P2, P3) whose corner angles sum to 360 within 0.02 degree,
// that is a convex figure in boundary order, either way round. False, the
// corners as they were, when no order does (a concave figure).
bool Zyunban_Kakutei(FourCorners& p);

// Sikaku_Hantei: puts the corners into boundary order and tells the shape:
// 0 rectangle (every corner within 0.005 degree of a right angle), 1
// trapezoid, with `heikou` 0 when P1P2 and P3P4 are parallel and 1 when
// P2P3 and P4P1 are (cross product of the sides within 1e-7), 2 general
// quadrilateral; -1, corners and `heikou` untouched, for a concave figure.
int Sikaku_Hantei(FourCorners& p, uint8_t& heikou);

// The middle of the longest side of the triangle A B C; of two equal
// longest sides AB before BC before AC.
Tpointdbl Tyouhen_Tyuuten(Tpointdbl a, Tpointdbl b, Tpointdbl c);

// The mean of the four corners.
Tpointdbl Zusin4(const FourCorners& p);
