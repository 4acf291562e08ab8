// The small texts and marks the canvas shows the user: the step prompt in
// the top left corner, the hint box beside the cursor, the status text, the
// host's short messages, and the XOR circle on a snapped point.

#include "canvas/prompts.h"

#include "canvas/slots/prompt_slots.h"
#include "canvas/tcadbox.h"
#include "kernel/numbers.h"
#include "kernel/text/jtext_utils.h"

#include <QRect>
#include <QRectF>
#include <QRegion>
#include <QScopedValueRollback>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

namespace {

const QString kPromptFace = QStringLiteral(u"ＭＳ ゴシック");

constexpr TColor kLightYellow = 0xB4FFFF;
constexpr TColor kLightCyan = 0xFFFFB4;
constexpr TColor kLightMagenta = 0xFFB4FF;
constexpr TColor kPaleYellow = 0xA6FFFF;
constexpr TColor kPaleCyan = 0xFFFFCA;

// The hint window's font: 18-pixel characters.
constexpr int kHintFontHeight = -18;

// The pixel height of a 12-point font on this screen (a character height,
// hence negative).
int TwelvePointHeight(const TcadBox& b)
{
    const int64_t ppi = std::max<int64_t>(Round(b.kakudairitu * 96), 0);
    return -static_cast<int>(std::min<int64_t>((12 * ppi + 36) / 72, 1 << 16));
}

void SetPromptFont(TcadBox& b, TColor color)
{
    b.FCanvas.Font = platform::TFont{};
    b.FCanvas.Font.Name = kPromptFace;
    b.FCanvas.Font.Height = TwelvePointHeight(b);
    b.FCanvas.Font.Color = color;
}

void WriteBoxedText(TcadBox& b, int x, int y, const QString& text, TColor background)
{
    SetPromptFont(b, platform::clBlack);
    b.FCanvas.Brush.Style = platform::bsSolid;
    b.FCanvas.Brush.Color = background;
    b.FCanvas.TextOut(x, y, text);
}

int SaturatedInt(int64_t v)
{
    return static_cast<int>(std::clamp<int64_t>(v, std::numeric_limits<int>::min(),
                                                std::numeric_limits<int>::max()));
}

// The screen's pixels within `margin` of the pixel box from `topLeft` to
// `bottomRight`, both taken in; none when the box lies off the screen. A far
// point's pixel saturates at an end of int, where one more would wrap: the
// box is widened in 64 bits and clipped to the screen before it is an int
// rectangle again.
QRect ScreenPixelsRound(const TcadBox& b, QPoint topLeft, QPoint bottomRight, int margin)
{
    const int64_t left = int64_t(topLeft.x()) - margin, right = int64_t(bottomRight.x()) + margin;
    const int64_t top = int64_t(topLeft.y()) - margin, bottom = int64_t(bottomRight.y()) + margin;
    if (right < 0 || bottom < 0 || left >= b.Width || top >= b.Height)
        return {};
    return QRect(QPoint(int(std::max<int64_t>(left, 0)), int(std::max<int64_t>(top, 0))),
                 QPoint(int(std::min<int64_t>(right, b.Width - 1)),
                        int(std::min<int64_t>(bottom, b.Height - 1))));
}

// The box of a text written by WriteBoxedText at (x, y) with the font set;
// `margin` pixels round it take in the letters' smoothed edges.
QRegion BoxedTextArea(TcadBox& b, int x, int y, const QString& text, int margin = 1)
{
    double ascent = 0, descent = 0, advance = 0;
    b.FCanvas.TextMetrics(text, ascent, descent, advance);
    const QRect box = QRectF(x, y, advance, ascent + descent).toAlignedRect();
    return QRegion(box.adjusted(-margin, -margin, margin, margin) & QRect(0, 0, b.Width, b.Height));
}

// Set while a prompt repaints what stood in its corner before it. A redraw
// that tells something meanwhile (the fills beyond their zoom limit) writes
// its prompt over the drawing as it stands: a repaint of its own would run
// that redraw again, and that would tell it again, without end.
bool PromptCornerRepainting = false;

// The drawing painted again over `area`, the clip a caller set kept.
void RepaintKeepingClip(TcadBox& b, const QRegion& area)
{
    const bool clipped = b.FCanvas.HasClip();
    const QRegion clip = b.FCanvas.ClipRegion();
    b.RepaintArea(area, false);
    if (clipped)
        b.FCanvas.SetClipRegion(clip);
}

} // namespace

