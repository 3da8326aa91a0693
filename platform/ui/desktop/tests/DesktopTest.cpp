#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QPointer>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QContextMenuEvent>
#include <QTabBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QTabWidget>
#include <QHeaderView>
#include <QStyle>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <functional>
#include <map>

#include "platform/core/Errors.h"
#include "platform/db/MemTable.h"
#include "platform/print/Document.h"
#include "platform/print/Preview.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Dispatch.h"
#include "platform/ui/GridView.h"
#include "platform/ui/Menus.h"
#include "platform/ui/Planner.h"
#include "platform/ui/ReportViewer.h"
#include "platform/ui/Timer.h"
#include "platform/ui/desktop/tests/DesktopFixture.h"

namespace {

// Set before the first Qt object: the tests need no display.
const bool kOffscreen = [] {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    return true;
}();

using desktoptest::DesktopFixture;

// Runs fn from the event loop once the current call blocks in a dialog or modal window.
void Later(std::function<void()> fn, int ms = 0) { QTimer::singleShot(ms, qApp, std::move(fn)); }

// Distinct colours of a picture: a blank one has one or two.
int DistinctColours(const QImage& img) {
    QSet<QRgb> seen;
    for (int y = 0; y < img.height(); y += 2)
        for (int x = 0; x < img.width(); x += 2) seen.insert(img.pixel(x, y));
    return static_cast<int>(seen.size());
}

class DesktopTest : public ::testing::Test, public DesktopFixture {};

TEST_F(DesktopTest, EveryKindOfControlRendersAsItsWidget) {
    auto* panel = Add<ui::Panel>("Panel1", nullptr, 0, 0, 640, 400);
    panel->SetCaption("");
    auto* group = Add<ui::GroupBox>("GroupBox1", panel, 4, 4, 300, 200);
    group->SetCaption("Dados");
    Add<ui::Label>("Label1", group, 8, 20, 60, 16)->SetCaption("&Nome");
    Add<ui::Edit>("Edit1", group, 70, 20, 120, 21)->SetText("Fulano");
    Add<ui::MaskEdit>("MaskEdit1", group, 70, 44, 120, 21)->SetText("12.345");
    Add<ui::DateEdit>("DateEdit1", group, 70, 68, 120, 21)->SetDate(core::DateTime::FromDate(2026, 12, 17));
    Add<ui::CurrencyEdit>("CurrencyEdit1", group, 70, 92, 120, 21)->SetValue(1234.5);
    Add<ui::Memo>("Memo1", group, 200, 20, 90, 60)->SetText("linha 1\r\nlinha 2");
    Add<ui::CheckBox>("CheckBox1", group, 8, 120, 100, 17)->SetCaption("Ativo");
    auto* radios = Add<ui::RadioGroup>("RadioGroup1", panel, 310, 4, 150, 80);
    radios->SetCaption("Sexo");
    radios->Items().Add("Macho");
    radios->Items().Add("Fêmea");
    radios->SetItemIndex(1);
    auto* combo = Add<ui::ComboBox>("ComboBox1", panel, 310, 90, 150, 21);
    combo->Items().Add("A");
    combo->Items().Add("B");
    combo->SetItemIndex(1);
    auto* button = Add<ui::Button>("B_Grava", panel, 470, 4, 75, 25);
    button->SetCaption("&Grava");
    auto* speed = Add<ui::SpeedButton>("SpeedButton1", panel, 550, 4, 23, 22);
    speed->SetHint("Primeira página");
    auto* bar = Add<ui::ToolBar>("ToolBar1", nullptr, 0, 0, 640, 29);
    Add<ui::ToolButton>("ToolButton1", bar, 0, 0, 23, 22)->SetCaption("T");
    auto* pages = Add<ui::PageControl>("PageControl1", panel, 4, 210, 300, 150);
    auto* sheet1 = new ui::TabSheet(form);
    sheet1->SetName("TabSheet1");
    sheet1->SetCaption("Geral");
    sheet1->SetPageControl(pages);
    auto* sheet2 = new ui::TabSheet(form);
    sheet2->SetName("TabSheet2");
    sheet2->SetCaption("Outros");
    sheet2->SetPageControl(pages);
    auto* list = Add<ui::ListBox>("ListBox1", sheet1, 4, 4, 100, 60);
    list->Items().Add("um");
    auto* tree = Add<ui::TreeView>("TreeView1", panel, 310, 120, 150, 80);
    tree->AddChild(tree->AddChild(nullptr, "Raiz"), "Filho");
    auto* lv = Add<ui::ListView>("ListView1", panel, 310, 210, 150, 80);
    lv->Columns().push_back({"Código", 60});
    lv->AddItem("1").SubItems.push_back("x");
    Add<ui::Image>("Image1", panel, 470, 40, 32, 32);
    auto* progress = Add<ui::ProgressBar>("ProgressBar1", panel, 470, 80, 150, 16);
    progress->SetPosition(40);
    auto* status = Add<ui::StatusBar>("StatusBar1", nullptr, 0, 0, 640, 19);
    status->Panels() = {"Pronto", "F2"};
    auto* menu = new ui::MainMenu(form);
    menu->AddItem("Arquivo1", "&Arquivo");
    form->SetMenu(menu);
    auto* popup = new ui::PopupMenu(form);
    popup->AddItem("Imprime1", "Imprime", "Ctrl+P");
    form->SetPopupMenu(popup);

    db::MemTable table;
    table.GetFieldDefs().Add("ID", db::FieldType::Integer);
    table.GetFieldDefs().Add("NOME", db::FieldType::String, 20);
    table.GetFieldDefs().Add("VALOR", db::FieldType::Float);
    table.CreateDataSet();
    table.AppendRecord({1, "Um", 10.0});
    table.AppendRecord({2, "Dois", 20.5});
    table.First();
    db::DataSource source(&table);
    auto* grid = Add<ui::DBGrid>("DBGrid1", sheet2, 0, 0, 290, 100);
    grid->SetDataSource(&source);
    grid->SetOptions(grid->Options() | ui::dgMultiSelect);
    auto* dbedit = Add<ui::DBEdit>("DBEdit1", panel, 470, 100, 100, 21);
    dbedit->SetDataSource(&source);
    dbedit->SetDataField("NOME");
    auto* cx = Add<ui::cxGrid>("cxGrid1", panel, 470, 130, 160, 120);
    auto* view = new ui::cxGridDBTableView(form);
    view->SetDataSource(&source);
    view->CreateColumn("cxValor", "VALOR", "Valor")->SetFooterKind(ui::SummaryKind::skSum);
    cx->SetActiveView(view);
    auto* planner = Add<ui::DBPlanner>("DBPlanner1", panel, 470, 260, 160, 100);
    planner->SetPeriod(core::DateTime::FromDate(2026, 12, 14), core::DateTime::FromDate(2026, 12, 20));

    ShowForm();

    // Each control shows as the widget of its kind, with the model's caption or text.
    struct Case {
        ui::Control* control;
        const char* widgetClass;
        QString text;
    };
    const Case cases[] = {
        {panel, "QFrame", {}},
        {group, "QGroupBox", {}},
        {form->FindComponent("Label1") ? static_cast<ui::Control*>(form->FindComponent("Label1")) : nullptr, "QLabel", "Nome"},
        {form->Find<ui::Control>("Edit1"), "QLineEdit", "Fulano"},
        {form->Find<ui::Control>("MaskEdit1"), "QLineEdit", "12.345"},
        {form->Find<ui::Control>("DateEdit1"), "QLineEdit", "17/12/2026"},
        {form->Find<ui::Control>("CurrencyEdit1"), "QLineEdit", "1.234,50"},
        {form->Find<ui::Control>("Memo1"), "QPlainTextEdit", "linha 1\nlinha 2"},
        {form->Find<ui::Control>("CheckBox1"), "QCheckBox", "Ativo"},
        {radios, "QGroupBox", {}},
        {combo, "QComboBox", {}},
        {button, "QPushButton", "&Grava"},
        {speed, "QToolButton", {}},
        {bar, "QFrame", {}},
        {form->Find<ui::Control>("ToolButton1"), "QToolButton", "T"},
        {pages, "QTabWidget", {}},
        {list, "QListWidget", {}},
        {tree, "QTreeWidget", {}},
        {lv, "QTreeWidget", {}},
        {form->Find<ui::Control>("Image1"), "QLabel", {}},
        {progress, "QProgressBar", {}},
        {status, "QFrame", {}},
        {grid, "QTableView", {}},
        {dbedit, "QLineEdit", "Um"},
        {cx, "QWidget", {}},
        {planner, "QTableWidget", {}},
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.control, nullptr);
        SCOPED_TRACE(c.control->Name());
        QWidget* w = desktop.WidgetOf(*c.control);
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->inherits(c.widgetClass)) << w->metaObject()->className();
        if (c.text.isNull()) continue;
        QString shown;
        if (auto* l = qobject_cast<QLabel*>(w)) shown = l->text();
        else if (auto* e = qobject_cast<QLineEdit*>(w)) shown = e->text();
        else if (auto* m = qobject_cast<QPlainTextEdit*>(w)) shown = m->toPlainText();
        else if (auto* b = qobject_cast<QAbstractButton*>(w)) shown = b->text();
        EXPECT_EQ(shown, c.text);
    }
    // Positions come from the model; aligned controls fill their side of the window.
    EXPECT_EQ(desktop.WidgetOf(*group)->geometry(), QRect(4, 4, 300, 200));
    QWidget* top = desktop.WidgetOf(*form);
    EXPECT_EQ(top->windowTitle(), "Teste");
    EXPECT_EQ(desktop.WidgetOf(*bar)->geometry().width(), desktop.WidgetOf(*form)->findChild<QWidget*>()->width());
    EXPECT_EQ(desktop.WidgetOf(*speed)->toolTip(), "Primeira página");
    EXPECT_EQ(WidgetAs<QComboBox>(*combo)->currentText(), "B");
    EXPECT_EQ(WidgetAs<QProgressBar>(*progress)->value(), 40);
    const auto radioButtons = desktop.WidgetOf(*radios)->findChildren<QRadioButton*>();
    ASSERT_EQ(radioButtons.size(), 2);
    EXPECT_TRUE(radioButtons[1]->isChecked());
    EXPECT_EQ(WidgetAs<QTabWidget>(*pages)->tabText(1), "Outros");
    EXPECT_EQ(WidgetAs<QTreeWidget>(*tree)->topLevelItem(0)->child(0)->text(0), "Filho");
    EXPECT_EQ(status->Panels().size(), desktop.WidgetOf(*status)->findChildren<QLabel*>().size());
    ASSERT_NE(top->findChild<QMenuBar*>(), nullptr);
    EXPECT_EQ(top->findChild<QMenuBar*>()->actions().at(0)->text(), "&Arquivo");
    // Grids show the dataset's rows; the table view's footer sums its column.
    auto* gridView = WidgetAs<QTableView>(*grid);
    ASSERT_EQ(gridView->model()->rowCount(), 2);
    EXPECT_EQ(gridView->model()->headerData(1, Qt::Horizontal).toString(), "NOME");
    EXPECT_EQ(gridView->model()->index(1, 1).data().toString(), "Dois");
    bool footerShown = false;
    for (QLabel* l : desktop.WidgetOf(*cx)->findChildren<QLabel*>())
        if (l->text() == "30,5") footerShown = true;
    EXPECT_TRUE(footerShown);
    EXPECT_GT(DistinctColours(top->grab().toImage()), 8);
}

