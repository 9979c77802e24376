/*
 * Test fixture giving each test a fresh temporary folder with a game tree and a drive_c tree, with
 * ScriptedServices rooted in them. init must run before any helper and cleanup after, since the
 * helpers build paths from m_dir. Path helpers map game-style backslash paths onto files under the
 * game folder for writing, reading and removing fixtures. Cleanup unloads forms, runs deferred
 * deletes, drops the services and the folder, then fails the test if the services logged
 * unexpected calls. FullDisk lowers the file-size limit for its lifetime so that writes fail.
 */
#include "gametest.h"

#include "common/globals.h"
#include "common/registry.h"
#include "common/valuefile.h"
#include "profiles/userprofile.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <csignal>
#include <sys/resource.h>

QString GameTest::programFolder() const
{
    return m_dir->path() + QStringLiteral("/game");
}

QString GameTest::driveCFolder() const
{
    return m_dir->path() + QStringLiteral("/prefix/drive_c");
}

// Backslashes become slashes and a leading slash is ensured, e.g. "data\\x.hor" maps to
// "<tmp>/game/data/x.hor".
QString GameTest::path(const QString &gamePath) const
{
    QString relative = gamePath;
    relative.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!relative.startsWith(QLatin1Char('/')))
        relative.prepend(QLatin1Char('/'));
    return programFolder() + relative;
}

QString GameTest::cPath(const QString &windowsPath) const
{
    // The first two characters, the drive letter and colon, are dropped, so any drive maps to
    // drive_c, e.g. "C:\\a\\b.ini" maps to "<tmp>/prefix/drive_c/a/b.ini".
    QString relative = windowsPath.mid(2);
    relative.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!relative.startsWith(QLatin1Char('/')))
        relative.prepend(QLatin1Char('/'));
    return driveCFolder() + relative;
}

QByteArray GameTest::bytes(const QString &gamePath) const
{
    // A FIFO or a device would never end: only regular files have bytes here.
    if (!QFileInfo(path(gamePath)).isFile())
        return QByteArray();
    QFile file(path(gamePath));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QMap<QString, QByteArray> GameTest::programFiles() const
{
    QMap<QString, QByteArray> files;
    QDirIterator it(programFolder(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        // Keys are full paths; the remainder after the program folder starts with "/", so path()
        // maps it back to the same file.
        files.insert(file, bytes(file.mid(programFolder().size())));
    }
    return files;
}

void GameTest::put(const QString &gamePath, const QByteArray &content) const
{
    const QString target = path(gamePath);
    QDir().mkpath(QFileInfo(target).absolutePath());
    QFile file(target);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write fixture file %s", qPrintable(target));
    file.write(content);
}

bool GameTest::exists(const QString &gamePath) const
{
    return QFileInfo::exists(path(gamePath));
}

void GameTest::remove(const QString &gamePath) const
{
    QFile::remove(path(gamePath));
}

QString GameTest::value(const QString &gamePath) const
{
    // The target starts as "<missing>" and is returned as whatever ValueFile::read leaves in it.
    QString target = QStringLiteral("<missing>");
    ValueFile::read(path(gamePath), target);
    return target;
}

void GameTest::writeDefaultProfiles(const QString &country) const
{
    // Writes every suffix for each of slots 1 to 5, each value followed by CRLF.
    for (int slot = 1; slot <= 5; ++slot) {
        for (const QString &suffix : UserProfile::allSuffixes())
            put(UserProfile::file(slot, suffix),
                UserProfile::defaultValue(slot, suffix).toUtf8() + "\r\n");
    }
    put(QStringLiteral("\\data\\horcountry.hor"), country.toUtf8() + "\r\n");
    put(QStringLiteral("\\data\\hwiz04.dll"), "0\r\n");
}

void GameTest::flushDeletes()
{
    // Runs queued deleteLater deletions now, since a test without a running event loop would not
    // process them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void GameTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    for (const char *sub : {"/game/data", "/game/hall", "/game/whats", "/prefix/drive_c"})
        QDir().mkpath(m_dir->path() + QLatin1String(sub));
    auto scripted = std::make_unique<ScriptedServices>(programFolder(), driveCFolder());
    m_services = scripted.get();
    installServices(std::move(scripted));
    UserSlot = 0;
    PendingUrl.clear();
}

void GameTest::cleanup()
{
    // Copied before the services are uninstalled, because m_services points into the installed
    // object.
    const QStringList unforeseen = m_services->unexpected;
    unloadAll();
    flushDeletes();
    installServices(nullptr);
    m_services = nullptr;
    m_dir.reset();
    // Checked last so the teardown above completes even when this fails.
    QVERIFY2(unforeseen.isEmpty(), qPrintable(unforeseen.join(QStringLiteral(" | "))));
}

FullDisk::FullDisk(unsigned long bytes)
{
    struct rlimit limit
    {
    };
    ::getrlimit(RLIMIT_FSIZE, &limit);
    m_before = limit.rlim_cur;
    // Ignoring SIGXFSZ makes a write past the limit fail with EFBIG instead of killing the test
    // process; the old handler is kept for the destructor.
    m_handler = std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit changes; a value above the hard limit makes setrlimit fail and the run
    // abort.
    limit.rlim_cur = bytes;
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
        qFatal("cannot limit the file size");
}

FullDisk::~FullDisk()
{
    struct rlimit limit
    {
    };
    ::getrlimit(RLIMIT_FSIZE, &limit);
    // The soft limit goes back before the signal handler, so SIGXFSZ stays ignored while the limit
    // is still low.
    limit.rlim_cur = m_before;
    ::setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, m_handler);
}
