// The replay script reader: what it refuses, and on which line it says so.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "console/backend/script/script.h"

namespace {
struct Refused {
    std::string script;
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
        {"gap\n", 1, "'gap' wil een aantal seconden, 0 tot 86400"},
        {"enter\nwait\n\n\n", 2, "'wait' wil een aantal seconden, 0 tot 86400"},
        {"esc shot # no name\n", 1, "'shot' wil een naam van letters, cijfers, '_' en '-'"},
        {"gap\nx\n", 1, "'gap' wil een aantal seconden, 0 tot 86400"},
        {"up\n\n  nokey\n", 3, "onbekende toets nokey"},
        {"\"open\nenter\n", 1, "een tekst zonder slotaanhalingsteken"},
    };
    for (const Refused& c : cases) {
        const ScriptError e = errorOf(c.script);
        EXPECT_EQ(e.line, c.line) << c.script;
        EXPECT_EQ(e.message, c.message) << c.script;
    }
}

// A script is UTF-8 without a NUL, with a byte-order mark at most at its very
// start: every byte of it, in a word, a text or a comment, so that nothing
// is taken as a key that a page's link could not hold. The message names the
// line and the byte of that line.
TEST(ScriptReader, RefusesBytesThatAreNoText) {
    using namespace std::string_literals;
    const Refused cases[] = {
        {"\xdd \n \x99", 1, "geen UTF-8 op byte 1"},
        {"enter\n  \x99", 2, "geen UTF-8 op byte 3"},
        {"enter \"a\xff" "b\"", 1, "geen UTF-8 op byte 9"},
        {"\"\xe2\x88\"", 1, "geen UTF-8 op byte 2"},               // a character cut short
        {"\xc0\xaf \xed\xa0\x80 \xf4\x90\x80\x80", 1, "geen UTF-8 op byte 1"},  // overlong
        {"a \xed\xa0\x80", 1, "geen UTF-8 op byte 3"},              // a surrogate
        {"a \xf4\x90\x80\x80", 1, "geen UTF-8 op byte 3"},         // beyond U+10FFFF
        {"enter # caf\xe9\n", 1, "geen UTF-8 op byte 12"},
        {"\xef\xbb\xbf\xef\xbb\xbf enter", 1,
         "bytevolgordemarkering op byte 4: die mag alleen aan het begin van het script staan"},
        {"enter\n\xef\xbb\xbf\nenter", 2, "bytevolgordemarkering op byte 1: die mag alleen aan het begin van het script staan"},
        {"\"a\xef\xbb\xbf\"", 1, "bytevolgordemarkering op byte 3: die mag alleen aan het begin van het script staan"},
        {"enter enter \0 enter enter"s, 1, "NUL op byte 13"},
        {"\"a\0\""s, 1, "NUL op byte 3"},
        {"up\n# \0\n"s, 2, "NUL op byte 3"},
        // What comes first is said first, on its own line.
        {"nokey\n\xff", 1, "onbekende toets nokey"},
    };
    for (const Refused& c : cases) {
        const ScriptError e = errorOf(c.script);
        EXPECT_EQ(e.line, c.line) << c.script;
        EXPECT_EQ(e.message, c.message) << c.script;
    }
    // A mark at the start is skipped; every character of UTF-8 is a key,
    // U+FFFD too.
    const Script s = readScript("\xef\xbb\xbf" "enter \"\xef\xbf\xbd\" \xf4\x8f\xbf\xbf");
    ASSERT_EQ(s.keys, 3u);
    EXPECT_EQ(s.items[0].key, keyEnter);
    EXPECT_EQ(s.items[1].key, "\xef\xbf\xbd");
    EXPECT_EQ(scriptWord("\xef\xbf\xbd"), "\"\xef\xbf\xbd\"");
}

