#pragma once
// TZukeiDraw: draws one figure into one cell of a thumbnail grid. The figure
// is a library figure (the figure browsers keep one renderer per visible
// cell) or the content of one layer group or one layer of the current
// drawing (the group and layer display dialog keeps one per group or layer).
// The renderer holds its own copy of the elements and their texts, a colour
// table, its own 61 text styles and 15 paper sizes (thumbnails never use the
// drawing's), the fit of the figure into the cell and the mapping from world
// millimetres to device pixels.
//
// A group or layer cell:
//     TZukeiDraw d(pixelsPerInch);
//     d.irocopy(canvas.Pen_color);
//     for each figure of the group:  d.GL_Add(rec);  and for a text
//                                    d.JwkStrList.append(its string);
//     d.FFPapa_No = paper;  d.bai_kei(0.98);
// and at every paint of the cell: Sa_width, Sa_Height := the cell size,
// bai_kei(0.98), then Drawit2 (GDI) or Drawit2d (Direct2D).
// A library figure cell: Add(elements), the texts into JwkStrList, then at
// every paint Ldbai_keisan(extent) and Drawit, Drawitd or Drawit1d.
//
// Everything here belongs to the thread that drew the cell; a renderer
// draws one figure at a time (the Direct2D dash walker and the character
// transform are its own fields).
//
// Fields keep their established names; they are public so that the passes,
// the primitives and their tests can reach the state the fit leaves.

#include "canvas/text/text_preprocessor.h"
#include "figures/thumbnail_surface.h"
#include "model/document_settings.h"
#include "model/rdata.h"
#include "model/text_style.h"
#include "platform/gdi_canvas.h"

#include <QRect>
#include <QStringList>

#include <array>
#include <cstdint>
#include <span>
#include <vector>

class TZukeiDraw {
public:
    // Create. `pixelsPerInch` is the screen's, taken once.
    explicit TZukeiDraw(double pixelsPerInch = 96.0);
    ~TZukeiDraw(); // Destroy
    TZukeiDraw(const TZukeiDraw&) = delete;
    TZukeiDraw& operator=(const TZukeiDraw&) = delete;

    // ---- The fit and the tables ----
    double bairitu = 0; // cell millimetres per world millimetre
    double mm = 0;      // device pixels per millimetre
    TRRmoziretu2 MyMoziRetu2{};      // styles 0-60 (Syoki_set)
    std::array<uint8_t, TextStyleCount> Myitaric{};
    RkobetuFont kobetuFont2;         // fontname 1-5 for a text's own font number
    std::array<TColor, PenCount> Pen_color{}; // by pen number (irocopy)
    TRRpapa papa{};                  // paper sizes, 5-7 empty
    double cadbox_width = 0, cadbox_height = 0; // the cell in millimetres
    uint8_t FMozi_No = 2;
    double center_x = 0, center_y = 0;
    QRect Zu_Rect;                   // the cell on the device; its top-left offsets the mapping
    TMoziViewobj MyMoziView;         // the text preprocessor of the figure passes
    // The Direct2D dash walker of an arc.
    uint8_t ptyp = 0;
    uint16_t Cnt = 0;
    uint8_t ppitch_a1 = 0, paki = 0, ppitch_b1 = 0, ppitch_c1 = 0;
    std::array<char16_t, 8> tate_s{}; // turned in vertical text (first seven consulted)
    // Dash, dot 1, dot 2, gap in pixels of line types 1-9 (row 0 is type 1).
    std::array<std::array<int32_t, 4>, 9> Senpitch{};

    uint8_t FFPapa_No = 3; // the paper bai_kei fits
    double Left_x = 0, Left_y = 0, Right_x = 0, Right_y = 0; // the view window
    double Sa_width = 640, Sa_Height = 480; // the cell in device pixels
    QStringList JwkStrList; // the texts; a text element's `s` indexes it
    int32_t All_Kazu = 0;   // number of elements
    std::vector<Rdata> Zukei_Data;

