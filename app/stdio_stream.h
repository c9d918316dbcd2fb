// SPDX-License-Identifier: MIT
// An output stream over a C stream (stdout, stderr), for the one part of the game that
// speaks in streams: the replay of a recording. The C++ library's own standard streams
// (<iostream>) would be made, with their locale, at every start of the game, for nothing
// in a game that is not replaying. Not the script tool's stream over desktop::writeAll
// (tools/drovana-script/output_file.h): the game's other messages are written through C's
// stdio, and a second buffer on the same descriptor would put the lines out of order; nor
// does the game stop on an output it cannot write, as the tool must.
#pragma once

#include <cstdio>
#include <ostream>
#include <streambuf>

namespace app {

class StdioStream : public std::ostream {
  public:
    explicit StdioStream(std::FILE* file);

  private:
    // Unbuffered: each write goes to the C stream at once, which buffers it as it does
    // for every other write of the program, so the two never come out of order.
    class Buffer : public std::streambuf {
      public:
        explicit Buffer(std::FILE* file) : file_(file) {}

      protected:
        int_type overflow(int_type c) override;
        std::streamsize xsputn(const char* text, std::streamsize count) override;
        int sync() override;

      private:
        std::FILE* file_;
    };

    Buffer buffer_;
};

} // namespace app
