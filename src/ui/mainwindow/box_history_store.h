#pragma once
// The drop-down lists of the command panels' value boxes, kept for all
// panels while the program runs, so that a panel opened again shows its
// lists as it left them.
//
// The store is a list of lines in blocks of 11: a key line with the panel's
// key, then one line per value box (10 in all; a panel uses as many as it
// has boxes). A line holds all items of one box separated by line breaks
// (CR in the built-in defaults, CR LF after every item when written back
// from a box; readers split at CR, LF or CR LF). A line without items is
// kept as "1" (first box), "2" (second box) or " " (the others).

#include <QString>
#include <QStringList>

namespace ui {

class BoxHistoryStore {
public:
    // The line `ichi` places after the first key line equal to `_title`
    // (letter case ignored), " " when that line is empty; `taitle_ichi`
    // becomes the index of the key line. An unknown key gives "" and leaves
    // `taitle_ichi` alone; a line beyond the store gives "".
    QString combo_data_read(const QString& _title, int& taitle_ichi, int ichi) const;
    // Line `ichi`, " " when empty, "" outside the store.
    QString combo_data_read_next(int ichi) const;
    // Replaces the ten lines from `ichi` after the key line of `_title` by
    // the texts; a text that is empty but for blanks and control characters
    // is stored as "1" (first), "2" (second) or " " (others). An unknown key
    // changes nothing, and the store never grows.
    void combo_data_write(const QString& _title, int ichi, const QString& _text1,
                          const QString& _text2, const QString& _text3, const QString& _text4,
                          const QString& _text5, const QString& _text6, const QString& _text7,
                          const QString& _text8, const QString& _text9, const QString& _text10);
    // The built-in defaults: 25 blocks, 275 lines.
    void combo_data_default();

    // Fills the store from the settings value "suchibox_data": the lines
    // joined by "/" (a "/" after the last line closes it), line breaks
    // inside a line written as ";". Without a
    // "buntoku_com" line the store takes the built-in defaults.
    void LoadSettingValue(const QString& value);

    // The settings value of the store: every line followed by "/", its line
    // breaks written as ";" (what LoadSettingValue reads back).
    QString SettingValue() const;
    // Replaces the one line `ichi` places after the key line of `_title`;
    // false, changing nothing, for an unknown key or a line beyond the store.
    bool SetLine(const QString& _title, int ichi, const QString& text);

    void clear() { lines_.clear(); }
    const QStringList& lines() const { return lines_; }

private:
    int findKey(const QString& title) const;
    QStringList lines_;
};

} // namespace ui
