#pragma once
// The program's one main window: the drawing canvas with the command bar
// above it, the command buttons on the left and the group and layer bar with
// the paper, scale and view buttons and the status area below.
//
// Its life: the set-up when it is made (the program folder is probed; only
// a writable folder lets the settings files be read and, at the end, the
// main settings file be written), the save question when it is closed, and
// the tear-down when it is destroyed, which writes the main settings file.

#include "canvas/canvas_services.h"
#include "canvas/command_registry.h"
#include "model/figure_list.h"
#include "model/file_inventory.h"
#include "ui/dialogs/file_browser.h"
#include "ui/mainwindow/box_history_store.h"
#include "ui/mainwindow/clipboard_exchange.h"
#include "ui/mainwindow/file_chooser.h"
#include "ui/mainwindow/file_drive.h"
#include "ui/mainwindow/main_window_fields.h"
#include "ui/mainwindow/write_layer_memory.h"

#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QScrollArea;
class QToolBar;
class QToolButton;
class TComboCalc;
class TLeiya;
class TMSpeedButton;
class TcadBox;

namespace platform {
class Clipboard;
class SystemInputProbe;
}
namespace transform {
class TGaibuhen;
}
namespace jwc {
class TjwData;
}

namespace ui {

class CanvasWidget;
class CommandPanel;
class TFhikid1;
class Tmquick2;
enum class MenuCommand : uint8_t;
class KeyFilter;
class TFileNameKeep;

// The items of the paper box, in paper-number order without the empty
// entries 5-7.
inline constexpr int PaperBoxItems = 12;

class TFRycad1 : public QMainWindow, public MainWindowFields {
public:
    // `arguments` are the command-line arguments after the program name;
    // the first is a drawing to open.
    explicit TFRycad1(const QStringList& arguments = {}, QWidget* parent = nullptr);
    ~TFRycad1() override; // FormDestroy, then the canvas is freed

    // WritableCheck: the folder exists and the probe file
    // "writablecheck.temporary" can be created in it (it is removed again).
    static bool WritableCheck(const QString& path);

    // The main settings file: the program file's name with ".ini" in the
    // program folder.
    static QString SettingsFileName();

    // ini_data_read and ini_data_write of the window.
    void ini_data_read(uint8_t _syoki);
    void ini_data_write();

    // The box-history store of the panels.
    BoxHistoryStore FCombo_alldata;
    QString combo_data_read(const QString& _title, int& taitle_ichi, int ichi) const
    {
        return FCombo_alldata.combo_data_read(_title, taitle_ichi, ichi);
    }
    QString combo_data_read_next(int ichi) const { return FCombo_alldata.combo_data_read_next(ichi); }

    // The settings record into a canvas (Part of opening a drawing and of
    // the basic settings).
    void sd_cadbox_copy(TcadBox& _cadbox, bool _shelview);

    // Working lists of other commands, emptied by a new drawing.
    QStringList MyHyoustr, MyMemostr, Myzahyostr, Yazirusistr, henkeiText, Myhenmozi, MyFhenmozi;
    // The last text file of the bulk text editor, offered at its next save.
    QString Memo_Fname;

    // Save-as with the file browser: true when a file was written. Until the
    // window's file commands fill it, the close question's Yes saves nothing.
    std::function<bool()> SaveAs;

    // The window's actions, whose secondary shortcuts the settings file
    // replaces.
    std::vector<QAction*> ActionList;