TEST_F(DesktopTest, ClicksKeysAndFocusGoThroughDispatch) {
    auto* edit = Add<ui::Edit>("Edit1", nullptr, 8, 8, 120, 21);
    auto* button = Add<ui::Button>("B_Grava", nullptr, 8, 40, 75, 25);
    auto* other = Add<ui::Label>("Label1", nullptr, 8, 80, 120, 16);
    auto* hidden = Add<ui::CheckBox>("CheckBox1", nullptr, 8, 100, 120, 16);
    button->SetCaption("&Grava");
    std::vector<std::string> log;
    edit->OnChange = [&](ui::Component*) { log.push_back("change " + edit->Text()); };
    edit->OnExit = [&](ui::Component*) { log.push_back("exit edit"); };
    button->OnClick = [&](ui::Component*) {
        log.push_back("click");
        // What the handler changes in the model shows on screen.
        other->SetCaption("Gravado");
        other->GetFont().Bold = true;
        other->SetColor(ui::clYellow);
        edit->SetEnabled(false);
        edit->SetReadOnly(true);
        hidden->SetVisible(false);
    };
    std::string handled;
    app.OnException = [&](ui::Component*, const std::exception& e) { handled = e.what(); };
    ShowForm();

    auto* line = WidgetAs<QLineEdit>(*edit);
    QTest::mouseClick(line, Qt::LeftButton);
    ASSERT_EQ(form->ActiveControl(), edit);
    QTest::keyClicks(line, "Ab1");
    EXPECT_EQ(edit->Text(), "Ab1");
    EXPECT_EQ(line->text(), "Ab1");
    QTest::keyClick(line, Qt::Key_Backspace);
    EXPECT_EQ(edit->Text(), "Ab");

    QTest::mouseClick(WidgetAs<QPushButton>(*button), Qt::LeftButton);
    EXPECT_EQ(log, (std::vector<std::string>{"change A", "change Ab", "change Ab1", "change Ab", "exit edit", "click"}));
    EXPECT_EQ(WidgetAs<QLabel>(*other)->text(), "Gravado");
    EXPECT_TRUE(WidgetAs<QLabel>(*other)->font().bold());
    EXPECT_EQ(WidgetAs<QLabel>(*other)->palette().color(QPalette::Window), QColor(255, 255, 0));
    EXPECT_FALSE(line->isEnabled());
    EXPECT_TRUE(line->isReadOnly());
    EXPECT_FALSE(WidgetAs<QCheckBox>(*hidden)->isVisible());

    // A failing handler reaches the application's handler, as Dispatch delivers it.
    button->OnClick = [](ui::Component*) { throw core::Exception("Falhou"); };
    QTest::mouseClick(WidgetAs<QPushButton>(*button), Qt::LeftButton);
    EXPECT_EQ(handled, "Falhou");
    // A button the model disabled gets no click, even if the widget were pressed.
    int clicks = 0;
    button->OnClick = [&](ui::Component*) { ++clicks; };
    button->SetEnabled(false);
    desktop.Sync();
    EXPECT_FALSE(WidgetAs<QPushButton>(*button)->isEnabled());
    emit WidgetAs<QPushButton>(*button)->clicked();
    EXPECT_EQ(clicks, 0);
}

