/*
 * Tests the GrandNational both as rule functions fed scripted random draws and as windows driven
 * through their own buttons. Each window test starts with owner(), which logs slot 1 in with a
 * share horse and set money and empties the scripted services. enter() then queues the draws that
 * the betting window's first load uses and triggers the entry, and bet() confirms a stake, picks a
 * runner and fixes the choice, in that order. The scripted services sv() record each message box
 * and hand out queued draws and answers. A test clears the boxes just before the action it checks,
 * and queues draws before the action that uses them.
 */
#include "support/gametest.h"
#include "support/login.h"

#include "common/dialogs.h"
#include "common/plainbutton.h"
#include "common/registry.h"
#include "common/twips.h"
#include "mainwindow/form2.h"
#include "mainwindow/form5.h"
#include "mainwindow/racecard.h"
#include "profiles/userprofile.h"
#include "races/form16.h"
#include "races/frmgrand.h"
#include "races/frmgrandrace.h"
#include "races/grandrules.h"
#include "races/racepictures.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include <cstring>

using Positions = QList<int>;

// The highest odds of runners 1..5 at the betting window's load, and after a GrandNational.
constexpr std::array<int, 5> LoadOddsTops = {150, 250, 450, 750, 1000};
// The settlement test queues each of these as the top of a fresh draw after the race, and then
// expects the odds labels to show exactly these values.
constexpr std::array<int, 5> RaceOddsTops = {15, 25, 45, 75, 100};

// The GrandNational: requirements, entry, betting window, race and settlement.
class TestGrand : public GameTest
{
    Q_OBJECT

private slots:
    // Runs once before every test. With a pace of zero between moves, a single click on the race
    // window runs a whole race inside that test.
    void initTestCase() { Frmgrandrace::MovePace = std::chrono::microseconds(0); }
    // Each test that has a _data partner runs once per row of its table, which QFETCH reads.
    void fieldByPost_data();
    void fieldByPost();
    void finishAndWinner_data();
    void finishAndWinner();
    void raceLoopEndsByTheRuleOrTheLimit();
    void requirements_data();
    void requirements();
    void entryLoadsOnceAndFollowsTheMainWindow();
    void runnersAsAssistiveToolsMeetThem_data();
    void runnersAsAssistiveToolsMeetThem();
    void stakeCheck_data();
    void stakeCheck();
    void runnerChoice_data();
    void runnerChoice();
    void settlement_data();
    void settlement();
    void windowsLeftBehind();
    void playerRunsAWholeGrandNational();

private:
    // Slot 1 logged in owning a share in "Copper Kettle", with the given cash and debt.
    Form2 *owner(const QString &cash, const QString &debt = QStringLiteral("500"));
    // The entry with the load's draws scripted: odds at each post's top, the share at `post`.
    FrmGrand *enter(Form2 *main, int post = 1);
    // Stakes, picks runner k and fixes the bet through the window's own handlers.
    void bet(FrmGrand *grand, const QString &stake, int k);
    // Reads the raw bytes of every slot-1 profile file. A test compares these before and after an
    // action to show that nothing was saved.
    QList<QByteArray> slotFiles() const;
};

// Only slot 1 is logged in, and main's Text1 and Text2 (cash and debt) are set to the arguments.
// Label16, the share line, and runner 1 are both set to "Copper Kettle".
Form2 *TestGrand::owner(const QString &cash, const QString &debt)
{
    writeDefaultProfiles();
    Form2 *main = logIn(1);
    if (!main)
        qFatal("slot 1 did not log in");
    main->Timer3->stop(); // the version check would ask the network
    main->runner(1)->setText(QStringLiteral("Copper Kettle"));
    main->Label16->setText(QStringLiteral("Copper Kettle"));
    main->Text1->setText(cash);
    main->Text2->setText(debt);
    // Any boxes shown or draws queued during login would otherwise be counted in the test's own
    // checks.
    sv().boxes.clear();
    sv().draws.clear();
    return main;
}

FrmGrand *TestGrand::enter(Form2 *main, int post)
{
    // Draws are queued only for a first load. A window that is already loaded is not loaded again
    // and draws nothing, so queued draws would be left over for whatever draws next.
    if (!loadedForm<FrmGrand>()) {
        // Each of the five odds draws gives its top, so runner k shows LoadOddsTops[k-1].
        for (const int top : LoadOddsTops)
            sv().draws << draw(top, top);
        // The last draw of the load chooses the post, from 1 to 5, that the share horse takes.
        sv().draws << draw(post, 5);
    }
    main->sendgn->trigger();
    return loadedForm<FrmGrand>();
}

// The order matters. Runners stay disabled until Command1 accepts the stake, and Command3 only
// becomes enabled after a runner has been picked.
void TestGrand::bet(FrmGrand *grand, const QString &stake, int k)
{
    // The stake is typed as edit text rather than picked, so amounts outside the list can be tried
    // too.
    grand->Text3->setEditText(stake);
    grand->Command1->click();
    grand->runner(k)->click();
    grand->Command3->click();
}

QList<QByteArray> TestGrand::slotFiles() const
{
    QList<QByteArray> all;
    // Covers every suffix UserProfile lists, so a save to any one of the files changes the result.
    for (const QString &suffix : UserProfile::allSuffixes())
        all << bytes(UserProfile::file(1, suffix));
    return all;
}

