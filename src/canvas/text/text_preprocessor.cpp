/*
 * Turns a stored text into a list of characters with world anchors and kinds. TMoziViewobj::inp
 * replaces a placeholder, strips the inline codes, lets trailing middle dots and a shrink code
 * alter the pitches and widths, and then places the characters along the base line. wh_check
 * separately parses a size suffix after "##"; inp neither calls it nor uses its results, and
 * clears its flag. Each object holds one text at a time, so results must be read before the next
 * call, and Filemei_Yomu must come before an inp that needs file names.
 */
#include "canvas/text/text_preprocessor.h"

#include "canvas/command_registry.h"
#include "canvas/tcadbox.h"
#include "kernel/format.h"
#include "kernel/geometry/points.h"
#include "kernel/parse.h"
#include "kernel/strings.h"
#include "kernel/text/clock.h"
#include "kernel/text/jtext_utils.h"

#include <QDateTime>

#include <algorithm>
#include <cmath>

namespace {

constexpr char16_t kMiddleDot = 0x30FB;     // ・
constexpr char16_t kHalfMiddleDot = 0xFF65; // ･

using kernel::DateField;
enum class DateForm { Plain, Blank2, Zero2 }; // "%d", "%2d", "%.2d"

struct DatePlaceholder {
    const char16_t* key;
    DateField field;
    DateForm form;
};

// The prefix sets the padding: for March "$m" gives "3", "&m" gives " 3" and "%m" gives "03". "$y"
// departs from its row and is zero padded.
constexpr DatePlaceholder kDatePlaceholders[] = {
    {u"$Y", DateField::EraYear, DateForm::Plain}, {u"$y", DateField::Year2, DateForm::Zero2},
    {u"$m", DateField::Month, DateForm::Plain},   {u"$d", DateField::Day, DateForm::Plain},
    {u"$H", DateField::Hour, DateForm::Plain},    {u"$h", DateField::Hour, DateForm::Plain},
    {u"&Y", DateField::EraYear, DateForm::Blank2}, {u"&y", DateField::Year2, DateForm::Blank2},
    {u"&m", DateField::Month, DateForm::Blank2},  {u"&d", DateField::Day, DateForm::Blank2},
    {u"&H", DateField::Hour, DateForm::Blank2},   {u"&h", DateField::Hour, DateForm::Blank2},
    {u"%Y", DateField::EraYear, DateForm::Zero2}, {u"%y", DateField::Year2, DateForm::Zero2},
    {u"%m", DateField::Month, DateForm::Zero2},   {u"%d", DateField::Day, DateForm::Zero2},
    {u"%H", DateField::Hour, DateForm::Zero2},    {u"%h", DateField::Hour, DateForm::Zero2},
};

// Inline codes by letter; a later entry wins over an earlier one before the
// same character.
constexpr struct {
    char16_t letter;
    uint8_t kind;
} kCodes[] = {{u'u', MoziRunSuper}, {u'd', MoziRunSub},   {u'c', MoziRunFirstC},
              {u'O', MoziRunEnclosed}, {u'o', MoziRunEnclosed}, {u'B', MoziRunBack},
              {u'b', MoziRunBackPart}};

// The text before the first "/" of `rest`, which loses it and the "/"; all of
// it when there is none.
QString CutField(QString& rest)
{
    const qsizetype at = rest.indexOf(u'/');
    QString field = at < 0 ? rest : rest.left(at);
    rest = at < 0 ? QString() : rest.mid(at + 1);
    return field;
}

// The index in kCodes is the rank, so reordering that table changes which of several codes wins.
int CodeRank(char16_t letter)
{
    for (int i = 0; i < int(std::size(kCodes)); ++i)
        if (kCodes[i].letter == letter)
            return i;
    return -1;
}

// The characters of a text, a surrogate pair as one.
std::vector<QString> SplitChars(const QString& s)
{
    // A lone surrogate becomes an entry of its own. The pairing test must stay the same as the one
    // in inp, which counts its kinds per character.
    std::vector<QString> out;
    out.reserve(size_t(s.size()));
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s[i].isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate()) {
            out.push_back(s.mid(i, 2));
            ++i;
        } else {
            out.push_back(QString(s[i]));
        }
    }
    return out;
}

// A UTF-16 unit of the spreading and shrink measures: wide when full width,
// and a high surrogate always.
bool WideUnit(QChar u) { return IsWideFirstChar(QString(u)); }

// Widths of full and half width characters, the height, and the pitches that go with each width,
// in world millimetres.
struct Measures {
    double wf, wh, h, pf, ph;
};

