/*
 * Covers encryption, JSON and the preference store, from plain round trips to damaged files and a
 * killed process. The cipher is compared with the openssl command, so that both sides cannot share
 * one mistake. The store tests write prefs.json or its copy directly, open a store on the folder,
 * and check which values survive and that unreadable files are set aside.
 */
#include <signal.h>
#include <sys/wait.h>

#include <fstream>
#include <sstream>

#include "engine/base/data_limits.hpp"
#include "engine/services/cipher.hpp"
#include "engine/services/json.hpp"
#include "engine/services/preference_store.hpp"
#include "support/game_test.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;

// AES-128 takes a key and a start vector of 16 bytes each. RunOpenssl passes these same bytes in
// hex, so the two places must change together.
constexpr const char* key = "0123456789abcdef";
constexpr const char* iv = "fedcba9876543210";

std::string ReadAll(const fs::path& file) { return (std::stringstream() << std::ifstream(file).rdbuf()).str(); }

class Storage : public GameTest {
protected:
    // Works through files in the save folder, so the input may hold zero bytes, which a command
    // line could not carry. The options -a and -A make the Base64 a single line.
    std::string RunOpenssl(const std::string& options, const std::string& input) {
        std::ofstream(folder / "in") << input;
        const std::string command = Format(
            "cd '{0}' && openssl enc {1} -aes-128-cbc -a -A -in in -out out"
            " -K 30313233343536373839616263646566 -iv 66656463626139383736353433323130",
            folder.string(), options);
        EXPECT_EQ(std::system(command.c_str()), 0);
        return ReadAll(folder / "out");
    }

    const fs::path folder = saveFolder.Path();
    const fs::path file = folder / "prefs.json";
};

TEST_F(Storage, CipherAgreesWithTheOpensslCommandBothWays) {
    // Lengths that need each amount of Base64 padding, and a whole block of cipher padding.
    for (const std::string& text : {std::string("ダスト"), std::string(16, 'a'), std::string(40, '\0')}) {
        // The 9 bytes of the first text grow to 16 and end in two padding signs, the 16 letters
        // grow to 32 bytes and end in one, and the 40 zeros grow to 48 and need none.
        EXPECT_EQ(RunOpenssl("-d", Base64Encode(AesEncrypt(text, key, iv))), text);
        EXPECT_EQ(AesDecrypt(Base64Decode(Trim(RunOpenssl("-e", text))), key, iv), text);
    }
}

TEST_F(Storage, CipherRejectsWhatItDidNotWrite) {
    // These are a length that is not a multiple of four, padding in the wrong place or amount, and
    // characters outside the alphabet.
    for (const char* text : {"abc", "ab=c", "a===", "====", "ab c", "ab*d"}) {
        EXPECT_THROW(Base64Decode(text), CipherError) << text;
    }
    const std::string cipher = AesEncrypt("twenty bytes of text", key, iv);
    EXPECT_THROW(AesDecrypt(cipher.substr(0, 31), key, iv), CipherError);
    // The 20 bytes encrypt to two blocks. A cut at 31 leaves a broken block, while a cut at 16
    // leaves a whole one that decrypts to text ending in a space, which is no valid padding.
    EXPECT_THROW(AesDecrypt(cipher.substr(0, 16), key, iv), CipherError);
    // Even an empty text encrypts to one block of padding, so an empty cipher was never written.
    EXPECT_THROW(AesDecrypt("", key, iv), CipherError);
    EXPECT_THROW(AesEncrypt("text", "short", iv), ArgumentError);
}

