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
# the Dutch text; no fuzzy or untranslated entry, no text the screen lacks.
expected='    {"%s is klaar", "%s is done"},
    {"een", "one"},
    {"twee \"delen\"", "two \\ parts\011caf\202"},'
[ "$(grep '^    {"' "$work/t.cpp" | grep -v '"xx"')" = "$expected" ] || fail "the C++ table is: $(cat "$work/t.cpp")"
grep -q '{"xx", paren_xx, 3}' "$work/t.cpp" || fail "the language is not listed with its 3 texts"
# The page's table: every translated text, as the page shows it.
grep -q '"euro": "\\u20ac"' "$work/t.js" || fail "the page's table lacks the euro: $(cat "$work/t.js")"
grep -q '"twee \\"delen\\"": "two \\\\ parts\\u0009caf\\u00e9"' "$work/t.js" || fail "the page's table: $(cat "$work/t.js")"
if grep -q 'vaag\|niet vertaald' "$work/t.js" "$work/t.cpp"; then fail "a fuzzy or untranslated entry was taken"; fi

# Broken files: status 1 and FILE:LINE.
while IFS='|' read -r name text want; do
    printf '%b' "$text" >"$work/$name.po"
    if "$pogen" "$work/b.cpp" "$work/b.js" "$work/$name.po" 2>"$work/err"; then
        fail "$name.po was taken"
    elif ! grep -q "$want" "$work/err"; then
        fail "$name.po: $(cat "$work/err"), not $want"
    fi
done <<'CASES'
aa|msgid "a"\n\nmsgid "b"\nmsgstr "c"\n|aa.po:1: msgid without msgstr
ab|msgid "a"\nmsgstr "b\\q"\n|ab.po:2: unknown escape
ac|msgid "a"\nmsgstr "b"\nmsgid "a"\nmsgstr "c"\n|the text is there twice
ad|msgid "a"\nmsgid_plural "as"\nmsgstr[0] "b"\n|ad.po:2: contexts and plural forms
ae|msgid "a\nmsgstr "b"\n|ae.po:1: a quoted string is expected
af|msgid "a"\nmsgstr "\\377"\n|is not UTF-8
CASES
[ $failed -eq 0 ] && echo PASS
exit $failed
