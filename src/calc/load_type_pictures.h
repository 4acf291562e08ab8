#pragma once
// The small pictures beside the load grids of the calculators: the member,
// the span, the shape of the load, the names of the two input values and,
// for the cantilevers, the fixed end. Drawn in picture units scaled to the
// width of the box (a fortieth of it), so the box's height plays no part.
//
//     QPainter p(&image);
//     p.fillRect(image.rect(), Qt::white); // the caller clears the box
//     calc::DrawLoadTypePicture(p, image.width(), 4, calc::LoadPictureSet::Beam);

#include <QColor>
#include <QString>

class QPainter;

namespace calc {

// The three sets: the secondary beam and the C, Mo, Q table draw a
// horizontal beam and know the types 1-7 and 10-12 (they differ only in
// the spelling of the DATA1 labels); the stud draws a vertical member and
// knows the types 1-7.
enum class LoadPictureSet { Beam, Table, Stud };

// The picture of `type`; a type without a picture draws nothing. Lines are
// black; texts take `textColor` in the painter's current font.
void DrawLoadTypePicture(QPainter& canvas, int boxWidth, int type, LoadPictureSet set,
                         QColor textColor = Qt::black);

// The common part: the member, its span dimension and the texts.
void DrawLoadFrame(QPainter& canvas, int boxWidth, LoadPictureSet set, const QString& title,
                   const QString& data1, const QString& data2, QColor textColor = Qt::black);

// The arrow of one point load at `p` (the x of a beam, the y of a stud).
void DrawPointLoadArrow(QPainter& canvas, int boxWidth, LoadPictureSet set, double p);

// One line in picture units, each end scaled and rounded to the nearest
// pixel (halves to even), with the painter's pen.
void DrawScaledLine(QPainter& canvas, int boxWidth, double x1, double y1, double x2, double y2);

} // namespace calc
