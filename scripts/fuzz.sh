#!/usr/bin/env bash
# Builds the design fuzzer (clang's libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer
# over the whole project) and runs it for a given time on a given number of processes, starting
# from the sample, the kept corpus and the designs at the edges of the hull curves in fuzz/seeds.
# Not part of the tests.
#
#   bash scripts/fuzz.sh <seconds> <jobs>
#
# Findings (accepted designs with an unsound output: a message, an error report, a value that is
# not a number, a section that folds or strays from its area, a mesh that is not closed and
# outward, a grid file with a hole; a sanitizer fault or a time-out on any design) land in
# build-fuzz/findings/, each told in the log of its run in build-fuzz/logs/; inputs slower than a
# third of the time limit land there as slow-unit-*. Accepted designs whose hull curves cross are
# filed in build-fuzz/crossings/accepted; designs refused only where their curves cross are built
# all the same and filed in build-fuzz/crossings/sound or build-fuzz/crossings/unsound. A run
# starts without the findings, the filed designs and the logs of the run before.
#
# The corpus in build-fuzz/corpus/ is kept from run to run and read a share at a time: each
# worker reads the sample and its share of the inputs read longest ago, as many as fill a third of
# the run, then fuzzes, finding into a folder of its own. Of what a run read, only the inputs its
# fuzzer held at its end (those that added coverage) stay; what it found is added; inputs that
# crashed or timed out leave. A seed joins the corpus when it is new, and again after it crashed.
# A worker that crashes starts again for the time left, reading only the sample and what the
# crashed run found or had not yet read. The last lines count the findings and the filed designs,
# and say for each worker how many executions it spent reading inputs and how many new inputs it
# ran, then the total executions, each run counted once.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:?usage: scripts/fuzz.sh <seconds> <jobs>}"
jobs="${2:?usage: scripts/fuzz.sh <seconds> <jobs>}"
# Seconds an input may take before it is a finding, and before it is reported slow: a design whose
# curves cross along the whole hull has every crossing station built at every resolution the
# exports take, by the check and again by the fuzzer's own check, and then every output, which
# under the sanitizers and a full machine takes up to a minute; a third of the limit shows which
# inputs drift towards it while they are still far from a time-out.
timeout=180
slow=$((timeout / 3))

bash scripts/fuzz_build.sh "$jobs" design_fuzzer

rm -rf build-fuzz/findings build-fuzz/crossings build-fuzz/logs build-fuzz/work
mkdir -p build-fuzz/corpus build-fuzz/findings build-fuzz/logs build-fuzz/work \
    build-fuzz/crossings/sound build-fuzz/crossings/unsound build-fuzz/crossings/accepted
touch build-fuzz/corpus/.seeds

# Inputs of the corpus each worker reads before it fuzzes, besides the sample: as many as fill a
# third of the run at the pace the reading of the run before showed (seconds an input, a slow
# input's before any was measured), so that a run of any length spends most of its time on new
# inputs however large the corpus has grown. The rest wait for the runs after.
pace=$slow
if [ -s build-fuzz/corpus/.pace ]; then
    pace=$(cat build-fuzz/corpus/.pace)
fi
perWorker=$((seconds / 3 / pace - 1))

