// The main window through its real widgets: layout, focus, keys, browsing, boxes.
#include "MainWindowFixture.h"

#include "rtl/Module.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

// Drives the main window with simulated keys and mouse clicks, then reads back geometry, focus,
// captions and the boxes and file dialogs that the probe recorded. The fixture makes a new window
// and temporary folder for each test, so labels and connections do not carry over. A check goes
// from the path box to the database, and its outcome shows in BasePath, BaseVersion, four labels
// and the boxes. Since keys go to the focused widget, the focus must be right before a key is
// pressed. Two plain tests need no window and only compare texts.
QWidget* FocusWidget() { return QApplication::focusWidget(); }

// A null widget makes QTest pick the target itself, so the result depends on the focus at that
// moment and not on an argument.
void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // To whatever has the focus, as the keyboard does.
    QTest::keyClick(static_cast<QWidget*>(nullptr), key, modifiers);
}

}  // namespace

TEST_F(MainWindowTest, ShowsItsDesignedLayout)
{
    struct Place { TControl* control; QRect bounds; };
    // Positions count from the parent, so nested panels restart near 0. The outer frame adds up to
    // the window: 5 + 453 + 5 = 463 across and 5 + 322 + 5 = 332 down. The bands inside fill the
    // 322 in the same way, ending with Panel2 at 276 + 45 = 321 and one pixel of border.
    const Place places[] = {
        {Splash->Panel7, {0, 0, 463, 5}},      {Splash->Panel6, {0, 327, 463, 5}},
        {Splash->Panel8, {0, 5, 5, 322}},      {Splash->Panel10, {458, 5, 5, 322}},
        {Splash->Panel9, {5, 5, 453, 322}},    {Splash->Panel1, {1, 1, 451, 50}},
        {Splash->Panel3, {1, 51, 451, 5}},     {Splash->Panel11, {1, 56, 451, 49}},
        {Splash->Panel2, {1, 276, 451, 45}},   {Splash->Panel4, {1, 271, 451, 5}},
        {Splash->Panel5, {1, 241, 451, 30}},   {Splash->Label5, {1, 208, 451, 33}},
        {Splash->Label4, {1, 108, 451, 20}},   {Splash->Label2, {1, 128, 451, 48}},
        {Splash->Label1, {1, 168, 451, 32}},   {Splash->Image1, {0, 0, 129, 48}},
        {Splash->edPath, {8, 20, 385, 21}},    {Splash->btnBrowse, {400, 20, 41, 21}},
        {Splash->GoodBtn1, {325, 10, 92, 25}}, {Splash->GoodBtn3, {36, 10, 92, 25}},
    };
    for (const Place& place : places) {
        EXPECT_EQ(place.control->BoundsRect(), place.bounds) << place.control->Name();
        EXPECT_EQ(place.control->Widget()->geometry(), place.bounds) << place.control->Name();
    }
    // Auto-sized labels: the heading docked right and as high as its band, the
    // notice at the bottom of its band, the prompt at its designed corner.
    EXPECT_EQ(Splash->Label3->Left() + Splash->Label3->Width(), 450);
    EXPECT_EQ(Splash->Label3->Height(), 48);
    EXPECT_EQ(Splash->Label10->Top() + Splash->Label10->Height(), 29);
    EXPECT_EQ(Splash->Label10->Width(), 449);
    EXPECT_EQ(Splash->Label6->Left(), 8);
    EXPECT_EQ(Splash->Label6->Top(), 2);
    EXPECT_EQ(Splash->Image1->Picture().Width(), 132);
}

TEST_F(MainWindowTest, IsAFixedWindowCentredOnTheDesktop)
{
    QWidget* window = Splash->Widget();
    EXPECT_EQ(window->windowTitle(), "Pelodix");
    EXPECT_EQ(window->size(), QSize(463, 332));
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    const Qt::WindowFlags flags = window->windowFlags();
    EXPECT_FALSE(flags & (Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowMaximizeButtonHint));
    // The virtual geometry spans all screens of the desktop, so with several screens the centre is
    // that of their union. The halves are whole-number divisions: a desktop 800 wide gives (800 -
    // 463) / 2 = 168.
    const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
    EXPECT_EQ(window->pos(), QPoint(desktop.left() + (desktop.width() - 463) / 2, desktop.top() + (desktop.height() - 332) / 2));
    EXPECT_EQ(ToQColor(Splash->Color()), QColor(243, 232, 197));
}

