// SPDX-License-Identifier: MIT
#include "output_file.h"

#include <cerrno>
#include <unistd.h>

namespace script {

OutputBuffer::OutputBuffer(int fd) : fd_(fd) {
    setp(buffer_.data(), buffer_.data() + buffer_.size());
}

// Writes what is held, all of it or none: after a failure nothing more goes out.
bool OutputBuffer::writeOut() {
    const char* next = pbase();
    while (error_ == 0 && next < pptr()) {
        const ssize_t written = write(fd_, next, std::size_t(pptr() - next));
        if (written > 0) {
            next += written;
        } else if (written == 0) {
            error_ = EIO;
        } else if (errno != EINTR) {
            error_ = errno;
        }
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

} // namespace script
