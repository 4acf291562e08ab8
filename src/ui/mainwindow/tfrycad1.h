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
#include "ui/mainwindow/box_history_store.h"
#include "ui/mainwindow/main_window_fields.h"

#include <QMainWindow>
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
class QToolBar;
class QToolButton;
class TComboCalc;
class TLeiya;
class TcadBox;

namespace platform {
class SystemInputProbe;
}

namespace ui {

class CanvasWidget;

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

    // Save-as with the file browser: true when a file was written. Until the
    // window's file commands fill it, the close question's Yes saves nothing.
    std::function<bool()> SaveAs;

    // The window's actions, whose secondary shortcuts the settings file
    // replaces.
    std::vector<QAction*> ActionList;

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

    // Shows the window in the stored state (maximised or with its bounds).
    void ShowAsStored();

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
    void ApplyResourceDefaults();
    void FormCreate(const QStringList& arguments);
    void FormDestroy();
    void LayoutBars();
    void ShowScaleOfWriteGroup();
    void ApplyPlacement();
    void CapturePlacement();

    CommandRegistry registry_;
    CanvasServices services_;
    std::unique_ptr<platform::SystemInputProbe> probe_;
    bool firstShow_ = true;
};

} // namespace ui
