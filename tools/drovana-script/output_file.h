// SPDX-License-Identifier: MIT
// The tool's standard output as a stream that remembers why a write failed (a full disk,
// a closed descriptor), so that lost output is reported rather than passed over.
#pragma once

#include <array>
#include <ostream>
#include <streambuf>

namespace script_tool {

class OutputBuffer : public std::streambuf {
  public:
    // Writes to the descriptor, which stays open and belongs to the caller; -1 stands for
    // a descriptor that was closed, where every write fails.
    explicit OutputBuffer(int fd);

    // The errno of the first failed write, or 0.
    int error() const { return error_; }

  protected:
    int_type overflow(int_type c) override;
    int sync() override;

  private:
    bool writeOut();

    int fd_;
    int error_ = 0;
    std::array<char, 64 * 1024> buffer_;
};

class OutputFile : public std::ostream {
  public:
    explicit OutputFile(int fd) : std::ostream(&buffer_), buffer_(fd) {}

    int error() const { return buffer_.error(); }

  private:
    OutputBuffer buffer_;
};

} // namespace script_tool
