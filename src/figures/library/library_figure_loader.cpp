/*
 * Loads library figures from six kinds of file into one common form: elements, their strings, a
 * bounding box, a scale and an element count. Each open method starts with Reset, so nothing of
 * the figure loaded before shows through. Two formats are handed to their own readers, the
 * program's figure files are decoded here, and the three definition kinds go through OpenText,
 * which reads the lines and lets a callback generate the elements. Where the box is computed here,
 * the elements are measured one by one and the margin is applied last.
 */
#include "figures/library/library_figure_loader.h"

#include "commands/members/figures/fitting_definition.h"
#include "commands/members/figures/line_symbol_definition.h"
#include "exchange/jwk/jwk_reader.h"
#include "exchange/jww/jws_figure.h"
#include "figures/figure_text_styles.h"
#include "figures/parametric/figure_command_executor.h"
#include "kernel/numbers.h"
#include "model/figure_file/own_figure_file.h"
#include "platform/text_file.h"

#include <algorithm>
#include <utility>

namespace {

// The generators count their fittings and symbols in an Int32; the loader
// and the browsers keep at most a Byte's worth.
uint8_t SousuOf(int32_t n) { return static_cast<uint8_t>(std::clamp(n, 0, 255)); }

// The scale the fitting and line-symbol previews are built at.
constexpr double kDefinitionScale = 50;
// The display width a fitting is previewed at.
constexpr double kFittingViewWidth = 800;
// The characters of a font name a figure's style keeps.
constexpr qsizetype kFontNameChars = 80;

} // namespace

TjwZukeiData::TjwZukeiData() { Reset(); }

const TRRmoziretu2& TjwZukeiData::DefaultMoziRetu() { return LibraryFigureTextStyles(); }

void TjwZukeiData::Reset()
{
    // Assigns the inherited part only. A field added to this class itself needs its own line
    // below, or its value survives into the next figure.
    static_cast<exchange::LibraryFigure&>(*this) = exchange::LibraryFigure{};
    MyMoziRetu = DefaultMoziRetu();
    buff1.clear();
    buff2.clear();
    Sen_kazu = En_kazu = Ten_kazu = Mozi_kazu = 0;
    allmozi = 0;
    FZenTateguMei.clear();
    FTateguMei.clear();
    All_Kazu = 0;
    za_x = za_y = 0;
    Bairitu = 0;
    TateguSousu = 0;
}

// A value that is not finite (a damaged file) would make the whole box
// unusable: such an element stays in the figure but leaves the box alone.
void TjwZukeiData::WidenBy(const Rdata& d)
{
    switch (d.ztyp) {
    case DrSen:
        if (AllFinite({d.x1, d.y1, d.x2, d.y2}))
            extent.Hani_Sen(d.x1, d.y1, d.x2, d.y2);
        break;
    case DrMozi:
        // The box is taken one unit larger on each side: a text from (0, 0) to (10, 3) counts as
        // (-1, -1) to (11, 4).
        if (AllFinite({d.mx1, d.my1, d.mx2, d.my2}))
            extent.Hani_Sen(d.mx1 - 1, d.my1 - 1, d.mx2 + 1, d.my2 + 1);
        break;
    case Dren:
        if (AllFinite({d.ex1, d.ey1, d.r, d.kaisikaku, d.syurokaku, d.henpei, d.katamuki}))
            extent.Hani_En(d.ex1, d.ey1, d.r, d.kaisikaku, d.syurokaku, d.henpei, d.katamuki);
        break;
    // DrTen ends here too: points stay in the figure but do not widen the box.
    default:
        break;
    }
}

// Rebuilds an element with only the fields its kind uses; whatever else the record held, `kept`
// included, comes out zero. An unknown kind gives a blank element instead of being dropped, so the
// list keeps its length.
Rdata TjwZukeiData::Kyudata_Set(const Rdata& old)
{
    Rdata d{};
    switch (old.ztyp) {
    case DrSen:
    case DrMozi:
    case Dren:
    case DrTen:
        break;
    default:
        return d;
    }
    d.ztyp = old.ztyp;
    d.typ = old.typ;
    d.col = old.col;
    d.glp = old.glp;
    d.lay = old.lay;
    switch (old.ztyp) {
    case DrSen:
        d.x1 = old.x1;
        d.y1 = old.y1;
        d.x2 = old.x2;
        d.y2 = old.y2;
        break;
    case DrMozi:
        d.mx1 = old.mx1;
        d.my1 = old.my1;
        d.mx2 = old.mx2;
        d.my2 = old.my2;
        d.kakudo = old.kakudo;
        d.s = old.s;
        d.no = old.no;
        d.y_t = old.y_t;
        break;
    case Dren:
        d.ex1 = old.ex1;
        d.ey1 = old.ey1;
        d.r = old.r;
        d.henpei = old.henpei;
        d.kaisikaku = old.kaisikaku;
        d.syurokaku = old.syurokaku;
        d.katamuki = old.katamuki;
        break;
    default: // DrTen
        d.tx1 = old.tx1;
        d.ty1 = old.ty1;
        break;
    }
    return d;
}

