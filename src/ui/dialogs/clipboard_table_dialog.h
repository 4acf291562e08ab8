#pragma once
// TFexel1 "クリップボード（テキスト）設定・罫線設定": the text on the clipboard
// as figures to place with the mouse. A figure-command block (between
// "read_begin" or "write_begin" and "write_end") is read as figure
// commands; anything else as the rows and tab-separated cells of a
// spreadsheet, laid out as a ruled table. Shown, the form edits the table's
// settings (section "Clip_set" of the main settings file); hidden, its
// Button1Click does the reading.
//
//     ui::TFexel1 d(owner, canvas, clipboard, DriveKakikomi);
//     d.Button1Click();   // or d.exec() for the settings

#include "commands/text/clipboard_table_layout.h"
#include "commands/text/figure_command_reader.h"

#include <QDialog>
#include <QString>
#include <QStringList>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class TComboCalc;
class TcadBox;

namespace platform {
class Clipboard;
class IniFile;
} // namespace platform

namespace ui {

class TLineBox;
class TMColorBox;

// The settings as section "Clip_set" holds them (the defaults for missing
// keys), and written back in the order of the settings dialog.
ClipTableSettings ReadClipSettings(const platform::IniFile& ini);
void WriteClipSettings(platform::IniFile& ini, const ClipTableSettings& s);

class TFexel1 : public QDialog {
public:
    // FormCreate: the running command is cancelled and the canvas waits in
    // the placing with no figures; the settings are read. `writable`: the
    // program folder may be written (DriveKakikomi).
    TFexel1(QWidget* owner, TcadBox& canvas, platform::Clipboard& clipboard, bool writable);

    // The reading: the clipboard text into figures placed with the mouse
    // (a message when the clipboard holds no text or a command stops it).
    void Button1Click();
    // "OK": the settings saved, closed.
    void Button3Click();
    // "ｷｬﾝｾﾙ".
    void Button2Click();
    // The settings from the main settings file into the controls, and the
    // controls' settings into it (only when the folder may be written).
    void Clip_Yomi();
    bool Clip_Hozon();
    // The settings the controls hold.
    ClipTableSettings Settings() const;
    void SetSettings(const ClipTableSettings& s);

    // The scale of the write group at the last reading, and its rows.
    double _Scale = 1;
    QStringList Clipstr;

    QButtonGroup* RadioGroup1; // "線の出力指定"
    TLineBox* LineBox1;        // "外周線色種"
    TMColorBox* MColorBox1;
    TLineBox* LineBox2;        // "ヨコ線色種"
    TMColorBox* MColorBox2;
    TLineBox* LineBox3;        // "タテ線色種"
    TMColorBox* MColorBox3;
    QComboBox* ComboBox1;      // "文字NO"
    QComboBox* ComboBox2;      // "線ﾚｲﾔ番号"
    QComboBox* ComboBox3;      // "文字ﾚｲﾔ番号"
    QButtonGroup* RadioGroup2; // "文字列の場合の基点位置"
    QButtonGroup* RadioGroup3; // "数値の場合の基点位置"
    TComboCalc* ComboCalc1;    // "文字行間"
    TComboCalc* ComboCalc2;    // "文字間隔"
    TComboCalc* ComboCalc3;    // "左の空き"
    TComboCalc* ComboCalc4;    // "右の空き"
    QCheckBox* CheckBox1;      // "文字先頭がｍまたは㎡の場合左に線を引かない"
    QCheckBox* CheckBox2;      // "文字列が下記ﾊﾞｲﾄ以上の文字は間隔計算を無視"
    TComboCalc* ComboCalc5;    // its limit
    QLabel* SampleLabel;       // "あいうえ"
    QPushButton* Button1;      // the reading's "OK", never shown
    QPushButton* Button3;      // "OK"
    QPushButton* Button2;      // "ｷｬﾝｾﾙ"

private:
    TcadBox& canvas_;
    platform::Clipboard& clipboard_;
    bool writable_;
};

// What the user is told when a figure command stops the reading.
QString FigureCommandFailureMessage(const FigureCommandFailure& f);

// "ｸﾘｯﾌﾟ読込", and the result of an external program: the reading at once.
void ReadClipboardTable(QWidget* owner, TcadBox& canvas, platform::Clipboard& clipboard,
                        bool writable);
// "▼": the settings, modal, a fifth of the main window's width right of
// its left and 80 pixels below its top.
void ShowClipboardTableSettings(QWidget* owner, TcadBox& canvas, platform::Clipboard& clipboard,
                                bool writable);

} // namespace ui
