// SPDX-License-Identifier: MIT
// Whether a screen reader runs: the desktop's setting (ScreenReaderEnabled of org.a11y.Status,
// on the session bus's org.a11y.Bus), or a screen reader among the clients of the
// accessibility bus, however it was started; followed live, from the buses' signals alone,
// through the accessibility bus's launcher coming and going. Nothing is asked of a bus again
// until it says something changed, so the watch costs no wake-up.
#pragma once

#include <functional>
#include <memory>

namespace ui {

class ScreenReaderWatch {
  public:
    // `changed` is told, from the event loop, each time the answer changes; it is false
    // until the bus has answered (and stays so without a session bus or its launcher).
    explicit ScreenReaderWatch(std::function<void(bool running)> changed);
    ~ScreenReaderWatch();
    ScreenReaderWatch(const ScreenReaderWatch&) = delete;
    ScreenReaderWatch& operator=(const ScreenReaderWatch&) = delete;

    bool running() const;

    class Follower;

  private:
    std::unique_ptr<Follower> follower_;
};

} // namespace ui
