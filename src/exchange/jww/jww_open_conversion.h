#pragma once
// The state of one conversion of a JWW document into the drawing, shared by
// the record converters and the block expansion. Not for callers outside
// this folder: they use TJww_OpSaobj (jww_drawing.h).

#include "exchange/jww/jw_block_walk.h"
#include "exchange/jww/jww_drawing.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <new>
#include <optional>
#include <vector>

namespace jwwopen {

// What stops a conversion: a value the drawing has no place for, with the
// words the user reads.
struct Stop {
    QString message;
};
[[noreturn]] void Refuse(const QString& message);

// Version-8 writers of the format keep settings of their own as texts
// "name = value" at (0, WriterSettingY) of the file's coordinates, a metre
// below the paper's centre: no part of the drawing. A text there of that
// form is kept apart from the figures and written back by the next JWW
// save.
inline constexpr double WriterSettingY = -1000;
bool IsWriterSetting(const CDataMoji& m);

// The settings of a JWW file's header that differ from a new drawing's and
// that only a JWW save gives back, each once, by what a user knows them as:
// "日影図の設定", "印刷の設定", ...
QStringList JwwSettingsNotKept(const JWWHead& read);

// The version every JWW save writes.
inline constexpr uint32_t SavedVersion = 700;

// A header as the bytes of a JWW file of no figures, and back (false for
// bytes that are none).
QByteArray HeaderImage(const JWWHead& h);
bool HeaderOfImage(const QByteArray& image, JWWHead& h);
// Keeps with the drawing an open made of a JWW file the file's header, as
// `read`, and the header the drawing would be saved with now, for a save
// to give back what the drawing does not change (model::DrawingSource).
void KeepFileHeader(const JWWHead& read, JwwDrawingParts drawing);

// A text's width, height and spacing in tenths of a millimetre.
struct TextSize {
    int64_t width = 0, height = 0, spacing = 0;
    friend bool operator==(const TextSize&, const TextSize&) = default;
};
// Keeps in `kept` for a text read from record `m` the text kind and width
// word (`width`) of its record, with the style it claimed (d.no, set), the
// size it was read with, and its record's exact size and font, for a save
// to give back. A size beyond what the drawing's styles hold keeps nothing.
void KeepTextKind(model::FigureKeptTable& kept, Rdata& d, const CDataMoji& m, uint16_t width, TextSize read);
// Whether a text that keeps `k` still has the style it was read in and, as
// `written`, the size it was read with: then it goes back with its record's
// kind (KeptTextKind), width word, exact size and font.
bool TextAsRead(const model::FigureKept& k, const Rdata& r, TextSize written);
// The text kind a text was read with, while TextAsRead and it keeps its
// italic; else none.
std::optional<uint32_t> KeptTextKind(const model::FigureKept& k, const Rdata& r, TextSize written);
// The width word a text was read with, while TextAsRead; else none.
std::optional<uint16_t> KeptTextWidth(const model::FigureKept& k, const Rdata& r, TextSize written);

// A text "^@BM<name>,<width>,<height>,..." of a JWW drawing that places a
// picture: its name and its size in millimetres on the paper, and every
// field after "^@BM" as written, the name first.
struct PictureText {
    QString name;
    double width = 0, height = 0;
    QStringList fields;
};
// True (with `out`) for such a text whose picture this program shows as
// the file means it: a size above 0, and after it, as far as the text has
// them, the numbers of a picture shown whole and upright (0, 0, 1, 0).
bool ReadPictureText(const QString& text, PictureText& out);
// Whether the name a text gives its picture is the name of an image of the
// picture list: the same but for the folder mark "%temp%" either may begin
// with.
bool SamePictureName(const QString& inText, const QString& inList);

// Runs a conversion step: true when it went through; false, with the words
// of its Stop (or of a failed allocation) in `reason`, when it stopped.
template <class F>
bool Guarded(QString* reason, F&& step)
{
    QString why;
    try {
        step();
        return true;
    } catch (const Stop& stop) {
        why = stop.message;
    } catch (const std::bad_alloc&) {
        why = QStringLiteral("メモリが足りません。");
    }
    if (reason)
        *reason = why;
    return false;
}

// v x 10 rounded, halves to even, as a 32-bit integer: a text length in
// tenths of a millimetre. A result beyond 32 bits stops the conversion.
int32_t R(double v);

using jwblocks::Heads;
using jwblocks::Placement;

struct Point {
    double x, y;
};

class Conversion {
public:
    Conversion(const JwwDocument& doc, JwwDrawingParts out, const RJwwOpenSettei& options,
               bool preview);

