/*
 * Lets the user add, move, resize, delete and reorder pictures kept in a fixed set of slots. The
 * press handlers store a point in Dstart, and the release handlers hit-test it to pick a picture,
 * whose slot goes into DelsenNo2. Deleting and reordering act in that same release; moving and
 * resizing set S_Switch and wait for a second click. Meanwhile the move handlers show a frame
 * drawn in XOR mode. P_Switch is false while that frame is on the screen, and it must be erased
 * with the same corners it was drawn with.
 */
#include "commands/pictures/picture_commands.h"

#include "canvas/notifications.h"
#include "canvas/slots/prompt_slots.h"
#include "canvas/slots/snap_slots.h"
#include "canvas/tcadbox.h"
#include "model/picture.h"
#include "model/tdrawinp.h"
#include "platform/message_box.h"

#include <QStringLiteral>

#include <cmath>

namespace {

constexpr QStringView kPickPrompt = u"画像指示";
constexpr QStringView kPlacePrompt = u"作図点指示    [左クリック（自由）：右クリック（点読取り）]";

// The press that Down handlers act on; any other shift state keeps the
// button of the last press.
void TakeButton(TcadBox& box, ShiftState Shift)
{
    if (const _M_button b = DrawButton(Shift); b != _M_button::none)
        box.S_button = b;
}

// The prompt of a plain move (or one with Shift or Ctrl alone): the pick,
// or, with a picture picked, the place; true when the frame follows.
bool PromptsForPlace(TcadBox& box, ShiftState Shift)
{
    if (Shift.bits != 0 && Shift.bits != ssShift && Shift.bits != ssCtrl)
        return false;
    if (!box.S_Switch) {
        box.Msg(kPickPrompt.toString());
        return false;
    }
    box.Msg(kPlacePrompt.toString());
    return true;
}

// Gives null for a slot number out of range and for an empty slot, so callers can act on a stale
// DelsenNo2 without reading a wrong entry.
RBitMapData* PickedPicture(TcadBox& box)
{
    if (box.DelsenNo2 < 0 || box.DelsenNo2 >= PictureSlotCount)
        return nullptr;
    RBitMapData& p = box.MyDraw1->MyBitMapData[static_cast<size_t>(box.DelsenNo2)];
    return p.FileName.isEmpty() ? nullptr : &p;
}

// The frames show as $C0C0C0 on the background and are erased by drawing
// them again, whichever back end draws the drawing.
void PictureFrame(TcadBox& box, double x1, double y1, double x2, double y2)
{
    platform::TPen& pen = box.FCanvas.Pen;
    pen.Mode = platform::pmXor;
    pen.Style = platform::psSolid;
    pen.Width = 1;
    // XOR with the background yields the wanted grey: on 0xFFFFFF the pen is 0x3F3F3F and the
    // pixel becomes 0xC0C0C0. The second drawing turns it back to 0xFFFFFF.
    pen.Color = box.Color ^ 0xC0C0C0;
    box.BoxSenTod3(x1, y1, x2, y2, 0, 1, 0);
    // Later drawing with this pen would otherwise be combined with the screen by XOR.
    pen.Mode = platform::pmCopy;
}

// Leaves P_Switch unchanged, so the caller must either draw a new frame or set the flag; a second
// call alone would bring the old frame back.
void EraseMoveFrame(TcadBox& box)
{
    if (!box.P_Switch)
        PictureFrame(box, box.Hb_x, box.Hb_y, box.su_x, box.su_y);
}

// Here the frame runs from the fixed corner Dold to the moving one, so Dold must not change while
// the frame shows.
void EraseResizeFrame(TcadBox& box)
{
    if (!box.P_Switch)
        PictureFrame(box, box.Dold.x, box.Dold.y, box.su_x, box.su_y);
}

// A right press reads the point under the cursor; false when there is none.
bool ReadPicturePoint(TcadBox& box, double& x, double& y)
{
    return box.services.snap().SenTanZa(*box.MyDraw1, x, y, box.Fbairitu, 0,
                                        box.services.prompt().GridData(box), box.FMyMoziRetu,
                                        false);
}

} // namespace

// ---- Adding, clearing, picking ----

