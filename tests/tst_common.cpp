/*
 * Exercises the game's shared helpers: number parsing and formatting, one-line value files and
 * multi-file sets, the window registry, game and Windows path mapping, scripted and desktop random
 * draws, and twip conversion. Each test runs through GameTest in a fresh program folder and drive
 * C with ScriptedServices installed. Data-driven tests pair a _data function, which adds the rows,
 * with a body that fetches each row and checks it. Injected ValueFile faults are reset by a scope
 * guard, so they never reach a later test.
 */
#include "support/gametest.h"

#include "common/desktopservices.h"
#include "common/globals.h"
#include "common/numbers.h"
#include "common/paths.h"
#include "common/random.h"
#include "common/registry.h"
#include "common/twips.h"
#include "common/valuefile.h"

#include <QFile>
#include <QSaveFile>
#include <QScopeGuard>
#include <QSet>

#include <limits>

#include <sys/stat.h>
#include <unistd.h>

namespace {
// A window that counts its load and unload routines.
class ProbeForm : public QWidget, public GameForm
{
public:
    // The counts let the registry tests check that each routine ran exactly once.
    void Form_Load() override { ++loads; }
    void Form_Unload() override { ++unloads; }
    int loads = 0;
    int unloads = 0;
};
} // namespace

class TestCommon : public GameTest
{
    Q_OBJECT

private slots:
    void wholeConversion_data();
    void wholeConversion();
    void doubleConversion_data();
    void doubleConversion();
    void leadingNumberRule_data();
    void leadingNumberRule();
    void writtenNumbers();
    void moneyStopsAtTheEdges_data();
    void moneyStopsAtTheEdges();

    void valueFileWritesOneLineWithCrLf();
    void valueFileReadsTheLastLine_data();
    void valueFileReadsTheLastLine();
    void valueFileMissingOrUnwritable();
    void valueFileFullDiskKeepsOldFiles();
    void valueFileReadsOnlyRegularFiles_data();
    void valueFileReadsOnlyRegularFiles();
    void valueFileValueIsOneLine_data();
    void valueFileValueIsOneLine();
    void valueFileSetIsWholeAfterAKillOrAFault_data();
    void valueFileSetIsWholeAfterAKillOrAFault();

    void registryLoadsOnceAndUnloads();
    void registryCloseBoxUnloads();

    void gameAndWindowsPaths();
    void drawsUseScriptedFractions();
    void twipsConvertAt96Dpi();
    void desktopDrawsNeverRepeatAfterAReseed();
};

// The rows pin ties to the even neighbour (12.5 gives 12, 3.5 gives 4, -2.5 gives -2) and the
// 32-bit range (2147483647 passes, 2147483648 fails). They also show that blanks count only around
// the number, never inside it.
void TestCommon::wholeConversion_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("value");
    QTest::newRow("number text") << " 1 " << true << 1;
    QTest::newRow("plain") << "1250" << true << 1250;
    QTest::newRow("half to even down") << "12.5" << true << 12;
    QTest::newRow("half to even up") << "3.5" << true << 4;
    QTest::newRow("two and a half") << "2.5" << true << 2;
    QTest::newRow("negative half") << "-2.5" << true << -2;
    QTest::newRow("exponent") << "1e3" << true << 1000;
    QTest::newRow("D exponent") << "2D2" << true << 200;
    QTest::newRow("hex") << "&H10" << true << 16;
    QTest::newRow("octal") << "&O17" << true << 15;
    QTest::newRow("minus zero") << "-0" << true << 0;
    QTest::newRow("plus sign") << "+7" << true << 7;
    QTest::newRow("largest") << "2147483647" << true << std::numeric_limits<int>::max();
    QTest::newRow("smallest") << "-2147483648" << true << std::numeric_limits<int>::min();
    QTest::newRow("trailing letters") << "12abc" << false << 0;
    QTest::newRow("empty") << "" << false << 0;
    QTest::newRow("blanks only") << "   " << false << 0;
    QTest::newRow("too large") << "3000000000" << false << 0;
    QTest::newRow("just too large") << "2147483648" << false << 0;
    QTest::newRow("placeholder") << "Enter Your Stake......" << false << 0;
    QTest::newRow("blank inside") << "1 2" << false << 0;
    QTest::newRow("lone point") << "." << false << 0;
}

