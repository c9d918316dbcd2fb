// SPDX-License-Identifier: MIT
#include "output_file.h"

#include "desktop/file_writer.h"

#include <string_view>

namespace script_tool {

OutputBuffer::OutputBuffer(int fd) : fd_(fd) {
    setp(buffer_.data(), buffer_.data() + buffer_.size());
}

// Writes what is held through the program's one loop of writing; after a failure nothing
// more goes out (a closed standard output, -1, fails with EBADF).
bool OutputBuffer::writeOut() {
    if (error_ == 0 && pptr() > pbase()) {
        error_ = desktop::writeAll(fd_, std::string_view(pbase(), std::size_t(pptr() - pbase())));
    }
    setp(buffer_.data(), buffer_.data() + buffer_.size());
    return error_ == 0;
}

OutputBuffer::int_type OutputBuffer::overflow(int_type c) {
    if (!writeOut()) {
        return traits_type::eof();
    }
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
    }
    return traits_type::not_eof(c);
}

int OutputBuffer::sync() {
    return writeOut() ? 0 : -1;
}

} // namespace script_tool
