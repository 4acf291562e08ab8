#pragma once
// The drawing canvas: one drawing store shown through a world-to-screen view,
// with the command mode that turns mouse and key input into the steps of the
// running command. It is not a widget: the window that shows it (CanvasHost)
// forwards its events and copies its back buffer to the screen. The fields are
// public and keep their established names, so a command family reads and
// writes them without the canvas knowing the family.

#include "canvas/canvas_host.h"
#include "canvas/canvas_services.h"
#include "canvas/command_object.h"
#include "canvas/command_registry.h"
#include "canvas/sbuttontype.h"
#include "canvas/shift_state.h"
#include "platform/tcolor.h"
#include "kernel/geometry/points.h"
#include "model/document_settings.h"
#include "model/rdata.h"
#include "model/tdrawinp.h"
#include "platform/gdi_canvas.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>

namespace platform {
class NotificationBus;
} // namespace platform

// Placement points of a deformable figure.
struct RHenpointdate {
    std::array<double, 4> Hpoint_x{};
    std::array<double, 4> Hpoint_y{};
};

// One match of a parameter name in a text.
struct Rhandata {
    int32_t Ban = 0;  // index of the name in the name list
    uint16_t L = 0;   // length of the name
    uint16_t ichi = 0; // 1-based position of the match
};

// Where a placed picture lands on a printer page: its top left, top right
// and bottom left corners in printer pixels.
struct PrintedPicture {
    QPoint topLeft, topRight, bottomLeft;
};

class TcadBox;
using TMouse_dwn = std::function<void(TcadBox& sender, MouseButton, ShiftState, double x, double y)>;
using TMouse_up = TMouse_dwn;
using TMouse_move = std::function<void(TcadBox& sender, ShiftState, double x, double y)>;
using TBanGo_ClickEvent =
    std::function<void(TcadBox& sender, Sbuttontype Buttype, int32_t& GenBan, int X, int Y)>;
using TSakuga_ClickEvent = std::function<void(TcadBox& sender)>;
using TCancelEvent = std::function<void(TcadBox& sender)>;

class TcadBox : public DocumentSettings {
public:
    // Create: every default of a new canvas. The registry and the services
    // are the program's (register_all_families fills them); `host` may be
    // null for a canvas that is never shown.
    TcadBox(const CommandRegistry& registry, CanvasServices& services, CanvasHost* host = nullptr,
            double pixelsPerInch = 96.0, double logicalDpiX = 96.0);
    ~TcadBox(); // Destroy
    TcadBox(const TcadBox&) = delete;
    TcadBox& operator=(const TcadBox&) = delete;

    const CommandRegistry& registry;
    CanvasServices& services;
    CanvasHost* host;

    // ---- Control ----
    int Width = 640;  // client size, pixels
    int Height = 480;
    int Cursor = 0;   // the control's cursor number (0: the arrow)
    QString message_name() const { return Fmessage_name; }
    QString Hint; // the control's hint: the status text of Msg

    // ---- 1. View, zoom and print scale ----
    double Fbairitu = 0;
    double FPrintbairitu = 0;
    int32_t Fpaki_x = 0, Fpaki_y = 0, Fpr_mai_x = 0, Fpr_mai_y = 0;
    uint16_t bai_kaisu = 0, dai_kaisu = 0, sai_kaisu = 0;
    int32_t FWheel_kasoku = 0, Fkey_kasoku = 0, FWheel_typ = 0;
    uint8_t Fprint_htyp = 0;
    double Print_width = 0, Print_Height = 0;
    int32_t Print_HeightPixel = 0;
    // A printer set-up was confirmed: its page stands for the later prints.
    bool FPrintSetUp = false;

    // ---- 2. Command scratch state ----
    uint8_t point_count = 0;
    bool Ataini_iko = false;
    bool Hiki_LRHan = false;
    Rdata Hiroi_Data;
    bool Firo_Check = false;
    bool FGra_on = false;
    uint8_t MoziWriteGrupe_No = 0, MoziWriteReiya_No = 0;
    _ColBan FSenUrakesicol = 0;
    uint8_t FSenUrakesi = 0;
    uint16_t FDridoL1 = 0, FDridoL2 = 0;
    uint8_t FSinsikuTyp = 0;
    double Mouseichi_x = 0, Mouseichi_y = 0;
    uint8_t Fcoman_kirikae = 0;
    uint8_t FcursorHan = 0, CFcursorHan = 0;
    bool FHorakuHan = false, FHorakuHanDel = false;
    QString Maestr;

    // ---- 3. Cursor ring and colours ----
    uint8_t FRing_han = 0;
    TColor FRingcol = 0;
    uint8_t BFPencol = 0, BFpentyp = 0;
    bool FHaniAka_Cyu = false;

    // ---- 4. View window ----
    double left_x = 0, left_y = 0, Right_x = 0, Right_y = 0;
    double Pleft_x = 0, Pleft_y = 0, PRight_x = 0, PRight_y = 0;

    // ---- 5. Step points of the running command (Dstart is in DocumentSettings) ----
    Tpointdbl start{}, old{}, old2{}, Dold{}, Kold{}, Mold{}, Sold{}, Rold{}, Eold{}, Dkstart{},
        Msold{}, Msold2{}, Ringold{};
    TpointdblE DDold{}, SunP1{}, SunP2{};
    Tpointdbl DNstart{};
    Tpointdbl DFNstart{}, DNold{}, Dhitten{}, DrNstart{}, DrNold{};
    TpointDblDbl Sun_sen1{}, Sun_sen2{}, Kiri_sen1{};
    // The copy the offset-line command made last, by its serial, and its
    // ends as made: a right-click offset joins its copy to that one alone,
    // while the figure list still holds it unchanged.
    FigureSerial FukusenChainSerial = NoFigureSerial;
    TpointDblDbl FukusenChainSen{};