    // ---- Commands: actions, the one command panel, keys ----
    // The actions by number: Action[1] .. Action[94] (Action[0] is unused);
    // ActionList holds the same actions in the list order.
    std::array<QAction*, 95> Action{};
    // The command panels by slot: MyFrame[K] (K = 1 .. 33) holds a panel of
    // class TFrame(K+1) or nothing; at most one slot is set.
    std::array<CommandPanel*, 34> MyFrame{};
    // The external transformation's directive parser: made with its panel
    // (slot 30), freed after it.
    std::unique_ptr<transform::TGaibuhen> Gaibuhen1;
    // Variant bytes the panels read to choose their start.
    uint8_t zokukara_copy = 0, zokukara_syokyo = 0, Mozikara_hiki = 0, zokusei_seiriiko = 0,
            zogen_iko = 0, fugo_iko = 0, buntoku_iko = 0, moku_iko = 0, dot_iko = 0,
            takaku_iko = 0, torifugo_iko = 0;
    // The text the text panel's leader button hands to the leader panel.
    QString mozihiki_text;
    // The leader text window: made hidden with the window, shown with the
    // leader panel, hidden at every other command, freed at the end.
    QPointer<TFhikid1> Fhikid1;
    // Shows the leader text window for the leader panel: beside the command
    // buttons (`handed` false, the leader command), or at its stored place
    // with the text panel's text and the current text style.
    void LeaderTextPlace(bool handed);
    void LeaderTextHide();
    bool DHorakuHanDel = false; // the canvas's FHorakuHanDel, given back at every switch
    bool MozikaHan = false;     // the secondary shortcuts carry the Alt form
    QMenu* EditMenu = nullptr;     // " 編集 "
    QMenu* DrawMenu = nullptr;     // " 作画 "
    QMenu* SettingsMenu = nullptr; // " 設定 "
    QMenu* ViewMenu = nullptr;     // " 表示 "
    QMenu* ExternalMenu = nullptr; // "外部"
    QMenu* HelpMenu = nullptr;     // " ヘルプ "

    // The full repaint of the canvas: the redraw, then the overlays of the
    // pending commands (none when the user interrupted the redraw).
    void FullRepaint(bool _han = true);
    // Stores the open panel's box histories and frees it; `flag` marks the
    // drawing as changed (every command switch does, the shutdown does not).
    void frame_close(bool flag);
    // The default write group and layer of the command of `Sender`.
    void write_layer_set(QObject* Sender);
    // Runs before the handler of every action that is triggered: the text
    // action enters the Alt form of the shortcuts; any other leaves it once
    // the text panel is gone (the window checks again after the handler).
    void ActionList1Execute(QAction* action);
    // Leaves the Alt form when no text panel is open.
    void key_plain_restore();
    // The window's own keys, seen before any control: F1 and F2 click, Esc
    // cancels and runs the ticked command again. True when handled.
    bool FormShortCut(int key, Qt::KeyboardModifiers modifiers);
    void Action52Execute(QObject* Sender); // "ｼｮ-ﾄｶｯﾄｷ-設定"
    // The command position chosen in the canvas's drag-direction menu.
    void cadBox1BanGo_Click(Sbuttontype Buttype, int32_t& GenBan, int X, int Y);
    // The handler of action `n` (ActionNExecute) with `Sender`; null runs it
    // as a panel button does.
    void ActionExecute(int n, QObject* Sender);
    // Gives action `n` the handler of the part of the window that owns it
    // (its ActionNExecute); an action without a handler stays greyed.
    void BindAction(int n, std::function<void(QObject*)> handler);
    // The key settings dialog "ｷ-設定", shown modally at `topLeft`. Without
    // it "ｼｮ-ﾄｶｯﾄｷ-設定" is greyed; given after the window is made, it is
    // offered once BindAction(52, ...) gives the action its handler again.
    std::function<void(TFRycad1& owner, QPoint topLeft)> KeySettingsDialog;
#define RYCAD_ACTION_HANDLER(n) \
    void Action##n##Execute(QObject* Sender) { ActionExecute(n, Sender); }
    RYCAD_ACTION_HANDLER(4) RYCAD_ACTION_HANDLER(6) RYCAD_ACTION_HANDLER(7) RYCAD_ACTION_HANDLER(8)
    RYCAD_ACTION_HANDLER(9) RYCAD_ACTION_HANDLER(10) RYCAD_ACTION_HANDLER(11)
    RYCAD_ACTION_HANDLER(12) RYCAD_ACTION_HANDLER(13) RYCAD_ACTION_HANDLER(14)
    RYCAD_ACTION_HANDLER(16) RYCAD_ACTION_HANDLER(17) RYCAD_ACTION_HANDLER(18)
    RYCAD_ACTION_HANDLER(19) RYCAD_ACTION_HANDLER(20) RYCAD_ACTION_HANDLER(21)
    RYCAD_ACTION_HANDLER(22) RYCAD_ACTION_HANDLER(23) RYCAD_ACTION_HANDLER(24)
    RYCAD_ACTION_HANDLER(25) RYCAD_ACTION_HANDLER(26) RYCAD_ACTION_HANDLER(27)
    RYCAD_ACTION_HANDLER(28) RYCAD_ACTION_HANDLER(31) RYCAD_ACTION_HANDLER(32)
    RYCAD_ACTION_HANDLER(33) RYCAD_ACTION_HANDLER(34) RYCAD_ACTION_HANDLER(35)
    RYCAD_ACTION_HANDLER(36) RYCAD_ACTION_HANDLER(37) RYCAD_ACTION_HANDLER(38)
    RYCAD_ACTION_HANDLER(39) RYCAD_ACTION_HANDLER(40) RYCAD_ACTION_HANDLER(41)
    RYCAD_ACTION_HANDLER(49) RYCAD_ACTION_HANDLER(51) RYCAD_ACTION_HANDLER(53)
    RYCAD_ACTION_HANDLER(57) RYCAD_ACTION_HANDLER(58) RYCAD_ACTION_HANDLER(59)
    RYCAD_ACTION_HANDLER(60) RYCAD_ACTION_HANDLER(66) RYCAD_ACTION_HANDLER(67)
    RYCAD_ACTION_HANDLER(76) RYCAD_ACTION_HANDLER(77) RYCAD_ACTION_HANDLER(78)
    RYCAD_ACTION_HANDLER(79) RYCAD_ACTION_HANDLER(80) RYCAD_ACTION_HANDLER(81)
    RYCAD_ACTION_HANDLER(82) RYCAD_ACTION_HANDLER(83) RYCAD_ACTION_HANDLER(84)
    RYCAD_ACTION_HANDLER(85) RYCAD_ACTION_HANDLER(86) RYCAD_ACTION_HANDLER(87)
    RYCAD_ACTION_HANDLER(88) RYCAD_ACTION_HANDLER(89) RYCAD_ACTION_HANDLER(90)
    RYCAD_ACTION_HANDLER(91) RYCAD_ACTION_HANDLER(92) RYCAD_ACTION_HANDLER(93)
    RYCAD_ACTION_HANDLER(94)
#undef RYCAD_ACTION_HANDLER

