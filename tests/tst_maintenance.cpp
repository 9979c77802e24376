/*
 * Drives the login window's maintenance buttons with scripted prompt answers, then checks the
 * message boxes, prompts, profile files and window state that result. Each test writes the default
 * profiles and selects a slot through chosen(). It then queues answers in sv().promptAnswers
 * before clicking rename or change-password, and compares the boxes and prompts sv() recorded with
 * the expected results. The expected files start as a programFiles() copy taken before the click,
 * with only the files the operation should rewrite overridden. The helpers read the lists each
 * click appends to, so they are only meaningful after the click.
 */
#include "support/gametest.h"
#include "support/login.h"

#include "common/registry.h"
#include "profiles/frmcontrol.h"
#include "profiles/userprofile.h"

#include <QDir>
#include <QFocusEvent>
#include <QMap>

#include <optional>

// Renaming a player and changing a password in the login window's maintenance area.
class MaintenanceTest : public GameTest
{
    Q_OBJECT

    static frmcontrol *chosen(int slot)
    {
        // Rows are zero-based, so slot 3 selects row 2 before Command9 is clicked; the same window
        // is returned for the test to keep driving.
        frmcontrol *w = form<frmcontrol>();
        w->combo1->setCurrentRow(slot - 1);
        w->Command9->click();
        return w;
    }

    // The prompts asked so far, as "text | title".
    QStringList promptsAsked() const
    {
        QStringList asked;
        // Joining text and title lets one comparison check both, in asking order, for example
        // "Enter Password | Enter Your Password".
        for (const auto &p : sv().prompts)
            asked << p.text + QStringLiteral(" | ") + p.title;
        return asked;
    }

    // Every box raised by these operations must have no icon and the program's fixed title; an
    // empty box list passes without checking anything.
    void verifyPlainBoxes() const
    {
        for (const auto &box : sv().boxes) {
            QCOMPARE(box.icon, MsgIcon::None);
            QCOMPARE(box.title, QStringLiteral("Stallix6"));
        }
    }

    // Any operation other than "rename" clicks Command7, so the data rows' "password" reaches the
    // change-password button.
    static void press(frmcontrol *w, const QString &operation)
    {
        (operation == QLatin1String("rename") ? w->Command5 : w->Command7)->click();
    }

private slots:
    void moreShowsMaintenance()
    {
        writeDefaultProfiles();
        frmcontrol *w = chosen(1);
        showForm(w);
        // The collapsed height is the reference: More must add exactly 100 pixels, and Less must
        // restore this value.
        const int small = w->height();
        // The tooltips are checked while the maintenance area is still collapsed.
        QCOMPARE(w->Command5->toolTip(), QStringLiteral("To rename user first select user name"));
        QCOMPARE(w->Command7->toolTip(),
                 QStringLiteral("To change user password  first select user name"));

        w->Command8->click();
        QCOMPARE(w->Command8->text(), QStringLiteral("Less <<"));
        QCOMPARE(w->height(), small + 100);
        for (QWidget *shown :
             {static_cast<QWidget *>(w->Label1), static_cast<QWidget *>(w->Command5),
              static_cast<QWidget *>(w->Command7)}) {
            // Maps each newly shown control's top-left corner into window coordinates, so the
            // check fails if the extra height does not fully contain it; the object name labels
            // the failure.
            const QRect area(shown->mapTo(w, QPoint(0, 0)), shown->size());
            QVERIFY2(w->rect().contains(area), qPrintable(shown->objectName()));
        }

        w->Command8->click();
        QCOMPARE(w->Command8->text(), QStringLiteral("More >>"));
        QCOMPARE(w->height(), small);
    }

    // Slot 2's password was read by Play before slot 3 is chosen, so a check against the
    // password the window last held would let "two" in.
    void currentPasswordGuards_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QByteArray>("file"); // "missing": no password file
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("outcome"); // the one box shown
        const QString renamed = QStringLiteral("User 3 As Been Renamed Neo");
        const QString changed = QStringLiteral("Your Password As Been Changed");
        const QString renameRefused =
            QStringLiteral("Incorrect Password, Please Check And Try Again");
        const QString changeRefused = QStringLiteral("Password Is Incorrect");

