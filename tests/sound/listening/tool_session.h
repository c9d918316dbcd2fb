// SPDX-License-Identifier: MIT
// The script tool as a child process driven line by line through its standard input, its
// state blocks read back from its standard output as they come.
#pragma once

#include <map>
#include <string>
#include <sys/types.h>

namespace listening {

using StateBlock = std::map<std::string, std::string>;

class ToolSession {
  public:
    explicit ToolSession(const std::string& tool);
    ~ToolSession();
    ToolSession(const ToolSession&) = delete;
    ToolSession& operator=(const ToolSession&) = delete;

    // Sends one line (a newline is added).
    void send(const std::string& line);
    // Sends `dump` and reads its block; throws std::runtime_error if the tool stopped.
    StateBlock dump();

  private:
    std::string readLine();

    pid_t child_ = -1;
    int toTool_ = -1;
    int fromTool_ = -1;
    std::string pending_;
};

} // namespace listening
