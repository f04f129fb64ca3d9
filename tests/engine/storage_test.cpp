/*
 * Checks how progress and files reach the disk, and what becomes of them after damage, planted
 * links, a full disk or a crash; the last tests cover the bzip2 and JSON readers. The Prefs tests
 * change values in memory, let a frame or a wait write them, and compare with on_disk(), which
 * reads the save through a connection of its own. To put a prepared save in place they close
 * Prefs, replace the file and open it again, because an open save has a log and an index beside
 * it. Messages that the game logs are gathered in game.errors().
 */
#include <gmock/gmock.h>
#include <sqlite3.h>

#include <chrono>
#include <climits>
#include <filesystem>
#include <functional>
#include <map>
#include <thread>

#include "engine/storage/bzip2.h"
#include "engine/storage/data_node.h"
#include "engine/storage/files.h"
#include "engine/storage/save_file.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/layout.h"
#include "support/empty_stage.h"
#include "support/full_disk.h"

using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

// Opens the save anew at each call, so it shows what has been written and not what Prefs holds in
// memory.
Prefs::Values on_disk() { return SaveFile(Files::data_path("save.db"), SaveFile::Access::read_only).read(); }

/// A sound database made by running `sql`.
Bytes database_from(const std::string& sql) {
    const std::string path = Files::data_path("made.db");
    // Each call uses the same path, and tables left from the last call would make the next CREATE
    // TABLE fail.
    std::filesystem::remove(path);
    sqlite3* database = nullptr;
    sqlite3_open(path.c_str(), &database);
    EXPECT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    // Closed before the file is read, so that the bytes are those of a finished database.
    sqlite3_close(database);
    return Files::read(path);
}

TEST(Prefs, ReachTheDiskAtTheEndOfTheFrameAndKeepTheirTypes) {
    EmptyStage game;
    Prefs::set_int("int", 7);
    Prefs::set_float("float", 1);
    // The apostrophe would end a quoted SQL string early if the key were pasted into a statement.
    Prefs::set_string("it's text", "12");
    Prefs::set("huge", std::int64_t{1} << 40);
    EXPECT_TRUE(on_disk().empty());
    game.frame();
    EXPECT_EQ(on_disk(), Prefs::all());

    // Opening again makes the values below come from the file.
    Prefs::open(Files::data_path("save.db"));
    EXPECT_EQ(std::tuple(Prefs::get_int("int"), Prefs::get_float("float"), Prefs::get_string("it's text")),
              std::tuple(7, 1, "12"));
    // A value asked for as another type gives the fallback, even where a conversion looks easy:
    // neither the integer 7 as a float nor the text "12" as an integer.
    EXPECT_EQ(
        std::tuple(Prefs::get_float("int", -1), Prefs::get_int("float", -1), Prefs::get_int("it's text", -1)),
        std::tuple(-1, -1, -1));
    // 2^40 does not fit in an int and is held at the largest one instead of being cut to its low
    // bits, which are all zero.
    EXPECT_EQ(Prefs::get_int("huge"), INT_MAX);
}

