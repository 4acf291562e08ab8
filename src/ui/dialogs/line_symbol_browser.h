#pragma once
// TFsenkigo "線記号変形を開く": the line-symbol browser. Its list offers the
// "*.txt" files of the folder holding the line-symbol definition chosen last
// (RFirstData18.SenkiFileName; the program folder while none is), listed as
// the fitting browser lists its files; the grid shows the symbols of the
// file chosen. "OK" (also a double click on a symbol, or the right button
// released over the grid) stores the file, the symbol's number and the list
// position in RFirstData18 and closes; "ｷｬﾝｾﾙ" leaves them alone.
//
//     ui::TFsenkigo d(owner, canvas);
//     d.setGeometry(over the drawing canvas);
//     d.exec();      // d.KakuteiHan, d.SelectFileName

#include "ui/dialogs/fitting_browser.h"

namespace ui {

class TFsenkigo : public DefinitionBrowser {
    Q_OBJECT
public:
    TFsenkigo(QWidget* owner, const TcadBox& mainCanvas);

    uint8_t Sentaku_no = 0; // the chosen symbol, from 1
    bool KakuteiHan = false; // a choice was confirmed

    // The folder the list comes from.
    QString SymbolFolder() const { return folder_; }
    // The list of the folder's definition files.
    void List_set();
    // Activation: the list at the stored position, then its change.
    void Activate();

protected:
    QString ListFolder() const override;
    bool OpenEntry(TjwZukeiData& z, const QString& path, uint8_t number) const override;
    void ItemChosen(int item) override;
    void SelectionCleared() override;
    void Decide() override;
    void DoubleClicked() override;
    void RightReleased() override;
    void showEvent(QShowEvent* event) override;

private:
    QString folder_;
};

} // namespace ui
