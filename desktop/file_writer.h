// SPDX-License-Identifier: MIT
// Every file the program writes, written one way: the pictures of `shot`, the recording of
// `--record` and any other bytes a caller has. One policy, by what the name is now:
// - nothing there: a new file, with the mode the user's mask gives;
// - a regular file: replaced by a new one that has its mode, owner and group, so that it is
//   never seen half written; where no new file can stand there with its owner and group (a
//   folder the user may not write, a file of someone else's that the user may write), it is
//   written over in place instead. A file whose mode marks it read-only is refused, even
//   to the superuser;
// - a device (/dev/null) or a pipe (FIFO) that a program reads: written in place, also when
//   named through a symbolic link (/dev/stdout). A pipe nobody reads is refused, not waited on;
// - a symbolic link to anything else, a socket, a folder: refused, changing nothing.
// Names are bytes, passed to the system as given: any byte but NUL, each part up to the
// system's limit (255 bytes), the temporary name beside the file being short whatever the
// name's length.
// Not Qt's QSaveFile: a recording is written line by line and must be at its name, whole up
// to its last line, while the game runs and when it is killed, where QSaveFile shows nothing
// until it commits, and keeps nothing of it when a write fails (a full disk); nor does it
// keep the old file's owner and group, or refuse a symbolic link to a regular file.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace desktop {

struct WriteTarget;

// Writes every byte to the descriptor, through interruptions and short writes: 0, or the
// errno of the failure. The one loop through which the programs write their files, and the
// script tool its standard output, whose every lost byte it reports. The game's few lines on
// its standard streams go through C's stdio instead (app/stdio_stream.h says why).
int writeAll(int fd, std::string_view bytes);

// From now on a write past the file size limit (`ulimit -f`) or into a pipe that nobody reads
// any more fails with its error, which the writer reports, instead of ending the program by
// SIGXFSZ or SIGPIPE. Call it at the start of a program that writes files.
void letWritesFail();

class FileWriter {
  public:
    // Ready to write the file at `path`; nothing at the path changes until `place`. Null,
    // with the reason in `why`, when the policy or the system refuses it.
    static std::unique_ptr<FileWriter> open(const std::string& path, std::string& why);
    // A writer never placed leaves nothing behind and the path as it was.
    ~FileWriter();
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;

    // Appends the bytes. A file keeps nothing of a write that fails (a full disk, the size
    // limit): it ends where the previous write ended. False, with the reason in `why`.
    bool write(std::string_view bytes, std::string& why);

    // The file takes its name with everything written so far; what is written after goes
    // straight into it. False, with the reason in `why`, and the path as it was.
    bool place(std::string& why);

  private:
    explicit FileWriter(std::unique_ptr<WriteTarget> target);
    bool writeNow(std::string_view bytes, std::string& why);

    std::unique_ptr<WriteTarget> target_;
};

// The file at `path` holding `bytes` and nothing else, by the policy above: an empty text,
// or why it could not be written (a file replaced is then as it was).
std::string writeWholeFile(const std::string& path, std::string_view bytes);

} // namespace desktop