TEST(Prefs, EveryDamagedSaveIsMovedAsideWhole) {
    EmptyStage game;
    const std::string path = Files::data_path("save.db");
    // Enough rows to make the file longer than the 9000 bytes that the scrambling below reaches.
    for (int i = 0; i < 500; ++i) Prefs::set_int("key " + std::to_string(i), i);
    Prefs::close();
    Bytes scrambled = Files::read(path);
    // The first 4096 bytes stay whole, so the file still starts with a valid SQLite header and the
    // damage shows only further in.
    std::fill(scrambled.begin() + 4096, scrambled.begin() + 9000, 0xAB);

    // Each a sound database that a player's row would be lost in, or misread from.
    const std::string own = "CREATE TABLE prefs(key TEXT PRIMARY KEY, value);";
    const std::string row = "INSERT INTO prefs VALUES('Coins', 5);";
    std::vector<Bytes> saves{scrambled, Bytes(5000, 'x')};
    // SQLite ignores case in table names, so `Prefs` and `PREFS` would pass for the game's table.
    // A TEXT column turns the number 5 into the text '5', an INTEGER key cannot hold a name, the
    // trigger drops inserts without an error, and the unique index lets no two keys share a value.
    for (const std::string& sql : std::initializer_list<std::string>{
             "CREATE TABLE prefs(a, b, c); INSERT INTO prefs VALUES(1, 2, 3);",
             "CREATE TABLE Prefs(key TEXT PRIMARY KEY, value);" + row,
             "CREATE TABLE PREFS(key TEXT PRIMARY KEY, value);" + row,
             "CREATE TABLE prefs(key TEXT PRIMARY KEY, value TEXT);" + row,
             "CREATE TABLE prefs(key INTEGER PRIMARY KEY, value); INSERT INTO prefs VALUES(1, 5);",
             "CREATE TABLE kept(key, value); CREATE VIEW prefs AS SELECT * FROM kept;",
             own + "CREATE TRIGGER lose BEFORE INSERT ON prefs BEGIN SELECT RAISE(IGNORE); END;" + row,
             own + "CREATE UNIQUE INDEX once ON prefs(value);" + row,
             own + "CREATE TABLE notes(text);" + row,
             own + "PRAGMA application_id = 7;" + row,
         }) {
        saves.push_back(database_from(sql));
    }

    for (std::size_t i = 0; i < saves.size(); ++i) {
        // Files moved aside earlier stay where they are, so the names count up: ".damaged", then
        // ".damaged-2", and ".damaged-12" for the last of the 12 saves.
        const std::string kept_as = i == 0 ? ".damaged" : ".damaged-" + std::to_string(i + 1);
        Prefs::close();
        Files::replace(path, saves[i]);
        EXPECT_EQ(Prefs::open(path), Prefs::Opened::after_damage) << kept_as;
        EXPECT_TRUE(Prefs::all().empty());
        // Compared byte for byte: the file is moved as it was, not repaired or written anew.
        EXPECT_EQ(Files::read(path + kept_as), saves[i]) << kept_as;
        EXPECT_EQ(count_holding(game.errors(), path + kept_as), 1);
    }
}

// As the README tells players to set the language, and as every version of the game has made its table.
TEST(Prefs, ASaveChangedByHandInItsOwnTableIsKept) {
    EmptyStage game;
    const std::string path = Files::data_path("save.db");
    Prefs::close();
    Files::replace(path, database_from("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value);"
                                       "REPLACE INTO prefs VALUES('Coins', 5);"
                                       "REPLACE INTO prefs VALUES('SETTING_LANGUAGE', 'German');"));
    EXPECT_EQ(Prefs::open(path), Prefs::Opened::normally);
    EXPECT_EQ(std::tuple(Prefs::get_int("Coins"), Prefs::get_string("SETTING_LANGUAGE")),
              std::tuple(5, "German"));
    // A change after opening shows that the save can be written as well as read.
    Prefs::set_int("Coins", 6);
    game.frame();
    EXPECT_EQ(on_disk(), Prefs::all());
}

/// A save of five coins, closed, and a folder beside it for files that are somebody else's.
struct SaveAndElsewhere {
    // Needs a running EmptyStage, whose folder and Prefs it uses. The members below are
    // initialised before this body runs, so both paths are ready.
    SaveAndElsewhere() {
        std::filesystem::create_directory(elsewhere);
        Prefs::set_int("Coins", 5);
        // Writes the coins without waiting for a frame and leaves them in save.db itself, so
        // `save` is complete without a log.
        Prefs::close();
        save = Files::read(path);
    }

    std::string path = Files::data_path("save.db");
    std::filesystem::path elsewhere = Files::data_path("elsewhere");
    Bytes save, notes{'n', 'o', 't', 'e', 's'};
};