TEST_F(DesktopTest, MenusTabsAndWindowSizeFollowTheModelAndRunItsHandlers) {
    std::vector<std::string> log;
    auto* popup = new ui::PopupMenu(form);
    auto* print = popup->AddItem("Imprime1", "Imprime", "Ctrl+P", [&](ui::Component*) { log.push_back("imprime"); });
    auto* hidden = popup->AddItem("Oculto1", "Oculto");
    hidden->SetVisible(false);
    popup->OnPopup = [&](ui::Component*) {
        log.push_back("popup");
        print->SetEnabled(true);
    };
    print->SetEnabled(false);
    auto* edit = Add<ui::Edit>("Edit1", nullptr, 8, 8, 120, 21);
    edit->SetPopupMenu(popup);
    auto* pages = Add<ui::PageControl>("PageControl1", nullptr, 8, 40, 300, 150);
    for (const char* caption : {"Geral", "Outros"}) {
        auto* sheet = new ui::TabSheet(form);
        sheet->SetCaption(caption);
        sheet->SetPageControl(pages);
    }
    bool allow = false;
    pages->OnChanging = [&](ui::Component*, bool& ok) { ok = allow; };
    pages->SetActivePageIndex(1);
    ShowForm();

    // The pop-up runs OnPopup first, so it shows what the handler enabled; hidden items stay out.
    auto* line = WidgetAs<QLineEdit>(*edit);
    Later([&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        ASSERT_EQ(menu->actions().size(), 1);
        EXPECT_EQ(menu->actions()[0]->text(), "Imprime\tCtrl+P");
        EXPECT_TRUE(menu->actions()[0]->isEnabled());
        menu->actions()[0]->trigger();
        menu->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), line->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(line, &event);
    EXPECT_EQ(log, (std::vector<std::string>{"popup", "imprime"}));
    // The shortcut reaches the item through the window's keys.
    QTest::mouseClick(line, Qt::LeftButton);
    QTest::keyClick(line, Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(log.back(), "imprime");
    EXPECT_EQ(log.size(), 3u);

    // The page the model shows is the one on screen; a tab the model refuses stays unselected.
    auto* tabs = WidgetAs<QTabWidget>(*pages);
    EXPECT_EQ(pages->ActivePageIndex(), 1);
    EXPECT_EQ(tabs->currentIndex(), 1);
    QTabBar* bar = tabs->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(0).center());
    EXPECT_EQ(pages->ActivePageIndex(), 1);
    EXPECT_EQ(tabs->currentIndex(), 1);
    allow = true;
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(0).center());
    EXPECT_EQ(pages->ActivePageIndex(), 0);
    EXPECT_EQ(tabs->currentIndex(), 0);

    // Sizes go both ways: code resizing the window, a person resizing it.
    QWidget* top = desktop.WidgetOf(*form);
    form->SetWidth(500);
    desktop.Sync();
    EXPECT_EQ(top->width(), 500);
    top->resize(420, 300);
    EXPECT_EQ(form->Width(), 420);
    EXPECT_EQ(form->Height(), 300);
}

TEST_F(DesktopTest, DataAwareControlsWriteTheirFieldsThroughTheModel) {
    db::MemTable cities;
    cities.GetFieldDefs().Add("CODIGO", db::FieldType::Integer);
    cities.GetFieldDefs().Add("NOME", db::FieldType::String, 30);
    cities.CreateDataSet();
    cities.AppendRecord({1, "Pelotas"});
    cities.AppendRecord({2, "Bagé"});
    cities.First();
    db::MemTable sellers;
    sellers.GetFieldDefs().Add("NOME", db::FieldType::String, 30);
    sellers.GetFieldDefs().Add("CIDADE", db::FieldType::Integer);
    sellers.CreateDataSet();
    sellers.AppendRecord({"Fulano", 1});
    sellers.First();
    db::DataSource citySource(&cities), sellerSource(&sellers);
    auto* name = Add<ui::DBEdit>("DBEdit1", nullptr, 8, 8, 120, 21);
    name->SetDataSource(&sellerSource);
    name->SetDataField("NOME");
    auto* city = Add<ui::DBLookupComboBox>("DBLookupComboBox1", nullptr, 8, 40, 120, 21);
    city->SetDataSource(&sellerSource);
    city->SetDataField("CIDADE");
    city->SetListSource(&citySource);
    city->SetKeyField("CODIGO");
    city->SetListField("NOME");
    ShowForm();
    auto* combo = WidgetAs<QComboBox>(*city);
    EXPECT_EQ(combo->currentText(), "Pelotas");

    // Typed text reaches the field when the edit loses the focus, as the toolkit's did.
    auto* line = WidgetAs<QLineEdit>(*name);
    QTest::mouseClick(line, Qt::LeftButton);
    QTest::keyClicks(line, "Beltrano");
    EXPECT_EQ(sellers.FieldByName("NOME").AsString(), "Fulano");
    QTest::mouseClick(combo, Qt::LeftButton);
    combo->hidePopup();
    EXPECT_EQ(sellers.FieldByName("NOME").AsString(), "Beltrano");

    // The list is read from the list dataset when it opens; a pick writes its key.
    combo->showPopup();
    desktop.Sync();
    ASSERT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->itemText(1), "Bagé");
    emit combo->activated(1);
    combo->hidePopup();
    EXPECT_EQ(sellers.FieldByName("CIDADE").AsInteger(), 2);
    desktop.Sync();
    EXPECT_EQ(combo->count(), 1);
    EXPECT_EQ(combo->currentText(), "Bagé");
}

TEST_F(DesktopTest, ModalWindowAndMessageBoxAnsweredProgrammatically) {
    auto* open = Add<ui::Button>("B_Abre", nullptr, 8, 8, 75, 25);
    ui::Form* dialog = ui::Create<ui::Form>(&app);
    dialog->SetName("F_Dialogo");
    dialog->SetCaption("Confirmação");
    dialog->SetBounds(0, 0, 300, 120);
    auto* ok = new ui::Button(dialog);
    ok->SetName("B_OK");
    ok->SetParent(dialog);
    ok->SetCaption("OK");
    ok->SetBounds(10, 10, 75, 25);
    ok->SetModalResult(ui::mrOk);
    ui::ModalResult answer = ui::mrNone, modalResult = ui::mrNone;
    ui::MessageRequest seen;
    ok->OnClick = [&](ui::Component*) {
        Later([&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            seen.text = box->text().toStdString();
            seen.caption = box->windowTitle().toStdString();
            EXPECT_EQ(box->icon(), QMessageBox::Question);
            EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::Yes));
            box->button(QMessageBox::No)->click();
        });
        answer = ui::MessageDlg("Confirma a gravação?", ui::MsgDlgType::mtConfirmation, ui::mbYesNo, &app);
    };
    open->OnClick = [&](ui::Component*) {
        Later([&] {
            QWidget* w = desktop.WidgetOf(*ok);
            ASSERT_NE(w, nullptr);
            EXPECT_TRUE(desktop.WidgetOf(*dialog)->isModal());
            QTest::mouseClick(w, Qt::LeftButton);
        });
        modalResult = dialog->ShowModal();
    };
    ShowForm();
    QTest::mouseClick(WidgetAs<QPushButton>(*open), Qt::LeftButton);
    EXPECT_EQ(answer, ui::mrNo);
    EXPECT_EQ(seen.text, "Confirma a gravação?");
    EXPECT_EQ(seen.caption, "Confirm");
    EXPECT_EQ(modalResult, ui::mrOk);
    // An input box offers the model's text and gives back what was typed; cancelling keeps it.
    Later([] {
        auto* input = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(input, nullptr);
        EXPECT_EQ(input->windowTitle(), "Lote");
        EXPECT_EQ(input->labelText(), "Número do lote:");
        EXPECT_EQ(input->textValue(), "10");
        input->setTextValue("42");
        input->accept();
    });
    std::string lot = "10";
    EXPECT_TRUE(ui::InputQuery("Lote", "Número do lote:", lot, &app));
    EXPECT_EQ(lot, "42");
    Later([] { qobject_cast<QDialog*>(QApplication::activeModalWidget())->reject(); });
    EXPECT_FALSE(ui::InputQuery("Lote", "Número do lote:", lot, &app));
    EXPECT_EQ(lot, "42");
    EXPECT_EQ(desktop.WidgetOf(*dialog), nullptr);  // the modal window left the screen
    dialog->Free();
}

