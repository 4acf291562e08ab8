#pragma once
// The pop-ups the command panels open at the cursor: the numeric keypad,
// the right-click command list and the dialogs of the panels' buttons. Each
// is placed, filled and shown modally by one call here, and gone afterwards;
// what the opener reads comes back. Tests install a factory that answers
// from a script.

#include "ui/mainwindow/file_chooser.h"

#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

class QWidget;
class TcadBox;
struct LayerBarState;
struct RMoziSeiriSet;

namespace platform {
class TNkPrinter;
}

namespace ui {

struct BulkTextLinks;
struct CoordinateInputChoice;
struct Frenf_data;
struct StockReadingFields;
struct ValueFormula;
struct henset_data;

// One item of a panel's pop-up menu. An item with tag SubmenuTag opens a
// submenu of the items marked `inSubmenu` that follow it.
struct PopupItem {
    QStringView caption;
    int tag;
    bool inSubmenu = false;
};
inline constexpr int SubmenuTag = -1;
// An item with tag SeparatorTag is a separator line.
inline constexpr int SeparatorTag = -2;

// What the batch conversion dialog works on: the window's batch list of
// files, its text pairs and replacement rules, and its drawings' folder.
struct BatchLists {
    std::vector<Frenf_data>* FRenf = nullptr;
    QStringList* MyFhenmozi = nullptr;
    QStringList* MyMemostr = nullptr;
    QString* SaveFilePath = nullptr;
};

class PanelPopups {
public:
    virtual ~PanelPopups() = default;
    // The keypad at the cursor; true with the text composed in it when it
    // was confirmed (`text` is left alone otherwise).
    virtual bool Keypad(QPoint cursor, QString& text) = 0;
    // Command list `mno` (1-5) at the cursor: the row chosen, -1 for none.
    virtual int CommandList(QPoint cursor, int mno) = 0;
    // A menu at `at`, the item of `checkedTag` (if any) checked as the
    // current choice: the tag chosen, -1 for none.
    virtual int Menu(QPoint at, std::span<const PopupItem> items, int checkedTag);
    // The line panel's drawing-values dialog, modal, placed from the cursor
    // and the main window of `owner`.
    virtual void DrawValues(QWidget* owner, TcadBox& canvas, QPoint cursor);
    // The pen colour and line-type filter "色種個別選択", modal, placed from
    // the cursor: true when it wrote the canvas's filter set.
    virtual bool PenTypeFilter(QWidget* owner, TcadBox& canvas, QPoint cursor);
    // The text-style filter "文字Ｎoの詳細設定", modal, placed from the
    // cursor: true when it wrote the filter set and the content pattern.
    virtual bool TextStyleFilter(QWidget* owner, TcadBox& canvas, QPoint cursor);
    // The text position settings "位置設定" on `settings`, modal, beside the
    // main window of `owner`.
    virtual void TextPosition(QWidget* owner, RMoziSeiriSet& settings);
    // The formula dialog "計算式選択" preset from `values`, modal, beside the
    // main window of `owner`; `writable`: it may write "K_List.ini". True,
    // with the values chosen, when it closed with "OK".
    virtual bool ValueFormulaChoice(QWidget* owner, ValueFormula& values, bool writable);

    // The dimension settings "寸法設定" on the canvas's dimension style and
    // pens, modal, beside the main window of `owner`; `writable`: it may
    // write the main settings file; `forLeaders`: only the settings that
    // leaders use can be changed.
    virtual void DimensionSettings(QWidget* owner, TcadBox& canvas, bool writable,
                                   bool forLeaders);
    // The leader settings "引出し設定", modal, beside the main window of
    // `owner`.
    virtual void LeaderSettings(QWidget* owner);