// A link planted at one of the save's names once had the progress written over the file it leads to.
TEST(Prefs, AreNeverWrittenThroughALinkAtAnyOfTheSavesNamesAndShowWhatTheSaveBehindItHolds) {
    namespace fs = std::filesystem;
    EmptyStage game;
    const SaveAndElsewhere files;
    const auto& [path, elsewhere, save, notes] = files;
    Files::replace(elsewhere / "theirs.db", save);
    Files::replace(elsewhere / "notes.txt", notes);

    struct Case {
        std::string name;
        fs::path target;
        // It is 0 only where save.db leads to a file that does not exist. In the other cases a
        // save can still be read, directly or through the link.
        int coins_shown;
    };
    for (const auto& [name, target, coins_shown] : {
             Case{"save.db", elsewhere / "planted.db", 0},
             {"save.db", elsewhere / "theirs.db", 5},
             {"save.db-wal", elsewhere / "notes.txt", 5},
             {"save.db-shm", elsewhere / "notes.txt", 5},
             {"save.db-journal", elsewhere / "notes.txt", 5},
             {"save.db-wal", elsewhere / "absent", 5},
         }) {
        const std::string label = name + " -> " + target.filename().string();
        // Removing a link leaves its target alone, so each case starts with none of the four names
        // and with the files elsewhere as they were.
        for (const char* suffix : {"", "-wal", "-shm", "-journal"}) fs::remove(path + suffix);
        if (name != "save.db") Files::replace(path, save);
        fs::create_symlink(target, Files::data_path(name));

        EXPECT_EQ(Prefs::open(path), Prefs::Opened::without_saving) << label;
        EXPECT_EQ(Prefs::get_int("Coins"), coins_shown) << label;
        // This change has to stay in memory; if it were saved, it would go through the link.
        Prefs::set_int("Coins", 9);
        game.frame();
        EXPECT_FALSE(Prefs::is_saving()) << label;
        Prefs::close();

        // The link is neither removed nor replaced.
        EXPECT_EQ(fs::read_symlink(Files::data_path(name)), target) << label;
        std::vector<std::string> left;
        // The listing also catches new files, such as one made by following a link to nothing, or
        // a log created beside theirs.db.
        for (const auto& entry : fs::directory_iterator(elsewhere)) left.push_back(entry.path().filename());
        EXPECT_THAT(left, testing::UnorderedElementsAre("theirs.db", "notes.txt")) << label;
        EXPECT_EQ(Files::read(elsewhere / "theirs.db"), save) << label;
        EXPECT_EQ(Files::read(elsewhere / "notes.txt"), notes) << label;
        if (name != "save.db") {
            EXPECT_EQ(Files::read(path), save) << label;
        }
        EXPECT_EQ(count_holding(game.errors(), Files::data_path(name) + " is a symbolic link"), 1) << label;
    }
}

// Such as a backup made of hard links, whose copy must keep what it took.
TEST(Prefs, AFileOfTheSaveWithAnotherNameIsGivenOneOfItsOwnBeforeAnythingIsWritten) {
    namespace fs = std::filesystem;
    EmptyStage game;
    const SaveAndElsewhere files;
    const auto& [path, elsewhere, save, notes] = files;

    // Both names of a hard link are equal and lead to the same file, so a write through the save's
    // name would change the backup too. Unlike with a symbolic link, saving is expected to go on.
    for (const std::string name : {"save.db", "save.db-wal", "save.db-shm", "save.db-journal"}) {
        for (const char* suffix : {"", "-wal", "-shm", "-journal"}) fs::remove(path + suffix);
        const fs::path other = elsewhere / name;
        // Under the log, index and journal names the file holds only notes, which must neither
        // spoil the reading of the five coins nor be changed.
        Files::replace(other, name == "save.db" ? save : notes);
        if (name != "save.db") Files::replace(path, save);
        fs::create_hard_link(other, Files::data_path(name));

        EXPECT_EQ(Prefs::open(path), Prefs::Opened::normally) << name;
        EXPECT_EQ(Prefs::get_int("Coins"), 5) << name;
        Prefs::set_int("Coins", 9);
        game.frame();
        EXPECT_TRUE(Prefs::is_saving()) << name;
        Prefs::close();

        EXPECT_EQ(Files::read(other), name == "save.db" ? save : notes) << name;
        // A count of one shows that the save's name now leads to another file, and the backup is
        // left with its own.
        EXPECT_EQ(fs::hard_link_count(other), 1U) << name;
        EXPECT_EQ(on_disk().at("Coins"), Prefs::Value{std::int64_t{9}}) << name;
    }
    EXPECT_TRUE(game.errors().empty());
}

