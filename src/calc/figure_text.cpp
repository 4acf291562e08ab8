/*
 * Reads figure command lines into typed item lists. ParseFigureText hands each line to ParseLine,
 * which picks the command and pulls its fields in order through a Fields cursor. An item is stored
 * only once its whole line has been accepted, so a bad line leaves nothing half-filled behind.
 */
#include "calc/figure_text.h"

#include "kernel/parse.h"

#include <QFile>
#include <QStringView>

#include <algorithm>
#include <cmath>

#include <limits>

namespace calc {

namespace {

// The fields of one line after its command, taken from the front.
class Fields {
public:
    explicit Fields(QStringView rest) : rest_(rest) {}

    bool Byte(uint8_t& out) { return Whole(255, out); }
    bool Word(uint16_t& out) { return Whole(65535, out); }
    bool Single(float& out)
    {
        // The negated comparison also turns away NaN, and the limit keeps the narrowing to float
        // within range.
        double v = 0;
        if (!Next() || !TryStrToFloat(token_, v) || !(std::abs(v) <= std::numeric_limits<float>::max()))
            return false;
        out = static_cast<float>(v);
        return true;
    }
    // Everything left, which may hold no further field.
    bool Rest(QString& out)
    {
        // An empty text is accepted if its comma is there: "ST,0,1,2,0,3," passes, while the same
        // line without the last comma has already ended and fails.
        if (done_ || rest_.contains(u','))
            return false;
        out = rest_.toString();
        done_ = true;
        return true;
    }
    bool AtEnd() const { return done_; }

private:
    template <class T> bool Whole(int32_t most, T& out)
    {
        // The range is checked before narrowing, so 256 for a byte is refused instead of wrapping
        // to 0. `most` must fit in T.
        int32_t v = 0;
        if (!Next() || !TryStrToInt(token_, v) || v < 0 || v > most)
            return false;
        out = static_cast<T>(v);
        return true;
    }
    bool Next()
    {
        // Only a field with no comma after it sets done_. A trailing comma therefore leaves one
        // more, empty field, and AtEnd then rejects the line.
        if (done_)
            return false;
        const qsizetype comma = rest_.indexOf(u',');
        if (comma < 0) {
            token_ = rest_;
            done_ = true;
        } else {
            token_ = rest_.left(comma);
            rest_ = rest_.mid(comma + 1);
        }
        return true;
    }

    // Views into the caller's line, which must outlive this object; Rest copies its text out.
    QStringView rest_, token_;
    bool done_ = false;
};

bool ParseLine(QStringView line, FigureTextItems& items)
{
    const qsizetype comma = line.indexOf(u',');
    const QStringView command = comma < 0 ? line : line.left(comma);
    Fields f(comma < 0 ? QStringView() : line.mid(comma + 1));
    if (command == u"MO") {
        TextStyleSlot s;
        if (!(f.Byte(s.label) && f.Byte(s.col) && f.Word(s.width) && f.Word(s.height) &&
              f.Word(s.spacing) && f.AtEnd()))
            return false;
        // moCount goes on counting past the ten slots, so it must be clamped before it serves as
        // an index.
        items.MyMoziRetu[size_t(std::min(items.moCount, 9))] = s;
        ++items.moCount;
        return true;
    }
    if (command == u"L2") {
        Rsen s;
        // The order of the calls is the order of the fields in the line, which differs from the
        // order of the struct's members.
        if (!(f.Byte(s.lay) && f.Single(s.x1) && f.Single(s.y1) && f.Single(s.x2) &&
              f.Single(s.y2) && f.Byte(s.typ) && f.Byte(s.col) && f.AtEnd()))
            return false;
        items._Lsen.push_back(s);
        return true;
    }
    if (command == u"ST") {
        Rmozi m;
        if (!(f.Byte(m.lay) && f.Single(m.x1) && f.Single(m.y1) && f.Single(m.kakudo) &&
              f.Byte(m.no) && f.Rest(m.s)))
            return false;
        items._Lmozi.push_back(m);
        return true;
    }
    if (command == u"RP") {
        Rten t;
        if (!(f.Byte(t.lay) && f.Single(t.x) && f.Single(t.y) && f.Byte(t.col) && f.AtEnd()))
            return false;
        items._Lten.push_back(t);
        return true;
    }
    if (command == u"CC") {
        Renko e;
        if (!(f.Byte(e.lay) && f.Single(e.x1) && f.Single(e.y1) && f.Single(e.r) &&
              f.Single(e.henpei) && f.Single(e.kaisikaku) && f.Single(e.syurokaku) &&
              f.Single(e.katamuki) && f.Byte(e.typ) && f.Byte(e.col) && f.AtEnd()))
            return false;
        items._Lenko.push_back(e);
        return true;
    }
    // Commands match exactly, so an empty line, "l2" or " L2" also ends here and counts as
    // success.
    return true; // not a command of the language
}

} // namespace

bool ParseFigureText(const QStringList& lines, FigureTextItems& items, int* badLine)
{
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Items are added to what the caller passes in, and badLine is written only on failure.
        if (!ParseLine(lines[i], items)) {
            if (badLine)
                *badLine = int(i);
            return false;
        }
    }
    return true;
}

} // namespace calc

namespace calc {

QStringList RcBeamFigureLines()
{
    QFile f(QStringLiteral(":/calc/rc_beam_figure.txt"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // Dropping empty pieces means a badLine index for this list counts only the non-empty lines.
    return QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

} // namespace calc