void pictureAdd(TcadBox& box, const QString& fname)
{
    Tdrawinp& store = *box.MyDraw1;
    bool added = false;
    try {
        added = store.BitMapdata_add(0, 0, box.SunPo.FmP_x, box.SunPo.FmP_x, box.FWriteGrupe_No,
                                     box.FWriteReiya_No, fname, box.SunPo.TateyokoHi,
                                     box.Fjpgtobmp);
    } catch (const PictureLoadError& e) {
        platform::MessageDlg(
            QStringLiteral("%1 を開けません。\n%2").arg(fname, QString::fromStdString(e.what())),
            platform::MsgKind::Error, platform::MbOK);
        return;
    }
    // A refused picture picks nothing: the next click would otherwise move
    // a picture the user did not add.
    if (!added)
        return;
    // Searches from the highest slot down and handles only the first one in use, repainting its
    // rectangle.
    for (int k = PictureSlotCount - 1; k >= 0; --k) {
        const RBitMapData& p = store.MyBitMapData[static_cast<size_t>(k)];
        if (p.FileName.isEmpty())
            continue;
        box.Hani_Saisakuga(p.x1, p.y1, p.x2, p.y2);
        // The picture was added at the origin, so a point just off it serves as the click that
        // picks it. This fills DelsenNo2 and Dold; if nothing is hit, no move is started.
        if (Picture_Hit(box, 0.1, 0.1)) {
            box.S_Switch = true;
            box.PostNotification(canvas_notice::PicturePlaced);
        }
        return;
    }
}

void picture_cls(TcadBox& box)
{
    // The rectangles are marked before the slots are cleared, since their corners are needed for
    // the repaint.
    for (const RBitMapData& p : box.MyDraw1->MyBitMapData)
        if (p.imageNo != PictureNone)
            box.Hani_Saisakuga(p.x1, p.y1, p.x2, p.y2);
    box.MyDraw1->BitMapdata_cls();
}

bool Picture_Hit(TcadBox& box, double x, double y)
{
    const Tdrawinp& store = *box.MyDraw1;
    // Higher slots are tried first, so where pictures overlap the one in the highest slot wins.
    for (int k = PictureSlotCount - 1; k >= 0; --k) {
        const RBitMapData& p = store.MyBitMapData[static_cast<size_t>(k)];
        if (p.FileName.isEmpty() || p.glp > 15 || p.lay > 15 || !store.editable(p.glp, p.lay))
            continue;
        if (x < std::min(p.x1, p.x2) || x > std::max(p.x1, p.x2) || y < std::min(p.y1, p.y2) ||
            y > std::max(p.y1, p.y2))
            continue;
        // The size is absolute, but Dold keeps the first corner as stored. Corners (10, 20) and
        // (4, 5) give a width of 6, a height of 15 and Dold (10, 20).
        box.SunPo.b_x = std::fabs(p.x1 - p.x2);
        box.SunPo.b_y = std::fabs(p.y1 - p.y2);
        box.DelsenNo2 = k;
        box.Dold = {p.x1, p.y1};
        return true;
    }
    return false;
}

// ---- Acting on the picked picture ----

void Picture_Ido(TcadBox& box, double x, double y)
{
    box.RingSakuYameSwitch = true;
    if (RBitMapData* p = PickedPicture(box)) {
        // H_D1 and H_D2 are the corners measured from the placing point, so their difference sets
        // the size. Placing at x = 100 with offsets -10 and 30 gives corners at 90 and 130.
        p->x1 = x + box.SunPo.H_D1.x;
        p->y1 = y + box.SunPo.H_D1.y;
        p->x2 = x + box.SunPo.H_D2.x;
        p->y2 = y + box.SunPo.H_D2.y;
    }
    box.S_button = _M_button::none;
    // The redraw takes the frame off the screen too, which is why the flag below is set without an
    // erase.
    box.Paint_original(true);
    box.P_Switch = true;
}

void Picture_Kakudai(TcadBox& box, double x, double y)
{
    box.RingSakuYameSwitch = true;
    RBitMapData* p = PickedPicture(box);
    if (!p)
        return;
    // The old rectangle is marked before the corners change and the new one after, so that both
    // areas are repainted when the picture shrinks or grows.
    box.Hani_Saisakuga(p->x1, p->y1, p->x2, p->y2);
    p->x1 = box.Dold.x;
    p->y1 = box.Dold.y;
    p->x2 = x;
    p->y2 = y;
    box.Hani_Saisakuga(p->x1, p->y1, p->x2, p->y2);
}