TEST(Prefs, AFullDiskIsLoggedOnceAndTheChangesFollowLater) {
    EmptyStage game;
    const std::string file = Files::data_path("record");
    Files::replace(file, Bytes{1});
    {
        const FullDisk full;
        Prefs::set_int("Coins", 5);
        // Long enough for saving to fail again and again, while the log may gain only one message.
        game.wait(3);
        // A failed replacement throws and must leave the old content, which is checked once there
        // is room again.
        EXPECT_THROW(Files::replace(file, Bytes{2, 2}), std::runtime_error);
    }
    EXPECT_EQ(game.errors().size(), 1U);
    EXPECT_EQ(Files::read(file), Bytes{1});
    // Nothing is set again here: the change made on the full disk was held in memory and is
    // written by itself.
    game.wait(1);
    EXPECT_EQ(on_disk(), Prefs::all());
}

// The log's shared index cannot grow on a full disk, and the game used to refuse to start over it.
TEST(Prefs, AGameStartedOnAFullDiskPlaysOnItsSaveAndWritesLater) {
    EmptyStage game;
    const std::string path = Files::data_path("save.db");
    Prefs::set_int("Coins", 5);
    Prefs::close();
    {
        const FullDisk full;
        // A full disk does not count as damage, so the save is neither moved aside nor opened
        // without saving.
        EXPECT_EQ(Prefs::open(path), Prefs::Opened::normally);
        EXPECT_EQ(Prefs::get_int("Coins"), 5);
        Prefs::set_int("Coins", 6);
        game.wait(1);
    }
    EXPECT_THAT(game.errors(), testing::ElementsAre(HasSubstr("Cannot save for now")));
    game.wait(1);
    EXPECT_EQ(on_disk(), Prefs::all());
}

TEST(Prefs, ThePlayerIsToldWhileSavingFailsWithoutLosingAnyTap) {
    EmptyStage game;
    EmptyStage::make("hud", [](Object& root) {
        root.add<Canvas>();
        // Lies along the top edge over the full width, so a notice there that caught taps would
        // block it.
        root.add_child("under", at(anchor::top, {0, -20}, {Canvas::width, 40})).add<Button>();
    });
    const auto is_told = [&game] {
        return game.text("notice/strip/message").starts_with("Your progress is not being saved");
    };
    game.wait(1);
    EXPECT_FALSE(game.is_visible("notice"));
    {
        const FullDisk full;
        Prefs::set_int("Coins", 5);
        game.frame();
        EXPECT_TRUE(is_told());
        EXPECT_TRUE(game.can_tap("under"));
        // The notice has to stay for as long as saving fails, not just for its first moments.
        game.wait(3);
        EXPECT_TRUE(is_told());
    }
    EXPECT_THAT(game.errors(), testing::ElementsAre(HasSubstr("Cannot save for now")));
    game.wait(1);
    EXPECT_FALSE(game.is_visible("notice"));
    EXPECT_EQ(on_disk(), Prefs::all());
}