    // The write-pen button's state: colour, line style (type - 1) and
    // background.
    TColor FSencolor = 0;
    int Fpstyle = 0;
    TColor FBackcolor = 0;

    std::unique_ptr<TcadBox> cadBox1;
    CanvasWidget* canvasWidget = nullptr;
    QTimer Timer1; // backup timer

    QWidget* ControlBar1 = nullptr;
    QToolBar* ToolBar1 = nullptr; // hosts the one command panel
    // The command panel's place on ToolBar1, as wide as the window: a panel
    // wider than that scrolls sideways, so that every control stays in reach.
    QScrollArea* PanelArea = nullptr;
    // Shows a new panel in its place at the start of the strip.
    void HostPanel(CommandPanel* panel);
    QWidget* Panel2 = nullptr;    // bottom bar: the group and layer bar and the status area
    QWidget* Panel3 = nullptr;    // left: the command buttons
    QToolBar* ToolBar4 = nullptr;
    TLeiya* Leiya1 = nullptr;     // the group and layer bar
    QComboBox* Papabox1 = nullptr;
    TComboCalc* ScaleBox1 = nullptr; // scale of the write group
    QToolButton* SpeedButton50 = nullptr; // "Direct2D"
    QToolButton* SpeedButton51 = nullptr; // "滑"
    QToolButton* SpeedmemoButton1 = nullptr; // "┷"
    QToolButton* SpeedButtong1 = nullptr;    // grid settings
    QToolButton* Speedofset1 = nullptr;      // "ｵﾌｾｯﾄ"
    QWidget* StatusBar1 = nullptr;
    std::array<QLabel*, 4> StatusPanels{};
    QMenu* FileMenu = nullptr;
    QAction* Exit1 = nullptr; // "終了"

