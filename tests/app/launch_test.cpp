/*
 * Runs the built programs from shell scripts and judges them by exit status and output. The
 * scripts begin with `prelude`, which sets up the commands `game` and `playtest` and the function
 * `launch`; later lines may change those arrays before they use them. The tests cover refusals to
 * start, the place of the save, damaged or unwritable saves, signals and the playtest tool.
 */
#include <gmock/gmock.h>

#include "support/shell.h"

using testing::HasSubstr;

namespace {

/// The real executable, drawing off screen, with no sound device. `launch` returns once it is playing.
const std::string prelude = R"(
    export SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=none
    unset DISPLAY WAYLAND_DISPLAY  # A failure would wait for its window to be closed.
    game=("$build/gritwheel" --size 320x180 --data-dir save)
    playtest=("$build/gritwheel-playtest" --data-dir save)
    # Root may read any directory: this takes that right away for the command it leads.
    unprivileged=()
    [ "$EUID" = 0 ] && unprivileged=(setpriv --bounding-set -dac_override,-dac_read_search --)
    launch() {
        echo 'set {"PolicyAccepted": 1}' | "${playtest[@]}" >/dev/null
        "${game[@]}" 2>log &
        pid=$!
        for i in $(seq 1200); do grep -qs 'trying to update' log && return; sleep 0.05; done
    }
)";

TEST(Launch, RefusesWithAMessageWhatItCannotPlay) {
    struct Case {
        std::string script, message;
    };
    // Copies the program and links its assets, so that a case can remove one without touching the
    // build.
    const std::string private_copy =
        R"(cp -r "$build/gritwheel" . && cp -rsL "$build/assets" . && game[0]=./gritwheel; )";
    for (const auto& [script, message] : {
             // `${game[@]:0:3}` is the program and its `--size`, without the `--data-dir` that
             // would give the save a place. The case with two copies keeps the second one's status
             // before `kill` and `wait` replace it.
             Case{R"(env -u SDL_VIDEODRIVER -u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR=$PWD "${game[@]}")",
                  "No display was found"},
             {R"("${game[@]}" --size 12)", "--size"},
             {R"("${game[@]}" --settings absent.json)", "absent.json"},
             {R"(echo '{"AdManager": {"adsEnabled": "yes"}}' > mine.json; "${game[@]}" --settings mine.json)",
              "mine.json: AdManager.adsEnabled"},
             {private_copy + R"(rm assets/prices.json; "${game[@]}")", "prices.json"},
             {private_copy + R"(rm assets/art/ui/pictures/logo@*; "${game[@]}")", "ui/pictures/logo"},
             {R"(launch; "${game[@]}"; status=$?; kill $pid; wait; exit $status)",
              "Another copy of the game"},
             {R"(touch save; "${game[@]}")", "The save cannot be kept in save: a file is in the way"},
             {R"(HOME= "${game[@]:0:3}")", "No place for the save: HOME is empty. Try --data-dir."},
             {R"(HOME=home XDG_DATA_HOME=data "${game[@]:0:3}")",
              "No place for the save: HOME is a relative path. Try --data-dir."},
         }) {
        const ShellResult result = run_shell(prelude + script);
        EXPECT_NE(result.status, 0) << script;
        EXPECT_THAT(result.output, HasSubstr(message));
    }
}