    // The offset value dialog "オフセット値入力" on the canvas's figure offset
    // pair (SunPo.zuzure_x, zuzure_y), placed from the cursor (the copy
    // panel, `besidePanel` null) or beside the panel; the pair handed back
    // goes into the canvas. True when it was confirmed.
    virtual bool OffsetValue(QWidget* owner, TcadBox& canvas, QPoint cursor,
                             const QWidget* besidePanel);
    // The base-point picker at the cursor, from `kitenNo` (the base point
    // chosen comes back in it), with the angle buttons when `withAngle`: the
    // angle chosen, NoAngleChosen (-100) for none.
    virtual double BasePoint(QWidget* owner, QPoint cursor, int& kitenNo, bool withAngle);
    // "直接入力" on `text`, placed from the cursor below the panel's top:
    // true, with the text, when it ends with a text that is not empty.
    virtual bool DirectInput(QWidget* panel, QPoint cursor, QString& text);
    // The fitting dialog "建具", placed beside the main window's panel area
    // (`panelAreaWidth` wide).
    virtual void Fitting(QWidget* owner, const TcadBox& canvas, int panelAreaWidth);
    // The door and window dialogs "建具立面" (elevation) and "建具平面作成"
    // (plan), placed as "建具": each leaves the canvas in its fitting's
    // placement after OK, without a command after Cancel.
    virtual void ElevationFitting(QWidget* owner, TcadBox& canvas, int panelAreaWidth);
    virtual void PlanFitting(QWidget* owner, TcadBox& canvas, int panelAreaWidth);
    // The sign and hook dialog "符号作成" for a fitting sign, for the
    // grid-line signs, or as "フック作成" for a bar hook, 130 pixels right of
    // the panel area; `writable`: it may use the main settings file. What
    // the caller reads: OK was pressed, the registration page was visited.
    enum class SignPage { Sign, GridSigns, Hook };
    struct SignChoice {
        bool OK_Han = false;
        bool Toroku_Han = false;
    };
    virtual SignChoice SignHook(QWidget* owner, TcadBox& canvas, SignPage page, bool writable,
                                int panelAreaWidth);
    // The finish schedule "仕上デ－タ－入力・仕上表作成", placed beside the
    // main window's panel area (`panelAreaWidth` wide); `writable`: it may
    // keep its titles, word lists and settings in the main settings file.
    // An output leaves the canvas in the figure placement.
    virtual void FinishSchedule(QWidget* owner, TcadBox& canvas, bool writable,
                                int panelAreaWidth);
    // The stair plan dialog: true when it was confirmed, so that the stair
    // command may start.
    virtual bool StairPlan(QWidget* owner, TcadBox& canvas);
    // The steel member dialog "鉄骨部材", placed by the main window; `writable`:
    // it may keep its text style in "K_List.ini". True when a member was
    // chosen, so that its placement may start.
    virtual bool SteelMember(QWidget* owner, TcadBox& canvas, bool writable);
    // The reinforced-concrete member dialog "ＲＣ部材", placed by the main
    // window; `writable`: it may keep its settings in "K_List.ini". True
    // when a member was chosen, so that its placement may start.
    virtual bool RcMember(QWidget* owner, TcadBox& canvas, bool writable);
    // The random settings "ランダム設定"; `writable`: the program folder may be
    // written.
    virtual void RandomSettings(QWidget* owner, const TcadBox& canvas, bool writable,
                                int panelAreaWidth);
    // The continuous copy settings, placed from the cursor (the copy and
    // member panels, `besidePanel` null) or below the panel.
    virtual void ContinuousCopy(QWidget* owner, TcadBox& canvas, QPoint cursor,
                                const QWidget* besidePanel);
    // The envelope and back-line erase options "設定", placed from the cursor.
    virtual void EditOptions(QWidget* owner, TcadBox& canvas, QPoint cursor);
    // The mirror and rotation pop-up at the cursor. A factor pair chosen
    // becomes the canvas's mirror factors, an angle its angle; what was
    // chosen comes back (-100 for none).
    struct MirrorChoice {
        double keka_x, keka_y, keka_kakudo;
    };
    virtual MirrorChoice MirrorRotation(QWidget* owner, TcadBox& canvas, QPoint cursor);
    // The batch conversion "ファイル一括変換", modal over `lists`, which it
    // fills: whether it asked for a conversion (f_han) or a text
    // replacement (f_mohan) of the chosen files.
    struct BatchChoice {
        bool f_han = false;
        bool f_mohan = false;
    };
    virtual BatchChoice BatchConversion(QWidget* owner, const BatchLists& lists);
    // The coordinate input "座標入力" over the coordinate memory `memory`,
    // preset from `choice`, beside the main window: true, with the choices
    // read back into `choice`, when it closed with "OK".
    virtual bool CoordinateInput(QWidget* owner, TcadBox& canvas, QStringList& memory,
                                 CoordinateInputChoice& choice);
    // The bulk text editor "文字一括入力" on what `links` names, starting
    // from the file name `fileName`, which comes back whatever way it was
    // closed. True when it closed with its output.
    virtual bool BulkTextEditor(QWidget* owner, const BulkTextLinks& links, QString& fileName);
    // The measurement settings "測定設定".
    virtual void MeasureSettings(QWidget* owner, TcadBox& canvas);
    // The timber section dialog "木断面入力", placed by the main window;
    // `writable`: it may keep its pitch and pens in "K_List.ini". True when
    // a section was chosen, so that its placement may start.
    virtual bool TimberSection(QWidget* owner, TcadBox& canvas, bool writable);
    // The rigid-frame dialog "ラ－メン図作成", placed by the main window;
    // `prefill`, when set, puts the measured span and depth (real mm) into
    // the boxes of the tab it opens on. It leaves the canvas in the figure
    // placement, with the elevation as copy data when one was built.
    struct SpanDepth {
        double width, height;
    };
    virtual void RigidFrame(QWidget* owner, TcadBox& canvas, bool writable,
                            const SpanDepth* prefill);
    // The steel connection dialog "鉄骨", 130 pixels right of the main
    // window's command-button area (`panelAreaWidth` wide). It leaves the
    // canvas in the figure placement, with the connection as copy data once
    // "出力" or "計算" built one.
    virtual void BeamColumnConnection(QWidget* owner, TcadBox& canvas, bool writable,
                                      int panelAreaWidth);
    // The splice dialog "鉄骨継手リスト", placed by the main window; its
    // file choosers are these pop-ups' ChooseFile. It leaves the canvas in
    // the figure placement, with the splice as copy data when one was built.
    virtual void Splice(QWidget* owner, TcadBox& canvas, bool writable);
    // The reading settings of the clipboard stock, or with `ownFigures`
    // those of the own figure files (TFstock1), on the main window's
    // `fields`, modal, beside the main window; `writable`: the start-up
    // setting may be registered. True when it closed with "OK".
    virtual bool StockReading(QWidget* owner, const TcadBox& canvas,
                              const StockReadingFields& fields, bool ownFigures, bool writable);
    // The figure panel's parametric figures. The browser "変形図形選択" over
    // the main window of `owner`, opened in `folder` (ParaZukeiFilePath);
    // `Henkei_height` takes the height of its tabs when the user moves them;
    // `writable`: the registered strings may be kept. What it hands back:
    struct ParametricFigureChoice {
        QString SelectFileName; // the chosen file; empty: none
        QStringList script;     // its script with the values written in
        bool inputaru = false;  // the script has input lines
        QString folder;         // the folder shown last, whatever way it closed
    };
    virtual ParametricFigureChoice ParametricFigure(QWidget* owner, TcadBox& canvas,
                                                    const QString& folder,
                                                    uint16_t& Henkei_height, bool writable);
    // The creation settings "変形図形の作成設定" on `Henkeiset`, placed from
    // the cursor; `writable`: they may be registered for the next start.
    // True when it closed with "OK".
    virtual bool ParametricSettings(QWidget* owner, const TcadBox& canvas, QPoint cursor,
                                    henset_data& Henkeiset, bool writable);
    // "データー再入力" of the script `henkeiText`, over the main window: true
    // when "OK" wrote the values into it (false at once for a script
    // without input lines).
    virtual bool ParameterReentry(QWidget* owner, TcadBox& canvas, QStringList& henkeiText,
                                  bool writable);
    // "増減": the first input value of `henkeiText` stepped up or down; the
    // button's new caption comes back: the stepped value, `caption` when the
    // script has no input line ("増減" for an empty one when it has).
    virtual QString ParameterStep(QWidget* owner, TcadBox& canvas, QStringList& henkeiText,
                                  bool up, const QString& caption);
    // The area panel's dialogs, each beside the main window of `owner`
    // unless said otherwise. The table sheet "表計算" over the window's
    // table list `MyHyoustr`, which its "OK" fills: Han, false when it was
    // cancelled.
    virtual bool TableSheet(QWidget* owner, QStringList& MyHyoustr);
    // The formula result settings "数式計算結果設定" by the cursor: Han,
    // true when it closed with "OK".
    virtual bool FormulaResultSettings(QWidget* owner, QPoint cursor);
    // The area settings "求積設定" with only `page` shown (0 the site area,
    // 1 the floor area); `writable`: it may write "K_List.ini". True when it
    // closed with "OK".
    virtual bool AreaSettings(QWidget* owner, const TcadBox& canvas, int page, bool writable);
    // The wall-quantity settings "壁量設定": true when it closed with "OK".
    virtual bool WallQuantitySettings(QWidget* owner, TcadBox& canvas);
    // An input box with its caption and prompt, showing `text`: true, with
    // what was typed in `text`, when it was confirmed.
    virtual bool InputQuery(QWidget* owner, const QString& caption, const QString& prompt,
                            QString& text);
    // A file chooser of a panel (the picture files of the image panel).
    virtual FileChooserAnswer ChooseFile(QWidget* owner, const FileChooserRequest& request);
    // The picture page of the basic settings, where the program has one;
    // the image panel's "設定" is offered only then.
    virtual bool HasPictureSettings() const;
    virtual void PictureSettings(QWidget* owner, TcadBox& canvas);