void TestCommon::wholeConversion()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(int, value);
    // A failure is an empty optional, so the value is compared only when the row expects success.
    const std::optional<qint32> result = toWhole(text);
    QCOMPARE(result.has_value(), ok);
    if (ok)
        QCOMPARE(*result, value);
}

void TestCommon::doubleConversion_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("value");
    QTest::newRow("fraction kept") << "12.5" << true << 12.5;
    QTest::newRow("blanks around") << " 15 " << true << 15.0;
    QTest::newRow("beyond 32 bits") << "3000000000" << true << 3e9;
    QTest::newRow("letters") << "abc" << false << 0.0;
    QTest::newRow("empty") << "" << false << 0.0;
}

void TestCommon::doubleConversion()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(double, value);
    const std::optional<double> result = toDouble(text);
    QCOMPARE(result.has_value(), ok);
    if (ok)
        QCOMPARE(*result, value);
}

// leadingNumber never fails. It reads the longest numeric start, skipping blanks inside it ("1 2
// 3" gives 123), stopping at a second point or a carriage return, and gives 0 when no number
// starts the text.
void TestCommon::leadingNumberRule_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::newRow("number text") << " 1 " << 1.0;
    QTest::newRow("blanks inside") << "1 2 3" << 123.0;
    QTest::newRow("letters after") << "12abc" << 12.0;
    QTest::newRow("no number") << "yes" << 0.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("one point only") << "1.5.5" << 1.5;
    QTest::newRow("exponent") << "1e3x" << 1000.0;
    QTest::newRow("dangling exponent") << "2e" << 2.0;
    QTest::newRow("hex") << "&HFF" << 255.0;
    QTest::newRow("negative") << "- 4" << -4.0;
    // The line feed is skipped like a blank, so "1\n2" reads as 12, and the carriage return ends
    // the number before the 3.
    QTest::newRow("line feed skipped, carriage return ends") << "1\n2\r3" << 12.0;
    QTest::newRow("beyond any double") << "-1e400" << -qInf();
}

void TestCommon::leadingNumberRule()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    QCOMPARE(leadingNumber(text), value);
}

void TestCommon::writtenNumbers()
{
    // Written numbers carry a leading blank in place of a plus sign and a trailing blank. digits
    // and decimalText add neither.
    QCOMPARE(numberText(1), QStringLiteral(" 1 "));
    QCOMPARE(numberText(0), QStringLiteral(" 0 "));
    QCOMPARE(numberText(-3), QStringLiteral("-3 "));
    // The smallest qint64 has no positive counterpart, so this row checks that it is written
    // exactly.
    QCOMPARE(numberText(std::numeric_limits<qint64>::min()),
             QStringLiteral("-9223372036854775808 "));
    QCOMPARE(digits(-500), QStringLiteral("-500"));
    QCOMPARE(decimalText(750), QStringLiteral("750"));
    QCOMPARE(decimalText(187.5), QStringLiteral("187.5"));
    QCOMPARE(decimalText(-12.25), QStringLiteral("-12.25"));
}

// moneyText clamps a 64-bit sum to the 32-bit range: top + 20000 is stored as 2147483647, and
// bottom - 1 as -2147483648.
void TestCommon::moneyStopsAtTheEdges_data()
{
    QTest::addColumn<qint64>("sum");
    QTest::addColumn<QString>("stored");
    const qint64 top = std::numeric_limits<qint32>::max();
    const qint64 bottom = std::numeric_limits<qint32>::min();
    QTest::newRow("inside") << qint64(1250) << "1250";
    QTest::newRow("top edge") << top << "2147483647";
    QTest::newRow("past the top") << top + 20000 << "2147483647";
    QTest::newRow("bottom edge") << bottom << "-2147483648";
    QTest::newRow("past the bottom") << bottom - 1 << "-2147483648";
}

void TestCommon::moneyStopsAtTheEdges()
{
    QFETCH(qint64, sum);
    QFETCH(QString, stored);
    QCOMPARE(moneyText(sum), stored);
    // A clamped sum always parses back, because toWhole accepts exactly that range.
    QVERIFY(toWhole(moneyText(sum)).has_value());
}