    // ---- Filling ----
    // Replaces the elements by a copy of `data` and empties the texts.
    void Add(std::span<const Rdata> data);
    // Appends a line, text or circle-family record that is at least 20
    // world units large (a line's length, a text's base line, a circle's
    // box diagonal); any other record is ignored. The texts are the caller's.
    void GL_Add(const Rdata& _GL_Data);
    // The pen colours 1 .. size - 1 (black shows white); entry 0 is white
    // and entry 11 red whatever is given. More than 257 colours: RangeError,
    // and nothing is copied.
    void irocopy(std::span<const TColor> ccol);

    // ---- Fitting and mapping ----
    // Fits paper FFPapa_No centred into the cell, scaled by G_little. A paper
    // number without a size (5-7) or above 14 fits the A3 sheet.
    void bai_kei(double G_little);
    // Fits the world box (x1, y1) upper left - (x2, y2) lower right into the
    // cell, touching its tighter side; zoom at most 1000. A box thinner than
    // 0.001 either way changes nothing but the cell size.
    void Ldbai_keisan(double x1, double y1, double x2, double y2);
    // Device pixel of a world coordinate, saturated to the int range.
    int Gamen_x(double x) const;
    int Gamen_y(double y) const;

    // ---- Visibility (world coordinates against the view window) ----
    // The segment has an end inside the window or crosses one of its edges.
    bool SegmentShows(double x1, double y1, double x2, double y2) const;
    // The point lies in the window, edges included.
    bool PointShows(double x, double y) const;
    // Whether a circle, arc or ellipse is to be drawn.
    bool EnHyozi_Hantei(const Rdata& en) const;

    // ---- Drawing passes ----
    // Figure thumbnails: HenkeiHozyo 1 shows the auxiliary lines (type 9,
    // pen 10) of deformable figures solid red.
    void Drawit(platform::GdiCanvas& DrawCanvas, const QRect& Rect, uint8_t HenkeiHozyo);
    void Drawitd(platform::Direct2DCanvas& DrawCanvas, const QRect& Rect, uint8_t HenkeiHozyo);
    // Group and layer thumbnails: GL 0 lets a text's own sizes replace its
    // style's for this text and every later one of the style.
    void Drawit2(platform::GdiCanvas& DrawCanvas, const QRect& Rect, uint8_t GL);
    void Drawit1d(platform::Direct2DCanvas& DrawCanvas, const QRect& Rect, uint8_t GL);
    // The group and layer cell on Direct2D: nothing at all when `index` (the
    // cell's occupancy) is 0; only elements of group `glp`, at most those at
    // indices 0 to 500000. `lay` is not used.
    void Drawit2d(platform::Direct2DCanvas& DrawCanvas, int index, int glp, int lay,
                  const QRect& Rect, uint8_t GL);
    // The same passes on any surface.
    void Drawit(figures::ThumbnailSurface& s, const QRect& Rect, uint8_t HenkeiHozyo);
    void Drawitd(figures::ThumbnailSurface& s, const QRect& Rect, uint8_t HenkeiHozyo);
    void Drawit2(figures::ThumbnailSurface& s, const QRect& Rect, uint8_t GL);
    void Drawit1d(figures::ThumbnailSurface& s, const QRect& Rect, uint8_t GL);
    void Drawit2d(figures::ThumbnailSurface& s, int index, int glp, int lay, const QRect& Rect,
                  uint8_t GL);