// Each row gives the exact order of the five runners for one post of the share horse "S". Post 5
// is not a rotation of post 1, so each order has to be pinned on its own.
void TestGrand::fieldByPost_data()
{
    QTest::addColumn<int>("post");
    QTest::addColumn<QStringList>("field");
    const QString s = QStringLiteral("S");
    const QString z = QStringLiteral("Super Z"), r = QStringLiteral("Runaway Heaven"),
                  x = QStringLiteral("Xtra Mile"), b = QStringLiteral("Billy's Dream");
    QTest::newRow("post 1") << 1 << QStringList{s, z, r, x, b};
    QTest::newRow("post 2") << 2 << QStringList{z, s, r, x, b};
    QTest::newRow("post 3") << 3 << QStringList{r, z, s, x, b};
    QTest::newRow("post 4") << 4 << QStringList{x, r, z, s, b};
    QTest::newRow("post 5") << 5 << QStringList{r, x, b, z, s};
}

void TestGrand::fieldByPost()
{
    QFETCH(int, post);
    QFETCH(QStringList, field);
    // The fixed array is turned into a QStringList so that QCOMPARE prints both orders when they
    // differ.
    const std::array<QString, 5> drawn = grandField(post, QStringLiteral("S"));
    QCOMPARE(QStringList(drawn.begin(), drawn.end()), field);
}

// Taken together, the rows say that the winner is the highest-numbered horse beyond 8160, or 0 if
// none is. The race is over only when there is such a horse and no horse stands below 4500. For
// example, {4500, 12000, 5000, 8161, 4500} gives 4, not 2.
void TestGrand::finishAndWinner_data()
{
    QTest::addColumn<Positions>("positions");
    QTest::addColumn<bool>("over");
    QTest::addColumn<int>("winner");
    QTest::newRow("one still below 4500") << Positions{9000, 4499, 4500, 4500, 4500} << false << 1;
    QTest::newRow("4500 is not below") << Positions{8161, 4500, 4500, 4500, 4500} << true << 1;
    QTest::newRow("8160 does not finish") << Positions{8160, 4500, 6000, 4500, 4500} << false << 0;
    QTest::newRow("highest number wins, not furthest")
        << Positions{4500, 12000, 5000, 8161, 4500} << true << 4;
    QTest::newRow("all beyond") << Positions{9000, 9000, 9000, 9000, 8200} << true << 5;
}

void TestGrand::finishAndWinner()
{
    QFETCH(Positions, positions);
    QFETCH(bool, over);
    QFETCH(int, winner);
    // The array starts zeroed before the five positions from the row are copied into it.
    GrandPositions p{};
    std::copy(positions.begin(), positions.end(), p.begin());
    QCOMPARE(grandRaceOver(p), over);
    QCOMPARE(grandWinner(p), winner);
}

void TestGrand::raceLoopEndsByTheRuleOrTheLimit()
{
    // Pick 6 moves nobody; 8160 is not beyond; the next move is. Each cycle reseeds twice.
    GrandPositions p = {4500, 8150, 4500, 4500, 4500};
    // The draws come in pairs of a pick and a distance. Six is a pick of nobody, moved 50. Horse 2
    // then goes 8150 + 10 = 8160, and then 8160 + 1 = 8161. That makes three cycles and six
    // reseeds.
    sv().draws << draw(6, 300) << draw(50, 50) << draw(2, 300) << draw(10, 50) << draw(2, 300)
               << draw(1, 50);
    QList<int> moved;
    // The return value is the winner, horse 2.
    QCOMPARE(runGrandRace(p, [&](int k) { moved << k; }), 2);
    QCOMPARE(moved, (QList<int>{2, 2}));
    QCOMPARE(p[1], 8161);
    QCOMPARE(sv().randomizeCalls, 6);

    // A source stuck on one value moves horse 1 alone for ever: the limit ends the race.
    GrandPositions stuck = {120, 120, 120, 120, 120};
    // Two draws are used per cycle, so 2000 zero values cover the 1000 cycles the limit allows.
    for (int i = 0; i < 2000; ++i)
        sv().draws << 0.0;
    QCOMPARE(runGrandRace(
                 stuck, [](int) {}, 1000),
             1);
    // 120 + 1000 = 1120 fits one unit per cycle over the 1000 cycles.
    QCOMPARE(stuck[0], 1120);
}

// The country written into the profiles decides only the currency sign in the requirement.
void TestGrand::requirements_data()
{
    QTest::addColumn<QString>("country");
    QTest::addColumn<QString>("amount");
    QTest::newRow("pounds") << "United Kingdom"
                            << "£30,000";
    QTest::newRow("dollars") << "Other Parts Of Asia"
                             << "$30,000";
}

