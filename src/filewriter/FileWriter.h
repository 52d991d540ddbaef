#pragma once

// One way to write a named file, for every program that writes one the user
// named: korvane-calc's plot and each of korvane-designer's exports. Plain
// POSIX and the standard library, so that korvane-calc stays free of Qt.
//
// What the name is decides how the bytes are written:
// - the file standard output already is (/dev/stdout, or the name of the
//   file standard output was sent to): written there, as the program's
//   output;
// - a device, a FIFO or a socket (anything that is not a regular file or a
//   folder): opened and written through, as a shell's redirection does, so
//   a FIFO waits for its reader and a device (a printer, /dev/null) is
//   never replaced by a file;
// - a symbolic link: followed, link by link, to the name it finally gives;
//   that name is then treated as below, in its own folder, and the links
//   stay as they are (a dangling link gets its target made). A chain of
//   more than 40 links, or a loop, is an error ("Too many levels of
//   symbolic links");
// - a regular file with one name: a new file is written beside it under a
//   short temporary name (".korvane-" and six letters, so a target name of
//   up to 255 bytes works), given the old file's permission bits, owner and
//   group, synced, and renamed over it: readers see the old content or the
//   new, never a part. Replacing needs room for both at once;
// - a regular file with other hard links, one whose owner or group this
//   process may not give a new file (another user's file that it may
//   write; one it may not write is the error "Permission denied", not
//   taken over), or one in a folder where no new file may be made: written
//   in place, so that every name sees the new content and the owner
//   stays. The room the new content needs is taken first (fallocate) and
//   the part past the old end is written before the rest, so a full disk
//   or a file size limit fails before any old byte is touched and leaves
//   the old content as it was. What remains: a reader during the write can
//   see a mix of old and new, and on a copy-on-write file system (btrfs)
//   even overwriting takes new room, so a full disk there can still leave
//   a mix; a signal that ends the process mid-write leaves a mix too;
// - nothing yet: a new file with the usual permissions (0666 less the
//   umask, or the folder's default ACL), made as above;
// - a folder, an empty name, or a name whose folder is missing or is no
//   folder: an error, and nothing is written.
//
// A failed write never reports success and leaves no file that was not
// there: the temporary file is removed on every failure, and also when the
// process is ended by SIGINT, SIGTERM or SIGHUP during the write (a handler
// is installed for the time of the write only, for each of them that is not
// ignored; it removes the file, puts back what was there before and raises
// the signal again, so the process ends, or its own handler runs, as it
// would have). A process that goes on after such a signal gets the failure
// "Interrupted system call". SIGKILL, or a crash, can still leave a
// ".korvane-" file beside the target. SIGPIPE is ignored while writing, so
// a FIFO whose reader went away is the error "Broken pipe", not the end of
// the process.
//
// The calls may be made from any thread; writes that replace a file are
// made one at a time, since the signal handlers are the process's.

#include <signal.h>

#include <string>
#include <string_view>

namespace korvane::filewriter {

// Ignores SIGPIPE while it lives, and gives the previous disposition back:
// a pipe or FIFO whose reader went away is an error to report (EPIPE), not
// the end of the program. For every writer into a pipe: WriteFile, and the
// companion feeding its plot helper.
class SigpipeIgnored {
public:
    SigpipeIgnored() {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        sigaction(SIGPIPE, &ignore, &previous_);
    }
    ~SigpipeIgnored() { sigaction(SIGPIPE, &previous_, nullptr); }
    SigpipeIgnored(const SigpipeIgnored&) = delete;
    SigpipeIgnored& operator=(const SigpipeIgnored&) = delete;

private:
    struct sigaction previous_ {};
};

// True when `path` names the file standard output already is.
bool IsStandardOutput(const std::string& path);

// What WriteFile would fail on for what `path` names now, before a byte is
// written (a folder, a missing folder, a link loop); empty when nothing
// speaks against it yet. For a caller that has work to do before it has
// the bytes, so that a hopeless name fails first.
std::string CheckTarget(const std::string& path);

// Writes `bytes` to `path` as described above. Returns an empty text on
// success, otherwise one line that says what failed: the system's words for
// the error (as strerror gives them, e.g. "No space left on device"), for
// the caller to put after the name. Never throws but std::bad_alloc.
std::string WriteFile(const std::string& path, std::string_view bytes);

} // namespace korvane::filewriter