# Inputs are named by the SHA-1 of their text, as the fuzzer names what it finds and how it lists
# what it holds.
sha() {
    sha1sum "$1" | cut -c 1-40
}
cp "samples/Sample Kayak.txt" build-fuzz/work/sample.txt
sample=$(sha build-fuzz/work/sample.txt)
for seed in tests/data/design_*.txt fuzz/seeds/*.txt; do
    name=$(sha "$seed")
    if [ "$name" != "$sample" ] && ! grep -qx "$name" build-fuzz/corpus/.seeds; then
        cp "$seed" "build-fuzz/corpus/$name"
        touch -d @0 "build-fuzz/corpus/$name"  # never read yet: first in line
        echo "$name" >>build-fuzz/corpus/.seeds
    fi
done

# The lists of inputs each run reads, one path a line, relative to build-fuzz/logs where the
# workers run (the fuzzer files crossings and findings one folder up). Worker w's first run reads
# the sample and every jobs-th of the inputs read longest ago, starting at the w-th.
find build-fuzz/corpus -maxdepth 1 -type f -not -name ".*" -printf "%T@ %f\n" | sort -n |
    awk -v jobs="$jobs" -v n=$((perWorker > 0 ? perWorker * jobs : 0)) 'NR <= n {
        print "../corpus/" $2 > ("build-fuzz/work/reads-" ((NR - 1) % jobs + 1) "-1") }'
for w in $(seq "$jobs"); do
    echo "../work/sample.txt" >>"build-fuzz/work/reads-$w-1"
done

# Facts of a run's log: whether the fuzzer finished reading its inputs (the executions it had run
# by then), how many it ran in all (the last count: a run stopped twice prints its statistics
# twice), the input it crashed on (its file in build-fuzz/findings), the inputs it held at its end.
readCount() {
    grep -s -m 1 -E "^#[0-9]+[[:space:]]+INITED" "$1" | grep -oE "^#[0-9]+" | tr -d "#" || true
}
executed() {
    grep -s "^stat::number_of_executed_units:" "$1" | tail -n 1 | awk '{ print $2 }' || true
}
crashedOn() {
    grep -s -oE "Test unit written to \S+" "$1" | grep -v "/slow-unit-" | tail -n 1 |
        cut -d " " -f 5 || true
}
held() {
    grep -s -oE "^ +\[ *[0-9]+ [0-9a-f]{40}\]" "$1" | grep -oE "[0-9a-f]{40}" || true
}
# The inputs of a run's list that it read: all of them once it finished reading; after a crash
# while reading, those smaller than the input it crashed on, as the fuzzer reads the smallest first.
readInputs() {
    local log=$1 reads=$2 crash limit
    if [ -n "$(readCount "$log")" ]; then
        cat "$reads"
        return
    fi
    crash=$(crashedOn "$log")
    [ -n "$crash" ] || return 0
    limit=$(stat -c %s "$crash")
    while read -r input; do
        if [ "$(stat -c %s "$input")" -lt "$limit" ]; then
            echo "$input"
        fi
    done <"$reads"
}

# Waits for a run's fuzzer, noting in ../work/pace how many seconds it took to read its inputs and
# how many it read, once it has read them all.
awaitTimingTheReading() {
    local pid=$1 log=$2 reads=$3 started
    started=$(date +%s)
    while kill -0 "$pid" 2>/dev/null; do
        if [ -n "$(readCount "$log")" ]; then
            echo "$(($(date +%s) - started)) $(wc -l <"$reads")" >>../work/pace
            break
        fi
        sleep 1
    done
    wait "$pid" || true
}

# Each worker runs the fuzzer until the end of the run, finding into a folder of its own. After a
# crash (its input saved in build-fuzz/findings) it starts again for the time left with a log of
# its own, reading the sample, what the crashed run found and what it had not yet read, never the
# input it crashed on: a crash never ends a worker's share of the run, nor makes it read again.
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
deadline=$(($(date +%s) + seconds))
worker() {
    local run=0 left found log reads next crash
    while left=$((deadline - $(date +%s))) && [ "$left" -gt 0 ]; do
        run=$((run + 1))
        found="../work/found-$1-$run"
        log="fuzz-$1-$run.log"
        reads="../work/reads-$1-$run"
        next="../work/reads-$1-$((run + 1))"
        mkdir -p "$found"
        # The fuzzer reads its inputs before its own clock starts: the deadline holds anyway.
        timeout -s INT "$left" ../fuzz/design_fuzzer -max_total_time="$left" -max_len=4096 \
            -timeout="$timeout" -report_slow_units="$slow" -rss_limit_mb=4096 -reload=0 \
            -print_final_stats=1 -print_corpus_stats=1 -artifact_prefix=../findings/ \
            -seed_inputs="$(paste -s -d , "$reads")" "$found" >"$log" 2>&1 &
        awaitTimingTheReading $! "$log" "$reads"
        crash=$(crashedOn "$log")
        {
            echo "../work/sample.txt"
            find "$found" -type f -printf "$found/%f\n"
            if [ -z "$(readCount "$log")" ]; then
                grep -vxF -f <(readInputs "$log" "$reads"; echo "../work/sample.txt") "$reads" |
                    grep -v "/${crash##*-}$" || true
            fi
        } >"$next"
        # A run that crashed while reading and left nothing out would only read the same again.
        if [ -z "$(readCount "$log")" ] && [ "$(wc -l <"$next")" -ge "$(wc -l <"$reads")" ]; then
            break
        fi
    done
}
(
    cd build-fuzz/logs
    for w in $(seq "$jobs"); do
        worker "$w" &
    done
    wait
)

# The corpus for the next run: what no run read, what the runs found, and of what they read, what
# their fuzzers held at the end; never an input that crashed or timed out. What a run read and held
# goes to the back of the line.
(
    cd build-fuzz/logs
    for log in fuzz-*.log; do
        held "$log"
    done | sort -u >../work/held
    for log in fuzz-*.log; do
        run=${log#fuzz-}
        readInputs "$log" "../work/reads-${run%.log}"
    done | sort -u >../work/read
    find ../findings -type f -not -name "slow-unit-*" -printf "%f\n" | sed "s/^[a-z]*-//" \
        >../work/faulty
    mkdir ../work/corpus
    {
        find ../corpus -maxdepth 1 -type f -not -name ".*"
        find ../work -path "../work/found-*/*" -type f
    } | while read -r input; do
        name=$(basename "$input")
        if grep -qxF "$name" ../work/faulty; then
            continue
        fi
        if grep -qxF "$input" ../work/read; then
            if grep -qxF "$name" ../work/held; then
                cp "$input" "../work/corpus/$name"
            fi
        elif [ ! -e "../work/corpus/$name" ]; then
            cp -p "$input" "../work/corpus/$name"
        fi
    done
    # The pace of reading for the next run: the seconds an input took in this one, or twice the
    # pace of this run where a worker ran out of time before it had read its share.
    stalled=$(for log in fuzz-*-1.log; do
        [ -n "$(readCount "$log")$(crashedOn "$log")" ] || echo "$log"
    done)
    if [ -n "$stalled" ]; then
        echo $((pace * 2)) >../work/corpus/.pace
    elif [ -s ../work/pace ]; then
        awk '{ s += $1; n += $2 } END { p = int((s + n - 1) / n); print (p > 0 ? p : 1) }' \
            ../work/pace >../work/corpus/.pace
    else
        echo "$pace" >../work/corpus/.pace
    fi
    # A seed that crashed joins again, to show the fault until it is mended.
    grep -vxF -f ../work/faulty ../corpus/.seeds >../work/corpus/.seeds || true
)
rm -rf build-fuzz/corpus
mv build-fuzz/work/corpus build-fuzz/corpus