void Picture_Hiritu(const TcadBox& box, double& px, double& py, double ax, double ay)
{
    // py is left as given when no valid slot is picked or the aspect is not kept.
    if (box.DelsenNo2 < 0 || box.DelsenNo2 >= PictureSlotCount || box.SunPo.TateyokoHi != 1)
        return;
    const double r = box.MyDraw1->MyBitMapData[static_cast<size_t>(box.DelsenNo2)].Hi_ritu;
    // The ratio is width over height, measured from the fixed corner (ax, ay): with ax = 10, px =
    // 50 and r = 2, py becomes ay + 20. The incoming py is not used. A ratio of 0 gives ay, which
    // avoids the division.
    py = r == 0 ? ay : ay + (px - ax) / r;
}

void Picture_Sakuzyo(TcadBox& box)
{
    box.RingSakuYameSwitch = true;
    const RBitMapData* p = PickedPicture(box);
    if (!p)
        return;
    // The corners are copied because p points into the slot that the next call empties.
    const double x1 = p->x1, y1 = p->y1, x2 = p->x2, y2 = p->y2;
    box.MyDraw1->BitMapdata_BubunDel(box.DelsenNo2);
    box.Hani_Saisakuga(x1, y1, x2, y2);
}

void Picture_ZenHan(TcadBox& box, uint8_t typ)
{
    box.RingSakuYameSwitch = true;
    const RBitMapData* p = PickedPicture(box);
    if (!p)
        return;
    // Copied first, as the reordering may leave another picture in the slot p points to.
    const double x1 = p->x1, y1 = p->y1, x2 = p->x2, y2 = p->y2;
    box.MyDraw1->BitMapdata_ZenHan(box.DelsenNo2, typ, 0, box.Fjpgtobmp);
    box.Hani_Saisakuga(x1, y1, x2, y2);
}

// ---- Move ----

void pictureMove_Down(TcadBox& box, ShiftState Shift, double x, double y)
{
    TakeButton(box, Shift);
    const Tpointdbl offset = box.PlacementOffset();
    if (box.S_button == _M_button::L) {
        box.Dstart = {x + offset.x, y + offset.y};
    } else if (box.S_button == _M_button::R) {
        box.FMhan1 = 0;
        double px = x, py = y;
        // The snap gets copies of the coordinates; without a point, S_button goes back to none and
        // the release neither picks nor places.
        if (!ReadPicturePoint(box, px, py)) {
            // The host opens the panel's base-point pop-up after the release.
            box.S_button = _M_button::none;
            box.FMhan1 = 1;
            return;
        }
        box.Dstart = {px + offset.x, py + offset.y};
        // The marker shows the point that was read, without the placement offset that Dstart
        // includes.
        box.HitTen_Mark(px, py, 0);
    }
}

void pictureMove_Move(TcadBox& box, ShiftState Shift, double x, double y)
{
    if (box.DragMenu_Check(Shift, box.FButonType, x, y)) {
        // The erase needs the corners of the last frame, so it comes before they are zeroed.
        EraseMoveFrame(box);
        box.Hb_x = box.Hb_y = box.su_x = box.su_y = 0;
        box.P_Switch = true;
        box.S_button = _M_button::none;
        box.FMhan1 = 0;
        return;
    }
    if (!PromptsForPlace(box, Shift))
        return;
    // Erase, new corners, draw: in another order the old frame would stay on the screen, because
    // XOR only removes lines drawn at the same place.
    EraseMoveFrame(box);
    box.Hb_x = x + box.SunPo.H_D1.x;
    box.Hb_y = y + box.SunPo.H_D1.y;
    box.su_x = x + box.SunPo.H_D2.x;
    box.su_y = y + box.SunPo.H_D2.y;
    PictureFrame(box, box.Hb_x, box.Hb_y, box.su_x, box.su_y);
    box.P_Switch = false;
}

void pictureMove_Up(TcadBox& box, ShiftState, double, double)
{
    if (box.S_button == _M_button::none)
        return;
    if (!box.S_Switch) {
        // The first click only picks; the picture moves at the next release, when S_Switch is set.
        if (Picture_Hit(box, box.Dstart.x, box.Dstart.y)) {
            box.S_Switch = true;
            box.PostNotification(canvas_notice::PicturePlaced);
        }
        return;
    }
    // Uses the point stored by the press, not the release position, so a point read with the right
    // button is kept exactly.
    Picture_Ido(box, box.Dstart.x, box.Dstart.y);
    box.S_Switch = false;
    box.P_Switch = true;
    box.FCanvas.Pen.Mode = platform::pmCopy;
    box.S_button = _M_button::none;
}

// ---- Resize ----

