// SPDX-License-Identifier: MIT
#include "desktop/command_line.h"

#include "core/errors.h"
#include "desktop/language.h"
#include "desktop/message_text.h"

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
const QCommandLineOption SoundCuesOption("sound-cues", "Start with the sound cues on or off.",
                                         "on|off");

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
                                                        &ReplayOption, &SoundCuesOption};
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

// Where the options end: at the first "--" that is not an option's FILE (every argument after
// it is an operand, whatever it looks like), or past the last argument.
qsizetype endOfOptions(const QStringList& arguments) {
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == "--") {
            return i;
        }
        const QCommandLineOption* option = optionNamed(arguments[i]);
        if (option && !option->valueName().isEmpty() && !arguments[i].contains('=')) {
            ++i; // its FILE
        }
    }
    return arguments.size();
}

// The first argument as typed that the game does not take, the one to name, and whether it
// stands among the options; the game takes no operand.
struct Refused {
    QString argument;
    bool amongOptions;
};
Refused firstRefused(const QStringList& arguments) {
    const qsizetype end = endOfOptions(arguments);
    for (qsizetype i = 1; i < end; ++i) {
        const QCommandLineOption* option = optionNamed(arguments[i]);
        if (!option) {
            return {arguments[i], true};
        }
        if (!option->valueName().isEmpty() && !arguments[i].contains('=')) {
            ++i; // its FILE
        }
    }
    return {arguments.value(end + 1), false};
}

// The messages in the player's language: the command's name and what it was given stand as
// typed.
constexpr const char* Context = "drovana";

std::string seeHelp(const ProgramInfo& program) {
    return QString::fromStdString(translated("drovana", "(see '%1 --help')"))
        .arg(QString::fromStdString(program.name))
        .toStdString();
}

// One line in the programs' one form, then the usual pointer to --help: status 2.
int refuseSaying(const std::string& what, const ProgramInfo& program) {
    const std::string line = core::programMessage(what + " " + seeHelp(program));
    std::fprintf(stderr, "%s\n", line.c_str());
    return 2;
}

int refuse(const Refused& refused, const ProgramInfo& program) {
    const QString& argument = refused.argument;
    const bool option = refused.amongOptions && argument.startsWith('-') && argument != "-";
    const std::string what = (option ? translated("drovana", "unknown option")
                                     : translated("drovana", "unexpected argument")) +
                             " " + quotedForMessage(argument.toLocal8Bit().toStdString());
    return refuseSaying(what, program);
}

int refuseWith(const char* what, const ProgramInfo& program) {
    return refuseSaying(translated(Context, what), program);
}

// An option that takes a value given without one: last on the line, with '=' and nothing, or
// with an empty word, which names no file.
const char* missingFile(const QStringList& arguments) {
    const qsizetype end = endOfOptions(arguments);
    for (qsizetype i = 1; i < end; ++i) {
        const QCommandLineOption* option = optionNamed(arguments[i]);
        if (option && !option->valueName().isEmpty()) {
            const bool apart = !arguments[i].contains('=');
            const bool last = apart && i + 1 == end;
            const bool empty =
                apart ? !last && arguments[i + 1].isEmpty() : arguments[i].endsWith('=');
            if (last || empty) {
                return option == &RecordOption
                           ? QT_TRANSLATE_NOOP("drovana", "--record needs a FILE")
                       : option == &ReplayOption
                           ? QT_TRANSLATE_NOOP("drovana", "--replay needs a FILE")
                           : QT_TRANSLATE_NOOP("drovana", "--sound-cues needs on or off");
            }
        }
    }
    return nullptr;
}

// The FILE given to the option, as the bytes of the command line: a name that is not UTF-8
// must reach the system as typed, which no text conversion promises. Empty if not given.
std::string fileOf(const QCommandLineOption& wanted, const QStringList& arguments, char** argv) {
    const qsizetype end = endOfOptions(arguments);
    for (qsizetype i = 1; i < end; ++i) {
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

// The player's choice of the sound cues, if given; what is wrong with it, or nothing.
const char* readSoundCues(const QCommandLineParser& parser, GameOptions& options) {
    const QStringList values = parser.values(SoundCuesOption);
    if (values.size() > 1) {
        return QT_TRANSLATE_NOOP("drovana", "--sound-cues is given more than once");
    }
    if (values.size() == 1 && values[0] != "on" && values[0] != "off") {
        return QT_TRANSLATE_NOOP("drovana", "--sound-cues takes on or off");
    }
    if (values.size() == 1) {
        options.soundCues = values[0] == "on";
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
    const std::string line = core::programMessage(
        translated("drovana", "cannot write to standard output") + ": " + std::strerror(errno));
    std::fprintf(stderr, "%s\n", line.c_str());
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
    parser.addOptions({HelpOption, VersionOption, RecordOption, ReplayOption, SoundCuesOption});
    const QStringList arguments = argumentsOf(argc, argv);
    if (const char* missing = missingFile(arguments)) {
        return refuseWith(missing, program);
    }
    // "--" ends the options; what follows it is an operand, and the game takes none.
    const bool understood = parser.parse(arguments) && parser.positionalArguments().isEmpty();
    if (!understood) {
        return refuse(firstRefused(arguments), program);
    }
    if (parser.isSet(HelpOption) || parser.isSet(VersionOption)) {
        return printAndEnd(parser, program, outputClosed);
    }
    if (const char* misuse = misusedFiles(parser)) {
        return refuseWith(misuse, program);
    }
    if (const char* misuse = readSoundCues(parser, options)) {
        return refuseWith(misuse, program);
    }
    options.recordPath = fileOf(RecordOption, arguments, argv);
    options.replayPath = fileOf(ReplayOption, arguments, argv);
    return std::nullopt;
}

} // namespace desktop