// The reader fills a separate JwkFigure, and this object takes it over only after success; a
// refused file leaves the reset state. The text styles stay at the defaults, as nothing here
// replaces them.
bool TjwZukeiData::jwkopen(const QString& filenamae, bool /*Zusun*/, QString* reason)
{
    Reset();
    jwk::JwkFigure f;
    QString why;
    if (!jwk::jwkopen(filenamae, f, why)) {
        if (reason)
            *reason = why;
        return false;
    }
    LAll_Data = std::move(f.LAll_Data);
    JwkStrList2 = std::move(f.JwkStrList2);
    extent = f.extent;
    Scale_Bunbo = f.Scale_Bunbo;
    MaeGrupe_Scale = f.MaeGrupe_Scale;
    const jwk::JwkHeader& h = f.header;
    buff1 = h.buff1;
    buff2 = h.buff2;
    Sen_kazu = h.Sen_kazu;
    En_kazu = h.En_kazu;
    Ten_kazu = h.Ten_kazu;
    Mozi_kazu = h.Mozi_kazu;
    za_x = h.za_x;
    za_y = h.za_y;
    Bairitu = h.Bairitu;
    allmozi = h.allmozi;
    All_Kazu = f.All_Kazu;
    return true;
}

bool TjwZukeiData::jwsopen(const QString& filenamae, bool /*Zusun*/, QString* reason)
{
    Reset();
    QString why;
    // The reader takes the default styles in and adjusts them to the sizes
    // its texts carry; it leaves the figure as it was when it refuses.
    if (!jws::jwsopen(filenamae, *this, why)) {
        if (reason)
            *reason = why;
        return false;
    }
    // Counted from the list itself, whereas jwkopen takes over the count its reader gives.
    All_Kazu = static_cast<int32_t>(LAll_Data.size());
    return true;
}

bool TjwZukeiData::Qetozukeiopen(const QString& filenamae, bool /*Zusun*/, QString* reason)
{
    Reset();
    QByteArray bytes;
    if (!platform::TextFile::Load(filenamae, bytes, reason))
        return false;
    const FigureFileLayout layout = FigureFileLayoutOf(filenamae);
    TMzukeiFileObj file;
    // MyMoziRetu still holds the defaults from Reset at this point; the file's own styles replace
    // them further down, and only for the current layout.
    if (!file.Zukei_OpenBytes(bytes, layout, MyMoziRetu)) {
        if (reason)
            *reason = QStringLiteral("図形ファイルが壊れています。");
        return false;
    }
    const bool current = layout == FigureFileLayout::Current;
    All_Kazu = file.kazu;
    Scale_Bunbo = file.Scale;
    // The older layouts' 12 styles do not describe the 61 a thumbnail draws
    // with: those figures draw with the defaults.
    if (current) {
        MyMoziRetu = file.Mymoziretu;
        for (Rmoziretu2& m : MyMoziRetu) {
            m.fontname.truncate(kFontNameChars);
            m.Pfontname.truncate(kFontNameChars);
        }
    }
    LAll_Data = std::move(file.Zu_Data);
    // The order within the loop matters: an element of an older layout is first reduced to its
    // valid fields, and the box is then measured from what the figure really keeps.
    for (Rdata& d : LAll_Data) {
        // A library figure comes as the program's own: what its records
        // keep names the file's entries, which no drawing holds.
        d.kept = 0;
        if (!current)
            d = Kyudata_Set(d);
        WidenBy(d);
    }
    JwkStrList2 = std::move(file.SList);
    extent.ApplyMargin();
    return true;
}