    // The print frame's type, gaps and sheet counts "印刷範囲枠数の設定",
    // at the cursor + (10, 25): true, with the values handed back, when
    // it was confirmed.
    struct PrintFrameKind {
        uint8_t Fh_typ;
        int32_t aki_x, aki_y;
        int32_t Fmaisu_x, Fmaisu_y;
    };
    virtual bool PrintFrameCount(QWidget* owner, QPoint cursor, PrintFrameKind& kind);
    // The batch text correction "文字一括修正" of `texts`, modal over the
    // main window of `owner`, previewing the drawing of `canvas` and `bar`:
    // true, with the rows edited in `texts`, when it closed with "OK".
    virtual bool BatchTextCorrection(QWidget* owner, TcadBox& canvas, LayerBarState& bar,
                                     QStringList& texts);
    // The text conversion "文字変換", modal, beside the main window of
    // `owner`: what it held when it closed.
    struct TextConversion {
        bool Henkan_Suru = false;
        QString MaeStr, AtoStr;
        bool OMozikubetu_Suru = false;
        bool ZenHankubetu_Suru = true;
        bool TocyuMozi_Sinai = false;
    };
    virtual TextConversion TextConversionChoice(QWidget* owner);

    // The conversion rules "変換文字列入力" over the main window's table
    // `Myhenmozi` and rule list `MyMemostr`, modal, at the main window's
    // left plus a sixth of its width and 90 pixels below its top: true when
    // it was left with "登録し変換コマンドに移行(&C)".
    virtual bool ConversionRules(QWidget* owner, QStringList& Myhenmozi, QStringList& MyMemostr);
    // The text to outline "文字線分化" into the copy data of `canvas`, modal,
    // at the main window's left plus a tenth of its width and 80 pixels
    // below its top; `writable`: it may keep its settings in "K_List.ini".
    // True when it closed with "OK".
    virtual bool TextOutline(QWidget* owner, TcadBox& canvas, bool writable);

