/*
 * Tests first-run set-up and the import of profiles from an earlier product's installation, both
 * as seen through the login window. The file also covers the lock that allows one game per program
 * folder and the journal a start finishes. Earlier installations are built on a simulated C: drive
 * through putOnC: a marker file names the earlier folder, and every profile file holds "old <slot>
 * <suffix>", so each imported value shows where it came from. Before-and-after snapshot() maps of
 * all five slots' files show that a failed or ordinary start changed nothing. The global UserSlot
 * is expected to hold 0 when nothing was found, 6 after a full import, and the stopping slot after
 * a failed one.
 */
#include "support/gametest.h"
#include "support/login.h"

#include "common/globals.h"
#include "common/registry.h"
#include "mainwindow/form2.h"
#include "profiles/firstrun.h"
#include "profiles/form14.h"
#include "profiles/frmcontrol.h"
#include "profiles/profileimport.h"
#include "profiles/startup.h"
#include "profiles/userprofile.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>

#include <optional>

#include <sys/stat.h>

namespace {
// The box expected whenever no usable earlier installation exists, including when an import fails
// partway.
const QString NothingFound = QStringLiteral(
    "No Previous Versions Of Stallix Have Been Detected. Stallix6 Will Continue With Normal "
    "Setup. Please note Stallix6 cannot upgrade from Stallix2002/SE or Before.");
const QString Imported =
    QStringLiteral("All User Data As Been Successfully Transfered From Vantrel To Stallix6");
const QStringList DefaultNames{"User 1", "user2", "user3", "user4", "user5"};
// A Windows-style path; cPath maps it onto the test's local file system.
const QString EarlierFolder = QStringLiteral("C:\\Program Files\\Vantrel");
} // namespace

// First-run set-up and the import from the earlier product, seen through the login window.
class ProfilesTest : public GameTest
{
    Q_OBJECT

    // The earlier product's file for a slot's suffix, as it names it.
    static QString earlierFile(int slot, const QString &suffix)
    {
        // Only slot 1's name file has a different name in the earlier product; every other file
        // keeps the current layout.
        if (slot == 1 && suffix == UserProfile::Name)
            return QStringLiteral("\\data\\horname.hor");
        return UserProfile::file(slot, suffix);
    }

    // A complete earlier installation whose every file holds "old <slot> <suffix>".
    void putEarlierProduct() const
    {
        // Every suffix of every slot is written; for slot 2 and the name suffix "n.hor" the file
        // holds "old 2 n.hor" plus CRLF.
        for (int slot = 1; slot <= 5; ++slot) {
            for (const QString &suffix : UserProfile::allSuffixes())
                putOnC(EarlierFolder + earlierFile(slot, suffix),
                       QStringLiteral("old %1 %2\r\n").arg(slot).arg(suffix).toUtf8());
        }
        // The marker file whose line names the earlier folder, which is how the import finds it.
        putOnC(QStringLiteral("c:\\loc.501"), EarlierFolder.toUtf8() + "\r\n");
    }