void TcadBox::Msg(const QString& S)
{
    // Handlers call this on every mouse move: the window hears of a change
    // only.
    QString text = QStringLiteral("  ") + S;
    if (text == Hint)
        return;
    Hint = std::move(text);
    if (host)
        host->showStatus(Hint);
}

void TcadBox::RenewPrompt()
{
    // A gesture of both buttons owns the moves until it ends.
    if (M_button != _M_button::none)
        return;
    // Forgotten first, so that the step's text reaches the window even when
    // it is the text said before the switch.
    Hint.clear();
    const bool offCanvas = Ring_NaiGai;
    const bool nothingShown = P_Switch;
    if (ModeHandler move = registry.handlers(FButonType).Move)
        move(*this, ShiftState{}, Mouseichi_x, Mouseichi_y);
    // What the step drew at the last point goes again at once, as it goes
    // when the pointer leaves, and its preview comes with the first move.
    // With the pointer off the canvas (a key pressed over the panel) no
    // leave follows. Over the canvas the pointer rests where it last
    // clicked: a preview drawn in XOR there lies exactly over the figure
    // just placed and takes it off the screen. A band the step had on the
    // screen before is its own to keep.
    if (offCanvas || nothingShown) {
        Ring_NaiGai = false;
        Rubber_Kesi();
        Ring_NaiGai = offCanvas;
    }
    if (Hint.isEmpty())
        Msg(QString());
}

void TcadBox::Gamen_Msg(const QString& text, bool flag)
{
    if (text.isEmpty())
        return;
    SetPromptFont(*this, platform::clBlack);
    const QRegion area = BoxedTextArea(*this, 10, 5, text);
    const QRegion covered = BoxedTextArea(*this, 10, 5, text, 0);
    // The file message's box and the prompt's lie over each other: a file
    // message still standing is taken off first, so the prompt stands
    // alone, as it would on the drawing. So is what a longer prompt before
    // leaves beside this one: "910" over "2,730" would read "91030".
    const QRegion stale = std::exchange(FileMessageArea, QRegion()) + (PromptArea - covered);
    if (!stale.isEmpty() && !PromptCornerRepainting) {
        const QScopedValueRollback<bool> repainting(PromptCornerRepainting, true);
        RepaintKeepingClip(*this, stale);
    }
    WriteBoxedText(*this, 10, 5, text, flag ? kLightCyan : kLightYellow);
    PromptArea = area;
}

void TcadBox::file_Msg(const QString& S)
{
    if (S.isEmpty())
        return;
    WriteBoxedText(*this, 4, 1, S, kLightYellow);
    FileMessageArea |= BoxedTextArea(*this, 4, 1, S);
}

// What stands in the corner is painted out before the notice is written,
// so that it never lies over the letters of a prompt there; a prompt
// written later takes it off (Gamen_Msg), and so does the window once its
// time is up. Only the prompt's and the last notice's boxes are painted
// again: every repaint walks the whole drawing in view, and after a full
// redraw (a Back) nothing stands there.
void TcadBox::CornerNotice(const QString& text)
{
    const QRegion standing = PromptArea | FileMessageArea;
    if (!standing.isEmpty())
        RepaintKeepingClip(*this, standing);
    file_Msg(text);
    if (host)
        host->cornerNoticeShown();
}

