// SPDX-License-Identifier: MIT
#include "desktop/unfinished_files.h"

#include <atomic>
#include <csignal>
#include <cstring>
#include <unistd.h>

namespace desktop {

namespace {

// A program writes one file at a time, the recording beside a picture at most.
constexpr int Slots = 4;
// The writers' own names (".drovana-PID-N.part") are far shorter.
constexpr std::size_t LongestName = 64;

// A slot is in use while its folder is not -1; the name is written before the folder, and
// read by the handler only after it.
struct Unfinished {
    volatile sig_atomic_t folder = -1;
    char name[LongestName] = {};
};
Unfinished unfinished[Slots];

} // namespace

int noteUnfinished(int folder, const std::string& name) {
    if (folder < 0 || name.size() >= LongestName) {
        return -1;
    }
    for (int slot = 0; slot < Slots; ++slot) {
        if (unfinished[slot].folder < 0) {
            std::memcpy(unfinished[slot].name, name.c_str(), name.size() + 1);
            std::atomic_signal_fence(std::memory_order_seq_cst);
            unfinished[slot].folder = folder;
            return slot;
        }
    }
    return -1;
}

void forgetUnfinished(int slot) {
    if (slot >= 0 && slot < Slots) {
        unfinished[slot].folder = -1;
    }
}

void removeUnfinishedFiles() {
    for (Unfinished& file : unfinished) {
        const int folder = file.folder;
        if (folder >= 0) {
            std::atomic_signal_fence(std::memory_order_seq_cst);
            unlinkat(folder, file.name, 0);
            file.folder = -1;
        }
    }
}

} // namespace desktop
