#!/usr/bin/env bash
# Renders every built effect on the golden crops (tests/golden/golden_effects_test.cpp
# says how) and compares
# the checksums with tests/golden/golden_effects.txt.
#
#   tools/golden-table.sh [BUILD_DIR]           writes BUILD_DIR/golden/: the new
#                                               table, every rendered picture as
#                                               PAM, and a PNG of each changed one
#   tools/golden-table.sh --accept [BUILD_DIR]  the same, then stores the new table
#
# Accept a changed checksum only after looking at its PNG (before and after
# stand side by side in changed/).
set -euo pipefail
cd "$(dirname "$0")/.."
accept=0
if [ "${1:-}" = --accept ]; then accept=1; shift; fi
build=${1:-build/test}
out=$build/golden
stored=tests/golden/golden_effects.txt

ninja -C "$build" kestrova_golden_tests >/dev/null
rm -rf "$out" && mkdir -p "$out/changed"
KESTROVA_GOLDEN_WRITE="$out" ASAN_OPTIONS=detect_leaks=0 "$build/tests/kestrova_golden_tests" >/dev/null
{
    echo "# Every built effect: category:effect, then the FNV-1a checksums of its result at"
    echo "# its defaults on tests/data/crops/chelsea_eye_64x48.pam and on"
    echo "# yellow_rose_stem_64x48.pam, and on the first with every slider moved two thirds"
    echo "# of the way up its range. Written by tools/golden-table.sh."
    cat "$out"/golden_[0-7].txt
} > "$out/golden_effects.txt"

python3 - "$stored" "$out" <<'PY'
import struct, sys, zlib, os
stored_path, out = sys.argv[1], sys.argv[2]
def table(path):
    rows = {}
    if os.path.exists(path):
        for line in open(path):
            if line.strip() and not line.startswith('#'):
                name, *sums = line.split()
                rows[name] = sums
    return rows
def read_pam(path):
    data = open(path, 'rb').read()
    head, pixels = data.split(b'ENDHDR\n', 1)
    words = head.split()
    return int(words[words.index(b'WIDTH') + 1]), int(words[words.index(b'HEIGHT') + 1]), pixels
def write_png(path, width, height, rgba):
    rows = b''.join(b'\0' + rgba[y * width * 4:(y + 1) * width * 4] for y in range(height))
    def chunk(kind, body):
        return struct.pack('>I', len(body)) + kind + body + struct.pack('>I', zlib.crc32(kind + body))
    with open(path, 'wb') as f:
        f.write(b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', width, height, 8, 6, 0, 0, 0))
                + chunk(b'IDAT', zlib.compress(rows)) + chunk(b'IEND', b''))
old, new = table(stored_path), table(os.path.join(out, 'golden_effects.txt'))
changed = sorted((n for n in new if old.get(n) != new[n]), key=lambda n: tuple(map(int, n.split(':'))))
gone = sorted(n for n in old if n not in new)
for name in changed:
    c, e = name.split(':')
    for crop in ('chelsea_eye', 'yellow_rose_stem', 'chelsea_eye_moved'):
        w, h, px = read_pam(os.path.join(out, f'{c}_{e}_{crop}.pam'))
        write_png(os.path.join(out, 'changed', f'{c}_{e}_{crop}.png'), w, h, px)
print(f'{len(new)} effects rendered; {len(changed)} changed or new; {len(gone)} no longer built')
for name in changed:
    print(f'  {name}: {" ".join(old.get(name, ["(new)"]))} -> {" ".join(new[name])}')
for name in gone:
    print(f'  {name}: no longer built')
PY

if [ $accept = 1 ]; then
    cp "$out/golden_effects.txt" "$stored"
    echo "stored $stored"
else
    echo "pictures of the changed effects: $out/changed/ (--accept stores the new table)"
fi