void TcadBox::Hint_Msg(const QString& text, uint8_t kind)
{
    // Callers always pass a label; an empty one shows nothing.
    if (text.isEmpty())
        return;
    const bool wide = IsWideCharAt(text, 1) || CharKindAt(text, 1) == 2;
    const double cw = wide ? kakudairitu : kakudairitu * 0.6;
    const int64_t H = Round(std::fabs(kHintFontHeight * kakudairitu) * 1.05);
    const int64_t charw = Round(std::fabs(kHintFontHeight * cw));
    const int64_t left = HintPt.x();
    const int64_t top = HintPt.y() - H - 2;
    const int64_t right = left + charw * text.size();
    const int64_t bottom = HintPt.y();
    HintBox box;
    box.text = text;
    box.rect = QRect(QPoint(SaturatedInt(left), SaturatedInt(top)),
                     QPoint(SaturatedInt(right - 1), SaturatedInt(bottom - 1)));
    box.color = kind == 0 ? kLightCyan : kind == 2 ? kLightYellow : kLightMagenta;
    box.fontHeight = SaturatedInt(H);
    if (host)
        host->showHint(box);
    Hint_Hantei = true;
}

void TcadBox::ShortMsg3(const QString& _S, uint8_t colNo)
{
    const Tpointdbl p = PixelToWorld(126, Height - 20);
    if (_S != QLatin1String("ursakuga")) {
        WriteBoxedText(*this, 126, Height - 20, _S, colNo != 0 ? kPaleCyan : kPaleYellow);
        return;
    }
    // Erase: blanks in the background colour, then the area is repainted.
    const uint16_t len = colNo == 1 ? 26 : 13;
    SetPromptFont(*this, Color);
    FCanvas.Brush.Style = platform::bsSolid;
    FCanvas.Brush.Color = Color;
    FCanvas.TextOut(126, Height - 20, QString(len, QLatin1Char(' ')));
    ShortMsg3_Kesi(len, p.x, p.y);
}

void TcadBox::ShortMsg3_Kesi(uint16_t len, double x, double y)
{
    Hani_Saisakuga(x, y + 0.5 / Fbairitu, x + 3.0 * (len + 1) / Fbairitu, y - 4 / Fbairitu);
}

void TcadBox::HitTen_Mark(double x, double y, int typ)
{
    FCanvas.Pen.Mode = platform::pmXor;
    FCanvas.Pen.Style = platform::psSolid;
    FCanvas.Pen.Width = 1;
    FCanvas.Brush.Style = platform::bsClear;
    const bool firstKind = typ == 0 || typ == 3;
    const bool secondKind = typ == 1 || typ == 2;
    if (firstKind || secondKind) {
        FCanvas.Pen.Color = Color ^ (firstKind ? 0xFFFFu : 0xFFu);
        const double r = 1.1 / Fbairitu;
        Ellipsed(x - r, y - r, x + r, y + r);
        // Its pixels and one round them, for the command that takes its
        // markers off the screen.
        SnapMarkerArea += ScreenPixelsRound(*this, QPoint(WorldToPixelX(x - r), WorldToPixelY(y + r)),
                                            QPoint(WorldToPixelX(x + r), WorldToPixelY(y - r)), 1);
    }
    // A Byte field: callers pass 0-255.
    _MaeEnHitTyp = static_cast<uint8_t>(typ & 0xFF);
    FCanvas.Pen.Mode = platform::pmCopy;
    _ptx = x;
    _pty = y;
}

void TcadBox::EraseSnapMarkers()
{
    // Repainted rather than drawn again: a figure placed over a marker since
    // would keep the marker's colour where they cross.
    if (host && !SnapMarkerArea.isEmpty())
        host->invalidate(SnapMarkerArea);
    SnapMarkerArea = QRegion();
}

void InstallPromptServices(CanvasServices& services)
{
    services.prompt().Gamen_Msg = [](TcadBox& b, const QString& text, bool flag) { b.Gamen_Msg(text, flag); };
    services.prompt().Hint_Msg = [](TcadBox& b, const QString& text, uint8_t kind) { b.Hint_Msg(text, kind); };
    services.prompt().CornerNotice = [](TcadBox& b, const QString& text) { b.CornerNotice(text); };
    services.prompt().Msg = [](TcadBox& b, const QString& S) { b.Msg(S); };
    services.prompt().HitTen_Mark = [](TcadBox& b, double x, double y, int typ) { b.HitTen_Mark(x, y, typ); };
    // The rubber rectangle of the zoom gesture.
    services.prompt().BoxSenTos3 = [](TcadBox& b, double x1, double y1, double x2, double y2,
                                      uint8_t typ) { b.BoxSenTos3(x1, y1, x2, y2, typ); };
}