    // ---- 6. Button states ----
    _M_button M_button = _M_button::none;
    _M_button S_button = _M_button::none;
    _M_button SN_button = _M_button::none;
    _M_button T_button = _M_button::none;
    _M_button C_button = _M_button::none;

    // ---- 7. Screen metrics and view centre ----
    double mm = 0;               // screen pixels per millimetre
    double Pmm_x = 0, Pmm_y = 0; // printer pixels per millimetre
    double center_x = 0, center_y = 0;

    // ---- 9. Step switches ----
    bool MM_Switch = false, Mc_Switch = false, S_Switch = false, Dragg_Switch = false;
    bool P_Switch = false; // no rubber band is on screen
    bool PP_Switch = false, Mo_Switch = false, Hit_Switch = false;
    bool Hit_Hantei = false, Hit_Hantei2 = false, Hint_Hantei = false;
    uint8_t FMhan1 = 0;
    bool Mido_copy = false;

    // ---- 10. Step switches of multi-step commands ----
    _Bswitch FB_Switch = _Bswitch::_off, SSB_Switch = _Bswitch::_off, SSB_Switch1 = _Bswitch::_off,
             FN_Switch = _Bswitch::_off;

    // ---- 11. Command mode ----
    Sbuttontype FButonType = dtDraf;
    Sbuttontype FlgButonType = dtDraf;
    Sbuttontype HitButonType = dtDraf;
    Sbuttontype CMaeButonType = dtDraf;

    // ---- 12. Current pen ----
    uint8_t FPentyp = 0, FPencol = 0, FPenwidth = 0;

    // ---- 13. Size and store ----
    double cadbox_width = 0, cadbox_height = 0;
    std::unique_ptr<Tdrawinp> MyDraw1;

    // ---- 14. View memory ----
    double H_bairitu = 0, H_center_x = 0, H_center_y = 0, H_Left_x = 0, H_Left_y = 0, H_Right_x = 0,
           H_Right_y = 0;
    double Me_Left_x = 0, Me_Left_y = 0, Me_Right_x = 0, Me_Right_y = 0;
    double Me2_Left_x = 0, Me2_Left_y = 0, Me2_Right_x = 0, Me2_Right_y = 0;
    double Ring_kakudo = 0;
    bool Me_han = false;

    // ---- 15. ----
    TpointDblDbl Hit_sen{};
    double Mozid = 0;
    int32_t FKomand_ichi = 0;
    bool FView_hani_Kotei = false;
    bool Fscl_han = false;

    // ---- 16. Notifications ----
    QString Fmessage_name; // class name of the window told; "FNO": none
    platform::NotificationBus* bus = nullptr;

    // ---- 17. Highlighted figures (-1: none) ----
    // A pick that outlives the step which made it keeps the figure's serial
    // beside the index: whatever runs before the next step (an undo, an erase
    // from the drag menu) may move the figure or take it away, and the cancel
    // finds it again by its serial alone.
    int32_t DelsenNo = -1, DelsenNo2 = -1, DelsenNo4 = -1, DelsenNo3 = -1, DelMoziNo = -1,
            DelMoziNo2 = -1;
    FigureSerial DelsenSerial = NoFigureSerial;
    FigureSerial DelsenSerial2 = NoFigureSerial;
    FigureSerial DelsenSerial3 = NoFigureSerial;
    // The line the stretch command hands to the line command to be drawn
    // longer, at DelsenNo4.
    FigureSerial DelsenSerial4 = NoFigureSerial;
    // The figure a temporary point pick highlights, kept apart from the
    // interrupted command's own picks: its index and serial and the mark it
    // had, given back when the pick ends or is cancelled.
    int32_t PointPickNo = -1;
    FigureSerial PointPickSerial = NoFigureSerial;
    uint8_t PointPickFlg = 0;
    // The first point of the midpoint pick.
    Tpointdbl PointPickFirst{};
    // The text picked at DelMoziNo, by its serial.
    FigureSerial DelMoziSerial = NoFigureSerial;
    // The preview frame of the pending text as it was last drawn: its base
    // line, height in world millimetres and direction, so that drawing it
    // again takes exactly that frame away.
    TpointDblDbl MoziWakuHD{};
    double MoziWakuTakasa = 0;
    uint8_t MoziWakuYt = 0;
    // The string the caption variant of the text command read last; the
    // editor around the canvas shows it and empties it.
    QString Text;

    // ---- 18. Events ----
    TMouse_move FMouse_move;
    TMouse_up FMouse_up;
    TMouse_dwn FMouse_dwn;
    TBanGo_ClickEvent FBanGo_Click;
    TSakuga_ClickEvent FSakuga_Click;
    // Told at the end of every cancel: the cancel puts back settings that a
    // panel shows (the back-erase switch), wherever the cancel came from.
    TCancelEvent FAfterCancel;

    // ---- 19. Copy placement state ----
    bool en_han1 = false, en_han2 = false;
    int32_t HHeikoEncyoku = 0;
    double HH_zikukaku = 0, HHkakudo = 0, Hb_x = 0, Hb_y = 0, su_x = 0, su_y = 0, su_x2 = 0,
           su_y2 = 0, HHEn_r = 0, HHEn_henpei = 0, HHEn_f_kaku = 0, HHEn_e_kaku = 0,
           HHEn_katamuki = 0;
    uint8_t HHEn_typ = 0, HHEn_col = 0;
    int32_t Sakuga_Kazu = 0;