    // ---- Status area and view controls below the canvas ----
    QToolButton* paintSpeedButton = nullptr; // "ﾍﾟｲﾝﾄ"
    QToolButton* zikuSpeedButton1 = nullptr; // "軸角"
    QToolButton* Speedwaku1 = nullptr;       // "あ": text frames
    QToolButton* Speedhatchbtn1 = nullptr;   // keep the hatch range
    QToolButton* SpeedButton11 = nullptr;    // "S1" .. "S3": clipboard stock
    QToolButton* SpeedButton2 = nullptr;
    QToolButton* SpeedButton3 = nullptr;
    TMSpeedButton* MSpeedButton1 = nullptr; // the write pen
    QLabel* Label9 = nullptr;               // " 用紙 "
    double s_zikukaku = 0;                  // the axis angle kept while "軸角" is up
    // Menu item "ﾍﾟｲﾝﾄ" of the paint action, ticked while the fills are shown.
    QAction* PAINT1 = nullptr;

    // Canvas events.
    void cadBox1mouse_move(ShiftState Shift, double X, double Y);
    void cadBox1Mouse_up(MouseButton Button, ShiftState Shift, double X, double Y);
    void cadBox1Sakuga_Click();
    // Paper and scale boxes.
    void Papabox1Change();
    void Papabox1CloseUp();
    void ScaleBox1Exit();
    void ScaleBox1Click();
    void ScaleBox1KeyUp(int key);
    bool ScaleBox1KeyDown(int key); // true when the key moved the focus
    // Switch buttons.
    void paintSpeedButtonClick();
    void paintSpeedButtonMouseUp(Qt::MouseButton Button);
    void Speedwaku1Click();
    void zikuSpeedButton1MouseDown(Qt::MouseButton Button);
    void Speedhatchbtn1Click();
    void SpeedmemoButton1Click();
    void SpeedButtong1MouseDown(Qt::MouseButton Button);
    void SpeedButton11Click(QObject* Sender);
    void SpeedButton50Click();
    void SpeedButton51Click();
    void MSpeedButton1MouseMove(int X, int Y);
    void MSpeedButton1MouseUp(Qt::MouseButton Button);
    // A click on the status bar: on the file-name panel or right of it the
    // left button opens a drawing, any other saves as.
    void StatusBar1MouseUp(Qt::MouseButton Button, int X);
    void Label9Click();
    // "線選択" (also the pen position of the drag menu): the pen choice
    // centred on the cursor; the write-pen buttons then show the pen.
    void Action50Execute(QObject* Sender);
    void Action44Execute(QObject* Sender); // "ｸﾞﾘｯﾄﾞ設定"
    void N82Click();                       // "グループレイヤ再整理"
    // The grid dialog, shown modally; none until the dialogs exist.
    std::function<void(TFRycad1&)> GridDialog;

