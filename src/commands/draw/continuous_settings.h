#pragma once
// The drawing values and panel options that the line panel, the rectangle
// panel, the parallel-line panel, the point panel and the drawing-values
// dialog write and that continuous drawing reads: one instance of each for
// the whole program, starting with the values below.
//
// Real lengths are millimetres at full scale and are divided by the scale of
// the layer group drawn on; paper lengths are used as they are.

#include <cstdint>

struct RSakugaSet {
    double Kado_r = 0.0;      // corner radius of continuous single lines (real); circle radius of the circle type
    double Nisen_W1 = 50.0;   // two lines: distances from the picked path (real); also mark and tile sizes
    double Nisen_W2 = 50.0;
    uint8_t Sakuga_Typ = 0;   // draw type of continuous drawing, 0-22
    double En_hankei = 2.5;   // end circle of the arrow type with a circle (paper)
    double Sen_zure = 0.0;    // sideways offset, positive to the left of the drawing direction (real)
    double Hyo_pitch = 5.0;   // table line spacing (paper)
    uint16_t Bunkatu_kazu = 3;  // division count; floor count of the section list frames
    double Bunkatu_pitch = 0.0; // division pitch (real); wins over the count above 0.0001
    double Kaidan_fumi = 200.0;   // stairs: tread (real)
    double Kaidan_keage = 200.0;  // stairs: greatest rise (real)
    double Kaidan_kekomi = 30.0;  // stairs: kick-in depth (real)
    double Sikaku_B = 0.0;    // rectangle between two points: fixed sides (real), 0.00001 or less free
    double Sikaku_D = 0.0;
    uint16_t Tazyu_kazu = 1;  // nested rectangles or concentric circles
};

struct RKankyoSet {
    bool EnSyukiten = false; // a line read from a circle starts on its circumference
    bool Tandoku = false;    // the line panel is in single input
    double Aki_S = 0.0;      // gaps at the start and the end (real)
    double Aki_E = 0.0;
    bool Hasi_Sen = false;   // two lines closed by cross lines at both ends
    double Zure_S = 0.0;     // shifts of the rectangle between two points (real)
    double Zure_E = 0.0;
    double Syusokuhi = 1.0;  // convergence ratio of division marks on a line
    uint8_t Tatami_Syurui = 0;
    double Haba_pitch = 910.0; // point lattice pitches (real)
    double Taka_pitch = 910.0;
    bool Chidori = false;      // staggered point lattice
};

extern RSakugaSet SakugaSet;
extern RKankyoSet KankyoSet;
