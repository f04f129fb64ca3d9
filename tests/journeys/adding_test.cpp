#include <gmock/gmock.h>

#include "support/shell.h"

namespace {

using testing::HasSubstr;

/// docs/adding.md taken at its word, in a private copy of the build that gains a map and nothing else: its
/// example price is added as it stands, and its command to drive the new map at once is run as it stands.
/// The guide's map is the fifteenth, so the copy keeps the fourteen maps before it and leaves out any that a
/// designer has added since, the guide's own example among them, rather than find its id listed twice.
TEST(Adding, AMapByTheGuideLoadsAndDrivesAtOnce) {
    const ShellResult result = run_shell(R"(
        set -e
        export SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=none TMPDIR=$PWD
        mkdir -p build/assets/art/maps && cp "$build/gritwheel-playtest" build/ && cd build/assets
        ln -s "$build"/assets/{fonts,settings.json,sound,vehicles} .
        cp -L "$build/assets/prices.json" . && cp -rL "$build"/assets/{maps,tracks} .
        for pictures in "$build"/assets/art/*; do [ "${pictures##*/}" = maps ] || ln -s "$pictures" art/; done
        ln -s "$build"/assets/art/maps/* art/maps/

        id=$(python3 - "$source/docs/adding.md" <<'END'
import itertools, json, re, sys
guide = open(sys.argv[1]).read()
prices = json.load(open("prices.json"))
new = json.loads(re.search(r'Add `(\{"id": "dunes".*?\})`', guide).group(1))
del prices["maps"][14:]
while new["id"] in [map["id"] for map in prices["maps"]]: new["id"] += "2"  # A designer may have used it.
prices["maps"].append(new)
json.dump(prices, open("prices.json", "w"))
after = guide[guide.index("at once"):].splitlines()
start = next(i for i, line in enumerate(after) if line.startswith("    "))
block = itertools.takewhile(lambda line: line.startswith("    "), after[start:])
open("../../drive", "w").write("".join(line[4:] + "\n" for line in block))
print(new["id"])
END
        )
        # As the build renders a copy of the drawings. A link to the designer's own may be in the way, and
        # without -n the new one would go inside their folder.
        ln -sfn "$build/assets/art/maps/coast" "art/maps/$id"
        cp maps/coast.json "maps/$id.json" && cp tracks/coast.json "tracks/$id.json"
        cd ../.. && bash drive && test -s build/new.png)");
    EXPECT_EQ(result.status, 0) << result.output;
    EXPECT_THAT(result.output, HasSubstr(R"("scene":"Level14")"));
    EXPECT_THAT(result.output, testing::Not(HasSubstr(R"("ok":false)")));
}

}  // namespace
