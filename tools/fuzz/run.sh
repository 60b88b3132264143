#!/usr/bin/env bash
# Builds the fuzz targets and runs each on a corpus seeded with the shipped files, at most four at a time.
# Usage: tools/fuzz/run.sh [SECONDS_EACH [TARGET...]]  (default: 600 seconds, every target)
# Each first replays its corpus from earlier runs, kept in build-fuzz/corpus/, which takes longer as that grows.
# What the fuzzer finds is left in build-fuzz/findings/, and each target's log in build-fuzz/logs/.
set -euo pipefail
cd "$(dirname "$0")/../.."
source tools/setup/packages.sh

seconds=${1:-600}
targets=("${@:2}")
((${#targets[@]})) || targets=(save preferences configuration chapter)

install_missing "${PLAY_PACKAGES[@]}" "${FUZZ_PACKAGES[@]}"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target "${targets[@]/#/makeover-fuzz-}"

seeds() {
    case $1 in
        save | preferences) echo tools/fuzz/seeds/"$1"/* ;;
        configuration) echo docs/sample-config.json ;;
        chapter) echo assets/texts/C[0-9]*_*.json ;;
    esac
}

mkdir -p build-fuzz/findings build-fuzz/logs
for target in "${targets[@]}"; do
    while (($(jobs -rp | wc -l) >= 4)); do wait -n || true; done
    corpus=build-fuzz/corpus/$target
    mkdir -p "$corpus"
    # shellcheck disable=SC2046
    cp $(seeds "$target") "$corpus"/
    echo "fuzzing $target for $seconds s" >&2
    build-fuzz/makeover-fuzz-"$target" "$corpus" -max_total_time="$seconds" -timeout=60 -rss_limit_mb=4096 \
        -dict=tools/fuzz/json.dict -print_final_stats=1 -artifact_prefix=build-fuzz/findings/"$target"- \
        >build-fuzz/logs/"$target".log 2>&1 &
done
wait || true

found=0
for target in "${targets[@]}"; do
    log=build-fuzz/logs/$target.log
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    coverage=$(grep -o 'cov: [0-9]* ft: [0-9]*' "$log" | tail -1)
    findings=$(find build-fuzz/findings -name "$target-*" | wc -l)
    found=$((found + findings))
    echo "$target: ${runs:-no} runs, $coverage, corpus $(find build-fuzz/corpus/"$target" -type f | wc -l) inputs, $findings found"
done
((found == 0))