TEST_F(DesktopTest, WindowFreedByItsOwnButtonLeavesTheScreen) {
    ui::Form* other = ui::Create<ui::Form>(&app);
    other->SetName("F_Outra");
    other->SetBounds(0, 0, 200, 100);
    auto* close = new ui::Button(other);
    close->SetParent(other);
    close->SetBounds(10, 10, 75, 25);
    close->OnClick = [other](ui::Component*) { other->Close(); };
    other->OnClose = [](ui::Component*, ui::CloseAction& action) { action = ui::CloseAction::caFree; };
    bool destroyed = false;
    other->OnDestroy = [&](ui::Component*) { destroyed = true; };
    other->Show();
    QApplication::processEvents();
    QPointer<QWidget> top = desktop.WidgetOf(*other);
    ASSERT_FALSE(top.isNull());
    EXPECT_TRUE(top->isVisible());
    QTest::mouseClick(desktop.WidgetOf(*close), Qt::LeftButton);
    EXPECT_TRUE(destroyed);
    ASSERT_FALSE(top.isNull());  // still delivering the click when the window went
    EXPECT_FALSE(top->isVisible());
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(top.isNull());
    desktop.Sync();
}

TEST_F(DesktopTest, ScreenshotOfRenderedWindowIsSavedAsPng) {
    auto* panel = Add<ui::Panel>("Panel1", nullptr, 0, 0, 0, 40);
    panel->SetAlign(ui::Align::alTop);
    panel->SetCaption("Cabeçalho");
    panel->SetColor(ui::clNavy);
    Add<ui::Button>("B_Sair", nullptr, 10, 60, 75, 25)->SetCaption("&Sair");
    Add<ui::Edit>("Edit1", nullptr, 10, 100, 200, 21)->SetText("texto");
    form->SetBounds(0, 0, 320, 200);
    ShowForm();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string path = dir.filePath("janela.png").toStdString();
    ASSERT_TRUE(desktop.SaveScreenshot(*form, path));
    QImage img(QString::fromStdString(path));
    ASSERT_FALSE(img.isNull());
    EXPECT_EQ(img.size(), desktop.WidgetOf(*form)->size());
    EXPECT_EQ(img.width(), 320);
    EXPECT_GT(DistinctColours(img), 8);
    // The navy header band is painted where the model put it.
    EXPECT_EQ(img.pixelColor(img.width() / 2 + 60, 20), QColor(0, 0, 0x80));
}

// A page the layout made scroll shows a scroll bar over all of it: its last control is inside
// the scrolled area at the place the model gave it, and scrolling brings it into view.
TEST_F(DesktopTest, PageTallerThanItsTabScrollsToItsLastControl) {
    auto* pages = Add<ui::PageControl>("PageControl1", nullptr, 0, 0, 300, 150);
    auto* sheet = new ui::TabSheet(form);
    sheet->SetName("tsLonga");
    sheet->SetPageControl(pages);
    auto* ultimo = Add<ui::Edit>("EditUltimo", sheet, 8, 400, 120, 21);
    form->SetBounds(0, 0, 320, 200);
    ShowForm();
    desktop.Sync();
    QWidget* edit = desktop.WidgetOf(*ultimo);
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->geometry(), QRect(8, 400, 120, 21));
    ASSERT_NE(edit->parentWidget(), nullptr);
    EXPECT_TRUE(edit->parentWidget()->rect().contains(edit->geometry()));
    auto* area = qobject_cast<QScrollArea*>(desktop.WidgetOf(*sheet));
    ASSERT_NE(area, nullptr);
    EXPECT_TRUE(area->verticalScrollBar()->isVisible());
    area->ensureWidgetVisible(edit);
    QApplication::processEvents();
    EXPECT_TRUE(area->viewport()->rect().contains(edit->mapTo(area->viewport(), QPoint(0, 0))));
}

// A page that scrolls up and down holds its controls beside the vertical bar: a box as wide
// as the page is not cut by it, and no horizontal bar shows.
TEST_F(DesktopTest, PageScrollingDownShowsNoHorizontalBar) {
    auto* pages = new ui::PageControl(form);
    pages->SetName("PageControl1");
    pages->SetParent(form);
    pages->SetAlign(ui::Align::alClient);
    auto* sheet = new ui::TabSheet(form);
    sheet->SetName("tsLonga");
    sheet->SetPageControl(pages);
    auto* box = new ui::GroupBox(form);
    box->SetName("gbDados");
    box->SetCaption("Dados");
    box->SetParent(sheet);
    // More than two columns of them hold on a 1366x768 screen.
    for (int i = 0; i < 80; ++i) {
        auto* l = new ui::Label(form);
        l->SetName("L" + std::to_string(i));
        l->SetCaption("Campo " + std::to_string(i));
        l->SetParent(sheet);
        auto* e = new ui::Edit(form);
        e->SetName("E" + std::to_string(i));
        e->SetParent(sheet);
    }
    ShowForm();
    desktop.Sync();
    auto* area = qobject_cast<QScrollArea*>(desktop.WidgetOf(*sheet));
    ASSERT_NE(area, nullptr);
    ASSERT_GT(sheet->ScrollHeight(), sheet->Height()) << "the page is taller than the screen";
    EXPECT_TRUE(area->verticalScrollBar()->isVisible());
    EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
    QWidget* gb = desktop.WidgetOf(*box);
    ASSERT_NE(gb, nullptr);
    EXPECT_LE(gb->geometry().right(), area->viewport()->width()) << "the box's right edge beside the bar";
}

// Short panels stacked at the top of a page too tall for the screen stand side by side where
// the layout put them, not one under the other over the whole width.
TEST_F(DesktopTest, PanelsTheLayoutStoodSideBySideStayThere) {
    auto* pages = new ui::PageControl(form);
    pages->SetName("PageControl1");
    pages->SetParent(form);
    pages->SetAlign(ui::Align::alClient);
    auto* sheet = new ui::TabSheet(form);
    sheet->SetName("tsTributo");
    sheet->SetPageControl(pages);
    std::vector<ui::Panel*> panels;
    for (int i = 0; i < 24; ++i) {
        auto* p = new ui::Panel(form);
        p->SetName("P" + std::to_string(i));
        p->SetParent(sheet);
        p->SetAlign(ui::Align::alTop);
        auto* l = new ui::Label(form);
        l->SetName("L" + std::to_string(i));
        l->SetCaption("Código da receita " + std::to_string(i));
        l->SetParent(p);
        auto* e = new ui::Edit(form);
        e->SetName("E" + std::to_string(i));
        e->SetParent(p);
        panels.push_back(p);
    }
    ShowForm();
    desktop.Sync();
    ASSERT_GT(panels.back()->Left(), 0) << "the layout put the last panels in a second column";
    for (ui::Panel* p : panels) {
        QWidget* w = desktop.WidgetOf(*p);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->geometry(), QRect(p->Left(), p->Top(), p->Width(), p->Height())) << p->Name();
    }
}