void TestGrand::requirements()
{
    QFETCH(QString, country);
    QFETCH(QString, amount);
    // The profiles are written with the row's country before login, so the notice reads that
    // country.
    writeDefaultProfiles(country);
    Form2 *main = logIn(1);
    QVERIFY(main);
    main->reqgn->trigger();
    Form16 *notice = loadedForm<Form16>();
    QVERIFY(notice && notice->isVisible());
    QCOMPARE(notice->windowTitle(), QStringLiteral("GrandNational Requirements"));
    // Controls named with an index in brackets are found by their object name through ctl.
    QCOMPARE(ctl<QLabel>(notice, QStringLiteral("Label3"))->text(), QStringLiteral("1:"));
    QCOMPARE(ctl<QLabel>(notice, QStringLiteral("Label2(0)"))->text(), amount);
    QCOMPARE(ctl<QLabel>(notice, QStringLiteral("Label2(1)"))->text(),
             QStringLiteral("2: Shares In A Horse"));
    // Command1 closes the notice and unloads it rather than hiding it, so loadedForm returns null
    // afterwards.
    notice->Command1->click();
    QCOMPARE(loadedForm<Form16>(), nullptr);
}

void TestGrand::entryLoadsOnceAndFollowsTheMainWindow()
{
    // Cash 45000 pays the 30000 entry fee and leaves 15000, as the box says. Debt 700 is copied
    // into the window unchanged.
    Form2 *main = owner(QStringLiteral("45000"), QStringLiteral("700"));
    const QList<QByteArray> before = slotFiles();
    // Post 4 gives the field order of the "post 4" row, with the share horse in fourth place.
    FrmGrand *grand = enter(main, 4);
    QVERIFY(grand && grand->isVisible());
    QCOMPARE(sv().boxTexts(),
             QStringList{QStringLiteral("You Have Been Charged £30,000 To Enter You Horse Into The "
                                        "GrandNational. Your New Cash Status Is: £15000")});
    QCOMPARE(grand->windowTitle(), QStringLiteral("Vantrel - GrandNational"));
    QCOMPARE(grand->Label1->text(), QStringLiteral("Welcome To The GrandNational: User 1"));
    QCOMPARE(grand->Label2->text(), QStringLiteral("Game Started At: 12:34:56"));
    QCOMPARE(grand->Label3->text(), QStringLiteral("Cash £"));
    QCOMPARE(grand->Text1->text(), QStringLiteral("15000"));
    QCOMPARE(grand->Text2->text(), QStringLiteral("700"));
    QCOMPARE(grand->Text3->currentText(), QStringLiteral("Enter Bet Amount"));
    // The stake list has twelve entries, checked here through its ninth entry.
    QCOMPARE(grand->Text3->count(), 12);
    QCOMPARE(grand->Text3->itemText(8), QStringLiteral("750"));
    const QStringList field = {QStringLiteral("Xtra Mile"), QStringLiteral("Runaway Heaven"),
                               QStringLiteral("Super Z"), QStringLiteral("Copper Kettle"),
                               QStringLiteral("Billy's Dream")};
    for (int k = 1; k <= 5; ++k) {
        QCOMPARE(grand->runner(k)->text(), field[k - 1]);
        QCOMPARE(grand->oddsLabel(k)->text(), QString::number(LoadOddsTops[k - 1]));
        // At load every runner is disabled, until a stake is confirmed.
        QVERIFY(!grand->runner(k)->isEnabled());
    }
    QVERIFY(grand->Command1->isEnabled() && grand->Text3->isEnabled());
    QVERIFY(!grand->Command3->isEnabled() && !grand->Command2->isEnabled());

    // While the window shows, the entry does nothing at all.
    main->Text1->setText(QStringLiteral("40000"));
    sv().boxes.clear();
    main->sendgn->trigger();
    QVERIFY(sv().boxes.isEmpty());
    QCOMPARE(main->Text1->text(), QStringLiteral("40000"));

    // Hidden, it is not loaded again, but both copies follow the main window's money.
    grand->hide();
    main->Text2->setText(QStringLiteral("900"));
    sv().randomizeCalls = 0;
    QCOMPARE(enter(main), grand);
    QCOMPARE(sv().randomizeCalls, 0);
    QCOMPARE(grand->Text1->text(), QStringLiteral("10000"));
    QCOMPARE(grand->Text2->text(), QStringLiteral("900"));
    QCOMPARE(grand->runner(4)->text(), QStringLiteral("Copper Kettle"));

    // Another share horse: a fresh field for it, and the pending bet is dropped.
    bet(grand, QStringLiteral("100"), 1);
    grand->hide();
    main->Text1->setText(QStringLiteral("40000"));
    const QString whistle = QStringLiteral("Tin & Whistle");
    main->Label16->setText(whistle);
    main->Txtuser->setText(QStringLiteral("User 2"));
    // Only the post draw is queued, so the odds are not drawn again: runner 1 still shows 150.
    sv().draws << draw(1, 5);
    enter(main);
    QCOMPARE(grand->Label9->text(), whistle);
    QCOMPARE(grand->runner(1)->text(), whistle);
    // Its "&" is shown as it stands: the button takes the room of the whole name.
    QRadioButton asItStands(QStringLiteral("Tin && Whistle"));
    asItStands.setFont(grand->runner(1)->font());
    QCOMPARE(grand->runner(1)->sizeHint(), asItStands.sizeHint());
    QCOMPARE(grand->Label1->text(), QStringLiteral("Welcome To The GrandNational: User 2"));
    QCOMPARE(grand->Label12->text(), QStringLiteral("No Horse Selected"));
    QVERIFY(!grand->Command2->isEnabled() && grand->Command1->isEnabled());
    QCOMPARE(grand->oddsLabel(1)->text(), QStringLiteral("150"));
    // Two charges and a new field have passed, yet no profile file changed.
    QCOMPARE(slotFiles(), before);
}