// Every write ends with CR LF, even an empty value. writeNumber keeps numberText's blanks (" 0 "),
// and text is stored as UTF-8.
void TestCommon::valueFileWritesOneLineWithCrLf()
{
    QVERIFY(ValueFile::write(path("\\data\\a.hor"), QStringLiteral("1250")));
    QCOMPARE(bytes("\\data\\a.hor"), QByteArray("1250\r\n"));
    QVERIFY(ValueFile::write(path("\\data\\a.hor"), QString()));
    QCOMPARE(bytes("\\data\\a.hor"), QByteArray("\r\n"));
    QVERIFY(ValueFile::writeNumber(path("\\data\\show.hor"), 0));
    QCOMPARE(bytes("\\data\\show.hor"), QByteArray(" 0 \r\n"));
    QVERIFY(ValueFile::write(path("\\data\\pound.hor"), QStringLiteral("£")));
    QCOMPARE(bytes("\\data\\pound.hor"), QByteArray("\xc2\xa3\r\n"));
}

// read keeps the last line, accepting CR LF, LF or CR as a break. A file with no line at all still
// reads as success but leaves the target untouched. Bytes that are not valid UTF-8 are decoded as
// Windows-1252, where even undefined codes such as 0x81 still give a character.
void TestCommon::valueFileReadsTheLastLine_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("expected");
    QTest::newRow("one line") << QByteArray("500\r\n") << "500";
    QTest::newRow("two lines") << QByteArray("first\r\nsecond\r\n") << "second";
    QTest::newRow("no final break") << QByteArray("a\r\nb") << "b";
    QTest::newRow("LF lines") << QByteArray("a\nb\n") << "b";
    QTest::newRow("CR lines") << QByteArray("a\rb\r") << "b";
    QTest::newRow("empty last line") << QByteArray("a\r\n\r\n") << "";
    QTest::newRow("one empty line") << QByteArray("\r\n") << "";
    QTest::newRow("no line at all") << QByteArray() << "unchanged";
    QTest::newRow("UTF-8") << QByteArray("Se\xc3\xb1or\r\n") << "Se\u00f1or";
    QTest::newRow("8-bit code page") << QByteArray("Se\xf1or\r\n") << "Se\u00f1or";
    QTest::newRow("Windows-1252 quote and euro")
        << QByteArray("Bob\x92s \x80 5\r\n") << "Bob\u2019s \u20ac 5";
    QTest::newRow("Windows-1252 undefined code") << QByteArray("a\x81\x9f\r\n") << "a\u0081\u0178";
}

void TestCommon::valueFileReadsTheLastLine()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, expected);
    put("\\data\\v.hor", content);
    QString target = QStringLiteral("unchanged");
    QVERIFY(ValueFile::read(path("\\data\\v.hor"), target));
    QCOMPARE(target, expected);
}

// A missing file reports failure and leaves the target alone.
void TestCommon::valueFileMissingOrUnwritable()
{
    QString target = QStringLiteral("kept");
    QVERIFY(!ValueFile::read(path("\\data\\none.hor"), target));
    QCOMPARE(target, QStringLiteral("kept"));

    // A folder standing where the file should be: the write fails and says so.
    QDir().mkpath(path("\\data\\blocked.hor"));
    QVERIFY(!ValueFile::write(path("\\data\\blocked.hor"), QStringLiteral("x")));
    // A failed write into a missing folder leaves nothing behind.
    QVERIFY(!ValueFile::write(path("\\nofolder\\x.hor"), QStringLiteral("x")));
    QVERIFY(!exists("\\nofolder\\x.hor"));
}

// FullDisk(1024) limits files to 1024 bytes, so each 4096-digit value fails. The inner block lifts
// the limit before the checks run.
void TestCommon::valueFileFullDiskKeepsOldFiles()
{
    put("\\data\\cash.hor", "500\r\n");
    put("\\data\\debt.hor", "500\r\n");
    const QString big(4096, QLatin1Char('9'));

    bool single = true;
    bool fresh = true;
    bool set = true;
    {
        const FullDisk full(1024);
        single = ValueFile::write(path("\\data\\cash.hor"), big);
        fresh = ValueFile::write(path("\\data\\user1n.hor"), big);
        // cash.hor keeps "500" although its new value "1" fits, because the set is all or nothing
        // once debt.hor fails.
        set = ValueFile::writeAll(
            {{path("\\data\\cash.hor"), QStringLiteral("1")}, {path("\\data\\debt.hor"), big}});
    }
    QVERIFY(!single);
    QVERIFY(!fresh);
    QVERIFY(!set);
    QCOMPARE(bytes("\\data\\cash.hor"), QByteArray("500\r\n"));
    QCOMPARE(bytes("\\data\\debt.hor"), QByteArray("500\r\n"));
    QVERIFY(!exists("\\data\\user1n.hor"));
    // Hidden is listed so that a temporary file left behind would show up here.
    QCOMPARE(QDir(path("\\data")).entryList(QDir::Files | QDir::Hidden),
             (QStringList{"cash.hor", "debt.hor"}));
}

