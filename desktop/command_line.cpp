// SPDX-License-Identifier: MIT
#include "desktop/command_line.h"

#include "desktop/language.h"

#include <QCommandLineParser>
#include <QStringList>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace desktop {

namespace {

const QCommandLineOption HelpOption({"h", "help"}, "Print the usage and exit.");
const QCommandLineOption VersionOption({"v", "version"}, "Print the version and exit.");
const QCommandLineOption RecordOption("record", "Record the game into FILE.", "FILE");
const QCommandLineOption ReplayOption("replay", "Play the recording FILE.", "FILE");

QStringList argumentsOf(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    return arguments;
}

// The option the argument names as typed ("--record", or "-record" as a whole word), or
// null; its value, if given after '=', is not part of the name.
const QCommandLineOption* optionNamed(const QString& argument) {
    static const QCommandLineOption* const Options[] = {&HelpOption, &VersionOption, &RecordOption,
                                                        &ReplayOption};
    const QString word = argument.section('=', 0, 0);
    for (const QCommandLineOption* option : Options) {
        for (const QString& name : option->names()) {
            const bool takesValue = !option->valueName().isEmpty();
            const QString typed = (name.size() == 1 ? "-" : "--") + name;
            if ((takesValue ? word : argument) == typed) {
                return option;
            }
        }
    }
    return nullptr;
}

// The first argument as typed that the game does not take: the one to name.
QString firstRefused(const QStringList& arguments) {
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QCommandLineOption* option = optionNamed(arguments[i]);
        if (!option) {
            return arguments[i];
        }
        if (!option->valueName().isEmpty() && !arguments[i].contains('=')) {
            ++i; // its FILE
        }
    }
    return arguments.value(1);
}

// The messages in the player's language: the command's name and what it was given stand as
// typed.
constexpr const char* Context = "drovana";

std::string seeHelp(const ProgramInfo& program) {
    return QString::fromStdString(translated("drovana", "(see '%1 --help')"))
        .arg(QString::fromStdString(program.name))
        .toStdString();
}

int refuse(const QString& argument, const ProgramInfo& program) {
    const bool option = argument.startsWith('-') && argument != "-";
    const QByteArray name = argument.toLocal8Bit();
    const std::string what = option ? translated("drovana", "unknown option")
                                    : translated("drovana", "unexpected argument");
    std::fprintf(stderr, "%s: %s '%s' %s\n", program.name.c_str(), what.c_str(), name.constData(),
                 seeHelp(program).c_str());
    return 2;
}

int refuseWith(const char* what, const ProgramInfo& program) {
    std::fprintf(stderr, "%s: %s %s\n", program.name.c_str(), translated(Context, what).c_str(),
                 seeHelp(program).c_str());
    return 2;
}

// An option that takes a FILE given without one: last on the line, with '=' and nothing, or
// with an empty word, which names no file.
const char* missingFile(const QStringList& arguments) {
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QCommandLineOption* option = optionNamed(arguments[i]);
        if (option == &RecordOption || option == &ReplayOption) {
            const bool apart = !arguments[i].contains('=');
            const bool last = apart && i + 1 == arguments.size();
            const bool empty =
                apart ? !last && arguments[i + 1].isEmpty() : arguments[i].endsWith('=');
            if (last || empty) {
                return option == &RecordOption
                           ? QT_TRANSLATE_NOOP("drovana", "--record needs a FILE")
                           : QT_TRANSLATE_NOOP("drovana", "--replay needs a FILE");
            }
        }
    }
    return nullptr;
}

// The FILE given to the option, as the bytes of the command line: a name that is not UTF-8
// must reach the system as typed, which no text conversion promises. Empty if not given.
std::string fileOf(const QCommandLineOption& wanted, const QStringList& arguments, char** argv) {
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QCommandLineOption* option = optionNamed(arguments[i]);
        if (!option || option->valueName().isEmpty()) {
            continue;
        }
        const char* equals = std::strchr(argv[i], '=');
        const char* value = equals ? equals + 1 : argv[i + 1];
        if (option == &wanted) {
            return value;
        }
        i += equals ? 0 : 1;
    }
    return {};
}

// What is wrong with the files asked for: nothing, or one line's words.
const char* misusedFiles(const QCommandLineParser& parser) {
    if (parser.values(RecordOption).size() > 1) {
        return QT_TRANSLATE_NOOP("drovana", "--record is given more than once");
    }
    if (parser.values(ReplayOption).size() > 1) {
        return QT_TRANSLATE_NOOP("drovana", "--replay is given more than once");
    }
    if (parser.isSet(RecordOption) && parser.isSet(ReplayOption)) {
        return QT_TRANSLATE_NOOP("drovana", "--record and --replay cannot be given together");
    }
    return nullptr;
}

// Standard output closed at the start holds /dev/null since: what is printed there is lost.
int printAndEnd(const QCommandLineParser& parser, const ProgramInfo& program, bool outputClosed) {
    if (parser.isSet(HelpOption)) {
        std::fputs(translated(Context, program.usage.c_str()).c_str(), stdout);
    } else {
        std::printf("%s %s\n", program.name.c_str(), program.version.c_str());
    }
    if (outputClosed) {
        errno = EBADF;
    } else if (std::fflush(stdout) == 0 && !std::ferror(stdout)) {
        return 0;
    }
    // The reason, as the script tool gives it: a full disk reads otherwise than a closed stream.
    std::fprintf(stderr, "%s: %s: %s\n", program.name.c_str(),
                 translated("drovana", "cannot write to standard output").c_str(),
                 std::strerror(errno));
    return 1;
}

} // namespace

std::optional<int> readCommandLine(int argc, char** argv, const ProgramInfo& program,
                                   bool outputClosed, GameOptions& options) {
    if (argc <= 1) {
        return std::nullopt;
    }
    // Single-dash words are whole option names, so "-reverse" is refused as itself rather
    // than as the letters r, e, v, e, r, s, e.
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOptions({HelpOption, VersionOption, RecordOption, ReplayOption});
    const QStringList arguments = argumentsOf(argc, argv);
    if (const char* missing = missingFile(arguments)) {
        return refuseWith(missing, program);
    }
    const bool understood = parser.parse(arguments) && parser.positionalArguments().isEmpty();
    // A lone "--" parses as nothing at all: refused too, as nothing else was asked.
    if (!understood || parser.optionNames().isEmpty()) {
        return refuse(firstRefused(arguments), program);
    }
    if (parser.isSet(HelpOption) || parser.isSet(VersionOption)) {
        return printAndEnd(parser, program, outputClosed);
    }
    if (const char* misuse = misusedFiles(parser)) {
        return refuseWith(misuse, program);
    }
    options.recordPath = fileOf(RecordOption, arguments, argv);
    options.replayPath = fileOf(ReplayOption, arguments, argv);
    return std::nullopt;
}

} // namespace desktop
