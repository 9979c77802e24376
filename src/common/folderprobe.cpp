#include "folderprobe.h"

#include "withindeadline.h"

#include <QDir>
#include <QFile>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// "/", "/home", "/home/dora", ... "/home/dora/set": the folders the tree builds a node for, one
// by one, when it opens the last. The tree splits the same absolute path, so the same folders
// are asked.
std::vector<std::string> foldersOnTheWay(const QString &folder)
{
    const QString absolute = QDir(folder).absolutePath();
    std::vector<std::string> folders{"/"};
    QString path;
    for (const QString &element : absolute.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        path += QLatin1Char('/') + element;
        folders.push_back(QFile::encodeName(path).toStdString());
    }
    return folders;
}

// What the tree asks of each folder it adds: whether it exists, whether it is a link, and for a
// link, the folder it leads to.
bool answers(const std::string &folder)
{
    struct stat status;
    if (::stat(folder.c_str(), &status) != 0 || ::lstat(folder.c_str(), &status) != 0)
        return false;
    if (!S_ISLNK(status.st_mode))
        return true;
    const std::unique_ptr<char, decltype(&std::free)> target(::realpath(folder.c_str(), nullptr),
                                                             &std::free);
    return target && ::stat(target.get(), &status) == 0;
}

} // namespace

std::optional<bool> folderReadable(const QString &folder, const FolderProbe &probe)
{
    // No name is no folder, not the current one.
    if (folder.isEmpty())
        return false;
    return withinDeadline(std::chrono::milliseconds(probe.waitMs),
                          [folders = foldersOnTheWay(folder), asking = probe.asking] {
                              if (asking)
                                  asking();
                              for (const std::string &each : folders) {
                                  if (!answers(each))
                                      return false;
                              }
                              return ::access(folders.back().c_str(), R_OK) == 0;
                          });
}
