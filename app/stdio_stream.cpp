// SPDX-License-Identifier: MIT
#include "app/stdio_stream.h"

namespace app {

// The base class is built before buffer_, so it starts with no buffer and is given the real one in
// the body; rdbuf() also clears the error state that a null buffer sets.
StdioStream::StdioStream(std::FILE* file) : std::ostream(nullptr), buffer_(file) {
    rdbuf(&buffer_);
}

StdioStream::Buffer::int_type StdioStream::Buffer::overflow(int_type c) {
    // An eof argument carries no character to write, and success must be told by some value other
    // than eof.
    if (traits_type::eq_int_type(c, traits_type::eof())) {
        return traits_type::not_eof(c);
    }
    return std::fputc(c, file_) == EOF ? traits_type::eof() : c;
}

std::streamsize StdioStream::Buffer::xsputn(const char* text, std::streamsize count) {
    return std::streamsize(std::fwrite(text, 1, std::size_t(count), file_));
}

int StdioStream::Buffer::sync() {
    return std::fflush(file_) == 0 ? 0 : -1;
}

} // namespace app