TEST_F(MainWindowTest, StartsReadyOnOpenBase)
{
    EXPECT_EQ(FocusWidget(), Splash->GoodBtn3->Widget());
    EXPECT_EQ(Splash->edPath->Text(), "");
    for (TLabel* label : {Splash->Label1, Splash->Label2, Splash->Label4, Splash->Label5})
        EXPECT_FALSE(label->Visible());
    EXPECT_EQ(Splash->BasePath, "");
    EXPECT_EQ(Splash->BaseVersion, "");
    EXPECT_FALSE(Splash->ibd_BASE->Connected());
    // Captions are compared to the last character, so the trailing blanks here and the double
    // blanks below belong to the expected text.
    EXPECT_EQ(Splash->Label3->Caption(), "Version de la BDD     ");
    EXPECT_EQ(Splash->Label6->Caption(), "Choisissez la base de donnée à  tester");
    EXPECT_EQ(Splash->GoodBtn3->Caption(), "Ouvrir  Base");
    EXPECT_EQ(Splash->GoodBtn1->Caption(), "Fermer");
}

TEST_F(MainWindowTest, TabGoesRoundTheThreeStops)
{
    // The list starts with the stop after GoodBtn3, which has the focus at first, and ends on
    // GoodBtn3 again. The backward walk can thus start from the same place. The browse button is
    // no stop, since it takes the focus by click only.
    const std::vector<QWidget*> forward = {Splash->GoodBtn1->Widget(), Splash->edPath->Widget(), Splash->GoodBtn3->Widget()};
    for (QWidget* expected : forward) {
        Key(Qt::Key_Tab);
        EXPECT_EQ(FocusWidget(), expected);
    }
    const std::vector<QWidget*> backward = {Splash->edPath->Widget(), Splash->GoodBtn1->Widget(), Splash->GoodBtn3->Widget()};
    for (QWidget* expected : backward) {
        // Qt reports Shift+Tab as Backtab with the shift modifier still set, so both are sent.
        Key(Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(FocusWidget(), expected);
    }
}

struct KeyRoad {
    const char* name;
    const char* focus;   // the control that has the focus
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool checks;
};

class KeyRoadTest : public MainWindowTest, public ::testing::WithParamInterface<KeyRoad> {};

// The path names a file that does not exist, so no database is needed: a check that runs shows the
// connection failure box, and without a check there is no box and BasePath stays empty.
TEST_P(KeyRoadTest, RunsTheCheckOrNot)
{
    const KeyRoad& road = GetParam();
    const std::string path = folder_.File("missing.fdb");
    Splash->edPath->SetText(path);
    // The name must belong to a windowed control of the form: otherwise the cast gives null, and
    // the next line uses the pointer.
    auto* focus = dynamic_cast<TWinControl*>(Splash->FindComponent(road.focus));
    focus->SetFocus();
    // If the focus were refused, the key would go to another control and the result would say
    // nothing about this road.
    ASSERT_EQ(FocusWidget(), focus->Widget());

    Key(road.key, road.modifiers);

    if (road.checks) {
        ASSERT_EQ(probe_.Boxes().size(), 1u);
        EXPECT_EQ(probe_.Boxes()[0].text, ConnectionFailure(path));
        EXPECT_EQ(Splash->BasePath, path);
    } else {
        EXPECT_TRUE(probe_.Boxes().empty());
        EXPECT_EQ(Splash->BasePath, "");
    }
    EXPECT_FALSE(Application->Terminated());
}

// Escape runs the check from the path box and even from the close button, while Shift, Ctrl or Alt
// keeps Enter and Escape from starting it. The keypad modifier does not block, as it only marks
// where the key sits. The names become parts of test names, so they must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Roads, KeyRoadTest, ::testing::Values(
    KeyRoad{"EnterOnOpen", "GoodBtn3", Qt::Key_Return, Qt::NoModifier, true},
    KeyRoad{"KeypadEnterOnOpen", "GoodBtn3", Qt::Key_Enter, Qt::KeypadModifier, true},
    KeyRoad{"ShiftEnterOnOpen", "GoodBtn3", Qt::Key_Return, Qt::ShiftModifier, false},
    KeyRoad{"CtrlEnterOnOpen", "GoodBtn3", Qt::Key_Return, Qt::ControlModifier, false},
    KeyRoad{"AltEnterOnOpen", "GoodBtn3", Qt::Key_Return, Qt::AltModifier, false},
    KeyRoad{"SpaceOnOpen", "GoodBtn3", Qt::Key_Space, Qt::NoModifier, true},
    KeyRoad{"EscapeOnOpen", "GoodBtn3", Qt::Key_Escape, Qt::NoModifier, true},
    KeyRoad{"EscapeInPath", "edPath", Qt::Key_Escape, Qt::NoModifier, true},
    KeyRoad{"EscapeOnClose", "GoodBtn1", Qt::Key_Escape, Qt::NoModifier, true},
    KeyRoad{"ShiftEscapeInPath", "edPath", Qt::Key_Escape, Qt::ShiftModifier, false},
    KeyRoad{"CtrlEscapeInPath", "edPath", Qt::Key_Escape, Qt::ControlModifier, false},
    KeyRoad{"AltEscapeInPath", "edPath", Qt::Key_Escape, Qt::AltModifier, false},
    KeyRoad{"EnterInPath", "edPath", Qt::Key_Return, Qt::NoModifier, true},
    KeyRoad{"EnterOnBrowse", "btnBrowse", Qt::Key_Return, Qt::NoModifier, false}),
    [](const ::testing::TestParamInfo<KeyRoad>& info) { return std::string(info.param.name); });

