#pragma once
// The drawing of a bolted splice of a steel H member in one of four views:
// the side view (flanges and web seen from the side), the flange plan (a
// flange seen from above), the end section (the H section with its plates)
// and the text list (three lines naming the section, plates and bolts).
// Lengths are real millimetres around an origin (x0, y0): x runs along the
// member with the joint at x0, y points up. The base point puts the origin at the bottom,
// the middle or the top of the section (of the flange in the plan).
//
// The figures go to a SpliceSink: the splice dialog's preview canvas, or the
// figure buffer the output hands to the drawing's placement.
//
//     SpliceBufferSink sink(buf);
//     SpliceFigure f(data, styles, sink);
//     f.Tugiteita_Sakuga(0, 1, 0, 0, lay);

#include "members/splice_data.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

class FigureBuffer;
class TcadBox;

// Where the splice's figures go. Pens and line types are the drawing's;
// the layer is the one the output asked for (a preview has its own).
class SpliceSink {
public:
    virtual ~SpliceSink() = default;
    virtual void Line(uint8_t typ, uint8_t col, double x1, double y1, double x2, double y2,
                      uint8_t lay) = 0;
    // A circular arc, angles in degrees; 0 to 0 is the full circle.
    virtual void Arc(uint8_t typ, uint8_t col, double x, double y, double r, double kaisikaku,
                     double syurokaku, uint8_t lay) = 0;
    // A horizontal text whose base line starts at (x, y), in text style `style`.
    virtual void Text(const QString& text, double x, double y, uint8_t style, uint8_t lay) = 0;
};

// Into the figure buffer (divided by its scale there).
class SpliceBufferSink : public SpliceSink {
public:
    explicit SpliceBufferSink(FigureBuffer& buf) : buf_(buf) {}
    void Line(uint8_t typ, uint8_t col, double x1, double y1, double x2, double y2,
              uint8_t lay) override;
    void Arc(uint8_t typ, uint8_t col, double x, double y, double r, double kaisikaku,
             double syurokaku, uint8_t lay) override;
    void Text(const QString& text, double x, double y, uint8_t style, uint8_t lay) override;

private:
    FigureBuffer& buf_;
};

// Onto a preview canvas through its appenders, which divide by the scale
// of its write group and put everything on its write layer.
class SplicePreviewSink : public SpliceSink {
public:
    explicit SplicePreviewSink(TcadBox& box) : box_(box) {}
    void Line(uint8_t typ, uint8_t col, double x1, double y1, double x2, double y2,
              uint8_t lay) override;
    void Arc(uint8_t typ, uint8_t col, double x, double y, double r, double kaisikaku,
             double syurokaku, uint8_t lay) override;
    void Text(const QString& text, double x, double y, uint8_t style, uint8_t lay) override;

private:
    // The first figure begins the preview's operation, the others join it.
    uint8_t next() { return started_ ? 1 : (started_ = true, 0); }
    TcadBox& box_;
    bool started_ = false;
};

// Pens and line types of the drawing, and the gap between the member ends.
struct SpliceStyles {
    uint8_t bozai_col = 1, bozai_typ = 1, bozaiu_typ = 2;    // the member: pen, visible, hidden
    uint8_t tugite_col = 1, tugite_typ = 1, tugiteu_typ = 2; // plates and bolts
    double bozai_aki = 10;
};

// The views.
enum SpliceView : int { SpliceSide = 0, SpliceFlangePlan = 1, SpliceEndSection = 2, SpliceTextList = 3 };

class SpliceFigure {
public:
    SpliceFigure(const Rtugutedata& d, const SpliceStyles& s, SpliceSink& sink);

    // Plates and bolts of a view (0-2) around (x0, y0) with base point
    // `kiten` (0 bottom, 1 middle, 2 top; others clamped to these).
    void Tugiteita_Sakuga(int view, int kiten, double x0, double y0, uint8_t lay);
    // One plate: shapes 0-3 leave out the side against the member (0 above
    // Y, 1 below, 2 left of X, 3 right of it), shape 4 is a closed
    // rectangle of height H centred on (X, Y).
    void Ita_Sakuga(int shape, uint8_t col, uint8_t typ, double X, double Y, double W, double T,
                    double H);
    // A group of bolts (layouts 0-8) on the y values A and B the view gives.
    void Bolt_Haiti(int layout, uint8_t col, uint8_t typ, double B, double A, uint8_t ucol,
                    uint8_t utyp);
    // One bolt mark (0-5) at x = Q, y = P.
    void Bolt_Sakuga(int mark, uint8_t col, uint8_t typ, double Q, double P, uint8_t ucol,
                     uint8_t utyp);
    // The member lines of a view (0-2). `bozai` false leaves out all but the
    // two member-end lines of the side view and the flange plan, and the
    // whole section outline of the end section. On either sink: the preview's
    // Bozai_Preview is also the output's member lines.
    void Bozai_Preview(int view, int kiten, double x0, double y0, uint8_t lay, bool bozai = true);
    // The H-section outline of the end section (twelve lines, then the
    // four fillet arcs when r is at least 0.0001). Dan_Copydata too: the
    // buffer sink makes it the output's outline.
    void Dan_Preview(int kiten, uint8_t col, double x0, double y0, uint8_t typ, uint8_t lay);
    // The three texts naming section, plates and bolts, 5·s apart downwards
    // from (x, y).
    void Siyou_Sakuga(uint8_t style, double x, double y, double s, uint8_t lay);

private:
    // The section's bottom and top for a base point.
    void Heights(int view, int kiten, double y0);
    void L(uint8_t typ, uint8_t col, double x1, double y1, double x2, double y2)
    {
        sink_.Line(typ, col, x1, y1, x2, y2, lay_);
    }

    const Rtugutedata& d_;
    const SpliceStyles& s_;
    SpliceSink& sink_;
    double x0_ = 0;
    double yb_ = 0, yt_ = 0;
    uint8_t lay_ = 0;
};

// The three texts of the text list.
std::array<QString, 3> Siyou_Mozi(const Rtugutedata& d);

// The whole figure of a view into the figure buffer around (0, 0): plates,
// bolts and member lines in `zukei_lay`, or the text list in `mozi_lay`
// with text style `mozi_no`; `bozai` as Bozai_Preview.
void Tugite_Copydata(FigureBuffer& buf, const Rtugutedata& d, const SpliceStyles& s, int view,
                     int kiten, uint8_t zukei_lay, uint8_t mozi_lay, uint8_t mozi_no, bool bozai);