    // ---- 20. ----
    uint8_t Wheel_UD_LR = 0;
    int32_t Cyusen_ban = 0;
    TpointDblDbl Wsen_left{}, Wsen_right{};
    double _ptx = 0, _pty = 0;
    // The window pixels of the snap markers drawn since the last redraw of
    // the whole window.
    QRegion SnapMarkerArea;
    // The window pixels of the file message (file_Msg) while it stands on
    // the screen; a background painted over it takes it off.
    QRegion FileMessageArea;
    // The window pixels of the step prompt (Gamen_Msg) while it stands.
    QRegion PromptArea;

    // ---- 21. Behaviour switches ----
    bool Paramet_Han = false, FpgHani_Han = false, Ftanren_Han = false, Maetanren_Han = false;
    TColor FGridcolor1 = 0, FGridcolor2 = 0, FSentakucol = 0, FSentakucol2 = 0, FSentakucol3 = 0,
           FSentakucol4 = 0;
    int32_t FGridviewHaba = 0;
    bool FpriMoziOkime = false, FStrWakuView = false, Hazime_button = false, Fukusen_ikou = false;
    uint8_t Dra_ichi = 0, _MaeEnHitTyp = 0;
    bool FMRenketuType = false, FmoziSakiAto = false;
    int32_t FGraSensai1 = 0, FGraSensai2 = 0, FGraPSensai = 0;
    bool FOfsetRen = false;
    bool Shift_Han = false; // Ctrl was held with the button
    bool RenzokucopyHan = false;
    uint8_t FGkasen = 0, FBoxHouraku = 0;
    bool FDGamen_LR = false, FUpsensentaku = false, Fbubunhan = false, FDothyouzi = false;
    bool FPrintKaiten = false;
    uint8_t FPrintSenno = 0, FPrintMozino = 0, Fyakakugoto = 0;
    bool FEnsyukiten = false, HEncenterHan = false;
    Rdata HEndata;
    uint8_t FBittukatyp = 0;
    bool FBitDrawtyp = false, FhatchHozi = false;
    uint8_t FNakaZokuMusi = 0;
    bool Fsenzyohit = false, Ftensen_mabiki = false;

    // ---- 22. Dash-pattern state of the line-type drawing ----
    int32_t ptyp = 0, Cnt = 0, ppitch_a1 = 0, paki = 0, ppitch_b1 = 0, ppitch_c1 = 0;
    uint8_t _shift_typ = 0;
    bool mozi_saku_han = false;

    // ---- 23. Back end ----
    bool FDi2D_han = false;    // draw with the second back end
    bool FDi2Dsai_han = false; // antialias on the second back end
    bool ALT_han = false;
    double sen_kankaku = 0;
    bool Hani_kiokuAru = false;

    // ---- 24. Per-command objects (null when the command is not running) ----
    std::unique_ptr<CommandObject> Sunpoview, FukuEnview, MyHachiTen, MySokuteiMen, MySikichiMen,
        MyYukaMen, MyMoziSetuDan, MySesenTenen, MySesenEnEn, MyKakuSokutei, MyBuzai, MyRenSunpoSen;

    // ---- 25. Resident objects (created with the canvas) ----
    std::unique_ptr<CommandObject> MySpline, MyRenZokuSen, MyGridobj, MyRing1, MyMoziView,
        MyMoziView2, MyTakakukei1, MyEnKiten1;

    // ---- 26. Gesture and hint state ----
    int32_t FMDra_ichi = 0;
    int32_t ido_k = 0;
    bool FMclick_Han = false;
    QPoint HintPt;

    // ---- 27. Vertical-writing characters ----
    std::array<char16_t, 8> tate_s{};

    // ---- 28. ----
    std::array<double, 6> ta{}; // the 3x2 matrix of the text drawing (m11 m12 m21 m22 dx dy)
    double kakudairitu = 0;     // logical pixels per inch / 96

    // ---- 29. Public tables (Fpapa, scales, styles and pens are in DocumentSettings) ----
    RHenpointdate HenPo;
    bool Ring_NaiGai = false;
    bool Ring_Switch = false;
    bool RingSakuYameSwitch = false;

    // ---- The back buffer ----
    // FCanvas paints on backBuffer from construction to destruction (Resize
    // opens it again on the new buffer). QImage copies share their pixels and
    // the painter writes through to them: keep a picture with backBuffer.copy().
    QImage backBuffer;
    platform::GdiCanvas FCanvas;

    // ---- Lifecycle ----
    // The overlays of the running commands in their fixed order, after a
    // redraw that ran to its end, then the running mode's band. After a
    // redraw of the whole window no rubber band is left (P_Switch); after one
    // of a part, the rubber bands are drawn again there only when they are
    // on the screen elsewhere.
    void RedrawOverlays(bool wholeWindow);
    void DataAllclear();
    void Resize(int width, int height);
    // The repaint of an area the window erased (wholeWindow: all of it). The
    // pending figures of the running commands are drawn again there, so a
    // resize or an exposure never wipes them.
    void Paint(bool wholeWindow = true);
    // The repaint of an invalidated area: erased to the background colour,
    // then painted as above, all of it clipped to the area.
    void RepaintArea(const QRegion& area, bool wholeWindow);
    // The full redraw followed by the overlays of the running commands; true
    // when the user stopped the redraw.
    bool Paint_original(bool _han);
    double Grupe_Scalewari(double value) const;
    void Data_sort(bool _han);
    void Data_sort_cls() {}
    void Data_kakunin();
    void MoziKazu(std::span<int32_t> MoziSu);
    void Strlist_error_del();
    void BKdata_hozon(int32_t hozon_yomikomi);