TEST_F(MainWindowTest, EnterOnCloseEndsTheProgram)
{
    Splash->GoodBtn1->SetFocus();
    Key(Qt::Key_Return);
    EXPECT_TRUE(Application->Terminated());
    EXPECT_FALSE(Splash->Widget()->isVisible());
    EXPECT_TRUE(probe_.Boxes().empty());
}

TEST_F(MainWindowTest, TypedPathIsUsedAsTyped)
{
    const std::string path = Database("VARCHAR(10)", {"3.37"});
    Splash->edPath->SetFocus();
    // The path box is empty at the start, so the typed characters are its whole text. The leading
    // blank must survive into BasePath; only a browsed path is trimmed.
    QTest::keyClicks(FocusWidget(), QString::fromStdString(" " + path));
    Key(Qt::Key_Return);
    EXPECT_EQ(Splash->BasePath, " " + path);
    // The client library is handed the text unchanged; it makes nothing of the blank.
    EXPECT_TRUE(probe_.Boxes().empty());
    EXPECT_EQ(Splash->Label5->Caption(), "04.10.7.180");
}

TEST_F(MainWindowTest, BrowsingChecksTheTrimmedChoice)
{
    const std::string path = Database("VARCHAR(10)", {"3.37"});
    // The two trailing blanks tell the raw choice from the trimmed one: the path box must lose
    // them, while the next dialog still offers them.
    probe_.AnswerFileDialog(path + "  ");
    Splash->edPath->SetText("something else");
    QTest::mouseClick(Splash->btnBrowse->Widget(), Qt::LeftButton);

    ASSERT_EQ(probe_.FileDialogs().size(), 1u);
    const ShownFileDialog& dialog = probe_.FileDialogs()[0];
    EXPECT_EQ(dialog.title, "Choisissez la Base de Donnée à traiter");
    EXPECT_EQ(dialog.folder, ProgramFolder());
    EXPECT_EQ(dialog.defaultSuffix, "fdb");
    EXPECT_EQ(dialog.nameFilters,
              (std::vector<std::string>{"base Firebird (*.bdd) (*.fdb) (*.gbd) (*.bdd *.fdb *.gdb *.idb)", "Tout (*.*) (*.*)"}));
    EXPECT_EQ(dialog.selectedFilter, "base Firebird (*.bdd) (*.fdb) (*.gbd)");
    EXPECT_TRUE(dialog.sizeGrip);
    EXPECT_EQ(Splash->edPath->Text(), path);
    EXPECT_EQ(Splash->Label5->Caption(), "04.10.7.180");
    EXPECT_TRUE(probe_.Boxes().empty());

    // The second time, the name box offers the first choice; the folder is the program's again.
    probe_.AnswerFileDialog(std::nullopt);
    QTest::mouseClick(Splash->btnBrowse->Widget(), Qt::LeftButton);
    ASSERT_EQ(probe_.FileDialogs().size(), 2u);
    EXPECT_EQ(probe_.FileDialogs()[1].selectedFiles, std::vector<std::string>{path + "  "});
    EXPECT_EQ(Splash->OpenDialog1->InitialDir(), ProgramFolder());
}

