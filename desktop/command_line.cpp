// SPDX-License-Identifier: MIT
#include "desktop/command_line.h"

#include <QCommandLineParser>
#include <QStringList>

#include <cstdio>

namespace desktop {

namespace {

const QCommandLineOption HelpOption({"h", "help"}, "Print the usage and exit.");
const QCommandLineOption VersionOption({"v", "version"}, "Print the version and exit.");

QStringList argumentsOf(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    return arguments;
}

bool isAccepted(const QString& argument) {
    for (const QCommandLineOption& option : {HelpOption, VersionOption}) {
        for (const QString& name : option.names()) {
            if (argument == (name.size() == 1 ? "-" : "--") + name) {
                return true;
            }
        }
    }
    return false;
}

// The first argument as typed that is neither --help nor --version: the one to name.
QString firstRefused(const QStringList& arguments) {
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (!isAccepted(arguments[i])) {
            return arguments[i];
        }
    }
    return arguments.value(1);
}

int refuse(const QString& argument, const ProgramInfo& program) {
    const bool option = argument.startsWith('-') && argument != "-";
    const QByteArray name = argument.toLocal8Bit();
    std::fprintf(stderr, "%s: %s '%s' (the game takes none; see '%s --help')\n",
                 program.name.c_str(), option ? "unknown option" : "unexpected argument",
                 name.constData(), program.name.c_str());
    return 2;
}

} // namespace

std::optional<int> readCommandLine(int argc, char** argv, const ProgramInfo& program) {
    if (argc <= 1) {
        return std::nullopt;
    }
    // Single-dash words are whole option names, so "-reverse" is refused as itself rather
    // than as the letters r, e, v, e, r, s, e.
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOption(HelpOption);
    parser.addOption(VersionOption);
    const QStringList arguments = argumentsOf(argc, argv);
    const bool understood = parser.parse(arguments) && parser.positionalArguments().isEmpty();
    // A lone "--" parses as nothing at all: refused too, as nothing else was asked.
    if (!understood || !(parser.isSet(HelpOption) || parser.isSet(VersionOption))) {
        return refuse(firstRefused(arguments), program);
    }
    if (parser.isSet(HelpOption)) {
        std::fputs(program.usage.c_str(), stdout);
    } else {
        std::printf("%s %s\n", program.name.c_str(), program.version.c_str());
    }
    if (std::fflush(stdout) != 0) {
        std::fprintf(stderr, "%s: cannot write to standard output\n", program.name.c_str());
        return 1;
    }
    return 0;
}

} // namespace desktop
