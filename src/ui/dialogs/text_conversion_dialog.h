#pragma once
// TFHenkan1 "文字変換": a find string, a replace string and how they match.
// The batch text correction uses it on its rows, the attribute-change panel
// on the selected texts of the drawing; the caller presets the two edits,
// shows it modally and reads the fields afterwards, whichever way it closed.
//
//     ui::TFHenkan1 d(owner);
//     ui::PlaceByMainWindow(d, mainWindow, 80);
//     d.Preset(Mae_str, Ato_str);
//     d.exec();
//     if (d.Henkan_Suru) ... d.MaeStr, d.AtoStr, d.OMozikubetu_Suru, ...

#include <QDialog>
#include <QString>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace ui {

class TFHenkan1 : public QDialog {
public:
    explicit TFHenkan1(QWidget* owner);
    ~TFHenkan1() override;

    void Preset(const QString& mae, const QString& ato);

    // "変換": the edits taken (the find string in full width when widths are
    // not told apart), closed.
    void Button1Click();
    // "ｷｬﾝｾﾙ": the edits taken, the conversion and two options off, closed.
    void Button2Click();
    void reject() override { Button2Click(); }

    QString MaeStr, AtoStr;
    bool Henkan_Suru = false;
    bool OMozikubetu_Suru = false;
    bool ZenHankubetu_Suru = true;
    bool TocyuMozi_Sinai = false;

    QLineEdit* Edit1;     // "変換前の文字列"
    QLineEdit* Edit2;     // "変換後の文字列"
    QCheckBox* CheckBox1; // "全角と半角を区別する"
    QCheckBox* CheckBox2; // "文字列内の部分的にある対象文字は変換しない。"
    QCheckBox* CheckBox3; // "大文字と小文字を区別する"
    QPushButton* Button1; // "変換"
    QPushButton* Button2; // "ｷｬﾝｾﾙ"

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
};

} // namespace ui