namespace {
// What an assistive tool reads of a button but its name, access key and box, field by field.
QStringList fields(QAccessibleInterface *heard)
{
    // The state is a bit field. It is copied into a 64-bit integer so it can be compared as one
    // hex number, and the static_assert stops the build if the sizes ever differ.
    const QAccessible::State state = heard->state();
    quint64 bits = 0;
    static_assert(sizeof state == sizeof bits);
    std::memcpy(&bits, &state, sizeof state);
    // The name, the access key and the box are left out here, because the test checks each of them
    // against its own rule.
    QStringList all = {heard->text(QAccessible::Description),
                       heard->text(QAccessible::Help),
                       heard->text(QAccessible::Value),
                       QString::number(heard->role()),
                       QString::number(bits, 16),
                       heard->actionInterface()->actionNames().join(QLatin1Char(',')),
                       QString::number(heard->childCount()),
                       heard->parent()->text(QAccessible::Name)};
    // Each relation is recorded as the other object's name and the relation's number, in the order
    // they are listed.
    for (const auto &[other, relation] : heard->relations())
        all << other->text(QAccessible::Name) + QLatin1Char('/') + QString::number(relation);
    return all;
}

// The toolkit's own interface for `button`, made while the game's is out of the way; `read`
// takes what it needs before the interface goes again.
template <class Read> void withToolkitInterface(QWidget *button, Read read)
{
    // Deletes whatever interface is cached for the button, so the next query builds a fresh one
    // from the installed factories.
    const auto forget = [button] {
        QAccessible::deleteAccessibleInterface(
            QAccessible::uniqueId(QAccessible::queryAccessibleInterface(button)));
    };
    // Without this first deletion, the query would return the game's cached interface instead of
    // the toolkit's.
    forget();
    QAccessible::removeFactory(plainRadioAccessible);
    // The game's factory has been removed, so this query falls back to the toolkit's own
    // radio-button interface.
    read(QAccessible::queryAccessibleInterface(button));
    forget();
    // Deleting the toolkit's interface before the factory goes back in makes later queries build
    // the game's interface again.
    QAccessible::installFactory(plainRadioAccessible);
}
} // namespace

// The names range from none to a leading "&", so both plain captions and captions the toolkit
// would read as access keys are covered.
void TestGrand::runnersAsAssistiveToolsMeetThem_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("no ampersand") << QStringLiteral("Copper Kettle");
    QTest::newRow("one ampersand") << QStringLiteral("Black & White");
    QTest::newRow("two ampersands") << QStringLiteral("Salt && Pepper");
    QTest::newRow("leading ampersand") << QStringLiteral("&Co");
}

// A screen reader hears each runner, on the race card and in the GrandNational alike, by the
// horse's name as it stands, and learns everything else as of any radio button; a tool that
// clicks the middle of the box it is given chooses that runner.
void TestGrand::runnersAsAssistiveToolsMeetThem()
{
    QFETCH(QString, name);
    Form2 *main = owner(QStringLiteral("70000"));
    FrmGrand *grand = enter(main);
    // The same checks run on the main window's race card and on the GrandNational window, in that
    // order.
    QVERIFY(main->isVisible() && grand->isVisible());
    struct Card
    {
        QRadioButton *runner; // the runner the tool chooses
        QRadioButton *before; // the runner chosen before
        QLabel *choice;       // where the window names the runner chosen
    };
    for (const auto &[runner, before, choice] :
         {Card{main->runner(2), main->runner(1), main->Label14},
          Card{grand->runner(2), grand->runner(1), grand->Label12}}) {
        // Runners in the betting window are disabled until a stake is confirmed, so both are
        // enabled here. Checking `before` lets the choice be seen changing.
        runner->setEnabled(true);
        before->setEnabled(true);
        before->setChecked(true);
        runner->setText(name);

        QStringList toolkit;
        QRect toolkitBox;
        withToolkitInterface(runner, [&](QAccessibleInterface *own) {
            toolkit = fields(own);
            toolkitBox = own->rect();
        });
        QAccessibleInterface *heard = QAccessible::queryAccessibleInterface(runner);
        // The name is heard with its ampersands as they stand, and no access key is reported.
        QCOMPARE(heard->text(QAccessible::Name), name);
        QCOMPARE(heard->text(QAccessible::Accelerator), QString());
        QCOMPARE(heard->role(), QAccessible::RadioButton);
        QCOMPARE(fields(heard), toolkit);
        // The box is the toolkit's, widened where the caption is drawn wider than measured.
        const QRect box = heard->rect();
        QCOMPARE(box.topLeft(), toolkitBox.topLeft());
        QCOMPARE(box.height(), toolkitBox.height());
        // The box is wider exactly when the name contains "&". For "Copper Kettle" it keeps the
        // toolkit's width.
        QCOMPARE(box.width() > toolkitBox.width(), name.contains(QLatin1Char('&')));

        // A tool clicks the middle of the box; a player may click the caption's last letter.
        for (const QPoint &at : {box.center(), QPoint(box.right(), box.center().y())}) {
            // Going back to `before` first means that every click has to move the choice again.
            before->click();
            QTest::mouseClick(runner, Qt::LeftButton, {}, runner->mapFromGlobal(at));
            QVERIFY(runner->isChecked());
            QCOMPARE(choice->text(), name);
        }
    }
}

