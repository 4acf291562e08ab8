#pragma once
// The main window's own settings and state that the settings files fill and
// store, apart from its widgets: the window derives from this record, so the
// fields keep their names on the window, and the settings reader and writer
// work on it without a window (tests give them one of their own).

#include "model/settings_record.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace ui {

// The deformable-figure settings ("henkeizukei_set").
struct henset_data {
    uint8_t sencolSyori = 0, sentypSyori = 0, mozinoSyori = 0, marumeSyori = 0, suchiSyori = 0,
            leiyaSyori = 0;
    uint8_t siteicol_no = 0, siteityp_no = 0, siteimozi_no = 0, mozikiten_no = 0;
};

// One entry of the batch list of files to convert or print.
struct Frenf_data {
    bool han = false;
    QString ren_fneme;
    QString ren_flfname;
};

// Window state as the settings file keeps it: 0 normal, 1 minimised,
// 2 maximised.
inline constexpr int32_t WindowNormal = 0;
inline constexpr int32_t WindowMinimised = 1;
inline constexpr int32_t WindowMaximised = 2;

struct MainWindowFields {
    // Pen widths: three sets of ten (pens 1-10 of sets 0, 1, 2); the set in
    // use and its widths by pen number (entries 1-10).
    std::array<uint8_t, 30> pen_w{};
    uint8_t ppen_wno = 0;
    std::array<uint8_t, 11> ppen_w{};

    // Folders.
    QString ExePath; // the program folder, with a trailing "/"
    QString SaveFileName, SaveFilePath;
    // What the open of the drawing shown tells in the message line once the
    // drawing is shown (a DXF file's unit converted to millimetres).
    QString openedNote;
    QString ZukeiFilePath, RyZukeiFilePath, ParaZukeiFilePath, JwTateguFilePath, BatFilePath,
        kigoFilePath;

    double t_time = 0;      // seconds between continuous prints
    uint8_t Syo_Papano = 0; // paper at start-up: 0-4 A0-A4, 8-14 2A-100m

    // File browser sort, text input width, tool window places.
    int8_t SColumnToSort = 0;
    bool SColumn_sortHan = false;
    // The drawing kind (0 native, 1 JWW, 2 JWC, 3 DXF) the file browser last
    // used; lives while the program runs.
    uint8_t OpenFileType = 0;
    uint16_t Moziinp_width = 0;
    int16_t HikiMozi_left = 0, Hikimozi_top = 0;
    int16_t ofv_left = 0, ofv_top = 0;
    int32_t Stock_set = 0, ryzukei_set = 0; // six-digit option codes of figure reading
    uint16_t Henkei_height = 0;
    bool sokutei_all = false;
    henset_data Henkeiset;

    // Panels and the quick command window ("dmenu11" .. "dmenu13",
    // "dleft", "dTop").
    bool CommandPanelVisible = true; // Panel3
    bool BottomPanelVisible = true;  // Panel2
    bool QuickWindowOpen = false; // read: wanted at start; written: the window exists
    int32_t QuickWindowLeft = 0, QuickWindowTop = 0;
    // Where the canvas lies in the window (the quick window's default place).
    int32_t CanvasLeft = 0, CanvasTop = 0;

    // Window placement ("Main_State", "Main_top", "Main_Left",
    // "Main_width", "Main_Height").
    int32_t MainState = WindowMaximised;
    int32_t MainTop = 0, MainLeft = 0, MainWidth = 800, MainHeight = 600;
    // The settings file held the window's width and height: without them the
    // window opens at a size that shows every command panel whole.
    bool MainBoundsStored = false;

    // The backup timer's interval, milliseconds.
    int32_t BackupInterval = 900000;

    // Start-up and drawing state.
    bool DriveKakikomi = false; // the settings files may be written
    bool update_data = false;   // the drawing has unsaved changes
    QString _ParamStr;          // the first command-line argument
    bool LGButtonHan = false;
    double Stock_Mozi_bai = 1.0;
    std::vector<Frenf_data> FRenf;

    Tsyoki_data sd; // the settings record
};

} // namespace ui