    // ---- Dispatch ----
    void MouseDown(MouseButton Button, ShiftState Shift, int X, int Y);
    void MouseMove(ShiftState Shift, int X, int Y);
    void MouseUp(MouseButton Button, ShiftState Shift, int X, int Y);
    // The view keys (Page Up/Down, End, Home, arrows: key codes 33-40).
    // True when the key was handled.
    bool ChildKey(int virtualKey);
    void dtcommand_Stock(Sbuttontype Mycom);

    // ---- Cancel ----
    void All_Esc(bool ButonTypeHan);

    // ---- View ----
    Tpointdbl PixelToWorld(int px, int py) const;
    int WorldToPixelX(double x) const;
    int WorldToPixelY(double y) const;
    void Hani_Zoom(double x1, double y1, double x2, double y2);
    void bai_kei(double G_little, bool _Han);
    void MResize() { bai_kei(0.98, false); }
    void View_Kioku();
    void View_Center(double x, double y);
    void View_Pan(double dx, double dy);
    void Ldbai_keisanKotei();
    void Ldbai_koteiinput(double& _bairitu, double& _center_x, double& _center_y, double& _Left_x,
                          double& _Left_y, double& _Right_x, double& _Right_y) const;
    void Ldbai_koteioutput(double _bairitu, double _center_x, double _center_y, double _Left_x,
                           double _Left_y, double _Right_x, double _Right_y);
    void TextKensaku_input(const QString& kensastr, QStringList& Myslist, int _haba, int kensatyp);
    void TextKensaku_output(double _bairitu, double _center_x, double _center_y, double _Left_x,
                            double _Left_y, double _Right_x, double _Right_y);

    // ---- Pen colour and offset services ----
    TColor XorPenColor(TColor c) const;
    TColor Color_Same(TColor c) const;
    Tpointdbl Ofset_Kaiten(double angle, double x, double y) const;
    // The offset a placed point takes in offset mode: the offset boxes'
    // real lengths on the write group's paper, turned by the axis angle.
    Tpointdbl PlacementOffset() const;

    // ---- Segments in world coordinates ----
    void SenTod(double x1, double y1, double x2, double y2, platform::GdiCanvas& _canvas);
    void SenTod2d(double x1, double y1, double x2, double y2, platform::Direct2DCanvas& _canvas);
    void SenTos(double x1, double y1, double x2, double y2, uint8_t _typ,
                platform::GdiCanvas& DrawCanvas);
    void SenTos2(double x1, double y1, double x2, double y2, uint8_t _typ,
                 platform::GdiCanvas& DrawCanvas);
    void SenTos2a(double x1, double y1, double x2, double y2, uint8_t typ);
    void SenTos2d(double x1, double y1, double x2, double y2, uint8_t typ,
                  platform::Direct2DCanvas& canvas);
    void SenToss2dd(double x1, double y1, double x2, double y2, uint8_t _typ, int32_t _width,
                    TColor _color);
    void MoveTod(double x, double y);
    void LineTod(double x, double y);
    void Textoutd(double X, double Y, const QString& text);
    // A Direct2D pass over FCanvas, antialiased when FDi2Dsai_han is set,
    // ended and freed however `draw` leaves; false (nothing drawn) where the
    // platform has no Direct2D.
    bool Direct2DPass(const std::function<void(platform::Direct2DCanvas&)>& draw);

    // ---- Line types on pixel segments ----
    void SenTypeDraw(int x1, int y1, int x2, int y2, uint8_t typ, platform::GdiCanvas& canvas);
    void SenTypeDraw2d(int x1, int y1, int x2, int y2, uint8_t typ,
                       platform::Direct2DCanvas& canvas);
    void SenTypePattern(int x1, int y1, int x2, int y2, uint8_t typ, platform::GdiCanvas& canvas);
    void SenTypePattern2d(int x1, int y1, int x2, int y2, uint8_t typ,
                          platform::Direct2DCanvas& canvas);
    void SenTypeDrawPrint(int x1, int y1, int x2, int y2, uint8_t typ,
                          platform::GdiCanvas& canvas);
    void SenTypeDdaLine(int x1, int y1, int x2, int y2, platform::GdiCanvas& canvas);
    void SenTypeDdaLine2d(int x1, int y1, int x2, int y2, platform::Direct2DCanvas& canvas);
    void SenTypeDdaStep(int x, int y, int x1, int y1, int x2, int y2, platform::GdiCanvas& canvas);
    void SenTypeDdaStep2d(int x, int y, int x1, int y1, int x2, int y2,
                          platform::Direct2DCanvas& canvas);
    // The poll of long drawings: the left and the right button held together.
    bool BothButtonsHeld();
    // The poll of long steps: Esc held down now.
    bool EscHeld();

    // ---- Cursor ring and grid ----
    void Ring_Move(ShiftState Shift, double X, double Y);
    void Ring_Up(ShiftState Shift, double X, double Y);
    void Ring_Draw();
    void Ring_Esc();
    void Ring_naibudbl(bool _Han);
    // The pointer left the canvas: the cursor ring and the running command's
    // band are erased (once; a second leave does nothing).
    void Rubber_Kesi();
    void CMMouseLeave();
    // The pointer came back: the owner hears it through FSakuga_Click.
    void CMMouseEnter();
    void Cursor_Set();
    // Draws the first `count` ring segments with the pen as it is.
    void Ring_DrawSegments(size_t count);
    void Grid_Draw();
    void GridData_clear();
    // The lines of the last grid computation (the snap takes them as extra
    // lines to snap to).
    std::span<const Rdata> GridLines();
    void GridkizyunTen_Down(ShiftState Shift, double X, double Y);
    void GridkizyunTen_Move(ShiftState Shift, double X, double Y);
    void GridkizyunTen_Up(ShiftState Shift, double X, double Y);