// Only a regular file within MaxBytes reads. A file one byte over, a FIFO, a link to a device, a
// folder and a dangling link are all Unreadable, and a missing path is Missing.
void TestCommon::valueFileReadsOnlyRegularFiles_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("status");
    const int read = int(ValueFile::Status::Read);
    const int unreadable = int(ValueFile::Status::Unreadable);
    QTest::newRow("file at the cap") << "cap" << read;
    QTest::newRow("file over the cap") << "over" << unreadable;
    QTest::newRow("FIFO") << "fifo" << unreadable;
    QTest::newRow("device") << "device" << unreadable;
    QTest::newRow("folder") << "folder" << unreadable;
    QTest::newRow("dangling link") << "dangling" << unreadable;
    QTest::newRow("nothing") << "missing" << int(ValueFile::Status::Missing);
}

void TestCommon::valueFileReadsOnlyRegularFiles()
{
    QFETCH(QString, kind);
    QFETCH(int, status);
    const QString file = path("\\data\\odd.hor");
    const QByteArray name = QFile::encodeName(file);
    if (kind == "cap" || kind == "over") {
        const qsizetype size = ValueFile::MaxBytes + (kind == "over" ? 1 : 0);
        // size - 2 filler bytes plus CR LF make the file exactly size bytes long.
        put("\\data\\odd.hor", QByteArray(size - 2, 'x') + "\r\n");
    } else if (kind == "fifo") {
        // A FIFO with no writer would block a plain open for reading, so this row checks that load
        // refuses it.
        QVERIFY(::mkfifo(name.constData(), 0600) == 0);
    } else if (kind == "device") {
        QVERIFY(QFile::link("/dev/zero", file));
    } else if (kind == "folder") {
        QVERIFY(QDir().mkpath(file));
    } else if (kind == "dangling") {
        QVERIFY(QFile::link(path("\\data\\gone.hor"), file));
    }
    QString target = QStringLiteral("kept");
    QCOMPARE(int(ValueFile::load(file, target)), status);
    // The line read is the file less its CR LF, hence MaxBytes - 2 characters.
    if (status == int(ValueFile::Status::Read))
        QCOMPARE(target.size(), ValueFile::MaxBytes - 2);
    else
        QCOMPARE(target, QStringLiteral("kept"));
}

// Each break character in a value becomes one blank, so CR LF gives one blank and two line feeds
// give two. This keeps the file to one line.
void TestCommon::valueFileValueIsOneLine_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("readBack");
    QTest::newRow("CR LF") << "12\r\n34"
                           << "12 34";
    QTest::newRow("LF") << "Red\nRum"
                        << "Red Rum";
    QTest::newRow("CR") << "Red\rRum"
                        << "Red Rum";
    QTest::newRow("two breaks") << "a\n\nb"
                                << "a  b";
    QTest::newRow("longer than a line box")
        << QString(40000, QLatin1Char('p')) << QString(40000, QLatin1Char('p'));
    // Cut to the cap at a character boundary: 21,844 three-byte characters fit in 65,534 bytes.
    QTest::newRow("past the cap") << QString(30000, QChar(0x20AC)) << QString(21844, QChar(0x20AC));
}

void TestCommon::valueFileValueIsOneLine()
{
    QFETCH(QString, text);
    QFETCH(QString, readBack);
    QVERIFY(ValueFile::write(path("\\data\\v.hor"), text));
    QString target;
    QVERIFY(ValueFile::read(path("\\data\\v.hor"), target));
    QCOMPARE(target, readBack);
}