// The desktop brings a window up to date after every event and timer tick: it lays the window
// out again only when something the layout reads has changed.
TEST_F(DesktopTest, WindowIsLaidOutAgainOnlyWhenWhatItShowsChanged) {
    auto* label = new ui::Label(form);
    label->SetName("Label1");
    label->SetCaption("Nome");
    label->SetParent(form);
    auto* edit = new ui::Edit(form);
    edit->SetName("Edit1");
    edit->SetParent(form);
    label->SetFocusControl(edit);
    ShowForm();
    desktop.Sync();
    const QRect laid(edit->Left(), edit->Top(), edit->Width(), edit->Height());
    ASSERT_GT(laid.left(), label->Left()) << "the field beside its label";
    // A place no layout pass would give it: it stays while nothing changes.
    edit->PlaceAt(400, 300, 50, 21);
    for (int i = 0; i < 3; ++i) {
        desktop.Sync();
        QTest::qWait(60);
    }
    EXPECT_EQ(QRect(edit->Left(), edit->Top(), edit->Width(), edit->Height()), QRect(400, 300, 50, 21));
    // A longer caption moves its field to the right.
    label->SetCaption("Nome do pecuarista");
    desktop.Sync();
    EXPECT_EQ(edit->Top(), laid.top());
    EXPECT_GT(edit->Left(), laid.left());
    EXPECT_NE(edit->Left(), 400);
    // So does a control the window's code shows or hides.
    const int left = edit->Left();
    edit->PlaceAt(400, 300, 50, 21);
    label->SetVisible(false);
    desktop.Sync();
    EXPECT_LT(edit->Left(), left);
}

TEST(DesktopScreenshotOption, ShowsSavesAndClosesEachWindowAsEscWould) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ui::desktop::DesktopInteraction desktop({dir.path().toStdString()});
    ui::InteractionScope scope(&desktop);
    ui::Application app;
    auto* form = ui::Create<ui::Form>(&app);
    form->SetName("F_Lista");
    form->SetBounds(0, 0, 200, 100);
    auto* cancel = new ui::Button(form);
    cancel->SetParent(form);
    cancel->SetCancel(true);
    cancel->SetModalResult(ui::mrCancel);
    cancel->SetCaption("Cancela");
    cancel->SetBounds(10, 10, 80, 25);
    bool escaped = false;
    cancel->OnClick = [&](ui::Component*) { escaped = true; };
    EXPECT_EQ(form->ShowModal(), ui::mrCancel);
    EXPECT_TRUE(escaped);
    EXPECT_EQ(ui::MessageDlg("Aviso", ui::MsgDlgType::mtWarning, ui::mbOKCancel, &app), ui::mrOk);
    ASSERT_EQ(desktop.Screenshots().size(), 2u);
    EXPECT_EQ(desktop.Screenshots()[0], dir.filePath("01-F_Lista.png").toStdString());
    EXPECT_EQ(desktop.Screenshots()[1], dir.filePath("02-message.png").toStdString());
    QImage img(dir.filePath("01-F_Lista.png"));
    EXPECT_EQ(img.size(), QSize(200, 100));
    form->Free();
}

TEST_F(DesktopTest, GridReadsTheDatasetInPlaceAndClicksMoveIt) {
    db::MemTable table;
    table.GetFieldDefs().Add("ID", db::FieldType::Integer);
    table.GetFieldDefs().Add("NOME", db::FieldType::String, 20);
    table.CreateDataSet();
    for (int i = 1; i <= 5000; ++i) table.AppendRecord({i, "Linha " + std::to_string(i)});
    table.First();
    db::DataSource source(&table);
    auto* grid = Add<ui::DBGrid>("DBGrid1", nullptr, 0, 0, 400, 300);
    grid->SetDataSource(&source);
    grid->Columns(1)->Title().Caption = "Nome";
    std::vector<int> drawn;
    grid->OnDrawColumnCell = [&](ui::Component*, const ui::Rect&, int, ui::Column*, ui::GridDrawState) {
        drawn.push_back(table.RecNo());
        if (table.FieldByName("ID").AsInteger() % 2 == 0) grid->Canvas().Style.BrushColor = ui::clRed;
    };
    ShowForm();
    auto* view = WidgetAs<QTableView>(*grid);
    QAbstractItemModel* model = view->model();
    EXPECT_EQ(model->rowCount(), 5000);
    EXPECT_EQ(model->headerData(1, Qt::Horizontal).toString(), "Nome");
    // Only the rows on screen were painted.
    EXPECT_LT(drawn.size(), 200u);
    EXPECT_EQ(model->index(1, 0).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(255, 0, 0));
    // A change in the dataset shows without copying it anywhere.
    table.SetRecNo(3);
    table.Edit();
    table.FieldByName("NOME").SetAsString("Alterada");
    table.Post();
    desktop.Sync();
    EXPECT_EQ(model->index(2, 1).data().toString(), "Alterada");
    // A click on a cell makes its row current in the dataset.
    view->scrollTo(model->index(9, 1));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(model->index(9, 1)).center());
    EXPECT_EQ(table.RecNo(), 10);
    EXPECT_EQ(grid->SelectedIndex(), 1);
    EXPECT_EQ(view->currentIndex().row(), 9);
    // Ctrl+click picks rows of a multi-select grid; picked rows are painted selected.
    grid->SetOptions(grid->Options() | ui::dgMultiSelect);
    grid->OnDrawColumnCell = nullptr;
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::ControlModifier, view->visualRect(model->index(9, 0)).center());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::ControlModifier, view->visualRect(model->index(11, 0)).center());
    EXPECT_EQ(grid->SelectedRows().Count(), 2);
    const QColor highlight = QApplication::palette().color(QPalette::Highlight);
    EXPECT_EQ(model->index(9, 0).data(Qt::BackgroundRole).value<QBrush>().color(), highlight);
    EXPECT_EQ(model->index(11, 0).data(Qt::BackgroundRole).value<QBrush>().color(), highlight);
    EXPECT_NE(model->index(10, 0).data(Qt::BackgroundRole).value<QBrush>().color(), highlight);
    // Rows appended later are there at once.
    table.AppendRecord({5001, "Nova"});
    desktop.Sync();
    EXPECT_EQ(model->rowCount(), 5001);
}

// A column the form names by its field alone shows the field's label as its title: the
// layout widens the column to that title as the header draws it, none cut.
TEST_F(DesktopTest, GridColumnsHoldTheTitlesTheHeaderShows) {
    db::MemTable table;
    table.GetFieldDefs().Add("Código", db::FieldType::Integer);
    table.GetFieldDefs().Add("Quantidade", db::FieldType::Integer);
    table.GetFieldDefs().Add("MEDIA_PESO", db::FieldType::Float);
    table.CreateDataSet();
    table.FieldByName("MEDIA_PESO").SetDisplayLabel("Média de Peso");
    table.AppendRecord({1, 20, 19.5});
    table.First();
    db::DataSource source(&table);
    auto* grid = Add<ui::DBGrid>("DBGrid13", nullptr, 0, 0, 600, 200);
    grid->SetDataSource(&source);
    grid->AddColumn("Código", "", 20);
    grid->AddColumn("Quantidade", "", 20);
    grid->AddColumn("MEDIA_PESO", "", 20);
    ShowForm();
    auto* view = WidgetAs<QTableView>(*grid);
    ASSERT_NE(view, nullptr);
    QHeaderView* header = view->horizontalHeader();
    const int margins = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header) + 1;
    for (int i = 0; i < 3; ++i) {
        const QString title = view->model()->headerData(i, Qt::Horizontal).toString();
        EXPECT_GE(header->sectionSize(i), QFontMetrics(header->font()).horizontalAdvance(title) + margins)
            << title.toStdString();
    }
}