// The argument of gap, wait, shot and movie stands on the line of its word:
// one on a later line is no argument, and what is wrong is said on the
// word's line, where a later line cannot change it.
TEST(ScriptReader, TakesAnArgumentOnlyOnItsWordsLine) {
    const Refused cases[] = {
        {"shot x\nshot\nx\n", 2, "'shot' wil een naam van letters, cijfers, '_' en '-'"},
        {"movie\nm enter", 1, "'movie' wil een naam van letters, cijfers, '_' en '-'"},
        {"gap # one second\n1 enter", 1, "'gap' wil een aantal seconden, 0 tot 86400"},
        {"enter shot x\nshot x\n", 2, "shot x wordt al op regel 1 genomen"},
    };
    for (const Refused& c : cases) {
        const ScriptError e = errorOf(c.script);
        EXPECT_EQ(e.line, c.line) << c.script;
        EXPECT_EQ(e.message, c.message) << c.script;
    }
    EXPECT_EQ(readScript("wait \t 2 enter\r\ngap 1\r\nenter").items.at(0).delay, 2.25);
}

// A name is at most as long as a file name with ".png" can be.
TEST(ScriptReader, TakesNamesThatFitAFileName) {
    const std::string longest(longestName, 'n');
    EXPECT_EQ(errorOf("shot " + longest + " movie " + longest).line, 0);
    const ScriptError e = errorOf("enter\nmovie " + longest + "x");
    EXPECT_EQ(e.line, 2);
    EXPECT_EQ(e.message, "'movie' wil een naam van hoogstens 251 tekens");
}