    // The printer set-up (printer, paper, orientation, or a PDF file) on the
    // printer: true when it was confirmed.
    virtual bool PrinterSetup(QWidget* owner, platform::TNkPrinter& printer);

    // The section properties "断面性能" of the steel section catalogue,
    // modal, centred across the main window of `owner` and 80 pixels below
    // its top; it hands nothing back (its copies go to the clipboard).
    virtual void SectionProperties(QWidget* owner);

    // The calculators of the calculation panel, each modal and placed right
    // of the main window's command panel area (`panelAreaWidth` wide), 80
    // pixels below its top; `writable`: it may keep its inputs in
    // "K_List.ini". The secondary beam "鉄骨小梁の断面算定", the stud
    // "鉄骨間柱の断面算定", the C, Mo, Q table "Ｃ Ｍｏ Ｑの計算", the daylight
    // width "採光必要巾の計算" and the coverage and floor-area ratios
    // "建ぺい率・容積率の計算".
    virtual void SecondaryBeam(QWidget* owner, bool writable, int panelAreaWidth);
    virtual void Stud(QWidget* owner, bool writable, int panelAreaWidth);
    virtual void CmqTable(QWidget* owner, bool writable, int panelAreaWidth);
    virtual void DaylightWidth(QWidget* owner, bool writable, int panelAreaWidth);
    virtual void FloorAreaRatio(QWidget* owner, bool writable, int panelAreaWidth);
    // The retaining wall "T型L型の擁壁計算".
    virtual void RetainingWall(QWidget* owner, bool writable, int panelAreaWidth);
    // The RC beam "ＲＣ梁の断面算定".
    virtual void RcBeam(QWidget* owner, bool writable, int panelAreaWidth);