// Each row gives the main window's cash, a typed stake, the one box expected, and the cash after
// the stake, or empty when it is refused. A stake over 1000 is refused even when the cash is also
// short, and a stake equal to the cash is refused. 100.5 is taken as 100, so 45000 drops to 44900.
void TestGrand::stakeCheck_data()
{
    QTest::addColumn<QString>("cash"); // the main window's, moved since the entry
    QTest::addColumn<QString>("stake");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("cashAfter"); // empty: refused
    const QString over = QStringLiteral(" The bet is over £1000");
    const QString poor = QStringLiteral("you dont have enough cash, please try again");
    const QString none = QStringLiteral("Please enter the amount you wish to bet");
    QTest::newRow("1000 of 1001") << "1001"
                                  << "1000"
                                  << "You are placing £1000 on this next race"
                                  << "1";
    QTest::newRow("over the limit before the cash") << "500"
                                                    << "1001" << over << "";
    QTest::newRow("the whole cash") << "750"
                                    << "750" << poor << "";
    QTest::newRow("placeholder") << "5000"
                                 << "Enter Bet Amount" << none << "";
    QTest::newRow("negative") << "5000"
                              << "-5" << none << "";
    QTest::newRow("half to even") << "45000"
                                  << "100.5"
                                  << "You are placing £100 on this next race"
                                  << "44900";
    QTest::newRow("750 of 45,000") << "45000"
                                   << "750"
                                   << "You are placing £750 on this next race"
                                   << "44250";
}

void TestGrand::stakeCheck()
{
    QFETCH(QString, cash);
    QFETCH(QString, stake);
    QFETCH(QString, box);
    QFETCH(QString, cashAfter);
    // owner gives 80000, and the entry leaves 50000 in the betting window's copy. The row's cash
    // then goes into the main window only.
    Form2 *main = owner(QStringLiteral("80000"));
    FrmGrand *grand = enter(main);
    main->Text1->setText(cash);
    sv().boxes.clear();

    grand->Text3->setEditText(stake);
    grand->Command1->click();

    QCOMPARE(sv().boxTexts(), QStringList{box});
    QCOMPARE(sv().boxes[0].icon, MsgIcon::None);
    QCOMPARE(sv().boxes[0].title, AppTitle);
    const bool accepted = !cashAfter.isEmpty();
    // Whether a stake is accepted depends on the main window's cash, not on the copy. An accepted
    // stake writes the new cash into both, and a refused one leaves the copy at 50000.
    QCOMPARE(main->Text1->text(), accepted ? cashAfter : cash);
    QCOMPARE(grand->Text1->text(), accepted ? cashAfter : QStringLiteral("50000"));
    QCOMPARE(grand->Label10->text(), accepted ? stake : QStringLiteral("0"));
    QCOMPARE(grand->Text3->isEnabled(), !accepted);
    QCOMPARE(grand->Command1->isEnabled(), !accepted);
    // Option3 is the runner checked here, and it becomes choosable only once a stake is taken.
    QCOMPARE(grand->Option3->isEnabled(), accepted);
    QVERIFY(!grand->Command2->isEnabled());

    // Typing into the box, whatever the state, opens Confirm again; picking does not.
    grand->Command1->setEnabled(false);
    grand->Text3->setCurrentIndex(2);
    QVERIFY(!grand->Command1->isEnabled());
    grand->Text3->setEnabled(true);
    QTest::keyClicks(grand->Text3->lineEdit(), QStringLiteral("5"));
    QVERIFY(grand->Command1->isEnabled());
}

// The winnings are the odds times the stake: 120 × 500 = 60000, and 1000 × 1000 = 1000000. The
// stake of 100.5 is used as typed, so 3 × 100.5 = 301.5, which rounds half to even to 302.
void TestGrand::runnerChoice_data()
{
    QTest::addColumn<QString>("odds");
    QTest::addColumn<QString>("stake");
    QTest::addColumn<QString>("winnings");
    QTest::newRow("301.5 to even") << "3"
                                   << "100.5"
                                   << "302";
    QTest::newRow("120 to 1") << "120"
                              << "500"
                              << "60000";
    QTest::newRow("longest odds, top stake") << "1000"
                                             << "1000"
                                             << "1000000";
}

void TestGrand::runnerChoice()
{
    QFETCH(QString, odds);
    QFETCH(QString, stake);
    QFETCH(QString, winnings);
    // Post 3 puts the share horse third in the field, so Option3 is "Copper Kettle".
    FrmGrand *grand = enter(owner(QStringLiteral("90000")), 3);
    // Label16 takes the row's odds, which picking Option3 multiplies by the stake to give Label11.
    grand->Label16->setText(odds);
    grand->Text3->setEditText(stake);
    grand->Command1->click();
    grand->Option3->click();
    QCOMPARE(grand->Label11->text(), winnings);
    QCOMPARE(grand->Label12->text(), QStringLiteral("Copper Kettle"));
    QVERIFY(grand->Command3->isEnabled() && !grand->Command2->isEnabled());
    // Fixing the choice locks the pick and the fix button, and opens Command2 to the race.
    grand->Command3->click();
    QVERIFY(!grand->Option3->isEnabled() && !grand->Command3->isEnabled());
    QVERIFY(grand->Command2->isEnabled());
}

