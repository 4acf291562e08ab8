#pragma once
// The reader of line-symbol definition texts: one symbol of a numbered
// collection into figure records, for the line-symbol browser's previews.
//
// A definition text is a title row ("#..."), a count row, then the symbols,
// each opened by a separator row (one holding "99" within its first four
// characters) and a name row; its rows are lines, arcs (holding an "e"),
// labels (holding a double quote) and points (holding "30000"), tokens cut
// at single spaces. Line and arc rows may join the frame of the label before
// them through the point codes 300-328. Nothing is ever refused: unreadable
// numbers take their defaults, and a symbol the text does not hold builds
// nothing. Coordinates are used as written.
//
//     TSenkigouobj s(1);
//     s.MoziRetu = box.FMyMoziRetu;          // style 3 measures the labels
//     s.Senkiview(lines, number, 0, 1, 1, 0);
//     s.TSenkiData, s.StrData(), s.Meisyou() ...

#include "kernel/geometry/points.h"
#include "model/rdata.h"
#include "model/text_style.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <vector>

class TSenkigouobj {
public:
    explicit TSenkigouobj(double _Scale) : Scale(_Scale) {}

    // Builds symbol `_outban` of `MyText` (one row per line of the file):
    // TSenkiData, kazu, StrData, Meisyou, Sizikaisu, BaiSyori and Bpoint,
    // along the way Sousu and ZenMeisyou. The view flag and the three
    // factors are kept for the callers' sake; they change nothing of the
    // build.
    void Senkiview(const QStringList& MyText, uint8_t _outban, uint8_t _viewhan, double _bx,
                   double _by, double _kaku);

    int32_t Sousu() const { return FSousu; }
    int32_t Sizikaisu() const { return FSizikaisu; }
    int32_t BaiSyori() const { return FBaiSyori; }
    const QStringList& StrData() const { return FStrData; }
    const QString& ZenMeisyou() const { return FZenMeisyou; }
    const QString& Meisyou() const { return FMeisyou; }

    int32_t kazu = 0;           // records built
    int32_t count9 = 0;         // separators passed
    double Scale = 1;
    uint8_t Zu_typ = 0;         // kind of the current row: 0 line, 1 arc, 2 text, 3 point, 10 name
    Tpointdbl Bpoint{};         // the values of the last scale row
    std::array<Tpointdbl, 9> Mpoint{}; // the anchor points of the last label
    uint8_t Hazime = 0;         // 0 before the title, 1 after it, 2 after the count row
    bool Ato999 = false;        // a separator passed, its name row still due
    std::array<QString, 17> Y_token;
    TRRmoziretu2 MoziRetu{};    // style 3 measures the labels
    std::vector<Rdata> TSenkiData;

private:
    // The box of the label text record `r` (its angle and anchor code set)
    // laid out on P, and its nine anchor points into Mpoint.
    void MoziWaku(Rdata& r, const QString& label, Tpointdbl p, uint8_t anchor);
    // The records of the current row, by its kind.
    void LineRow();
    void ArcRow();
    void PointRow();
    void TextRow(const QString& row);
    void Add(const Rdata& r);

    int32_t FSousu = 0;
    int32_t FSizikaisu = 0;
    int32_t FBaiSyori = 0;
    QStringList FStrData;
    QString FZenMeisyou;
    QString FMeisyou;
};
