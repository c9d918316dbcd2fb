// SPDX-License-Identifier: MIT
#include "game_fixture.h"

#include "core/errors.h"
#include "ui/screen_reader/screen_reader.h"

namespace tests {

namespace {

// The toolkit keeps the program's name for its whole life.
char name[] = "drovana-test";

} // namespace

GameFixture::GameFixture()
    : application_(std::make_unique<ui::Application>(name, ui::Clock::Virtual)) {
    ui::joinScreenReader(*application_);
    core::setErrorReporter([this](const std::string& name, const std::string& plainWords) {
        errors_.push_back(name);
        errorWords_.push_back(plainWords);
    });
    game_ = std::make_unique<game::GameWindow>(*application_);
    settle();
}

GameFixture::~GameFixture() {
    game_.reset(); // the windows go before the toolkit that drew them
    settle();
    application_.reset();
    core::setErrorReporter(nullptr);
}

} // namespace tests
