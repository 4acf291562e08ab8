#pragma once
// The rooms the finish schedule dialog edits: the table of 50 rooms, the
// held room, the room shown and the one the entry boxes stand for. The
// dialog hands its 26 entry boxes in and out as one Rsiage (its flag and
// `Outsuru` unused); every operation here says what the boxes show next.
//
//     members::SiageRoomTable rooms;
//     Rsiage shown = rooms.MoveTo(3, boxes); // boxes stored into the room
//                                            // they stood for, room 3 shown

#include "members/finish_schedule/finish_schedule_file.h"

namespace members {

// The boxes as a room keeps them: each text cut to its field (before the
// first character that does not fit whole), the three-line flag set when
// any third line holds text; `Outsuru` is `keepOutsuru`.
Rsiage StoredRoom(const Rsiage& boxes, uint8_t keepOutsuru = 0);

// Whether any text of the room is not empty.
bool RoomHasText(const Rsiage& r);

class SiageRoomTable {
public:
    SiageTable Siagedata{};
    Rsiage Stockdata{};
    int shown = 0;       // the record counter, 0..49
    int Maeposition = 0; // the room the boxes stand for
    QString Save_openName;

    // Siage_Hozon: the boxes into room `No` (0..49; others are ignored).
    void Siage_Hozon(int No, const Rsiage& boxes);
    // The room at the shown index.
    const Rsiage& Shown() const;

    // The counter moved to `p`: the boxes stored into the room they stood
    // for when that changes; the room now shown.
    Rsiage MoveTo(int p, const Rsiage& boxes);

    // "ﾚｺ-ﾄﾞ挿入": a blank entry after the shown room, the rooms after it
    // one further down. Refused, with nothing changed, while the last room
    // (or the boxes standing for it) holds text, which the shift would
    // lose; true when it ran, the boxes then empty.
    bool Insert(const Rsiage& boxes);
    // "表示ﾚｺ-ﾄﾞ削除": the shown room gone, the rooms after it one up, the
    // last one empty; the room now shown.
    Rsiage Delete();
    // "表示ﾚｺ-ﾄﾞ保持" and "保持ﾚｺ-ﾄﾞ貼付".
    void Hold(const Rsiage& boxes);
    Rsiage Paste() const;
    // "新規作成": every room's texts and flag cleared (`Outsuru` kept).
    void New();
    // A finish data file read: its rooms, room 0 shown.
    Rsiage Opened(const SiageTable& rooms, const QString& fileName);
    // "siage.stc" read: the rooms and held room it holds whole, the shown
    // index it names brought into 0..49; the room now shown.
    Rsiage StcRead(const SiageStc& stc);
};

} // namespace members
