// SPDX-License-Identifier: MIT
// A script's text kept whole in memory of its own, mapped from the system rather than taken
// from the allocator: it grows without being copied (a FIFO's size is not known before its
// end), and the part already played is given back to the system page by page while the rest
// is still read, so a replay holds no more of its recording than it has yet to play.
#pragma once

#include <cstddef>
#include <string_view>

namespace script {

class KeptText {
  public:
    KeptText() = default;
    ~KeptText();
    KeptText(KeptText&& other) noexcept;
    KeptText& operator=(KeptText&& other) noexcept;
    KeptText(const KeptText&) = delete;
    KeptText& operator=(const KeptText&) = delete;

    // Room for `bytes` in all, taken now (the size of a file about to be read); more is taken
    // as it comes. Throws std::bad_alloc where the system has no room.
    void reserve(std::size_t bytes);
    void append(const char* bytes, std::size_t count);

    std::string_view view() const { return {base_, size_}; }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }

    // The text before `offset` will not be read again: its whole pages go back to the
    // system (reading them would give zeros).
    void releaseBefore(std::size_t offset);
    // All of it goes back; the text is empty.
    void clear();

  private:
    char* base_ = nullptr;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0; // bytes mapped, whole pages
    std::size_t released_ = 0; // bytes from the start given back, whole pages
};

} // namespace script