void TestCommon::valueFileSetIsWholeAfterAKillOrAFault_data()
{
    // The sets the game writes, by where they lie, the files they write and how many of those
    // are there before. "folder" is under the program folder, but for "stick", a backup folder
    // outside it. "shape": "link" makes that folder a link to a folder elsewhere, as a player
    // who keeps the profiles or the hall of fame on another disk has it; "other path" names the
    // files through a link to the program folder, as the backup window does with the folder
    // where the game was started from.
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("shape");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<int>("existing");
    QTest::addColumn<QString>("fault");
    // A save writes eight user3 files, and a backup writes those plus two more. The hall list
    // holds posit0..4 followed by positnam0..4, so in the rows where five of them exist, only the
    // posit files are there beforehand.
    const QStringList save = {"user3cash.hor", "user3debt.hor", "user3share.hor", "user3hor1.hor",
                              "user3hor2.hor", "user3hor3.hor", "user3hor4.hor",  "user3hor5.hor"};
    const QStringList backup = QStringList{"userbackup.hor", "usern.hor"} + save;
    QStringList hall;
    for (const char *name : {"posit%1.gir", "positnam%1.gir"}) {
        for (int place = 0; place < 5; ++place)
            hall << QString(name).arg(place);
    }
    // "links fail": a FAT or exFAT stick; "last rename fails": a folder in the last one's way.
    for (const char *fault :
         {"none", "links fail", "last rename fails", "links fail, last rename fails"}) {
        // Each of the four faults repeats all nine sets, giving 36 rows.
        const auto row = [fault](const char *set, const char *folder, const char *shape,
                                 const QStringList &names, int existing) {
            QTest::addRow("%s, %s", set, fault)
                << QString(folder) << QString(shape) << names << existing << QString(fault);
        };
        row("save", "data", "folder", save, 8);
        row("save, data a link", "data", "link", save, 8);
        row("first backup", "stick", "folder", backup, 0);
        row("backup over an older one", "stick", "folder", backup, 10);
        row("backup into the program folder", ".", "other path", backup, 10);
        row("backup into a folder inside it", "backups", "folder", backup, 10);
        row("backup into data by another path", "data", "other path", backup, 10);
        row("hall of fame, names missing", "hall", "folder", hall, 5);
        row("hall of fame, hall a link", "hall", "link", hall, 5);
    }
}

