#!/bin/sh
# A longer key storm than CTest's: COUNT seeds from FIRST on, in both builds,
# spread over JOBS processes.
#   storm.sh BUILD_DIR [COUNT [JOBS [FIRST]]]
# COUNT defaults to 2000, JOBS to the number of cores, FIRST to 201 (CTest
# runs 1 to 200). Prints every failing seed; exit status 1 if there is one.
set -u
build=$1
count=${2:-2000}
jobs=${3:-$(nproc 2>/dev/null || echo 2)}
first=${4:-201}

for program in tests_storm tests_storm2; do
    [ -x "$build/tests/storm/$program" ] || { echo "storm.sh: no $build/tests/storm/$program; build first" >&2; exit 2; }
done

logs=$(mktemp -d "${TMPDIR:-/tmp}/fourview-storm.XXXXXX")
per=$(( (count + jobs - 1) / jobs ))
start=$(date +%s)
for program in tests_storm tests_storm2; do
    i=0
    while [ $((i * per)) -lt "$count" ]; do
        from=$((first + i * per))
        n=$per
        [ $((i * per + n)) -gt "$count" ] && n=$((count - i * per))
        (
            FOURVIEW_STORM_FIRST=$from FOURVIEW_STORMS=$n \
                "$build/tests/storm/$program" --gtest_filter=Storm.RandomKeys >"$logs/$program.$from.log" 2>&1
            echo $? >"$logs/$program.$from.status"
        ) &
        i=$((i + 1))
    done
    wait
done
end=$(date +%s)

failed=0
for log in "$logs"/*.log; do
    if [ "$(cat "${log%.log}.status" 2>/dev/null)" != 0 ]; then
        failed=1
        echo "== $(basename "$log" .log)"
        grep -E '^storm seed|seed [0-9]+|runtime error|ERROR|Failure' "$log" | head -20
    fi
done
echo "storm: $count seeds from $first in both builds, $((end - start)) s"
if [ $failed -eq 0 ]; then
    rm -rf "$logs"
    echo "storm: PASS"
else
    echo "storm: FAIL, logs in $logs"
fi
exit $failed
