#pragma once
// The browsers whose cells are the entries of one definition file: the
// fitting browser TFtataiew1 "建具選択" here, the line-symbol browser in
// line_symbol_browser.h. A drop-down list (ComboBox3) offers the definition
// files of a folder, each as "%-14s [%-20s]" of its name and its title (the
// first line holding "#"), sorted; the grid shows the entries of the file
// chosen, counted from 1, at most 255, each captioned with its own name.
// The choice is the file and the entry's number.
//
//     ui::TFtataiew1 d(owner, canvas);
//     d.SetFolder(JwTateguFilePath);
//     d.exec();
//     JwTateguFilePath = d.Folder();
//     if (!d.SelectFileName.isEmpty()) ... d.Sentaku_No, RFirstData5.Tate_Type

#include "ui/dialogs/figure_browser.h"

#include <QString>
#include <QStringList>

#include <cstdint>

class QComboBox;
class QToolButton;

namespace ui {

// The title of a definition file: the first line that, trimmed, holds a
// "#", without its first character, trimmed; empty without such a line or
// for a file that cannot be read.
QString Meisyo_yomi(const QString& path);
// A list entry for a definition file: "%-14s [%-20s]".
QString DefinitionListEntry(const QString& name, const QString& title);

class DefinitionBrowser : public FigureBrowser {
    Q_OBJECT
public:
    DefinitionBrowser(QWidget* owner, const TcadBox& mainCanvas, BrowserLook look);

    int All_TateKazu = 0;    // entries of the chosen file, at most 255
    int All_TateKazuup = 0;  // entries on the current page
    QComboBox* ComboBox3 = nullptr; // the definition files

    // The number of the chosen entry, from 1.
    int ChosenEntry() const { return chosenEntry_; }
    // The file of list position `index` (full path); empty outside the list.
    QString ListFile(int index) const;
    // Counts the entries of `path` (entry 1 tells the loader's count).
    virtual void Sousu_yomi(const QString& path);
    // The list change: page 0, no selection, divisions from the boxes, the
    // chosen file counted, its page.
    virtual void ListChange();

protected:
    // The folder whose files the list names; empty when it cannot be used.
    virtual QString ListFolder() const = 0;
    // Opens entry `number` of `path` into the loader.
    virtual bool OpenEntry(TjwZukeiData& z, const QString& path, uint8_t number) const = 0;
    // Fills the list with the folder's files `names`, sorted by their
    // entries; the list position is then `position` when it is within the
    // list, else 0, and that file is counted.
    void FillList(const QStringList& names, int position);
    void ClearList();

    int ItemCount() const override { return All_TateKazu; }
    bool LoadItem(int item, RZuRec& rec) override;
    void ItemChosen(int item) override;
    bool CanSelect() const override { return All_TateKazu > 0; }

    int chosenEntry_ = 0;

private:
    QStringList listFiles_; // the names behind the list's entries, in its order
};

// TFtataiew1 "建具選択": the fitting definition files "*.dat" of the tree's
// folder whose names hold JW_OPT1 (plan), JW_OPT2 (section) or JW_OPT3
// (elevation), by the type button down.
class TFtataiew1 : public DefinitionBrowser {
    Q_OBJECT
public:
    TFtataiew1(QWidget* owner, const TcadBox& mainCanvas);

    uint8_t Sentaku_No = 0; // the chosen fitting, from 1

    // The list of the folder's definition files of the type down.
    void List_set();
    // The type buttons: 0 plan, 1 section, 2 elevation.
    void TypeClick(int type);
    void ListChange() override;
    // Activation and a click on the tree: page 0, no selection, the list.
    void Activate();

    QToolButton* SpeedButton1 = nullptr; // "建具平面"
    QToolButton* SpeedButton2 = nullptr; // "建具断面"
    QToolButton* SpeedButton3 = nullptr; // "建具立面"

protected:
    QString ListFolder() const override;
    bool OpenEntry(TjwZukeiData& z, const QString& path, uint8_t number) const override;
    void ItemChosen(int item) override;
    void SelectionCleared() override;
    void FolderChanged() override;
    void showEvent(QShowEvent* event) override;

private:
    void ShowType(int type);
};

} // namespace ui
