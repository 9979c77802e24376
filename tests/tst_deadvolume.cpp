#include "support/gametest.h"
#include "support/login.h"

#include "common/registry.h"
#include "mainwindow/form2.h"
#include "profiles/form7.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

#include <csignal>
#include <sched.h>
#include <spawn.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

// The volume's server, where it was built.
#ifdef STALLIX_SILENTFS
const char *const Server = STALLIX_SILENTFS;
#else
const char *const Server = "";
#endif

// Why the suite cannot mount volumes of its own; empty when it can.
QString g_cannotMount;

// Moves the process into a mount namespace of its own, whose mounts no other process sees and
// which goes with the suite. Only a process without threads may leave the shared one, so main()
// calls it before the application starts any.
QString mountsOfItsOwn()
{
    if (::geteuid() != 0)
        return QStringLiteral("mounting a user-space volume needs root");
    if (::access("/dev/fuse", R_OK | W_OK) != 0)
        return QStringLiteral("there is no /dev/fuse");
    if (*Server == 0)
        return QStringLiteral("the volume's server was not built: pkg-config found no fuse3");
    if (::access(Server, X_OK) != 0)
        return QStringLiteral("the volume's server is missing: ") + QFile::decodeName(Server);
    if (::unshare(CLONE_NEWNS) != 0
        || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return QStringLiteral("no mount namespace of its own: ")
               + QString::fromLocal8Bit(std::strerror(errno));
    return QString();
}

// A user-space volume with one subfolder, "sub", served by a process of the suite's own on one
// thread. It has no access check of its own, and the kernel caches nothing of it. After
// stopAnswering() it answers nothing, and its server ends 20 s later: that aborts the volume, so
// that whatever waits on it fails instead of waiting for good.
class SilentVolume
{
public:
    explicit SilentVolume(const QString &folder) : m_root(folder + QStringLiteral("/volume"))
    {
        QDir().mkpath(m_root);
        const QByteArray root = QFile::encodeName(m_root);
        char *argv[] = {const_cast<char *>(Server), const_cast<char *>(root.data()), nullptr};
        if (::posix_spawn(&m_server, Server, nullptr, nullptr, argv, environ) != 0)
            m_server = 0;
    }
    ~SilentVolume() { kill(); }
    Q_DISABLE_COPY_MOVE(SilentVolume)

    QString root() const { return m_root; }

    // Waits until the volume is in the mount table, which asks the volume nothing.
    bool mounted() const
    {
        const QByteArray entry = ' ' + QFile::encodeName(m_root) + ' ';
        for (int tries = 0; tries < 200 && m_server > 0; ++tries) {
            QFile table(QStringLiteral("/proc/self/mounts"));
            if (table.open(QIODevice::ReadOnly) && table.readAll().contains(entry))
                return true;
            if (::waitpid(m_server, nullptr, WNOHANG) != 0)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }

    void stopAnswering() const { ::kill(m_server, SIGUSR1); }

    // Still there, still answering nothing: whoever asked it since has not waited it out.
    bool stillSilent() const { return m_server > 0 && ::waitpid(m_server, nullptr, WNOHANG) == 0; }

    // Ends the server and takes the volume away; whatever waited on it fails at once.
    void kill()
    {
        if (m_server > 0) {
            ::kill(m_server, SIGKILL);
            ::waitpid(m_server, nullptr, 0);
            m_server = 0;
            ::umount2(QFile::encodeName(m_root).constData(), MNT_DETACH);
        }
    }

private:
    QString m_root;
    pid_t m_server = 0;
};

} // namespace

// The backup window and a user-space volume that stopped answering: a real one, mounted by
// the suite.
class TestDeadVolume : public GameTest
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (!g_cannotMount.isEmpty())
            QSKIP(qPrintable(g_cannotMount));
    }

    // The volume died after the kernel learned that it has no access check, so access() still
    // says "readable" at once: the window comes back at once all the same, the tree where it
    // was, and nothing is said. Back Up and Restore on the dead folder come back at once too,
    // with the report of a folder that cannot be written to or of a backup that is not there,
    // and leave the profile as it was.
    void deadVolumeNeverHoldsTheWindow_data()
    {
        QTest::addColumn<QString>("way");    // "drive": chosen in the drive list; "current": the
                                             // current folder as the window opens; "choose":
                                             // opened in the open window's tree
        QTest::addColumn<QString>("folder"); // "volume" is the mount point, "link" a link to it
        QTest::addColumn<QString>("press");  // the button pressed then, "" for none
        const auto row = [](const char *name, const char *way, const char *folder,
                            const char *press = "") {
            QTest::newRow(name) << QString(way) << QString(folder) << QString(press);
        };
        row("volume chosen in the drive list", "drive", "volume");
        row("current folder at the volume's root", "current", "volume");
        row("current folder in a subfolder", "current", "volume/sub");
        row("link to the volume opened in the tree", "choose", "link");
        row("back up to the volume's root", "current", "volume", "Back Up Data");
        row("back up to a subfolder", "current", "volume/sub", "Back Up Data");
        row("restore from the volume's root", "current", "volume", "Restore Data");
        row("restore from a subfolder", "current", "volume/sub", "Restore Data");
    }

    void deadVolumeNeverHoldsTheWindow()
    {
        QFETCH(QString, way);
        QFETCH(QString, folder);
        QFETCH(QString, press);
        writeDefaultProfiles();
        Form2 *main = logIn(2);
        QVERIFY(main);
        QTemporaryDir dir;
        SilentVolume volume(dir.path());
        QVERIFY2(volume.mounted(), "the volume's server did not mount the volume");
        const QString home = QDir::currentPath();
        const auto end = qScopeGuard([&] {
            volume.kill();
            QDir::setCurrent(home);
        });
        QVERIFY(QFile::link(volume.root(), dir.filePath(QStringLiteral("link"))));
        const QString path = dir.filePath(folder);
        QCOMPARE(::access(QFile::encodeName(volume.root()).constData(), R_OK), 0);

        // Where the tree stands before: for a window yet to open, nowhere.
        QModelIndex treeRoot;
        QModelIndex current;
        QString location;
        if (way == QLatin1String("current")) {
            QVERIFY(QDir::setCurrent(path));
        } else {
            main->backup->trigger();
            const Form7 *window = loadedForm<Form7>();
            QVERIFY(window);
            treeRoot = window->Dir1->rootIndex();
            current = window->Dir1->currentIndex();
            location = window->Text1->text();
        }
        volume.stopAnswering();
        main->backup->trigger();
        Form7 *window = loadedForm<Form7>();
        QVERIFY(window);
        if (way == QLatin1String("drive")) {
            const int drive = window->Drive1->findData(path);
            QVERIFY(drive >= 0);
            window->Drive1->setCurrentIndex(drive);
            emit window->Drive1->activated(drive);
        } else if (way == QLatin1String("choose")) {
            window->chooseFolder(path);
        }
        QVERIFY2(volume.stillSilent(), "the window waited on the dead volume");
        QCOMPARE(window->Dir1->rootIndex(), treeRoot);
        QCOMPARE(window->Dir1->currentIndex(), current);
        QCOMPARE(window->Text1->text(), location);
        QVERIFY(sv().boxes.isEmpty());
        if (press.isEmpty())
            return;

        // Nothing was chosen: the buttons act on the current folder, on the dead volume.
        QCOMPARE(window->folderPath(), path);
        const auto before = programFiles();
        QPushButton *button =
            press == QLatin1String("Back Up Data") ? window->cmdbackup : window->cmdrestore;
        QCOMPARE(button->text(), press);
        button->click();
        QVERIFY2(volume.stillSilent(), "the button waited on the dead volume");
        if (button == window->cmdbackup) {
            QCOMPARE(sv().boxes.size(), 2);
            QCOMPARE(sv().boxes[0].text, QStringLiteral("Backing Up data for: user2"));
            QCOMPARE(sv().boxes[1].icon, MsgIcon::Critical);
            QVERIFY2(sv().boxes[1].text.contains(QDir::toNativeSeparators(path)),
                     qPrintable(sv().boxes[1].text));
        } else {
            QCOMPARE(sv().boxTexts(), QStringList{QStringLiteral("Backed Up Data Not Found")});
            QCOMPARE(sv().boxes[0].icon, MsgIcon::Critical);
        }
        QVERIFY(sv().unexpected.isEmpty());
        QCOMPARE(sv().programEnds, 0);
        QCOMPARE(programFiles(), before);
    }
};

// The exit code of a run skipped whole, which CTest reports as skipped (tests/CMakeLists.txt),
// not passed.
constexpr int SkippedWhole = 77;

int main(int argc, char *argv[])
{
    g_cannotMount = mountsOfItsOwn();
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestDeadVolume test;
    const int failed = QTest::qExec(&test, argc, argv);
    return failed == 0 && !g_cannotMount.isEmpty() ? SkippedWhole : failed;
}

#include "tst_deadvolume.moc"