    // ---- Wheel, both-button gestures, drag menu, hit commands ----
    void Gesture_Down(ShiftState Shift, double x, double y);
    void Gesture_Move(ShiftState Shift, double x, double y);
    void Gesture_Up(ShiftState Shift, double x, double y);
    // One wheel step; WheelDelta is signed, 120 per notch. False when the
    // step was handed to the panel (Shift held).
    bool DoMouseWheel(ShiftState Shift, int WheelDelta, QPoint MousePos);
    // The drag-direction menu: true when the move belongs to the menu or to
    // the pan, so the calling Move handler draws no rubber band of its own.
    bool DragMenu_Check(ShiftState Shift, Sbuttontype Mode, double X, double Y);
    void No_Move(ShiftState Shift, double X, double Y);
    void HitCommand_Up(MouseButton Button, ShiftState Shift, double X, double Y);

    // ---- Shapes: ellipses, point marks, circles and arcs, rectangles, bands ----
    void Ellipsed(double X1, double Y1, double X2, double Y2);
    void Ellipsed2d(double X1, double Y1, double X2, double Y2, platform::Direct2DCanvas& Mycanvas);
    // The whole circle of line type 1 or 2 as one ellipse; false (nothing
    // drawn) for anything else.
    bool Ellipse(double X1, double Y1, double r, double henpei, double s_kaku, double e_kaku,
                 uint8_t _typ, platform::GdiCanvas& _canvas);
    bool Ellipse2d(double X1, double Y1, double r, double henpei, double s_kaku, double e_kaku,
                   uint8_t _typ, platform::Direct2DCanvas& _canvas);
    void Tend(double X1, double Y1, uint8_t _color, platform::GdiCanvas& DrawCanvas);
    void Tend2(double X1, double Y1);
    void FloodFill(double X, double Y, TColor Color, platform::TFillStyle FillStyle);
    void Pie(double X1, double Y1, double X2, double Y2, double X3, double Y3, double X4, double Y4);
    void RoundRect(double X1, double Y1, double X2, double Y2, double X3, double Y3);
    void Arcd(double X1, double Y1, double r, double henpei, double s_kaku, double e_kaku,
              double katamuki, uint8_t _typ, platform::GdiCanvas& DrawCanvas);
    // On FCanvas; both buttons held stop it.
    void Arcdd(double X1, double Y1, double r, double henpei, double s_kaku, double e_kaku,
               double katamuki, uint8_t _typ);
    bool Arcd2d(double X1, double Y1, double r, double henpei, double s_kaku, double e_kaku,
                double katamuki, uint8_t _typ, platform::Direct2DCanvas& DrawCanvas);
    void Chordd(double X1, double Y1, double X2, double Y2, platform::GdiCanvas& _canvas);
    void Chordd2d(double X1, double Y1, double X2, double Y2, platform::Direct2DCanvas& _canvas);
    void Arcd2(double X1, double Y1, double r, double henpei, double s_kaku, double e_kaku,
               double katamuki, uint8_t _typ, platform::GdiCanvas& DrawCanvas);
    void Arcd_2d(double X1, double Y1, double r, double henpei, double s_kaku, double e_kaku,
                 double katamuki, uint8_t _typ);
    void Rectangled(double X1, double Y1, double X2, double Y2);
    void Rectangled2(double X1, double Y1, double X2, double Y2);
    void Sikakud(double X1, double Y1, double X2, double Y2, double r, double _kakudo,
                 int32_t yokotate, platform::GdiCanvas& _canvas);
    void Sikakud2d(double X1, double Y1, double X2, double Y2, double r, double _kakudo,
                   int32_t yokotate, platform::Direct2DCanvas& _canvas);
    void HabaSenPolygond(int16_t yokotate, double x1, double y1, double x2, double y2, double w);
    void HabaSenPolygonPrint(platform::GdiCanvas& canvas, double x1, double y1, double x2,
                             double y2, double w);
    void BoxSenTod(double x1, double y1, double x2, double y2, double kakudo, uint8_t _typ,
                   platform::GdiCanvas& _canvas);
    void BoxSenTod2(double x1, double y1, double x2, double y2, double kakudo,
                    platform::GdiCanvas& _canvas);
    void BoxSenTod4a(double x1, double y1, double x2, double y2, double kakudo);
    void BoxSenTod3(double x1, double y1, double x2, double y2, double kakudo, uint8_t _FPenTyp,
                    uint8_t printyo);
    void BoxSenTod32d(platform::Direct2DCanvas& Mycanvas, double x1, double y1, double x2,
                      double y2, double kakudo, uint8_t _FPenTyp, uint8_t printyo);
    // Marks the pixels of the outline BoxSenTod3 and BoxSenTod4 draw for
    // repainting: one drawn in copy mode goes, the drawing under it comes back.
    void InvalidateBoxOutline(double x1, double y1, double x2, double y2, double kakudo,
                              uint8_t printyo);
    void BoxSenTod4(double x1, double y1, double x2, double y2, double kakudo, uint8_t _FPenTyp,
                    uint8_t printyo);
    void BoxSenTos3(double x1, double y1, double x2, double y2, uint8_t _FPenTyp);
    void BoxSenTos3d(platform::Direct2DCanvas& Mycanvas, double x1, double y1, double x2,
                     double y2, uint8_t _FPenTyp);