// Killed after every change a set makes to the disk, the next start, with the program folder
// and the backup folder moved elsewhere meanwhile, finds the whole old set or the whole new
// one, and none of the game's own temporary files; a backup is whole once the restore has
// finished its folder.
void TestCommon::valueFileSetIsWholeAfterAKillOrAFault()
{
    QFETCH(QString, folder);
    QFETCH(QString, shape);
    QFETCH(QStringList, names);
    QFETCH(int, existing);
    QFETCH(QString, fault);
    // root is the program folder's parent. The "stick" base is the sibling usb folder there, which
    // lies outside the program folder.
    const QString root = QFileInfo(programFolder()).absolutePath();
    const QString program = programFolder();
    const QString base = folder == "stick" ? root + "/usb" : program;
    // Renaming base to movedBase before recovery checks that the set is finished from wherever its
    // folder now lies.
    const QString movedBase = base + " moved";
    const int count = int(names.size());
    auto at = [&](int i, bool moved) {
        return QDir::cleanPath(
            QStringLiteral("%1/%2/%3").arg(moved ? movedBase : base, folder, names[i]));
    };
    // Where the files really are: the folder, or the one it links to, which stays put.
    const bool linked = shape == "link";
    // For a link, the real files live under "other disk", so they stay put when base is renamed.
    const QString real = linked ? root + "/other disk/" + folder : base + "/" + folder;
    QVERIFY(QDir().mkpath(real));
    const QString otherPath = root + "/shortcut";
    QVERIFY(shape != "other path" || QFile::link(base, otherPath));
    if (linked) {
        QDir(base + "/" + folder).removeRecursively();
        QVERIFY(QFile::link(real, base + "/" + folder));
    }
    const bool blocked = fault.contains("last rename fails");
    // With a blocker, the last name is a folder and is left out of the comparison. For example, a
    // backup over ten old files compares nine, and existing is capped at nine.
    const int compared = count - (blocked ? 1 : 0);
    existing = qMin(existing, compared);
    QStringList oldSet;
    QStringList newSet;
    QList<ValueFile::Entry> entries;
    for (int i = 0; i < count; ++i) {
        // Files past existing are expected as empty strings, which is what the check loop records
        // for a file it cannot open.
        oldSet << (i < existing ? QStringLiteral("old %1\r\n").arg(i) : QString());
        newSet << QStringLiteral("new %1\r\n").arg(i);
        QString written = at(i, false);
        if (shape == "other path")
            written.replace(0, base.size(), otherPath);
        // The value has no CR LF, because the write adds it.
        entries.append({written, QStringLiteral("new %1").arg(i)});
    }
    oldSet = oldSet.mid(0, compared);
    newSet = newSet.mid(0, compared);
    // The guard clears the fault hooks even when a QVERIFY returns early.
    const auto noFaults = qScopeGuard([] {
        ValueFile::Faults::setLinksFail(false);
        ValueFile::Faults::stopAfter(-1);
    });
    ValueFile::Faults::setLinksFail(fault.startsWith("links fail"));
    // These patterns match the game's own temporary files. Each round deletes them first, and none
    // may remain after recovery.
    const QStringList ownFiles = {"*.stallix-*", "stallix-set.*"};
    const QDir::Filters files = QDir::Files | QDir::Hidden | QDir::System;

    // changes is how many disk changes the write may make before it is cut off. The loop raises it
    // until a write runs uncut, so every point where a kill could land is tried.
    for (int changes = 0;; ++changes) {
        QDir set(real);
        for (const QString &name : set.entryList(names + ownFiles, files))
            QVERIFY(set.remove(name));
        // This removes the blocker folder left by the previous round, so that each round starts
        // from the old set alone.
        QDir(at(count - 1, false)).removeRecursively();
        for (int i = 0; i < existing; ++i) {
            QFile file(at(i, false));
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(oldSet[i].toUtf8()) > 0);
        }
        if (blocked)
            QDir().mkpath(at(count - 1, false));

        ValueFile::Faults::stopAfter(changes);
        const bool written = ValueFile::writeAll(entries);
        // stopped() tells whether the cut was reached. If it was not, the write ran to its end.
        const bool cut = ValueFile::Faults::stopped();
        ValueFile::Faults::stopAfter(-1);

        QVERIFY(QDir().rename(base, movedBase));
        // The services must report the moved program folder when base is the program folder, but a
        // stick backup leaves the program folder where it was.
        sv().moveProgramFolder(base == program ? movedBase : program);
        // This runs the recovery a next start would run, over the moved folders, before any file
        // is read back.
        ValueFile::finishInterruptedWrites(
            {sv().programFolder() + "/data", sv().programFolder() + "/hall"});
        ValueFile::finishInterruptedSet(QDir::cleanPath(movedBase + "/" + folder));
        QStringList found;
        for (int i = 0; i < compared; ++i) {
            QFile file(at(i, true));
            found << (file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : "");
        }
        const QStringList leftovers = QDir(movedBase + "/" + folder).entryList(ownFiles, files);
        // Renaming back lets the next round and the cleanup work with the original paths.
        QVERIFY(QDir().rename(movedBase, base));
        sv().moveProgramFolder(program);

        const QByteArray where = "after " + QByteArray::number(changes) + " changes";
        QVERIFY2(found == oldSet || found == newSet, where + ": " + found.join('|').toUtf8());
        QVERIFY2(leftovers.isEmpty(), where + ": " + leftovers.join(' ').toUtf8());
        // Once the write runs uncut, it succeeds only without a blocker, and the set found must
        // match that result exactly.
        if (!cut) {
            QCOMPARE(written, !blocked);
            QCOMPARE(found, written ? newSet : oldSet);
            break;
        }
    }
}