TEST(SaveFile, CopiesALongLogIntoTheFileWhileItIsStillOpenAndKeepsEveryChange) {
    EmptyStage game;
    const std::string path = Files::data_path("logged.db");
    SaveFile file(path, SaveFile::Access::read_write);
    // On a busy machine the copy made at opening can outlast every write, and leave the log whole.
    file.finish_checkpoint();
    const std::string text(3000, 'x');  // About a page of the database each.
    constexpr int rows = 1000;
    // Each row is a write of its own. Together they hold 3,000,000 bytes of text, well over the
    // size expected of the file below.
    for (int i = 0; i < rows; ++i) file.write({{std::to_string(i), text + std::to_string(i)}});
    file.finish_checkpoint();
    // Rows from the log are in the file itself, which began as a few kilobytes.
    EXPECT_GT(std::filesystem::file_size(path), 1'000'000);
    // A second connection reads while `file` is still open, so rows are found whether they are in
    // the log or already copied.
    const Prefs::Values read = SaveFile(path, SaveFile::Access::read_only).read();
    EXPECT_EQ(read.size(), rows);
    EXPECT_EQ(read.at("999"), Prefs::Value{text + "999"});
}

TEST(SaveFile, CopiesInAtOnceTheLogThatACrashLeft) {
    EmptyStage game;
    const std::string path = Files::data_path("running.db"), left = Files::data_path("left.db");
    const std::string text(3000, 'x');
    constexpr int rows = 200;  // Too few pages for a checkpoint of their own.
    {
        // The two files have to be copied inside this block, because the close at its end would
        // bring the log into the file. The index is not copied, as SQLite can rebuild it from the
        // log.
        SaveFile running(path, SaveFile::Access::read_write);
        // The copy made at opening, done before the rows come, or it might take some of them in.
        running.finish_checkpoint();
        for (int i = 0; i < rows; ++i) running.write({{std::to_string(i), text + std::to_string(i)}});
        // What a crash would leave: the file, and the log that holds the rows.
        for (const std::string suffix : {"", "-wal"})
            std::filesystem::copy_file(path + suffix, left + suffix);
    }
    // Proves that the rows, 600,000 bytes of text, are only in the log; without that, the growth
    // checked below would mean nothing.
    ASSERT_LT(std::filesystem::file_size(left), 100'000);
    SaveFile reopened(left, SaveFile::Access::read_write);
    // Waits for the copying that the opening began; the size could be read too early otherwise.
    reopened.finish_checkpoint();
    EXPECT_GT(std::filesystem::file_size(left), std::size_t{rows} * text.size());
    EXPECT_EQ(reopened.read().size(), rows);
}

// Backups made of hard links while the game plays, one before a write and one before the close, which would
// have copied the log into the file.
TEST(SaveFile, GivesItsFilesCopiesOfTheirOwnOnceTheyGainAnotherNameWhileOpen) {
    namespace fs = std::filesystem;
    EmptyStage game;
    const std::string path = Files::data_path("running.db");
    // Gives the three files a second name, as a backup would, and returns their bytes of that
    // moment by suffix, to be compared after the save has moved on.
    const auto take_backup = [&path](const fs::path& backup) {
        fs::create_directory(backup);
        std::map<std::string, Bytes> taken;
        for (const std::string suffix : {"", "-wal", "-shm"}) {
            fs::create_hard_link(path + suffix, backup / ("running.db" + suffix));
            taken[suffix] = Files::read(path + suffix);
        }
        return taken;
    };
    const auto coins = [](const std::string& save) {
        return SaveFile(save, SaveFile::Access::read_only).read().at("Coins");
    };
    const fs::path before_write = Files::data_path("before_write"),
                   before_close = Files::data_path("before_close");
    std::map<std::string, Bytes> taken_before_write, taken_before_close;
    {
        SaveFile running(path, SaveFile::Access::read_write);
        running.finish_checkpoint();
        running.write({{"Coins", std::int64_t{5}}});
        // These five coins may still be only in the log, so the backup is right only if the log
        // and the file both stay as they were.
        taken_before_write = take_backup(before_write);
        // The files now have two names, so this write must go to copies of them, which must still
        // contain everything written before.
        running.write({{"Coins", std::int64_t{9}}});
        EXPECT_EQ(running.read().at("Coins"), Prefs::Value{std::int64_t{9}});
        running.finish_checkpoint();  // Opening anew copies the log in, which may outlast the write.
        taken_before_close = take_backup(before_close);
    }
    for (const auto& [backup, taken] :
         {std::pair(before_write, taken_before_write), {before_close, taken_before_close}}) {
        // The bytes are compared before `coins` opens the backups, since opening a database that
        // has a log can change its index file.
        for (const auto& [suffix, bytes] : taken)
            EXPECT_EQ(Files::read(backup / ("running.db" + suffix)), bytes) << backup << suffix;
    }
    EXPECT_EQ(coins(before_write / "running.db"), Prefs::Value{std::int64_t{5}});
    EXPECT_EQ(coins(before_close / "running.db"), Prefs::Value{std::int64_t{9}});
    EXPECT_EQ(coins(path), Prefs::Value{std::int64_t{9}});
}

TEST(Files, AWriteBehindIsOnTheDiskWhenItsFrameEndsAndReportsThereWhatItThrew) {
    EmptyStage game;
    const std::string path = Files::data_path("behind");
    std::vector<std::pair<std::thread::id, std::string>> reports;
    const auto report = [&reports](const std::exception_ptr& error) {
        std::string what = "done";
        try {
            // A null pointer means that the write succeeded, and is reported as "done".
            if (error) std::rethrow_exception(error);
        } catch (const std::exception& failure) {
            what = failure.what();
        }
        reports.emplace_back(std::this_thread::get_id(), what);
    };
    // The first write fails on purpose: the second must still run, and the reports must come in
    // the order of the requests.
    Files::write_behind([] { throw std::runtime_error("no room"); }, report);
    Files::write_behind(
        [path] {
            // A writer slower than the frame is the point: the frame must still wait for it.
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            Files::replace(path, Bytes{1, 2, 3});
        },
        report);
    game.frame();
    EXPECT_EQ(Files::read(path), (Bytes{1, 2, 3}));
    const auto here = std::this_thread::get_id();
    // Both reports carry the id of the test's own thread, so a callback may touch game state
    // without a lock.
    EXPECT_EQ(reports,
              (std::vector{std::pair(here, std::string("no room")), std::pair(here, std::string("done"))}));
}

// A link planted at the draft's name once had a new record or a share written over the link's target.
TEST(Files, AReplacedFileIsOneOfItsOwnWhateverWasPlantedAtItsNames) {
    namespace fs = std::filesystem;
    EmptyStage game;
    const fs::path elsewhere = Files::data_path("elsewhere");
    fs::create_directory(elsewhere);
    const fs::path kept = elsewhere / "kept", absent = elsewhere / "absent";
    const Bytes theirs{9, 9, 9};
    Files::replace(kept, theirs);

    struct Case {
        const char* planted;
        // Gets both names, and each case plants something at one of them.
        std::function<void(const fs::path& name, const fs::path& draft)> plant;
    };
    for (const auto& [planted, plant] : {
             Case{"a link at the draft", [&](auto&, auto&draft) { fs::create_symlink(kept, draft); }},
             {"a dangling link at the draft", [&](auto&, auto&draft) { fs::create_symlink(absent, draft); }},
             {"a hard link at the draft", [&](auto&, auto&draft) { fs::create_hard_link(kept, draft); }},
             {"a link at the name", [&](auto&name, auto&) { fs::create_symlink(kept, name); }},
         }) {
        // The new content is written under the draft's name and then takes the place of the real
        // one, so a link at either name could lead the write astray.
        const fs::path name = Files::data_path("record"), draft = name.string() + ".tmp";
        fs::remove(name);
        plant(name, draft);
        Files::replace(name, Bytes{1, 2, 3});
        // symlink_status looks at the name itself. A check that followed links would accept a link
        // to a regular file here, and would overlook a dangling one left at the draft.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(name))) << planted;
        EXPECT_EQ(Files::read(name), (Bytes{1, 2, 3})) << planted;
        EXPECT_FALSE(fs::exists(fs::symlink_status(draft))) << planted;
        EXPECT_EQ(Files::read(kept), theirs) << planted;
        EXPECT_FALSE(fs::exists(absent)) << planted;
    }
}

TEST(Files, ADraftNameThatCannotBeClearedFailsAndKeepsTheOldFile) {
    EmptyStage game;
    const std::string path = Files::data_path("record");
    Files::replace(path, Bytes{1});
    // The folder inside matters: an empty one could be removed like a file, but one with content
    // cannot.
    std::filesystem::create_directories(path + ".tmp/inside");
    EXPECT_THAT([&] { Files::replace(path, Bytes{2}); },
                ThrowsMessage<std::runtime_error>(
                    HasSubstr("Cannot write " + path + ": " + path + ".tmp is in the way")));
    EXPECT_EQ(Files::read(path), Bytes{1});
}

TEST(Bzip2, StopsAtTheLimitAndRefusesACutStream) {
    const Bytes plain(100'000, 7);
    Bytes stream = Bzip2::compress(plain);
    // The bzip2 signature, whose 9 stands for the largest block size.
    EXPECT_EQ(std::string(stream.begin(), stream.begin() + 4), "BZh9");
    EXPECT_EQ(Bzip2::decompress(stream, 1 << 30), plain);
    // Reaching the limit is no error: the first 10 bytes are returned. A stream that ends too soon
    // has to throw, so that half of the data never passes for all of it.
    EXPECT_EQ(Bzip2::decompress(stream, 10).size(), 10U);
    stream.resize(stream.size() / 2);
    EXPECT_THROW(Bzip2::decompress(stream, 1 << 30), std::runtime_error);
}

TEST(DataNode, NamesTheFileAndTheFieldOfWhatIsWrong) {
    const DataNode data =
        DataNode::parse(R"({"wheels": [{"radius": "big", "count": 1.5}], "on": true})", "car.json");
    const DataNode wheel = data["wheels"].items()[0];
    // A node remembers its file and its path, so an error deep inside can name both. Looking up
    // the missing `body` does not throw by itself; reading the number does, and reports the whole
    // path `body.mass`. A failed merge names the file being merged in. The last text opens 100,000
    // brackets and must end in an error, not in a stack overflow.
    const std::vector<std::pair<std::function<void()>, std::string>> cases{
        {[&] { wheel["radius"].number(); }, "car.json: wheels[0].radius: must be a number"},
        {[&] { wheel["count"].integer_or(1); }, "wheels[0].count: must be a whole number"},
        {[&] { data["body"]["mass"].number(); }, "body.mass: is missing"},
        {[&] { data.merged_with(DataNode::parse(R"({"on": 1})", "mine.json")); }, "mine.json: on: must be"},
        {[] { DataNode::parse("{\n\"a\": oops}", "bad.json"); }, "bad.json: is not valid JSON (line 2)"},
        {[] { DataNode::parse(std::string(100'000, '['), "deep.json"); }, "deep.json: is nested too deeply"},
    };
    for (const auto& [read, message] : cases) EXPECT_THAT(read, ThrowsMessage<DataError>(HasSubstr(message)));
}

// A megabyte is what a server may send. Reading it once froze the game for a minute.
TEST(DataNode, ReadsAMegabyteOfRecordsAndDoesNotTakeQuotedBracketsForNesting) {
    // The first element is a string of an escaped quote and 100 brackets. A scan that took the
    // escaped quote for the end of the string would count the brackets as 100 levels of nesting.
    std::string list = R"(["\")" + std::string(100, '[') + '"';
    // 340,000 times three characters is just over a megabyte. With the string in front that makes
    // 340,001 items.
    for (int i = 0; i < 340'000; ++i) list += ",{}";
    EXPECT_EQ(DataNode::parse(list + "]", "answer").items().size(), 340'001U);
}

}  // namespace