    // The whole conversion; throws Stop.
    void Run();

    // The same in steps, for a file converted as it is read: the header
    // first; then the lines, arcs and points outside blocks, in any order,
    // through the overloads of one record; once the file is read, the
    // texts, dimensions, solids and block insertions (Rest, after
    // CheckBlockExpansion), and the figures handed to the store, solids
    // first (Finish).
    // The figures so far are figures(), to be put in the order the whole
    // conversion makes (lines, points, arcs, then the rest) before Rest.
    void Header();
    void Line(const CDataSen& s)
    {
        curves_ += s.Root.m_lGroup != 0;
        Line(s, {s.Root, s.Root, s.Root}, Placement{});
    }
    void Ten(const CDataTen& p)
    {
        curves_ += p.Root.m_lGroup != 0;
        Ten(p, {p.Root, p.Root, p.Root}, Placement{});
    }
    void Enko(const CDataEnko& e)
    {
        curves_ += e.Root.m_lGroup != 0;
        Enko(e, {e.Root, e.Root, e.Root}, Placement{});
    }
    void Rest();
    void Finish();
    FileFigures& figures() { return figures_; }

    // One record each, with the placement of its definition (or the
    // identity) and the heads its fields come from; a text takes its line
    // type from `typ`.
    void Line(const CDataSen& s, const Heads& h, const Placement& t);
    void Ten(const CDataTen& p, const Heads& h, const Placement& t);
    void Enko(const CDataEnko& e, const Heads& h, const Placement& t);
    void Moji(const CDataMoji& m, const CData& typ, const Heads& h, const Placement& t);
    void Sunpou(const CDataSunpou& s, const Placement& t);
    // A solid: one solid triangle, or two for a quadrilateral.
    void Solid(const CDataSolid& s, const Heads& h, const Placement& t);

    // A text that names an image of the picture list, placed as a picture
    // of the drawing made of that image; false, nothing placed, for any
    // other text. `placed` marks the images placed.
    bool BundledPicture(const CDataMoji& m, std::vector<bool>& placed);

    // Expands an insertion found outside blocks (block expansion).
    void Block_Tenkai(const CDataBlock& B);
    // Counts what the insertions of the document would make, and stops the
    // conversion beyond JwwBlockExpansionLimit.
    void CheckBlockExpansion() const;

    // The text-style search: the style of a text of these sizes (tenths of
    // a millimetre), font and pen, claiming a free style when none matches;
    // leaves the suffix the text must carry when every style is taken.
    void MoziRetu_Kensaku(int& no, int32_t w, int32_t h, const QString& font, uint8_t col,
                          int32_t pt);

private:
    // A figure whose head is set; false when the preview hides its layer.
    bool Shown(const Rdata& d) const
    {
        return !preview_ || out_.store.FRead_Check[d.glp][d.lay] != LayerHidden;
    }
    // A point relative to the insertion point moved onto the drawing's
    // paper (outside blocks, a point of the file).
    Point Shifted(Point q, const Placement& t) const;
    // What the drawing holds of the file otherwise than the file did, for
    // the saves to name: the insertions drawn as their blocks' figures, the
    // definitions nothing draws, the dimensions drawn as lines and texts,
    // the records of curves, the header's settings the drawing has no
    // place for.
    void Inventory();

    const JwwDocument& doc_;
    JwwDrawingParts out_;
    const RJwwOpenSettei& options_;
    bool preview_;
    double offX_ = 0, offY_ = 0;           // the paper's half sizes
    std::array<bool, 61> taken_{};         // text styles 1-60 claimed by a text
    QString suffix_;                       // what the search leaves for its text
    FileFigures figures_;                  // what the store takes at the end
    bool solids_ = false;                  // a solid among them
    int64_t curves_ = 0;                   // records outside blocks of a curve (m_lGroup)
};

} // namespace jwwopen
