// SPDX-License-Identifier: MIT
#include "desktop/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QStringList>
#include <QTranslator>

#include <memory>

namespace desktop {

namespace {

// The game's translations are built into the program; Qt's own come from the system.
const QString GameTranslations = QStringLiteral(":/translations");

struct Translators {
    std::unique_ptr<QTranslator> game;
    std::unique_ptr<QTranslator> toolkit;
};

Translators& translators() {
    static Translators kept;
    return kept;
}

// "de_DE.UTF-8", "de-DE" or "de" as the translations' names go: "de_DE".
QString nameOf(QString language) {
    language = language.section('.', 0, 0).section('@', 0, 0);
    language.replace('-', '_');
    return language;
}

// The game's translation for the language, or its language alone ("de_AT" finds "de").
std::unique_ptr<QTranslator> gameTranslation(const QString& name) {
    auto translator = std::make_unique<QTranslator>();
    if (translator->load("drovana_" + name, GameTranslations) ||
        translator->load("drovana_" + name.section('_', 0, 0), GameTranslations)) {
        return translator;
    }
    return nullptr;
}

// Qt's standard texts (the text box's menu, the keys' names) in the language, where the
// system has them; the game's own texts stand without them.
std::unique_ptr<QTranslator> toolkitTranslation(const QString& name) {
    auto translator = std::make_unique<QTranslator>();
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (translator->load("qtbase_" + name, folder) ||
        translator->load("qtbase_" + name.section('_', 0, 0), folder)) {
        return translator;
    }
    return nullptr;
}

// English, the game's own language, ends the search; "C" (which the toolkit also lists for a
// language it does not know) names none, and the search goes on.
bool isEnglish(const QString& name) {
    return name == "en" || name.startsWith("en_");
}

} // namespace

bool chooseLanguage(const std::string& code) {
    Translators& kept = translators();
    kept.game.reset();
    kept.toolkit.reset();
    QStringList wanted;
    if (!code.empty()) {
        wanted << QString::fromStdString(code);
    } else {
        wanted = QLocale::system().uiLanguages();
    }
    for (const QString& language : wanted) {
        const QString name = nameOf(language);
        if (isEnglish(name)) {
            return true;
        }
        if ((kept.game = gameTranslation(name))) {
            kept.toolkit = toolkitTranslation(name);
            return true;
        }
    }
    return code.empty() || isEnglish(nameOf(QString::fromStdString(code))) || code == "C";
}

std::string translated(const char* context, const char* text) {
    const Translators& kept = translators();
    if (!kept.game) {
        return text;
    }
    const QString words = kept.game->translate(context, text);
    return words.isEmpty() ? text : words.toStdString();
}

std::string filledIn(const std::string& words, std::initializer_list<std::string> values) {
    std::string filled;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::size_t value = i + 1 < words.size() ? std::size_t(words[i + 1] - '1') : 9;
        if (words[i] == '%' && value < values.size()) {
            filled += values.begin()[value];
            ++i;
        } else {
            filled += words[i];
        }
    }
    return filled;
}

void installLanguage() {
    const Translators& kept = translators();
    for (QTranslator* translator : {kept.toolkit.get(), kept.game.get()}) {
        if (translator) {
            QCoreApplication::installTranslator(translator);
        }
    }
    // As Qt reads it: each translation names its reading direction in this entry.
    const bool rightToLeft =
        QCoreApplication::translate("QGuiApplication", "QT_LAYOUT_DIRECTION") == "RTL";
    QGuiApplication::setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
}

std::string languageList() {
    QStringList names;
    for (const QString& file : QDir(GameTranslations).entryList({"drovana_*.qm"})) {
        names << file.mid(8).chopped(3);
    }
    return names.join(' ').toStdString();
}

} // namespace desktop