// The common frame of the three definition kinds. `build` gets the file's lines, fills the
// elements and strings and widens the box; the count and the margin follow here, so a callback
// must not apply the margin itself. When it returns false it has to give the reason.
bool TjwZukeiData::OpenText(const QString& filenamae, double scale, QString* reason,
                            const std::function<bool(const QStringList&, QString*)>& build)
{
    Reset();
    Scale_Bunbo = scale;
    // No file name is not an error: the result is an empty figure that carries only the scale.
    if (filenamae.isEmpty())
        return true;
    QStringList text;
    QString error;
    if (!platform::TextFile::ReadLines(filenamae, text, platform::TextEncoding::Cp932, &error)) {
        // Needed although Reset ran above, because Scale_Bunbo has been set since.
        Reset();
        if (reason)
            *reason = error;
        return false;
    }
    if (!build(text, reason)) {
        // Drops whatever the callback had stored before it failed.
        Reset();
        return false;
    }
    All_Kazu = static_cast<int32_t>(LAll_Data.size());
    extent.ApplyMargin();
    return true;
}

bool TjwZukeiData::Tateguzukeiopen(const QString& filenamae, uint8_t _OutBan, QString* reason)
{
    // The same scale goes to OpenText and to the generator, so Scale_Bunbo states the scale the
    // elements were built at. The callback runs before OpenText returns, which makes the captures
    // by reference valid.
    return OpenText(filenamae, kDefinitionScale, reason, [&](const QStringList& text, QString*) {
        TTateguHeiDanobj b(kDefinitionScale);
        b.HeimenKeisanview(text, _OutBan, kFittingViewWidth);
        JwkStrList2 = b.StrData();
        FTateguMei = b.Meisyou();
        FZenTateguMei = b.ZenMeisyou();
        TateguSousu = SousuOf(b.TateguSousu());
        // Clamped, not wrapped: 300 fittings give 255, where a plain cast would give 44.
        LAll_Data = std::move(b.TTateguData);
        for (const Rdata& d : LAll_Data)
            WidenBy(d);
        return true;
    });
}

bool TjwZukeiData::Senkigouzukeiopen(const QString& filenamae, uint8_t _OutBan, QString* reason)
{
    return OpenText(filenamae, kDefinitionScale, reason, [&](const QStringList& text, QString*) {
        TSenkigouobj s(kDefinitionScale);
        // The generator has its own style table; sizes and pitch are copied in before Senkiview
        // runs, colours and fonts are not. That table must have at least as many entries as
        // MyMoziRetu.
        for (size_t i = 0; i < MyMoziRetu.size(); ++i) {
            s.MoziRetu[i].Haba = MyMoziRetu[i].Haba;
            s.MoziRetu[i].takasa = MyMoziRetu[i].takasa;
            s.MoziRetu[i].Pitch = MyMoziRetu[i].Pitch;
        }
        s.Senkiview(text, _OutBan, 0, 1.0, 1.0, 0.0);
        JwkStrList2 = s.StrData();
        FTateguMei = s.Meisyou();
        FZenTateguMei = s.ZenMeisyou();
        TateguSousu = SousuOf(s.Sousu());
        LAll_Data = std::move(s.TSenkiData);
        // Not const, unlike the loops of the other definition kinds, because a label's end may be
        // changed in the stored element.
        for (Rdata& d : LAll_Data) {
            switch (d.ztyp) {
            case DrSen:
                if (AllFinite({d.x1, d.y1, d.x2, d.y2}))
                    extent.Hani_Senkigou(d.x1, d.y1, d.x2, d.y2);
                break;
            case DrMozi:
                // A label the definition leaves open-ended reaches x 100; its
                // thumbnail ends it where the symbol's labels end.
                if (d.mx2 == 100.0)
                    d.mx2 = 22.0;
                // Measured after the cut above, with uneven room around the label: (2, 3) to (100,
                // 6) is first ended at x 22 and then counts as (1.5, 2.5) to (23, 8).
                if (AllFinite({d.mx1, d.my1, d.mx2, d.my2}))
                    extent.Hani_Senkigou(d.mx1 - 0.5, d.my1 - 0.5, d.mx2 + 1, d.my2 + 2);
                break;
            case Dren:
                WidenBy(d);
                break;
            default:
                break;
            }
        }
        return true;
    });
}

bool TjwZukeiData::Parametzukeiopen(const QString& filenamae, bool /*Zusun*/, QString* reason)
{
    return OpenText(filenamae, 1, reason, [&](const QStringList& text, QString* why) {
        TParaGaibuobj p;
        const parametric::RunResult run = p.para_View(text, MyMoziRetu);
        // The one definition kind whose callback can fail. The run's message becomes the reason,
        // and OpenText then resets the figure.
        if (!run.done()) {
            if (why)
                *why = run.Message();
            return false;
        }
        JwkStrList2 = std::move(p.MyStrList);
        LAll_Data = std::move(p.Copydata);
        for (const Rdata& d : LAll_Data)
            WidenBy(d);
        return true;
    });
}