// The message is one line of plain text, whatever bytes the word holds.
TEST(ScriptReader, ShowsOddBytesOfAWordEscaped) {
    EXPECT_EQ(errorOf("a\x1b[2J\x7f" "b\xc3\xa9").message, "onbekende toets a\\x1b[2J\\x7fb\\xc3\\xa9");
    EXPECT_EQ(errorOf("esc@\x07").message, "ongeldige getimede toets esc@\\x07");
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

// A page's link holds at most so many keys: one more is refused on its line,
// counted as keys (a text is one key a character), not as words.
TEST(ScriptReader, RefusesMoreKeysThanAsked) {
    EXPECT_EQ(readScript("up down \"ab\"", 4).keys, 4u);
    try {
        readScript("up down\n\"abc\"", 4);
        ADD_FAILURE() << "read";
    } catch (const ScriptError& e) {
        EXPECT_EQ(e.line, 2);
        EXPECT_EQ(e.message, "meer dan 4 toetsen");
    }
}

// A long word is shown cut short, so that the message stays one short line.
TEST(ScriptReader, CutsALongWordShortInItsMessage) {
    EXPECT_EQ(errorOf(std::string(100000, 'x')).message, "onbekende toets " + std::string(40, 'x') + "...");
}

// Every key a page can take has a word, and the words written for keys and
// their times read back as the same keys at the same times.
TEST(ScriptWriter, WritesWhatReadsBackTheSame) {
    std::vector<Key> keys = {keyEnter, keyEscape, keyBackspace, keyTab, keyUp, keyDown, keyLeft, keyRight,
                             keyHome, keyEnd, keyPageUp, keyPageDown, keyInsert, keyDelete};
    for (int n = 1; n <= 10; ++n) keys.push_back(keyF(n));
    for (int c = 1; c < 128; ++c)
        if (c != '\n') keys.push_back(std::string(1, char(c)));
    for (const char* k : {"\xc3\xa9", "\xe2\x86\x91", "\xf0\x9d\x91\xa7"}) keys.push_back(k);
    // A line end, a NUL and a byte of UTF-8 on its own have no word.
    for (const char* k : {"\n", "\xc3", "\x99"}) EXPECT_EQ(scriptWord(k), "") << k;
    EXPECT_EQ(scriptWord(std::string(1, '\0')), "");
    EXPECT_EQ(scriptWord("#"), "\"#\"");

    // Seconds beyond a day too, as a page takes a key a day and more after
    // the previous one: in waits of at most a day.
    ScriptWriter w;
    const double delays[] = {0.25, 0.1 + 0.2, 1.0 / 60.0, 3.25, 0, 86400.25, 3 * 86400.0 + 0.1, 1e6 / 3};
    for (size_t i = 0; i < keys.size(); ++i) {
        const double d = delays[i % std::size(delays)];
        if (i % 3 == 0) w.timed(keys[i], d);
        else w.waited(keys[i], d);
    }
    const Script back = readScript(w.text());
    ASSERT_EQ(back.items.size(), keys.size()) << w.text();
    for (size_t i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(back.items[i].key, keys[i]) << i;
        EXPECT_EQ(back.items[i].timed, i % 3 == 0) << i;
        EXPECT_EQ(back.items[i].delay, delays[i % std::size(delays)]) << i;
    }
    // Patient keys at the usual gap are plain words.
    ScriptWriter plain;
    for (const Key& k : {Key("a"), keyEscape, Key("7"), keyTab}) plain.waited(k);
    EXPECT_EQ(plain.text(), "a esc 7 tab");

    // What the reader gives, written again, reads the same, waits and all.
    ScriptWriter again;
    for (const ScriptItem& it : readScript("gap 1 a wait 2 b \"c\"@0.5 shot x d").items) again.item(it);
    EXPECT_EQ(again.text(), "gap 1 a gap 3 b c@0.5 gap 1 d");

    // A key a day after the previous one, and the usual gap after it.
    ScriptWriter day;
    for (const ScriptItem& it : readScript("wait 86400 a esc esc x@86400 wait 1 y@86400").items) day.item(it);
    EXPECT_EQ(day.text(), "wait 86400 a esc esc x@86400 wait 1 y@86400");
}

// Characters typed one after another at the usual gap are one text word, so
// that a character beyond ASCII keeps its bytes together and a typed function
// reads as typed; a key of another kind, another gap or a timed key ends it.
TEST(ScriptWriter, JoinsTypedCharactersIntoAText) {
    const struct {
        const char* script;
        const char* written;
    } cases[] = {
        {"a esc 7 tab", "a esc 7 tab"},
        {"s i n ( X ) enter", "\"sin(X)\" enter"},
        {"\"Z^3 - 2i/z\" enter", "\"Z^3 - 2i/z\" enter"},
        {"\"\xc3\xa9\" enter \"\xe2\x86\x91\"", "\"\xc3\xa9\" enter \"\xe2\x86\x91\""},
        {"\"a\\\"b\\\\c\" \"#\" d", "\"a\\\"b\\\\c#d\""},
        {"\"ab\"@0.5 c gap 1 d e", "\"abc\"@0.5 gap 1 \"de\""},
        {"x@0.5 y z@1 space w", "\"xy\"@0.5 \"z w\"@1"},
        {"space a", "space a"},
    };
    for (const auto& c : cases) {
        const Script read = readScript(c.script);
        ScriptWriter w;
        for (const ScriptItem& it : read.items) w.item(it);
        EXPECT_EQ(w.text(), c.written) << c.script;
        EXPECT_EQ(w.keys(), read.keys) << c.script;
        const Script back = readScript(w.text());
        ASSERT_EQ(back.items.size(), read.items.size()) << c.script;
        for (size_t i = 0; i < back.items.size(); ++i) {
            EXPECT_EQ(back.items[i].key, read.items[i].key) << c.script << " " << i;
            EXPECT_EQ(back.items[i].timed, read.items[i].timed) << c.script << " " << i;
            EXPECT_EQ(back.items[i].delay, read.items[i].delay) << c.script << " " << i;
        }
    }
}

// A text is typed one character at a time, also beyond ASCII: each UTF-8
// character one key, written back as a text of its own.
TEST(ScriptReader, TextGivesOneKeyPerCharacter) {
    const Script s = readScript("\"z\xC2\xB2+\xE2\x88\x9A\xF0\x9D\x91\xA7\" \xCF\x80");
    std::vector<Key> keys;
    for (const ScriptItem& it : s.items) keys.push_back(it.key);
    EXPECT_EQ(keys, (std::vector<Key>{"z", "\xC2\xB2", "+", "\xE2\x88\x9A", "\xF0\x9D\x91\xA7", "\xCF\x80"}));
    for (const Key& k : keys) EXPECT_EQ(readScript(scriptWord(k)).items.at(0).key, k) << scriptWord(k);
    EXPECT_EQ(scriptWord("\xC2\xB2"), "\"\xC2\xB2\"");
}
