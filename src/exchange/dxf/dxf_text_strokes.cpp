/*
 * Turns per-character stroke bits into line figures in two passes: Note reduces the bits of each
 * staged string to runs, and Draw later looks those runs up by string index and measures where
 * they fall. Draw relies on the runs being in ascending string order, so strings must be noted in
 * that order, and with the same indices the figures later carry.
 */
#include "exchange/dxf/dxf_text_strokes.h"

#include "canvas/text_extent.h"
#include "exchange/dxf/dxf_blocks.h"
#include "kernel/geometry/points.h"
#include "kernel/strings.h"

#include <algorithm>

namespace dxf {

QString TextStrokesBeyondName(bool mtext)
{
    return mtext ? QStringLiteral("MTEXT（下線・上線・取消線）") : QStringLiteral("TEXT（下線・上線・取消線）");
}

void TextStrokes::Note(int32_t index, const MTextLine& line, const QString& text, bool mtext)
{
    if (line.strokes.empty() || text.isEmpty())
        return;
    // Where `text` starts in the line, past the blanks trimmed.
    const qsizetype first = mtext ? line.text.size() - TrimLeft(line.text).size() : 0;
    // The bits may end before the text does; units past them count as unstroked.
    const qsizetype end = std::min(first + text.size(), qsizetype(line.strokes.size()));
    // One pass per stroke, since strokes may overlap: bits 0,1,1,3,0 give an under run from 1 to 4
    // and an over run from 3 to 4, the end being exclusive.
    for (const uint8_t stroke : {StrokeUnder, StrokeOver, StrokeThrough}) {
        for (qsizetype u = first; u < end;) {
            if ((line.strokes[size_t(u)] & stroke) == 0) {
                ++u;
                continue;
            }
            const qsizetype from = u;
            while (u < end && (line.strokes[size_t(u)] & stroke) != 0)
                ++u;
            runs_.push_back({index, stroke, mtext, from - first, u - first});
        }
    }
}

void TextStrokes::Draw(std::vector<Rdata>& figures, const QStringList& texts, const TRRmoziretu2& styles,
                       TMoziViewobj& measures, std::map<QString, int64_t>& notRead) const
{
    if (runs_.empty())
        return;
    const auto before = [](const Run& r, int32_t text) { return r.text < text; };
    // Built apart from `figures`, which is being iterated and whose size the limit check below
    // needs unchanged.
    std::vector<Rdata> out;
    out.reserve(figures.size());
    int64_t added = 0;
    for (const Rdata& d : figures) {
        out.push_back(d);
        if (d.ztyp != DrMozi || d.s < 0 || d.s >= texts.size() || d.y_t == YtVertical)
            continue;
        // Binary search for the string's first run; figures sharing a string each find the same
        // runs.
        auto run = std::lower_bound(runs_.begin(), runs_.end(), d.s, before);
        if (run == runs_.end() || run->text != d.s)
            continue;
        const QString& s = texts.at(d.s);
        const Rmoziretu2& style = styles[d.no];
        const double height = MeasureText(measures, s, style, false).cross * 0.1;
        // A text of no pen shows in its style's colour, which no pen names:
        // its lines take pen 1, as a line does whose layer gave no colour.
        const uint8_t pen = d.col >= 1 && d.col <= 10 ? d.col : 1;
        for (; run != runs_.end() && run->text == d.s; ++run) {
            // Continues rather than stops, so that every run beyond the limit is counted.
            if (int64_t(figures.size()) + added >= kBlockExpansionLimit) {
                ++notRead[TextStrokesBeyondName(run->mtext)];
                continue;
            }
            // Across the base line, in heights of the text: a fifth below
            // it, a fifth over the top, half way up.
            const double across = run->stroke == StrokeUnder ? -0.2 : run->stroke == StrokeOver ? 1.2 : 0.5;
            // The length of the text before the run gives its offset along the base line; the turn
            // then carries both offsets to the text's angle.
            const Tpointdbl a = QuarterExactTurn(MeasureText(measures, s.left(run->from), style, false).length,
                                                 across * height, d.kakudo);
            const Tpointdbl b = QuarterExactTurn(MeasureText(measures, s.left(run->to), style, false).length,
                                                 across * height, d.kakudo);
            Rdata line = LineRdata(d.mx1 + a.x, d.my1 + a.y, d.mx1 + b.x, d.my1 + b.y, 1, pen);
            line.glp = d.glp;
            line.lay = d.lay;
            // A line failing this check is dropped without being counted in `notRead`.
            if (FiniteFigure(line)) {
                out.push_back(line);
                ++added;
            }
        }
    }
    figures = std::move(out);
}

} // namespace dxf
