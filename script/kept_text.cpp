// SPDX-License-Identifier: MIT
#include "script/kept_text.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <sys/mman.h>
#include <unistd.h>
#include <utility>

namespace script {

namespace {

// Given back in steps of this many bytes at least, so a replay makes few system calls.
constexpr std::size_t ReleaseStepBytes = 1024 * 1024;

std::size_t pageBytes() {
    return std::size_t(sysconf(_SC_PAGESIZE));
}

std::size_t wholePages(std::size_t bytes) {
    const std::size_t page = pageBytes();
    return (bytes + page - 1) / page * page;
}

} // namespace

KeptText::~KeptText() {
    clear();
}

KeptText::KeptText(KeptText&& other) noexcept
    : base_(std::exchange(other.base_, nullptr)), size_(std::exchange(other.size_, 0)),
      capacity_(std::exchange(other.capacity_, 0)), released_(std::exchange(other.released_, 0)) {}

KeptText& KeptText::operator=(KeptText&& other) noexcept {
    if (this != &other) {
        clear();
        base_ = std::exchange(other.base_, nullptr);
        size_ = std::exchange(other.size_, 0);
        capacity_ = std::exchange(other.capacity_, 0);
        released_ = std::exchange(other.released_, 0);
    }
    return *this;
}

// A new mapping, or the old one moved to a larger place by the system's page tables: the
// text is never copied.
void KeptText::reserve(std::size_t bytes) {
    if (bytes <= capacity_) {
        return;
    }
    const std::size_t mapped = wholePages(bytes);
    void* place =
        base_ ? mremap(base_, capacity_, mapped, MREMAP_MAYMOVE)
              : mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (place == MAP_FAILED) {
        throw std::bad_alloc();
    }
    base_ = static_cast<char*>(place);
    capacity_ = mapped;
}

void KeptText::append(const char* bytes, std::size_t count) {
    if (size_ + count > capacity_) {
        reserve(std::max(size_ + count, 2 * capacity_));
    }
    std::memcpy(base_ + size_, bytes, count);
    size_ += count;
}

void KeptText::releaseBefore(std::size_t offset) {
    if (offset < released_ + ReleaseStepBytes) {
        return;
    }
    const std::size_t page = pageBytes();
    const std::size_t until = std::min(offset, size_) / page * page;
    madvise(base_ + released_, until - released_, MADV_DONTNEED);
    released_ = until;
}

void KeptText::clear() {
    if (base_) {
        munmap(base_, capacity_);
    }
    base_ = nullptr;
    size_ = capacity_ = released_ = 0;
}

} // namespace script
