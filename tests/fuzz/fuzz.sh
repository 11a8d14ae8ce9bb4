#!/bin/sh
# make fuzz: every fuzz target for SECONDS, JOBS of them at a time, each on a
# working corpus in BUILD/corpus/TARGET that starts from the committed one in
# tests/fuzz/corpus/. Inputs that break a target go to BUILD/artifacts/TARGET/;
# keep each as a regression file in the committed corpus (with a unit test
# where it shows a fault of the program). With MERGE=1 the inputs that reach
# new code are merged into the committed corpus afterwards.
#   tests/fuzz/fuzz.sh BUILD SECONDS JOBS [MERGE] [TARGET...]
set -u
build=$1 seconds=$2 jobs=$3 merge=${4:-0}
if [ $# -ge 4 ]; then shift 4; else shift $#; fi
here=$(cd "$(dirname "$0")" && pwd)
targets=${*:-"number entry tune format script formule program program2"}

corpus_of() { case $1 in program2) echo program ;; *) echo "$1" ;; esac; }
max_len_of() {
    case $1 in
        number) echo 128 ;; entry) echo 400 ;; tune) echo 512 ;; format) echo 256 ;;
        script) echo 1024 ;; formule) echo 100 ;; program*) echo 1000 ;;
    esac
}

run() {
    t=$1
    c=$(corpus_of "$t")
    mkdir -p "$build/corpus/$t" "$build/artifacts/$t" "$build/logs"
    dict=""
    [ -f "$here/$c.dict" ] && dict="-dict=$here/$c.dict"
    "$build/tests/fuzz/fuzz_$t" -max_total_time="$seconds" -timeout=120 -rss_limit_mb=4096 \
        -max_len="$(max_len_of "$t")" -print_final_stats=1 $dict \
        -artifact_prefix="$build/artifacts/$t/" "$build/corpus/$t" "$here/corpus/$c" \
        >"$build/logs/$t.log" 2>&1
    status=$?
    stats=$(grep -E '^#[0-9]+' "$build/logs/$t.log" | tail -n 1)
    execs=$(grep -E 'stat::average_exec_per_sec' "$build/logs/$t.log" | awk '{print $2}')
    if [ $status -eq 0 ]; then
        echo "fuzz $t: ${execs:-?} runs/s; $stats"
    else
        echo "fuzz $t: FOUND A FAULT (status $status); see $build/logs/$t.log and $build/artifacts/$t/"
        grep -E 'property broken|ERROR:|runtime error' "$build/logs/$t.log" | head -n 3
        return 1
    fi
}

failed=0
pids=""
running=0
for t in $targets; do
    run "$t" &
    pids="$pids $!"
    running=$((running + 1))
    if [ $running -ge "$jobs" ]; then
        for p in $pids; do wait "$p" || failed=1; done
        pids="" running=0
    fi
done
for p in $pids; do wait "$p" || failed=1; done

if [ "$merge" = 1 ] && [ $failed -eq 0 ]; then
    for t in $targets; do
        c=$(corpus_of "$t")
        "$build/tests/fuzz/fuzz_$t" -merge=1 -max_len="$(max_len_of "$t")" "$here/corpus/$c" "$build/corpus/$t" \
            >"$build/logs/$t.merge.log" 2>&1 || { echo "fuzz $t: merge failed, see $build/logs/$t.merge.log"; failed=1; }
    done
fi
exit $failed