count() {
    find "$@" -type f | wc -l
}
findings=$(count build-fuzz/findings -not -name "slow-unit-*")
slowInputs=$(count build-fuzz/findings -name "slow-unit-*")
accepted=$(count build-fuzz/crossings/accepted)
sound=$(count build-fuzz/crossings/sound)
unsound=$(count build-fuzz/crossings/unsound)
echo "Findings: $findings (in build-fuzz/findings, each told in its log in build-fuzz/logs)"
# What ended each crashed run, one line a run.
grep -h -m 1 -E "^FINDING:|ERROR: (AddressSanitizer|LeakSanitizer|libFuzzer)|runtime error:" \
    build-fuzz/logs/fuzz-*.log | cut -c 1-300 || true
echo "Inputs slower than $slow s: $slowInputs (slow-unit-* in build-fuzz/findings)"
echo "Designs accepted with crossing curves, every output sound: $accepted" \
    "(in build-fuzz/crossings/accepted)"
echo "Designs refused only where their curves cross: $((sound + unsound)), of them sound: $sound," \
    "unsound: $unsound (in build-fuzz/crossings)"
# Executions after a run finished reading its inputs are new inputs; a run that never finished
# reading ran none.
total=0
newTotal=0
for w in $(seq "$jobs"); do
    runs=0 unread=0 executions=0 new=0
    for log in build-fuzz/logs/fuzz-"$w"-*.log; do
        ran=$(executed "$log")
        inited=$(readCount "$log")
        runs=$((runs + 1))
        executions=$((executions + ${ran:-0}))
        if [ -z "$inited" ]; then
            unread=$((unread + 1))
        elif [ "${ran:-0}" -gt "$inited" ]; then
            new=$((new + ran - inited))
        fi
    done
    echo "Worker $w: runs: $runs, of them ended while reading: $unread," \
        "executions reading inputs: $((executions - new)), new inputs: $new"
    total=$((total + executions))
    newTotal=$((newTotal + new))
done
echo "Total executions: $total, of them new inputs: $newTotal"
echo "Corpus for the next run: $(count build-fuzz/corpus -not -name ".*") inputs" \
    "(in build-fuzz/corpus)"