    // ---- Redraw and figure arrays ----
    // The full redraw: true only when the user stopped it (both mouse buttons
    // held when it starts or while the grid or figures are painted; the middle
    // button, an arrow key, Page Up or Page Down while the figures are
    // painted), and the caller then shows no overlay after it. An empty view
    // is painted as a view of no figures and gives false. `_phan` is not read.
    bool Drawit(bool _phan, bool waku_han2);
    // Paints the last _kazu + 1 entries of the draw list over the screen.
    void Zukei_RedrawFrom(int32_t _kazu);
    // Marks for the next paint where the last _kazu + 1 entries of the draw
    // list lie on the screen, with a margin round each: the repaint shows
    // them exactly as a full redraw does, whatever a preview drawn and
    // erased there left behind.
    void RepaintLastEntries(int32_t _kazu);
    // Marks for the next paint where the records of an array (a preview,
    // its texts' strings in `strings`) lie on the screen, as above: what was
    // drawn there is painted again from the drawing.
    void RepaintRecordPlaces(std::span<const Rdata> records, const QStringList& strings);
    // The figures a commit added to the draw list past its first
    // `listedBefore` entries, shown as the drawing holds them: painted at
    // once in their own pens and texts, and their places marked for the
    // next paint (RepaintLastEntries).
    void ShowEntriesFrom(size_t listedBefore);
    // From kManyPlaces places on, marks the whole window for the next paint
    // instead of each place, and tells so: the caller then leaves the places
    // to that paint.
    bool MarkWholeWindowFor(size_t places);
    // The figures the screen shows (the last redraw's draw list, last to
    // first) on another canvas, in screen pixels, without background, frame
    // or grid; `_han`: lines, arcs and points in black, texts with code 20.
    void DrawitMeta(platform::GdiCanvas& DrawCanvas, bool _han);
    // Print range bun_No (0 or 1 the frame, 2-4 its neighbouring sheets)
    // through the print primitives. The print frame is the same afterwards.
    void DrawitMeta2(platform::GdiCanvas& printCanvas, uint8_t bun_No, bool _kage_on);
    // Figure arrays: previews painted with the caller's pen (XOR or copy).
    void Rdata_Draw(std::span<const Rdata> records, uint8_t _typ, uint8_t _han);
    void Rdata_Draw2(std::span<const Rdata> records, uint8_t _typ, uint8_t _han);
    void Rdata_Draw3(std::span<const Rdata> records, uint8_t _typ);
    // Stores the lines, arcs and points of the array and paints the lines
    // and arcs at once, on the canvas's back end.
    void Rdata_Draw2D(std::span<const Rdata> records);
    // Commits a figure array as one undo step; text records take their
    // string from _StrList.
    void Rdata_Touroku(std::span<const Rdata> records, const QStringList& _StrList);
    void Rdata_Touroku2(std::span<const Rdata> records, const QStringList& _StrList, bool _han);
    void Rdata_Touroku3(std::span<const Rdata> records, const QStringList& _StrList);
    // A text of a figure array, its string appended to the text list; with
    // `flag` it starts a new undo step.
    void MoziData_Add(const Rdata& rec, const QString& str, uint8_t lay, bool flag,
                      Tdrawinp& Drawinp);

    // ---- Figure appenders ----
    // The one way figures are added: each builds one record (the box
    // appenders four lines), with its attributes from the current settings
    // or its arguments (0 takes the current setting where so marked), and
    // decides whether it starts a new operation for undo. The store raises
    // RangeError for a group or layer above 15, the text appenders also for
    // a style above 60; nothing has changed then.
    void SenData_Add(Tdrawinp& store, double x1, double y1, double x2, double y2);
    void SenData_Add2(Tdrawinp& store, double x1, double y1, double x2, double y2, uint8_t typ,
                      uint8_t col, uint8_t glp, uint8_t lay, uint16_t sflg2, uint8_t newJournal);
    // As SenData_Add2, with typ, col, glp and lay stored exactly as passed.
    void SenData_Add3(Tdrawinp& store, double x1, double y1, double x2, double y2, uint8_t typ,
                      uint8_t col, uint8_t glp, uint8_t lay, uint16_t sflg2, uint8_t newJournal);
    void SenData_cAdd(Tdrawinp& store, uint8_t newJournal, double x1, double y1, double x2,
                      double y2);
    // Real sizes, divided by the write group's scale, into MyDraw1; `_Dcls` 0
    // starts a new operation.
    void SenGaibuAdd(double Xa1, double Ya1, double Xa2, double Ya2, uint8_t Sencol,
                     uint8_t Sentyp, uint8_t _Dcls);
    void EnGaibuAdd(double _X1, double _Y1, double _r, double _henpei, double _s_kaku,
                    double _e_kaku, double _katamuki, uint8_t Sencol, uint8_t Sentyp,
                    uint8_t _Dcls);
    void TenGaibuAdd(double Xa1, double Ya1, uint8_t Sencol, uint8_t Sentyp, uint8_t _Dcls);
    // Texts join the running operation; an empty text adds nothing.
    void MoziGaibuAdd(double _mx, double _my, double _kakudo, const QString& _Str,
                      uint8_t _MoziNo, uint8_t TateMozi);
    void MoziFGaibuAdd(double _mx, double _my, double _kakudo, const QString& _Str, uint8_t _col,
                       uint8_t _glp, uint8_t _Lay, uint8_t _y_t);
    void Box_Add(Tdrawinp& store, double x1, double y1, double x2, double y2);
    // The rectangle with first corner (x1, y1) and unturned diagonal to
    // (x2, y2), turned about the first corner; one line when it is flat.
    void Boxsunpo_Add(Tdrawinp& store, double x1, double y1, double x2, double y2,
                      double kakudo);
    // The rectangle through the opposite corners whose sides run along
    // kakudo; `journalStarted` 0 starts a new operation.
    void BoxSen_Add(Tdrawinp& store, uint8_t journalStarted, double x1, double y1, double x2,
                    double y2, double kakudo);
    void EnData_Add(Tdrawinp& store, double x, double y, double r, double henpei, double s_kaku,
                    double e_kaku, double katamuki);
    void EnData_Add2(Tdrawinp& store, double x, double y, double r, double henpei, double s_kaku,
                     double e_kaku, double katamuki, uint8_t typ, uint8_t col, uint8_t lay,
                     uint8_t newJournal);
    void Tenk_Add(Tdrawinp& store, double x, double y);
    void Ten_Add(Tdrawinp& store, double x, double y);
    void Ten_Add2(Tdrawinp& store, double x, double y, uint8_t col, uint8_t lay,
                  uint8_t newJournal);