TEST_F(Storage, JsonKeepsOrderAndTellsTextFromNumbers) {
    const std::string text = R"({"z":-1,"a":"12","b":true,"c":"true","list":[0.5,null,{},[]],"t":"\"あ\"\n"})";
    EXPECT_EQ(ToJson(ParseJson(text)), text);
    for (const char* broken : {"", "{", "{} x", "{a:1}"}) EXPECT_THROW(ParseJson(broken), ContentError) << broken;

    // Reading recurses, so a value may nest only so deep; brackets in a text do not count.
    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_EQ(ParseJson(nested(DataLimits::kNesting)).Items().size(), 1u);
    // The greater depth would exhaust the stack if the limit were checked only after recursing.
    for (const int depth : {DataLimits::kNesting + 1, 1'000'000}) {
        EXPECT_THAT([&] { ParseJson(nested(depth)); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr("nested more than 100 deep")));
    }
    // The escaped quote does not end the text, so the brackets after it are still text and only
    // the outer object counts.
    EXPECT_EQ(JsonNesting(R"({"a":"[[{\"[{"})"), 1);
}

TEST_F(Storage, OnlyFlushedValuesReachTheNextRun) {
    // Neither folder exists yet, so flushing has to create both.
    FilePreferenceStore store(folder / "new" / "folder");
    store.Set("kept", "ほこり");
    EXPECT_TRUE(store.Flush());
    store.Set("lost", "x");

    const FilePreferenceStore next(folder / "new" / "folder");
    EXPECT_EQ(next.Get("kept"), "ほこり");
    EXPECT_FALSE(next.Has("lost"));
}

TEST_F(Storage, AnUnreadableFileIsSetAsideAndNeverOverwritten) {
    // A cut text, a value that is a number and not text, a list in place of an object, and an
    // empty file.
    const std::vector<std::string> broken = {R"({"a": "cut)", R"({"a": 1})", "[]", ""};
    for (const std::string& text : broken) {
        std::ofstream(file) << text;
        FilePreferenceStore store(folder);
        EXPECT_FALSE(store.Has("a"));
        EXPECT_TRUE(store.Flush());
    }
    // Each set-aside file takes the next free number, so the four broken files must all still be
    // there, in order.
    for (std::size_t i = 0; i < broken.size(); ++i) {
        const fs::path aside = Format("{0}.unreadable-{1}", file.string(), i + 1);
        EXPECT_TRUE(fs::exists(aside));
        EXPECT_EQ(ReadAll(aside), broken[i]);
    }
}

TEST_F(Storage, ADamagedFileGivesUpOnlyWhatItsDamageTouched) {
    FilePreferenceStore store(folder);
    for (const char* name : {"a", "b", "c", "d"}) store.Set(name, std::string(40, *name));
    ASSERT_TRUE(store.Flush());
    const std::string whole = ReadAll(file);
    const std::size_t c = whole.find("\"c\""), d = whole.find("\"d\"");
    std::string badByte = whole;
    // The byte ff never occurs in UTF-8, so it spoils the value of c and leaves the lines around
    // it readable.
    badByte[c + 10] = '\xff';

    struct Case {
        std::string file;
        // Without a value, no copy is written at all.
        std::optional<std::string> copy;
        std::string kept;
    };
    // In the fifth case neither file is enough alone: the main one starts at c and gives c and d,
    // while the copy ends before d and supplies a and b.
    const Case cases[] = {
        {whole.substr(0, c + 12), std::nullopt, "ab"},
        {badByte, std::nullopt, "abd"},
        {whole.substr(0, d) + "\0\0\0", std::nullopt, "abc"},
        {std::string(whole.size(), '\0'), whole, "abcd"},
        {whole.substr(c), whole.substr(0, d), "abcd"},
        {"", std::string(whole.size(), '\0'), ""},
    };
    for (const Case& damage : cases) {
        // Emptying the folder makes the numbering of set-aside files start at 1 again.
        fs::remove_all(folder);
        fs::create_directories(folder);
        std::ofstream(file, std::ios::binary) << damage.file;
        if (damage.copy) std::ofstream(folder / "prefs.json.bak", std::ios::binary) << *damage.copy;

        FilePreferenceStore damaged(folder);
        std::string kept;
        for (const char* name : {"a", "b", "c", "d"}) {
            if (!damaged.Has(name)) continue;
            kept += name;
            EXPECT_EQ(damaged.Get(name), std::string(40, *name));
        }
        EXPECT_EQ(kept, damage.kept) << damage.file;
        EXPECT_EQ(ReadAll(folder / "prefs.json.unreadable-1"), damage.file);
    }
}

TEST_F(Storage, AFileOrValueFarLargerThanAnyWrittenIsSetAsideUnreadAndTheCopyRead) {
    FilePreferenceStore store(folder);
    store.Set("a", "whole");
    ASSERT_TRUE(store.Flush());
    const std::string whole = ReadAll(file);
    // One byte over the limit for a value, while the second case below also breaks the limit for
    // the whole file.
    const std::string large(DataLimits::kPreferenceValue + 1, 'x');
    const std::pair<std::string, bool> oversize[] = {
        {R"({"a": "whole", "b": ")" + large + R"("})", true},
        {R"({"a": "whole", "b": ")" + std::string(DataLimits::kPreferenceFile, 'x') + R"("})", true},
        // With no copy to read, the whole lines of the file still are, however long the others.
        {"{\n  \"a\": \"whole\",\n  \"b\": \"" + std::string(DataLimits::kPreferenceFile, 'x') + "\"\n}\n", false},
    };
    for (const auto& [text, withCopy] : oversize) {
        fs::remove_all(folder);
        fs::create_directories(folder);
        std::ofstream(file, std::ios::binary) << text;
        // Where no copy is wanted, the copy gets the same oversized text, so it is of no use
        // either.
        std::ofstream(folder / "prefs.json.bak", std::ios::binary) << (withCopy ? whole : text);
        const FilePreferenceStore read(folder);
        EXPECT_EQ(read.Get("a"), "whole");
        EXPECT_FALSE(read.Has("b"));
        EXPECT_EQ(fs::file_size(folder / "prefs.json.unreadable-1"), text.size());
    }
}

TEST_F(Storage, AMissingFileStartsAfreshWhateverItsCopyHolds) {
    FilePreferenceStore store(folder);
    store.Set("a", "old");
    ASSERT_TRUE(store.Flush());
    // Only the main file goes. A copy left beside it must not bring the old value back.
    fs::remove(file);
    EXPECT_FALSE(FilePreferenceStore(folder).Has("a"));
}

TEST_F(Storage, AFailedWriteIsAnErrorAndLeavesTheOldFile) {
    FilePreferenceStore store(folder);
    store.Set("a", "old");
    store.Flush();
    // Flushing writes to this name first. The link sends those bytes to a device that fails each
    // write as a full disk would, so the old file must not have been touched by then.
    fs::create_symlink("/dev/full", folder / "prefs.json.new");

    ExpectError("Cannot write");
    store.Set("a", "new");
    EXPECT_FALSE(store.Flush());
    EXPECT_EQ(FilePreferenceStore(folder).Get("a"), "old");
}

TEST_F(Storage, AProcessKilledWhileFlushingLeavesOneWholeStore) {
    // Both keys get the same value, so a store mixed from two generations shows as a difference
    // between them.
    const auto write = [](PreferenceStore& store, int generation) {
        const std::string value(50'000, static_cast<char>('a' + generation % 26));
        store.Set("first", value);
        store.Set("last", value);
        store.Flush();
    };
    FilePreferenceStore store(folder);
    // Written before the first fork, so there is a whole store even if the child dies before its
    // first flush.
    write(store, 0);

    for (int round = 0; round < 40; ++round) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        // Only the child enters this loop, and it never leaves it, so the child cannot run on into
        // the checks below.
        for (int generation = 1; writer == 0; ++generation) write(store, generation);
        // The delay grows from 1 to about 37.5 milliseconds over the rounds, so that the kill
        // falls at different points of a flush.
        usleep(1000 + round * 937);
        kill(writer, SIGKILL);
        // The child must be gone before the folder is read, or it could still be writing.
        waitpid(writer, nullptr, 0);

        const FilePreferenceStore survivor(folder);
        ASSERT_EQ(survivor.Get("first").size(), 50'000u);
        // Comparing inside ASSERT_TRUE keeps a failure from printing two texts of 50,000 letters.
        ASSERT_TRUE(survivor.Get("first") == survivor.Get("last"));
    }
}

}  // namespace
}  // namespace engine