    // ---- Primitives (world coordinates unless named pixel) ----
    void SenTod(figures::ThumbnailSurface& s, double x1, double y1, double x2, double y2);
    // The segment clipped to the view window, with its line type; nothing
    // when it misses the window.
    void SenTos(uint8_t typ, figures::ThumbnailSurface& s, double x1, double y1, double x2,
                double y2);
    // Pixel segment with line type typ (types 2-10 dashed, others solid).
    void SenTypeDraw(int x1, int y1, int x2, int y2, uint8_t typ, figures::ThumbnailSurface& s);
    // GDI arcs: solid (types 0 and 1) as a polyline, other types as dots.
    void Arcd(uint8_t typ, figures::ThumbnailSurface& s, double ex1, double ey1, double r,
              double henpei, double kaisikaku, double syurokaku, double katamuki);
    void Arcd_Jissen(figures::ThumbnailSurface& s, double ex1, double ey1, double r,
                     double henpei, double kaisikaku, double syurokaku, double katamuki);
    // Direct2D arc: types 1, 10 and 20 solid, 2-9 through the dash walker,
    // every other type nothing. Always false.
    bool Arcd2d(uint8_t typ, figures::ThumbnailSurface& s, double ex1, double ey1, double r,
                double henpei, double kaisikaku, double syurokaku, double katamuki);
    // A full solid circle as one ellipse; true when drawn.
    bool EnEllipse2d(uint8_t typ, figures::ThumbnailSurface& s, double ex1, double ey1, double r,
                     double henpei, double kaisikaku, double syurokaku);
    void ArcSenType2d(int x1, int y1, int x2, int y2, figures::ThumbnailSurface& s);
    void Ellipsed(figures::ThumbnailSurface& s, double x1, double y1, double x2, double y2);
    // A point as a filled dot of 0.6 cell millimetres; nothing at zoom 0.25
    // and below.
    void Tend(uint8_t col, figures::ThumbnailSurface& s, double x, double y);
    // The outline box of a text: a band of width w left of the base line.
    void HabaSenBox(figures::ThumbnailSurface& s, double x1, double y1, double x2, double y2,
                    double w, double kakudo);
    // Text elements: Mozi in the figure passes on GDI, Mozi2 in the group
    // and layer pass on GDI, Mozi2d in every Direct2D pass. Mode 10 draws
    // the outline box instead of the letters.
    void Mozi(figures::ThumbnailSurface& s, int32_t sNo, uint8_t y_t, double mx1, double my1,
              double mx2, double my2, double kakudo, uint8_t no, uint8_t mode);
    void Mozi2(figures::ThumbnailSurface& s, int32_t sNo, uint8_t y_t, double mx1, double my1,
               double mx2, double my2, double kakudo, uint8_t no, uint8_t mode);
    void Mozi2d(figures::ThumbnailSurface& s, int32_t sNo, uint8_t y_t, double mx1, double my1,
                double mx2, double my2, double kakudo, uint8_t no, uint8_t mode);

    // The pixel pattern of a line type for the straight lines and the GDI
    // arc: dash, gap, dot 1, dot 2; all 0 for a solid type.
    struct LinePattern {
        int dash = 0, gap = 0, dot1 = 0, dot2 = 0;
        bool solid() const { return dash == 0; }
    };
    LinePattern StraightPattern(uint8_t typ) const;

private:
    void Syoki_set();
    // The pass of the four designs; see the .cpp.
    struct PassRules;
    void RunPass(figures::ThumbnailSurface& s, const QRect& Rect, const PassRules& rules,
                 uint8_t flag);
    void ArcTenType2d(int x, int y, int ax, int ay, int bx, int by, figures::ThumbnailSurface& s);
    // Whether the text falls back to its outline box; the style's half
    // character width in pixels against `limit`.
    // Mozi2 and Mozi2d: the outline box when too small, else the letters.
    void GroupText(figures::ThumbnailSurface& s, int32_t sNo, uint8_t y_t, double mx1,
                   double my1, double mx2, double my2, double kakudo, uint8_t no, uint8_t mode,
                   bool direct2D);
    bool TextAsBox(int32_t sNo, const Rmoziretu2& style, uint8_t mode, double limit) const;
    void TextBox(figures::ThumbnailSurface& s, const Rmoziretu2& style, double mx1, double my1,
                 double mx2, double my2, double w, double kakudo);
    void TextByCharacters(figures::ThumbnailSurface& s, int32_t sNo, uint8_t y_t, double mx1,
                          double my1, double kakudo, const Rmoziretu2& style, bool direct2D);
    // The per-text size rule of the group and layer passes; false when the
    // sizes do not fit the style's fields (the text is then skipped).
    bool ApplyOwnTextSizes(const Rdata& rec);
};