// Every row stakes 500. A win at 120 pays 60000, and an own-horse win adds a prize of 1000000. The
// row where the share horse is backed and wins therefore ends at 100 + 60000 + 1000000 = 1060100.
// A bill is taken from the cash, 100 + 60000 − 20000 = 40100. The prize goes where the share line
// names the winner's name at race time, and not when it was sold or swapped for another horse.
void TestGrand::settlement_data()
{
    QTest::addColumn<int>("backed");
    QTest::addColumn<int>("winner");
    QTest::addColumn<QString>("odds");  // of the backed runner
    QTest::addColumn<QString>("cash");  // the main window's at the start, moved since the stake
    QTest::addColumn<QString>("debt");  // likewise
    QTest::addColumn<QString>("share"); // what became of the share by the race: "" nothing;
                                        // "... entered again": before a later entry
    QTest::addColumn<int>("bill");      // 0: none; else its amount, for administration
    QTest::addColumn<QStringList>("results");
    QTest::addColumn<QString>("cashAfter");
    QTest::addColumn<QString>("debtAfter");
    const QString won = QStringLiteral(" Your horse was the winner! You Have Won £60000");
    const QString lost = QStringLiteral(" Your Horse Lost");
    const QString prize = QStringLiteral("The Horse You Own As Won The Race, You Get £1,000,000");
    const QString billed =
        QStringLiteral("You have been billed for administration charges. This will cost you £");
    const auto row = [](const char *name, int backed, int winner, const char *odds,
                        const char *cash, const char *debt, const char *share, int bill,
                        const QStringList &results, const char *cashAfter, const char *debtAfter) {
        QTest::newRow(name) << backed << winner << QString(odds) << QString(cash) << QString(debt)
                            << QString(share) << bill << results << QString(cashAfter)
                            << QString(debtAfter);
    };
    // The share horse runs from post 1; runner 2 is "Super Z".
    row("win at 120, stake kept back", 2, 2, "120", "39500", "500", "", 0, QStringList{won},
        "99500", "628");
    row("loss moves no cash", 2, 3, "120", "39500", "300", "", 0, QStringList{lost}, "39500",
        "376");
    row("own horse backed and winning", 1, 1, "120", "100", "0", "", 0, QStringList{won, prize},
        "1060100", "0");
    row("own horse wins, bet elsewhere", 2, 1, "120", "100", "0", "", 0, QStringList{lost, prize},
        "1000100", "0");
    row("own horse wins after its share is sold", 2, 1, "120", "100", "0", "sold", 0,
        QStringList{lost}, "100", "0");
    row("own horse wins after it was renamed", 2, 1, "120", "100", "0", "renamed", 0,
        QStringList{lost, prize}, "1000100", "0");
    row("own horse wins after a share in another was bought", 2, 1, "120", "100", "0", "other", 0,
        QStringList{lost}, "100", "0");
    row("next player's horse of that name wins", 2, 1, "120", "100", "0",
        "next player entered again", 0, QStringList{lost, prize}, "1000100", "0");
    row("horse of that name wins after a sale and a purchase", 2, 1, "120", "100", "0",
        "sold, bought, entered again", 0, QStringList{lost, prize}, "1000100", "0");
    row("largest bill after a win, share sold", 2, 2, "120", "100", "1000", "sold", 20000,
        QStringList{won, billed + QStringLiteral("20000")}, "40100", "1255");
    row("cash and debt stop at the 32-bit edge", 1, 1, "120", "2147000000", "2147000000", "", 0,
        QStringList{won, prize}, "2147483647", "2147483647");
}

