/*
 * Checks answerCommandLine with tables of arguments and expected outcomes. answer() makes the call
 * and flattens its optional result, and expectAnswers compares the exit code and both output texts
 * with what the outcome demands. The last test compares the refusal lines word for word.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace {

enum class Outcome { starts, helps, tellsVersion, refuses };

struct CommandLineCase {
    // An initializer_list only refers to its elements, so a case is to be used while the braces
    // that made it still live, as within the call to expectAnswers.
    std::initializer_list<const char*> arguments;
    Outcome outcome;
};

struct Answer {
    // Empty when the program goes on to start.
    std::optional<int> exitCode;
    std::string out;
    std::string error;
};

// What the program says; nothing at all when it goes on to start.
Answer answer(std::initializer_list<const char*> arguments) {
    // Copies, because the function takes pointers to writable characters and literals are const.
    // All strings are in place before the first pointer is taken: a later insertion could move
    // them. The list holds the arguments alone, without a program name.
    std::vector<std::string> texts(arguments.begin(), arguments.end());
    std::vector<char*> pointers;
    for (std::string& text : texts)
        pointers.push_back(text.data());
    const auto answered = answerCommandLine(pointers);
    if (!answered)
        return {};
    return {answered->exitCode, answered->out, answered->error};
}

// The brackets keep the arguments apart in a failure's trace: {"-style", "fusion"} becomes
// "arguments: [-style] [fusion]".
std::string describe(std::initializer_list<const char*> arguments) {
    std::string text = "arguments:";
    for (const char* argument : arguments)
        text += std::string(" [") + argument + "]";
    return text;
}

// The usage has to be there in both languages at once, whatever the locale.
bool holdsUsage(const std::string& text) {
    return text.find("Использование: tamrel") != std::string::npos &&
           text.find("Usage: tamrel") != std::string::npos;
}

void expectAnswers(std::initializer_list<CommandLineCase> cases) {
    for (const CommandLineCase& c : cases) {
        SCOPED_TRACE(describe(c.arguments));
        const Answer a = answer(c.arguments);
        switch (c.outcome) {
        case Outcome::starts:
            EXPECT_FALSE(a.exitCode.has_value());
            EXPECT_EQ(a.out, "");
            EXPECT_EQ(a.error, "");
            break;
        case Outcome::helps:
            // An empty optional differs from 0, so a program that would start fails here too.
            EXPECT_EQ(a.exitCode, 0);
            EXPECT_TRUE(holdsUsage(a.out)) << a.out;
            EXPECT_EQ(a.error, "");
            break;
        case Outcome::tellsVersion:
            EXPECT_EQ(a.exitCode, 0);
            // The literals are joined at compile time, so TAMREL_EXPECTED_VERSION must be defined
            // as a string literal.
            EXPECT_EQ(a.out, "tamrel " TAMREL_EXPECTED_VERSION "\n");
            EXPECT_EQ(a.error, "");
            break;
        case Outcome::refuses:
            EXPECT_EQ(a.exitCode, 2);
            EXPECT_EQ(a.out, "");
            EXPECT_TRUE(a.error.starts_with("tamrel: ")) << a.error;
            EXPECT_TRUE(a.error.ends_with("; try 'tamrel --help'\n")) << a.error;
            // The first line break must also be the last character.
            EXPECT_EQ(a.error.find('\n'), a.error.size() - 1) << "more than one line: " << a.error;
            break;
        }
    }
}

// An option that takes a value uses up the next argument, so "--help" after "-platform" asks for
// no help.
TEST(CommandLine, StartsTheWindowWithNoArgumentsOrOnlyQtsOwnOptions) {
    expectAnswers({
        {{}, Outcome::starts},
        {{"-platform", "offscreen"}, Outcome::starts},
        {{"--platform", "xcb"}, Outcome::starts},
        {{"-style", "fusion"}, Outcome::starts},
        {{"-style=fusion"}, Outcome::starts},
        {{"-stylesheet=a.qss"}, Outcome::starts},
        {{"-reverse"}, Outcome::starts},
        {{"--reverse"}, Outcome::starts},
        {{"-display", ":1", "-geometry", "100x100+0+0", "-reverse", "-sync"}, Outcome::starts},
        {{"-qmljsdebugger=port:1234"}, Outcome::starts},
        // A value is Qt's even when it looks like an option.
        {{"-platform", "--help"}, Outcome::starts},
        // The end of the options, as GNU programs take it.
        {{"--"}, Outcome::starts},
        {{"-reverse", "--"}, Outcome::starts},
    });
}

// The first argument that settles the outcome wins and the rest no longer matter: "--help --bogus"
// helps, while "--bogus --help" is refused in the next test.
TEST(CommandLine, PrintsTheUsageOrTheVersionAndStopsWithExitCode0) {
    expectAnswers({
        {{"--help"}, Outcome::helps},
        {{"-reverse", "--help"}, Outcome::helps},
        {{"--help", "--bogus"}, Outcome::helps},
        {{"--version"}, Outcome::tellsVersion},
        {{"-style", "fusion", "--version"}, Outcome::tellsVersion},
        {{"--version", "--help"}, Outcome::tellsVersion},
    });
}

// After "--" everything is a plain argument, even "--help" or a second "--", and none is accepted.
// The form with "=" depends on the option: "-style=fusion" starts, "-platform=xcb" does not.
TEST(CommandLine, RefusesAnythingElseWithOneLineOnStandardErrorAndExitCode2) {
    expectAnswers({
        {{"--bogus"}, Outcome::refuses},
        {{"file.txt"}, Outcome::refuses},
        {{"-h"}, Outcome::refuses},
        {{"-"}, Outcome::refuses},
        {{"--", "--help"}, Outcome::refuses},
        {{"--", "file.txt"}, Outcome::refuses},
        {{"--", "--"}, Outcome::refuses},
        {{"-platform"}, Outcome::refuses},
        {{"-platform=xcb"}, Outcome::refuses},
        {{"-reverse", "extra"}, Outcome::refuses},
        {{"--bogus", "--help"}, Outcome::refuses},
        {{"-help"}, Outcome::refuses},
    });
}

struct RefusalCase {
    std::initializer_list<const char*> arguments;
    const char* line;
};

// Three wordings: an unknown option, an unexpected argument and an option without its value. The
// same "-h" is an option at first but an argument after "--".
TEST(CommandLine, NamesTheRefusedArgumentAndPointsToHelp) {
    static const RefusalCase cases[] = {
        {{"--bogus"}, "tamrel: unknown option '--bogus'; try 'tamrel --help'\n"},
        {{"-reverse", "--colour"}, "tamrel: unknown option '--colour'; try 'tamrel --help'\n"},
        {{"-h"}, "tamrel: unknown option '-h'; try 'tamrel --help'\n"},
        {{"file.txt"}, "tamrel: unexpected argument 'file.txt'; try 'tamrel --help'\n"},
        {{"--", "-h"}, "tamrel: unexpected argument '-h'; try 'tamrel --help'\n"},
        {{"-style"}, "tamrel: missing value of option '-style'; try 'tamrel --help'\n"},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(describe(c.arguments));
        EXPECT_EQ(answer(c.arguments).error, c.line);
    }
}

} // namespace
