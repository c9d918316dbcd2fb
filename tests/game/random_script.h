// SPDX-License-Identifier: MIT
// A random script for drovana-script from a fixed seed: keys (often held for a while, so
// the ship reaches its bounds), the game's menu commands and waits, together with what the
// commands themselves decide: the clock, the pause caption and the last round chosen.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <random>

class RandomScript {
  public:
    // What holds after each command, whatever the game does.
    struct Expected {
        qint64 timeMs = 0;
        QString pauseCaption;
        int bombCount = 0;
    };

    RandomScript(unsigned seed, int count);

    const QStringList& commands() const { return commands_; }
    const QList<Expected>& expected() const { return expected_; }

  private:
    int below(int bound) { return int(random_() % unsigned(bound)); }
    void addKeys();
    void addMenuCommand();
    void addWait();
    void add(const QString& command);
    QString randomKey();
    QString randomModifiers(const QString& key);

    std::mt19937 random_;
    int count_;
    QStringList commands_;
    QList<Expected> expected_;
    Expected now_{0, "Pause", 0};
};
