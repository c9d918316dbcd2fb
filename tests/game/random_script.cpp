// SPDX-License-Identifier: MIT
#include "random_script.h"

#include <array>

namespace {

// Keys the ship ignores; each has a name in the toolkit.
constexpr std::array OtherKeys = {"Enter", "Escape", "Tab", "33", "36", "45", "112"};

} // namespace

RandomScript::RandomScript(unsigned seed, int count) : random_(seed), count_(count) {
    while (commands_.size() < count_) {
        const int kind = below(100);
        if (kind < 55) {
            addKeys();
        } else if (kind < 70) {
            addMenuCommand();
        } else {
            addWait();
        }
    }
}

void RandomScript::add(const QString& command) {
    if (commands_.size() < count_) {
        commands_ << command;
        expected_ << now_;
    }
}

// A key pressed once, or held: the window system repeats its key-down. P and the Pause key
// (code 19) alone choose "Pause" or "Unpause" as the menu does.
void RandomScript::addKeys() {
    const QString key = randomModifiers(randomKey());
    const bool pauses = key == "P" || key == "80" || key == "19";
    const int presses = below(4) == 0 ? 1 + below(40) : 1;
    for (int press = 0; press < presses; ++press) {
        if (pauses) {
            now_.pauseCaption = now_.pauseCaption == "Pause" ? "Unpause" : "Pause";
        }
        add("key " + key);
    }
}

QString RandomScript::randomKey() {
    const int pick = below(100);
    if (pick < 60) {
        return QStringList{"Left", "Right", "Up", "Down"}[below(4)];
    }
    if (pick < 75) {
        return below(2) == 0 ? "Space" : "32";
    }
    if (pick < 85) {
        return QString(QChar('A' + below(26)));
    }
    if (pick < 92) {
        return QString(QChar('0' + below(10)));
    }
    if (pick < 97) {
        return OtherKeys[std::size_t(below(int(OtherKeys.size())))];
    }
    // Any other code by number, from 10 (lower ones would read as digit keys); 81 is Q.
    const int code = 10 + below(245);
    return QString::number(code == 81 ? 82 : code);
}

// Ctrl+Q is "Exit", which would end the run: Q never goes with Ctrl.
QString RandomScript::randomModifiers(const QString& key) {
    if (below(4) != 0) {
        return key;
    }
    QString modifiers;
    const bool qKey = key.compare("Q", Qt::CaseInsensitive) == 0;
    for (const char* modifier : {"shift", "ctrl", "alt"}) {
        if (below(2) == 0 && !(qKey && QString(modifier) == "ctrl")) {
            modifiers += QString(modifier) + "+";
        }
    }
    return modifiers + key;
}

void RandomScript::addMenuCommand() {
    const int pick = below(100);
    if (pick < 45) {
        const int bombs = 1 + below(3);
        now_.bombCount = bombs;
        add(bombs == 1 ? "menu 1 Bomb" : QString("menu %1 Bombs").arg(bombs));
    } else if (pick < 70) {
        const QString chosen = now_.pauseCaption;
        now_.pauseCaption = chosen == "Pause" ? "Unpause" : "Pause";
        add("menu " + chosen);
    } else if (pick < 90) {
        add("menu Reset");
    } else if (pick < 96) {
        add("menu Empty");
    } else {
        add(QStringList{"menu Introduction", "menu About", "menu Difficulty"}[below(3)]);
    }
}

// Mostly short waits, to see the states between ticks, and some long ones.
void RandomScript::addWait() {
    const int ms = below(2) == 0 ? below(151) : below(2001);
    now_.timeMs += ms;
    add(QString("wait %1").arg(ms));
}