    void putOnC(const QString &windowsPath, const QByteArray &content) const
    {
        // Parent folders are created first, so a path several levels deep can be written on the
        // fresh simulated drive.
        const QString target = cPath(windowsPath);
        QDir().mkpath(QFileInfo(target).absolutePath());
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    // Every profile file of every slot holds its default value.
    void verifyDefaults() const
    {
        // Every file must hold its defaultValue plus CRLF.
        for (int slot = 1; slot <= 5; ++slot) {
            for (const QString &suffix : UserProfile::allSuffixes())
                QCOMPARE(bytes(UserProfile::file(slot, suffix)),
                         UserProfile::defaultValue(slot, suffix).toUtf8() + "\r\n");
        }
    }

    // Keyed by each file's Windows-style relative path, so two snapshots compare file by file.
    QMap<QString, QByteArray> snapshot() const
    {
        QMap<QString, QByteArray> all;
        for (int slot = 1; slot <= 5; ++slot) {
            for (const QString &suffix : UserProfile::allSuffixes())
                all.insert(UserProfile::file(slot, suffix), bytes(UserProfile::file(slot, suffix)));
        }
        return all;
    }

private slots:
    void firstRunWithoutEarlierProduct()
    {
        frmcontrol *w = form<frmcontrol>();
        // With no earlier product, exactly one plain box with the program's title is shown.
        QCOMPARE(sv().boxTexts(), QStringList{NothingFound});
        QCOMPARE(sv().boxes[0].icon, MsgIcon::None);
        QCOMPARE(sv().boxes[0].title, QStringLiteral("Stallix6"));
        QCOMPARE(loginRows(w), DefaultNames);
        verifyDefaults();
        // Slot 4's password file holds the default 2864.
        QCOMPARE(bytes(QStringLiteral("\\data\\user4p.dll")), QByteArray("2864\r\n"));
        QCOMPARE(UserSlot, qint16(0));

        // Every new profile asks for the default password.
        for (int slot = 1; slot <= 5; ++slot) {
            // Each slot in turn is chosen and Play is pressed; the password prompt must appear
            // already holding 2864.
            w->combo1->setCurrentRow(slot - 1);
            w->Command9->click();
            w->Command6->click();
            QVERIFY(w->Text11->isVisibleTo(w));
            QCOMPARE(w->txtPass->text(), QStringLiteral("2864"));
        }
    }

    void importsCompleteEarlierProduct()
    {
        putEarlierProduct();
        frmcontrol *w = form<frmcontrol>();
        QCOMPARE(sv().boxTexts(), QStringList{Imported});
        QCOMPARE(sv().boxes[0].icon, MsgIcon::None);
        // Each name is the earlier name file's content, including slot 1's differently named file.
        QCOMPARE(loginRows(w), (QStringList{"old 1 n.hor", "old 2 n.hor", "old 3 n.hor",
                                            "old 4 n.hor", "old 5 n.hor"}));
        for (int slot = 1; slot <= 5; ++slot) {
            for (const QString &suffix : UserProfile::allSuffixes())
                QCOMPARE(bytes(UserProfile::file(slot, suffix)),
                         QStringLiteral("old %1 %2\r\n").arg(slot).arg(suffix).toUtf8());
        }
        // After a complete import, UserSlot reads one past the last slot.
        QCOMPARE(UserSlot, qint16(6));
        // The earlier files are copied, not moved: slot 1's earlier name file is still there.
        QVERIFY(QFile::exists(cPath(EarlierFolder + QStringLiteral("\\data\\horname.hor"))));
    }

    void importKeepsLastLines()
    {
        putEarlierProduct();
        // The marker's last line names the folder; a source's last line is its value.
        putOnC(QStringLiteral("c:\\loc.501"),
               "C:\\Elsewhere\r\n" + EarlierFolder.toUtf8() + "\r\n");
        // LF-only endings are accepted; the last line, "1500", is imported and rewritten with
        // CRLF.
        putOnC(EarlierFolder + QStringLiteral("\\data\\user2cash.hor"), "999\n1500\n");
        // An empty last line is imported as an empty value.
        putOnC(EarlierFolder + QStringLiteral("\\data\\user3p.dll"), "\r\n");
        putOnC(EarlierFolder + QStringLiteral("\\data\\user5share.hor"), "You Have No Shares\r\n");
        form<frmcontrol>();
        QCOMPARE(sv().boxTexts(), QStringList{Imported});
        QCOMPARE(bytes(QStringLiteral("\\data\\user2cash.hor")), QByteArray("1500\r\n"));
        QCOMPARE(bytes(QStringLiteral("\\data\\user3p.dll")), QByteArray("\r\n"));
        QCOMPARE(bytes(QStringLiteral("\\data\\user5share.hor")),
                 QByteArray("You Have No Shares\r\n"));
    }

    void failedImportCopiesNothing_data()
    {
        QTest::addColumn<QString>("missing"); // the source removed; "*" removes the data folder
        QTest::addColumn<int>("slotReached");
        QTest::newRow("folder without any file") << "*" << 0;
        // The rows fix the UserSlot each failure leaves: 0 when the folder or slot 1's name file
        // is missing, and otherwise the slot whose file is missing.
        QTest::newRow("slot 1's name") << "\\data\\horname.hor" << 0;
        QTest::newRow("slot 3's cash") << "\\data\\user3cash.hor" << 3;
        QTest::newRow("the very last file") << "\\data\\user5p.dll" << 5;
    }

    void failedImportCopiesNothing()
    {
        QFETCH(QString, missing);
        QFETCH(int, slotReached);
        putEarlierProduct();
        if (missing == QStringLiteral("*"))
            QVERIFY(QDir(cPath(EarlierFolder + QStringLiteral("\\data"))).removeRecursively());
        else
            QVERIFY(QFile::remove(cPath(EarlierFolder + missing)));
        // Slots read before the failure are not copied either; every file keeps its default.
        frmcontrol *w = form<frmcontrol>();
        QCOMPARE(sv().boxTexts(), QStringList{NothingFound});
        QCOMPARE(loginRows(w), DefaultNames);
        verifyDefaults();
        QCOMPARE(UserSlot, qint16(slotReached));
    }

    void laterStartRewritesNothing()
    {
        // Existing profiles make this a later start rather than a first run.
        writeDefaultProfiles();
        putEarlierProduct(); // would be imported, were this taken for a first run
        const QStringList names{"Ann", "Bob", "Cy", "Dan", "Eve"};
        for (int slot = 1; slot <= 5; ++slot) {
            put(UserProfile::file(slot, UserProfile::Name), names[slot - 1].toUtf8() + "\r\n");
            put(UserProfile::file(slot, UserProfile::Password),
                "p" + QByteArray::number(slot) + "\r\n");
            put(UserProfile::file(slot, UserProfile::Cash),
                "7" + QByteArray::number(slot) + "\r\n");
        }
        // A missing name file is recreated with its default, "user3", without the start being
        // treated as a first run.
        remove(QStringLiteral("\\data\\user3n.hor"));
        QMap<QString, QByteArray> before = snapshot();
        // The recreated file is left out of both snapshots, so only the untouched files are
        // compared.
        before.remove(QStringLiteral("\\data\\user3n.hor"));

        frmcontrol *w = form<frmcontrol>();
        // No box at all: neither the import message nor the nothing-found message.
        QVERIFY(sv().boxes.isEmpty());
        QCOMPARE(loginRows(w), (QStringList{"Ann", "Bob", "user3", "Dan", "Eve"}));
        QCOMPARE(bytes(QStringLiteral("\\data\\user3n.hor")), QByteArray("user3\r\n"));
        QMap<QString, QByteArray> after = snapshot();
        after.remove(QStringLiteral("\\data\\user3n.hor"));
        QCOMPARE(after, before);
    }

    void unwritableDataFolderStillPlays()
    {
        // A plain file replaces the data folder, so nothing can be created beneath it.
        QVERIFY(QDir(path(QStringLiteral("\\data"))).removeRecursively());
        QFile blocker(path(QStringLiteral("\\data")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();

        // A first run that cannot be marked as under way writes nothing and imports nothing.
        frmcontrol *w = form<frmcontrol>();
        // Exactly one critical box naming the data path.
        QCOMPARE(sv().boxTexts().size(), 1);
        QCOMPARE(sv().boxes[0].icon, MsgIcon::Critical);
        QVERIFY(sv().boxTexts().last().contains(QDir::toNativeSeparators(path("\\data"))));
        QCOMPARE(loginRows(w), DefaultNames);
        // The blocking file is left as it was.
        QVERIFY(QFileInfo(path(QStringLiteral("\\data"))).isFile());

        // Slot 2 can still log in with the default password, and the main window shows default
        // values.
        w->combo1->setCurrentRow(1);
        w->Command9->click();
        w->Command6->click();
        QVERIFY(w->Text11->isVisibleTo(w));
        w->Text11->setText(QStringLiteral("2864"));
        w->Command10->click();
        Form2 *m = loadedForm<Form2>();
        QVERIFY(m);
        QCOMPARE(m->Text1->text(), QStringLiteral("500"));
        QCOMPARE(m->runner(5)->text(), QStringLiteral("Black Beauty"));
        QCOMPARE(m->Label24->text(), QStringLiteral("Welcome: user2"));
    }

    void firstRunOnAFullDiskLeavesNothingHalfMade()
    {
        // The disk stays full for the whole test.
        const FullDisk full;
        Form14 *country = form<Form14>();
        country->Comsel->setEditText(QStringLiteral("France"));
        // Confirming a country on a full disk raises one box and leaves the country form loaded.
        country->Command1_Click();
        QCOMPARE(sv().boxes.size(), 1);
        QVERIFY(loadedForm<Form14>());

        // Loading the login window then adds a second, critical box naming the data folder.
        form<frmcontrol>();
        QCOMPARE(sv().boxTexts().size(), 2);
        QCOMPARE(sv().boxes[1].icon, MsgIcon::Critical);
        QVERIFY(sv().boxTexts()[1].contains(QDir::toNativeSeparators(path("\\data"))));
        // No empty name file that would end the first run, no country that counts as chosen.
        QCOMPARE(QDir(path("\\data")).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    void firstRunCutShortRunsAgain_data()
    {
        QTest::addColumn<bool>("setUp");
        QTest::addColumn<bool>("slot1");
        QTest::newRow("killed before the import") << true << false;
        QTest::newRow("killed under the import's message") << true << true;
        QTest::newRow("set-up failed, the import's fallback written") << false << true;
    }

    // Whatever of the first run was on disk when it was cut short, the next start runs it all
    // again, import included, and the start after that is an ordinary one.
    void firstRunCutShortRunsAgain()
    {
        QFETCH(bool, setUp);
        QFETCH(bool, slot1);
        // Marks the first run as under way; the row flags decide how much of it is already on
        // disk.
        QVERIFY(beginFirstRun());
        if (setUp)
            QVERIFY(writeFirstRunDefaults());
        if (slot1)
            QVERIFY(writeDefaultProfile(1));

        // Whatever was left, the start shows the nothing-found message and rewrites every default.
        frmcontrol *w = form<frmcontrol>();
        QCOMPARE(sv().boxTexts(), QStringList{NothingFound});
        QCOMPARE(loginRows(w), DefaultNames);
        verifyDefaults();

        // Tearing down every window and flushing deferred deletes lets form<frmcontrol>() act as a
        // new start.
        unloadAll();
        flushDeletes();
        form<frmcontrol>();
        // The box list is not cleared, so an unchanged list means the second start showed no box.
        QCOMPARE(sv().boxTexts(), QStringList{NothingFound});
    }

    // A first run whose set-up could not finish is done again only until a player acts on a
    // profile: from then on what they saved is theirs.
    void firstRunLeftUnfinishedNeverUndoesASave()
    {
        // A folder in place of slot 3's cash file makes first-run set-up fail, adding a critical
        // box after the nothing-found one.
        QVERIFY(QDir().mkpath(path("\\data\\user3cash.hor")));
        frmcontrol *w = form<frmcontrol>();
        QCOMPARE(sv().boxes.size(), 2);
        QCOMPARE(sv().boxes[1].icon, MsgIcon::Critical);
        sv().boxes.clear();

        // Slot 4's password is changed, then slot 2 saves a cash of 2500 and logs off, with Yes
        // answering the log-off question.
        w->combo1->setCurrentRow(3);
        w->Command9->click();
        sv().promptAnswers << QStringLiteral("2864") << QStringLiteral("Nile")
                           << QStringLiteral("Nile");
        w->Command7->click();
        Form2 *main = logIn(2);
        QVERIFY(main);
        main->Text1->setText(QStringLiteral("2500"));
        main->horsesavenoname();
        sv().answers.enqueue(MsgResult::Yes);
        main->diffuser->trigger();
        flushDeletes();
        // What stood in the way is gone by the next start.
        QVERIFY(QDir(path("\\data\\user3cash.hor")).removeRecursively());
        unloadAll();
        flushDeletes();
        form<frmcontrol>();

        // No nothing-found box appears on this start, so set-up was not redone and both saves
        // survive.
        QCOMPARE(sv().boxTexts(), (QStringList{"Your Password As Been Changed",
                                               "Are You Sure You Wish To Log Off?"}));
        QCOMPARE(bytes(UserProfile::file(2, UserProfile::Cash)), QByteArray("2500\r\n"));
        QCOMPARE(bytes(UserProfile::file(4, UserProfile::Password)), QByteArray("Nile\r\n"));
    }

    void unreadableFileStopsPlay_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("kind");
        QTest::newRow("cash is a folder") << UserProfile::Cash << "folder";
        QTest::newRow("password is a FIFO") << UserProfile::Password << "fifo";
        QTest::newRow("horse 3 is a dangling link") << UserProfile::horse(3) << "dangling";
        // A single name line of about 70000 bytes.
        QTest::newRow("name is too large") << UserProfile::Name << "large";
    }

    void unreadableFileStopsPlay()
    {
        QFETCH(QString, suffix);
        QFETCH(QString, kind);
        writeDefaultProfiles();
        const QString file = UserProfile::file(2, suffix);
        remove(file);
        // The debt file is removed so the test can show that a failed login does not recreate it.
        remove(UserProfile::file(2, UserProfile::Debt)); // missing, yet not to be recreated now
        if (kind == "folder")
            QVERIFY(QDir().mkpath(path(file)));
        else if (kind == "fifo")
            QVERIFY(::mkfifo(QFile::encodeName(path(file)).constData(), 0600) == 0);
        else if (kind == "dangling")
            QVERIFY(QFile::link(path("\\data\\gone.hor"), path(file)));
        else
            put(file, QByteArray(70000, 'x') + "\r\n");
        const QMap<QString, QByteArray> before = snapshot();

        // logIn returns null, and exactly one critical box names the file; no main window loads,
        // and no file changes.
        QVERIFY(!logIn(2));
        QCOMPARE(sv().boxes.size(), 1);
        QCOMPARE(sv().boxes[0].icon, MsgIcon::Critical);
        QVERIFY(sv().boxes[0].text.contains(QDir::toNativeSeparators(path(file))));
        QVERIFY(!loadedForm<Form2>());
        QCOMPARE(snapshot(), before);
        QVERIFY(!exists(UserProfile::file(2, UserProfile::Debt)));
    }

    void oneGamePerProgramFolder_data()
    {
        QTest::addColumn<int>("otherGame");   // 0: none, 1: with its lock file, 2: without
        QTest::addColumn<QByteArray>("lock"); // a lock file left behind, "-" for none; "<fifo>"
                                              // and "<zero>" for a pipe and an endless device
        QTest::addColumn<QByteArrayList>("beside"); // the same, beside it at "stallix.lock.rmlock",
                                                    // then "stallix.lock.rmlock.rmlock", ...
        QTest::addColumn<bool>("fullDisk");
        QTest::addColumn<bool>("starts");
        // Contents the rows treat as a lock left by a game that is gone.
        const QByteArray dead("2147483646\nstallix\n\n");
        QTest::newRow("another game runs")
            << 1 << QByteArray("-") << QByteArrayList() << false << false;
        QTest::newRow("lock of a game that is gone")
            << 0 << dead << QByteArrayList() << false << true;
        QTest::newRow("empty lock (power cut)")
            << 0 << QByteArray() << QByteArrayList() << false << true;
        // Arbitrary bytes that do not form a usable lock.
        QTest::newRow("garbled lock")
            << 0 << QByteArray("\x7f\x02#?") << QByteArrayList() << false << true;
        QTest::newRow("a pipe for a lock")
            << 0 << QByteArray("<fifo>") << QByteArrayList() << false << true;
        QTest::newRow("an endless device for a lock")
            << 0 << QByteArray("<zero>") << QByteArrayList() << false << true;
        QTest::newRow("a dead game's lock, a pipe beside it")
            << 0 << dead << QByteArrayList{"<fifo>"} << false << true;
        QTest::newRow("a dead game's lock, an endless device beside it")
            << 0 << dead << QByteArrayList{"<zero>"} << false << true;
        QTest::newRow("a stale second file with a pipe beside it")
            << 0 << dead << QByteArrayList{dead, "<fifo>"} << false << true;
        QTest::newRow("a stale second file with an endless device beside it")
            << 0 << dead << QByteArrayList{dead, "<zero>"} << false << true;
        // Alone on a full disk, the game starts but holds no lock file, and one box is shown.
        QTest::newRow("full disk") << 0 << QByteArray("-") << QByteArrayList() << true << true;
        QTest::newRow("another game runs, full disk")
            << 1 << QByteArray("-") << QByteArrayList() << true << false;
        // The other game was claimed on a full disk, so it holds no lock file, yet the new claim
        // is still refused.
        QTest::newRow("another game runs without its lock file")
            << 2 << QByteArray("-") << QByteArrayList() << false << false;
    }

    // One game per program folder, never two, and a lock whose game is gone never shuts the
    // player out.
    void oneGamePerProgramFolder()
    {
        QFETCH(int, otherGame);
        QFETCH(QByteArray, lock);
        QFETCH(QByteArrayList, beside);
        QFETCH(bool, fullDisk);
        QFETCH(bool, starts);
        // The FullDisk, when made, exists only during claimProgramFolder.
        const auto claim = [](bool full) {
            std::optional<FullDisk> disk;
            if (full)
                disk.emplace();
            return claimProgramFolder();
        };
        // otherGame 2 claims on a full disk so that game runs without a lock file; other keeps its
        // claim until the test ends.
        const std::unique_ptr<ProgramLock> other = otherGame ? claim(otherGame == 2) : nullptr;
        QCOMPARE(bool(other), otherGame != 0);
        // Boxes from the other game's claim are dropped, so only this claim's boxes are checked.
        sv().boxes.clear();
        // "-" leaves nothing, "<fifo>" makes a pipe, "<zero>" links to /dev/zero, and anything
        // else is written as the file's contents.
        const auto leave = [this](const QString &file, const QByteArray &what) {
            const QByteArray name = QFile::encodeName(path(file));
            if (what == "<fifo>")
                QCOMPARE(::mkfifo(name.constData(), 0600), 0);
            else if (what == "<zero>")
                QVERIFY(QFile::link(QStringLiteral("/dev/zero"), QFile::decodeName(name)));
            else if (what != "-")
                put(file, what);
        };
        // Each beside entry lengthens the name by ".rmlock", so the second one lands two suffixes
        // deep.
        QString chain = QStringLiteral("\\data\\stallix.lock");
        leave(chain, lock);
        for (const QByteArray &what : beside)
            leave(chain += ".rmlock", what);
        // What a broken-off save leaves behind; only a start that goes ahead may remove it.
        put("\\data\\user1cash.hor.stallix-new", "9");

        const std::unique_ptr<ProgramLock> mine = claim(fullDisk);
        QCOMPARE(bool(mine), starts);
        // A lock file is held only when the game starts and the disk is not full.
        QCOMPARE(mine && mine->holdsLockFile(), starts && !fullDisk);
        // The lock's first line is this process's id.
        if (mine && mine->holdsLockFile())
            QCOMPARE(bytes("\\data\\stallix.lock").split('\n').value(0),
                     QByteArray::number(QCoreApplication::applicationPid()));
        // A game that starts leaves nothing beside its lock, and a link goes, never the device
        // it points to.
        if (mine)
            QVERIFY(!exists("\\data\\stallix.lock.rmlock")
                    && !exists("\\data\\stallix.lock.rmlock.rmlock"));
        // The link was removed, not the device it pointed to.
        QVERIFY(QFileInfo::exists("/dev/zero"));
        // A game that starts removes what a broken-off save left; one that does not, nothing.
        QCOMPARE(exists("\\data\\user1cash.hor.stallix-new"), !starts);
        const QString folder = QDir::toNativeSeparators(programFolder());
        if (!starts)
            QCOMPARE(sv().boxTexts(),
                     QStringList{"Stallix6 is already running with the program folder \"" + folder
                                 + "\". Please carry on in that game."});
        else
            QCOMPARE(sv().boxTexts().size(), int(fullDisk));
        // Every box shown names the program folder.
        QCOMPARE(sv().boxTexts().filter(folder).size(), sv().boxTexts().size());
    }

    void journalReachesNothingThroughALink_data()
    {
        QTest::addColumn<QString>("link"); // a link to a folder outside, inside the program folder
        QTest::addColumn<QByteArray>("undo");
        QTest::addColumn<QByteArray>("stage");
        // Both journal files name files reachable only through the link.
        QTest::newRow("a link inside data")
            << "data/out" << QByteArray("D data/out/victim.hor\nR data/out/kept.hor\n")
            << QByteArray("data/out/victim.hor\ndata/out/kept.hor\n");
        QTest::newRow("hall a link") << "hall" << QByteArray("D hall/victim.hor\nR hall/kept.hor\n")
                                     << QByteArray("hall/victim.hor\nhall/kept.hor\n");
    }

    // A program folder copied from elsewhere may hold a link and a journal that names files
    // through it: a start finishes the journal and changes nothing outside the program folder.
    void journalReachesNothingThroughALink()
    {
        QFETCH(QString, link);
        QFETCH(QByteArray, undo);
        QFETCH(QByteArray, stage);
        // A folder beside the program folder, reached only through the link.
        const QDir outside(programFolder() + "/../outside");
        QVERIFY(QDir().mkpath(outside.path()));
        const QStringList names = {"kept.hor", "kept.hor.stallix-old", "victim.hor",
                                   "victim.hor.stallix-new"};
        // Each file holds its own name, so its contents are never empty.
        for (const QString &name : names) {
            QFile file(outside.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(name.toUtf8()) > 0);
        }
        // Any real folder at the link's place is removed first, so the link can be created.
        QDir(path("\\" + link)).removeRecursively();
        QVERIFY(QFile::link(outside.absolutePath(), programFolder() + "/" + link));
        put("\\data\\stallix-set.undo", undo);
        put("\\data\\stallix-set.stage", stage);

        // The start must succeed, finish the journal by removing both its files, and leave every
        // outside name in place.
        QVERIFY(claimProgramFolder());
        // A removal or a rename there would leave a name out.
        QCOMPARE(outside.entryList(QDir::Files, QDir::Name), names);
        QVERIFY(!exists("\\data\\stallix-set.undo") && !exists("\\data\\stallix-set.stage"));
    }

    void failedImportWriteRestoresEveryTarget()
    {
        writeDefaultProfiles();
        putEarlierProduct();
        // The ninth-last target cannot be replaced: a folder stands in its place.
        remove("\\data\\user4p.dll");
        QVERIFY(QDir().mkpath(path("\\data\\user4p.dll")));
        const QMap<QString, QByteArray> before = snapshot();

        // Called directly, the import reports its fallback and shows one box that names the data
        // folder rather than the nothing-found text.
        QCOMPARE(importEarlierProfiles(), ImportResult::Fallback);
        QCOMPARE(sv().boxes.size(), 1);
        QVERIFY(sv().boxes[0].text != NothingFound);
        QVERIFY(sv().boxes[0].text.contains(QDir::toNativeSeparators(path("\\data"))));
        // Every file, including those before the failing target, is back to its earlier bytes.
        QCOMPARE(snapshot(), before);
        // No staging or journal file is left in the data folder.
        QVERIFY(QDir(path("\\data"))
                    .entryList({"*.stallix-*", "stallix-set.*"}, QDir::Files | QDir::Hidden)
                    .isEmpty());
    }
};

// Generates main, which runs each private slot as a test with its data rows.
QTEST_MAIN(ProfilesTest)
#include "tst_profiles.moc"
