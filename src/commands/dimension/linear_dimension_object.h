#pragma once
// The linear dimension object: turns a chain of measured points into the
// pieces of linear dimensions (extension lines, dimension lines, points or
// arrow wings, value texts), and two points into a single value. It only
// computes; the dimension commands draw the pieces, store them as figures
// and keep the undo journal.
//
// Pieces come in groups, each opened by a marker piece. The chain appends a
// group for every measured point from the third on (the first group holds
// the first point's extension line and the first segment), and the caller
// commits the newest group: the pieces after the last marker.
//
// The object reads the dimension settings (model::SunpoSettei) afresh at
// every computation and never writes them. Coordinates are paper
// millimetres; values shown are paper lengths times the scale given at
// creation.

#include "model/dimension_settings.h"
#include "model/text_style.h"

#include <QString>

#include <cstdint>
#include <vector>

// One piece of a linear dimension.
struct RSundata {
    uint8_t typ = 0; // SundataLine, SundataPoint, SundataValue or SundataMarker
    // Line and point pieces: the pen; value pieces: the text style.
    uint8_t col = 0;
    // Line: start; point: position; value: base point of the text.
    double x1 = 0, y1 = 0;
    // Line: end; value: end of the text's base line.
    double x2 = 0, y2 = 0;
    QString str;     // value pieces: the value text
    double kaku = 0; // value pieces: the text angle

    friend bool operator==(const RSundata&, const RSundata&) = default;
};

inline constexpr uint8_t SundataLine = 0;
inline constexpr uint8_t SundataPoint = 1;
inline constexpr uint8_t SundataValue = 2;
inline constexpr uint8_t SundataMarker = 3;

class TSunpoobj {
public:
    // create: the extension-start reference line (_ax1, _ay1)-(_ax2, _ay2),
    // the dimension reference line (_ax3, _ay3)-(_ax4, _ay4), both taken as
    // infinite lines; the dimension direction _Kaku; the layer-group scale;
    // a copy of the 61 text styles; the pens of lines (_senban) and of end
    // marks (_Tenban) and the style of values (_moziban, above 60 taken as
    // 60).
    TSunpoobj(double _ax1, double _ay1, double _ax2, double _ay2, double _ax3, double _ay3,
              double _ax4, double _ay4, double _Kaku, double _scale,
              const TRRmoziretu2& _MyMoziRetu, uint8_t _senban, uint8_t _Tenban,
              uint8_t _moziban);

    double ax1 = 0, ay1 = 0, ax2 = 0, ay2 = 0; // extension-start reference line
    double ax3 = 0, ay3 = 0, ax4 = 0, ay4 = 0; // dimension reference line
    double bak_x2 = 0, bak_y2 = 0; // dimension-line point of the previous measured point
    double bak_xa = 0, bak_ya = 0; // dimension-line point of the chain's first point
    double Kakudo = 0;             // direction of the dimension, [0, 360)
    double scale = 1;              // value = paper length x scale
    int32_t count = 0;             // measured points since the last cls or clear
    uint8_t Str_No = 0;            // text style of values, 0-60
    uint8_t Seniro_No = 0;         // pen of dimension and extension lines
    uint8_t Teniro_No = 0;         // pen of end points and of the chain's arrow wings
    TRRmoziretu2 MoziRetu{};       // the text styles, to measure values
    // True while the chain holds only its first point: nothing to commit.
    bool ikaime = false;

    // The pieces in the order they were computed.
    const std::vector<RSundata>& ZaSun() const { return FZaSun; }

    // Drops every piece; count := 0.
    void clear();
    // A new chain at the measured point (_x, _y): clear, then sunKeisan.
    void cls(double _x, double _y);
    // Adds the measured point (_x, _y) to the chain; with RuisunHan set,
    // as a cumulative dimension (RuisunKeisan).
    void sunKeisan(double _x, double _y);
    // Appends one group with the value between the two points (and, with
    // AtaiSen 1, its dimension line and end marks); sets Kakudo to the
    // direction from the first point to the second and ikaime := False.
    // count and the chain stay as they were.
    void Sunpouchi(double _x1, double _y1, double _x2, double _y2);
    // The style of values computed from now on (above 60 taken as 60).
    void MozisyuHen(uint8_t _moziban);

private:
    std::vector<RSundata> FZaSun;

    // The wing points of the segment A -> B: at A pointing back from B, at
    // B pointing back from A, each opening YaKakudo either side.
    struct Wings {
        double sx1, sy1, sx2, sy2; // start wings 1 and 2, at A
        double ex1, ey1, ex2, ey2; // end wings 1 and 2, at B
    };

    // The cumulative chain: values measured from the chain's first point;
    // with `ruisun` 1 only the value pieces carry geometry.
    void RuisunKeisan(uint8_t ruisun, double _x, double _y, const RSunpoSettei& s);
    // The wings of the chain and of single values: only with arrows as end
    // marks and a length; false (wings untouched) otherwise.
    bool YaKeisan(Wings& w, double ax, double ay, double bx, double by,
                  const RSunpoSettei& s) const;
    // The wings of the cumulative chain: whatever the end marks, only with
    // a length.
    bool RuisunYaKeisan(Wings& w, double ax, double ay, double bx, double by,
                        const RSunpoSettei& s) const;

    const Rmoziretu2& ValueStyle() const;
    // The value of the segment A -> B, centred above it in the direction
    // Kakudo.
    void CentredValue(double ax, double ay, double bx, double by, const RSunpoSettei& s);
    // The first point of a chain, on the dimension line at (bx, by): the
    // marker of the first group, the origin of cumulative values.
    void BeginChain(double bx, double by);
    void Append(uint8_t typ, uint8_t col, double x1, double y1, double x2, double y2);
};