    // ---- Menu and dialog actions without a panel ----
    QToolButton* zikuSpeedButton2 = nullptr; // "▼" beside "軸角"
    QToolButton* SpeedmemoButton2 = nullptr; // "▼" beside "┷"
    QToolButton* ptitButton1 = nullptr;      // "▼" beside "ﾍﾟｲﾝﾄ"
    // The axis-angle dialog, at the cursor (atCursor) or below the window's
    // middle; returns whether an axis angle is set afterwards.
    std::function<bool(TFRycad1&, QPoint cursor, bool atCursor)> AxisAngleDialog;
    // The pen choice of the write-pen button at `topLeft`.
    std::function<void(TFRycad1&, QPoint topLeft)> WritePenDialog;
    // The scale-mark dialog at the cursor.
    std::function<void(TFRycad1&, QPoint cursor)> ScaleMarkDialog;
    // Dialogs and windows of other parts that the menu opens. Until a maker
    // is given its items are greyed; SetMenuDialog enables them. A maker
    // shows a modal dialog at `topLeft` (a null point: the dialog's own
    // place) and returns null, or makes a tool window and returns it.
    enum class MenuDialog : uint8_t {
        BasicSettings,     // "基本設定"
        PaintColours,      // "ﾍﾟｲﾝﾄ色変更" and its "▼"
        SystemSettings,    // "システム設定"
        BoxListSettings,   // "数値入力ﾎﾞｯｸｽ設定"
        About,             // "バージョン情報"
        DimensionSettings, // "寸法設定"
        TextFrameSettings, // "文字基点枠線設定"
        TextSearch,        // "文字列位置検索" (a tool window)
        Count
    };
    using MenuDialogMaker = std::function<QWidget*(TFRycad1&, QPoint topLeft)>;
    void SetMenuDialog(MenuDialog which, MenuDialogMaker maker);
    void N66Click();   // "文字列位置検索"
    void N76Click();   // "数値入力ﾎﾞｯｸｽ設定"
    void About1Click(); // "バージョン情報"
    // The offset window while it exists.
    QPointer<QWidget> MyOfset1;
    void Action2Execute(QObject* Sender);  // "ﾍﾟｲﾝﾄ" from the menu
    void Action15Execute(QObject* Sender); // "表示範囲固定"
    void Action47Execute(QObject* Sender); // "ｻﾌﾞ作画編集ｺﾏﾝﾄﾞ"
    void Action55Execute(QObject* Sender); // "軸角設定"
    void Action56Execute(QObject* Sender); // "ｵﾌｾｯﾄ設定"
    void Action3Execute(QObject* Sender);  // "属性取得"
    void Action29Execute(QObject* Sender); // "線種ﾋﾟｯﾁ設定"
    void Action45Execute(QObject* Sender); // "包絡・裏線消設定"
    void Action61Execute(QObject* Sender); // "ｸﾞﾙ-ﾌﾟﾚｲﾔ設定"
    void Speedofset1Click();
    void zikuSpeedButton2Click();
    void SpeedmemoButton2Click();
    void MSpeedButton1Click();
    void N29Click(); // "選択状態を解除"
    void N33Click(); // "ﾒｲﾝ作画編集ｺﾏﾝﾄﾞ"
    void N35Click(); // "ｸﾞﾙ-ﾌﾟﾚｲﾔ表示ｺﾏﾝﾄﾞ"
    void N62Click(); // "ヘルプ"
    void N83Click(); // "前範囲保持データを削除"

    // ---- Clipboard pictures and external programs ----
    QAction* N78 = nullptr; // "コピー（メタファイル）"
    void Action62Execute(QObject* Sender); // "ｸﾘｯﾌﾟﾎﾞ-ﾄﾞへｺﾋﾟ-"
    void N78Click();
    void Action74Execute(QObject* Sender); // "ﾌﾟﾛｸﾞﾗﾑ"
    void Action75Execute(QObject* Sender); // "外部ﾌﾟﾛｸﾞﾗﾑ再実行"
    void SetExternalProgramParts(ExternalProgramParts parts);
    const ExternalProgramParts& ExternalParts() const { return externalParts_; }
    QString Gaibu_fullname; // the chosen external program
    // The clipboard of the exchange; none: the system's (tests give their own).
    platform::Clipboard* ExchangeClipboard = nullptr;
    platform::Clipboard& PictureClipboard();
    // Starts the program at `path` in `dir` and returns at once; `done` is
    // called once, with false when it could not start, when it has ended.
    std::function<std::unique_ptr<ExternalProgramRun>(TFRycad1&, const QString& path,
                                                      const QString& dir,
                                                      std::function<void(bool started)> done)>
        RunExternalProgram;
    bool ExternalProgramRunning() const { return static_cast<bool>(externalRun_); }

    // ---- The quick command window ----
    // The window while it exists (it frees itself when closed).
    QPointer<Tmquick2> mquick2;
    // Makes the window at (left, top) of the screen, shows it and ticks
    // "ｺﾏﾝﾄﾞ"; nothing when it exists.
    void QuickWindowCreate(int left, int top);
    // Closes and frees the window and clears the tick of "ｺﾏﾝﾄﾞ".
    void QuickWindowClose();
    // Its pen button shows the canvas's write pen, when the window exists.
    void QuickPenShow();

