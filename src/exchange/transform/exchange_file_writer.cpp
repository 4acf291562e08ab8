/*
 * Turns a drawing's settings, picked points and figures into text records and saves them as one
 * file for an external batch program. G_Write drives the work: it fixes the scale and origin,
 * refills FFileList through the small record writers and hands the lines to platform::TextFile.
 * Point and figure records convert their coordinates through X and Y, so s_, ox_ and oy_ must be
 * set before any of them is written. Position in the list carries meaning, because an attribute
 * record holds for the figures after it until the next one of its kind.
 */
#include "exchange/transform/exchange_file_writer.h"

#include "kernel/format.h"
#include "model/rdata.h"
#include "platform/text_file.h"

#include <algorithm>
#include <cmath>

namespace transform {

namespace {

QString G(double v) { return FloatToStrG(v); }

// Values joined by single blanks.
QString Joined(std::initializer_list<double> values)
{
    QStringList parts;
    for (double v : values)
        parts.append(G(v));
    return parts.join(u' ');
}

} // namespace

QString ExchangeFolder(const QString& _Fpath)
{
    // An empty folder stays empty, so the file name appended to it remains a relative path; adding
    // "/" would point at the root directory.
    if (_Fpath.isEmpty() || _Fpath.endsWith(u'/'))
        return _Fpath;
    return _Fpath + u'/';
}

TGaiwrite::TGaiwrite(const QString& _Fpath)
    : FilePath(ExchangeFolder(_Fpath)), Filename(QString::fromUtf16(ExchangeFileName))
{
}

TGaiwrite::~TGaiwrite() = default;

void TGaiwrite::hk_Write(double kaku) { FFileList.append(QStringLiteral("hk ") + G(kaku)); }

void TGaiwrite::hs_Write(const std::array<double, 16>& scales)
{
    QStringList parts{QStringLiteral("hs")};
    for (double v : scales)
        parts.append(G(v));
    FFileList.append(parts.join(u' '));
}

void TGaiwrite::hc_Write(const TRRmoziretu2& styles)
{
    QStringList w{QStringLiteral("hcw")}, h{QStringLiteral("hch")}, d{QStringLiteral("hcd")};
    // Styles count from 1, so index 0 is left out. Each size is written as a tenth of the stored
    // value: a Haba of 25 goes out as 2.5.
    for (int i = 1; i <= 10; ++i) {
        w.append(G(styles[i].Haba * 0.1));
        h.append(G(styles[i].takasa * 0.1));
        d.append(G(styles[i].Pitch * 0.1));
    }
    FFileList.append(w.join(u' '));
    FFileList.append(h.join(u' '));
    FFileList.append(d.join(u' '));
    QString c = QStringLiteral("hcc");
    // These ten values are fixed and do not come from the styles. Each is padded to seven columns,
    // so a single digit follows six blanks.
    for (int v : {1, 1, 2, 2, 3, 3, 4, 4, 5, 5})
        c += G(v).rightJustified(7);
    FFileList.append(c);
}

void TGaiwrite::hn_Write(const TpointDblDbl& hani)
{
    // The rectangle is only scaled; the origin is not subtracted as X and Y would do.
    FFileList.append(QStringLiteral("hn ") + Joined({hani.x1 * s_, hani.y1 * s_, hani.x2 * s_, hani.y2 * s_}));
}

void TGaiwrite::hp_Write(int32_t no, double x, double y, uint8_t karisen)
{
    // The pick kind selects the mark after the slot number: slot 1 with karisen 2 starts "hp1ln
    // ", and a kind other than 1 to 3 leaves only blanks before the coordinates.
    const char16_t* form = karisen == 1 ? u"-  " : karisen == 2 ? u"ln  " : karisen == 3 ? u"ci  " : u"   ";
    FFileList.append(QStringLiteral("hp") + QString::number(no) + QString::fromUtf16(form) + Joined({X(x), Y(y)}));
}

// Base 16 keeps groups and layers 10 to 15 to one character: 10 gives "lgA".
void TGaiwrite::lg_Write(int g) { FFileList.append(QStringLiteral("lg") + QString::number(g, 16).toUpper()); }
void TGaiwrite::ly_Write(int l) { FFileList.append(QStringLiteral("ly") + QString::number(l, 16).toUpper()); }
void TGaiwrite::lc_Write(int c) { FFileList.append(QStringLiteral("lc") + QString::number(c)); }
void TGaiwrite::lt_Write(int t) { FFileList.append(QStringLiteral("lt") + QString::number(t)); }
void TGaiwrite::cn_Write(int n) { FFileList.append(QStringLiteral("cn") + QString::number(n)); }
void TGaiwrite::pn_Write(int p) { FFileList.append(QStringLiteral("pn") + QString::number(p)); }

void TGaiwrite::cnFont_Write()
{
    FFileList.append(QStringLiteral("cn\"$<") + QString::fromUtf16(ExchangeFontName) + u'>');
}

void TGaiwrite::Sen_Write(const Rdata& d)
{
    // A line has no keyword; its record is a blank followed by the four coordinates.
    FFileList.append(QStringLiteral(" ") + Joined({X(d.x1), Y(d.y1), X(d.x2), Y(d.y2)}));
}

void TGaiwrite::ci_Write(const Rdata& d)
{
    if (std::fabs(d.kaisikaku - d.syurokaku) < 0.001)
        FFileList.append(QStringLiteral("ci  ") + Joined({X(d.ex1), Y(d.ey1), d.r * s_}));
    else
        FFileList.append(QStringLiteral("ci  ") + Joined({X(d.ex1), Y(d.ey1), d.r * s_, d.kaisikaku,
                                           d.syurokaku, d.henpei, d.katamuki}));
}

void TGaiwrite::ch_Write(const Rdata& d, const QString& str)
{
    const double X1 = X(d.mx1), Y1 = Y(d.my1);
    double X2 = X(d.mx2), Y2 = Y(d.my2);
    // An end coordinate that matches the start within 1e-6 is written as 0. A text from (10, 50)
    // to (30, 50) gives 10 50 30 0, and TGaiYomu takes such a zero as an axis direction.
    if (std::fabs(X1 - X2) < 1e-6)
        X2 = 0;
    if (std::fabs(Y1 - Y2) < 1e-6)
        Y2 = 0;
    const char16_t* key = d.y_t == YtVertical ? u"cv " : u"ch ";
    // The text comes last, with an opening quote and no closing one. TGaiYomu takes the rest of
    // the line after the quote as one field, so blanks inside the text survive.
    FFileList.append(QString::fromUtf16(key) + Joined({X1, Y1, X2, Y2}) + QStringLiteral(" \"") + str);
}

void TGaiwrite::pt_Write(const Rdata& d) { FFileList.append(QStringLiteral("pt ") + Joined({X(d.tx1), Y(d.ty1)})); }

bool TGaiwrite::G_Write(const FigureList& _CData, const QStringList& _StrData,
                        const FigureList& _kData, const QStringList& _kstrData,
                        const TRRmoziretu2& _MoziRetu, const std::array<double, 16>& _Grupe_Scale,
                        double _Zikukaku, int _Grup, int _Lay, uint8_t _pencol, uint8_t _pentyp,
                        uint8_t _Mozi_No, const TpointDblDbl& _DataHani, const Tpointdbl& _Genten,
                        std::span<const int32_t> _SiteitenNo,
                        std::span<const Tpointdbl> _Siteitenza,
                        std::span<const bool> _Siteiten_ari, uint8_t _karisen,
                        uint8_t _jwbat_han)
{
    error_.clear();
    // Checked before the group indexes the 16 scales and before FFileList is cleared, so a refused
    // call leaves the lines of the previous build in place.
    if (_Grup < 0 || _Grup > 15 || _Lay < 0 || _Lay > 15) {
        error_ = QStringLiteral("write group or layer out of range");
        return false;
    }
    s_ = _Grupe_Scale[_Grup];
    // The origin is scaled once here because X and Y subtract it after scaling: with scale 100 and
    // origin 50, a paper x of 60 becomes 6000 - 5000 = 1000.
    ox_ = _Genten.x * s_;
    oy_ = _Genten.y * s_;

    FFileList.clear();
    // TGaiYomu answers NotRun at a line starting with "hq", so a file the batch program never
    // replaced is recognised as no result.
    FFileList.append(QStringLiteral("hq"));
    hk_Write(_Zikukaku);
    hs_Write(_Grupe_Scale);
    hc_Write(_MoziRetu);
    hn_Write(_DataHani);

    // A slot is written for having been picked, not for lying off the
    // paper's corner: a point picked at (0, 0) is a point like any other.
    const size_t slotCount = std::min({_SiteitenNo.size(), _Siteitenza.size(), _Siteiten_ari.size()});
    for (size_t k = 0; k < slotCount; ++k)
        if (_SiteitenNo[k] != 0 && _Siteiten_ari[k])
            hp_Write(_SiteitenNo[k], _Siteitenza[k].x, _Siteitenza[k].y, _karisen);

    lg_Write(_Grup);
    ly_Write(_Lay);
    lc_Write(_pencol);
    lt_Write(_pentyp);
    cn_Write(_Mozi_No);
    // The first three start at the values just written, so a figure with the current attributes
    // needs no new record. No point pen has been written yet; 250 makes the first point write one
    // unless its pen is 250 too.
    int curTyp = _pentyp, curCol = _pencol, curMozi = _Mozi_No, curTen = 250;
    if (_jwbat_han == 2)
        cnFont_Write();
    FFileList.append(QStringLiteral("#"));

    const auto lineAttributes = [&](const Rdata& d) {
        // A record is added only on a change: after current pen 1, lines with pens 1, 2, 2 produce
        // a single "lc2", placed before the second line.
        if (d.typ != curTyp) {
            curTyp = d.typ;
            lt_Write(curTyp);
        }
        if (d.col != curCol) {
            curCol = d.col;
            lc_Write(curCol);
        }
    };
    // A text whose string index is no slot of its list has no text to give.
    const auto stringOf = [](const Rdata& d, const QStringList& strings, QString& str) {
        if (d.s < 0 || d.s >= strings.size())
            return false;
        str = strings[d.s];
        return true;
    };

    QString str;
    for (const Rdata& d : _CData) {
        if (d.flg != FlgMarked)
            continue;
        switch (d.ztyp) {
        case DrSen:
            lineAttributes(d);
            Sen_Write(d);
            break;
        case Dren:
            lineAttributes(d);
            ci_Write(d);
            break;
        case DrMozi:
            // This check comes before the style record, so a text that is left out neither writes
            // "cn" nor changes curMozi.
            if (!stringOf(d, _StrData, str))
                break;
            if (d.no != curMozi) {
                curMozi = d.no;
                cn_Write(curMozi);
            }
            ch_Write(d, str);
            break;
        case DrTen:
            // Points follow their own pen through curTen and "pn", leaving the pen of lines and
            // circles as it was.
            if (d.col != curTen) {
                curTen = d.col;
                pn_Write(curTen);
            }
            pt_Write(d);
            break;
        default:
            break;
        }
    }

    // k grows only when a header is written, so the numbers have no gaps: a line, a point and a
    // circle give "hhp1ln" and "hhp2ci". The mark flag is not tested here, and no attribute
    // records are added.
    int k = 1;
    for (const Rdata& d : _kData) {
        switch (d.ztyp) {
        case DrSen:
            FFileList.append(QStringLiteral("hhp%1ln").arg(k++));
            Sen_Write(d);
            break;
        case Dren:
            FFileList.append(QStringLiteral("hhp%1ci").arg(k++));
            ci_Write(d);
            break;
        case DrMozi:
            if (!stringOf(d, _kstrData, str))
                break;
            FFileList.append(QStringLiteral("hhp%1ch").arg(k++));
            ch_Write(d, str);
            break;
        default:
            break;
        }
    }

    platform::TextFile file(platform::TextEncoding::Cp932);
    for (const QString& l : FFileList)
        file.line(l);
    // When saving fails the reason lands in error_, while FFileList keeps the built records, so
    // lines() still shows them.
    return file.save(fullPath(), &error_);
}

} // namespace transform