TEST_F(MainWindowTest, CancelledBrowsingChangesNothing)
{
    // No value stands for a cancelled dialog. The empty BasePath at the end shows that no check
    // ran.
    probe_.AnswerFileDialog(std::nullopt);
    Splash->edPath->SetText("kept");
    QTest::mouseClick(Splash->btnBrowse->Widget(), Qt::LeftButton);
    EXPECT_EQ(probe_.FileDialogs().size(), 1u);
    EXPECT_EQ(Splash->edPath->Text(), "kept");
    EXPECT_TRUE(probe_.Boxes().empty());
    EXPECT_EQ(Splash->BasePath, "");
}

TEST_F(MainWindowTest, SpaceOnBrowseOpensTheDialog)
{
    // Only the mouse gives it the focus.
    EXPECT_EQ(Splash->btnBrowse->Widget()->focusPolicy(), Qt::ClickFocus);
    Splash->btnBrowse->SetFocus();
    probe_.AnswerFileDialog(std::nullopt);
    Key(Qt::Key_Space);
    EXPECT_EQ(probe_.FileDialogs().size(), 1u);
}

// One cause of failure. Besides the values listed below, a columnType of "empty path" makes the
// test check an empty path, and anything else is used as the type of the version column.
struct Failure {
    const char* name;
    std::string columnType;   // "" for no table; "file" for a file that is no database; "none" for no file
    std::string columnName;
};

class ConnectionFailureTest : public MainWindowTest, public ::testing::WithParamInterface<Failure> {};

TEST_P(ConnectionFailureTest, ShowsTheMessageAndEmptiesTheLabels)
{
    const Failure& failure = GetParam();
    // A first check that succeeds shows the labels, which the failure then empties.
    Check(Database("VARCHAR(10)", {"3.37"}));
    ASSERT_TRUE(probe_.Boxes().empty());

    std::string path = folder_.File("failing.fdb");
    if (failure.columnType == "file")
        fbtest::WriteFile(path, "no database here\n");
    else if (failure.columnType == "empty path")
        path = "";
    else if (failure.columnType != "none")
        fbtest::MakeVersionDatabase(path, fbtest::VersionDatabase{failure.columnType, {"3.37"}, failure.columnName});
    Check(path);

    ASSERT_EQ(probe_.Boxes().size(), 1u);
    const ShownBox& box = probe_.Boxes()[0];
    EXPECT_EQ(box.title, "Pelodrix");
    EXPECT_EQ(box.text, ConnectionFailure(path));
    // The missing icon marks this as the check's own message; errors that escape to the default
    // error box come with the critical icon.
    EXPECT_EQ(box.icon, QMessageBox::NoIcon);
    EXPECT_EQ(box.buttons, std::vector<std::string>{"OK"});
    EXPECT_TRUE(box.applicationModal);
    for (TLabel* label : {Splash->Label1, Splash->Label2, Splash->Label4, Splash->Label5}) {
        EXPECT_EQ(label->Caption(), "") << label->Name();
        EXPECT_TRUE(label->Visible()) << label->Name();
    }
    // The version of the first check survives the failure, so BaseVersion alone does not tell
    // whether the last check succeeded.
    EXPECT_EQ(Splash->BaseVersion, "3.37");
}

// All causes give the same message, including a real database whose table or column is missing or
// whose column holds integers.
INSTANTIATE_TEST_SUITE_P(Causes, ConnectionFailureTest, ::testing::Values(
    Failure{"NoFile", "none", ""},
    Failure{"NotADatabase", "file", ""},
    Failure{"EmptyPath", "empty path", ""},
    Failure{"NoTable", "", ""},
    Failure{"NoColumn", "VARCHAR(10)", "OTHER_COLUMN"},
    Failure{"IntegerColumn", "INTEGER", "VER_VERSION"}),
    [](const ::testing::TestParamInfo<Failure>& info) { return std::string(info.param.name); });

