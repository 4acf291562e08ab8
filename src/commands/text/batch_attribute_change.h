#pragma once
// Changes every selected figure at once: new pens, line types, text styles,
// groups and layers (All_ZokuSeiHen), or a string replaced inside every
// selected text (All_MoziHenKan). The selection goes into the copy data, is
// deleted, changed there and added back where it was, so the change is one
// undo step.

#include <QString>

#include <cstdint>

class TcadBox;
struct Rdata;

// The change codes the panels hand over (SunPo's *zokuHenNo fields), with
// the current pen and line type for the code 250.
struct AttributeChangeCodes {
    uint8_t senCol = 200; // lines and circles: pen 0-19, 250 current, 251/252 mark
    uint8_t senTyp = 200; // lines and circles: line type 0-19, 250 current
    uint8_t tenCol = 200; // points: pen 0-19
    uint8_t mozi = 200;   // texts: style 0-50
    uint8_t currentPen = 0;
    uint8_t currentType = 0;
};

// The codes as the canvas holds them now.
AttributeChangeCodes CurrentAttributeChangeCodes(const TcadBox& b);

// Applies the codes to one record; other kinds pass unchanged. The marks
// 251 (set the line attribute word to 70 where it is 0) and 252 (back to 0
// where it is 70) act on lines only: a circle keeps that storage untouched.
void ApplyAttributeCodes(Rdata& f, const AttributeChangeCodes& c);

// Where a restyled text lies once its end point moved from E to E2 (base
// point B): keep 0 the base point, 1 the centre, 2 the end point; any other
// value acts as 0.
void KeepTextPointOnRestyle(Rdata& t, double e2x, double e2y, uint8_t keep);

// The whole canvas drawn again after a batch step, the pending figures of
// the running commands over it, the button of the last press forgotten.
void RedrawAfterBatch(TcadBox& b);

// The end point of copy-data text `Index` recomputed from its new style,
// moved by SunPo.MoziZokuseiKitenNo. Nothing for another kind or index.
void Moziokosahen_Kiten(TcadBox& b, int32_t Index);

// Applies SunPo's change codes to every selected figure of an editable
// layer. `kakikomiLay_hen` puts them into the write group and layer
// whatever SunPo.KakikomiLay says.
void All_ZokuSeiHen(TcadBox& b, bool kakikomiLay_hen);

// The string replacement of one text: `_ZenHan` false converts it to full
// width first; `_MOkisa` matches the letter case; `_TcyuMozi` changes only
// a text exactly as long as `_Maestr`. Returns the stored string (`t`
// itself when it is not written back).
QString ReplacedTextString(const QString& t, const QString& _Maestr, const QString& _atoStr,
                           bool _MOkisa, bool _TcyuMozi, bool _ZenHan);

// Replaces `_Maestr` by `_atoStr` in every selected text. Nothing happens
// when either is empty.
void All_MoziHenKan(TcadBox& b, const QString& _Maestr, const QString& _atoStr, bool _MOkisa,
                    bool _TcyuMozi, bool _ZenHan);