        // Only rows whose outcome holds the accepted phrasing expect files to change. "secret key"
        // differs from the stored line only in case and is refused, so the comparison is
        // case-sensitive.
        QTest::newRow("rename, exact")
            << "rename" << QByteArray("Secret Key\r\n") << "Secret Key" << renamed;
        QTest::newRow("rename, other case")
            << "rename" << QByteArray("Secret Key\r\n") << "secret key" << renameRefused;
        // With two stored lines only the last, "second", is the password, so answering "first" is
        // refused.
        QTest::newRow("rename, last line counts")
            << "rename" << QByteArray("first\r\nsecond\r\n") << "first" << renameRefused;
        // A stored empty line matches the empty answer that Cancel gives, so the rename goes
        // ahead.
        QTest::newRow("rename, empty line and Cancel")
            << "rename" << QByteArray("\r\n") << "" << renamed;
        // A missing password file counts as holding the default 2864, and the expected map below
        // records that the file is created holding it.
        QTest::newRow("rename, missing file takes the default")
            << "rename" << QByteArray("missing") << "2864" << renamed;
        QTest::newRow("password, exact")
            << "password" << QByteArray("Secret Key\r\n") << "Secret Key" << changed;
        // A trailing blank in the answer is not trimmed away, so it no longer matches.
        QTest::newRow("password, extra blank")
            << "password" << QByteArray("Secret Key\r\n") << "Secret Key " << changeRefused;
        // An empty file with no line at all behaves like an empty password and accepts the empty
        // answer.
        QTest::newRow("password, no line at all") << "password" << QByteArray() << "" << changed;
        // "two" is slot 2's password, still held in txtPass; its refusal shows the check reads
        // slot 3's default rather than the window's last password.
        QTest::newRow("password, missing file, another slot's password")
            << "password" << QByteArray("missing") << "two" << changeRefused;
    }

    void currentPasswordGuards()
    {
        QFETCH(QString, operation);
        QFETCH(QByteArray, file);
        QFETCH(QString, answer);
        QFETCH(QString, outcome);
        writeDefaultProfiles();
        // Slot 2 gets a distinct password so that a check against stale window state would be
        // detectable.
        put(UserProfile::file(2, UserProfile::Password), "two\r\n");
        const QString passwordFile = UserProfile::file(3, UserProfile::Password);
        // The "missing" sentinel deletes the file; any other bytes are written verbatim, including
        // an empty array for a file with no line.
        if (file == "missing")
            remove(passwordFile);
        else
            put(passwordFile, file);
        frmcontrol *w = chosen(2);
        // Play on slot 2 loads its password into txtPass, which the next line confirms.
        w->Command6->click();
        QCOMPARE(w->txtPass->text(), QStringLiteral("two"));
        // Slot 3 (row 2) is chosen without pressing Play, so txtPass still holds slot 2's "two".
        w->combo1->setCurrentRow(2);
        w->Command9->click();

        const bool rename = operation == QLatin1String("rename");
        // Both success messages contain "As Been" and neither refusal does, so the outcome text
        // alone decides acceptance.
        const bool accepted = outcome.contains(QLatin1String("As Been"));
        // The expectation starts from the files as they are now; only the files the operation
        // writes are overridden.
        auto expected = programFiles();
        if (file == "missing")
            expected.insert(path(passwordFile), "2864\r\n");
        if (accepted && rename)
            expected.insert(path(UserProfile::file(3, UserProfile::Name)), "Neo\r\n");
        if (accepted && !rename)
            expected.insert(path(passwordFile), "New\r\n");
        // The current password is always asked first; a refused row queues only that answer, while
        // accepted rows add the new name, or the new password twice.
        sv().promptAnswers << answer;
        if (accepted && rename)
            sv().promptAnswers << QStringLiteral("Neo");
        if (accepted && !rename)
            sv().promptAnswers << QStringLiteral("New") << QStringLiteral("New");

        press(w, operation);
        QCOMPARE(sv().boxTexts(), QStringList{outcome});
        verifyPlainBoxes();
        // Whatever the operation, the first question is the password prompt.
        QCOMPARE(promptsAsked().first(), QStringLiteral("Enter Password | Enter Your Password"));
        QCOMPARE(programFiles(), expected);
        // Option3 is slot 3's button: it shows the new name only after an accepted rename and
        // keeps the default name otherwise.
        QCOMPARE(w->Option3->text(),
                 accepted && rename ? QStringLiteral("Neo") : QStringLiteral("user3"));
    }

    void renameWritesAllNames_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("promptUp"); // Play pressed first: the password prompt is shown
        QTest::newRow("slot 1") << 1 << "Ann Lee" << false;
        // An empty answer is written and shown as the empty name, so the box text ends in "Renamed
        // " followed by nothing.
        QTest::newRow("slot 3, Cancel gives the empty name") << 3 << "" << false;
        // Pressing Play first leaves the password prompt visible, so the test can check that
        // renaming does not close it.
        QTest::newRow("slot 5 with the password prompt up") << 5 << "Eve" << true;
    }

    void renameWritesAllNames()
    {
        QFETCH(int, slot);
        QFETCH(QString, name);
        QFETCH(bool, promptUp);
        writeDefaultProfiles();
        frmcontrol *w = chosen(slot);
        if (promptUp)
            w->Command6->click();
        // 2864 is every slot's password after writeDefaultProfiles, followed by the new name.
        sv().promptAnswers << QStringLiteral("2864") << name;

        w->Command5->click();
        QCOMPARE(promptsAsked(), (QStringList{"Enter Password | Enter Your Password",
                                              "Enter New Name | Stallix6"}));
        // For slot 1 and "Ann Lee" this gives "User 1 As Been Renamed Ann Lee".
        QCOMPARE(sv().boxTexts(),
                 QStringList{QStringLiteral("User %1 As Been Renamed ").arg(slot) + name});
        verifyPlainBoxes();
        // The default names, with only slot 1 capitalised; the renamed slot's entry is replaced
        // and the others must stay unchanged.
        QStringList names{"User 1", "user2", "user3", "user4", "user5"};
        names[slot - 1] = name;
        QCOMPARE(loginRows(w), names);
        // For each of the five slots, the radio button text and the name file (value plus CRLF)
        // are both checked, so a write to the wrong slot is caught.
        for (int k = 1; k <= 5; ++k) {
            QCOMPARE(w->slotOption(k)->text(), names[k - 1]);
            QCOMPARE(bytes(UserProfile::file(k, UserProfile::Name)),
                     names[k - 1].toUtf8() + "\r\n");
        }
        // The renamed row is still the chosen one, not a new choice.
        QCOMPARE(w->combo1->currentRow(), slot - 1);
        QVERIFY(w->combo1->item(slot - 1)->isSelected());
        // Both Play and More stay usable after a rename.
        QVERIFY(w->Command6->isEnabled() && w->Command8->isEnabled());
        // The password prompt Text11 stays visible only if Play had opened it; a rename neither
        // opens nor closes it.
        QCOMPARE(w->Text11->isVisibleTo(w), promptUp);
        // The ticked slot is still the renamed one.
        QCOMPARE(w->tickedSlot(), slot);
    }

    void changePassword_data()
    {
        QTest::addColumn<QString>("fresh");
        QTest::addColumn<QString>("confirmed");
        QTest::addColumn<QString>("outcome");
        QTest::newRow("changed") << "Nile"
                                 << "Nile"
                                 << "Your Password As Been Changed";
        // An empty new password, confirmed as empty, is accepted and written as a bare CRLF.
        QTest::newRow("emptied") << ""
                                 << ""
                                 << "Your Password As Been Changed";
        // The confirmation is compared case-sensitively, so "nile" does not match "Nile".
        QTest::newRow("confirmation in another case") << "Nile"
                                                      << "nile"
                                                      << "The New Passwords Do Not Match";
    }

    void changePassword()
    {
        QFETCH(QString, fresh);
        QFETCH(QString, confirmed);
        QFETCH(QString, outcome);
        writeDefaultProfiles();
        frmcontrol *w = chosen(4);
        auto expected = programFiles();
        // The password is changed exactly when the two answers are equal, which matches the data
        // rows.
        const bool changed = fresh == confirmed;
        if (changed)
            expected.insert(path(UserProfile::file(4, UserProfile::Password)),
                            fresh.toUtf8() + "\r\n");
        sv().promptAnswers << QStringLiteral("2864") << fresh << confirmed;

        w->Command7->click();
        // All three questions are asked even when the confirmation then fails to match.
        QCOMPARE(promptsAsked(),
                 (QStringList{"Enter Password | Enter Your Password",
                              "Enter New Password | Enter Your New Password",
                              "Re-Enter New Password | Re-Enter Your New Password"}));
        QCOMPARE(sv().boxTexts(), QStringList{outcome});
        verifyPlainBoxes();
        QCOMPARE(programFiles(), expected);
        // On success txtPass holds the new password; otherwise it keeps the verified current
        // password 2864.
        QCOMPARE(w->txtPass->text(), changed ? fresh : QStringLiteral("2864"));
    }

    // A file that is there but cannot be read (a folder here) refuses before any question
    // and is never written over; a set that cannot be written keeps the old name everywhere.
    void unreadableOrUnwritable_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("unreadable"); // a folder in its place before the window loads
        QTest::addColumn<bool>("fullDisk");      // while the operation runs
        QTest::addColumn<int>("prompts");
        QTest::addColumn<QString>("box");       // empty: one critical box naming the file or folder
        QTest::addColumn<QString>("shownName"); // slot 2's
        const QString none;
        // The slot's own name file being unreadable stops the rename before any question.
        QTest::newRow("rename, own name file unreadable")
            << "rename" << UserProfile::file(2, UserProfile::Name) << false << 0 << none << "user2";
        // An unreadable name file of another slot does not matter: both questions are asked, and
        // only slot 2's name file is rewritten.
        QTest::newRow("rename, another slot's name file unreadable")
            << "rename" << UserProfile::file(4, UserProfile::Name) << false << 2
            << "User 2 As Been Renamed Neo"
            << "Neo";
        QTest::newRow("rename, password file unreadable")
            << "rename" << UserProfile::file(2, UserProfile::Password) << false << 0 << none
            << "user2";
        QTest::newRow("password, password file unreadable")
            << "password" << UserProfile::file(2, UserProfile::Password) << false << 0 << none
            << "user2";
        // On a full disk the rename still asks its two questions and then fails with a critical
        // box; slot 2 keeps "user2".
        QTest::newRow("rename, full disk") << "rename" << none << true << 2 << none << "user2";
        // A password change asks all three questions before the write fails.
        QTest::newRow("password, full disk") << "password" << none << true << 3 << none << "user2";
    }

    void unreadableOrUnwritable()
    {
        QFETCH(QString, operation);
        QFETCH(QString, unreadable);
        QFETCH(bool, fullDisk);
        QFETCH(int, prompts);
        QFETCH(QString, box);
        QFETCH(QString, shownName);
        writeDefaultProfiles();
        // The file is replaced by a folder of the same path before chosen() loads the window.
        if (!unreadable.isEmpty()) {
            remove(unreadable);
            QVERIFY(QDir().mkpath(path(unreadable)));
        }
        frmcontrol *w = chosen(2);
        auto expected = programFiles();
        // Only a row that names a success box expects slot 2's name file to be rewritten.
        if (!box.isEmpty())
            expected.insert(path(UserProfile::file(2, UserProfile::Name)), "Neo\r\n");
        // Three answers cover the longest run of questions; answers left unused are dropped right
        // after the press.
        sv().promptAnswers << QStringLiteral("2864") << QStringLiteral("Neo")
                           << QStringLiteral("Neo");
        {
            // When a FullDisk is made, it lives only until the closing brace, so the disk is full
            // just while the operation runs.
            std::optional<FullDisk> full;
            if (fullDisk)
                full.emplace();
            press(w, operation);
        }
        sv().promptAnswers.clear();

        QCOMPARE(sv().prompts.size(), prompts);
        QCOMPARE(sv().boxes.size(), 1);
        if (box.isEmpty()) {
            QCOMPARE(sv().boxes[0].icon, MsgIcon::Critical);
            // Full-disk rows have no unreadable path, so the box must name the data folder
            // instead, shown with the platform's native separators.
            const QString named = QDir::toNativeSeparators(
                path(unreadable.isEmpty() ? QStringLiteral("\\data") : unreadable));
            QVERIFY2(sv().boxes[0].text.contains(named), qPrintable(sv().boxes[0].text));
        } else {
            QCOMPARE(sv().boxTexts(), QStringList{box});
        }
        QCOMPARE(programFiles(), expected);
        // txtPass holds 2864 only if the password prompt was answered; a refusal before any
        // question leaves it empty.
        QCOMPARE(w->txtPass->text(), prompts > 0 ? QStringLiteral("2864") : QString());
        QCOMPARE(w->Option2->text(), shownName);
        // Row index 1 of the login list is slot 2.
        QCOMPARE(loginRows(w)[1], shownName);
        QVERIFY(w->Command6->isEnabled() && w->Command8->isEnabled());
    }

    void slotButtonsShadeWithFocus()
    {
        writeDefaultProfiles();
        frmcontrol *w = form<frmcontrol>();
        // The shade expected at rest, the shade expected under focus, and later the text colour
        // each option keeps.
        const QColor rest(224, 224, 224);
        const QColor focused(192, 192, 192);
        const auto shadeOf = [](const QRadioButton *o) {
            return o->palette().color(QPalette::Window);
        };
        for (int k = 1; k <= 5; ++k) {
            QRadioButton *option = w->slotOption(k);
            QCOMPARE(shadeOf(option), rest);
            // Focus events are sent straight to each option, so each one's shading is tested
            // without moving real focus.
            QFocusEvent in(QEvent::FocusIn);
            QCoreApplication::sendEvent(option, &in);
            QCOMPARE(shadeOf(option), focused);
            QFocusEvent out(QEvent::FocusOut);
            QCoreApplication::sendEvent(option, &out);
            QCOMPARE(shadeOf(option), rest);
            QCOMPARE(option->palette().color(QPalette::WindowText), QColor(64, 64, 64));
        }
        // A click and a double-click must both leave the clicked option in the focused shade.
        w->Option1->click();
        QCOMPARE(shadeOf(w->Option1), focused);
        QTest::mouseDClick(w->Option2, Qt::LeftButton);
        QCOMPARE(shadeOf(w->Option2), focused);
    }
};

// Generates main, which runs each private slot as a test, once for every row of its _data
// function.
QTEST_MAIN(MaintenanceTest)
#include "tst_maintenance.moc"