void TestGrand::settlement()
{
    QFETCH(int, backed);
    QFETCH(int, winner);
    QFETCH(QString, odds);
    QFETCH(QString, cash);
    QFETCH(QString, debt);
    QFETCH(QString, share);
    QFETCH(int, bill);
    QFETCH(QStringList, results);
    QFETCH(QString, cashAfter);
    QFETCH(QString, debtAfter);
    Form2 *main = owner(QStringLiteral("70000"));
    // Post 1 puts the share horse on runner 1, and runner 2 is "Super Z".
    FrmGrand *grand = enter(main, 1);
    if (share.endsWith(QLatin1String("entered again"))) {
        // Log-off hides the window, and an entry with the same share line keeps its field; the
        // share is now on runner 2 as "Copper Kettle".
        sv().answers << MsgResult::Yes;
        main->diffuser->trigger();
        const bool nextPlayer = share.startsWith(QLatin1String("next player"));
        main = logIn(nextPlayer ? 2 : 1);
        QVERIFY(main);
        main->Timer3->stop();
        if (nextPlayer) {
            main->runner(2)->setText(QStringLiteral("Copper Kettle"));
        } else {
            // Renaming through the options moves the share line to "Flash". It is cleared and then
            // set back to "Copper Kettle" before the entry.
            Form5 *options = form<Form5>();
            options->txtHorse[0]->setText(QStringLiteral("Flash"));
            options->txtHorse[1]->setText(QStringLiteral("Copper Kettle"));
            options->Command1->click();
            QCOMPARE(main->Label16->text(), QStringLiteral("Flash"));
            main->Label16->setText(UserProfile::NoShares);
        }
        main->Label16->setText(QStringLiteral("Copper Kettle"));
        main->Text1->setText(QStringLiteral("70000"));
        // The same window comes back, and runner 1 still holds the name given at the first entry.
        QCOMPARE(enter(main), grand);
        QCOMPARE(grand->runner(1)->text(), QStringLiteral("Copper Kettle"));
    }
    // The backed runner's odds are set before the bet, so the winnings come from the row's odds.
    grand->oddsLabel(backed)->setText(odds);
    bet(grand, QStringLiteral("500"), backed);
    grand->Command2->click();
    Frmgrandrace *race = loadedForm<Frmgrandrace>();
    QVERIFY(race && race->isVisible());
    QCOMPARE(race->windowTitle(),
             QStringLiteral("Welcome To The GrandNational Race. Your Horse Is: Copper Kettle"));
    QCOMPARE(race->Label1->text(),
             QStringLiteral("The Horse You Have Bet On Is: ") + grand->runner(backed)->text());
    // The race starts every horse at position 120, shown here for horse 5.
    QCOMPARE(race->Label4->text(), QStringLiteral("Super Z"));
    QCOMPARE(race->position(5), 120);

    // Money moved elsewhere since the stake; the copies here still hold the old amounts.
    main->Text1->setText(cash);
    main->Text2->setText(debt);
    if (share == QLatin1String("sold"))
        main->Label16->setText(UserProfile::NoShares);
    if (share == QLatin1String("other"))
        main->Label16->setText(main->runner(3)->text());
    if (share == QLatin1String("renamed")) {
        Form5 *options = form<Form5>();
        options->txtHorse[0]->setText(QStringLiteral("Flash"));
        options->Command1->click();
        QCOMPARE(main->Label16->text(), QStringLiteral("Flash"));
    }
    // Kept to show that the race changes nothing in the main window but its cash and debt.
    const QString mainOdds = main->Label4->text();
    const QList<QByteArray> before = slotFiles();

    // The field waits at 4500, the winner just short of the finish; one move ends it.
    for (int k = 1; k <= 5; ++k) {
        HorsePicture *horse = race->horsePicture(k);
        // The others stand at 4500, which is not below 4500. The winner is at 8145, and one move
        // of 50 takes it to 8195, past 8160.
        horse->move(twipsToPixels(k == winner ? 8145 : 4500), horse->y());
    }
    // The first pair moves the winner by 50 and ends the race.
    sv().draws << draw(winner, 300) << draw(50, 50);
    // Rows with no bill queue one draw, and rows with a bill queue three, the last of them the
    // amount with 20000 as its top.
    if (bill == 0)
        sv().draws << draw(1, 4);
    else
        sv().draws << draw(2, 4) << draw(5, 5) << draw(bill, 20000);
    // After the race the odds are drawn again, each at its top.
    for (const int top : RaceOddsTops)
        sv().draws << draw(top, top);
    sv().boxes.clear();
    race->Command1->click();
    // The race window is deleted later, so pending deletions are flushed before loadedForm is
    // checked.
    flushDeletes();

    const QString name = grand->runner(winner)->text();
    QCOMPARE(sv().boxTexts(),
             QStringList{QStringLiteral("The Winner Was %1 (Horse %2)").arg(name).arg(winner)}
                 + results);
    // Every box in the settlement is plain, with no icon, and carries the application's title.
    for (const ScriptedServices::Box &box : std::as_const(sv().boxes))
        QVERIFY(box.icon == MsgIcon::None && box.title == AppTitle);
    QCOMPARE(main->Text1->text(), cashAfter);
    QCOMPARE(main->Text2->text(), debtAfter);
    QCOMPARE(grand->Text1->text(), cashAfter);
    QCOMPARE(grand->Text2->text(), debtAfter);
    QCOMPARE(grand->Text4->text(), name);
    QCOMPARE(loadedForm<Frmgrandrace>(), nullptr);
    QVERIFY(grand->isHidden() && main->isVisible());
    // The after-race state, with the raced bet closed to a second race.
    QVERIFY(grand->Text3->isEnabled() && grand->Command1->isEnabled());
    QVERIFY(!grand->Command2->isEnabled() && !grand->Command3->isEnabled());
    QVERIFY(!grand->runner(1)->isEnabled());
    for (int k = 1; k <= 5; ++k)
        QCOMPARE(grand->oddsLabel(k)->text(), QString::number(RaceOddsTops[k - 1]));
    // Only cash and debt reach the main window, and nothing is saved.
    QCOMPARE(main->Label4->text(), mainOdds);
    // Text11 still holds its starting text.
    QCOMPARE(main->Text11->text(), QStringLiteral("Text11"));
    QCOMPARE(slotFiles(), before);
}