    // ---- Editing services: layers, the print frame, the selection ----
    // Copies (0), moves (1), erases (2) or exchanges (3) every figure of a
    // layer, or of a whole group with Gl_Syoti, against the target.
    void All_GlLayCopyMove(bool Gl_Syoti, uint8_t _Copy, uint8_t Mae_Gl, uint8_t Mae_Lay,
                           uint8_t Ato_Gl, uint8_t Ato_Lay);
    // Adds the print frame and the frames of its further sheets as lines,
    // one operation, each drawn at once in XOR.
    void PrintWaku_Add();
    // Takes every selection mark off and redraws the figures that were shown
    // selected in their own look (no full redraw); many of them, the whole
    // window is repainted once instead.
    void ALLCancel();

    // ---- Range selection (canvas/selection) ----
    // The erase and selection filter SunPo.SyoukyoTyp: pen and line type of
    // lines, circles and points; text style; text content against the
    // pattern SunPo.MoziRetu3; point colour.
    bool SyoukyoCol_Check(uint8_t col, uint8_t typ) const;
    bool SyoukyoStyle_Check(uint8_t no) const;
    bool SyoukyoMozi_Check(const QString& text) const;
    bool SyoukyoTen_Check(uint8_t col) const;
    // Marks the figures of editable layers that the rectangle with corners
    // (X1, Y1) and (X2, Y2), its sides along zikukaku, takes (inside it, or
    // with Bubun also crossing it) and that the filter admits, drawing each
    // at once in the selected look. Earlier marks stay.
    void Hani_Sentaku(double X1, double Y1, double X2, double Y2, double zikukaku, bool Bubun);
    // Forgets the remembered previous range: a shown selection is cleared
    // first, then every mark is reset.
    void kioku_Cls();

    // ---- Placed pictures on screen and paper; the printer mapping ----
    // Stretch a picture into its world rectangle (x1, y1 lower left, x2, y2
    // upper right) when it can be seen: on the screen in the view, on paper
    // in the print frame within the printer's coordinate range, turned with
    // the frame and the page as the figures are.
    void StretchDrawdprint(double _x1, double _y1, double _x2, double _y2, const QImage& Graphic,
                           platform::GdiCanvas& _canvas, uint8_t bun_No);
    void StretchDrawdprintjpeg(double _x1, double _y1, double _x2, double _y2,
                               const QImage& Graphic, platform::GdiCanvas& _canvas,
                               uint8_t bun_No);
    void StretchDrawd(double _x1, double _y1, double _x2, double _y2, const QImage& Graphic,
                      platform::GdiCanvas& _canvas);
    void StretchDrawd2d(double _x1, double _y1, double _x2, double _y2, const QImage& Graphic,
                        platform::Direct2DCanvas& _canvas);
    // Where the picture with the world corners (x1, y1) and (x2, y2) lands
    // on the page: its corners turned back with the frame and mapped as every
    // figure point is (top left from (x1, y2), top right from (x2, y2), so
    // corners stored reversed mirror it as on the screen); none when it lies
    // outside the print frame or beyond the printer's range.
    std::optional<PrintedPicture> PrintPicturePlace(double _x1, double _y1, double _x2,
                                                    double _y2);
    // The printer pixel of a world point; RangeError when it does not fit an
    // int. The sheet number does not change the result.
    QPoint Print_Zahyo(double x, double y, uint8_t bun_No) const;
    // The same point before its cut to whole pixels (curves printed as
    // curves keep it); never out of range.
    QPointF Print_ZahyoF(double x, double y, uint8_t bun_No) const;
    int32_t Print_ZahyoX(double x) const;
    int32_t Print_ZahyoY(double y) const;