TEST_F(MainWindowTest, EachCheckAttachesAfresh)
{
    const std::string path = Database("VARCHAR(10)", {"3.18"});
    Check(path);
    EXPECT_TRUE(Splash->ibd_BASE->Connected());
    // The second check of the same path starts while the first connection is still open, and must
    // replace it without a box.
    Check(path);
    EXPECT_TRUE(probe_.Boxes().empty());
    EXPECT_EQ(Splash->Label5->Caption(), "04.2.3.15 à 04.7.4.39");

    // A check elsewhere lets the first database go: another process may open it now.
    Check(folder_.File("missing.fdb"));
    EXPECT_FALSE(Splash->ibd_BASE->Connected());
    EXPECT_EQ(fbtest::ReadVersionRows(path), (fbtest::VersionRows{"3.18"}));
}

TEST_F(MainWindowTest, FailedConversionKeepsTheLabelsHiddenOnAFreshWindow)
{
    // The text is read but is no number, so the error comes before the labels are made visible.
    Check(Database("VARCHAR(10)", {"x"}));
    ASSERT_EQ(probe_.Boxes().size(), 1u);
    EXPECT_FALSE(Splash->Label1->Visible());
    // The window goes on: a later good check shows the labels.
    Check(Database("VARCHAR(10)", {"2.05"}));
    EXPECT_TRUE(Splash->Label1->Visible());
    EXPECT_EQ(Splash->Label5->Caption(), "2.0.0.7 à 2.0.0.18");
}

TEST(DefaultErrorBox, AddsAFullStopAfterCharactersAboveIt)
{
    // A full stop is added only if the last character sorts above the full stop itself: '/' is
    // 0x2F against 0x2E and gets one, while '!' at 0x21 and ',' at 0x2C do not. An empty message
    // stays empty.
    const std::pair<std::string, std::string> cases[] = {
        {"abc", "abc."}, {"abc.", "abc."}, {"", ""}, {"a!", "a!"}, {"a,", "a,"}, {"a/", "a/."}, {"donnée", "donnée."},
    };
    for (const auto& [message, shown] : cases)
        EXPECT_EQ(TApplication::WithFullStop(message), shown) << message;
}

TEST(LastChanceReport, NamesClassModuleAndAddress)
{
    const std::string text = LastChanceReportText(EIBClientError("InterBase library libfbclient.so.2 not found in the path. "
                                                                 "Please install InterBase to use this functionality"));
    const std::string head = "Exception EIBClientError dans le module " + ProgramFileName() + " dans ";
    ASSERT_EQ(text.substr(0, head.size()), head);
    // The address can change from run to run, so only its form is checked: eight upper-case
    // hexadecimal digits.
    const std::string address = text.substr(head.size(), 8);
    EXPECT_EQ(address.find_first_not_of("0123456789ABCDEF"), std::string::npos) << address;
    EXPECT_EQ(text.substr(head.size() + 8),
              ".\nInterBase library libfbclient.so.2 not found in the path. Please install InterBase to use this functionality.\n");
    auto secondLine = [](const std::string& message) {
        const std::string report = LastChanceReportText(Exception(message));
        return report.substr(report.find('\n') + 1);
    };
    EXPECT_EQ(secondLine(""), "\n");
    EXPECT_EQ(secondLine("done."), "done.\n");
    // Unlike the default error box, this report adds a full stop after '!' too.
    EXPECT_EQ(secondLine("a!"), "a!.\n");
}

TEST_F(MainWindowTest, OpensADatabaseInAFolderWithAccents)
{
    // The folder and the file name both hold accents, and the file name a blank as well.
    const std::string path = fbtest::MakeVersionDatabase(folder_.MakeFolder("Données") + "/base é.fdb", "VARCHAR(10)", {"3.26"});
    Check(path);
    EXPECT_TRUE(probe_.Boxes().empty());
    EXPECT_EQ(Splash->Label5->Caption(), "04.8.7.51 à 04.8.23.93");
}
