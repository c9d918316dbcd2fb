// SPDX-License-Identifier: MIT
#include "ui/observer.h"

namespace ui {

namespace {
Observer* current = nullptr;
}

void observe(Observer* observer) {
    current = observer;
}

Observer* detail::observer() {
    return current;
}

} // namespace ui