TEST_F(DesktopTest, GridPaintsCellPicturesAndReportsMouseUpAfterAColumnResize) {
    db::MemTable table;
    table.GetFieldDefs().Add("ID", db::FieldType::Integer);
    table.CreateDataSet();
    for (int i = 1; i <= 3; ++i) table.AppendRecord({i});
    table.First();
    db::DataSource source(&table);
    auto* grid = Add<ui::DBGrid>("DBGrid1", nullptr, 0, 0, 300, 200);
    auto* marca = Add<ui::Image>("Marca", nullptr, 0, 0, 4, 4);
    marca->SetVisible(false);
    const std::string xpm = "/* XPM */\nstatic char *m[] = {\n\"4 4 1 1\",\n\"x c #00FF00\",\n\"xxxx\",\n\"xxxx\",\n\"xxxx\",\n\"xxxx\"};\n";
    marca->SetPicture(std::vector<unsigned char>(xpm.begin(), xpm.end()));
    grid->SetDataSource(&source);
    grid->SetOptions(grid->Options() & ~ui::dgRowLines);
    grid->OnDrawColumnCell = [&](ui::Component*, const ui::Rect& r, int, ui::Column*, ui::GridDrawState) {
        if (table.FieldByName("ID").AsInteger() == 2) grid->Canvas().Draw(r.Left + 14, r.Top + 2, *marca);
    };
    int soltos = 0;
    grid->OnMouseUp = [&](ui::Component*, ui::MouseButton b, ui::ShiftState, int, int) {
        if (b == ui::MouseButton::mbLeft) ++soltos;
        grid->Columns(0)->SetWidth(40);
    };
    ShowForm();
    auto* view = WidgetAs<QTableView>(*grid);
    const QImage shot = view->viewport()->grab().toImage();
    const QRect second = view->visualRect(view->model()->index(1, 0));
    const QRect first = view->visualRect(view->model()->index(0, 0));
    EXPECT_EQ(shot.pixelColor(second.left() + 15, second.top() + 3), QColor(0, 255, 0));
    EXPECT_NE(shot.pixelColor(first.left() + 15, first.top() + 3), QColor(0, 255, 0));
    // The person's drag is the column's width; the program may put it back when the button is let go.
    view->horizontalHeader()->resizeSection(0, 120);
    EXPECT_EQ(grid->Columns(0)->Width(), 120);
    QTest::mouseRelease(view->horizontalHeader()->viewport(), Qt::LeftButton, {}, QPoint(119, 5));
    desktop.Sync();
    EXPECT_EQ(soltos, 1);
    EXPECT_EQ(view->columnWidth(0), 40);
}

// Once its rows are read a grid pack column is as wide as what it shows: the desktop draws each
// value whole, money up to its last digit, none cut short with an ellipsis.
TEST_F(DesktopTest, GridPackColumnsShowTheirValuesWhole) {
    db::MemTable table;
    table.GetFieldDefs().Add("CLASSIFICACAO", db::FieldType::String, 40);
    table.GetFieldDefs().Add("QUANTIDADE", db::FieldType::Float);
    table.GetFieldDefs().Add("TOTAL", db::FieldType::Float);
    table.CreateDataSet();
    table.FieldByName("QUANTIDADE").SetDisplayFormat("0.0");
    table.FieldByName("TOTAL").SetDisplayFormat("##,###,##0.00");
    table.AppendRecord({"Boi Comum", 18.0, 108000.0});
    table.AppendRecord({"Padrão", 2.0, 9.5});
    table.First();
    db::DataSource source(&table);
    auto* grid = Add<ui::cxGrid>("cxGrid1", nullptr, 0, 0, 600, 200);
    auto* view = new ui::cxGridDBTableView(form);
    view->SetDataSource(&source);
    view->CreateColumn("cxClas", "CLASSIFICACAO", "Clas.")->SetWidth(20);
    view->CreateColumn("cxQtde", "QUANTIDADE", "Qtde")->SetWidth(20);
    view->CreateColumn("cxTotal", "TOTAL", "Total")->SetWidth(20);
    grid->SetActiveView(view);
    ShowForm();
    auto* table_ = desktop.WidgetOf(*grid)->findChild<QTableView*>();
    ASSERT_NE(table_, nullptr);
    QAbstractItemView* cells = table_;
    for (int c = 0; c < 3; ++c)
        EXPECT_GE(table_->columnWidth(c), cells->sizeHintForColumn(c)) << view->Columns(c)->Caption();
}

