#pragma once
// TForm_Zai "構造使用材料": the concrete grade and kind, the light-weight
// concrete's γ and the main-bar grade of the retaining wall. It owns the
// three material objects the wall is designed with; "登録" reads the whole
// selection first and applies it only when every box could be read.

#include "calccore/rc_materials.h"

#include <QDialog>

class QButtonGroup;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace ui {

class TForm_Zai : public QDialog {
    Q_OBJECT
public:
    explicit TForm_Zai(QWidget* owner);

    // Loads a selection into the controls without applying it.
    void inp(const calccore::Rzai& _Myzai);
    // "登録": false, with the objects and the record unchanged, when the γ
    // box holds no number.
    bool Button1Click();

    calccore::Rzai Myzai;
    calccore::Ttekinkyoudo MYtekin;
    calccore::Ttekin_dan Mydanmen;
    calccore::Tconckyoudo Myconc;

    QTabWidget* PageControl1;
    QButtonGroup* RadioGroup1; // ｺﾝｸﾘｰﾄ強度
    QButtonGroup* RadioGroup2; // ｺﾝｸﾘｰﾄ種類
    QButtonGroup* RadioGroup3; // 主筋鉄筋種類
    QButtonGroup* RadioGroup4; // ｽﾀｰﾗｯﾌﾟ（ﾌｰﾌﾟ）鉄筋種類, hidden
    QLineEdit* Edit1;          // γ
    QPushButton* Button1;      // 登録
    QPushButton* Button2;      // 終了
};

} // namespace ui
