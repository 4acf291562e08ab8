/*
 * Keeps the room table in step with the entry boxes while rooms are moved to, inserted, deleted,
 * held and loaded. Box text reaches the table only through StoredRoom, which applies the field
 * limits and sets the flag; loaded rooms are taken as they are. Maeposition names the room the
 * boxes belong to, and MoveTo writes them back there before changing it, so the caller must put
 * the returned room into the boxes.
 */
#include "members/finish_schedule/finish_schedule_rooms.h"

#include "model/program_records.h"

#include <algorithm>

namespace members {

namespace {

// Every field with its byte limit, so that a rule over all of them is
// written once.
template <class F> void EachText(Rsiage& r, F f)
{
    f(r.Kai, SiageShortText);
    f(r.TenzyouH, SiageShortText);
    for (int k = 0; k < 3; ++k) {
        const auto i = static_cast<size_t>(k);
        f(r.Situmei[i], SiageNameText);
        f(r.Yuka[i], SiageFinishText);
        f(r.Habagi[i], SiageNameText);
        f(r.kosikabe[i], SiageFinishText);
        f(r.kabe[i], SiageFinishText);
        f(r.Tenzyo[i], SiageFinishText);
        f(r.Mawarib[i], SiageNameText);
        f(r.Bikou[i], SiageFinishText);
    }
}

int Clamped(int index) { return std::clamp(index, 0, SiageRooms - 1); }

} // namespace

Rsiage StoredRoom(const Rsiage& boxes, uint8_t keepOutsuru)
{
    Rsiage r = boxes;
    // Cut before the third lines are tested, so the flag speaks of the text that is kept.
    EachText(r, [](QString& text, int most) { text = model::CutToCp932Bytes(text, most); });
    r.Outsuru = keepOutsuru;
    const bool third = !r.Situmei[2].isEmpty() || !r.Yuka[2].isEmpty() ||
                       !r.kosikabe[2].isEmpty() || !r.kabe[2].isEmpty() ||
                       !r.Tenzyo[2].isEmpty() || !r.Habagi[2].isEmpty() ||
                       !r.Mawarib[2].isEmpty() || !r.Bikou[2].isEmpty();
    r.retukazu = third ? 1 : 0;
    return r;
}

bool RoomHasText(const Rsiage& r)
{
    bool any = false;
    // EachText hands out changeable references, hence the copy of a const room.
    Rsiage copy = r;
    EachText(copy, [&any](QString& text, int) { any = any || !text.isEmpty(); });
    return any;
}

void SiageRoomTable::Siage_Hozon(int No, const Rsiage& boxes)
{
    if (No < 0 || No >= SiageRooms)
        return;
    Rsiage& room = Siagedata[static_cast<size_t>(No)];
    room = StoredRoom(boxes, room.Outsuru);
}

const Rsiage& SiageRoomTable::Shown() const { return Siagedata[static_cast<size_t>(Clamped(shown))]; }

Rsiage SiageRoomTable::MoveTo(int p, const Rsiage& boxes)
{
    p = Clamped(p);
    // Stored before Maeposition changes, or the boxes would land in the new room.
    if (p != Maeposition)
        Siage_Hozon(Maeposition, boxes);
    shown = p;
    Maeposition = p;
    return Shown();
}

bool SiageRoomTable::Insert(const Rsiage& boxes)
{
    const int p = Clamped(shown);
    // On room 49 the boxes may hold text not yet stored, so they are tested in place of the
    // table's entry.
    const Rsiage& last = p == SiageRooms - 1 ? boxes : Siagedata[SiageRooms - 1];
    if (RoomHasText(last))
        return false;
    // Runs from the end so that each room is copied before it is overwritten: with p at 3, room 48
    // goes to 49 first and 3 to 4 last.
    for (int k = SiageRooms - 1; k > p; --k)
        Siagedata[static_cast<size_t>(k)] = Siagedata[static_cast<size_t>(k - 1)];
    MoveTo(std::min(p + 1, SiageRooms - 1), boxes);
    return true;
}

Rsiage SiageRoomTable::Delete()
{
    const int p = Clamped(shown);
    for (int k = p; k < SiageRooms - 1; ++k)
        Siagedata[static_cast<size_t>(k)] = Siagedata[static_cast<size_t>(k + 1)];
    Siagedata[SiageRooms - 1] = Rsiage{};
    // The boxes still hold the deleted room; their text is not stored.
    Maeposition = p;
    return Shown();
}

void SiageRoomTable::Hold(const Rsiage& boxes) { Stockdata = StoredRoom(boxes, Stockdata.Outsuru); }

Rsiage SiageRoomTable::Paste() const { return Stockdata; }

void SiageRoomTable::New()
{
    for (Rsiage& r : Siagedata) {
        Rsiage empty;
        empty.Outsuru = r.Outsuru;
        r = std::move(empty);
    }
}

Rsiage SiageRoomTable::Opened(const SiageTable& rooms, const QString& fileName)
{
    Save_openName = fileName;
    Siagedata = rooms;
    shown = 0;
    Maeposition = 0;
    return Shown();
}

Rsiage SiageRoomTable::StcRead(const SiageStc& stc)
{
    // Rooms beyond those in the file keep their present content.
    for (size_t k = 0; k < stc.rooms.size() && k < Siagedata.size(); ++k)
        Siagedata[k] = stc.rooms[k];
    if (stc.stock)
        Stockdata = *stc.stock;
    if (stc.shown)
        shown = Clamped(*stc.shown);
    Maeposition = shown;
    return Shown();
}

} // namespace members
