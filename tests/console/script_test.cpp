// The replay script reader: what it refuses, and on which line it says so.
#include <gtest/gtest.h>

#include <string>

#include "console/backend/script/script.h"

namespace {
struct Refused {
    const char* script;
    int line;
    const char* message;
};

ScriptError errorOf(const std::string& script) {
    try {
        ScriptBackend b(script);
    } catch (const ScriptError& e) {
        return e;
    }
    return {0, "read"};
}
}  // namespace

// An argument that is missing at the end of the script, or bad, is reported on
// the line of the word that wants it, not on a line past the end; a bad key on
// its own line.
TEST(ScriptReader, NamesTheLineOfWhatIsWrong) {
    const Refused cases[] = {
        {"gap\n", 1, "'gap' needs a number of seconds, 0 to 86400"},
        {"enter\nwait\n\n\n", 2, "'wait' needs a number of seconds, 0 to 86400"},
        {"esc shot # no name\n", 1, "'shot' needs a name of letters, digits, '_' and '-'"},
        {"gap\nx\n", 1, "'gap' needs a number of seconds, 0 to 86400"},
        {"up\n\n  nokey\n", 3, "unknown key nokey"},
        {"\"open\nenter\n", 1, "unterminated text"},
    };
    for (const Refused& c : cases) {
        const ScriptError e = errorOf(c.script);
        EXPECT_EQ(e.line, c.line) << c.script;
        EXPECT_EQ(e.message, c.message) << c.script;
    }
}

// The message is one line of plain text, whatever bytes the word holds.
TEST(ScriptReader, ShowsOddBytesOfAWordEscaped) {
    EXPECT_EQ(errorOf(std::string("a\x1b[2J\0b\xc3\xa9", 9)).message, "unknown key a\\x1b[2J\\x00b\\xc3\\xa9");
    EXPECT_EQ(errorOf("esc@\x07").message, "bad timed key esc@\\x07");
}

// Seconds are at most a day: beyond that the virtual clock would grow so far
// that a hundredth of a second no longer moves it, and a clock wait of the
// program would never end.
TEST(ScriptReader, TakesSecondsUpToADay) {
    for (const char* script : {"wait 86400 enter", "gap 86400 enter", "enter@86400", "\"x\"@86400"})
        EXPECT_EQ(errorOf(script).line, 0) << script;
    for (const char* script : {"wait 86400.5 enter", "gap 1e20 enter", "enter@1e300", "\"x\"@100000"})
        EXPECT_EQ(errorOf(script).line, 1) << script;

    ScriptBackend b("wait 86400 wait 86400 enter");
    Screen s;
    b.waitKey(s);
    const double before = b.clock();
    b.sleep(s, 0.01);
    EXPECT_NEAR(b.clock() - before, 0.01, 1e-6);
}
