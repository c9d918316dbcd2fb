// SPDX-License-Identifier: MIT
#include "tool_session.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace listening {

// Runs the script tool as a child behind two pipes, one feeding its standard input and one
// draining its output. Commands go out through send, which returns without awaiting a reply; dump
// sends one too, then blocks in readLine until the state block is complete. Bytes read past a line
// wait in pending_ for the next call.
ToolSession::ToolSession(const std::string& tool) {
    int in[2], out[2];
    if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0) {
        throw std::runtime_error("no pipe for the script tool");
    }
    child_ = fork();
    if (child_ == 0) {
        dup2(in[0], STDIN_FILENO);
        dup2(out[1], STDOUT_FILENO);
        execl(tool.c_str(), tool.c_str(), static_cast<char*>(nullptr));
        // _exit leaves alone the exit handlers and stdio buffers that fork copied from the parent.
        _exit(127);
    }
    close(in[0]);
    // While the parent held this end, read could not report end of file after the tool exits.
    close(out[1]);
    toTool_ = in[1];
    fromTool_ = out[0];
    if (child_ < 0) {
        throw std::runtime_error("cannot start the script tool");
    }
}

ToolSession::~ToolSession() {
    close(toTool_); // the end of its script: it ends
    close(fromTool_);
    int status = 0;
    while (waitpid(child_, &status, 0) < 0 && errno == EINTR) {
    }
}

void ToolSession::send(const std::string& line) {
    const std::string text = line + "\n";
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t written = write(toTool_, text.data() + done, text.size() - done);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            throw std::runtime_error("the script tool stopped reading");
        }
        // A pipe may accept only part of the text, so the next write starts after what was taken.
        done += std::size_t(written);
    }
}

std::string ToolSession::readLine() {
    for (;;) {
        // One read may bring half a line or several.
        const std::size_t newline = pending_.find('\n');
        if (newline != std::string::npos) {
            std::string line = pending_.substr(0, newline);
            pending_.erase(0, newline + 1);
            return line;
        }
        char chunk[4096];
        const ssize_t got = read(fromTool_, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            throw std::runtime_error("the script tool stopped");
        }
        pending_.append(chunk, std::size_t(got));
    }
}

StateBlock ToolSession::dump() {
    send("dump");
    StateBlock block;
    // An empty line closes the block.
    for (std::string line = readLine(); !line.empty(); line = readLine()) {
        const std::size_t blank = line.find(' ');
        block[line.substr(0, blank)] = blank == std::string::npos ? "" : line.substr(blank + 1);
    }
    return block;
}

} // namespace listening