    // ---- Write group and layer ----
    QToolButton* GLview1 = nullptr;          // "[0]": the write group
    QToolButton* koteiSpeedButton = nullptr; // "固": fixed view
    QMenu* PopupMenu1 = nullptr;             // the fixed-view button's menu
    std::array<QAction*, GLMemoryCount> N111_511{}; // "登録1" .. "登録5"
    std::array<QAction*, GLMemoryCount> N112_512{}; // "移動1" .. "移動5"
    QAction* N71 = nullptr;                         // "クリア"
    std::array<GLMemorySlot, GLMemoryCount> GL_data{};
    // The group and layer display dialog, shown modally in `bounds` with the
    // group view (groupView) or the layer view of the write group; none
    // until the dialog exists.
    std::function<void(TFRycad1&, bool groupView, const QRect& bounds)> LayerDisplayDialog;
    // Runs command number n (1-38) for a layer's switch command: by default
    // the action of ActionList tagged n.
    std::function<void(TFRycad1&, int n)> LayerCommand;
    // The first action of ActionList with the tag: "移1" .. "移5" are tags
    // 72-76, "表示範囲固定" tag 62; null while the list has none.
    QAction* ActionOfTag(int tag) const;
    QAction* MemoryRecallAction(int slot) const { return ActionOfTag(72 + slot); }
    void RecallMemory(int slot);

    void LeiyabaSakugasyori();
    void Speed_GL_hyozi();
    void Sencoltyp_Hen(uint8_t W_glpNo, uint8_t W_layNo, bool _Sennomi);
    void GL_Touroku(int slot);
    void GL_Idou(int slot);
    void Leiya1MouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void Leiya1MouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void Leiya1MouseMove(Qt::KeyboardModifiers Shift, int X, int Y);
    void Leiya1MouseLeave();
    void GLview1MouseUp(Qt::MouseButton Button);
    void Action54Execute(QObject* Sender); // "ﾚｲﾔｸﾞﾙ-ﾌﾟ表示" (F8)
    void Action73Execute(QObject* Sender); // "ﾚｲﾔ表示"
    void N111Click(QObject* Sender);       // "登録1" .. "登録5" (tags 1-5)
    void N112Click(QObject* Sender);       // "移動1" .. "移動5" (tags 10-14)
    void N71Click();
    void Action68Execute(QObject* Sender); // "移1" .. "移5"
    void Action69Execute(QObject* Sender);
    void Action70Execute(QObject* Sender);
    void Action71Execute(QObject* Sender);
    void Action72Execute(QObject* Sender);

    // ---- Opening, saving and backing up drawings; the recent-file list ----
    // Reads a drawing into the canvas by its extension and shows it. False,
    // after a message, when the file could not be read: the drawing shown
    // stays as it was. Callers take the name, the title and the recent list.
    // A JWW file that stops short of what it declares is asked about before
    // the drawing shown is given up, unless the user already chose to keep
    // what it holds (`shortFileKept`).
    bool File_Open(const QString& FileName, bool shortFileKept = false);
    // The drawing File_Open has read becomes the current one, whichever way
    // it was opened: its name, the title, the write group's button, the
    // memory items and the file panel; the recent list takes the name when
    // `intoRecentList`.
    void ShowOpenedDrawing(const QString& FileName, bool intoRecentList);
    // "ﾌｧｲﾙを開く" (also the file-name panel of the status bar): the chooser,
    // the discard question for a drawing with figures, then the drawing.
    void Open1Click();
    // A name chosen from the recent-file list.
    void FileNameKeep1Select(const QString& SelectFileName);
    // Files dropped on the window: the first only; a picture is placed, any
    // other file is opened as a drawing.
    void AcceptFiles(const QStringList& FileNames);
    // "新規": an empty drawing with every layer editable and the stored
    // settings, after the discard question for a drawing with figures.
    void Action43Execute(QObject* Sender);
    // "名前をつけて保存": true when a file was written.
    bool N15Click();
    // "上書保存" (F7): under the current name; save-as for an unnamed drawing.
    void Action48Execute(QObject* Sender);
    // The drawing has changes that its file lacks: `update_data`, or any
    // change of its figures or of the settings the file holds since it was
    // last written or opened, whichever command made it.
    bool DrawingChanged();
    // The drawing shown is now the one in its file (after a write or an
    // open).
    void NoteDrawingWritten();

