#include <gmock/gmock.h>

#include "support/shell.h"

namespace {

// A glow and a disc, each rendered at three scales as the build renders the art, then packed. The glow's
// larger renderings are no more than enlargements of its smallest, and the disc's sharp edge is not.
TEST(PackPicture, StoresOnlyASoftDrawingAtItsSmallestAndLeavesTheSizeOfEachAsItWas) {
    const ShellResult result = run_shell(R"sh(
        cat > glow.svg <<'EOF'
<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64">
  <defs><radialGradient id="g"><stop offset="0" stop-color="#ffd060"/>
    <stop offset="1" stop-color="#ffd060" stop-opacity="0"/></radialGradient></defs>
  <rect width="64" height="64" fill="url(#g)"/>
</svg>
EOF
        cat > disc.svg <<'EOF'
<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64">
  <circle cx="32" cy="32" r="24" fill="#3060c0"/>
</svg>
EOF
        for drawing in glow disc; do
            for side in 32 64 128; do rsvg-convert --width $side --height $side -o $drawing@$side.png $drawing.svg; done
            "$build/gritwheel-pack-picture" --size-from $drawing@64.png $drawing@32.png $drawing@64.png \
                $drawing@128.png || exit
        done
        python3 -c '
import struct, sys, zlib
def read(path):
    data = open(path, "rb").read()
    width, height = struct.unpack(">II", data[16:24])
    chunks, at = b"", 8
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        if kind == b"IDAT": chunks += data[at + 8:at + 8 + length]
        at += 12 + length
    return width, zlib.decompress(chunks)
for name in ["glow@32", "glow@64", "glow@128", "disc@32", "disc@64", "disc@128"]:
    print(name, read(name + ".png")[0])
# Packing changes how the rows are stored, and not what they hold: unfiltered, each row begins with a 0.
width, rows = read("disc@128.png")
print("unfiltered", all(rows[row * (4 * width + 1)] == 0 for row in range(width)))
')sh");
    ASSERT_EQ(result.status, 0) << result.output;
    EXPECT_EQ(result.output,
              "glow@32 32\nglow@64 64\nglow@128 32\ndisc@32 32\ndisc@64 64\ndisc@128 128\nunfiltered True\n");
}

}  // namespace
