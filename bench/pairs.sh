# Paired timing for the *_timing.sh scripts; sourced. The caller defines measure_a and
# measure_b, each printing one figure; run_pairs runs them pair by pair, the first of the two
# alternating, and prints each pair, then min / median / max of each and of the ratio b / a.
#   run_pairs PAIRS "LABEL A" "LABEL B" UNIT
summary() {
  local label=$1; shift
  printf '%s' "$label"
  printf '%s\n' "$@" | sort -n |
    awk '{a[NR]=$1} END {printf " min %.4f  median %.4f  max %.4f\n", a[1], a[int((NR+1)/2)], a[NR]}'
}
run_pairs() {
  local pairs=$1 label_a=$2 label_b=$3 unit=$4 a b i
  local as=() bs=() ratios=()
  for i in $(seq 1 "$pairs"); do
    if [ $((i % 2)) -eq 1 ]; then a=$(measure_a); b=$(measure_b); else b=$(measure_b); a=$(measure_a); fi
    as+=("$a"); bs+=("$b")
    ratios+=("$(echo "scale=4; $b / $a" | bc)")
    echo "pair $i: $label_a $a $unit, $label_b $b $unit"
  done
  summary "$label_a ($unit):" "${as[@]}"
  summary "$label_b ($unit):" "${bs[@]}"
  summary "$label_b / $label_a, by pair:" "${ratios[@]}"
}