// The natural length of the text, pitches included: every unit but the last
// adds its width and pitch, the last its width.
double NaturalLength(const QString& s, const Measures& m)
{
    double L = 0;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const bool wide = WideUnit(s[i]);
        if (i + 1 < s.size())
            L += wide ? m.wf + m.pf : m.wh + m.ph;
        else
            L += wide ? m.wf : m.wh;
    }
    return L;
}

} // namespace

namespace canvas {

QString TextPlaceholderValue(const QString& text, const QString& fullFileName,
                             const QString& fileName)
{
    // A placeholder must be the entire text; "$Y" inside a longer string stays as written.
    if (text.size() != 2)
        return text;
    // With no file name known the code itself is drawn.
    if (text == u"$F")
        return fullFileName.isEmpty() ? text : fullFileName;
    if (text == u"$f")
        return fileName.isEmpty() ? text : fileName;
    for (const DatePlaceholder& p : kDatePlaceholders) {
        if (text != QStringView(p.key))
            continue;
        // The clock is read at each call, so the text follows the time of drawing.
        const int v = kernel::DateFieldValue(p.field, kernel::CurrentLocalDateTime());
        switch (p.form) {
        case DateForm::Plain: return QString::number(v);
        case DateForm::Blank2: return Format(QStringLiteral("%2d"), v);
        case DateForm::Zero2: return Format(QStringLiteral("%.2d"), v);
        }
    }
    return text;
}

} // namespace canvas

void TMoziViewobj::cls() { FMoziv.clear(); }

void TMoziViewobj::Filemei_Yomu(const QString& _fullname, const QString& _name)
{
    // Kept until the next call; inp reads them for "$F" and "$f".
    Fullfilename = _fullname;
    filename = _name;
}

// True only when the suffix sets at least one value. A suffix of zeros gives false, yet FHenMozi
// has already lost it. An empty string returns before FHenMozi is set and leaves the earlier text
// there.
bool TMoziViewobj::wh_check(const QString& strsub, const Rmoziretu2& _MyMoziRetu)
{
    FMoziwhKobetu = false;
    if (strsub.isEmpty())
        return false;
    FHenMozi = strsub;
    // Counts the whole string, suffix included: "AB##30" has 6 units and stays as it is, "##" and
    // all.
    if (strsub.size() <= 7)
        return false;
    const qsizetype at = strsub.indexOf(QStringLiteral("##"));
    if (at < 0)
        return false;
    FHenMozi = strsub.left(at);
    // Counted before the space is added: "A##30/40/5" gives "A " with a count of 1.
    HenMozikazu = int32_t(at);
    if (at == 1)
        FHenMozi += u' ';

    // Missing fields come back empty and read as 0; anything after the sixth is ignored.
    // "ABC##30/40/5" sets width 30, height 40 and pitch 5 and leaves weight, italic and font at 0.
    QString rest = strsub.mid(at + 2);
    QString field[6];
    for (QString& f : field)
        f = Trim(CutField(rest));
    const double w = StrToFloatDef(field[0], 0);
    const double hgt = StrToFloatDef(field[1], 0);
    const double pitch = StrToFloatDef(field[2], 0);
    // Weight, italic and font number are bytes where they are stored.
    auto byteField = [](const QString& f) {
        // Clamped before the cast, as 256 would otherwise wrap to 0 and read as not given.
        return uint8_t(std::clamp<int32_t>(StrToIntDef(f, 0), 0, 255));
    };
    const uint8_t weight = byteField(field[3]);
    const uint8_t italic = byteField(field[4]);
    const uint8_t font = byteField(field[5]);

    // A size that is not given falls back to the style's, while 0 in weight, italic or font means
    // not given.
    FMoziw = _MyMoziRetu.Haba;
    FMozih = _MyMoziRetu.takasa;
    FMoziAki = _MyMoziRetu.Pitch;
    FMfutosa = 0;
    FMitalic = 0;
    FMfont = 0;
    // Zero, negative and NaN sizes all count as not given.
    if (!(w > 0) && !(hgt > 0) && !(pitch > 0) && weight == 0 && italic == 0 && font == 0)
        return false;
    // Sizes beyond the style fields they end up in are cut to those fields.
    if (w > 0)
        FMoziw = std::min(w, 65535.0);
    if (hgt > 0)
        FMozih = std::min(hgt, 65535.0);
    if (pitch > 0)
        FMoziAki = std::min(pitch, 32767.0);
    if (weight != 0)
        FMfutosa = weight;
    if (italic != 0)
        FMitalic = italic;
    if (font != 0)
        FMfont = font;
    FMoziwhKobetu = true;
    return true;
}

