#!/bin/sh
# The translation tool on a PO file with every kind of entry, and on broken
# ones: it makes the tables or names the line of what is wrong.
#   pogen.sh POGEN WORKDIR
set -u
pogen=$1 work=$2
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$work" && mkdir -p "$work"
failed=0
fail() {
    echo "FAIL: $*"
    failed=1
}

"$pogen" "$work/t.cpp" "$work/t.js" "$here/po/xx.po" || fail "pogen refused po/xx.po"
# The program's table: code page 437 (e-acute is 130, octal 202), sorted by
# the Dutch text; no fuzzy or untranslated entry, no text of the page only;
# typographic quotes and dashes in their code-page forms.
expected='    {"%s is klaar", "%s is done"},
    {"100% zeker", "100 % sure"},
    {"aanhalen", "'"'"'quote'"'"' - \"this\""},
    {"een", "one"},
    {"twee \"delen\"", "two \\ parts\011caf\202"},'
[ "$(grep '^    {"' "$work/t.cpp" | grep -v '"xx"\|{"%d toets"')" = "$expected" ] || fail "the C++ table is: $(cat "$work/t.cpp")"
grep -q '{"xx", paren_xx, 5, meervouden_xx, 1, vorm_xx}' "$work/t.cpp" || fail "the language is not listed with its 5 texts and 1 plural"
# A text of the package only (cmake/) is in neither table.
if grep -q '"pakket"' "$work/t.cpp" "$work/t.js"; then fail "a text of the package only is in a table"; fi
grep -q '{"%d toets", {"%d klawisz", "%d klawisze", "%d klawiszy", }, 3}' "$work/t.cpp" || fail "the plural forms: $(cat "$work/t.cpp")"
grep -q 'return int((n==1 ? 0 : n%10>=2 && n%10<=4 ? 1 : 2));' "$work/t.cpp" || fail "the plural rule: $(cat "$work/t.cpp")"
# The page's table: the texts of the page's files, or of no file named, as
# the page shows them.
grep -q '"euro": "\\u20ac"' "$work/t.js" || fail "the page's table lacks the euro: $(cat "$work/t.js")"
grep -q '"aanhalen": "\\u2018quote\\u2019 \\u2013 \\u201cthis\\u201d"' "$work/t.js" || fail "the page's quotes: $(cat "$work/t.js")"
grep -q '"twee \\"delen\\"": "two \\\\ parts\\u0009caf\\u00e9"' "$work/t.js" || fail "the page's table: $(cat "$work/t.js")"
grep -q '"%d toets": \["%d klawisz", "%d klawisze", "%d klawiszy", \]' "$work/t.js" || fail "the page's plural: $(cat "$work/t.js")"
if grep -q 'vaag\|niet vertaald' "$work/t.js" "$work/t.cpp"; then fail "a fuzzy or untranslated entry was taken"; fi
# A text of the program's own files only is not in the page's table.
if grep -q '"een"' "$work/t.js"; then fail "the page's table holds a text of somewhere.cpp only"; fi
# The plural rule works in the page as the PO file means it.
if command -v node >/dev/null; then
    forms=$(node -e 'eval(require("fs").readFileSync(process.argv[1], "utf8") + ";globalThis.m=fourviewMeervouden");
                     console.log([1, 2, 5, 22, 25].map((n) => m.xx.vorm(n)).join(" "))' "$work/t.js")
    [ "$forms" = "0 1 2 1 2" ] || fail "the page's plural rule gives $forms"
fi

# Broken files: status 1, FILE:LINE and what is wrong.
while IFS='|' read -r name text want; do
    printf '%b' "$text" >"$work/$name.po"
    if "$pogen" "$work/b.cpp" "$work/b.js" "$work/$name.po" 2>"$work/err"; then
        fail "$name.po was taken"
    elif ! grep -qF "$want" "$work/err"; then
        fail "$name.po: $(cat "$work/err"), not $want"
    fi
done <<'CASES'
aa|msgid "a"\n\nmsgid "b"\nmsgstr "c"\n|aa.po:1: msgid without msgstr
ab|msgid "a"\nmsgstr "b\\q"\n|ab.po:2: unknown escape
ac|msgid "a"\nmsgstr "b"\nmsgid "a"\nmsgstr "c"\n|the text is there twice
ad|msgctxt "x"\nmsgid "a"\nmsgstr "b"\n|ad.po:1: contexts are not used
ae|msgid "a\nmsgstr "b"\n|ae.po:1: a quoted string is expected
af|msgid "a"\nmsgstr "\\377"\n|is not UTF-8
ag|\n#, c-format\nmsgid "gebruik: %s"\nmsgstr "usage: %s [%s] %s"\n|ag.po:4: the translation's printf directives (%s %s %s) are not its Dutch text's (%s): "gebruik: %s"
ah|msgid "a %d"\nmsgstr "b %s"\n|ah.po:2: the translation's printf directives (%s) are not its Dutch text's (%d)
ai|msgid "hart"\nmsgstr "c\305\223ur"\n|ai.po:2: 'œ' (U+0153) is not in the screen's code page 437: "hart"
aj|msgid "a"\nmsgstr "b \342\200\246"\n|(U+2026) is not in the screen's code page 437
ak|msgid ""\nmsgstr "Plural-Forms: nplurals=2; plural=(n != 1);\\n"\n\nmsgid "%d a"\nmsgid_plural "%d as"\nmsgstr[0] "%d b"\n|ak.po:4: Plural-Forms counts 2 forms, the text has 1
al|msgid ""\nmsgstr "Plural-Forms: nplurals=2; plural=system(1);\\n"\n|is not a C expression of n
am|msgid "a"\nmsgstr[0] "b"\n|am.po:2: msgstr[N] without msgid_plural
an|#. a comment\nmsgid ""\n"a %d"\nmsgstr ""\n"b %s"\n|an.po:4: the translation's printf directives
CASES

# The translator's report: every text another file or the page has that a
# language lacks, in UTF-8 with its references; the count per language;
# status 1 while a text has no entry; and the template with every text.
mkdir -p "$work/check/po"
printf 'msgid ""\nmsgstr "Content-Type: text/plain; charset=UTF-8\\n"\n\n#. A title.\n#: src/a.cpp\nmsgid "geëindigd"\nmsgstr "ended"\n\n#: src/b.cpp\nmsgid "twee"\nmsgstr "two"\n' >"$work/check/po/en.po"
printf 'msgid ""\nmsgstr "Content-Type: text/plain; charset=UTF-8\\n"\n\nmsgid "twee"\nmsgstr ""\n' >"$work/check/po/de.po"
printf "const vertaal = (t) => t;\nx(vertaal('kopieer'), N_('Esc'));\n" >"$work/check/page.js"
printf '<div aria-label="uitleg">link naar dit beeld</div>\n' >"$work/check/page.html.in"
(cd "$work/check" && "$pogen" --check --pot t.pot --page page.js --page page.html.in po/en.po po/de.po) >"$work/check/out"
status=$?
[ $status -eq 1 ] || fail "the check with texts lacking an entry: status $status"
for want in 'po/de.po: no entry for msgid "geëindigd" (src/a.cpp)' 'po/de.po:4: untranslated msgid "twee" (src/b.cpp)' \
    'de: 0 of 6 texts translated, 1 untranslated or fuzzy, 5 without an entry' \
    'en: 2 of 6 texts translated, 0 untranslated or fuzzy, 4 without an entry' \
    'page.js:2: the page'"'"'s text "Esc" has no entry in po/en.po' \
    'page.html.in:1: the page'"'"'s text "uitleg" has no entry in po/de.po' \
    'po/en.po: no entry for msgid "link naar dit beeld" (page.html.in)'; do
    grep -qxF "$want" "$work/check/out" || fail "the check does not say: $want
$(cat "$work/check/out")"
done
grep -q '^msgid "kopieer"$' "$work/check/t.pot" && grep -q '^#\. A title\.$' "$work/check/t.pot" ||
    fail "the template: $(cat "$work/check/t.pot")"
[ $failed -eq 0 ] && echo PASS
exit $failed
