#!/usr/bin/env bash
# Wall time of `kestrova-cli apply` against the command-line tools people script
# for the same job: ImageMagick `convert` and libvips `vips`, for invert,
# greyscale, posterize, threshold, equalise, gamma and vignette. Every tool reads
# the same PPM and writes PPM; each pair runs alternately (kestrova, then the
# other tool, ROUNDS times), and the table gives the median of each and the
# median of the per-round ratios kestrova/other (below 1: kestrova is faster).
# Whole-process times: start-up, decoding and encoding are included for all.
#
#   bench/compare_tools.sh [--cli PATH] [--rounds N] [--threads N] [--effects "invert gamma ..."] [PICTURE]
#
# PICTURE (default the chelsea photo of shared/testdata) is scaled to 1280x1024,
# the size of kestrova's default working-resolution preset, so no resampling
# runs. Build the CLI first: ninja -C build/bench cli/kestrova-cli
set -euo pipefail

cli=build/bench/cli/kestrova-cli
rounds=7
threads=
effects="invert greyscale posterize threshold equalise gamma vignette"
picture=/work/shared/testdata/photos/chelsea.png
while (($#)); do
    case $1 in
        --cli) cli=$2; shift 2 ;;
        --rounds) rounds=$2; shift 2 ;;
        --threads) threads=$2; shift 2 ;;
        --effects) effects=$2; shift 2 ;;
        -h|--help) sed -n '2,14s/^# \{0,1\}//p' "$0"; exit 0 ;;
        *) picture=$1; shift ;;
    esac
done

[[ -x $cli ]] || { echo "no kestrova-cli at $cli (ninja -C build/bench cli/kestrova-cli)" >&2; exit 1; }

# /usr/local/bin may hold a wrapper around convert; time the real program.
convert_bin=/usr/bin/convert
if [[ ! -x $convert_bin ]] || ! command -v vips >/dev/null; then
    if ((EUID == 0)); then
        apt-get update -qq && apt-get install -y -qq imagemagick libvips-tools >/dev/null
    else
        echo "missing tools: sudo apt-get install imagemagick libvips-tools" >&2
        exit 1
    fi
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
input=$work/input.ppm
"$convert_bin" "$picture" -resize '1280x1024!' -depth 8 "$input"

# 256-entry table for posterize to 4 levels, which vips applies with maplut.
python3 -c 'import sys; sys.stdout.buffer.write(b"P5 256 1 255\n" + bytes((v // 64) * 85 for v in range(256)))' >"$work/posterize.pgm"

thread_args=()
[[ -n $threads ]] && thread_args=(--threads "$threads")

# effect name | kestrova effect and parameters | convert operators | vips function
kestrova_args() {
    case $1 in
        invert) echo "--effect 0:16" ;;
        greyscale) echo "--effect 0:23 --slider 1=0" ;;           # monotone, no saturation
        posterize) echo "--effect 0:33 --slider 0=4" ;;           # four tones
        threshold) echo "--effect 0:32" ;;                        # binarization at 128
        equalise) echo "--effect 0:19" ;;                         # histogram equalisation(RGB)
        gamma) echo "--effect 0:14 --slider 3=220" ;;
        vignette) echo "--effect 0:42 --slider 3=-50" ;;          # darker towards the corners
    esac
}
convert_args() {
    case $1 in
        invert) echo "-negate" ;;
        greyscale) echo "-colorspace Gray" ;;
        posterize) echo "+dither -posterize 4" ;;            # plain levels, as the others
        threshold) echo "-threshold 50%" ;;
        equalise) echo "-equalize" ;;
        gamma) echo "-gamma 2.2" ;;
        vignette) echo "( -size 1280x1024 radial-gradient:white-gray50 ) -compose multiply -composite" ;;
    esac
}
run_vips() {  # effect, input, output
    local in=$2 out=$3
    case $1 in
        invert) vips invert "$in" "$out" ;;
        greyscale) vips colourspace "$in" "$out" b-w ;;
        posterize) vips maplut "$in" "$out" "$work/posterize.pgm" ;;
        threshold) vips relational_const "$in" "$out" more 127 ;;
        equalise) vips hist_equal "$in" "$out" ;;
        gamma) vips gamma "$in" "$out" --exponent 2.2 ;;
        vignette)  # 1 at the centre falling to 0.5 at the corners, by squared distance;
            # a leading space keeps vips from reading a negative number as an option
            vips xyz "$work/xy.v" 1280 1024 &&
                vips linear "$work/xy.v" "$work/d.v" "1 1" " -640 -512" &&
                vips multiply "$work/d.v" "$work/d.v" "$work/sq.v" &&
                vips bandmean "$work/sq.v" "$work/r2.v" &&
                vips linear "$work/r2.v" "$work/mask.v" " -1.4886e-6" 1 &&
                vips multiply "$in" "$work/mask.v" "$work/t.v" &&
                vips cast "$work/t.v" "$out" uchar ;;
    esac
}
run_tool() {  # tool, effect, output
    # shellcheck disable=SC2046  # the argument lists split into words on purpose
    case $1 in
        kestrova) "$cli" apply "$input" "$3" $(kestrova_args "$2") --resolution 15 "${thread_args[@]}" >/dev/null ;;
        convert) "$convert_bin" "$input" $(convert_args "$2") "$3" ;;
        vips) run_vips "$2" "$input" "$3" ;;
    esac
}
elapsed_ms() {  # tool, effect: runs once, prints milliseconds
    local out=$work/$1-$2.ppm start end
    rm -f "$out"
    start=$(date +%s%N)
    run_tool "$1" "$2" "$out" || { echo "$1 failed on $2" >&2; return 1; }
    end=$(date +%s%N)
    [[ -s $out ]] || { echo "$1 wrote nothing for $2" >&2; return 1; }
    echo $(((end - start) / 1000))
}
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

echo "input $(head -c 64 "$input" | sed -n 2p) PPM from $picture; $rounds rounds; kestrova threads: ${threads:-all}"
printf '%-10s %-8s %12s %12s %16s\n' effect other "kestrova ms" "other ms" "kestrova/other"
for effect in $effects; do
    for other in convert vips; do
        elapsed_ms kestrova "$effect" >/dev/null && elapsed_ms "$other" "$effect" >/dev/null || exit 1  # warm-up
        k_times=() o_times=() ratios=()
        for ((r = 0; r < rounds; r++)); do
            k=$(elapsed_ms kestrova "$effect")
            o=$(elapsed_ms "$other" "$effect")
            k_times+=("$k") o_times+=("$o")
            ratios+=("$(awk -v k="$k" -v o="$o" 'BEGIN { printf "%.4f", k / o }')")
        done
        printf '%-10s %-8s %12.1f %12.1f %16.2f\n' "$effect" "$other" \
            "$(printf '%s\n' "${k_times[@]}" | median | awk '{ print $1 / 1000 }')" \
            "$(printf '%s\n' "${o_times[@]}" | median | awk '{ print $1 / 1000 }')" \
            "$(printf '%s\n' "${ratios[@]}" | median)"
    done
done