    // The figure browsers, modal over the main window of `owner`. Each
    // starts in `folder` (home when that is no folder here) and leaves the
    // folder shown last in it, whether or not something was chosen.
    // "図形を開く" (the "JW図形" panel's "選択"): the JWK or JWS file chosen,
    // empty for none.
    virtual QString JwFigureFile(QWidget* owner, const TcadBox& canvas, QString& folder);
    // "建具選択" (its "JW建具" "選択"): the definition file and the number
    // of the fitting chosen, which also become RFirstData5.TaFileName and
    // Taichi_ban (Tate_Type is the view the browser shows); an empty file
    // for none.
    struct FittingChoice {
        QString SelectFileName;
        uint8_t Sentaku_No = 0;
    };
    virtual FittingChoice JwFittingEntry(QWidget* owner, const TcadBox& canvas, QString& folder);
    // "Ry図形選択" (the figure panel's "選択" with "Ry図形"): the own figure
    // file chosen (empty for none) and its scale, −100 unless
    // "スケールを無視" was ticked (`ignoreScale`). Its "設定" opens
    // StockReading on `fields` in the own-figure mode.
    struct OwnFigureChoice {
        QString SelectFileName;
        double zukei_scale = -100;
        bool ignoreScale = false;
    };
    virtual OwnFigureChoice OwnFigureFile(QWidget* owner, const TcadBox& canvas, QString& folder,
                                          const StockReadingFields& fields, bool writable);
    // "線記号変形を開く" ("線記号を開く"), laid over `place`: whether a choice
    // was confirmed, which RFirstData18 then holds (SenkiFileName,
    // senki_ban, senki_index).
    struct LineSymbolChoice {
        bool KakuteiHan = false;
        QString SelectFileName;
    };
    virtual LineSymbolChoice LineSymbolEntry(QWidget* owner, const TcadBox& canvas,
                                             const QRect& place);
};

// The program's own pop-ups.
PanelPopups& DefaultPanelPopups();

// Command list `mno` at the cursor: choosing its first row presses the
// panel's tool `firstTool` through `press`, its last row `lastTool`; the
// cancel row and no choice press nothing.
void RunCommandList(PanelPopups& popups, int mno, int firstTool, int lastTool,
                    const std::function<void(int)>& press);

} // namespace ui
