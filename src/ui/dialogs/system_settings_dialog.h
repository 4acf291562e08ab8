#pragma once
// Tbackset "システム設定": the interval of the periodic backup in minutes, and
// the registration of the ".ryj" and ".jwc" drawings with the desktop. The
// interval changes only through "OK"; the two association buttons act at
// once and leave the dialog open, so their result line can be read, until
// "閉じる".
//
//     ui::Tbackset d(owner, window.Timer1);
//     d.move(x, y);
//     d.exec();

#include <QDialog>
#include <QString>

#include <cstdint>

class QCheckBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QTimer;
class TSaEdit;

namespace ui {

// The backup intervals the dialog takes, in minutes, and what it tells of
// any other; the settings file's interval is held to the same range.
inline constexpr int32_t kBackupMsPerMinute = 60000;
inline constexpr int32_t kBackupFewestMinutes = 10;
inline constexpr int32_t kBackupMostMinutes = 480;
inline constexpr char16_t kBackupRangeMessage[] = u"ﾊﾞｯｸｱｯﾌﾟ間隔は 10分～480分です";

class Tbackset : public QDialog {
    Q_OBJECT
public:
    // `timer`: the backup timer whose interval the dialog edits; the
    // program file's full path is what the entries run.
    Tbackset(QWidget* owner, QTimer& timer, QString programPath);

    // The interval in whole minutes, the result line emptied (done on
    // construction).
    void FormCreate();
    // "OK": minutes 10 to 480 set the timer and close; others are refused
    // with a message and the dialog stays.
    bool Button1Click();
    void Button2Click(); // "ｷｬﾝｾﾙ"
    // "拡張子の登録" and "登録を解除": the ticked kinds, the native one
    // first; the result line tells how it went. Nothing ticked: nothing.
    void BitBtn1Click();
    void BitBtn2Click();
    void Button5Click(); // "閉じる"

    // One kind: its package, the program's entry and its default; false when
    // they could not be written.
    bool Kanren_Touroku(const QString& programPath, const QString& extension,
                        const QString& description);
    // Drops the kind from the entry and the defaults.
    bool Kanren_Kaijo(const QString& extension);

    QTabWidget* PageControl1;
    TSaEdit* SaEdit2;        // the minutes
    QPushButton* Button1;    // "OK"
    QPushButton* Button2;    // "ｷｬﾝｾﾙ"
    QCheckBox* CheckBox4;    // "ryj　ファイル"
    QCheckBox* CheckBox3;    // "jwc　ファイル"
    QPushButton* BitBtn1;    // "拡張子の登録"
    QPushButton* BitBtn2;    // "登録を解除"
    QPushButton* Button5;    // "閉じる"
    QLabel* Label14;         // the result line

    // The kinds of the table.
    QString AFileExt, AAppExp, AFileExt2, AAppExp2;

private:
    QWidget* BuildBackupPage();
    QWidget* BuildAssociationPage();
    // Runs `one` on the ticked kinds and shows `done` or, when one failed,
    // `failed` in red.
    void ForTicked(bool (Tbackset::*one)(int kind), const QString& done, const QString& failed);
    bool RegisterKind(int kind);
    bool UnregisterKind(int kind);
    void ShowResult(const QString& text, bool failed);

    QTimer& timer_;
    QString programPath_;
};

} // namespace ui