void pictureKakudai_Down(TcadBox& box, ShiftState Shift, double x, double y)
{
    TakeButton(box, Shift);
    if (box.S_button == _M_button::L) {
        box.Dstart = {x, y};
    } else if (box.S_button == _M_button::R) {
        double px = x, py = y;
        if (!ReadPicturePoint(box, px, py)) {
            box.S_button = _M_button::none;
            return;
        }
        box.Dstart = {px, py};
        box.HitTen_Mark(px, py, 0);
    }
}

void pictureKakudai_Move(TcadBox& box, ShiftState Shift, double x, double y)
{
    if (box.DragMenu_Check(Shift, box.FButonType, x, y)) {
        box.S_button = _M_button::none;
        return;
    }
    if (!PromptsForPlace(box, Shift))
        return;
    EraseResizeFrame(box);
    box.su_x = x;
    box.su_y = y;
    // The frame's corner is corrected just as the release corrects Dstart, so the preview matches
    // the size the picture will get.
    Picture_Hiritu(box, box.su_x, box.su_y, box.Dold.x, box.Dold.y);
    PictureFrame(box, box.Dold.x, box.Dold.y, box.su_x, box.su_y);
    box.P_Switch = false;
}

void pictureKakudai_Up(TcadBox& box, ShiftState, double, double)
{
    if (box.S_button == _M_button::none)
        return;
    if (!box.S_Switch) {
        if (Picture_Hit(box, box.Dstart.x, box.Dstart.y))
            box.S_Switch = true;
        return;
    }
    box.Ring_Draw();
    box.Ring_Switch = true;
    // The frame goes before the picture changes, while su_x and su_y still hold the corner it was
    // drawn with.
    EraseResizeFrame(box);
    Picture_Hiritu(box, box.Dstart.x, box.Dstart.y, box.Dold.x, box.Dold.y);
    Picture_Kakudai(box, box.Dstart.x, box.Dstart.y);
    box.FCanvas.Pen.Mode = platform::pmCopy;
    box.S_Switch = false;
    box.P_Switch = true;
    box.S_button = _M_button::none;
    box.SunPo.b_x = box.Dstart.x - box.Dold.x;
    box.SunPo.b_y = box.Dstart.y - box.Dold.y;
    box.PostNotification(canvas_notice::StepDone);
}

void Picture_Esc(TcadBox& box)
{
    // Only the mode that drew the frame knows its corners; in other modes nothing is touched, the
    // markers included.
    if (box.FButonType == dtpictureMove)
        EraseMoveFrame(box);
    else if (box.FButonType == dtpictureKakudai)
        EraseResizeFrame(box);
    else
        return;
    // Marks the frame as gone, so that a later erase does not draw it again.
    box.P_Switch = true;
    box.EraseSnapMarkers();
}

void Picture_Band(TcadBox& box)
{
    // The frame follows the cursor once a picture is picked.
    if (!box.S_Switch)
        return;
    // Each call toggles the frame and leaves P_Switch as it is: one call takes it off the screen,
    // a second puts it back.
    if (box.FButonType == dtpictureMove)
        EraseMoveFrame(box);
    else if (box.FButonType == dtpictureKakudai)
        EraseResizeFrame(box);
}

// ---- Delete, front, back ----

void pictureDel_Down(TcadBox& box, ShiftState Shift, double x, double y)
{
    TakeButton(box, Shift);
    // Only a left press picks here; a right one clears S_button, so its release does nothing.
    if (box.S_button == _M_button::L)
        box.Dstart = {x, y};
    else if (box.S_button == _M_button::R)
        box.S_button = _M_button::none;
}

void pictureDel_Move(TcadBox& box, ShiftState Shift, double x, double y)
{
    if (box.DragMenu_Check(Shift, box.FButonType, x, y)) {
        box.S_button = _M_button::none;
        return;
    }
    if (!box.S_Switch)
        box.Msg(kPickPrompt.toString());
}

void pictureDel_Up(TcadBox& box, ShiftState, double, double)
{
    // The hit test stands last because it changes DelsenNo2 and Dold; it runs only for a press
    // that counts and while no picture is held.
    if (box.S_button == _M_button::none || box.S_Switch ||
        !Picture_Hit(box, box.Dstart.x, box.Dstart.y))
        return;
    // The same pick serves three modes, and the running one decides what happens to the picture.
    switch (box.FButonType) {
    case dtpictureDel: Picture_Sakuzyo(box); break;
    case dtpicturezen: Picture_ZenHan(box, 0); break;
    case dtpicturehai: Picture_ZenHan(box, 1); break;
    default: break;
    }
    box.S_Switch = false;
    box.S_button = _M_button::none;
    // The host refreshes the layer bar's picture counts.
    box.FKomand_ichi = 49;
}