TEST_F(DesktopTest, GridPackViewMovesEditsAndChecksThroughTheView) {
    db::MemTable table;
    table.GetFieldDefs().Add("ID", db::FieldType::Integer);
    table.GetFieldDefs().Add("VALOR", db::FieldType::Float);
    table.GetFieldDefs().Add("ATIVO", db::FieldType::String, 1);
    table.CreateDataSet();
    for (int i = 1; i <= 3; ++i) table.AppendRecord({i, i * 10.0, "N"});
    table.First();
    db::DataSource source(&table);
    auto* grid = Add<ui::cxGrid>("cxGrid1", nullptr, 0, 0, 400, 200);
    auto* view = new ui::cxGridDBTableView(form);
    view->SetDataSource(&source);
    view->CreateColumn("cxId", "ID", "Código")->SetEditable(false);
    auto* value = view->CreateColumn("cxValor", "VALOR", "Valor");
    value->SetFooterKind(ui::SummaryKind::skSum);
    value->SetFooterFormat(",0.00");
    value->OnValidate = [](ui::Component*, core::Variant& v, std::string& text, bool& error) {
        error = v.AsFloat() < 0;
        text = "Valor negativo";
    };
    auto* active = view->CreateColumn("cxAtivo", "ATIVO", "Ativo");
    active->SetEditKind(ui::ColumnEditKind::CheckBox);
    active->SetValueChecked("S");
    active->SetValueUnchecked("N");
    grid->SetActiveView(view);
    std::string refused;
    app.OnException = [&](ui::Component*, const std::exception& e) { refused = e.what(); };
    ShowForm();
    auto* table_ = desktop.WidgetOf(*grid)->findChild<QTableView*>();
    ASSERT_NE(table_, nullptr);
    QAbstractItemModel* model = table_->model();
    auto footer = [&] {
        for (QLabel* l : desktop.WidgetOf(*grid)->findChildren<QLabel*>())
            if (!l->text().isEmpty()) return l->text();
        return QString();
    };
    EXPECT_EQ(footer(), "60,00");
    EXPECT_EQ(model->index(0, 2).data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
    // Cells show their fields' display text in every row, the handler's too.
    table.FieldByName("ID").OnGetText = [](db::Field& f, std::string& text, bool display) {
        text = display ? "#" + f.AsString() : f.AsString();
    };
    table.FieldByName("VALOR").SetDisplayFormat("#,##0.00");
    desktop.Sync();
    EXPECT_EQ(model->index(2, 0).data().toString(), "#3");
    EXPECT_EQ(model->index(2, 1).data().toString(), "30,00");
    EXPECT_EQ(model->index(0, 0).data().toString(), "#1");
    table.FieldByName("ID").OnGetText = nullptr;
    table.FieldByName("VALOR").SetDisplayFormat("");

    QTest::mouseClick(table_->viewport(), Qt::LeftButton, {}, table_->visualRect(model->index(0, 1)).center());
    EXPECT_EQ(table.RecNo(), 1);
    EXPECT_EQ(view->FocusedColumn(), value);
    QTest::keyClick(table_, Qt::Key_Down);
    EXPECT_EQ(table.RecNo(), 2);
    // Typing opens the cell's editor; Enter hands the value to the view's validation.
    QTest::keyClick(table_, Qt::Key_7);
    ASSERT_NE(QApplication::focusWidget(), table_);
    QTest::keyClicks(QApplication::focusWidget(), "5");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents();  // the editor commits once its key is done
    EXPECT_DOUBLE_EQ(table.FieldByName("VALOR").AsFloat(), 75.0);
    table.Post();
    desktop.Sync();
    EXPECT_EQ(footer(), "115,00");
    QTest::keyClick(table_, Qt::Key_Minus);
    QTest::keyClicks(QApplication::focusWidget(), "5");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(refused, "Valor negativo");
    EXPECT_DOUBLE_EQ(table.FieldByName("VALOR").AsFloat(), 75.0);
    // A click on a check box cell stores the checked value.
    QTest::mouseClick(table_->viewport(), Qt::LeftButton, {}, table_->visualRect(model->index(2, 2)).center());
    EXPECT_EQ(table.RecNo(), 3);
    EXPECT_EQ(table.FieldByName("ATIVO").AsString(), "S");
    desktop.Sync();
    EXPECT_EQ(model->index(2, 2).data(Qt::CheckStateRole).toInt(), Qt::Checked);
}

// The order list's planner spans two weeks each side of its base day and opens on that day:
// the column it asks to be the first one shown stands at the left edge, with a period starting
// before it; a refresh of its items leaves the clerk's scrolling alone.
TEST_F(DesktopTest, PlannerOpensOnTheDayItAsksForAtTheLeft) {
    auto* planner = Add<ui::DBPlanner>("DBPlanner2", nullptr, 0, 0, 600, 300);
    planner->SetPeriod(core::DateTime::FromDate(2026, 12, 5), core::DateTime::FromDate(2027, 1, 2));
    planner->SetLeftColumn(14);
    planner->SetPositionWidth(90);
    planner->DayNames() = {"Domingo", "Segunda", "Terça", "Quarta", "Quinta", "Sexta", "Sábado"};
    ShowForm();
    desktop.Sync();
    auto* table = qobject_cast<QTableWidget*>(desktop.WidgetOf(*planner));
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->columnCount(), 29);
    EXPECT_EQ(table->columnAt(0), 14) << "19/12 at the left edge";
    // Each day is named by its weekday, whatever day the period starts on (5/12/2026 is a Saturday).
    EXPECT_EQ(table->horizontalHeaderItem(0)->text(), "Sábado 05/12/2026");
    EXPECT_EQ(table->horizontalHeaderItem(14)->text(), "Sábado 19/12/2026");
    EXPECT_EQ(table->horizontalHeaderItem(15)->text(), "Domingo 20/12/2026");
    table->horizontalScrollBar()->setValue(0);
    planner->SetPositionWidth(100);
    desktop.Sync();
    EXPECT_EQ(table->columnAt(0), 0) << "the same period and first day: where the clerk scrolled";
}

// An item's lines, as the order list writes them, stand whole in their day: none breaks into
// two lines that read as two.
TEST_F(DesktopTest, PlannerDayIsAsWideAsTheLongestLineOfItsItems) {
    db::MemTable orders;
    orders.GetFieldDefs().Add("ID", db::FieldType::Integer);
    orders.GetFieldDefs().Add("DATA_ABATE", db::FieldType::DateTime);
    orders.GetFieldDefs().Add("TEXTO", db::FieldType::String, 200);
    orders.CreateDataSet();
    const auto day = core::DateTime::FromDate(2026, 12, 20);
    const std::string longest = "Pec: João Batista Ferreir";
    orders.AppendRecord({1001, day, "Não Solicitado<br>O.C: Nº 1001<br>" + longest + "<br>Cabeças: 35"});
    orders.First();
    db::DataSource source(&orders);
    auto* planner = Add<ui::DBPlanner>("DBPlanner2", nullptr, 0, 0, 600, 300);
    planner->SetDataSource(&source);
    planner->StartTimeField = planner->EndTimeField = "DATA_ABATE";
    planner->KeyField = "ID";
    planner->TextField = "TEXTO";
    planner->SetPeriod(day - 1.0, day + 1.0);
    planner->SetPositionWidth(90);
    ShowForm();
    desktop.Sync();
    auto* table = qobject_cast<QTableWidget*>(desktop.WidgetOf(*planner));
    ASSERT_NE(table, nullptr);
    ASSERT_NE(table->item(0, 1), nullptr);
    EXPECT_EQ(table->item(0, 1)->text().split('\n').size(), 4);
    EXPECT_GT(table->columnWidth(1), QFontMetrics(table->font()).horizontalAdvance(QString::fromStdString(longest)));
    EXPECT_EQ(table->columnWidth(0), table->columnWidth(2)) << "a day without items keeps its width";
}

// A banded view shows each band's caption over its own columns, so that two columns of the
// same title ("Qtde" under "Pesagem" and under "Nota Fiscal de Entrada") are told apart.
TEST_F(DesktopTest, BandedGridShowsEachBandOverItsColumns) {
    db::MemTable table;
    table.GetFieldDefs().Add("QUANTIDADE", db::FieldType::Integer);
    table.GetFieldDefs().Add("PESO", db::FieldType::Float);
    table.GetFieldDefs().Add("QUANTIDADE_ACERTO", db::FieldType::Integer);
    table.CreateDataSet();
    table.AppendRecord({10, 4500.0, 9});
    table.First();
    db::DataSource source(&table);
    auto* grid = Add<ui::cxGrid>("cxGrid1", nullptr, 0, 0, 500, 200);
    auto* view = new ui::cxGridDBBandedTableView(form);
    view->SetDataSource(&source);
    view->AddBand("Pesagem");
    view->AddBand("Nota Fiscal de Entrada");
    view->CreateColumn("cxQtde", "QUANTIDADE", "Qtde")->SetWidth(60);
    view->CreateColumn("cxPeso", "PESO", "Peso Bruto")->SetWidth(90);
    auto* nota = view->CreateColumn("cxQtdeNota", "QUANTIDADE_ACERTO", "Qtde");
    nota->SetWidth(70);
    nota->SetBandIndex(1);
    grid->SetActiveView(view);
    ShowForm();
    desktop.Sync();
    auto* tableView = desktop.WidgetOf(*grid)->findChild<QTableView*>();
    ASSERT_NE(tableView, nullptr);
    QHeaderView* h = tableView->horizontalHeader();
    std::map<QString, QRect> bands;
    for (QLabel* l : desktop.WidgetOf(*grid)->findChildren<QLabel*>())
        if (l->isVisible() && !l->text().isEmpty()) bands[l->text()] = l->geometry();
    ASSERT_EQ(bands.size(), 2u);
    ASSERT_TRUE(bands.count("Pesagem") && bands.count("Nota Fiscal de Entrada"));
    const QRect pesagem = bands["Pesagem"], nota_ = bands["Nota Fiscal de Entrada"];
    EXPECT_EQ(pesagem.width(), h->sectionSize(0) + h->sectionSize(1)) << "over Qtde and Peso Bruto";
    EXPECT_EQ(nota_.width(), h->sectionSize(2));
    EXPECT_EQ(nota_.left(), pesagem.left() + pesagem.width()) << "the second band starts where its column does";
    EXPECT_LT(pesagem.bottom(), tableView->geometry().top() + 1) << "above the column titles";
}

