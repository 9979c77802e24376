/* A user-space volume that answers until it is told to stop, then never again: what a network
 * mount whose server went away looks like to the programs that use it.
 *
 *   stallix-silentfs <mount point>
 *
 * It serves a root folder with one subfolder, "sub", on one thread, and has no access check of
 * its own, like most user-space volumes: the kernel answers every later access() itself. After
 * SIGUSR1 it answers nothing: every request from then on waits, until the server ends 20 s
 * later (or is killed), which aborts the volume's connection and fails whatever still waits, so
 * that a program that waited on it fails a test instead of hanging it. Nothing is cached by the
 * kernel, so every status the kernel gives comes from the server. */
#define FUSE_USE_VERSION 31

#include <fuse.h>

#include <errno.h>
#include <signal.h>
#include <stdio.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

static void stopAnswering(int signal)
{
    (void)signal;
    /* The server has one thread: holding it here holds every request. */
    sleep(20);
    _exit(0);
}

static void *init(struct fuse_conn_info *conn, struct fuse_config *cfg)
{
    (void)conn;
    cfg->entry_timeout = 0;
    cfg->attr_timeout = 0;
    cfg->negative_timeout = 0;
    return NULL;
}

static int statusOf(const char *path, struct stat *st, struct fuse_file_info *fi)
{
    (void)fi;
    memset(st, 0, sizeof *st);
    if (strcmp(path, "/") != 0 && strcmp(path, "/sub") != 0)
        return -ENOENT;
    st->st_mode = S_IFDIR | 0755;
    st->st_nlink = 2;
    return 0;
}

static int list(const char *path, void *buffer, fuse_fill_dir_t fill, off_t offset,
                   struct fuse_file_info *fi, enum fuse_readdir_flags flags)
{
    (void)offset;
    (void)fi;
    (void)flags;
    if (strcmp(path, "/") == 0) {
        fill(buffer, ".", NULL, 0, 0);
        fill(buffer, "..", NULL, 0, 0);
        fill(buffer, "sub", NULL, 0, 0);
    } else if (strcmp(path, "/sub") == 0) {
        fill(buffer, ".", NULL, 0, 0);
        fill(buffer, "..", NULL, 0, 0);
    } else {
        return -ENOENT;
    }
    return 0;
}

static int noAccessCheck(const char *path, int mask)
{
    (void)path;
    (void)mask;
    return -ENOSYS;
}

static const struct fuse_operations operations = {
    .getattr = statusOf,
    .readdir = list,
    .access = noAccessCheck,
    .init = init,
};

int main(int argc, char *argv[])
{
    if (argc != 2) {
        fprintf(stderr, "usage: %s <mount point>\n", argv[0]);
        return 2;
    }
    struct sigaction stop;
    memset(&stop, 0, sizeof stop);
    stop.sa_handler = stopAnswering;
    sigemptyset(&stop.sa_mask);
    if (sigaction(SIGUSR1, &stop, NULL) != 0)
        return 1;
    char *args[] = {argv[0], "-f", "-s", argv[1], NULL};
    return fuse_main(4, args, &operations, NULL);
}