    // ---- Screen invalidation, text box hit, prompts, notifications ----
    // Marks the pixels of a world box, a text box or a band round a line for
    // repainting; nothing when the segment misses the view.
    void Hani_Saisakuga(double X1, double Y1, double X2, double Y2);
    // A text's box, its base line lengthened by what a slant (degrees,
    // canvas::TextSlantOf) leans its letters past the end (the start, for a
    // backward slant) at the height `takasa`.
    void MoziHani_Saisakuga(double X1, double Y1, double X2, double Y2, double takasa,
                            uint16_t yokotate, double slant = 0);
    void SenHani_Saisakuga(double X1, double Y1, double X2, double Y2);
    // The piece of the segment inside the box (lower-left, upper-right).
    bool Sen_GamenKiritori(double& X1, double& Y1, double& X2, double& Y2, double Bx1, double By1,
                           double Bx2, double By2, uint16_t yokotate) const;
    bool MoziWaku_Hit(double X1, double Y1, double X2, double Y2, double takasa, double X,
                      double Y, uint16_t yokotate) const;
    void Msg(const QString& S);
    // The running step's prompt after a switch that no mouse move follows
    // (a cancel, another command, another panel): the step is moved to the
    // point the mouse was last seen at, as a move on that spot would, and
    // a mode that prompts nothing leaves the status text empty. What the
    // move drew there is taken off again: the preview comes with the next
    // move of the mouse.
    void RenewPrompt();
    void Gamen_Msg(const QString& text, bool flag);
    void file_Msg(const QString& S);
    // A short notice of what was done (a Back, a backup, a command's end)
    // in the corner, alone: written as the file message over a clean
    // corner, and gone after a few seconds or at the next prompt.
    void CornerNotice(const QString& text);
    void Hint_Msg(const QString& text, uint8_t kind);
    void ShortMsg3(const QString& _S, uint8_t colNo);
    void ShortMsg3_Kesi(uint16_t len, double x, double y);
    void HitTen_Mark(double x, double y, int typ);
    // Takes the snap markers off the screen: their pixels are repainted.
    void EraseSnapMarkers();
    // Posts WM_USER + n to the window named by Fmessage_name (see
    // canvas/notifications.h for the numbers).
    void PostNotification(int n);
    // The angle pick's "value taken": the panel of the drafter modes hears it
    // when they started the pick.
    void PostAnglePickNotification(Sbuttontype startedFrom);

    // ---- Texts (canvas/text) ----
    // A text figure: base point, end of the base line, angle, style, index of
    // its string in FStrList, direction (32 vertical) and colour state; last
    // the slant (degrees, canvas::TextSlantOf of the text's record: 0 draws
    // the letters upright).
    void Mozi(double X, double Y, double sX, double sY, double _kakudo, int32_t m_no,
              int32_t text, uint16_t yokotate, uint8_t ONhan, platform::GdiCanvas& DrawCanvas,
              double slant = 0);
    void MoziZukei(double X, double Y, double sX, double sY, double _kakudo, int32_t m_no,
                   int32_t text, uint16_t yokotate, uint8_t ONhan,
                   platform::GdiCanvas& DrawCanvas, double slant = 0);
    void Mozidd(double X, double Y, double sX, double sY, double _kakudo, int32_t m_no,
                int32_t text, uint16_t yokotate, uint8_t ONhan,
                platform::Direct2DCanvas& selfcanvas, double slant = 0);
    void MoziZukei2d(double X, double Y, double sX, double sY, double _kakudo, int32_t m_no,
                     int32_t text, uint16_t yokotate, uint8_t ONhan,
                     platform::Direct2DCanvas& DrawCanvas, double slant = 0);
    // On the control itself, with the back end FDi2D_han chooses.
    void Mozito_2d(double X, double Y, double sX, double sY, double _kakudo, int32_t m_no,
                   int32_t text, uint16_t yokotate, uint8_t ONhan, double slant = 0);
    // A given string in the current style FMozi_No.
    void Mozi2(double X, double Y, double sX, double sY, double _kakudo, const QString& text,
               uint16_t yokotate, uint8_t ONhan, platform::GdiCanvas& DrawCanvas);
    void Mozi2d(double X, double Y, double sX, double sY, double _kakudo, const QString& text,
                uint16_t yokotate, uint8_t ONhan, platform::Direct2DCanvas& MyCanvas);
    // A text of the copy data (its string in FDDStrList).
    void MoziCopy(double X, double Y, double sX, double sY, double _kakudo, uint8_t m_no,
                  int32_t text, int32_t yokotate, uint8_t ONhan, double slant = 0);
    void MoziCopy2d(double X, double Y, double sX, double sY, double _kakudo, uint8_t m_no,
                    int32_t text, int32_t yokotate, uint8_t ONhan,
                    platform::Direct2DCanvas& MyCanvas, double slant = 0);
    // The segment's bounding box meets the rectangle (touching counts).
    bool MoziHani_Check(double x1, double y1, double x2, double y2, double rx1, double ry1,
                        double rx2, double ry2) const;
    // The end point of every text of the drawing (Moziokosahen) or of the
    // copy data (Moziokosahen_copydata) again from its string and style.
    void Moziokosahen();
    void Moziokosahen_copydata();
    // A group's scale changed: the paper coordinates of its figures are
    // multiplied by _bai (old scale over new), so their real size stays.
    void Scale_henkouAll(uint8_t _WriteGrupe_No, double _bai)
    {
        MyDraw1->Scale_Hen(_WriteGrupe_No, false, _bai);
    }
    // The current drawing's path and name, for the file-name placeholders.
    void Filemozi_Yomu(const QString& _fullname, const QString& _name);

private:
    void SetFixedView(double bairitu, double cx, double cy, double lx, double ly, double rx, double ry);
    void CreateResidentObjects();
    bool ScreenPictureShows(double _x1, double _y1, double _x2, double _y2) const;
    void ApplyDefaults();
};

// The modes that run in place of a waiting command and hand their input
// back to it: the sub-commands of dtcommand_Stock and the drag menu's point
// picks. Never themselves the command a sub-command returns to.
bool RunsInPlaceOfACommand(int mode);
// The temporary point picks among them (dtNitenkan, dtSenZyouTen,
// dtEnZyouTen of the edit menu; dthitsuru, dtsencyuten, dtSenzyouten2 of
// the drag menu), which keep a step, marks or a highlighted figure, and are
// never a command of their own: never the command the drag menu returns to.
bool IsTemporaryPick(int mode);