TEST_F(DesktopTest, TimersFireAndTheHourglassFollowsTheScreenCursor) {
    auto* timer = new ui::Timer(form);
    timer->SetInterval(20);
    int fired = 0;
    timer->OnTimer = [&](ui::Component*) { ++fired; };
    auto* button = Add<ui::Button>("B_Lento", nullptr, 8, 8, 75, 25);
    button->OnClick = [&](ui::Component*) { app.GetScreen().SetCursor(ui::crHourGlass); };
    ShowForm();
    QTRY_VERIFY_WITH_TIMEOUT(fired > 0, 2000);
    QTest::mouseClick(WidgetAs<QPushButton>(*button), Qt::LeftButton);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    app.GetScreen().SetCursor(ui::crDefault);
    desktop.Sync();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(DesktopTest, ReportViewerShowsRenderedPagesAndFollowsNavigationAndZoom) {
    print::Document doc;
    for (int i = 1; i <= 2; ++i) {
        print::Page& p = doc.AddPage();
        print::TextItem t;
        t.x = 20;
        t.y = 20 + i * 30;
        t.width = 100;
        t.height = 10;
        t.text = "Página " + std::to_string(i);
        p.items.emplace_back(t);
    }
    print::PreviewModel preview(doc);
    auto* viewer = Add<ui::ReportViewer>("ppViewer1", nullptr, 0, 30, 600, 400);
    viewer->SetPreview(&preview);
    auto* next = Add<ui::SpeedButton>("SpeedButton5", nullptr, 0, 0, 23, 22);
    next->OnClick = [&](ui::Component*) { preview.Next(); };
    auto* zoom = Add<ui::SpeedButton>("SpeedButton7", nullptr, 30, 0, 23, 22);
    zoom->OnClick = [&](ui::Component*) { preview.SetZoom(50); };
    ShowForm();
    auto* page = desktop.WidgetOf(*viewer)->findChild<QLabel*>();
    ASSERT_NE(page, nullptr);
    const QImage first = page->pixmap().toImage();
    EXPECT_EQ(first.width(), 794);  // A4 at 96 per inch, 100%
    EXPECT_GT(DistinctColours(first), 2);
    QTest::mouseClick(WidgetAs<QToolButton>(*next), Qt::LeftButton);
    EXPECT_EQ(preview.PageNo(), 2);
    EXPECT_NE(page->pixmap().toImage(), first);
    QTest::mouseClick(WidgetAs<QToolButton>(*zoom), Qt::LeftButton);
    EXPECT_EQ(page->pixmap().width(), 397);
}

}  // namespace

namespace {

// The picture a speed button shows, as the screen would.
QImage ButtonPicture(desktoptest::DesktopFixture& d, ui::SpeedButton& b) {
    d.desktop.Sync();
    QApplication::processEvents();
    auto* q = d.WidgetAs<QToolButton>(b);
    return q ? q->grab().toImage() : QImage();
}

struct GlyphCase {
    const char* nome;
    ui::ButtonGlyph glyph;
};

class GlyphPicture : public ::testing::TestWithParam<GlyphCase>, public DesktopFixture {};

// A lookup button beside a code field has no caption: without its picture it is an empty square.
TEST_P(GlyphPicture, CaptionlessButtonShowsItsPictureAndNoOtherLooksTheSame) {
    auto* semFigura = Add<ui::SpeedButton>("B_Vazio", nullptr, 10, 10, 22, 22);
    auto* comFigura = Add<ui::SpeedButton>("B_Figura", nullptr, 40, 10, 22, 22);
    comFigura->SetGlyph(GetParam().glyph);
    ShowForm();
    const QImage vazio = ButtonPicture(*this, *semFigura);
    const QImage figura = ButtonPicture(*this, *comFigura);
    ASSERT_FALSE(figura.isNull());
    EXPECT_FALSE(WidgetAs<QToolButton>(*comFigura)->icon().isNull());
    EXPECT_GT(DistinctColours(figura), DistinctColours(vazio) + 2) << "the picture is painted";
    EXPECT_EQ(figura.size(), vazio.size()) << "the picture does not change the button's size";
    // Every other picture of the set differs from this one.
    const ui::ButtonGlyph todas[] = {ui::ButtonGlyph::glSearch,    ui::ButtonGlyph::glAdd,
                                     ui::ButtonGlyph::glDelete,    ui::ButtonGlyph::glEdit,
                                     ui::ButtonGlyph::glOpen,      ui::ButtonGlyph::glFirst,
                                     ui::ButtonGlyph::glPrior,     ui::ButtonGlyph::glNext,
                                     ui::ButtonGlyph::glLast,      ui::ButtonGlyph::glSelectAll,
                                     ui::ButtonGlyph::glSelectNone, ui::ButtonGlyph::glInvert,
                                     ui::ButtonGlyph::glRun};
    for (ui::ButtonGlyph outra : todas) {
        if (outra == GetParam().glyph) continue;
        semFigura->SetGlyph(outra);
        EXPECT_NE(ButtonPicture(*this, *semFigura), figura) << static_cast<int>(outra);
    }
    // Taking the picture away leaves the empty square again.
    comFigura->SetGlyph(ui::ButtonGlyph::glNone);
    desktop.Sync();
    EXPECT_TRUE(WidgetAs<QToolButton>(*comFigura)->icon().isNull());
}

INSTANTIATE_TEST_SUITE_P(
    Glyphs, GlyphPicture,
    ::testing::Values(GlyphCase{"Search", ui::ButtonGlyph::glSearch}, GlyphCase{"Add", ui::ButtonGlyph::glAdd},
                      GlyphCase{"Delete", ui::ButtonGlyph::glDelete}, GlyphCase{"Edit", ui::ButtonGlyph::glEdit},
                      GlyphCase{"Open", ui::ButtonGlyph::glOpen}, GlyphCase{"First", ui::ButtonGlyph::glFirst},
                      GlyphCase{"Prior", ui::ButtonGlyph::glPrior}, GlyphCase{"Next", ui::ButtonGlyph::glNext},
                      GlyphCase{"Last", ui::ButtonGlyph::glLast},
                      GlyphCase{"SelectAll", ui::ButtonGlyph::glSelectAll},
                      GlyphCase{"SelectNone", ui::ButtonGlyph::glSelectNone},
                      GlyphCase{"Invert", ui::ButtonGlyph::glInvert}, GlyphCase{"Run", ui::ButtonGlyph::glRun}),
    [](const ::testing::TestParamInfo<GlyphCase>& i) { return std::string(i.param.nome); });

// A button with both shows its caption beside its picture.
TEST_F(DesktopTest, ButtonWithCaptionAndGlyphShowsBoth) {
    auto* b = Add<ui::SpeedButton>("B_Pesquisa", nullptr, 10, 10, 90, 22);
    b->SetCaption("&Pesquisa");
    b->SetGlyph(ui::ButtonGlyph::glSearch);
    ShowForm();
    desktop.Sync();
    auto* q = WidgetAs<QToolButton>(*b);
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
    EXPECT_EQ(q->text(), "&Pesquisa");
    EXPECT_FALSE(q->icon().isNull());
}

}  // namespace