void TMoziViewobj::inp(double _x, double _y, const QString& _str, double _kakudo,
                       const Rmoziretu2& _MyMoziRetu, int32_t y_t)
{
    // Returns before anything changes, so the runs of the previous text remain; cls empties them.
    if (_str.isEmpty())
        return;
    FMoziwhKobetu = false;
    MoziRetu = _MyMoziRetu;
    // In vertical writing the characters advance by their height and the sideways offset is their
    // width. The swap must precede the measures, which are taken from the swapped copy.
    if (y_t == 32)
        std::swap(MoziRetu.Haba, MoziRetu.takasa);
    // Style values are tenths of a millimetre and half widths take half: Haba 30 and Pitch 5 give
    // widths 3 and 1.5 and pitches 0.5 and 0.25.
    Measures m{MoziRetu.Haba * 0.1, MoziRetu.Haba * 0.05, MoziRetu.takasa * 0.1,
               MoziRetu.Pitch * 0.1, MoziRetu.Pitch * 0.05};
    // Reset for each text, so the factor of an earlier shrink code does not carry over.
    FMozi_bairitu = 1;

    QString s = canvas::TextPlaceholderValue(_str, Fullfilename, filename);
    std::vector<uint8_t> kinds; // per character of s

    // Tests the stored text, not the replaced one: a "^" or a middle dot in a file name brought in
    // by "$F" is drawn as it stands.
    const bool coded = _str.contains(u'^') || _str.contains(QChar(kMiddleDot)) ||
                       _str.contains(QChar(kHalfMiddleDot));
    if (coded) {
        // Inline codes: each gives its kind to the character after it.
        QString out;
        int pending = -1;
        for (qsizetype i = 0; i < s.size(); ++i) {
            if (s[i] == u'^' && i + 1 < s.size()) {
                const int rank = CodeRank(s[i + 1].unicode());
                if (rank >= 0) {
                    // The highest rank wins whatever the order: "^u^dA" and "^d^uA" both give
                    // MoziRunSub. A code with no character after it is dropped, and "^" before any
                    // other character stays in the text, which keeps "^3" for the shrink step.
                    pending = std::max(pending, rank);
                    ++i;
                    continue;
                }
            }
            const bool pair =
                s[i].isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate();
            out += s.mid(i, pair ? 2 : 1);
            kinds.push_back(pending >= 0 ? kCodes[pending].kind : MoziRunFull);
            pending = -1;
            if (pair)
                ++i;
        }
        s = out;

        // Middle dots: the rest fills the length the text had with them.
        const qsizetype n = s.size();
        // Needs at least three units and a dot at the end; two half-width dots at the end are left
        // as text.
        if (n > 2 && (s[n - 1] == QChar(kMiddleDot) || s[n - 1] == QChar(kHalfMiddleDot)) &&
            !(s[n - 1] == QChar(kHalfMiddleDot) && s[n - 2] == QChar(kHalfMiddleDot))) {
            // Measured with the dots still in place, as this is the length to fill.
            const double L = NaturalLength(s, m);
            bool halfRemoved = false;
            if (s.back() == QChar(kHalfMiddleDot)) {
                s.chop(1);
                halfRemoved = true;
            }
            while (!s.isEmpty() && s.back() == QChar(kMiddleDot))
                s.chop(1);
            int j = 0, k = 0;
            for (QChar u : s)
                (WideUnit(u) ? j : k) += 1;
            const bool lastWide = !s.isEmpty() && WideUnit(s.back());
            const double u = L - (j * m.wf + k * m.wh);
            // D counts the gaps in half pitches, a wide character weighing two. With widths 3 and
            // 1.5 and no pitch, two wide characters and two full-width dots measure 12; without
            // the dots u = 6 and D = 2, so pf = 6 and the second character spans 9 to 12.
            double D = (lastWide && !halfRemoved) ? 2.0 * j + k - 2 : 2.0 * j + k - 1;
            // A single character has no gap. The tiny value avoids a division by zero, and the
            // huge pitch that results is not used in placing one character.
            if (D == 0)
                D = 0.0000001;
            m.ph = u / D;
            m.pf = u / (D / 2);
        }

        // Shrink code: n half widths shorter, same height.
        const qsizetype n2 = s.size();
        // Comes after the dots so that the spread pitches shrink too. "ABCD^2" with half width 1.5
        // and no pitch measures 6 and loses 3, so the factor is 0.5.
        if (n2 > 3 && s[n2 - 2] == u'^' && s[n2 - 1] >= u'1' && s[n2 - 1] <= u'9') {
            const int digits = s[n2 - 1].unicode() - u'0';
            s.chop(2);
            const double L = NaturalLength(s, m);
            // A text of no length has nothing to shrink (and would give 0/0).
            if (L != 0 && std::isfinite(L)) {
                FMozi_bairitu = (L - digits * m.wh) / L;
                m.wf *= FMozi_bairitu;
                m.wh *= FMozi_bairitu;
                m.pf *= FMozi_bairitu;
                m.ph *= FMozi_bairitu;
            }
        }
    }

    // Run layout.
    const std::vector<QString> chars = SplitChars(s);
    // Fits the kinds to the characters left: it drops those of removed dots and codes, and fills
    // the list with MoziRunFull when the text had no codes.
    kinds.resize(chars.size(), MoziRunFull);
    const double th = _kakudo * kDegToRad;
    const double c = std::cos(th), sn = std::sin(th);
    // Turns g along the base line and t across it into world coordinates. At 90 degrees g = 5 and
    // t = 3 give (_x - 3, _y + 5).
    auto at = [&](double g, double t, RMoziview_data& r) {
        r.mx = _x + g * c - t * sn;
        r.my = _y + g * sn + t * c;
    };
    FMoziv.clear();
    FMoziv.reserve(chars.size() + 1);
    double g = 0;
    for (size_t i = 0; i < chars.size(); ++i) {
        RMoziview_data r;
        r.MoziMei = chars[i];
        const bool wide = IsWideCharAt(chars[i], 1);
        const uint8_t kind = kinds[i];
        // Nothing precedes the first character, so it takes no pitch and no shift, but its kind is
        // stored unchanged.
        if (i == 0) {
            r.MoziType = kind;
            at(0, m.h, r);
            g = wide ? m.wf : m.wh;
            FMoziv.push_back(r);
            continue;
        }
        // The gap before a character follows that character's own width, not the previous one's.
        g += wide ? m.pf : m.ph;
        double t = m.h;
        uint8_t stored = kind;
        double advance = wide ? m.wf : m.wh;
        switch (kind) {
        case MoziRunSub: t = 0.6 * m.h; break;
        // Takes back the pitch just added and steps over the previous character. A wide one lands
        // exactly on a wide predecessor; a narrow one steps 1.5 half widths, which centres it on a
        // wide predecessor: with wf 3 it spans 0.75 to 2.25.
        case MoziRunBack: g -= wide ? m.pf + m.wf : m.ph + 1.5 * m.wh; break;
        case MoziRunBackPart: g -= wide ? m.pf + 0.8 * m.wf : m.ph + 0.65 * m.wh; break;
        case MoziRunFirstC:
            // A wide character gets its pitch a second time here.
            if (wide)
                g += m.pf;
            t = 0.8 * m.h;
            // Readers of the list see this kind as MoziRunSub, except on the first character.
            stored = MoziRunSub;
            break;
        case MoziRunEnclosed:
            // Both widths step back by parts of the full width and then advance a full one. After
            // one wide character of width 3, a wide character goes to 0.45 and a narrow one to
            // 0.9.
            g -= wide ? m.pf + 0.85 * m.wf : m.ph + 0.7 * m.wf;
            t = wide ? 0.9 * m.h : 0.85 * m.h;
            advance = m.wf;
            break;
        default: break;
        }
        r.MoziType = stored;
        at(g, t, r);
        FMoziv.push_back(r);
        g += advance;
    }
    // A closing entry marks where the text ends, so the list is one longer than the characters and
    // loops over letters must leave it out. A text made only of codes yields this entry alone.
    RMoziview_data end;
    at(g, m.h, end);
    FMoziv.push_back(end);
}

namespace canvas {

namespace {

TMoziViewobj& Resident(std::unique_ptr<CommandObject>& slot)
{
    // Reuses the object in the slot. An empty slot or one holding another type gets a new object,
    // which destroys the old one and ends references to it.
    if (auto* v = dynamic_cast<TMoziViewobj*>(slot.get()))
        return *v;
    slot = std::make_unique<TMoziViewobj>();
    return static_cast<TMoziViewobj&>(*slot);
}

} // namespace

// Two separate objects per box, so the runs of one text can be kept while another is laid out.
TMoziViewobj& MoziView(TcadBox& box) { return Resident(box.MyMoziView); }
TMoziViewobj& MoziView2(TcadBox& box) { return Resident(box.MyMoziView2); }

void RegisterTextResidents(CommandRegistry& registry)
{
    // Builds the same type Resident looks for, so objects made by the registry are reused and not
    // replaced.
    auto make = [](TcadBox&) -> std::unique_ptr<CommandObject> {
        return std::make_unique<TMoziViewobj>();
    };
    registry.setResident(ResidentSlot::MyMoziView, make);
    registry.setResident(ResidentSlot::MyMoziView2, make);
}

} // namespace canvas
