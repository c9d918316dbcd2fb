// SPDX-License-Identifier: MIT
#include "game_fixture.h"

#include "ui/errors.h"

namespace tests {

namespace {

// The toolkit keeps the program's name, argv[0], for its whole life.
int argc = 1;
char name[] = "drovana-test";
char* argv[] = {name, nullptr};

} // namespace

GameFixture::GameFixture()
    : application_(std::make_unique<ui::Application>(argc, argv, ui::Clock::Virtual)) {
    ui::setErrorReporter([this](const std::string& message) { errors_.push_back(message); });
    game_ = std::make_unique<game::GameWindow>(*application_);
    settle();
}

GameFixture::~GameFixture() {
    game_.reset(); // the windows go before the toolkit that drew them
    settle();
    application_.reset();
    ui::setErrorReporter(nullptr);
}

} // namespace tests
