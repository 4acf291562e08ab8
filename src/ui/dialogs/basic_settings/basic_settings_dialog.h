#pragma once
// The basic-settings dialog "基本設定": its sheets, the working copy the
// pages share, the fill on creation, the check of every page before the
// apply on OK, the settings-file save and the registration of start-up
// settings. The pages are made from a list of sheets, so tests give pages
// of their own.

#include "ui/dialogs/basic_settings/basic_settings_work.h"
#include "ui/mainwindow/file_chooser.h"

#include <QDialog>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QPushButton;
class QScrollArea;
class QShowEvent;
class QTabWidget;

namespace ui {

// A page as the dialog holds it: the widget of its sheet and its steps.
struct BasicSettingsPageParts {
    QWidget* widget = nullptr;
    BasicSettingsPage* page = nullptr;
};

// One sheet of `PageControl1`: its number (TabSheet1 ... TabSheet9), its
// caption and the maker of its page.
struct BasicSettingsSheet {
    int number = 0;
    QString caption;
    std::function<BasicSettingsPageParts(BasicSettingsWork&, QWidget* parent)> make;
};

// The program's sheets that exist, in the order of the tabs.
std::vector<BasicSettingsSheet> ProgramBasicSettingsSheets();

// Where the dialog places itself: 110 pixels right of the main window's
// left edge, 70 pixels below its top and its tool bar.
QPoint BasicSettingsPlace(const QWidget* mainWindow);

// Whether the program has sheet `number` (the image panel offers its
// picture settings only then).
bool HasBasicSettingsSheet(int number);

// How the dialog opens.
enum class BasicSettingsMode {
    All,          // "基本設定": every sheet but TabSheet5, on the first
    PaintColours, // "ﾍﾟｲﾝﾄ色": the paint page and the two settings-file sheets
    PenWidths,    // "線幅設定": the pen and print page alone
    Pictures,     // "画像設定": the picture page alone
};

class TPagesDlg : public QDialog {
public:
    // Makes the pages and fills them (FormCreate) from the window's record,
    // its canvas and the program-wide records; placed at `place`.
    TPagesDlg(QWidget* owner, MainWindowFields& window, TcadBox& canvas,
              model::ProgramRecords& records, QPoint place,
              std::vector<BasicSettingsSheet> sheets = ProgramBasicSettingsSheets());
    ~TPagesDlg() override;

    // The opening modes: the sheets shown, the page selected, the caption,
    // and the paint page on the canvas's write group.
    void OpenAs(BasicSettingsMode mode);

    // OK: every page checked, then the apply, the copy into the canvas and
    // the text end points; a refused value keeps the dialog open.
    void OKBtnClick();
    // "全設定を初期設定に登録（但し文字設定を除く）" and "文字設定を初期設定に登録".
    void Button6Click();
    void Button7Click();

    // Reads every page's values; on the first that cannot be taken, shows
    // its page, puts the focus on the field, tells the message and answers
    // false.
    bool CheckPages();
    // The one filling routine of the apply, the settings-file save and the
    // registration: the pages' steps in the apply order into `sd`, the
    // styles copied into the canvas. Call only after CheckPages.
    void FillRecord(Tsyoki_data& sd);
    // The apply into the window's `sd` (Settei_Hanei); false, with nothing
    // changed, when a page refused a value.
    bool Settei_Hanei();
    // The working styles and individual fonts into the canvas, whose texts
    // then take their end points from them.
    void MoziRetu_Copy();
    // Refreshes the paint page for its selected group.
    void TabiroActive();

    // A settings record read from a file into the dialog: the working copy
    // and every page; `keepSizes` keeps the sizes of the working styles.
    void LoadRecord(const Tsyoki_data& sd, bool keepSizes);
    // A settings file of the older layout into the dialog: the paint groups
    // and picture names into the working copy, the rest into the pages.
    void LoadOlder(const model::OlderBasicSettings& file);

    BasicSettingsWork& work() { return work_; }
    QTabWidget* PageControl1 = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* Button1 = nullptr; // "ｷｬﾝｾﾙ"
    QPushButton* Button6 = nullptr;
    QPushButton* Button7 = nullptr;
    // The page of sheet `number`, null when the dialog has none.
    QWidget* sheet(int number) const;
    // The file chooser of the settings-file pages; tests script it.
    FileChooser chooser = ShowFileDialog;

    // Closing by OK, Cancel, Esc or the window's close switches the input
    // method off.
    void done(int result) override;

protected:
    // Shown where it was placed; the pages scroll where the screen beyond
    // that place is smaller than they are, so OK and Cancel stay in reach.
    void showEvent(QShowEvent* event) override;

private:
    struct Page {
        int number;
        BasicSettingsPageParts parts;
    };
    void FormCreate();
    void PageChanged(int index);
    // The registration: true when the file was written.
    bool Register(bool styles);
    // The pages in the apply order.
    std::vector<const Page*> ApplyOrder() const;

    void FitToScreen();

    BasicSettingsWork work_;
    QScrollArea* pagesArea_ = nullptr;
    std::vector<Page> pages_;
    int shownIndex_ = -1;
};

} // namespace ui