    // ---- Batch conversion, text replacement and continuous printing ----
    // The reading twin of File_Open for the batch conversion: the drawing
    // is read without fitting or repainting the view. False, after a
    // message, when the file was not read; the drawing stays as it was.
    bool File_Open_Henkan(const QString& FileName);
    // Writes the drawing under TargetName in the format of its extension,
    // keeping a file there as a save over it keeps it, and leaving the
    // current file name alone; `report`, when given, says what the file
    // written lacks. False when nothing was written.
    bool File_Save_Henkan(const QString& TargetName, model::SaveReport* report = nullptr);
    // Replaces texts of the drawing read from the native file FileName by
    // the rules of MyMemostr and writes the file again when one changed,
    // the file before kept as its previous copy. True when it was written.
    bool File_Save_Mozihen(const QString& FileName);
    // The marked entries of FRenf: each source read and written again under
    // its target name, or each source's texts replaced in place. Both end
    // on an empty, unnamed drawing and the completion message, which names
    // the files written that lack something with what they lack.
    void Renzoku_f_hen();
    void Renzoku_f_mohen();
    // Opens one file of the continuous printing and shows it; false, after
    // a message, when it could not be read.
    bool renzoku_print(const QString& flname);
    // The pause between reading and writing a file of a batch (tests
    // replace it).
    static void BatchSleep(int ms);
    std::function<void(int ms)> BatchPause = BatchSleep;

    // " Back  ": takes back the last operation (again: brings it back), says
    // so in the corner (or in the status line that there was nothing to take
    // back), then shows the layers' occupancy as it now is.
    void Action1Execute(QObject* Sender);
    // "経歴のクリア": empties the recent-file list.
    void N80Click();
    // The backup timer: a native copy of a drawing whose figure count changed.
    void Timer1Timer();
    // True when Path lies on a removable, network, optical or RAM drive.
    bool Drive_Removable(const QString& Path) const;
    // The current file name into the application title and the status bar.
    void Title_Set();
    // Shows what saves wrote and lacked (see saveReports_); the reports of
    // files that lack nothing are dropped. An empty list hides the button.
    void ShowSaveReport(std::vector<model::SaveReport> reports);
    const std::vector<model::SaveReport>& SaveReports() const { return saveReports_; }
    // "保存の報告": the window listing every file of the last reports, with
    // what each lacks and where the file saved over was kept.
    void OpenSaveReport();
    QToolButton* SaveReportButton() const { return saveReportButton_; }
    // The application title (the drawing) beside the window's own caption
    // (the hint under the mouse) in the title bar, at once.
    void SetApplicationTitle(const QString& title);

    TFileNameKeep* FileNameKeep1 = nullptr; // the recent-file list under " ﾌｧｲﾙ "
    // Reads and writes JWC files; what it read is kept for the next save.
    std::shared_ptr<jwc::TjwData> jwData1;
    QAction* Open1 = nullptr;               // "ﾌｧｲﾙを開く"
    QAction* N15 = nullptr;                 // "名前をつけて保存"
    QAction* N80 = nullptr;                 // "経歴のクリア"
    // The file chooser and the drive test of the file commands (tests
    // replace them).
    FileChooser ChooseFile = ShowFileBrowser;
    std::function<DriveKind(const QString&)> DriveKindOfPath = DriveKindOf;

    // Shows the window in the stored state (maximised or with its bounds).
    void ShowAsStored();
    // The window's size at a first start: every command panel fits whole.
    static QSize FirstStartSize();