void TestGrand::windowsLeftBehind()
{
    // From 70000, the entry and the 500 stake leave 39500 in the main window.
    Form2 *main = owner(QStringLiteral("70000"));
    FrmGrand *grand = enter(main);
    bet(grand, QStringLiteral("500"), 2);

    // Closing the betting window takes the race window with it.
    grand->Command2->click();
    QVERIFY(loadedForm<Frmgrandrace>());
    grand->close();
    QCOMPARE(loadedForm<Frmgrandrace>(), nullptr);
    QCOMPARE(loadedForm<FrmGrand>(), nullptr);

    // A race window without its betting window closes unraced and creates none.
    Frmgrandrace *orphan = form<Frmgrandrace>();
    sv().boxes.clear();
    orphan->Command1->click();
    QCOMPARE(loadedForm<Frmgrandrace>(), nullptr);
    QCOMPARE(loadedForm<FrmGrand>(), nullptr);
    QVERIFY(sv().boxes.isEmpty());

    // Log-off hides the betting window and closes the race window; the unraced stake goes
    // back to its player before the save, and the next player finds no bet.
    main->Text1->setText(QStringLiteral("70000"));
    grand = enter(main);
    bet(grand, QStringLiteral("500"), 2);
    // Opening the race takes the stake from the main window: 70000 − 30000 − 500 = 39500.
    grand->Command2->click();
    QCOMPARE(main->Text1->text(), QStringLiteral("39500"));
    // The Yes answer is queued before log-off, which asks a question.
    sv().answers << MsgResult::Yes;
    main->diffuser->trigger();
    QCOMPARE(loadedForm<FrmGrand>(), grand);
    QVERIFY(grand->isHidden());
    QCOMPARE(loadedForm<Frmgrandrace>(), nullptr);
    // The saved cash is 39500 + 500 = 40000, the unraced stake returned before the save, written
    // with a CRLF line end.
    QCOMPARE(bytes(UserProfile::file(1, UserProfile::Cash)), QByteArray("40000\r\n"));
    QCOMPARE(grand->Label12->text(), QStringLiteral("No Horse Selected"));
    QVERIFY(grand->Text3->isEnabled() && grand->Command1->isEnabled());
    QVERIFY(!grand->Command2->isEnabled());
}

void TestGrand::playerRunsAWholeGrandNational()
{
    // No draws are queued after owner() clears them, so the field, the race and the odds all come
    // from real draws. The checks therefore compare values with each other rather than with fixed
    // numbers.
    Form2 *main = owner(QStringLiteral("31000"), QStringLiteral("200"));
    main->sendgn->trigger();
    FrmGrand *grand = loadedForm<FrmGrand>();
    QVERIFY(grand && grand->isVisible());

    grand->Text3->setFocus();
    grand->Text3->lineEdit()->selectAll();
    // The stake is typed as a player would, over the selected placeholder.
    QTest::keyClicks(grand->Text3->lineEdit(), QStringLiteral("250"));
    QTest::mouseClick(grand->Command1, Qt::LeftButton);
    // 31000 less the 30000 fee and the 250 stake leaves 750.
    QCOMPARE(main->Text1->text(), QStringLiteral("750"));
    // Clicked eight pixels in, at mid height, on the radio button's indicator rather than its
    // caption.
    QTest::mouseClick(grand->Option5, Qt::LeftButton, {}, QPoint(8, grand->Option5->height() / 2));
    QTest::mouseClick(grand->Command3, Qt::LeftButton);
    QTest::mouseClick(grand->Command2, Qt::LeftButton);
    Frmgrandrace *race = loadedForm<Frmgrandrace>();
    QVERIFY(race && race->isVisible());
    const QString backed = grand->Label12->text();
    QCOMPARE(backed, grand->Option5->text());
    // The winnings are read from the window, since the odds were drawn at random.
    const qint64 winnings = grand->Label11->text().toLongLong();

    sv().boxes.clear();
    QTest::mouseClick(race->Command1, Qt::LeftButton);
    flushDeletes();

    const QStringList boxes = sv().boxTexts();
    QVERIFY(boxes.value(0).startsWith(QStringLiteral("The Winner Was ")));
    const QString winner = grand->Text4->text();
    QVERIFY(boxes.value(0).contains(winner));
    // Either outcome passes, but each one must report the winnings shown before the race, or the
    // loss.
    QCOMPARE(boxes.value(1), winner == backed ? QStringLiteral(" Your horse was the winner! You "
                                                               "Have Won £%1")
                                                    .arg(winnings)
                                              : QStringLiteral(" Your Horse Lost"));
    // The debt goes from 200 to 251, whichever horse wins.
    QCOMPARE(main->Text2->text(), QStringLiteral("251"));
    QCOMPARE(main->Text1->text(), grand->Text1->text());
    QCOMPARE(loadedForm<Frmgrandrace>(), nullptr);
    QVERIFY(grand->isHidden() && !grand->Command2->isEnabled());
    for (int k = 1; k <= 5; ++k)
        QVERIFY(grand->oddsLabel(k)->text().toInt() <= RaceOddsTops[k - 1]);

    // The next entry finds the same field, ready for a new stake.
    main->Text1->setText(QStringLiteral("30000"));
    sv().boxes.clear();
    main->sendgn->trigger();
    // The same window shows again with stake entry open, and with the field it was loaded with.
    QVERIFY(grand->isVisible() && grand->Command1->isEnabled() && grand->Text3->isEnabled());
    QCOMPARE(grand->Option5->text(), backed);
}

// Creates the application and runs every private slot of TestGrand, with its data rows, in the
// order declared.
QTEST_MAIN(TestGrand)
#include "tst_grand.moc"