TEST(Launch, NamesTheDataFileThatTheDesignerEdits) {
    struct Case {
        std::string layout, program, message;
    };
    // A folder of tracks with a broken one, which the build would link to and an installation would hold.
    const std::string broken_tracks = R"(
        mkdir assets && ln -s "$build"/assets/* assets/ && rm assets/tracks
        mkdir -p source/tracks && cp -L "$build"/assets/tracks/* source/tracks/
        rm source/tracks/coast.json && echo { > source/tracks/coast.json
        cp "$build/gritwheel" "$build/gritwheel-inspect" .
    )";
    // Through this link the message must name the file under `source/`, where an edit belongs, and
    // not the path under `assets/`.
    const std::string built = R"(ln -s "$PWD/source/tracks" assets/tracks)";
    const std::string installed = "mv source/tracks assets/";
    for (const auto& [layout, program, message] : {
             Case{built, "./gritwheel --data-dir save", "./source/tracks/coast.json: is not valid JSON"},
             {built, "./gritwheel-inspect", "./source/tracks/coast.json: is not valid JSON"},
             {installed, "./gritwheel --data-dir save", "./assets/tracks/coast.json: is not valid JSON"},
         }) {
        // `sed` turns the working folder, which the messages spell out, into a dot.
        // `PIPESTATUS[0]` passes on the status of the program, since that of the pipe would be
        // `sed`'s.
        const ShellResult result = run_shell(prelude + broken_tracks + layout + "\n" + program +
                                             R"( 2>&1 | sed "s|$(pwd -P)|.|g"; exit ${PIPESTATUS[0]})");
        EXPECT_NE(result.status, 0) << program;
        EXPECT_THAT(result.output, HasSubstr(message)) << program;
    }
}

// A game started from the desktop has no terminal for its standard error.
TEST(Launch, ShowsWhyItCannotStartInAWindowOfItsOwn) {
    // The plain file `save` stands where the directory should be, which makes the start fail. The
    // loop waits up to 20 seconds for a window of that title, and `kill -0` sends no signal but
    // tells whether the program is still running behind it.
    const ShellResult result = run_shell(prelude + R"(
        touch save
        # The server would reset each time that its last client left, and hang up on the box while it
        # connects: the polling xwininfo can be that client.
        xvfb-run --auto-servernum --server-args='-screen 0 1280x1024x24 -noreset' \
            env -u SDL_VIDEODRIVER bash -c '
            "$@" 2>log & pid=$!
            for i in $(seq 400); do xwininfo -root -tree | grep -q "\"Gritwheel\"" && break; sleep 0.05; done
            kill -0 $pid && echo shown
            kill $pid' - "${game[@]}"
        cat log)");
    // The log is printed last, so `shown` comes first if the window stayed open.
    EXPECT_THAT(result.output, testing::StartsWith("shown\n"));
    EXPECT_THAT(result.output, HasSubstr("The save cannot be kept in save"));
}

TEST(Launch, PlaysSilentlyWithoutADeviceAndSavesOnASignal) {
    for (const std::string_view signal : {"INT", "TERM", "HUP"}) {
        // A game that the signal itself ended would give a status above 128, and `|| exit` passes
        // that on.
        std::string script = prelude + "launch; kill -";
        script.append(signal).append(R"( $pid; wait $pid || exit
            grep -c 'plays silently' log
            echo prefs | "${playtest[@]}")");
        const ShellResult result = run_shell(script);
        EXPECT_EQ(result.status, 0) << signal;
        // The count from `grep -c`: the silence is reported in a single line.
        EXPECT_THAT(result.output, testing::StartsWith("1\n"));
        // Read by a second program, so it must have reached the save.
        EXPECT_THAT(result.output, HasSubstr(R"("Car0":1)"));
    }
}

TEST(Launch, TellsThePlayerOfADamagedSave) {
    // The numbers from `seq` are no database. `cmp` then shows that the file set aside still holds
    // them byte for byte.
    const ShellResult result = run_shell(prelude + R"(
        mkdir save; seq 2000 > save/save.db
        printf 'wait 1\nui\n' | "${playtest[@]}" && seq 2000 | cmp - save/save.db.damaged)");
    EXPECT_EQ(result.status, 0);
    EXPECT_THAT(result.output, HasSubstr(R"("text":"Your save was damaged)"));
}

// Changes a value, leaves a second for the attempt to save it, then lists what is on screen.
const std::string save_then_look = R"(printf 'wait 1\nset {"Coins": 5}\nwait 1\nui\n' > commands;)";

TEST(Launch, PlaysOnWithoutSavingWhereItCannotSaveAndSaysSo) {
    // A directory in the place of the database or of its log; a path of 501 characters, though
    // neither name in it exceeds the usual limit of 255; and files that may not grow at all.
    // `trap` ignores the signal that would otherwise end the program at that limit.
    for (const char* script : {
             R"(mkdir -p save/save.db; "${playtest[@]}" < commands)",
             R"(mkdir -p save/save.db-wal; "${playtest[@]}" < commands)",
             R"(playtest[2]=$(printf 'x%.0s' {1..250})/$(printf 'y%.0s' {1..250})
                mkdir -p "${playtest[2]}"; "${playtest[@]}" < commands)",
             R"(mkdir save; trap '' XFSZ; ulimit -f 0; "${playtest[@]}" < commands)",
             // Where nothing may be written, so that the damaged save cannot be set aside.
             R"(mkdir save; seq 2000 > save/save.db; chmod a-w save save/save.db
                "${unprivileged[@]}" "${playtest[@]}" < commands && seq 2000 | cmp - save/save.db &&
                    ! ls save | grep damaged; kept=$?; chmod u+w save; exit $kept)",
         }) {
        const ShellResult result = run_shell(prelude + save_then_look + script);
        // A save that cannot be written must not end the game or make it fail.
        EXPECT_EQ(result.status, 0) << script << result.output;
        EXPECT_THAT(result.output, HasSubstr(R"("text":"Your progress is not being saved)")) << script;
    }
}

TEST(Launch, PlaysOnWithoutSavingOnAReadOnlyDiskAndLeavesTheDamagedSaveThere) {
    // A mount of one's own needs a namespace of one's own, which a chroot, or a container that refuses user
    // namespaces, does not give.
    if (const ShellResult trial = run_shell("unshare -rm true"); trial.status != 0)
        GTEST_SKIP() << "No read-only disk can be made here: " << trial.output;
    // The bind mount makes `save` read-only within the new namespace. Afterwards the damaged file
    // must be unchanged, with no copy set aside next to it.
    const ShellResult result = run_shell(prelude + save_then_look + R"(
        mkdir save; seq 2000 > save/save.db
        unshare -rm bash -c 'mount --bind -o ro save save && exec "$@"' - "${playtest[@]}" < commands &&
            seq 2000 | cmp - save/save.db && ! ls save | grep damaged)");
    EXPECT_EQ(result.status, 0) << result.output;
    EXPECT_THAT(result.output, HasSubstr(R"("text":"Your progress is not being saved)"));
}

// A relative place is ignored, as the desktop's rules ask: a game started from another folder once began
// anew.
TEST(Launch, KeepsTheSaveWhereTheDesktopsRulesPutItFromAnyFolder) {
    struct Case {
        std::string data_home, save;
    };
    // Empty and relative values both lead to the folder under `HOME`; an absolute one is used.
    // `$PWD` is filled in before the script changes folder, so it means the test's own.
    for (const auto& [data_home, save] : {
             Case{"", "home/.local/share/Gritwheel/save.db"},  // Set, but empty.
             {"data", "home/.local/share/Gritwheel/save.db"},
             {"$PWD/data", "data/Gritwheel/save.db"},
         }) {
        // `$OLDPWD` is the folder that was left for `elsewhere`. `find` lists any `save.db` below
        // it, so a second save in a wrong place would show up in the output.
        const ShellResult result = run_shell(prelude + "data_home=" + data_home + "\nsave=" + save + R"(
            mkdir elsewhere && cd elsewhere
            HOME=$OLDPWD/home XDG_DATA_HOME=$data_home "${game[@]:0:3}" 2>log & pid=$!
            for i in $(seq 1200); do [ -e "$OLDPWD/$save" ] && break; sleep 0.05; done
            kill $pid; wait; cd ..
            find . -name save.db; stat -c %a "${save%/*}")");
        // The directory is made for its owner alone.
        EXPECT_EQ(result.output, "./" + save + "\n700\n") << data_home;
    }
}

// The lock on the directory needs it open, and the sync after a ghost's rename did, which reported a
// ghost that had been saved as a failure.
TEST(Launch, SavesInADirectoryThatItMayWriteButNotReadAndKeepsOutASecondCopyThere) {
    // Mode 0300 lets the owner write and enter but not list. Both commands are led by
    // `unprivileged`, since root would not be held to that.
    const ShellResult result = run_shell(prelude + R"(
        mkdir -m 0300 save
        game=("${unprivileged[@]}" "${game[@]}") playtest=("${unprivileged[@]}" "${playtest[@]}")
        printf '%s\n' 'start 0 0' 'pilot 30' 'events' | "${playtest[@]}" 2>/dev/null | tail -1
        test -s save/Level0_NewRecord.bz2 && echo "a ghost"
        launch; "${game[@]}"; kill $pid; wait)");
    // The answer to `events`, the one line that `tail -1` keeps.
    EXPECT_THAT(result.output, HasSubstr(R"("errors":[])"));
    EXPECT_THAT(result.output, HasSubstr("a ghost"));
    EXPECT_THAT(result.output, HasSubstr("Another copy of the game is already using save"));
}

TEST(PlaytestTool, AnswersEveryLineAndGoesOnAfterAFailure) {
    // Cuts each answer down to the letter after `"ok":`, t or f, and joins them into one word,
    // while `tee` keeps the full text for the checks below.
    const ShellResult result = run_shell(prelude + R"(
        printf '%s\n' 'fly' 'wait soon' 'set {"a b": 1.5}' 'wait 1' 'tap Nothing' 'key Escape sideways' 'prefs' \
            'tap Close' 'wait 1' 'tap item_shop' 'state' 'phrases' 'shot home.png' |
            "${playtest[@]}" 2>/dev/null | tee answers | grep -o '"ok":[a-z]' | cut -c6 | tr -d '\n'
        cat answers; head -c 4 home.png)");
    // One letter for each of the 13 commands: `fly` and `wait soon` fail, `set` and `wait 1`
    // succeed, and so on. The tenth, `tap item_shop`, is refused because something lies over the
    // item.
    EXPECT_THAT(result.output, testing::StartsWith("ffttfftttfttt"));
    for (const char* part :
         {R"("a b":1.5)", "is covered by", R"("scene":"Home")", R"("great_":"Great!")", "PNG"}) {
        EXPECT_THAT(result.output, HasSubstr(part));
    }
}

}  // namespace
