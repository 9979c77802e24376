#pragma once

#include <QString>

#include <functional>
#include <optional>

// Asks whether a folder can be read before the window thread touches it: a network or
// user-space volume that has stopped answering holds whoever asks it, for good.
struct FolderProbe
{
    int waitMs = 1500;
    // Runs on the asking thread just before it asks. A hook that never returns stands in for a
    // volume that never answers.
    std::function<void()> asking;
};

// Whether `folder` can be read, asked on a thread of its own; nothing when no answer came within
// the wait. A thread given up on ends by itself, and its answer is dropped.
//
// The question is what the folder tree asks next on the window thread when it opens the folder:
// the status of the folder and of each folder on the way to it from "/" (both through a link
// and of the link itself, and for a link, the folder it leads to), then whether it can be read.
// Asking access() alone would not do: a user-space volume without an access check of its own
// has the kernel answer every access() at once, even after the volume died.
std::optional<bool> folderReadable(const QString &folder, const FolderProbe &probe = {});