// form loads a window once and leaves it hidden, and asking again returns the same window. unload
// runs the unload routine and drops the window from the registry, and a repeat unload does
// nothing.
void TestCommon::registryLoadsOnceAndUnloads()
{
    QVERIFY(!loadedForm<ProbeForm>());
    ProbeForm *first = form<ProbeForm>();
    QCOMPARE(first->loads, 1);
    QVERIFY(!first->isVisible());
    QCOMPARE(form<ProbeForm>(), first);
    QCOMPARE(first->loads, 1);

    QPointer<ProbeForm> guard(first);
    unload(first);
    QCOMPARE(first->unloads, 1);
    QVERIFY(!loadedForm<ProbeForm>());
    unload(first); // a second unload of the same window does nothing
    QCOMPARE(first->unloads, 1);
    // Deletion is deferred, so the QPointer clears only after flushDeletes. A later form then
    // creates and loads a new window.
    flushDeletes();
    QVERIFY(guard.isNull());

    ProbeForm *second = form<ProbeForm>();
    QCOMPARE(second->loads, 1);
}

void TestCommon::registryCloseBoxUnloads()
{
    ProbeForm *window = form<ProbeForm>();
    showForm(window);
    QVERIFY(window->isVisible());
    // Closing by the close box goes through the same unload routine.
    window->close();
    QCOMPARE(window->unloads, 1);
    QVERIFY(!loadedForm<ProbeForm>());
}

void TestCommon::gameAndWindowsPaths()
{
    QCOMPARE(gamePath("\\data\\user3cash.hor"), programFolder() + "/data/user3cash.hor");
    QCOMPARE(windowsPath("c:\\loc.501"), driveCFolder() + "/loc.501");
    QCOMPARE(windowsPath("C:\\Program Files\\Old\\data\\x.hor"),
             driveCFolder() + "/Program Files/Old/data/x.hor");
    // Any other drive letter maps to a drive_ folder, a rootless backslash path lands on drive C,
    // and an absolute Unix path is left as it is.
    QVERIFY(windowsPath("D:\\Games").endsWith("/drive_d/Games"));
    QCOMPARE(windowsPath("\\Old\\data"), driveCFolder() + "/Old/data");
    QCOMPARE(windowsPath("/opt/old"), QStringLiteral("/opt/old"));

    // Drive C as a Windows program sees it: letter case does not matter, an exact name wins.
    QDir().mkpath(driveCFolder() + "/Vantrel/Data");
    QDir().mkpath(driveCFolder() + "/VANTREL");
    QDir().mkpath(driveCFolder() + "/Program Files");
    QCOMPARE(windowsPath("c:\\PROGRAM FILES\\Old"), driveCFolder() + "/Program Files/Old");
    QCOMPARE(windowsPath("C:\\Vantrel\\DATA\\x.hor"), driveCFolder() + "/Vantrel/Data/x.hor");
    // VANTREL matches exactly and wins over Vantrel, and the trailing backslash adds no separator.
    QCOMPARE(windowsPath("\\VANTREL\\"), driveCFolder() + "/VANTREL");
}

void TestCommon::drawsUseScriptedFractions()
{
    // Each fraction is scaled to a whole number from 1 to m: 0.0 of 5 gives 1, 0.999999 of 5 gives
    // 5, and 0.5 of 4 gives 3.
    sv().draws << 0.0 << 0.999999 << 0.5;
    QCOMPARE(drawUpTo(5), 1);
    QCOMPARE(drawUpTo(5), 5);
    QCOMPARE(drawUpTo(4), 3);
    // randomize only reaches the services, which count the call.
    randomize();
    QCOMPARE(sv().randomizeCalls, 1);
}

void TestCommon::twipsConvertAt96Dpi()
{
    // 96 dpi is 15 twips per pixel, and 4000 / 15 = 266.67 is cut to 266, not rounded.
    QCOMPARE(twipsToPixels(4000), 266);
    QCOMPARE(twipsToPixels(1500), 100);
    QCOMPARE(pixelsToTwips(100), 1500);
}

void TestCommon::desktopDrawsNeverRepeatAfterAReseed()
{
    // The game reseeds before almost every draw, often within one clock tick: the reseed must
    // stir the sequence on, never start it again.
    DesktopServices desktop;
    QSet<double> seen;
    // 1000 reseed and draw pairs must give 1000 distinct fractions, all in [0, 1).
    for (int i = 0; i < 1000; ++i) {
        desktop.randomize();
        const double fraction = desktop.rnd();
        QVERIFY(fraction >= 0.0 && fraction < 1.0);
        seen.insert(fraction);
    }
    QCOMPARE(seen.size(), 1000);
}

QTEST_MAIN(TestCommon)
#include "tst_common.moc"