    // A hint in the form "short|long": the short part is the tool tip, the
    // long part what the window's caption shows while the mouse is over it.
    static void SetHint(QWidget* w, const QString& hint);

protected:
    void closeEvent(QCloseEvent* event) override; // FormCloseQuery
    void resizeEvent(QResizeEvent* event) override; // FormResize
    bool event(QEvent* event) override;            // the application's hint
    void showEvent(QShowEvent* event) override;

private:
    void CreateComponents();
    void CreatePanelArea();
    void CreateLeaderTextWindow();
    void ReleaseHooks();
    void ApplyResourceDefaults();
    void FormCreate(const QStringList& arguments);
    void FormDestroy();
    void LayoutBars();
    void ShowScaleOfWriteGroup();
    void ApplyPlacement();
    void CapturePlacement();
    void CreateFileCommands();
    void CreateStatusArea();
    void CreateWriteLayerControls();
    // The bottom bar: the group and layer bar (18 cells of 23 pixels) with
    // two rows of controls beside it, in a window too narrow for them a row
    // of the status bar's own below.
    static constexpr int BottomBarHeight = 52;
    void LayoutStatusArea();
    void SetBottomBarHeight(int height);
    // The status bar's panels, the first one sized to its text.
    void LayoutStatusPanels();
    void ShowInFirstStatusPanel(const QString& text);
    QString firstStatusText_; // what the first panel says, whole
    // A command's prompt comes with the moves over the canvas. After each
    // input the window looks whether the command changed or was cancelled
    // since the last move, and then has the new step's prompt shown.
    void QueuePromptCheck();
    void RenewPromptAfterSwitch();
    // A note of the file step just taken (what an open converted) in the
    // message line, where it stays until the next move over the canvas
    // brings the command's prompt back.
    void ShowFileNote(const QString& note);
    // What the last save, or the last batch's saves, wrote and lacked: the
    // message line says in one sentence that a file lacks something, and
    // the button "保存の報告" beside it, shown while there is something to
    // report, opens the whole list.
    std::vector<model::SaveReport> saveReports_;
    QToolButton* saveReportButton_ = nullptr;
    // The message line's sentence of the reports: the first panel keeps its
    // width while the button shows.
    QString saveReportSentence_;
    bool promptCheckQueued_ = false;
    bool promptCancelled_ = false;   // a cancel ran since the last move
    uint8_t promptMode_ = 0;         // the mode of the last move (a Sbuttontype)
    void ApplyScaleChange(double New, double Bai, bool textsToo);
    void ShowPenButton(); // MSpeedButton1 from FSencolor, Fpstyle, FBackcolor
    // The groups' fill types into the store and its colour-fill regions
    // built again.
    void RefillPaint();
    void BindWriteLayerActions();
    void BindEditActions();
    void BindPenActions();
    void BindMenuDialogActions();
    void BindSettingsMenuDialogs(); // the dialogs of the settings menu
    void CreateViewAidButtons();
    void OffsetWindowClose();
    void CopyCanvasPicture();
    void CreateClipboardExchange();
    void StartExternalProgram();
    void ExternalProgramEnded(const QString& path, bool started);
    ExternalProgramParts externalParts_;
    std::unique_ptr<ExternalProgramRun> externalRun_;
    int externalRuns_ = 0;
    void RegisterMenuDialogItem(MenuCommand command, QAction* item);
    void RunMenuDialog(MenuDialog which, QPoint topLeft, bool closeInputMethod);
    // The write-pen button from the canvas's pen; with `background` also its
    // background colour.
    void PenButtonFromCanvas(bool background);
    std::array<MenuDialogMaker, static_cast<size_t>(MenuDialog::Count)> menuDialogs_{};
    std::array<QAction*, static_cast<size_t>(MenuDialog::Count)> menuDialogItems_{};
    QPointer<QWidget> textSearchWindow_;

    CommandRegistry registry_;
    CanvasServices services_;
    std::unique_ptr<platform::SystemInputProbe> probe_;
    bool firstShow_ = true;
    // The window's own caption: "RyCAD", then the long hint under the mouse.
    QString caption_;
    void ShowTitle();

    // Actions, tool bar and menus from the action table; the start panel;
    // enabling the actions whose handler or panel exists.
    void CreateActions();
    void OpenStartPanel();
    void RefreshActionStates();
    void RunPanelAction(int n, QObject* Sender);
    void PressToolButton(QToolButton* button);
    void CheckAction(QAction* action);
    QAction* PaintMenuItem(QObject* parent);
    KeyFilter* keyFilter_ = nullptr;
    std::array<std::function<void(QObject*)>, 95> actionHandlers_{};
    std::array<QToolButton*, 95> toolButtonOf_{}; // ToolBar4's button of an action

    // The drawing as it was last written or opened: its figure list's mark
    // and the bytes a save writes of its settings.
    struct DrawingMark {
        FigureList::ChangeMark figures;
        QByteArray settings;
        bool operator==(const DrawingMark&) const = default;
    };
    DrawingMark CurrentDrawingMark();
    DrawingMark writtenMark_;
    // The drawing as the periodic backup last took it, or as it was last
    // written or opened, whichever came later.
    DrawingMark backedUpMark_;
};

} // namespace ui
