#pragma once
// The lines an MTEXT's codes and a TEXT's toggles draw under, over and
// through its characters. A text of this program has no such lines of its
// own: they become line figures beside the text, in its pen, group and
// layer, solid. Where they lie depends on where the text stands on the
// paper and how wide this program draws its characters in the style it was
// given, so they are noted as the texts are staged and drawn once every
// text is placed: under the base line by a fifth of the height, over the
// top by a fifth, through the middle, from the first character of a stroked
// run to the end of its last, along the text as it reads here (a mirrored
// one readable, from its far end).

#include "exchange/dxf/dxf_text.h"
#include "model/rdata.h"
#include "model/text_style.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <map>
#include <vector>

class TMoziViewobj;

namespace dxf {

// What is told among the kinds not read for the stroke lines of an MTEXT
// (or of a TEXT) that would take the drawing beyond the figures it may
// hold.
QString TextStrokesBeyondName(bool mtext);

class TextStrokes {
public:
    void clear() { runs_.clear(); }
    // The strokes of a text's line, staged as string `index`: `text`, the
    // line's text, an MTEXT's without the blanks the reader trims from its
    // ends. Strings are noted in the order they are staged.
    void Note(int32_t index, const MTextLine& line, const QString& text, bool mtext);
    // Each text of `figures` whose string has strokes, placed on the paper
    // in its style of `styles` (its string at its `s` of `texts`), followed
    // by its stroke lines, as long as the figures stay within the drawing's
    // limit; those beyond it are counted in `notRead`. A vertical text
    // takes none.
    void Draw(std::vector<Rdata>& figures, const QStringList& texts, const TRRmoziretu2& styles,
              TMoziViewobj& measures, std::map<QString, int64_t>& notRead) const;

private:
    // Units `from` to `to` (UTF-16, of the string as staged) of string
    // `text`, under one stroke, of an MTEXT or a TEXT.
    struct Run {
        int32_t text;
        uint8_t stroke;
        bool mtext;
        qsizetype from, to;
    };
    std::vector<Run> runs_; // by string, in the order noted
};

} // namespace dxf
