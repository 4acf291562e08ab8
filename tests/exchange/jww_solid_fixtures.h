#pragma once
// A peer's plan with solids, for the tests of the JWW solids and of solids
// through DXF.

#include "jww_drawing_fixtures.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace jwwdraw {

inline constexpr uint32_t SolidGrey = 0x808080;

struct Corner {
    double x, y;
};

inline CDataSolid Solid(Corner a, Corner b, Corner c, Corner d, CData h = Head())
{
    CDataSolid s;
    s.Root = h;
    s.m_start_x = a.x;
    s.m_start_y = a.y;
    s.m_end_x = b.x;
    s.m_end_y = b.y;
    s.m_DPoint2_x = c.x;
    s.m_DPoint2_y = c.y;
    s.m_DPoint3_x = d.x;
    s.m_DPoint3_y = d.y;
    return s;
}

// A peer's apartment plan in small: a grey wall fill of its own colour (a
// quadrilateral with its corners round the outline), a triangle of pen 3
// (its last corner repeated), a quadrilateral of pen 5 with its corners
// given zig-zag, a wall line over them, and a block of one solid placed
// twice as large and turned a quarter.
inline JwwDocument SolidPlan()
{
    JwwDocument doc = NewDoc();
    CData wall = Head(JwwSolidOwnColourPen, 1, 1, 3);
    wall.m_nPenWidth = 2;
    doc.JwwSolid.push_back(Solid({0, 0}, {100, 0}, {100, 12}, {0, 12}, wall));
    doc.JwwSolid.back().m_Color = SolidGrey;
    doc.JwwSolid.push_back(Solid({10, 20}, {30, 20}, {20, 40}, {20, 40}, Head(3, 1, 0, 2)));
    doc.JwwSolid.push_back(Solid({50, 20}, {70, 20}, {50, 30}, {70, 30}, Head(5, 2, 4, 5)));
    doc.JwwSen.push_back(Sen(0, 12, 100, 12));
    Define(doc, 1, 1);
    CDataSolid inBlock = Solid({0, 0}, {10, 0}, {10, 5}, {0, 5}, Head(4));
    doc.JwwBlockList.AddDataListSolid(inBlock);
    doc.JwwBlock.push_back(Insert(1, -50, -50, 2, 2, 90, Head(1, 1, 2, 7)));
    return doc;
}

// A JWW file's bytes opened into `d`.
inline void OpenBytes(const QByteArray& bytes, Drawing& d)
{
    QString why;
    ASSERT_TRUE(OpenJwwBytes(bytes, d.target(), {}, &why)) << why.toStdString();
}

} // namespace jwwdraw
